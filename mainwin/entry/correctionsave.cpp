// "訂正/保存" writes the record shown back under its own number after one question; " 入 力   取 消"
// abandons an entry or a search and returns to the record kept when it began.
#include "lists/stats/form9.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/settings.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "store/modetags.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

constexpr ui::Color kLightOrange = 0xC0E0FF;

void normalPointer(ui::Application& app) {
    if (app.services().pointer) app.services().pointer->setHourglass(false);
}

}  // namespace

void Form1::wireCorrectionSave() {
    Command14.onClick = [this] { Command14_Click(); };
    Command24.onMouseDown = [this](int, int, double, double) { Command24_MouseDown(); };
}

int Form1::shownRecord() const { return shown.recno >= 1 && shown.recno <= M.iRECCNT ? shown.recno : 0; }

bool Form1::shownRecordDeleted() const { return shownRecord() != 0 && isDeletedCell(shown.nameCell); }

int Form1::correctableRecord() const {
    if (M.sMODE == tag::HK || shown.startedAfresh) return 0;
    return shownRecord();
}

int Form1::shownOrLabelledRecord() const {
    return shownRecord() != 0 ? shownRecord() : CInt(Val(Label33.Caption()));
}

bool Form1::offerCorrection() {
    const bool offered = correctableRecord() > 0;
    Command14.setVisible(offered);
    Command14.setEnabled(offered);
    return offered;
}

