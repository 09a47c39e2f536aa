// The contact editor's JCC lookup: the "  JCC" heading and the JCC box open or close the picker on
// the blocks of the call's area; Enter takes a typed number.
#include "editor/form15.h"
#include "jcc/editor_jcc.h"
#include "jcc/form4.h"
#include "lists/window/form8.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"
#include "store/modetags.h"
#include "store/itemnumber.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLightCyan = 0xFFFFC0;
}  // namespace

void Form15::wireJcc() {
    Label12.onMouseDown = [this](int b, int s, double x, double y) { Label12_MouseDown(b, s, x, y); };
    Text12.onMouseDown = [this](int b, int s, double x, double y) { Text12_MouseDown(b, s, x, y); };
    Text12.onKeyPress = [this](int& k) { Text12_KeyPress(k); };
}

void Form15::Text12_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    // The picker writes into this editor for either tag; the tag also sets the save buttons
    // below, so it says what the editor is doing: a contact being added, or a correction (the
    // list's numbering tags "RecdNo" and "ListNo" a row pick leaves are no add).
    const bool adding = M.sMODE == tag::F15HK || addMarkOn();
    M.sMODE2 = adding ? QString(tag::F15HK) : QString(tag::F15);
    if (RTrim(Text12.Text()).isEmpty()) {
        if (jccPickerShown(P)) {
            P.Unload(QString::fromLatin1(Form4::kName));
        } else {
            Show();
            Form8& lists = P.form<Form8>();
            openJccPicker(P, editorJccLookup(Text1, lists.Top() + 1840, Left() + Width() + 20), JccPickTarget::ContactEditor);
        }
    } else {
        if (ui::Form* picker = P.loadedForm(QString::fromLatin1(Form4::kName))) picker->Hide();
        if (ui::Form* hits = P.loadedForm(QStringLiteral("Form5"))) hits->Hide();
    }
    afterEditorJccEvent(M, {Text12, Text13, Label1, &Command1, &Command3});
}

void Form15::Text12_MouseDown(int, int, double, double) {
    Text12.setText(QString());
    int enter = ui::vbKeyReturn;
    Text12_KeyPress(enter);
}

void Form15::Label12_MouseDown(int, int, double, double) {
    for (ui::TextBox* t : {&Text12, &Text14, &Text15, &Text16}) t->setText(QString());
    Text12.SetFocus();
    Text11.setText(UCase(RTrim(Text11.Text())));
    // The sort state is left as it is: a sort confirmed in the sort window still makes the list
    // search go over the whole log (emptied, the search would cover only the newest records and
    // miss older contacts).
    if (jccPickerShown(P)) {
        P.Unload(QString::fromLatin1(Form4::kName));
    } else {
        Show();
        Form8& lists = P.form<Form8>();
        const int top = lists.Top() + 200 * CInt(Val(lists.Label13.Caption()));
        openJccPicker(P, editorJccLookup(Text1, top, windowPlaceItem(M.sQSLI[kWindowLeft]) + Width() + 40),
                      JccPickTarget::ContactEditor);
    }
    Text12.setBackColor(kWhite);
    Text12.setBackColor(kLightCyan);
    Text12.SetFocus();
    M.sMODE2 = tag::F15;
}

}  // namespace plovane
