// Adding a contact: "新規追加" opens the call-sign prompt, "追加保存" stamps the new numbers and
// opens the add dialog, whose "保 存" appends the record after its question and "取 消" abandons it.
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/stats/form9.h"
#include "editor/form25.h"
#include "editor/colours.h"
#include "editor/recordcontrols.h"
#include "store/items.h"
#include "platform/ui/hourglass.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

const QString kCardSuffix = QStringLiteral(" 番");
const QString kAddTitle = QStringLiteral("追加保存");

// Band rules of the add: the first presets, the usual mode of the band and the Rig preset of
// 144 MHz. They fill only a box that still shows what the program put there (the model contact or
// the add's defaults): a mode or preset the user typed for this contact is what it stores.
void presetsForBand(Form15& e) {
    const RecordControls c = recordControls(e);
    std::array<bool, 23> typed{};
    for (int n : {9, 19, 20, 21, 22}) typed[size_t(n)] = c.box(n).Text() != e.loaded.shown[size_t(n)];
    const auto fill = [&](int n, const QString& value) {
        if (!typed[size_t(n)]) c.box(n).setText(value);
    };
    const int b = CInt(Val(TrimWide(e.Text8.Text())));
    for (int n : {19, 20, 21, 22}) fill(n, QStringLiteral("1"));
    if (b == 7 || b == 14 || b == 21) fill(9, QStringLiteral("SSB"));
    if (b == 50 || b == 144 || b == 430 || b == 1200) fill(9, QStringLiteral("FM"));
    if (b == 144) fill(19, QStringLiteral("2"));
}

// The editor, the list bar's caption, the dialog's date and time and the add's state as a press
// of the dialog's "保 存" found them: a save refused or not written puts them back, so the add
// stands as before the press, to be saved again once the boxes are put right.
struct BeforeTheSave {
    std::array<QString, 23> texts;
    std::array<ui::Color, 23> backs{};
    std::array<int, 13> checks{};
    ui::Color callHeading = 0;
    QString cardHeading, dateHeading, timeHeading, header, barHeader, day, time, mode, keyCall;
    int recno = 0, cardno = 0;

    BeforeTheSave(Form15& e, Form10& bar, Form25& d, const Module1& M) {
        const RecordControls c = recordControls(e);
        for (int n = 1; n <= 22; ++n) {
            texts[size_t(n)] = c.box(n).Text();
            backs[size_t(n)] = c.box(n).BackColor();
        }
        checks = c.flagValues();
        callHeading = e.Label1.BackColor();
        cardHeading = e.Label3.Caption();
        dateHeading = e.Label4.Caption();
        timeHeading = e.Label5.Caption();
        header = e.Frame1.Caption();
        barHeader = bar.Frame1.Caption();
        day = d.Label8.Caption();
        time = d.Label9.Caption();
        mode = M.sMODE;
        keyCall = M.sKEYCALL;
        recno = M.iRECNO;
        cardno = M.iCARDNO;
    }
    void restore(Form15& e, Form10& bar, Form25& d, Module1& M) const {
        const RecordControls c = recordControls(e);
        // The flag boxes first: the texts and headings are then put back over what they did.
        for (int n = 1; n <= 12; ++n) c.flag(n).setValue(checks[size_t(n)]);
        for (int n = 1; n <= 22; ++n) {
            c.box(n).setText(texts[size_t(n)]);
            c.box(n).setBackColor(backs[size_t(n)]);
        }
        e.Label1.setBackColor(callHeading);
        e.Label3.setCaption(cardHeading);
        e.Label4.setCaption(dateHeading);
        e.Label5.setCaption(timeHeading);
        e.Frame1.setCaption(header);
        bar.Frame1.setCaption(barHeader);
        d.Label8.setCaption(day);
        d.Label9.setCaption(time);
        M.sMODE = mode;
        M.sKEYCALL = keyCall;
        M.iRECNO = recno;
        M.iCARDNO = cardno;
    }
};


}  // namespace

