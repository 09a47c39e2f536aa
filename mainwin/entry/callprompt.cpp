// The call-sign prompt: Enter checks the typed call's length and hands it, upper-cased, to the
// window the mode tag names (the main window's call box, the contact editor, the list search bar).
#include "editor/form15.h"
#include "editor/form26.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/entry/form6.h"
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

// Calls of five characters or more are taken; anything shorter is a typing slip.
constexpr int kShortestCall = 5;
const QString kTypingSlip = QStringLiteral("　誤字入力ミス　");

void caretAfterText(ui::TextBox& box) {
    box.setSelStart(int(RTrim(box.Text()).size()));
    box.SetFocus();
}

// The main window while it is open. Its Load is the program's start-up, which a prompt never
// runs: in the list mode the main window is closed, and a tag of the main window's ("HK", or the
// "F0" a correction in the contact editor ends with) names no window that asked for the call.
Form1* openMainWindow(Plovane& P) { return static_cast<Form1*>(P.loadedForm(QString::fromLatin1(Form1::kName))); }

bool contactEditorShown(Plovane& P) {
    const ui::Form* editor = P.loadedForm(QString::fromLatin1(Form15::kName));
    return editor && editor->Visible();
}

// The contact editor takes a call while the user sees it and it holds its own record: not while
// the pop-up editor, open beside it, holds that record (a call handed over would start an add or
// a search over the pop-up's typing).
bool contactEditorTakesCalls(Plovane& P) { return contactEditorShown(P) && !Form26::holdsEditorsRecord(P); }

// The contact editor greyed while a prompt waited answers again once the prompt is gone, unless
// the pop-up editor holds its record (it stays greyed until the pop-up closes).
void wakeContactEditor(Plovane& P, Form15& editor) {
    if (!Form26::holdsEditorsRecord(P)) editor.setEnabled(true);
}

}  // namespace

void Form6::wireCallSearch() {
    onLoad = [this] { Form_Load(); };
    onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    // The list bar takes nothing while the prompt shows (a mouse over it greys it), nor the list
    // window while it asks for an added contact's call; however the prompt goes, both answer again.
    onUnload = [this](int& cancel) {
        if (cancel) return;
        if (ui::Form* bar = P.loadedForm(QString::fromUtf8(Form10::kName))) bar->setEnabled(true);
        if (ui::Form* list = P.loadedForm(QString::fromUtf8(Form8::kName))) list->setEnabled(true);
    };
}

// The number the new contact will get; the list search's own opening shows the count itself.
void Form6::Form_Load() {
    if (!M.sMODE.isEmpty() && M.sMODE != tag::F10) {
        Label5.setCaption(QString::number(M.iRECCNT + 1));
    } else {
        M.sSRCHST = QStringLiteral("NN");
        Label5.setCaption(QString::number(M.iRECCNT));
    }
}

// Dragged by its background, and nothing more: over the main window the new card stays as it is,
// its call still to be typed. While the contact editor shows, a later Enter corrects there.
void Form6::Form_MouseDown(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
    if (const ui::Form* editor = P.loadedForm(QString::fromLatin1(Form15::kName)); editor && editor->Visible())
        M.sMODE = tag::F15;
}

