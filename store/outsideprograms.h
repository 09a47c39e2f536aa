// The outside programs the windows start: Paint for a screen capture (from the card face's
// buttons and the list bar) and the outside mouse tool (from the start and the list windows).
#pragma once

#include "store/plovane.h"

#include <QString>
#include <QStringList>

namespace plovane {

// Starts the first of `paths` that is there (looked up by its exact name "mspaint.exe"), in a
// normal window with the focus, without waiting. The user is told in a message box when none of
// them is there, when the host lacks the program Paint hands over to (which one, and how to
// install it), or when it cannot be started. True when Paint was started.
bool startPaintProgram(Plovane& P, const QStringList& paths);

inline constexpr char16_t kMouseTool[] = u"C:\\Program Files\\RUVOK\\PALMITER.EXE";

// Starts the mouse tool minimised with the focus, without waiting, when its file is there; true
// then.
bool startMouseTool(Plovane& P);
// Copies the installer of the install folder into the program-files folder and starts it there,
// without waiting; false (nothing started) when the installer is missing or cannot be copied.
bool installMouseTool(Plovane& P);
// The mouse tool runs only on Windows and its installer here installs nothing: wherever the user
// asks for the tool and it is not installed, a box says so.
void tellMouseToolUnavailable(Plovane& P);

}  // namespace plovane
