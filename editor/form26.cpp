// The pop-up record editor's design, its flag boxes, headings and boxes, and its three closing
// buttons: "新規保存" and "訂正保存" write the window through PUTF26, "CLS" leaves it unsaved.
#include "editor/form26.h"

#include "editor/colours.h"
#include "editor/editorfiles.h"
#include "store/items.h"
#include "editor/recordcontrols.h"
#include "editor/recorddesign.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace editor;
using design::set;

namespace {
// The list's status while this window is open.
const QString kPopupOpen = QStringLiteral("ポップアップ編集中：保存か CLS で閉じてから選択");
const auto on = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked; };
void tick(ui::CheckBox& c, bool value) { c.setValue(value ? ui::vbChecked : ui::vbUnchecked); }
void caretToEnd(ui::TextBox& box) { box.setSelStart(int(box.Text().size())); }

// The folders found again by the install marker before a save; without an install folder
// nothing can be saved, and the user is told so.
bool findInstallFolder(Plovane& P) {
    Module1& M = P.module1;
    const QString bits = findLayout(MarkerSearch::Install);
    if (applyLayout(M, bits)) {
        M.sQSLI[kBits] = bits;
        return true;
    }
    P.MsgBox(QStringLiteral("インストールフォルダ（kousin.jpg）が見つかりません。保存しませんでした　Yes（OK) "),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 保存できません"));
    return false;
}
}  // namespace

Form26::Form26(ui::Application& app) : Window(app, kName) {
    design();
    wire();
}

void Form26::design() {
    setCaption(QStringLiteral("Mirelka"));
    ControlBox = false;
    StartUpPosition = ui::vbStartUpWindowsDefault;
    // Taller than the 3435 twips it was drawn with: under its title bar the record area and the
    // buttons would not all fit with the fonts of this system, and the buttons keep a margin above
    // the window's lower border instead of standing on it.
    setWidth(9375);
    setHeight(3960);
    setBackColor(0xC0C0C0);
    designRecordArea(*this);
    // The window is narrower than the contact editor: the frame sits nearer its edges, its right
    // border inside the window's inside (9375 less the frame's 120).
    Frame1.Move(30, 0, 9210, 2985);
    Frame1.setCaption(QStringLiteral(">>>>> 入力 / 訂正 <<<<<"));
    Frame1.setBackColor(0xC0C0C0);
    Label4.setToolTipText(QString());
    Text1.setToolTipText(QString());
    // The contact editor's buttons of the first row and its tools have no use here.
    for (ui::CommandButton* b : {&Command5, &Command6}) b->setEnabled(false);
    set(Command14).at(8400, 930, 495, 270).caption("ip").disabled();
    set(Command8).at(3600, 2320, 1275, 390).caption("圧縮/解凍BucUP").disabled();
    set(Command7).at(4920, 2560, 735, 260).caption("削 除").disabled();
    set(Command12).at(5700, 1920, 855, 300).caption("開 始").disabled();
    set(Option1).at(5760, 2200, 735, 240).caption("連 続").disabled();
    set(Command13).at(6600, 1920, 675, 300).caption("開 始").disabled();
    set(Option2).at(6540, 2200, 735, 240).caption("OFF").disabled();
    set(Command1).at(240, 3030, 975, 300).caption("新規保存");
    set(Command2).at(6960, 3030, 975, 300).caption("訂正保存");
    set(Command3).at(8400, 3030, 735, 300).caption("CLS");
}