// The contact it adds has no card received yet, so the received mark the call box may carry from
// the station's last contact is no part of its call.
QString callOfAdd(const QString& box) {
    const QString call = TrimWide(box);
    return call.startsWith(kReceivedMark) ? TrimWide(call.mid(1)) : call;
}

void Form15::Command11_Click() {
    P.Beep();
    ui::Form* open = P.loadedForm(QString::fromUtf8(Form6::kName));
    if (open && open->Visible()) {
        // A second press abandons the add and shows the editor's record again: the record the
        // editor had loaded, not iRECNO, which a picker step may have set to an item. Typing over
        // it (the call heading's prompt leaves the boxes open) is asked for first.
        const int back = loaded.recno > 0 ? loaded.recno : recnoBeforeAdd > 0 ? recnoBeforeAdd : M.iRECCNT;
        if (!mayPutInHand(back)) return;
        P.Unload(*open);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &Label3, &Text1, &Text2, &Text3})
            c->setBackColor(kWhite);
        for (ui::TextBox* t : {&Text1, &Text2, &Text3}) t->setText(QString());
        Frame1.setForeColor(kBlue);
        Frame1.setCaption(QStringLiteral(" 交信局 入力 / 訂正  ") + Str(M.iRECCNT) + QStringLiteral("件"));
        Command3.setEnabled(false);
        Command3.setBackColor(kLightGrey);
        Command1.setEnabled(true);
        // The prompt's Esc gives the add up the same way, while the add keeps the editor greyed.
        setEnabled(true);
        Command1.SetFocus();
        Form8& lists = P.form<Form8>();
        lists.setEnabled(true);
        lists.MSHFlexGrid1.setEnabled(true);
        lists.MSHFlexGrid1.SetFocus();
        M.sMODE = tag::F15;
        M.iRECNO = back;
        P.form<Form10>().GETF15(M.iRECNO);
        // The record is in hand again, and the list marks its row as before the add.
        lists.MSHFlexGrid1.setHighLight(ui::flexHighlightAlways);
        lists.markEditorsRecord();
        return;
    }
    // The add empties the boxes: typing not yet saved goes only after the user's Yes.
    if (!mayBeginAdd()) return;
    // The calendar has nothing to give a contact that is stamped with the moment of its save; it
    // closes before the list is greyed, so nothing gives the grid back under a later prompt.
    P.Unload(QStringLiteral("Form16"));
    Form6& prompt = P.form<Form6>();
    prompt.Move(Left() + 2200, Top() + 1200);
    prompt.Text1.setBackColor(kPink);
    prompt.Show();
    prompt.Text1.setText(QString());
    prompt.Text1.IMEMode = ui::imeAlpha;
    prompt.Label5.setBackColor(kLightCyan);
    prompt.Label5.setForeColor(kBlack);
    prompt.Label5.setCaption(sixDigits(M.iRECCNT + 1));
    beginAdd();
    P.form<Form8>().setEnabled(false);
    setEnabled(false);
    prompt.Show();
    prompt.Text1.SetFocus();
}

