// The exit sequence, run by the main window's "終　了" and by the "END" buttons of the list mode.
#pragma once

#include "store/plovane.h"

namespace plovane::lifecycle {

enum class ExitButton {
    MainWindow,  // "終　了": stages the program settings as "QSLS.bak"
    ListBar,     // "END" on the list bar: keeps the date the program last took
    ListWindow,  // "END" on the list window
};

// Writes the settings, copies the working files into the work folder, packs a backup when none
// exists, removes the working files and ends the program. Does not return.
[[noreturn]] void runExit(Plovane& P, ExitButton from);

}  // namespace plovane::lifecycle
