// Search-and-correct: "検索/訂正" finds the earlier contacts with the call on the card, lists them
// newest first and loads the newest for correction; pressed again it returns to the record shown
// before. A press on the status label goes back to the record the search began on.
#include "lists/detail/form7.h"
#include "mainwin/entry/form12.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/itemnumber.h"
#include "store/items.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

// The mode offers its correction save in every outcome, usable at once: a save or a cancel of a
// new card before it leaves the button switched off.
void offerModeSave(ui::CommandButton& save) {
    save.setVisible(true);
    save.setEnabled(true);
}

constexpr int kHitLimit = 50;
const QString kRecordHint = QStringLiteral("-------- QSL Rcod 選択 ---------");

void hourglass(ui::Application& app, bool busy) {
    if (app.services().pointer) app.services().pointer->setHourglass(busy);
}

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

QStringView trimmed(QStringView s) {
    while (!s.isEmpty() && isBlank(s.front())) s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
    return s;
}

// The part of a row's call compared with a key of `length` characters: after the received mark
// the characters following it, otherwise the call's first characters. A view: the scan reads
// every row of the log and copies none.
QStringView callPrefix(QStringView callCell, qsizetype length) {
    QStringView call = trimmed(callCell);
    if (!call.isEmpty() && call.front() == kReceivedMark) call = call.mid(1);
    return trimmed(call.left(length));
}

}  // namespace

void Form1::wireSearchAndCorrect() {
    Command11.onMouseDown = [this](int, int, double, double) { Command11_MouseDown(); };
    Label21.onMouseDown = [this](int, int, double, double) { Label21_MouseDown(); };
}

void Form1::Command11_MouseDown() {
    P.Beep();
    // A log this small is looked through without a search.
    if (M.iRECCNT <= 5) return;
    const ui::Form* hits = P.loadedForm(QString::fromUtf8(Form5::kName));
    const bool leaving = Label85.BackColor() == kLightGreen || (hits && hits->Visible());
    // Leaving, the record kept on entering takes the card back: a correction typed on the hit shown
    // is not dropped without a question. (Entering searches the call typed in the call box.)
    if (leaving && !mayLeaveCorrection(QStringLiteral("検索/訂正を終わりますか"), QStringLiteral("検索/訂正"))) return;
    // Entering searches the call in the call box, and its hit replaces the card: what was changed
    // beside the call is asked for.
    if (!leaving && !closeListsWindowAsking(P)) return;
    const QStringList heldBefore = shownBoxValues;
    if (!leaving && !mayLeaveTypingBeside({&Text12}, QStringLiteral("検索/訂正を始めますか"), QStringLiteral("検索/訂正"))) return;
    // The typing given up goes: the card shows its record as stored again, whatever the search then
    // finds (a hit the card shows already, or none, leaves it standing). The call typed stays the
    // search's key.
    if (!leaving && shownBoxValues != heldBefore && shownRecord() != 0) {
        const QString key = Text12.Text();
        int recno = shownRecord();
        ABCGET(recno, M.sOWNCALL);
        Text12.setText(key);
    }
    hourglass(P, true);
    {
        if (Label85.BackColor() == kLightGreen) {
            P.Beep();
            leaveSearchAndCorrect();
        } else if (hits && hits->Visible()) {
            leaveSearchAndCorrect();
        } else {
            enterSearchAndCorrect();
        }
    }
    hourglass(P, false);
}

void Form1::enterSearchAndCorrect() {
    P.Unload(QStringLiteral("Form6"));
    P.Unload(QStringLiteral("Form12"));
    M.sMODE = tag::SK;
    rebuildStationFileNames(M);
    // The record to come back to is the one the card shows: the number box may hold a number
    // typed and never entered.
    const QString before = shownRecord() != 0 ? sixDigits(shownRecord()) : Text43.Text();
    M.sPKREC = before;
    HScroll2.setEnabled(false);
    HScroll1.setEnabled(false);
    M.sQSLI[kSavedRec] = before;
    Label21.setVisible(true);
    markSearchAndCorrect();

    const int hits = scanForCorrection();
    // One hit means the scan ran through the whole log: only the limit stops it early.
    if (hits == 1) showSingleCorrectionHit();
    else showCorrectionHits(hits);
}

