// The question asked before a lifecycle step closes the contact editors over what the user typed.
#include "lifecycle/editortyping.h"

#include "editor/form15.h"
#include "editor/form26.h"

namespace plovane::lifecycle {

bool mayDropEditorTyping(Plovane& P, const QString& step)
{
    // The pop-up editor, when it is up, holds the record the contact editor waits on: its typing
    // is the one asked about, in its own words.
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromUtf8(Form26::kName)));
        popup && popup->Visible() && popup->typingPending())
        return popup->mayDropTyping(step);
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->typingPending()) return true;
    return editor->askDropTyping(step);
}

}  // namespace plovane::lifecycle
