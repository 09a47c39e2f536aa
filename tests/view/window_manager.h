// What the tests under a real window manager (openbox on a virtual screen, run by
// with-window-manager.sh) ask of the X server and the window manager, and the keys they type
// through the X server, where they go to whatever window has the keyboard, as a user's do.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace view_testing {

bool underWindowManager();
// A property of a window as the window manager sees it (xprop's line for it).
QString windowProperty(const QWidget* w, const char* name);
// Waits until the window manager has done all the program asked of it so far (map, frame,
// minimise, raise, activate).
bool windowManagerCaughtUp();
// The window the window manager calls active.
WId activeWindowId();
// Keys typed on the keyboard (xdotool's key names: "Return", "space", "Tab", "a"), or a text
// typed letter by letter; false when they could not be sent.
bool pressKeys(const QStringList& keys);
bool typeText(const QString& text);
// A left click with the mouse at a point of the screen, as a user's hand moves it there.
bool clickOnScreen(QPoint at);

}  // namespace view_testing
