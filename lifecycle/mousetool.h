// The outside mouse tool: started when it is installed, else its installer copied and started.
#pragma once

#include "store/plovane.h"

#include <QString>

namespace plovane::lifecycle {

inline constexpr char16_t kMouseTool[] = u"C:\\Program Files\\RUVOK\\PALMITER.EXE";

// Starts the tool minimised with the focus, without waiting, when its file is there; true then.
bool startMouseTool(Plovane& P);
// Copies the installer of the install folder into the program-files folder and starts it there,
// without waiting; false (nothing started) when the installer is missing or cannot be copied.
bool installMouseTool(Plovane& P);

}  // namespace plovane::lifecycle
