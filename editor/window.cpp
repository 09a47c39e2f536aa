// The contact editor window: its load, drag handle, the two "CLS" buttons, the two mark buttons,
// the backup button, the add-mode mark and the rules that switch the save buttons by it.
#include "editor/form11.h"
#include "editor/form15.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "editor/recordcontrols.h"
#include "editor/colours.h"
#include "store/items.h"
#include "lifecycle/form18.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/modetags.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace editor;

void Form15::Form_Load() {
    applyLayout(M, M.sBITS == QLatin1String("64") ? QStringLiteral("64") : QStringLiteral("32"));
    // The list windows are asked only when they exist: the list window's own load creates the
    // editor, and must not be started again from here.
    const ui::Form* bar = P.loadedForm(QString::fromUtf8(Form10::kName));
    const ui::Form* list = P.loadedForm(QString::fromUtf8(Form8::kName));
    setTop((bar ? bar->Height() : 0) + (list ? list->Height() : 0));
    setLeft(CInt(Val(M.sQSLI[kWindowLeft])));
    setHeight(3645);
    Label27.setCaption(QString());
    if (!placePickers(M.sREC[QslCol::MHZ], M.sREC[QslCol::MODE]))
        Label4.setCaption(Left(FormatDate(P.services().clock->Date(), QStringLiteral("yyyy/mm/dd")), 2) + QStringLiteral(" DATE"));
    Command3.setEnabled(false);
    Command3.setBackColor(kWhite);
    Hide();
}

// Pressing and dragging "M" moves the editor; the press closes the statistics window.
void Form15::Command4_MouseDown(int, int, double, double) { P.Unload(QStringLiteral("Form9")); }

void Form15::Command4_MouseMove(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
}

void Form15::Command9_Click() {
    P.Unload(QStringLiteral("Form6"));
    P.form<Form10>().setWidth(9060);
    Text1.setText(QString());
    Text1.SetFocus();
    ui::FlexGrid& grid = P.form<Form8>().MSHFlexGrid1;
    M.iMROW = grid.MouseRow();
    M.iMCOL = grid.MouseCol();
    grid.setFocusRect(0);
    grid.setHighLight(0);
    Label1.setBackColor(kLightCyan);
}

// The calendar and the call prompt grey the list (and the add the whole list window) while they
// write into the editor. However the editor closes, the list answers again and the calendar,
// which writes only into the editor, closes with it; so does the call prompt of a shown editor
// (its call heading's), which would otherwise hand its call to no window the user sees.
void Form15::wireClose() {
    onUnload = [this, before = onUnload](int& cancel) {
        if (before) before(cancel);
        if (cancel) return;
        // An add lives in the editor that holds it: closed (its model deleted, the list stepped),
        // the next row picked opens for a correction, not as the model of an add no one sees.
        if (M.sMODE == tag::F15HK) M.sMODE = tag::F15;
        P.Unload(QStringLiteral("Form16"));
        if (Visible()) P.Unload(QStringLiteral("Form6"));
        closeWindowsOfRecord();
        if (auto* lists = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName)))) {
            lists->setEnabled(true);
            lists->MSHFlexGrid1.setEnabled(true);
            lists->Command11.setEnabled(true);
            // The list marks no row while the editor holds no stored record (a new contact);
            // without the editor its current row is the pick again, and shows. Copy clicks moved
            // that row to the cells copied from: it goes back to the contact the editor stood
            // for, the one corrected or the one shown before the add.
            if (loaded.recno < 1)
                lists->MSHFlexGrid1.setHighLight(ui::flexHighlightAlways);
            if (recordStoodFor() > 0) lists->markEditorsRow(recordStoodFor());
        }
    };
}

// The add dialog names the contact being added and stores the boxes; the pop-up editor holds the
// record this editor waits on; the JCC picker opened from this editor names the call it was
// opened for. None outlives the record in hand: left up, the dialog would store another contact
// than it names, the pop-up's save would bring back a record the list no longer marks, and a pick
// would land on another contact.
void Form15::closeWindowsOfRecord() {
    P.Unload(QString::fromUtf8(Form25::kName));
    P.Unload(QString::fromUtf8(Form26::kName));
    // Hidden, the editor is the main window's spare: a picker open then serves the card.
    if (Visible()) P.Unload(QStringLiteral("Form4"));
}