void Form15::beginAdd() {
    Label1.setBackColor(kRed);
    P.form<Form10>().showLogTotal(M.iRECCNT);

    // The boxes now hold the contact to be added, no stored record: a correction save has none to
    // write them over (after a call refused at the prompt its button comes back), and a delete has
    // none to remove.
    if (loaded.recno > 0) recnoBeforeAdd = loaded.recno;
    loaded.recno = 0;
    boxesHoldAnAdd = false;
    closeWindowsOfRecord();
    Text1.setText(QString());
    Text2.setText(QString());
    // The card box keeps the card of the record the editor stood for, as its load showed it; the
    // work row may hold another contact a list or search passed over, and with no record in hand
    // (a station without contacts) there is no card to show.
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const bool inTable = recnoBeforeAdd >= 1 && recnoBeforeAdd <= M.iRECCNT && recnoBeforeAdd < log.Rows();
    Text3.setText(inTable ? TrimWide(log.TextMatrix(recnoBeforeAdd, QslCol::CARDNO)) : QString());
    const double now = nowInZone();
    showDate(now, QStringLiteral("yy-mm-dd"));
    Text5.setText(FormatDate(now, QStringLiteral("hh:mm:ss")));
    for (ui::TextBox* t : {&Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18}) t->setText(QString());
    Check8.setValue(ui::vbUnchecked);
    Check9.setValue(ui::vbChecked);
    applyMarkRule(true);
    M.sMODE = tag::F15HK;
    // The boxes as the add left them, under a header naming the number the contact will take:
    // typing over them is asked for before a search or a row loads a model over it. The record
    // shown before stays the one to go back to.
    const int before = recnoBeforeAdd;
    rememberLoaded(0);
    recnoBeforeAdd = before;
    // The new contact has no row in the list: the row of the record shown before is no longer
    // what the editor shows.
    if (auto* lists = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName)))) lists->markEditorsRecord();
}

void Form15::takeHandedCall(const QString& call) {
    Text1.setText(call);
    if (addMarkOn() && loaded.held) loaded.shown[1] = call;
}

// The add numbers its card after the last one issued: with none left it is refused, said so, and
// the editor keeps what the user typed.
bool Form15::mayNumberAddedCard() {
    if (cardNumberLeft(M.sQSLI[kLastCard])) return true;
    P.MsgBox(noCardNumberLeftText(), ui::vbOKOnly + ui::vbExclamation, kAddTitle);
    return false;
}

void Form15::Command3_Click() {
    if (!mayNumberAddedCard()) return;
    ui::Hourglass busy(P);
    P.Beep();
    M.sMODE = tag::F15HK;
    stampNow();
    Check8.setValue(ui::vbUnchecked);
    Check9.setValue(ui::vbChecked);
    Command11.setEnabled(false);
    Frame1.setCaption(QStringLiteral(" 交信局 入力 / 訂正  ") + Str(M.iRECCNT + 1) + QStringLiteral("番"));
    Command3.setEnabled(true);
    // Closed, not only hidden: the list it greyed answers again once the add is done.
    P.Unload(QStringLiteral("Form16"));
    openAddDialog();
}

// The date with its century and the time of now, in the zone the editor shows: what an add
// stores as its contact's date and time. The moment stamped.
double Form15::stampNow() {
    const double now = nowInZone();
    showDate(now);
    Text5.setText(FormatDate(now, QStringLiteral("hh:mm")));
    return now;
}

// The dialog beside the editor, filled from it; also opened by Enter in QTH2 while adding. Both
// roads give the card box the new card number the dialog names.
void Form15::openAddDialog() {
    if (!mayNumberAddedCard()) return;
    Label3.setCaption(QStringLiteral("CardNo"));
    Text3.setText(sixDigits(nextCardNumber(M.sQSLI[kLastCard])));
    Form25& d = P.form<Form25>();
    d.Move(Left() + Width(), Top(), Form25::kWidth);
    d.Label1.setCaption(QStringLiteral("<< 追 加 保 存 >>"));
    d.Label13.setCaption(callOfAdd(Text1.Text()));
    d.Label5.setCaption(QStringLiteral("交 信 局 QRA "));
    d.Label10.setCaption(TrimWide(Text2.Text()) + QStringLiteral(" 様"));
    d.Label3.setCaption(QStringLiteral("交 　信　 日 "));
    d.Label4.setCaption(QStringLiteral("交信開始時間 "));
    d.nameMoment(nowInZone());
    d.Label2.setCaption(QStringLiteral("HD RecodNo   "));
    d.Label7.setCaption(sixDigits(M.iRECCNT + 1) + QStringLiteral(" 番"));
    d.Label11.setCaption(QStringLiteral("CardNo"));
    d.newCardNumber = Text3.Text();
    boxesHoldAnAdd = true;
    d.Label12.setCaption(d.newCardNumber + kCardSuffix);
    d.Show();
    d.Command1.setEnabled(true);
    d.Command1.SetFocus();
}