void Form26::wire() {
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command9.onClick = [this] { Command9_Click(); };

    Check1.onClick = [this] { pairClick(Check1, Check2); };
    Check2.onClick = [this] { pairClick(Check2, Check1); };
    Check5.onClick = [this] { pairClick(Check5, Check6); };
    Check6.onClick = [this] { pairClick(Check6, Check5); };
    Check3.onClick = [this] { zoneBoxClick(recordControls(*this), loaded, on(Check3)); };
    Check4.onClick = [this] { zoneBoxClick(recordControls(*this), loaded, !on(Check4)); };
    Check7.onClick = [this] { Check7_Click(); };
    Check8.onMouseDown = [this](int b, int s, double x, double y) { Check8_MouseDown(b, s, x, y); };
    Check9.onMouseDown = [this](int b, int s, double x, double y) { Check9_MouseDown(b, s, x, y); };
    for (ui::CheckBox* box : {&Check10, &Check11, &Check12})
        box->onMouseDown = [this, box](int, int, double, double) { routeMouseDown(*box); };

    // Headings: each empties the box under it.
    for (auto [heading, box] : {std::pair{&Label13, &Text13}, {&Label14, &Text14}, {&Label15, &Text15},
                                {&Label16, &Text16}, {&Label17, &Text17}, {&Label18, &Text18}})
        heading->onMouseDown = [box](int, int, double, double) { box->setText(QString()); };
    for (auto [heading, box] : {std::pair{&Label19, &Text19}, {&Label20, &Text20}, {&Label21, &Text21}, {&Label22, &Text22}})
        heading->onClick = [this, box] { emptyAndFocus(*box, true); };
    Label24.onMouseDown = [this](int, int, double, double) {
        Text6.setText(QString());
        Text7.setText(QString());
        Text6.SetFocus();
    };

    // Enter moves on, nothing tested or changed; the JCC box has its lookup instead.
    ui::TextBox* order[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                            &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18};
    for (int i = 0; i + 1 < 18; ++i)
        if (order[i] != &Text12) enterMovesOn(*order[i], *order[i + 1]);
    wireJcc();
    for (ui::TextBox* box : {&Text13, &Text14, &Text15, &Text17, &Text18})
        box->onMouseDown = [box](int, int, double, double) {
            caretToEnd(*box);
            box->SetFocus();
        };
    Text16.onMouseDown = [this](int, int, double, double) { emptyAndFocus(Text16, false); };
    const RecordControls boxes = recordControls(*this);
    for (int n : kCodeBoxes) foldTypedWidth(boxes.box(n));
}

void Form26::enterMovesOn(ui::TextBox& from, ui::TextBox& to) {
    from.onKeyPress = [&to](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        caretToEnd(to);
        to.SetFocus();
    };
}

void Form26::emptyAndFocus(ui::TextBox& box, bool caretAtStart) {
    box.setText(QString());
    if (caretAtStart) box.setSelStart(0);
    box.SetFocus();
}

void Form26::pairClick(ui::CheckBox& box, ui::CheckBox& other) { tick(other, !on(box)); }

void Form26::Check7_Click() {
    QString call = Text1.Text();
    if (call.startsWith(kReceivedMark) || call.startsWith(QChar(0x3000))) call = Mid(call, 2);
    // The whole call: one of nine or ten characters keeps its last letters.
    call = TrimWide(call);
    const bool received = on(Check7);
    Text1.setText((received ? QString(kReceivedMark) : QString(QChar(0x3000))) + call);
    Text1.setBackColor(received ? kPink : kWhite);
}

// Pressed while ticked, the record gets its card again; pressed while clear, it has none. The
// contact editor's add dialog, which may stand open beside, names the card number of the
// contact being added there: this window's card box, another record's, does not go into it.
void Form26::Check8_MouseDown(int, int, double, double) {
    loaded.keptCard = TrimWide(Text3.Text());
    if (on(Check8)) {
        Text3.setText(loaded.cardGivenBack(M.sQSLI[kLastCard]));
        Text3.setBackColor(kWhite);
        tick(Check9, true);
    } else {
        Text3.setText(QStringLiteral("NOCard"));
        Text3.setBackColor(kPink);
        tick(Check9, false);
    }
    for (ui::CheckBox* c : {&Check10, &Check11, &Check12}) tick(*c, false);
}