bool Form15::typingPending(bool besideCallBox) const {
    if (!Visible() || (!loaded.held && !boxesHoldAnAdd)) return false;
    const RecordControls c = recordControls(const_cast<Form15&>(*this));
    for (int n = besideCallBox ? 2 : 1; n <= 22; ++n)
        if (c.box(n).Text() != loaded.shown[size_t(n)]) return true;
    return boxesHoldAnAdd || c.flagValues() != loaded.checks;
}

bool Form15::mayPutInHand(int recno) {
    // Also the record in hand itself: opened again, it is loaded afresh over the typing.
    if (!typingPending()) return true;
    return askDropTyping(QStringLiteral("保存せずに記録番号 %1 を開きますか？（いいえ：入力を続けます）").arg(sixDigits(recno)));
}

bool Form15::maySearchOverTyping(const QString& key) {
    // The call box holds the key itself; only the other boxes' typing would be lost. While adding
    // the search brings the model it asks for: over the boxes as the add (or its last model) left
    // them nothing is asked, over typing it is.
    if (!typingPending(true)) return true;
    return askDropTyping(QStringLiteral("保存せずに %1 を検索しますか？（いいえ：入力を続けます）").arg(key), true);
}

bool Form15::mayBeginAdd(const QString& call) {
    if (!typingPending()) return true;
    const QString what = call.isEmpty() ? QStringLiteral("新しい交信") : QStringLiteral(" %1 ").arg(call);
    return askDropTyping(QStringLiteral("保存せずに%1の追加を始めますか？（いいえ：入力を続けます）").arg(what));
}

bool Form15::mayClose(bool popupClosesToo, bool collectedGoToo) {
    // The pop-up editor closes with this window (it holds the record this one waits on).
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromUtf8(Form26::kName))); popup && popupClosesToo)
        if (!popup->mayDropTyping(QStringLiteral("保存せずに閉じますか？（いいえ：入力を続けます）"))) return false;
    if (typingPending()) return askDropTyping(QStringLiteral("保存せずに閉じますか？（いいえ：入力を続けます）"));
    // The copy window goes with the editor: values collected there and not yet transferred go only
    // after the user's Yes. A step that only hides the editor leaves the copy window up with them.
    return !popupClosesToo || !collectedGoToo || mayDropCollected();
}

bool Form15::mayDropCollected(const QString& step) {
    auto* copy = static_cast<Form11*>(P.loadedForm(QString::fromUtf8(Form11::kName)));
    if (!copy || !copy->Visible()) return true;
    const auto boxes = copy->boxes();
    if (std::all_of(boxes.begin(), boxes.end(), [](const ui::TextBox* b) { return b->Text().isEmpty(); })) return true;
    const QString call = callOfAdd(Text1.Text());
    const bool adding = addMarkOn() || boxesHoldAnAdd;
    const QString forWhom = loaded.recno > 0       ? QStringLiteral("記録番号 %1 のために").arg(sixDigits(loaded.recno))
                            : adding && !call.isEmpty() ? QStringLiteral("追加する交信 %1 のために").arg(call)
                            : adding                 ? QStringLiteral("追加する交信のために")
                                                     : QString();
    const QString prompt = QStringLiteral("セル取込で") + forWhom +
                           QStringLiteral("集めた値はまだ転送されていません。\n転送せずに") + step +
                           QStringLiteral("？（いいえ：取込を続けます）");
    const bool yes = P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 入力中の交信")) == ui::vbYes;
    if (!yes) copy->Show();
    return yes;
}

bool Form15::askDropTyping(const QString& step, bool callBoxIsKey) {
    // What the boxes hold: a contact being added, a correction of the record in hand, or typing
    // over the defaults of a call without contacts (no record). The call heading's mode alone is
    // no add: the boxes still hold the record until a call is handed over.
    const bool adding = addMarkOn() || boxesHoldAnAdd;
    // The contact being added is named by its call, once one is typed (a received mark in front
    // is no part of it); where the call box holds a search's key, by the call it was given.
    const QString call = callOfAdd(callBoxIsKey ? (loaded.held ? loaded.shown[1] : QString()) : Text1.Text());
    const QString held = adding && !call.isEmpty() ? QStringLiteral("追加する交信 %1 の入力はまだ保存されていません。\n").arg(call)
                         : adding               ? QStringLiteral("追加する交信の入力はまだ保存されていません。\n")
                         : loaded.recno > 0 ? QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。\n").arg(sixDigits(loaded.recno))
                                            : QStringLiteral("入力した内容はまだ保存されていません。\n");
    const QString prompt = held + step;
    const bool yes = P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 入力中の交信")) == ui::vbYes;
    if (!yes) Show();
    return yes;
}