// The window's look while the mode is on: the call boxes light green (the mode's sign), the
// record block naming hits, the tools off.
void Form1::markSearchAndCorrect() {
    const QString call = Text12.Text();
    if (!call.startsWith(QLatin1String("7N")) && !call.startsWith(QLatin1String("8N"))) {
        setStatus(QStringLiteral(" 訂正/保存 "));
        Text12.setBackColor(kLightGreen);
        Label27.setVisible(true);
        offerModeSave(Command14);
    } else {
        paintStatus(Label21, kLightGreen);
        setStatus(u' ' + call + u' ');
    }
    Text12.setAlignment(ui::vbCenter);
    Option2.setVisible(false);
    Option3.setVisible(false);
    Label28.setCaption(QStringLiteral("No"));
    Label15.setCaption(QStringLiteral("Recod No"));
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command26}) b->setEnabled(false);
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kLightGreen);
    Text43.setEnabled(true);
    Label33.setEnabled(true);
    Label13.setCaption(QStringLiteral("発行枠番"));
    Label55.setVisible(false);
}

// Every row from the newest down whose call begins with the card's call (its first six
// characters); at most 50, listed in the hit list and kept in sHITNO.
int Form1::scanForCorrection() {
    const QString key = TrimWide(Left(TrimWide(Text12.Text()), 6));
    Form5& list = P.form<Form5>();
    list.List1.Clear();
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    P.form<Form8>().MSHFlexGrid2.setVisible(true);
    P.form<Form7>().MSHFlexGrid1.setVisible(true);

    int hits = 0;
    int row = M.iRECCNT;
    QString lastHitCell;
    for (; row >= 1; --row) {
        const QString cell = log.TextMatrix(row, QslCol::CALL);
        if (callPrefix(cell, key.size()) != key) continue;
        if (++hits > kHitLimit) {
            hits = kHitLimit;
            list.Label5.setCaption(QStringLiteral(" 回以上交信 ") + TrimWide(cell));
            break;
        }
        M.sHITNO[size_t(hits)] = Str(row);
        list.List1.AddItem(Form5::scanLine(hits, row, log.TextMatrix(row, QslCol::DATE)));
        lastHitCell = cell;
    }
    if (row < 1) list.Label5.setCaption(QStringLiteral(" 回以交信 ") + TrimWide(Left(TrimWide(lastHitCell), 6)));
    if (hits >= 1)
        for (size_t k = size_t(hits) + 1; k < M.sHITNO.size(); ++k) M.sHITNO[k].clear();

    // The work row and the search call end on the last row the scan read (row 1 after a whole
    // scan); the rows before it would only have been overwritten.
    const int last = row < 1 ? 1 : row;
    if (last <= M.iRECCNT) {
        for (int c = 1; c < kQslRowCells; ++c) M.sREC[size_t(c)] = TrimWide(log.TextMatrix(last, c));
        M.sFINDCALL = callPrefix(log.TextMatrix(last, QslCol::CALL), key.size()).toString();
    }
    return hits;
}

// The only contact with the station is the one on the card: it stays, no list opens. A call typed
// over the card's own finds another station's contact: that contact takes the card, as the first
// of several hits does, so the correction offered is of the contact found.
void Form1::showSingleCorrectionHit() {
    const int hit = int(Val(M.sHITNO[1]));
    if (hit >= 1 && hit <= M.iRECCNT && hit != shownRecord()) {
        M.iRECNO = hit;
        ABCGET(M.iRECNO, M.sOWNCALL);
    }
    Label13.setCaption(QStringLiteral("1枚 発行"));
    Label21.setVisible(true);
    paintStatus(Label21, kLightGreen);
    setStatus(QStringLiteral(" 1 回交信 "));
    Label27.setBackColor(kLightGreen);
    Label27.setCaption(QString::number(M.iRECCNT));
    offerModeSave(Command14);
}

void Form1::showCorrectionHits(int hits) {
    Label58.setCaption(kRecordHint);
    Label13.setCaption(QString::number(hits) + QStringLiteral("枚 発行"));
    if (hits >= 2) {
        Label33.setBackColor(kLightGreen);
        Label33.setForeColor(kBlue);
    }
    Label21.setVisible(true);
    paintStatus(Label21, kLightGreen);
    setStatus(Str(hits) + QStringLiteral(" 回交信 "));
    Label27.setCaption(QString::number(M.iRECCNT));
    offerModeSave(Command14);
    Label27.setBackColor(kSilver);
    setHeight(8390);
    openCorrectionList(hits);
    if (hits < 1) return;

    M.iRECNO = int(Val(M.sHITNO[1]));
    ABCGET(M.iRECNO, M.sOWNCALL);
    Form5& list = P.form<Form5>();
    list.List1.setListIndex(0);
    list.List1.SetFocus();
    standHitStepperOnFirstHit(hits);
    Command27.setEnabled(false);
    Label21.setVisible(true);
    paintStatus(Label21, kLightGreen);
    offerModeSave(Command14);
    Label33.setBackColor(kLightGreen);
    Label33.setForeColor(kBlue);
    Text43.setBackColor(kLightGreen);
}

