// "検索" of the detailed list: the range listed again from the log table, or the records that
// meet the criteria, with the counts, the range and the last record shown on the card.
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/folders.h"
#include "store/stationset.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace detail;

namespace {
constexpr int kPage = 500;
}  // namespace

void Form7::wireSearch()
{
    Command1.onClick = [this] { Command1_Click(); };
    Command1.onMouseDown = [this](int b, int s, double x, double y) { Command1_MouseDown(b, s, x, y); };
    Command1.onMouseMove = [this](int b, int s, double x, double y) { Command1_MouseMove(b, s, x, y); };
}

void Form7::Command1_MouseDown(int Button, int Shift, double X, double Y)
{
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYCARD = Label8.Caption();
    M.sKEYMHZ = Trim(Label6.Caption());
    M.sKEYMODE = Trim(Label7.Caption());
    if (M.sKEYCALL.isEmpty()) M.sKEYCALL = kOff;
    M.sMODE2 = QStringLiteral("List7");
    // The search state is the click's: a press that slides off the button, or a click that
    // keeps a correction on the card, ran no search, and the paging must not take it for one.
}

void Form7::Command1_MouseMove(int Button, int Shift, double X, double Y)
{
    showSearchNotice();
}

void Form7::Command1_Click()
{
    // The search puts another record on the card.
    Form1& main = P.form<Form1>();
    if (!main.mayLeaveCorrection(QStringLiteral("検索しますか"), QStringLiteral("詳細 List"))) return;
    setBusy(P, true);
    refreshStationCopies();
    takeCriteria();
    const bool search = M.sSRCHST == u"NN";
    prepareSearchList();
    chooseSearchRange();
    scan(search);
    MSHFlexGrid1.setRedraw(true);
    MSHFlexGrid1.setEnabled(true);
    Label10.setBackColor(kLightGrey);
    // The range gone over, also when nothing was found in it.
    Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iLSTFROM) + QStringLiteral("-") + sixDigits(M.iLSTTO));
    Label9.setCaption(QStringLiteral("削除(*) ") + Trim(M.sQSLI[kDeletedCount]) + QStringLiteral("件"));
    if (!search) showListing();
    else if (M.iCOL >= 1) showHits();
    else showNoHit();
    highlightRecord(main.shownRecord());
    MSHFlexGrid1.setFocusRect(ui::flexFocusNone);
    MSHFlexGrid1.setHighLight(ui::flexHighlightAlways);
    MSHFlexGrid1.setSelectionMode(ui::flexSelectionByRow);
    Show();
    MSHFlexGrid1.SetFocus();
    // The wait is over: the notice goes, and a later pass over the button shows it afresh, with the
    // year and criteria then set (a notice left up would go on saying it searches, under the year
    // of the pass that first showed it).
    unloadNotice();
    setBusy(P, false);
}

void Form7::refreshStationCopies()
{
    if (today(P) >= u"2019-05-01") M.sQSLSET[kEraSetting] = M.sQSLI[kEraName] = QStringLiteral("令和");
    M.sVER = M.sQSLI[kVersionText];
    takeOwnStationItems(M);
    M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
    M.sCOUNT = Str(M.iRECCNT);
    M.sQSLI[kListYear] = Label14.Caption();
    rebuildStationFileNames(M);
}

