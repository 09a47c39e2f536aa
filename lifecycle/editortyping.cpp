// The question asked before a lifecycle step closes the contact editor over what the user typed.
#include "lifecycle/editortyping.h"

#include "editor/form15.h"

namespace plovane::lifecycle {

bool mayDropEditorTyping(Plovane& P, const QString& step)
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->typingPending()) return true;
    return editor->askDropTyping(step);
}

}  // namespace plovane::lifecycle
