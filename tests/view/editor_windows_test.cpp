// The windows the contact editor opens, through the real widgets: the sort window beside it after
// "DT/Sot", the calendar from its date heading, the pop-up record editor from a double click on
// the list and the backup window from "圧縮/解凍BucUP"; each window pictured and measured by the
// fit check.
#include "real_widgets.h"
#include "tests/support/qstring_print.h"

#include "store/plovane.h"

#include <gtest/gtest.h>

namespace view_testing {
namespace {

TEST(EditorWindowsView, sortCalendarPopupAndBackup_throughTheRealWidgets) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    run.shot(QStringLiteral("sort-window"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "expect Form8.MSHFlexGrid2.TextMatrix(1,1) \"  JA1BBB\"\n"
        "click Form18.Command3\n"
        "expect Form18.Loaded \"False\"\n"
        "expect Form15.Command16.Caption \"Date Time\"\n"
        "expect Form15.Command16.Enabled \"True\"\n"
        "click Form15.Label4\n"
        "expect Form16.Visible \"True\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("editor-calendar"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "day Form16.MonthView1 2026-11-20\n"
        "expect Form16.Loaded \"False\"\n"
        "expect Form15.Text4.Text \"26/11/20\"\n"
        "cell Form8.MSHFlexGrid1 2 1\n"
        "dblcell Form8.MSHFlexGrid1 2 1\n"
        "expect Form26.Visible \"True\"\n"
        "expect Form15.Enabled \"False\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("popup-editor"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "click Form26.Command3\n"
        "expect Form26.Loaded \"False\"\n"
        "expect Form15.Enabled \"True\"\n"
        "answer OK\n"
        "click Form15.Command8\n"
        "expect Form18.Visible \"True\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("backup-window"));
    // The windows these steps opened, and the editor's sort button.
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form26."), QStringLiteral("Form16."), QStringLiteral("Form18."),
                             QStringLiteral("Form15.Command16 ")}),
              QStringList());
}

// The received-card statistics of a station with three bands: the narrow window keeps its "CLS"
// inside, beside the grand total, and a click on it hides the window.
TEST(EditorWindowsView, statisticsOfThreeBands_clsInsideTheNarrowWindow) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start)) << run.failureText();
    // Three band items, as a station on 430, 144 and 1200 MHz keeps them.
    auto* station = dynamic_cast<plovane::Plovane*>(run.program());
    ASSERT_NE(station, nullptr);
    for (int item = 73; item <= 79; ++item) station->module1.sQSLI[size_t(item)].clear();
    EXPECT_TRUE(run.run(QStringLiteral(
        "press Form10.Command3\n"
        "expect Form9.Visible \"True\"\n"
        "expect Form9.Width \"4580\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("statistics-narrow"));
    // The totals frame is cut by the window's edge by design (it covers the rows below the totals).
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form9.Command1 "), QStringLiteral("Form9.Label101 "),
                             QStringLiteral("Form9.Label102 ")}),
              QStringList());
    EXPECT_TRUE(run.run(QStringLiteral("click Form9.Command1\nexpect Form9.Visible \"False\"\n")))
        << run.failureText();
}

}  // namespace
}  // namespace view_testing