// The criteria from the bar: all five "X" make a listing, any other value a search.
void Form7::takeCriteria()
{
    Text1.setText(UCase(Trim(Text1.Text())));
    if (Text1.Text().isEmpty()) Text1.setText(kOff);
    M.sKEYCALL = Text1.Text();
    M.sKEYJCC = Trim(Text2.Text());
    M.sKEYMHZ = Trim(Label6.Caption());
    M.sKEYMODE = Trim(Label7.Caption());
    M.sKEYCARD = Label8.Caption();
    Label10.setBackColor(kBlue);
    const bool listing = M.sKEYCALL == kOff && M.sKEYJCC == kOff && M.sKEYMHZ == kOff && M.sKEYMODE == kOff &&
                         M.sKEYCARD == kOff;
    M.sSRCHST = listing ? QStringLiteral("XXXXX") : QStringLiteral("NN");
    MSHFlexGrid1.setTextMatrix(0, 0, listing ? QStringLiteral("RecdNo") : QStringLiteral("ListNo"));
    if (!listing) P.form<Form1>().Label28.setCaption(QStringLiteral("T     List No     E"));
    Command2.setEnabled(M.iRECCNT > kPage);
    Command8.setEnabled(false);
    Command6.setEnabled(false);

    if (Trim(Text2.Text()).isEmpty()) Text2.setText(kOff);
    if (Label8.Caption().isEmpty()) Label8.setCaption(kOff);
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    if (M.sKEYCALL.isEmpty()) M.sKEYCALL = kOff;
    Text1.setText(M.sKEYCALL);
    M.sKEYJCC = Trim(Text2.Text());
    if (M.sKEYJCC.isEmpty()) M.sKEYJCC = kOff;
    Text2.setText(M.sKEYJCC);
    M.sKEYCARD = Label8.Caption() == u"↓" ? QStringLiteral("U") : kOff;
}

void Form7::prepareSearchList()
{
    ui::FlexGrid& list = MSHFlexGrid1;
    list.setRedraw(false);
    list.Move(120, 480, 11840, 3040);
    list.setRows(M.iRECCNT + 2);
    list.setMergeCol(1, true);
    if (M.iMROW >= 1) {
        list.setFixedRows(1);
        list.setFixedCols(1);
    }
    list.setRowHeight(0, 340);
    list.setFocusRect(ui::flexFocusLight);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);

    M.sMODE = QStringLiteral("List7");
    Form1& main = P.form<Form1>();
    main.HScroll1.setEnabled(false);
    main.HScroll2.setEnabled(false);
    main.Combo1.setBackColor(kPaleYellow);
    main.Combo2.setBackColor(kPaleYellow);
    main.Text6.setForeColor(kBlack);

    for (ui::TextBox* box : {&Text1, &Text2})
        if (box->Text() != kOff) box->setBackColor(kLightCyan);
    for (ui::Label* box : {&Label6, &Label7, &Label8})
        if (box->Caption() != kOff) box->setBackColor(kLightCyan);
    Label10.setBackColor(kLightGrey);
    Command2.setEnabled(false);
    Command3.setVisible(false);
    Command8.setEnabled(false);
}

// The newest 501 records of a long log, or the whole log.
void Form7::chooseSearchRange()
{
    const int count = M.iRECCNT;
    if (count > kPage) {
        M.sQSLSET[kListSize] = QStringLiteral("500");
        const int from = count - num(M.sQSLSET[kListSize]);
        for (int item : {kLoadFrom, kF7From, kF8From}) M.sQSLSET[item] = Str(from);
        for (int item : {kLoadTo, kF7To, kWinSize2, kF8To}) M.sQSLSET[item] = Str(count);
        M.sQSLSET[kPageOne] = QStringLiteral("1");
        M.sCOUNT = M.sQSLSET[kRecordTotal];
    }
    M.iLSTFROM = 1;
    M.iLSTTO = count;
    if (Check1.Value() != ui::vbChecked && count > kPage) {
        Command2.setEnabled(true);
        Command3.setEnabled(true);
        Command6.setVisible(true);
        M.iLSTFROM = count - num(M.sQSLSET[kListSize]);
    }
    M.iCOL = M.iLSTROWS = 0;
}

