// Windows at the screen's edges and their own: every window the programs place lies wholly on
// the screen (the smallest the program starts on, 1024 x 768, under a window manager), the
// converter opens centred on the screen, and the add window shows its date clear of its edge.
#include "real_widgets.h"
#include "window_manager.h"

#include "view/formwindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

// The add window opened from the contact editor: its date, time and numbers stand whole inside
// the window, the date's last letter clear of the window's right edge.
TEST(ScreenEdgesView, addWindow_showsItsValuesWhole_theDateClearOfTheRightEdge) {
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS));
    const QString start = scenario(QStringLiteral("start-banner.script"), QStringLiteral("expect Form1.Text12.Text \"JA1LLL\""));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form1.Command28\nclick Form7.Command7\ncell Form8.MSHFlexGrid1 3 1\n"
                                               "click Form15.Command11\ntype Form6.Text1 \"ja2xyz\"\nkey Form6.Text1 Enter\n"
                                               "key Form15.Text1 Enter\nclick Form15.Command3\n"
                                               "expect Form25.Label8.Caption \"2026/12/14\"\nshot add-window\n")))
        << run.failureText();
    EXPECT_EQ(run.misfitsOf({QStringLiteral("Form25.")}).join(QLatin1Char('\n')).toStdString(), "");
    auto* window = static_cast<view::FormWindow*>(run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form25"))));
    auto* date = qobject_cast<QLabel*>(run.widget(QStringLiteral("Form25.Label8")));
    ASSERT_TRUE(window && date);
    const int textRight = date->mapTo(window, QPoint(0, 0)).x() + date->contentsRect().left() +
                          QFontMetrics(date->font()).horizontalAdvance(date->text());
    EXPECT_LE(textRight, window->inside().right() - 2) << "the date's text ends at " << textRight;
}

}  // namespace
}  // namespace view_testing

namespace view_testing {
namespace {

// The windows of the programs shown now that do not lie wholly on the screen, one line each.
QStringList offTheScreen(RealWidgetRun& run) {
    QStringList off;
    if (!run.program() || !run.view()) return off;
    for (ui::Form* f : run.program()->loadedForms()) {
        QWidget* w = run.view()->widgetOf(*f);
        if (!w || !w->isVisible() || w->isMinimized()) continue;
        const QRect frame = w->frameGeometry();
        if (!w->screen()->availableGeometry().contains(frame))
            off << QStringLiteral("%1 at %2,%3, %4 x %5").arg(f->name()).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }
    return off;
}

// The converter opens centred on the screen, whatever place its start-up gives it; its Left and
// Top say where it stands.
TEST(WindowManagerView, converter_opensCentredOnTheScreen) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString station = scenario(QStringLiteral("convert-loglist.script"), QStringLiteral("# The export"));
    ASSERT_FALSE(station.isEmpty());
    ASSERT_TRUE(run.run(station + QStringLiteral("start Brondaxel\nexpect Form1.Visible \"True\"\n"))) << run.failureText();
    ASSERT_TRUE(windowManagerCaughtUp());
    ui::Form* converter = run.program()->loadedForm(QStringLiteral("Form1"));
    QWidget* window = run.view()->widgetOf(*converter);
    const QPoint offCentre = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 16) << offCentre.x() << "," << offCentre.y();
    EXPECT_EQ(converter->Left(), window->frameGeometry().x() * 15);
    EXPECT_EQ(converter->Top(), window->frameGeometry().y() * 15);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-converter.png"));
}

// On a screen of 1024 x 768, the road of a new user (the set-up, the card, the detailed list, the
// list mode with its print, backup, editor, calendar, pop-up editor and add windows, the
// converter): after every step each window shown lies wholly on the screen.
TEST(WindowManagerSmallScreen, everyWindowOnTheRoad_liesWhollyOnTheScreen) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768)) GTEST_SKIP() << "runs on a screen of 1024 x 768";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/small-screen"));
    QString road = readScript(QStringLiteral(VIEW_ROAD_SCRIPT));
    const QString end = QStringLiteral("# \"END\" of the list window.");
    ASSERT_TRUE(road.contains(end));
    // On the list the mouse goes over the grid (there the list window moves 140 twips left on
    // this screen, so that the grid shows whole).
    road.replace(QStringLiteral("shot listmode\n"), QStringLiteral("shot listmode\nmove Form8.MSHFlexGrid1\nshot listmode-moved\n"));
    road.replace(end, QStringLiteral("click Form15.Label4\nexpect Form16.Visible \"True\"\nshot calendar\n"
                                     "day Form16.MonthView1 2026-11-20\n"
                                     // the day picked, not saved, is given up at the row's question
                                     "answer Yes\n"
                                     "dblcell Form8.MSHFlexGrid1 2 1\nexpect Form26.Visible \"True\"\nshot popup\nclick Form26.Command3\n"
                                     "click Form15.Command11\ntype Form6.Text1 \"ja2xyz\"\nkey Form6.Text1 Enter\n"
                                     "key Form15.Text1 Enter\nclick Form15.Command3\nexpect Form25.Visible \"True\"\nshot add\n"
                                     "click Form25.Command2\n") + end);
    for (const QString& line : (QStringLiteral("screen 1024 X 768\n") + road).split(QLatin1Char('\n'))) {
        run.run(line);
        ASSERT_TRUE(windowManagerCaughtUp());
        EXPECT_EQ(offTheScreen(run).join(QLatin1Char('\n')).toStdString(), "") << line.toStdString();
    }
    EXPECT_TRUE(run.failures().isEmpty()) << run.failureText();
    // The list window, wider than this screen, is cut to it: the part Windows shows on it shows,
    // the grid whole once the window has moved left.
    QStringList gridCut;
    for (const QString& m : run.misfitsOf({QStringLiteral("Form8.MSHFlexGrid1 ")}))
        if (m.startsWith(QLatin1String("listmode-moved:"))) gridCut << m;
    EXPECT_EQ(gridCut.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
}  // namespace view_testing
