// The main window shown with its card face and entry panel on a temporary drive, driven by user
// input, with its state checked by name ("Text28.Text", "sREC(1)").
#pragma once

#include "app/programs.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"

#include "store/settings.h"

#include <array>
#include <functional>
#include <vector>

namespace card_test {

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// One expected value: "Control.Property" on the main window, or a module variable by name.
struct Expect {
    const char* what;
    const char* value;
};

// The station file the tests write: install folder C:\PLOVANE\, own call sign JA1ZZZ.
inline constexpr const char* kStationFile = "PLOVANE/JA1ZZZQSLI.ini";
inline constexpr const char* kWhite = "16777215";

// State a case puts on the window and into the module before the user acts.
using Before = std::function<void(plovane::Form1&, plovane::Module1&)>;

class CardFace : public testing_support::ProgramTest<plovane::Program> {
protected:

    void SetUp() override {
        ProgramTest::SetUp();
        if (HasFatalFailure()) return;
        withoutLoad<plovane::Form1>();
        m = &program->module1;
        m->sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m->sOWNCALL = QStringLiteral("JA1ZZZ");
        m->sQSLI[17] = m->sOWNCALL;  // a station table names its own call, as every one read from its file does
        makeFolder(QStringLiteral("PLOVANE"));
        f = &form<plovane::Form1>();
        // Hidden controls take no input: the window, the card face and the entry panel are shown.
        program->runEvent([&] {
            f->Show();
            f->Frame1.setVisible(true);
            f->Frame4.setVisible(true);
        });
    }

    void prepare(const Before& setup) {
        if (setup) program->runEvent([&] { setup(*f, *m); });
    }

    ui::TextBox& textBox(const char* name) { return dynamic_cast<ui::TextBox&>(*f->control(u8(name))); }

    // The user types into the box, emptied first, and presses Enter; nothing typed is an Enter
    // in the empty box.
    void typeAndEnter(const char* box, const char* typed) {
        ui::TextBox& b = textBox(box);
        b.setText(QString());
        if (*typed) {
            ASSERT_TRUE(input->typeText(b, u8(typed)));
        }
        ASSERT_TRUE(input->key(b, ui::vbKeyReturn));
    }

    QString valueOf(const QString& what) {
        QString value;
        const auto dot = what.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            EXPECT_TRUE(program->variable(what, value)) << what.toStdString();
            return value;
        }
        ui::Control* c = f->control(what.left(dot));
        EXPECT_TRUE(c && c->getProperty(what.mid(dot + 1), value)) << what.toStdString();
        return value;
    }

    void expectAll(const std::vector<Expect>& expected) {
        for (const Expect& e : expected) EXPECT_EQ(valueOf(u8(e.what)), u8(e.value)) << e.what;
    }

    QString focusedName() const {
        const ui::Control* c = program->focused();
        return c ? c->name() : QStringLiteral("(none)");
    }

    // Item n of the station file as the settings reader gives it back.
    QString stationFileItem(int n) {
        std::array<QString, plovane::kStationItems + 1> items;
        EXPECT_TRUE(plovane::readSettingsFile(QStringLiteral("C:\\PLOVANE\\JA1ZZZQSLI.ini"), items, plovane::kStationItems));
        return items[size_t(n)];
    }

    plovane::Form1* f = nullptr;
    plovane::Module1* m = nullptr;
};

}  // namespace card_test
