// The contact editor's tools through the real widgets: the power rewritten over a search result
// (the scenario), the arming switch toggled by presses, and cells copied through the copy window;
// each window measured by the fit check.
#include "real_widgets.h"

#include <QFile>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

TEST(EditorToolsView, bulkRewriteArmingAndCellCopy_throughTheRealWidgets) {
    QFile scenario(QStringLiteral(VIEW_SCENARIOS "/bulk-rewrite-over-a-search.script"));
    ASSERT_TRUE(scenario.open(QIODevice::ReadOnly));
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    ASSERT_TRUE(run.run(QString::fromUtf8(scenario.readAll()))) << run.failures().join(QLatin1Char('\n')).toStdString();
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
        << run.failures().join(QLatin1Char('\n')).toStdString();
    run.shot(QStringLiteral("cell-copy"));
    EXPECT_TRUE(run.run(QStringLiteral(
        "click Form11.Command2\n"
        "expect Form11.Loaded \"False\"\n"
        "expect Form15.Height \"3645\"\n"
        "expect Form15.Check13.Value \"0\"\n"
        "expect Form15.Text8.Text \"430\"\n"
        "expect Form15.Text8.BackColor \"12640511\"\n")))
        << run.failures().join(QLatin1Char('\n')).toStdString();
    // The controls these tools brought: the copy window and the editor's rewrite controls.
    const QStringList mine = {QStringLiteral("Form11."), QStringLiteral("Form15.Option1 "), QStringLiteral("Form15.Option2 "),
                              QStringLiteral("Form15.Command12 "), QStringLiteral("Form15.Command13 "),
                              QStringLiteral("Form15.Command14 "), QStringLiteral("Form15.Command15 "),
                              QStringLiteral("Form15.Check13 ")};
    for (const QString& m : run.misfits())
        for (const QString& name : mine)
            if (m.contains(name)) ADD_FAILURE() << m.toStdString();
}

}  // namespace
}  // namespace view_testing
