// Cell copy from the list: the editor's "SCopy" switch, and the copy window's transfer, cancel
// and mode buttons. The list's clicks that collect the cells are the list window's.
#include "editor/form11.h"
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"
#include "store/items.h"

namespace plovane {

using namespace plat::text;

namespace {

constexpr int kEditorHeight = 3645;
constexpr int kCopyingHeight = 2040;
constexpr ui::Color kCopiedIn = 0xC0E0FF;  // light orange: a value copied in from the list
// Station items the switch-off writes as memos (never read back).

// The list's current cell and selection put on the cell under the mouse.
void selectMouseCell(ui::FlexGrid& g) {
    g.setRow(g.MouseRow());
    g.setCol(g.MouseCol());
    g.setRowSel(g.MouseRow());
    g.setColSel(g.MouseCol());
}

void plainCells(ui::FlexGrid& g) {
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setFocusRect(ui::flexFocusNone);
}

}  // namespace

void Form15::wireCellCopy() {
    Check13.onClick = [this] { Check13_Click(); };
    // The copy window lives only beside its editor: whatever closes the editor closes it too.
    onUnload = [this, before = onUnload](int& cancel) {
        if (before) before(cancel);
        if (!cancel) P.Unload(QString::fromUtf8(Form11::kName));
    };
}

void Form15::Check13_Click() {
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& g = lists.MSHFlexGrid1;
    lists.setEnabled(true);
    const bool adding = addMarkOn();
    if (Check13.Value() == ui::vbChecked) {
        M.sMODE2 = adding ? QString(tag::FCK1) : QString(tag::CK1);
        if (!adding) M.sMODE = tag::CK1;
        setHeight(kCopyingHeight);
        Form11& copy = P.form<Form11>();
        copy.holdWhatTheEditorTakes(*this);
        copy.setTop(Top() + kCopyingHeight);
        copy.setLeft(Left());
        if (adding) copy.setWidth(9540);
        copy.Show();
        selectMouseCell(g);
    } else {
        M.sMODE2 = adding ? QString(tag::FCK0) : QString(tag::CK0);
        if (!adding) M.sMODE = tag::CK0;
        selectMouseCell(g);
        if (adding) g.setHighLight(ui::flexHighlightWithFocus);
        M.sMODE2 = g.TextMatrix(0, 0);
        // The copy clicks took the copied rows' record numbers; the pick goes back to the
        // contact the editor shows, so that a save, "TOP/修正" or a flag box after the copy
        // still mean that contact and not the row last copied from.
        M.sCELLRC = Trim(g.TextMatrix(g.MouseRow(), g.MouseCol()));
        if (loaded.recno > 0) {
            M.sPKREC = QString::number(loaded.recno);
            M.sCELL21 = sixDigits(loaded.recno);
        }
        M.sQSLI[kCopyRecord] = M.sPKREC;
        M.sQSLI[kCopyName] = M.sCELL2;
        M.sQSLI[kCopyCard] = M.sCELL3;
        M.sQSLI[kCopyListNo] = M.sCELL0;
        P.Unload(QString::fromUtf8(Form11::kName));
        setEnabled(true);
        setHeight(kEditorHeight);
    }
    plainCells(g);
    // The copy clicks moved the list's row to the cells copied from; the list marks the
    // editor's contact again.
    if (Check13.Value() != ui::vbChecked) lists.markEditorsRecord();
    lists.setEnabled(true);
}

std::array<ui::TextBox*, Form11::kBoxes> Form11::targets(Form15& editor) {
    return {&editor.Text6,  &editor.Text7,  &editor.Text8,  &editor.Text9,  &editor.Text10, &editor.Text11, &editor.Text12,
            &editor.Text13, &editor.Text14, &editor.Text15, &editor.Text16, &editor.Text17, &editor.Text18};
}

void Form11::holdWhatTheEditorTakes(Form15& editor) {
    const auto to = targets(editor);
    for (int k = 0; k < kBoxes; ++k) {
        ui::TextBox& box = *boxes()[size_t(k)];
        box.setMaxLengthInBytes(to[size_t(k)]->MaxLengthInBytes());
        box.setMaxLength(to[size_t(k)]->MaxLength());
    }
}

void Form11::Form_Load() { Label17.setCaption(M.sVER); }

void Form11::emptyBoxes() {
    for (ui::TextBox* box : boxes()) box->setText(QString());
}

void Form11::Option1_Click() {
    selectMouseCell(P.form<Form8>().MSHFlexGrid1);
    emptyBoxes();
}

void Form11::Option2_Click() {
    Option1.setValue(false);
    P.form<Form8>().MSHFlexGrid1.setEnabled(true);
    emptyBoxes();
}

// "転 送": the collected values into the editor; an empty box leaves the editor's box alone.
void Form11::Command2_Click() {
    Form15& editor = P.form<Form15>();
    const auto to = targets(editor);
    for (int k = 0; k < kBoxes; ++k) {
        const QString value = boxes()[size_t(k)]->Text();
        if (value.isEmpty()) continue;
        to[size_t(k)]->setText(value);
        to[size_t(k)]->setBackColor(kCopiedIn);
    }
    P.Unload(*this);
    P.form<Form8>().MSHFlexGrid1.setEnabled(true);
    editor.setEnabled(true);
    editor.setHeight(kEditorHeight);
    // The list's drag or row spacing may have hidden the editor under the copy: the values go
    // where the user sees them, with the contact they were copied for. Shown before the switch
    // goes off, so that the switch-off marks that contact on the list again.
    if (!editor.Visible()) editor.Show();
    editor.Check13.setValue(ui::vbUnchecked);
    ui::Control* last = editor.ActiveControl();
    P.setFocus(last ? *last : editor.Text6);
}

// "CLS": the copy and the editor both close; nothing copied reaches the record. Typing in the
// editor not yet saved goes only after the user's Yes; a No leaves both windows as they were.
void Form11::Command1_Click() {
    Form15& editor = P.form<Form15>();
    if (!editor.mayClose(true, false)) return;
    P.Unload(*this);
    editor.setEnabled(true);
    editor.setHeight(kEditorHeight);
    editor.Check13.setValue(ui::vbUnchecked);
    P.Unload(editor);
    ui::FlexGrid& g = P.form<Form8>().MSHFlexGrid1;
    const auto* bar = static_cast<const Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)));
    const bool singleColumn = bar && bar->Check1.Value() == ui::vbChecked;
    g.setFocusRect(singleColumn ? ui::flexFocusNone : ui::flexFocusLight);
    g.setHighLight(ui::flexHighlightAlways);
    g.setSelectionMode(ui::flexSelectionByRow);
    M.sMODE = tag::F0;
}

void Form11::Label16_MouseDown(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
}

}  // namespace plovane