void Form26::Check9_MouseDown(int, int, double, double) {
    if (on(Check9)) {
        tick(Check8, true);
        for (ui::CheckBox* c : {&Check10, &Check11, &Check12}) tick(*c, false);
        Text3.setText(QStringLiteral("NOCard"));
        Text3.setBackColor(kPink);
    } else {
        routeMouseDown(Check9);
    }
    static const QString letters = QStringLiteral("ABCDE");
    const int at = Text11.Text().size() == 1 ? int(letters.indexOf(Text11.Text())) : -1;
    if (at >= 0) Text11.setText(letters.mid((at + 1) % 5, 1));
}

// A delivery route chosen: the card number comes back (the one the no-card box put aside, or the
// record's own) and every other route and the no-card box are cleared. Switching a route off
// turns no other on.
void Form26::routeMouseDown(ui::CheckBox& box) {
    if (!on(box) || &box == &Check10) {
        const bool kept = !loaded.keptCard.isEmpty() && loaded.keptCard != QStringLiteral("NOCard");
        Text3.setText(kept ? loaded.keptCard : loaded.cardGivenBack(M.sQSLI[kLastCard]));
    }
    for (ui::CheckBox* c : {&Check8, &Check9, &Check10, &Check11, &Check12})
        if (c != &box) tick(*c, false);
    Text3.setBackColor(kWhite);
}

void Form26::Command9_Click() { Text1.setText(QString()); }

bool Form26::typingPending() const {
    if (!loaded.held) return false;
    const RecordControls c = recordControls(const_cast<Form26&>(*this));
    for (int n = 1; n <= 22; ++n)
        if (c.box(n).Text() != loaded.shown[size_t(n)]) return true;
    return c.flagValues() != loaded.checks;
}

bool Form26::mayDropTyping(const QString& step) {
    if (!Visible() || !typingPending()) return true;
    const QString prompt = QStringLiteral("ポップアップ編集中の記録番号 %1 はまだ保存されていません。\n").arg(sixDigits(loaded.recno)) + step;
    const bool yes = P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 入力中の交信")) == ui::vbYes;
    if (!yes) Show();
    return yes;
}

void Form26::close() {
    P.Unload(*this);
    if (ui::Form* editor = P.loadedForm(QString::fromUtf8(Form15::kName))) editor->setEnabled(true);
    // The list's word that this window was open goes with it.
    if (auto* lists = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName))); lists && lists->Label18.Caption() == kPopupOpen)
        lists->Label18.setCaption(QString());
}

bool Form26::holdsEditorsRecord(Plovane& P) {
    const ui::Form* popup = P.loadedForm(QString::fromUtf8(kName));
    return popup && popup->Visible();
}

bool Form26::refuseListPick(Plovane& P) {
    ui::Form* popup = P.loadedForm(QString::fromUtf8(kName));
    if (!popup || !popup->Visible()) return false;
    P.form<Form8>().Label18.setCaption(kPopupOpen);
    popup->Show();
    return true;
}

// Saved as a new record after the last; the contact editor closes with this window.
void Form26::Command1_Click() {
    if (!findInstallFolder(P)) return;
    const QString mode = M.sMODE;
    const int recno = M.iRECNO;
    const QString card = Text3.Text();
    M.sMODE = tag::F15HK;
    M.iRECNO = M.iRECCNT + 1;
    const QString count = M.sQSLI[kRecordCount];
    const QString lastCard = M.sQSLI[kLastCard];
    M.sQSLI[kRecordCount] = Str(M.iRECNO);
    int none = 0;
    if (!takeOwnCardNumber() || !P.form<Form8>().PUTF26(M.iRECNO, none)) {
        // Nothing was added: the window shows its record as before the press, with its own card
        // number (the next one was meant for the copy), for a correction or another try.
        M.sQSLI[kRecordCount] = count;
        M.sQSLI[kLastCard] = lastCard;
        Text3.setText(card);
        M.sMODE = mode;
        M.iRECNO = recno;
        return;
    }
    close();
    P.Unload(QString::fromUtf8(Form15::kName));
    // The add is done: the next row picked opens for a correction, as any pick does.
    M.sMODE = tag::F15;
}