void Form1::Command14_Click() {
    P.Unload(QStringLiteral("Form16"));
    P.Beep();
    // The button can be left showing over a card that is no stored record (a new card, a new
    // station, an emptied card): there is nothing to correct, and no record is written over.
    const int recno = correctableRecord();
    if (recno == 0) {
        Command14.setVisible(false);
        Label21.setVisible(false);
        P.MsgBox(QStringLiteral("訂正する記録が表示されていません。\n新しい交信は「QSL保存」で保存してください。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("訂正保存"));
        normalPointer(P);
        return;
    }
    // A place the JCC picker offers to replace, with nothing picked, is still the card's.
    giveBackJccOffer();
    // The placeholder the name box leaves in the date box is no date: the record keeps its stored
    // date, shown again on the card before the question.
    if (Text28.Text() == kDatePlaceholder) showRecordDate(P.form<Form8>().MSHFlexGrid2.TextMatrix(recno, QslCol::DATE));
    // The call is read as the save stores it: an emptied call box or a call cut short by the
    // keyboard is refused, whatever the call boxes above it still show.
    if (const QString why = refusalToStore(recno); !why.isEmpty()) {
        refuseCorrection(why + QStringLiteral("記録は書き換えていません。"));
        return;
    }
    if (!mayStoreOverFaceTyping(recno, QStringLiteral("訂正保存"))) {
        normalPointer(P);
        return;
    }
    if (ui::Form* picker = P.loadedForm(QStringLiteral("Form4"))) picker->Hide();
    rebuildStationFileNames(M);
    // The number box and its label name the record written, whatever a road left in them.
    Text43.setText(sixDigits(recno));
    Label33.setCaption(QString::number(recno));
    const QString title = QStringLiteral("  RecodNo ") + TrimWide(Text43.Text()) + QStringLiteral(" 訂正保存しますか？");
    const QString prompt = Text12.Text() + QStringLiteral(" 局を訂正保存しますか？ はい(Y) / いいえ(N) ");
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) {
        // A write that failed leaves the correction as it stood: still typed, still to be saved.
        if (!saveCorrection(recno)) {
            normalPointer(P);
            return;
        }
        browseAfterCorrection(recno);
    } else {
        dropCorrection(recno);
    }

    Label21.setVisible(false);
    Command14.setVisible(false);
    // The station file keeps the record to come back to and a card number given by the save.
    const QString station = stationFilePath(M);
    if (!station.isEmpty() && !writeSettingsFile(station, M.sQSLI, kStationItems))
        P.MsgBox(QStringLiteral("局設定ファイル %1 に書き込めませんでした。").arg(station), ui::vbOKOnly + ui::vbExclamation,
                 QStringLiteral("訂正保存"));
    normalPointer(P);
}

// Nothing is written; the button stays for the correction to be finished.
void Form1::refuseCorrection(const QString& why) {
    P.MsgBox(why, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("訂正保存"));
    normalPointer(P);
}

bool Form1::saveCorrection(int recno) {
    M.iRECNO = recno;
    // The card number the save would store replaces the one shown; a failed write gives it back.
    const QString cardTyped = typedCardNumber, cardShown = Text6.Text(), cardLabel = Label112.Caption();
    const int issued = cardNumberOfCorrection(M.iRECNO);
    if (issued == kCardNumbersUsedUp) {
        P.MsgBox(noCardNumberLeftForCorrectionText(),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("訂正保存"));
        return false;
    }
    // A copy of the own call: the writer leaves the power text in it.
    QString scratch = M.sOWNCALL;
    if (!ABCPUT(M.iRECNO, scratch)) {
        typedCardNumber = cardTyped;
        Text6.setText(cardShown);
        Label112.setCaption(cardLabel);
        P.MsgBox(QStringLiteral("記録番号 ") + TrimWide(Text43.Text()) + QStringLiteral(" に書き込めませんでした。\n訂正は保存されていません。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("訂正保存"));
        return false;
    }
    // The entry ends only once the record is written.
    paintStatus(Label21, kLightOrange);
    setStatus(QStringLiteral(" 訂正保存 OK"));
    Command24.setEnabled(false);
    M.sMODE2 = QStringLiteral("11");
    M.sMODE = QStringLiteral("TT");
    // The card is no longer being issued: "QSL保存" would only beep.
    allowIssueSave();
    if (issued > 0) M.sQSLI[kLastCard] = sixDigits(issued);
    // The received-card table may stand beside the detailed list while the main window corrects.
    Form9::recountShown(P);
    // A hit list names the record by its date, which the correction may have changed.
    if (auto* hits = static_cast<Form5*>(P.loadedForm(QString::fromUtf8(Form5::kName))))
        hits->restateRecord(recno, P.form<Form8>().MSHFlexGrid2.TextMatrix(recno, QslCol::DATE));
    // The card shows the record as written: a box typed on one side without Enter (the entry
    // panel's date, say) left the other side's copy showing the old value; what was typed and not
    // handed over by Enter was asked for before the save.
    takeDownEntryBanner();
    int written = recno;
    QString prefix = M.sOWNCALL;
    ABCGET(written, prefix);
    return true;
}

// The entry's messages over the card picture (" 該 当 無 ", the hit count) speak of the entry:
// a time typed since has stopped their timer, and left up they would stand over every record
// browsed to afterwards.
void Form1::takeDownEntryBanner() {
    Label65.setVisible(false);
    Label65.setCaption(QString());
}

// The save has ended: the window browses again from the record written. A hit list left open
// stays in step: a record browsed to is highlighted there, or no line when the list does not hold it.
void Form1::browseAfterCorrection(int recno) {
    placeRecordBrowser(M.iRECCNT, recno);
    giveBackBrowseTools();
}

// The search that led to a save or a cancel switched the browser's "T"/"E", "検索/訂正" and
// "詳細 List" off, and nothing else gave them back before "TOP" and "スタート": the window browses
// again with all of them, whichever road the entry came by.
void Form1::giveBackBrowseTools() {
    Option2.setVisible(true);
    Option3.setVisible(true);
    Command11.setEnabled(true);
    Command28.setEnabled(true);
}

// A correction issues no card number: a record that has one keeps it, whatever the card face
// shows (the no-card mark taken back shows the next number), so no number is ever used twice.
// Only a record without one whose no-card mark was taken back gets the next number, which the
// save then counts as issued. A number the user typed into the card-number box and confirmed is
// stored when no other record holds it (and counted as issued when it lies past the last one);
// one that another record holds is refused with a message, the record keeping its own. Returns
// the number to count as issued, 0 when none is, kCardNumbersUsedUp when the next number would
// need a seventh digit (the correction is then not written).
int Form1::cardNumberOfCorrection(int recno) {
    if (Check8.Value() == ui::vbChecked || recno < 1 || recno > M.iRECCNT) return 0;
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const QString own = TrimWide(log.TextMatrix(recno, QslCol::CARDNO));
    const QString typed = TrimWide(Text6.Text());
    int issued = 0;
    QString card = own;
    const int wanted = !typedCardNumber.isEmpty() && typed == typedCardNumber && isCardNumber(typed)
                           ? itemNumber(typed, 0, kMostCardNumber)
                           : 0;
    if (wanted > 0 && sixDigits(wanted) != own) {
        const int holder = recordWithCardNumber(log, M.iRECCNT, wanted, recno);
        if (holder == 0) {
            card = sixDigits(wanted);
            if (wanted > itemNumber(M.sQSLI[kLastCard], 0, kMostCardNumber)) issued = wanted;
        } else {
            // A record without a number of its own takes the next one below: the message names it.
            // With no number left the save that follows refuses the record, and says so itself.
            const QString ending = isCardNumber(own)
                                       ? QStringLiteral("この記録はカード番号 %1 のまま保存します。").arg(own)
                                   : cardNumberLeft(M.sQSLI[kLastCard])
                                       ? QStringLiteral("この記録には次のカード番号 %1 を付けて保存します。")
                                             .arg(sixDigits(nextCardNumber(M.sQSLI[kLastCard])))
                                       : QString();
            P.MsgBox(QStringLiteral("カード番号 %1 は記録番号 %2 のカードに使われています。\n").arg(sixDigits(wanted), sixDigits(holder)) + ending,
                     ui::vbOKOnly + ui::vbExclamation, QStringLiteral("訂正保存"));
        }
    }
    if (card == own && !isCardNumber(own)) {
        if (!isCardNumber(typed)) return 0;
        if (!cardNumberLeft(M.sQSLI[kLastCard])) return kCardNumbersUsedUp;
        issued = nextCardNumber(M.sQSLI[kLastCard]);
        card = sixDigits(issued);
    }
    typedCardNumber.clear();
    Text6.setText(card);
    Label112.setCaption(card);
    return issued;
}

// "No": nothing is written; the correction ends on the record shown, the typed fields kept.
void Form1::dropCorrection(int recno) {
    if (const ui::Form* hits = P.loadedForm(QString::fromUtf8(Form5::kName)); hits && hits->Visible()) P.Unload(QStringLiteral("Form5"));
    paintStatus(Label21, kLightOrange);
    setStatus(QStringLiteral(" 取 消 "));
    Command11.setEnabled(true);
    Command14.setVisible(false);
    M.iRECNO = recno;
    Text12.setForeColor(kBlack);
    // The call goes back with its six call boxes: a call correction handed over by Enter had
    // changed them too, and a later save would store the call under boxes showing another.
    showCardCall(shownRecordCall());
    showStoredLetterBoxes();
    showZoneOfTimeShown();  // the typed date and time stay on the card
    takeDownEntryBanner();
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) {
        box->setBackColor(kWhite);
        box->setForeColor(kBlack);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label27, &Label33, &Text43}) c->setBackColor(kWhite);
    HScroll2.setEnabled(true);
    moveRecordBrowser(M.iRECNO);
    Label21.setVisible(false);
}

// The "Our QSO", "Pse QSL" and no-card boxes as the record the number box names holds them; the
// defaults for a number naming no record. A later correction of the same record stores what these
// boxes show, and defaults would change letters the user never touched (a contact without a card
// would be given one).
void Form1::showStoredLetterBoxes() {
    const QString flags =
        M.iRECNO >= 1 && M.iRECNO <= M.iRECCNT ? P.form<Form8>().MSHFlexGrid2.TextMatrix(M.iRECNO, QslCol::FLAGS) : QString();
    const bool stored = flags.size() >= 6;
    const bool confirm = !stored || Mid(flags, 3, 1) == QLatin1String("C");
    const bool pse = !stored || Mid(flags, 5, 1) == QLatin1String("P");
    // As the record display shows it: a route letter takes the no-card box off.
    const bool noCard = stored && Mid(flags, 2, 1) == QLatin1String("N") && !QStringLiteral("IDJT").contains(Mid(flags, 6, 1));
    Check1.setValue(confirm ? ui::vbChecked : ui::vbUnchecked);
    Check2.setValue(confirm ? ui::vbUnchecked : ui::vbChecked);
    Check5.setValue(pse ? ui::vbChecked : ui::vbUnchecked);
    Check6.setValue(pse ? ui::vbUnchecked : ui::vbChecked);
    Check8.setValue(noCard ? ui::vbChecked : ui::vbUnchecked);
    Label69.setForeColor(noCard ? kRed : kBlue);
}

// The stored call of the record the card shows; on a card of no stored record (a new card, a new
// station) the call it is issued for. Never the work row's: a search that found the shown record
// alone, or none, leaves it on the last row it read, whose call is another station's.
QString Form1::shownRecordCall() {
    if (const int recno = shownRecord()) return TrimWide(bareCall(P.form<Form8>().MSHFlexGrid2.TextMatrix(recno, QslCol::CALL)));
    return TrimWide(Text12.Text());
}

bool Form1::entryRunning() const {
    return M.sMODE == tag::HK || M.sMODE == tag::CR || (M.sMODE == tag::F1 && callBoxSearchActive);
}

// The record to come back to is taken when an entry begins, not again by the steps within it: a
// second search, a hit picked (the number label then holds the hit's number) or the call box
// emptied again would otherwise replace it.
void Form1::beginEntry() {
    if (!entryRunning()) keepEntryReturn();
}

void Form1::keepEntryReturn() {
    entryReturn = shownOrLabelledRecord();
    Tag = QString::number(entryReturn);
}

// An entry running took its record when it began; search-and-correct keeps the record it began on
// in the station item. With neither (a date or time entered on a browsed record enables the
// cancel too) it is the record the card shows. The Tag is not read: other roads write it too (the
// postal view, a 7N call's card number), and after an earlier entry it names that entry's record.
int Form1::recordToGoBackTo() const {
    if (entryRunning() && entryReturn >= 1) return entryReturn;
    if (M.sMODE == tag::SK) return recordNumberItem(M.sQSLI[kSavedRec]);
    return shownOrLabelledRecord();
}

void Form1::Command24_MouseDown() {
    P.Beep();
    const int tagged = recordToGoBackTo();
    callBoxSearchActive = false;
    M.sMODE.clear();
    endSearchOnBrowser();
    takeDownEntryBanner();

    M.iRECNO = tagged;
    if (M.iRECNO != 0) showEntryStart();
    cancelledPanel();
    cancelledButtons();
    M.sMODE2.clear();

    // The cancel ends on the record that was current when the entry began: every entry keeps it
    // in the Tag. The station item is kept only by some roads and may name the record of an
    // earlier one, so it counts only when the Tag names no record of this log; a number outside
    // the log leaves the browser where it is.
    const int saved = tagged >= 1 && tagged <= M.iRECCNT ? tagged : recordNumberItem(M.sQSLI[kSavedRec]);
    if (saved < 1 || saved > M.iRECCNT) return;
    M.iRECNO = saved;
    const int before = HScroll2.Value();
    HScroll2.setEnabled(true);
    moveRecordBrowser(saved);
    // The browser stood there already: the card still shows what the entry left, so it is
    // shown from the log here.
    if (HScroll2.Value() == before) ABCGET(M.iRECNO, M.sOWNCALL);
}

void Form1::showEntryStart() {
    ABCGET(M.iRECNO, M.sOWNCALL);
    Show();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text6, &Text12, &Text35, &Text40, &Text41, &Label84, &Label85,
                                                              &Label86, &Label87, &Label88, &Label89, &Label112})
        c->setForeColor(kBlack);
    HScroll2.setEnabled(true);
    moveRecordBrowser(M.iRECNO);
    Command28.setEnabled(true);
    paintStatus(Label21, kWhite);
    setStatus(QString());
    Label21.setVisible(false);
}

void Form1::cancelledPanel() {
    showBrowseRecordBlock();
    Label15.setCaption(QStringLiteral("番号JP"));
    Label27.setForeColor(kBlue);
    Label28.setCaption(QStringLiteral(" T     Recod No    E "));
    Label33.setBackColor(kWhite);
    Label33.setForeColor(kBlue);
    Label33.setCaption(QString::number(M.iRECNO));
    Text43.setText(sixDigits(M.iRECNO));
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kWhite);
    Option2.setVisible(true);
    Option3.setVisible(true);
}

void Form1::cancelledButtons() {
    for (ui::CommandButton* b : {&Command1, &Command3, &Command4, &Command5, &Command6, &Command11, &Command18, &Command26, &Command27})
        b->setEnabled(true);
    Command5.setCaption(QStringLiteral("QSL発行"));
    Command2.setEnabled(false);
    Command24.setEnabled(false);
    Command14.setVisible(false);
    Command5.SetFocus();
}

}  // namespace plovane
