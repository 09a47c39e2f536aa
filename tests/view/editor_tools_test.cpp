// The contact editor's tools through the real widgets: the power rewritten over a search result
// (the scenario), the arming switch toggled by presses, and cells copied through the copy window;
// each window measured by the fit check.
#include "real_widgets.h"
#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

namespace view_testing {
namespace {

TEST(EditorToolsView, bulkRewriteArmingAndCellCopy_throughTheRealWidgets) {
    const QString script = scenario(QStringLiteral("bulk-rewrite-over-a-search.script"));
    ASSERT_FALSE(script.isEmpty());
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    ASSERT_TRUE(run.run(script)) << run.failureText();
    run.shot(QStringLiteral("bulk-rewrite"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "click Form15.Option1\n"
        "expect Form15.Option1.Value \"True\"\n"
        "expect Form15.Option1.Caption \"連 続\"\n"
        "click Form15.Option1\n"
        "expect Form15.Option1.Value \"False\"\n"
        "expect Form15.Option1.Caption \"OFF\"\n"
        "click Form15.Check13\n"
        "expect Form11.Visible \"True\"\n"
        "expect Form15.Height \"2040\"\n"
        "cell Form8.MSHFlexGrid1 2 8\n"
        "expect Form11.Text3.Text \"430\"\n"
        "cell Form8.MSHFlexGrid1 3 1\n"
        "expect Form15.Text1.Text \"  JR7X101\"\n")))
        << run.failureText();
    run.shot(QStringLiteral("cell-copy"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "click Form11.Command2\n"
        "expect Form11.Loaded \"False\"\n"
        "expect Form15.Height \"3645\"\n"
        "expect Form15.Check13.Value \"0\"\n"
        "expect Form15.Text8.Text \"430\"\n"
        "expect Form15.Text8.BackColor \"12640511\"\n")))
        << run.failureText();
    // The controls these tools brought: the copy window and the editor's rewrite controls.
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form11."), QStringLiteral("Form15.Option1 "), QStringLiteral("Form15.Option2 "),
                             QStringLiteral("Form15.Command12 "), QStringLiteral("Form15.Command13 "),
                             QStringLiteral("Form15.Command14 "), QStringLiteral("Form15.Command15 "),
                             QStringLiteral("Form15.Check13 ")}),
              QStringList());
}

}  // namespace
}  // namespace view_testing