void Form7::scan(bool search)
{
    ui::FlexGrid& list = MSHFlexGrid1;
    Form8& tables = P.form<Form8>();
    ui::FlexGrid& log = tables.MSHFlexGrid2;
    list.setRedraw(false);
    if (M.iRECCNT >= 5) {
        list.setVisible(true);
        log.setVisible(true);
        list.setRedraw(false);
    }
    for (ui::FlexGrid* g : {&tables.MSHFlexGrid1, &log}) {
        g->setCols(kQslRowCells);
        g->setRows(logTableRows(M.iRECCNT));
    }
    // The cells are read where they lie; only a listed row is copied out whole.
    const int year = num(Trim(Label14.Caption()));
    const int first = M.iLSTFROM;
    const int last = M.iLSTTO;
    int lastCard = num(M.sQSLI[kLastCard]);
    std::vector<int> listed;
    ui::CellBuffer buf;
    for (int i = first; i <= last; ++i) {
        ++M.iLSTROWS;
        const QStringView card = log.cellView(i, QslCol::CARDNO, buf);
        if (const int n = num(card); n > lastCard) {
            M.sQSLI[kLastCard] = card.toString();
            lastCard = n;
        }
        if (year > num(log.cellView(i, QslCol::DATE, buf).left(4))) {
            Label14.setBackColor(kRed);
            continue;
        }
        if (search && !matches(log, i)) continue;
        listed.push_back(i);
    }
    M.iCOL = int(listed.size());
    // Whatever shows a listing next keeps at most one row after it: the rows of an earlier, longer
    // listing past that go now, not copied into the new listing first.
    if (M.iCOL > 0) list.setRows(std::min(list.Rows(), M.iCOL + 2));
    // A listing's number column is headed "RecdNo": each row carries its own record's number, also
    // when the year passed over older records (their place plus the range's start would name
    // other contacts). A search numbers its hits 1, 2, 3 under "ListNo".
    listRecords(list, 1, log, std::move(listed), kSearchCells, {.byRecord = !search});
    rowForm = {&kSearchCells, false};
    // The work record ends holding the last row gone over, listed or not.
    if (last >= first) copyRowToWork(log, last, M.sREC);
}

// Each criterion is off ("X") or equals the record's value, and at least one equals it. The call
// criterion takes the part of the call where its text is first found, letter case aside.
// The cells are read as views (ui::FlexGrid::cellView), each compared before the next is read:
// a search over the whole log makes none.
bool Form7::matches(const ui::FlexGrid& log, int row) const
{
    ui::CellBuffer buf;
    const auto cell = [&](int col) { return log.cellView(row, col, buf); };
    const QStringView call = TrimView(cell(QslCol::CALL));
    const QString& callKey = M.sKEYCALL;
    const int at = InStrView(1, call, callKey, vbTextCompare);
    const bool callFound = at > 0                 ? call.mid(at - 1, callKey.size()) == callKey
                           : callKey.size() == 1 ? callKey == kOff
                                                 : call.left(callKey.size()) == callKey;
    const bool received = cell(QslCol::FLAGS).startsWith(u'U');
    const bool jcc = TrimView(cell(QslCol::JCC)) == M.sKEYJCC;
    const bool mhz = TrimView(cell(QslCol::MHZ)) == M.sKEYMHZ;
    const bool mode = TrimView(cell(QslCol::MODE)) == M.sKEYMODE;
    const std::pair<bool, const QString*> tests[] = {
        {callFound, &callKey},
        {jcc, &M.sKEYJCC},
        {mhz, &M.sKEYMHZ},
        {mode, &M.sKEYMODE},
        {QStringView(received ? u"U" : u"X") == M.sKEYCARD, &M.sKEYCARD},
    };
    bool any = false;
    for (const auto& [match, key] : tests) {
        if (!match && *key != kOff) return false;
        any = any || match;
    }
    return any;
}

void Form7::showHits()
{
    ui::FlexGrid& list = MSHFlexGrid1;
    Form1& main = P.form<Form1>();
    M.iMROW = list.MouseRow();
    M.sCELLRC = list.TextMatrix(M.iMROW, 3);
    M.sPKREC = list.TextMatrix(M.iCOL, QslCol::RECNO);
    list.setBackColorFixed(kHitHeading);
    list.setForeColorFixed(kWhite);
    Label18.setCaption(QStringLiteral("000001"));
    Label11.setCaption(sixDigits(M.iCOL));
    Label12.setCaption(QStringLiteral("検索数 ") + QString::number(M.iCOL) + QStringLiteral(" 件"));
    main.Label33.setCaption(QString::number(M.iLSTROWS));
    main.Text43.setText(sixDigits(M.iLSTROWS));
    Label15.setCaption(sixDigits(M.iLSTTO - M.iLSTFROM));
    Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iLSTFROM) + QStringLiteral("-") + sixDigits(M.iRECCNT));
    list.setRows(M.iCOL + 1);
    selectRow(list, M.iCOL);
    M.iRECNO = num(M.sPKREC) != 0 ? num(M.sPKREC) : M.iRECCNT;
    main.ABCGET(M.iRECNO, M.sOWNCALL);
}