// Full-width letters, digits and "/" go into the box as their half-width forms, so a call typed
// with the input method on is the call the log and every search know. A call that still holds a
// double-byte character (kana, kanji) is told and stays in the box for the user to put right.
void Form6::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyEscape) {
        KeyAscii = 0;
        leaveWithoutCall();
        return;
    }
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    P.form<Form8>().MSHFlexGrid1.setEnabled(true);
    // The typed call, trimmed (the program's scratch sWKC), and the search key upper-cased.
    const QString typed = TrimWide(NarrowAscii(Text1.Text()));
    if (cp932Width(typed) != typed.size()) {
        refuseWideCall();
        return;
    }
    M.sFINDCALL = UCase(typed);
    if (typed.size() < kShortestCall) {
        // A slip gives the main window's new card up for the last record: what the user typed on
        // the card is asked for first, and kept with the prompt and its call when it is wanted.
        const ui::Form* editor = P.loadedForm(QString::fromUtf8(Form15::kName));
        if (Form1* main = openMainWindow(P); main && !(editor && editor->Visible()) &&
            !main->mayLeaveCorrection(QStringLiteral("最後の記録に戻りますか"), QStringLiteral(" CALL入力"))) {
            caretAfterText(Text1);
            return;
        }
        refuseShortCall();
        enableListBar();
        return;
    }
    const bool mainWindowsTag = M.sMODE == tag::HK || M.sMODE == tag::F0;
    if (Form1* main = mainWindowsTag ? openMainWindow(P) : nullptr) {
        // The call goes into the card's call box: what the user typed there meanwhile is asked
        // for first, and kept with the prompt and its call when it is wanted.
        if (!main->mayOverwriteTypingIn({&main->Text12}, QStringLiteral("コールを入れ替えますか"), QStringLiteral(" CALL入力"))) {
            caretAfterText(Text1);
            return;
        }
        handToMainWindow();
        return;
    }
    if (M.sMODE == tag::F10) {
        handToListSearchKey();
        // The list bar's call heading took over a prompt the contact editor was greyed for (its
        // add, or its own call heading): with the prompt gone the editor answers again, unless the
        // pop-up editor holds its record.
        if (auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName))); editor && editor->Visible())
            wakeContactEditor(P, *editor);
    }
    // The contact editor takes a call only while the user sees it (the list's row spacing and drag
    // hide it) and no pop-up editor holds its record: the prompt keeps the call until then. The
    // editor's prompt (its call heading) over which a correction was saved hands the call to the
    // editor's call box, as after its drag.
    else if (!contactEditorTakesCalls(P)) {}
    else if (M.sMODE == tag::F15 || mainWindowsTag) handToContactEditor(false);
    else if (M.sMODE == tag::F15HK) handToContactEditor(true);
    // Any other mode leaves the prompt open with its text.
    enableListBar();
}

// Esc: the prompt goes as the press that opened it takes it back, nothing typed handed on: the
// editor's add given up (its "新規追加" again), the editor's call heading closed, the main
// window's new card abandoned (its "新規取消"), the list bar left as it was.
void Form6::leaveWithoutCall() {
    if (auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName))); editor && editor->Visible()) {
        if (editor->addMarkOn()) {
            editor->Command11_Click();
        } else {
            editor->closeCallPrompt();
            wakeContactEditor(P, *editor);
            M.sMODE = tag::F15;
        }
        enableListBar();
        return;
    }
    if (M.sMODE == tag::HK || M.sMODE == tag::F0) {
        if (Form1* main = openMainWindow(P)) {
            main->Command5_Click();
            return;
        }
    }
    P.Unload(*this);
    enableListBar();
}

void Form6::refuseWideCall() {
    P.MsgBox(QStringLiteral("コールサインに全角の文字があります。半角の英字・数字と「/」で入力してください。"),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" CALL入力"));
    caretAfterText(Text1);
}

