// Checks shared by the window design suites.
#include "form_design_checks.h"

#include "platform/ui/controls.h"

#include <QFile>
#include <QRect>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace testing_support {

// Writes the colour in decimal, so 0xFF0000 gives "16711680".
QString colourText(unsigned colour) { return QString::number(colour); }

// SCOPED_TRACE tags each failure with the sample's name. A missing control, or a property that
// cannot be read, ends the whole call, so later samples go unchecked. A control with no container
// is compared against the form's own name.
void expectDesignSamples(const ui::Form& form, const std::vector<DesignSample>& samples) {
    for (const DesignSample& e : samples) {
        SCOPED_TRACE(e.name);
        ui::Control* c = form.control(QString::fromUtf8(e.name));
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->kind(), e.kind);
        EXPECT_EQ(c->container() ? c->container()->name() : form.name(), QString::fromUtf8(e.container));
        for (const DesignProp& p : e.props) {
            QString value;
            ASSERT_TRUE(c->getProperty(QString::fromUtf8(p.name), value)) << p.name;
            EXPECT_EQ(value, p.value) << p.name;
        }
    }
}

// Walks controls() in its order once. A container that comes after something it holds has not been
// seen yet, so the check fails.
void expectUniqueNamesWithContainersFirst(const ui::Form& form) {
    QSet<QString> seen;
    for (ui::Control* c : form.controls()) {
        EXPECT_FALSE(seen.contains(c->name())) << c->name().toStdString();
        if (c->container()) {
            EXPECT_TRUE(seen.contains(c->container()->name())) << c->name().toStdString();
        }
        seen.insert(c->name());
    }
}

// Controls without a container and all timers are skipped. The inner rectangle starts at 0,0
// because a contained control's position counts from its container's corner.
void expectControlsWithinTheirContainers(const ui::Form& form) {
    for (ui::Control* c : form.controls()) {
        const ui::Control* box = c->container();
        if (!box || dynamic_cast<ui::Timer*>(c)) continue;
        QRect inner(0, 0, box->Width(), box->Height());
        QRect r(c->Left(), c->Top(), c->Width(), c->Height());
        if (auto* line = dynamic_cast<ui::Line*>(c))
            r = QRect(QPoint(line->X1(), line->Y1()), QPoint(line->X2(), line->Y2())).normalized();
        EXPECT_TRUE(inner.contains(r)) << c->name().toStdString() << " in " << box->name().toStdString();
    }
}

// An unreadable file adds a failure and returns 0. Blank lines and '#' lines are neither checked
// nor counted.
int expectNamedControlsExist(const ui::Form& form, const QString& namesFile) {
    QFile file(namesFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << namesFile.toStdString();
        return 0;
    }
    QTextStream in(&file);
    int names = 0;
    while (!in.atEnd()) {
        const QString name = in.readLine().trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#'))) continue;
        ++names;
        EXPECT_NE(form.control(name), nullptr) << form.name().toStdString() << "." << name.toStdString();
    }
    return names;
}

}  // namespace testing_support