// The list shrinks to its heading, uncovering the message behind it; the card stays, and the
// record number box goes on naming the record the card shows (a save or the delete mark acts on
// that one). Only a card that shows no stored record is numbered 0. The count line and the range
// labels count no hit: the hits of an earlier search are not told for this one. The rows of the
// earlier search go too: out of sight behind the heading, the keys would still step the card
// through them.
void Form7::showNoHit()
{
    ui::FlexGrid& list = MSHFlexGrid1;
    list.setRows(1);
    list.setHeight(400);
    list.setRowHeight(0, 340);
    list.setBackColorFixed(kHeadingCyan);
    list.setForeColorFixed(kBlack);
    Label20.setCaption(QStringLiteral("該当なし"));
    Label18.setCaption(sixDigits(0));
    Label11.setCaption(sixDigits(0));
    Label12.setCaption(QStringLiteral("検索数 0 件"));
    Form1& main = P.form<Form1>();
    const int onCard = main.shownRecord();
    if (onCard >= 1 && onCard <= M.iRECCNT) {
        main.Label33.setCaption(QString::number(onCard));
        main.Text43.setText(sixDigits(onCard));
        return;
    }
    main.Label33.setCaption(QStringLiteral("0"));
    main.Text43.setText(QStringLiteral("000000"));
}

void Form7::showListing()
{
    ui::FlexGrid& list = MSHFlexGrid1;
    Form1& main = P.form<Form1>();
    list.setVisible(true);
    list.setRedraw(true);
    list.setBackColorFixed(kHeadingCyan);
    list.setForeColorFixed(kBlack);
    const QString card = list.TextMatrix(M.iCOL, QslCol::CARDNO);
    const int count = M.iRECCNT;
    Label12.setForeColor(kRed);
    if (count <= kPage) {
        main.Text6.setText(card);
        main.Label33.setCaption(QString::number(count));
        main.Text43.setText(sixDigits(count));
        list.setRows(M.iCOL + 1);
        selectRow(list, M.iCOL);
        showListedRange();
        Label12.setCaption(QStringLiteral("検索数 ") + Str(M.iCOL) + QStringLiteral(" 件"));
        Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iLSTFROM) + QStringLiteral("-") + sixDigits(count));
        list.SetFocus();
        M.iRECNO = count;
        if (M.iRECNO == 0) return;
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        main.Option3.setValue(true);
        M.iRECNO = num(M.sPKREC) != 0 ? num(M.sPKREC) : count;
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        return;
    }
    main.Label112.setCaption(card);
    // The rows listed: the newest 501 records, or fewer when the year passed over the older ones.
    Label12.setCaption(QStringLiteral("検索数 ") + QString::number(M.iCOL) + QStringLiteral(" 件"));
    main.Label33.setCaption(QString::number(M.iCOL));
    main.Text43.setText(sixDigits(M.iCOL));
    Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iLSTFROM) + QStringLiteral("-") + sixDigits(count));
    list.SetFocus();
    M.iRECNO = count;
    if (Check1.Value() == ui::vbChecked) {
        showListedRange();
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        list.setRows(M.iCOL + 1);
        selectRow(list, M.iCOL);
        return;
    }
    // A long listing ends in one empty row, the one selected.
    showListedRange();
    M.sMODE = QStringLiteral("List7");
    Show();
    main.ABCGET(M.iRECNO, M.sOWNCALL);
    list.setRows(M.iCOL + 2);
    selectRow(list, M.iCOL + 1);
}

// The range labels name the first and the last record the listing shows, read from its rows'
// own record numbers: the year may have passed over the older records of the range.
void Form7::showListedRange()
{
    const ui::FlexGrid& list = MSHFlexGrid1;
    const auto recordOf = [&](int row) { return M.iCOL > 0 ? num(list.TextMatrix(row, 0)) : 0; };
    Label18.setCaption(sixDigits(recordOf(1)));
    Label11.setCaption(sixDigits(recordOf(M.iCOL)));
}

}  // namespace plovane