void Form15::Command2_Click() {
    // The close drops what the boxes hold: typing not saved goes only after the user's Yes.
    if (!mayClose(true)) return;
    for (const char* name : {"Form4", "Form6", "Form11", "Form13", "Form15", "Form18", "Form19", "Form25"}) {
        ui::Form* f = P.loadedForm(QString::fromLatin1(name));
        if (f && f->Visible()) P.Unload(*f);
    }
    Form8& lists = P.form<Form8>();
    lists.setHeading(kHeadingCyan, kBlack);
    lists.MSHFlexGrid2.setVisible(false);
    lists.MSHFlexGrid3.setVisible(false);
    lists.Label18.setEnabled(true);
    lists.Label18.setCaption(QStringLiteral(" 検 索 削 除 "));
    lists.Label18.setForeColor(kRed);
    P.Unload(QStringLiteral("Form16"));
    M.sMODE = tag::F15;
    M.sMODE2 = tag::F15;
}

// The delete mark goes on or off in the name box, the whole name kept; the save stores it. A
// mark the name field has no room for beside the whole name is refused before the box changes.
void Form15::Command5_MouseDown(int, int, double, double) {
    P.Beep();
    const QString w = TrimWide(Text2.Text());
    if (!w.startsWith(kDeleteMark) && !deleteMarkFits(w)) {
        tellDeleteMarkDoesNotFit(P, w);
        return;
    }
    if (w.startsWith(kDeleteMark)) {
        Text2.setText(QStringLiteral("  ") + Mid(w, 2));
        Text2.setBackColor(kWhite);
    } else {
        Text2.setText(QStringLiteral(" *") + w);
        Text2.setBackColor(kPink);
    }
    M.sMODE = tag::F15N;
}

// The received mark goes on or off in the call box. The whole call stays: a call of nine or
// ten characters is not cut.
void Form15::Command6_Click() {
    P.Beep();
    QString t = Text1.Text();
    if (t.startsWith(kReceivedMark)) {
        t = QString(kIdeographicSpace) + TrimWide(Mid(t, 2));
        Text1.setBackColor(kWhite);
        Check7.setValue(ui::vbUnchecked);
    } else {
        t = QString(kReceivedMark) + TrimWide(t);
        Text1.setBackColor(kPink);
        Check7.setValue(ui::vbChecked);
    }
    M.sMODE = tag::UK;
    Text1.setText(t);
    Command9.SetFocus();
}

void Form15::Command8_Click() { lifecycle::toggleBackupWindow(P); }

void Form15::Command1_MouseMove(int, int, double, double) {
    ui::Form* picker = P.loadedForm(QStringLiteral("Form4"));
    if (picker && picker->Visible()) P.Unload(*picker);
}

bool Form15::addMarkOn() const { return Label1.BackColor() == kRed; }

// The add tag with the add mark: a new contact's boxes. The call heading sets the tag alone while
// its prompt waits for a call; the boxes then still hold the stored record, a correction.
bool Form15::addUnderWay() const { return M.sMODE == tag::F15HK && addMarkOn(); }

void Form15::applyMarkRule(bool coloured) {
    const bool adding = addMarkOn();
    Command1.setEnabled(!adding);
    Command3.setEnabled(adding);
    if (coloured) Command3.setBackColor(adding ? kPink : kLightGrey);
}

void Form15::applyModeRule() {
    if (addUnderWay()) {
        Command1.setEnabled(false);
        Command3.setEnabled(true);
    } else if (M.sMODE == tag::F15 || M.sMODE == tag::F15HK) {
        Command3.setEnabled(false);
        Command1.setEnabled(true);
    }
}

Form25* Form15::addDialogShown() const {
    auto* dialog = static_cast<Form25*>(P.loadedForm(QString::fromUtf8(Form25::kName)));
    return dialog && dialog->Visible() ? dialog : nullptr;
}

QString Form15::cardOfLoaded() const {
    // The contact being added has no card number of its own in the log: any other would be
    // another contact's, which the add would store a second time.
    if (const Form25* dialog = addDialogShown()) return dialog->newCardNumber;
    return loaded.cardGivenBack(M.sQSLI[kLastCard]);
}

// A contact without a number of its own would otherwise show "NOCard" under a route, and the save
// would store a card to be sent with no number on it.
QString Form15::Loaded::cardGivenBack(const QString& lastCard) const {
    const QString own = TrimWide(row[QslCol::CARDNO]);
    if (recno >= 1 && isCardNumber(own)) return own;
    return sixDigits(nextCardNumber(lastCard));
}

}  // namespace plovane