// The window shows a stored record, whose card number stays that record's: the new one is given
// the next number no record holds, and the user is told. A number no record holds is stored, as
// six digits as the log keeps them; the last card number issued rises to it. With no number left
// the save is refused, said so: false.
bool Form26::takeOwnCardNumber() {
    const QString shown = TrimWide(Text3.Text());
    if (!isCardNumber(shown)) return true;
    int number = itemNumber(shown, 0, kMostCardNumber);
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    if (const int holder = recordWithCardNumber(log, M.iRECCNT, number)) {
        number = nextFreeCardNumber(log, M.iRECCNT, M.sQSLI[kLastCard]);
        if (recordWithCardNumber(log, M.iRECCNT, number)) {
            P.MsgBox(noCardNumberLeftText(), ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground,
                     QStringLiteral(" ★ 新規保存"));
            return false;
        }
        P.MsgBox(QStringLiteral("カード番号 %1 は記録番号 %2 のカードに使われています。\n新しい記録には次のカード番号 %3 を付けて保存します。")
                     .arg(sixDigits(itemNumber(shown, 0, kMostCardNumber)), sixDigits(holder), sixDigits(number)),
                 ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 新規保存"));
    }
    Text3.setText(sixDigits(number));
    if (number > itemNumber(M.sQSLI[kLastCard], 0, kMostCardNumber)) M.sQSLI[kLastCard] = sixDigits(number);
    return true;
}

// Saved over its record; the contact editor then shows the record saved.
void Form26::Command2_Click() {
    if (!findInstallFolder(P)) return;
    M.sMODE = tag::F15;
    M.iRECNO = loaded.recno;
    int none = 0;
    if (!P.form<Form8>().PUTF26(M.iRECNO, none)) return;
    const int saved = M.iRECNO;
    close();
    M.iRECNO = saved;
    P.form<Form10>().GETF15(M.iRECNO);
}

// Nothing saved (typing not saved goes only after the user's Yes). The contact editor, which
// waited on this window's record, shows it again as a row pick opens it: for a correction, its
// save buttons set for it.
void Form26::Command3_Click() {
    if (!mayDropTyping(QStringLiteral("保存せずに閉じますか？（いいえ：入力を続けます）"))) return;
    const int recno = loaded.recno;
    close();
    M.sMODE = tag::F15;
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->Visible() || recno < 1 || recno > M.iRECCNT) return;
    M.iRECNO = recno;
    P.form<Form10>().GETF15(M.iRECNO);
}

}  // namespace plovane

namespace plovane {

// A double click on the list row whose record the contact editor shows (its first click opened
// it there) opens that record in the pop-up editor; the contact editor waits disabled.
void Form8::MSHFlexGrid1_DblClick() {
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    // The pop-up editor already open (the contact editor waits for it): shown again, also when
    // the user minimised it, with the record it holds.
    // A double click on another row is refused with a word: the pop-up keeps the record it holds
    // (and what the user typed into it) until it is saved or closed.
    ui::FlexGrid& g = MSHFlexGrid1;
    const int row = g.MouseRow() >= g.FixedRows() ? g.MouseRow() : g.Row();
    const int recno = recnoOfCell(g.TextMatrix(row, QslCol::RECNO));
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromUtf8(Form26::kName))); popup && popup->Visible()) {
        if (recno == popup->loaded.recno) return popup->Show();
        Form26::refuseListPick(P);
        return;
    }
    if (!editor || !editor->Visible() || !editor->Enabled() || editor->Check13.Value() == ui::vbChecked) return;
    // Typing the click before was told to keep stays the editor's: the pop-up's closing would load
    // the record over it.
    if (editor->typingPending()) return;
    if (recno < 1 || recno != editor->loaded.recno) return;
    editor->setEnabled(false);
    M.iRECNO = recno;
    M.sCELL21 = g.TextMatrix(row, QslCol::RECNO);
    int none = 0;
    GET26(M.iRECNO, none);
}

}  // namespace plovane
