// The JCC box of the two record editors (the contact editor and the pop-up editor): the same
// boxes and buttons by the same names, and the same lookup around them.
#pragma once

#include "jcc/lookup.h"
#include "platform/ui/controls.h"

namespace plovane {

// The lookup from a record editor's JCC box or heading, placed at top and left.
JccLookup editorJccLookup(const ui::TextBox& callBox, int top, int left);

// The editor's boxes and buttons that a JCC-box event leaves for the user: the box or the postal
// code box next, and the save buttons switched by the mode tag. Only the contact editor has such
// a pair ("訂正保存" and "追加保存"); the pop-up editor's buttons of those names are "新規保存" and
// its "CLS", which a JCC box leaves as they are (without them).
struct EditorJccBoxes {
    ui::TextBox& Text12;  // JCC
    ui::TextBox& Text13;  // postal code
    ui::Label& Label1;    // red while a contact is being added
    ui::CommandButton* correctionSave = nullptr;
    ui::CommandButton* addSave = nullptr;
};
void afterEditorJccEvent(Module1& M, const EditorJccBoxes& boxes);

}  // namespace plovane
