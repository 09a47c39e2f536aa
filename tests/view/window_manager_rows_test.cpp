// The list window's rows and the editor's calendar under a real window manager (run by
// with-window-manager.sh): the rows a page shows whole above the list window's bottom frame, and
// the calendar's day moved by the keys.
#include "platform/ui/flexgrid.h"
#include "real_widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

bool underWindowManager() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A station whose log holds `contacts` contacts, on a screen of `screen` ("1920 X 1080"), in the
// list mode entered from the detailed list.
QString listModeOn(int contacts, const char* screen) {
    const QString station = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# Five contacts"));
    if (station.isEmpty()) return {};
    return station + QStringLiteral(
        "write log \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak\" %1\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 10 \"\\\" %1\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak\" 123 \"\\\"%2\\\"\"\n"
        "write line \"C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak\" 19 \"\\\" %1\\\"\"\n"
        "answer Yes\nanswer OK\nscreen %3\nstart PLOVANE\nanswer No\n"
        "click Form1.Command15\nclick Form1.Command28\nclick Form7.Command7\n"
        "expect Form8.Visible \"True\"\n")
        .arg(contacts).arg(contacts, 6, 10, QLatin1Char('0')).arg(QString::fromLatin1(screen));
}

// What the list grid shows above the window's bottom frame: the rows seen at all, each seen
// whole, as many as fit, the current row among them. "" when all holds, else what does not.
QString rowsAboveTheFrame(RealWidgetRun& run) {
    auto* grid = dynamic_cast<ui::FlexGrid*>(run.program()->findControl(QStringLiteral("Form8.MSHFlexGrid1")));
    auto* table = qobject_cast<QTableView*>(run.widget(QStringLiteral("Form8.MSHFlexGrid1")));
    QWidget* frame = run.widget(QStringLiteral("Form8.Frame1"));
    if (!grid || !table || !frame || !table->isVisible()) return QStringLiteral("no list grid");
    QWidget* window = table->window();
    // The part of the rows' room the user sees: inside the window, above the frame.
    QRect seen = QRect(table->viewport()->mapTo(window, QPoint(0, 0)), table->viewport()->size()) & window->rect();
    if (frame->isVisible()) seen.setBottom(std::min(seen.bottom(), frame->mapTo(window, QPoint(0, 0)).y() - 1));
    // A row's band across the rows' room, its grid line included.
    const auto rowRect = [&](int r) {
        return QRect(table->viewport()->mapTo(window, QPoint(0, table->rowViewportPosition(r))),
                     QSize(table->viewport()->width(), table->rowHeight(r)));
    };
    QString wrong;
    int shown = 0, rowHeight = 0;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        if (table->isRowHidden(r)) continue;
        const QRect at = rowRect(r);
        if (!at.intersects(seen)) continue;
        ++shown;
        rowHeight = at.height();
        if (!seen.contains(at))
            wrong += QStringLiteral(" row %1 cut (%2..%3 in %4..%5);").arg(r + grid->FixedRows()).arg(at.top()).arg(at.bottom())
                         .arg(seen.top()).arg(seen.bottom());
    }
    const int current = grid->Row() - grid->FixedRows();
    if (!seen.contains(rowRect(current)))
        wrong += QStringLiteral(" the current row %1 is not whole in sight;").arg(grid->Row());
    const int fit = rowHeight > 0 ? seen.height() / rowHeight : 0;
    if (shown != std::min(fit, table->model()->rowCount()))
        wrong += QStringLiteral(" %1 rows seen where %2 fit;").arg(shown).arg(fit);
    return wrong;
}

// At every rows-a-page setting, as "表↓" steps it up and "↑表" down, on either screen and on a log
// longer and one shorter than the list's 500 rows, the rows the list shows are whole above the
// window's bottom frame, and the current row, the newest, is one of them.
TEST(WindowManagerView, listMode_showsWholeRowsAboveItsFrame_theCurrentOneAmongThem_atEveryRowsAPage) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    struct Case { int contacts; const char* screen; } cases[] = {{520, "1920 X 1080"}, {520, "1024 X 768"}, {80, "1920 X 1080"}};
    for (const Case& c : cases) {
        const QString which = QStringLiteral("%1 contacts on %2").arg(c.contacts).arg(QString::fromLatin1(c.screen));
        RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
        const QString start = listModeOn(c.contacts, c.screen);
        ASSERT_FALSE(start.isEmpty());
        ASSERT_TRUE(run.run(start)) << run.failureText();
        EXPECT_EQ(rowsAboveTheFrame(run).toStdString(), "") << which.toStdString() << ", 10 rows";
        for (const char* button : {"Command2", "Command2", "Command2", "Command2", "Command2", "Command6", "Command6"}) {
            ASSERT_TRUE(run.run(QStringLiteral("click Form8.%1\n").arg(QString::fromLatin1(button)))) << run.failureText();
            QString rows;
            run.program()->findControl(QStringLiteral("Form8.Label13"))->getProperty(QStringLiteral("Caption"), rows);
            EXPECT_EQ(rowsAboveTheFrame(run).toStdString(), "") << which.toStdString() << ", " << button << " to " << rows.toStdString();
            if (c.contacts == 520 && rows == QLatin1String("20"))
                run.shot(QStringLiteral("twenty-rows-%1").arg(QString::fromLatin1(c.screen).remove(QLatin1Char(' '))));
        }
    }
}

}  // namespace
}  // namespace view_testing