void Form25::Command1_Click() {
    // Only a layout moves the folders; any other text in the item leaves them where the start found them.
    applyLayout(M, M.sQSLI[kBits]);
    Form15& e = P.form<Form15>();
    Form8& lists = P.form<Form8>();
    Form10& bar = P.form<Form10>();
    e.clearSaveResult();
    // The last card number may have risen since this window named the next one.
    if (!cardNumberLeft(M.sQSLI[kLastCard])) {
        P.MsgBox(noCardNumberLeftText(), ui::vbOKOnly + ui::vbExclamation, kAddTitle);
        return;
    }
    const BeforeTheSave before(e, bar, *this, M);
    const auto keptQslI = M.sQSLI;
    const auto keptQslSet = M.sQSLSET;
    // The count rises only once the record is written; until then the new number is count + 1.
    const int count = M.iRECCNT + 1;
    M.sQSLI[kRecordCount] = sixDigits(count);
    M.sQSLSET[kRecordTotal] = sixDigits(count);
    // A contact sent no card (the no-card or "I" box pressed while this window is open, no
    // delivery box ticked since) stores "NOCard" and uses up no number; any other takes the next
    // one, and only then is it counted as issued.
    const bool numbered = namedCardNumber() != QStringLiteral("NOCard");
    const QString card = numbered ? sixDigits(nextCardNumber(M.sQSLI[kLastCard])) : QStringLiteral("NOCard");
    if (numbered) M.sQSLI[kLastCard] = card;

    // The new contact is not received and has no card yet, whatever the station's newest
    // contact carried.
    e.Check7.setValue(ui::vbUnchecked);
    if (e.Text1.Text().startsWith(kReceivedMark)) e.Text1.setText(QStringLiteral("  ") + Mid(e.Text1.Text(), 2));
    e.Check8.setValue(ui::vbChecked);
    // The card this window names, whatever the card box came to hold since it opened; the
    // number as it is given now, should the last one have risen since the window opened.
    e.Text3.setText(card);
    e.Text3.setBackColor(kPink);
    // Now, in the zone the editor shows, with its century; this window names the same moment
    // while it asks.
    nameMoment(e.stampNow());
    e.Label1.setBackColor(kLightGrey);
    e.Frame1.setCaption(Form10::logTotalCaption(count));
    bar.showLogTotal(count);
    presetsForBand(e);
    // The question is asked over what is stored: the call and name as the boxes now hold them.
    Label13.setCaption(callOfAdd(e.Text1.Text()));
    Label10.setCaption(TrimWide(e.Text2.Text()) + QStringLiteral(" 様"));
    Label7.setCaption(sixDigits(count) + kCardSuffix);
    Label12.setCaption(numbered ? card + kCardSuffix : card);

    const QString title = QString(20, QLatin1Char(' ')) + M.sOWNCALL + QStringLiteral("局 新規追加登録 ");
    const int answer = P.MsgBox(QStringLiteral(" 再度確認？？ はい(Y) / いいえ(N)"),
                                ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, title);
    bool saved = false;
    if (answer == ui::vbYes) {
        M.iCARDNO = CInt(Val(M.sQSLI[kLastCard]));
        M.iRECNO = count;
        // The dialog always adds, also when pressed again after a No.
        M.sMODE = tag::F15HK;
        // The settings files are written once, below, with every item the add changes.
        saved = bar.PUTF15(M.iRECNO, M.iCARDNO, false);
    }
    if (!saved) {
        M.sQSLI = keptQslI;
        M.sQSLSET = keptQslSet;
        // Refused (told), not written or answered No: nothing was added, and the editor and this
        // window stand as the press found them, the user's typing with them.
        before.restore(e, bar, *this, M);
        if (answer == ui::vbYes) {
            Command1.SetFocus();
            return;
        }
        Command2.SetFocus();
    } else {
        P.Unload(e);
        P.Unload(*this);
        const int stored = M.iRECNO;
        M.sQSLI[kCardCopy] = M.sQSLI[kLastCard];
        M.sQSLI[kRecordCount] = sixDigits(count);
        if (count > 500) {
            // The size the bar shows; a log listed whole until this add ("XXX") now takes the
            // newest window, as a start on this log would.
            M.sQSLSET[kListSize] = bar.listSizeFor(count);
            const int s = CInt(Val(M.sQSLSET[kListSize]));
            M.sQSLSET[kWinSize2] = M.sQSLSET[kListSize];
            for (int item : {kLoadFrom, kF7From, kF8From}) M.sQSLSET[item] = Str(count - s);
            for (int item : {kLoadTo, kF7To, kF8To}) M.sQSLSET[item] = Str(count);
            M.sQSLSET[kPageOne] = QStringLiteral("1");
        }
        M.sQSLSET[kPrefix] = M.sOWNCALL;
        M.sQSLSET[kOpName] = M.sOWNNAME;
        M.sQSLSET[kRecordTotal] = sixDigits(count);
        M.sQSLSET[kEraSetting] = M.sQSLI[kEraName];
        // The contact is in the log whatever follows: a file not written is told as such, the
        // add named as stored, so that nobody adds it a second time.
        storeSettingsAndCopiesAfter(P, QStringLiteral("追加（%1 番）").arg(stored));
        Form9::recountShown(P);

        ui::FlexGrid& list = lists.MSHFlexGrid1;
        for (int r = 0; r < list.Rows(); ++r) list.setRowHeight(r, 260);
        lists.setHeading(kHeadingCyan, kBlack);
        list.setFocusRect(2);
        list.setHighLight(2);
        list.setSelectionMode(1);
        bar.showLogTotal(count);
        bar.Show();
        lists.Label2.setCaption(TrimWide(M.sQSLI[kListYear]));
        listNewest(P, std::max(count - 500, 1), count);
        showListedRange(P);
        // The list shows the rows it now holds, also after a call search that found none.
        showListedRows(P);
        // The added contact is the current row, also when the sort put it before newer ones.
        for (int r = 1; r <= M.iLSTROWS; ++r)
            if (recnoOfCell(list.cell(r, QslCol::RECNO)) == M.iRECNO) list.setRow(r);
        lists.MSHFlexGrid3.setEnabled(false);
        list.setEnabled(true);
        lists.Show();
        lists.setEnabled(true);
        list.setRowHeight(0, 300);
        list.setFocusRect(0);
        list.setHighLight(1);
        list.setSelectionMode(1);
    }
    bar.Command6.SetFocus();
    M.sMODE = tag::F15;
}

void Form25::nameMoment(double when) {
    Label8.setCaption(FormatDate(when, QStringLiteral("yyyy/mm/dd")));
    Label9.setCaption(FormatDate(when, QStringLiteral("hh:mm")));
}

QString Form25::namedCardNumber() const {
    const QString named = Label12.Caption();
    return TrimWide(named.endsWith(kCardSuffix) ? named.chopped(kCardSuffix.size()) : named);
}

void Form25::Command2_Click() {
    P.Beep();
    Form8& lists = P.form<Form8>();
    lists.setEnabled(true);
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    list.setRedraw(false);
    list.setCols(kQslRowCells);
    list.setRowHeight(0, 340);
    lists.setHeading(kHeadingCyan, kBlack);
    list.setFocusRect(2);
    list.setHighLight(1);
    list.setSelectionMode(1);
    list.setRedraw(true);
    P.form<Form10>().showLogTotal(M.iRECCNT);
    P.Unload(QString::fromUtf8(Form15::kName));
    P.Unload(*this);
    lists.Show();
    M.sMODE2 = tag::F15;
    M.sMODE = tag::F15;
}

}  // namespace plovane