void Form6::refuseShortCall() {
    P.Unload(*this);
    Form15& editor = P.form<Form15>();
    editor.Label1.setBackColor(kWhite);
    editor.Frame1.setForeColor(kBlue);
    if (editor.Visible()) {
        Form8& list = P.form<Form8>();
        list.setEnabled(true);
        wakeContactEditor(P, editor);
        list.Label18.setCaption(kTypingSlip);
        // The editor keeps what it held (a record, or the add's boxes): the header numbers that,
        // not the row last picked in the list, which a call search may have passed over.
        editor.showHeader();
        list.MSHFlexGrid1.SetFocus();
    } else if (Form1* open = openMainWindow(P)) {
        Form1& main = *open;
        // The new card is given up: the window browses the last record ("新規発行", the browser
        // and "検索/訂正" back on). Nothing is left to issue, and "QSL保存" would append a copy
        // of that record under a new card number.
        applyButtonSet(main, EntryState::Browse);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Command3, &main.Command4, &main.Command6,
                                                                  &main.Command18, &main.Command26})
            c->setEnabled(true);
        main.Label21.setVisible(false);
        main.Label65.setVisible(true);
        main.Label65.setCaption(kTypingSlip);
        main.Timer4.setEnabled(true);
        M.iRECNO = M.iRECCNT;
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        // The browser stands on the record shown, not on the one the new card was started from:
        // its next step goes on from the card.
        main.placeRecordBrowser(M.iRECCNT, M.iRECNO);
        // Showing the record's time stops the banner's timer; the slip must still clear itself.
        main.Timer4.setEnabled(true);
    }
    M.sMODE = tag::F0;
}

// The call goes into the card's call box; the search runs on the user's Enter there.
void Form6::handToMainWindow() {
    P.Unload(*this);
    Form1& main = P.form<Form1>();
    applyButtonSet(main, EntryState::NewCardEntry);
    // The call handed over is the card's to search, not a field typed on it.
    const Form1::CardBeforeFill before = main.cardBeforeFill();
    main.Text12.setText(TrimWide(M.sFINDCALL));
    if (before.held) main.holdProgramFill(before);
    main.Label21.setVisible(false);
    main.Text12.setBackColor(kWhite);
    main.Text29.setBackColor(kLightYellow);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Text43, &main.Label27, &main.Label33}) {
        c->setBackColor(kWhite);
        c->setForeColor(kBlue);
    }
    main.Label27.setCaption(QString::number(M.iRECCNT));
    for (ui::Label* box : {&main.Label84, &main.Label85, &main.Label86, &main.Label87, &main.Label88, &main.Label89})
        box->setBackColor(kWhite);
    caretAfterText(main.Text12);
}

// The call becomes the bar's call criterion; the user starts the search with "再 検 索".
void Form6::handToListSearchKey() {
    P.Unload(*this);
    enableListBar();
    Form10& bar = P.form<Form10>();
    bar.Text1.setText(M.sFINDCALL);
    bar.Text1.setSelStart(int(bar.Text1.Text().size()));
    bar.Text1.SetFocus();
    bar.Command6.SetFocus();
    M.sSRCHST = QStringLiteral("NN");
}

void Form6::handToContactEditor(bool adding) {
    Form15& editor = P.form<Form15>();
    Form8& list = P.form<Form8>();
    // A call for another contact begins an add as "新規追加" does, also when the prompt came from
    // the call heading: the boxes leave the record they showed, which neither save nor delete may
    // then reach under the new call. Typing in them not yet saved goes only after the user's Yes;
    // No gives the call up as Esc does.
    if (adding && !editor.addMarkOn()) {
        if (!editor.mayBeginAdd(M.sFINDCALL)) return leaveWithoutCall();
        editor.beginAdd();
    }
    if (!adding) P.Unload(*this);
    editor.setEnabled(true);
    list.setEnabled(!adding);
    if (!adding) {
        editor.Command1.setEnabled(false);
        editor.Command3.setEnabled(true);
    }
    editor.takeHandedCall(M.sFINDCALL);
    editor.Text1.setSelStart(int(M.sFINDCALL.size()));
    editor.Text1.SetFocus();
    if (adding) P.Unload(*this);
}

void Form6::enableListBar() {
    Form10& bar = P.form<Form10>();
    bar.setEnabled(true);
    for (ui::CommandButton* b : {&bar.Command1, &bar.Command2, &bar.Command11, &bar.Command12}) b->setEnabled(true);
}

// One tick after the prompt opens the list grid is shown again.
void Form6::Timer1_Timer() {
    Timer1.setEnabled(false);
    P.form<Form8>().MSHFlexGrid1.setVisible(true);
}

}  // namespace plovane