// The hit list just right of the main window, over the lower part of the entry panel.
void Form1::openCorrectionList(int hits) {
    Form5& list = P.form<Form5>();
    list.setTop(Top() + 6300);
    list.setHeight(2080);
    list.setWidth(2560);
    list.setLeft(Left() + Width() + 10);
    list.List1.setBackColor(kLightGreen);
    list.Show();
    list.List1.setWidth(hits > 5 ? 2460 : 2220);
    // An empty list has no hit to step to.
    HScroll1.setEnabled(hits >= 1);
    list.Label1.setCaption(QStringLiteral("QSL Card発行"));
    list.Label2.setCaption(QStringLiteral("????年"));
    list.Label3.setCaption(QStringLiteral("  枚　 RecdNo    交信日"));
    list.Label4.setCaption(QString::number(hits));
    list.Show();
}

void Form1::leaveSearchAndCorrect() {
    P.Unload(QStringLiteral("Form5"));
    Frame1.setVisible(true);
    Label21.setVisible(false);
    setStatus(QString());
    Option2.setVisible(true);
    Option3.setVisible(true);
    Label28.setCaption(QStringLiteral("T     Recod No     E"));
    Label15.setCaption(QStringLiteral("番号JP"));
    HScroll1.setEnabled(false);
    HScroll2.setEnabled(true);
    Command3.setEnabled(true);
    Command14.setVisible(false);
    Command27.setEnabled(true);
    Command27.SetFocus();
    if (M.iRECCNT > 10) Command28.setEnabled(true);
    Combo1.setBackColor(kLightYellow);
    Combo2.setBackColor(kLightYellow);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Option2, &Option3, &Command1, &Command3, &Command4, &Command6,
                                                              &Command26, &Command30})
        c->setEnabled(true);
    Text12.setBackColor(kWhite);
    Text12.setEnabled(true);
    Text43.setEnabled(true);
    Label13.setCaption(QStringLiteral("記 録 数"));
    Label17.setCaption(QStringLiteral("発行枚数"));

    // The record kept on entering; a kept number that is no record of this log (a station file
    // made from the template holds none) returns to the newest record.
    M.iRECNO = recordNumberItem(M.sQSLI[kSavedRec]);
    if (M.iRECNO < 1 || M.iRECNO > M.iRECCNT) M.iRECNO = M.iRECCNT;
    HScroll2.setValue(M.iRECNO);
    ABCGET(M.iRECNO, M.sOWNCALL);

    setHeight(9120);
    Text6.setForeColor(kBlack);
    Text12.setAlignment(ui::vbCenter);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text43, &Command3, &Command4, &Command5, &Command6, &Command7,
                                                              &Command8, &Command9, &Command27})
        c->setEnabled(true);
    Label27.setBackColor(kWhite);
    Label27.setForeColor(kBlue);
    Label27.setCaption(sixDigits(M.iRECCNT));
    Label33.setBackColor(kWhite);
    Label33.setForeColor(kBlue);
    Label55.setVisible(false);
    Label55.setCaption(sixDigits(M.iRECNO));
    Label58.setVisible(true);
    Label58.setCaption(kRecordHint);
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kWhite);
    Text43.setBackColor(kWhite);
    Text43.setForeColor(kBlue);
    moveRecordBrowser(M.iRECNO);
}

void Form1::Label21_MouseDown() {
    // Only a number naming a record of this log is gone back to.
    const int back = recordToGoBackTo();
    if (back >= 1 && back <= M.iRECCNT &&
        !mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(back)), QStringLiteral("訂正保存")))
        return;
    // An entry running (a new card, a call search, the call-box search) goes back to the record it
    // began on as its cancel does, and ends with it: the record is browsed again, not left on the
    // card as the model of a new card that "QSL保存" would append as a copy.
    if (entryRunning()) {
        Command24_MouseDown();
        return;
    }
    P.Unload(QStringLiteral("Form5"));
    if (back >= 1 && back <= M.iRECCNT) {
        M.iRECNO = back;
        ABCGET(M.iRECNO, M.sOWNCALL);
        Show();
        moveRecordBrowser(M.iRECNO);
        Command28.setEnabled(true);
    }
    showBrowseRecordBlock();
    Command24.setEnabled(false);
}

}  // namespace plovane
