// The windows under a real window manager (openbox on a virtual screen, run by
// with-window-manager.sh): what the window manager offers on a window, minimising and opening
// again, and where a window the design leaves to the window system is put.
#include "real_widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace view_testing {
namespace {

bool underWindowManager() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A property of a window as the window manager sees it (xprop's line for it).
QString windowProperty(const QWidget* w, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(name)});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// Waits until the window manager has done what it was asked (map, frame, minimise).
void letTheWindowManagerAct(int ms = 300) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString scenarioUpTo(const QString& name, const QString& marker) {
    QFile file(QStringLiteral(VIEW_SCENARIOS "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString text = QString::fromUtf8(file.readAll());
    return text.left(text.indexOf(marker));
}

TEST(WindowManagerView, popUpEditor_comesBackWhenOpenedAgain_andCoversNoOtherWindow) {
    if (!underWindowManager()) GTEST_SKIP() << "runs under with-window-manager.sh";
    RealWidgetRun run(QStringLiteral(VIEW_SHOTS) + QStringLiteral("/window-manager"));
    const QString start = scenarioUpTo(QStringLiteral("sort-from-the-editor.script"), QStringLiteral("# File record k"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(run.run(start + QStringLiteral("click Form18.Command3\ncell Form8.MSHFlexGrid1 2 1\ndblcell Form8.MSHFlexGrid1 2 1\n"
                                               "expect Form26.Visible \"True\"\n")))
        << run.failures().join(QLatin1Char('\n')).toStdString();
    letTheWindowManagerAct();
    QWidget* popup = run.view()->widgetOf(*run.program()->loadedForm(QStringLiteral("Form26")));
    ASSERT_TRUE(popup);
    // The window asks for moving (and sizing) only; openbox draws its close and minimise buttons
    // whatever a window asks: the close is refused, a minimised window comes back below.
    EXPECT_EQ(windowProperty(popup, "_MOTIF_WM_HINTS"), QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0"));

    // It opens beside the windows it would cover: not over the list window nor its bar.
    for (const char* name : {"Form8", "Form10", "Form15"}) {
        QWidget* other = run.view()->widgetOf(*run.program()->loadedForm(QString::fromLatin1(name)));
        if (!other || !other->isVisible()) continue;
        EXPECT_FALSE(popup->frameGeometry().intersects(other->frameGeometry()))
            << name << " " << popup->frameGeometry().x() << "," << popup->frameGeometry().y();
    }

    // Minimised by the user (the window manager's doing), the next double click brings it back.
    popup->showMinimized();
    letTheWindowManagerAct();
    ASSERT_TRUE(windowProperty(popup, "WM_STATE").contains(QLatin1String("Iconic")));
    ASSERT_TRUE(run.run(QStringLiteral("dblcell Form8.MSHFlexGrid1 2 1\n")))
        << run.failures().join(QLatin1Char('\n')).toStdString();
    letTheWindowManagerAct();
    EXPECT_TRUE(windowProperty(popup, "WM_STATE").contains(QLatin1String("Normal")));
    EXPECT_FALSE(popup->isMinimized());
    run.shot(QStringLiteral("popup-again"));
    // The whole screen as the user sees it, frames included.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VIEW_SHOTS "/window-manager/screen-popup.png"));
}

}  // namespace
}  // namespace view_testing
