// The pop-up editor's JCC lookup: Enter in the JCC box opens the picker (on the typed number's
// block when there is one) and goes on to the postal code; the "  JCC" heading empties the box.
#include "editor/form26.h"
#include "jcc/editor_jcc.h"
#include "jcc/form4.h"
#include "lists/window/form8.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "store/modetags.h"

namespace plovane {

void Form26::wireJcc() {
    Text12.onKeyPress = [this](int& k) { Text12_KeyPress(k); };
    Label12.onMouseDown = [this](int b, int s, double x, double y) { Label12_MouseDown(b, s, x, y); };
    Label12.onClick = [this] { Label12_Click(); };
}

// Enter only opens the picker, never closes it; an open picker stays where the user has it.
void Form26::Text12_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    JccLookup lookup = editorJccLookup(Text1, P.form<Form8>().Top() + 1840, windowPlaceItem(M.sQSLI[kWindowLeft]) + Width() + 40);
    if (jccPickerShown(P)) {
        const Form4& picker = P.form<Form4>();
        lookup.top = picker.Top();
        lookup.left = picker.Left();
    }
    lookup.typedCode = Text12.Text();
    openJccPicker(P, lookup, JccPickTarget::ContactEditor);
    afterEditorJccEvent(M, {Text12, Text13, Label1});
}

void Form26::Label12_MouseDown(int, int, double, double) { Text12.setText(QString()); }

void Form26::Label12_Click() {
    Text12.SetFocus();
    M.sMODE = tag::F15Z;
}

}  // namespace plovane
