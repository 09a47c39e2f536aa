// The question asked before a lifecycle step closes the contact editors over what the user typed.
#pragma once

#include "store/plovane.h"

#include <QString>

namespace plovane::lifecycle {

// True when the step may go on: nothing typed and unsaved in the contact editor or the pop-up
// editor, or the user gives it up at the question. step is the question's last line
// ("保存せずに終了しますか？...").
bool mayDropEditorTyping(Plovane& P, const QString& step);

}  // namespace plovane::lifecycle
