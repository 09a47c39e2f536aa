// Paint started for a capture of the screen: from the card face's buttons and the list bar.
#pragma once

#include "store/plovane.h"

#include <QStringList>

namespace plovane {

// Starts the first of `paths` that is there (looked up by its exact name "mspaint.exe"), in a
// normal window with the focus, without waiting. The user is told in a message box when none of
// them is there, when the host lacks the program Paint hands over to (which one, and how to
// install it), or when it cannot be started. True when Paint was started.
bool startPaintProgram(Plovane& P, const QStringList& paths);

}  // namespace plovane
