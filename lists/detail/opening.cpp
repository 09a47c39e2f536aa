// The opening sequence of the detailed list: docking, clearing, the grid's layout, the range,
// the fill from the log table and the labels by mode tag.
#include "lists/detail/opening.h"

#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/folders.h"
#include "store/settings.h"

#include <QStringList>
#include <algorithm>

namespace plovane::detail {

using namespace plat::text;

namespace {

constexpr int kPage = 500;
constexpr int kListColumns = 19;

struct ListColumn {
    const char* heading;
    int width;
    int headingAlign;
    int cellAlign;
};

constexpr int L = ui::flexAlignLeftCenter, C = ui::flexAlignCenterCenter, R = ui::flexAlignRightCenter;
// Column 4's heading is made from today's century.
constexpr ListColumn kColumns[kListColumns] = {
    {"RecdNo", 800, R, R}, {"↓ CALL", 1150, L, L}, {"*Name", 700, L, L}, {"Card #", 820, C, C}, {"", 1000, C, C},
    {"Time", 740, C, C},   {"Hrs", 450, C, L},     {"Mrs", 450, C, L},  {"MHz", 600, R, R},    {"Mod", 420, C, L},
    {"Out", 450, C, R},    {"H", 300, C, C},       {"JCC", 750, L, L},  {"〒", 400, C, L},     {"QTH1", 1580, C, L},
    {"QTH2", 900, C, L},   {"G:L", 500, C, L},     {"Memo1", 1900, C, C}, {"Memo2", 1450, C, C},
};

}  // namespace

Opening::Opening(Form1& main, Plovane& program)
    : f(main), d(program.form<Form7>()), P(program), M(program.module1) {}

void Opening::run()
{
    P.Beep();
    if (!opens(M)) {
        f.Command5.SetFocus();
        setBusy(P, false);
        return;
    }
    setBusy(P, true);
    prelude();
    placeMainFirst();
    dockFirst();
    clearCriteria();
    if (!mode(u"List8")) {
        panelSwitch();
        d.setTop(f.Top() + f.Height());
    }
    placeMainSecond();
    layOutGrids();
    provisionalWindow();
    dockSecond();
    settingsReread();
    windowSettingsReset();
    buttonAndClockState();
    const bool ownCallPassed = ownCallCheck();
    if (ownCallPassed) {
        if (tableTestSkipsList()) {
            finish();
            return;
        }
        cardFaceReset();
    }
    fill(finalRange(ownCallPassed), count());
    d.MSHFlexGrid1.setRedraw(true);
    d.setLeft(f.Left() - 20);
    d.setWidth(12020);
    labelsByMode();
    finish();
}

void Opening::dockFirst()
{
    const bool small = M.sSCREEN < u"1024 X 768";
    d.setTop(f.Top() + (small ? f.Height() : 6820));
    d.setLeft(f.Left());
    d.setWidth(12000);
    d.setHeight(4360);
}

void Opening::clearCriteria()
{
    for (ui::TextBox* box : {&d.Text1, &d.Text2}) {
        box->setText(kOff);
        box->setBackColor(kWhite);
    }
    for (ui::Label* label : {&d.Label6, &d.Label7, &d.Label8}) {
        label->setCaption(kOff);
        label->setBackColor(kWhite);
    }
    d.Label10.setBackColor(kWhite);
    d.Label11.setCaption(QStringLiteral("0"));
    d.Label12.setCaption(QStringLiteral("検索数 ") + QStringLiteral("未定") + QStringLiteral(" 0件"));
    d.Label14.setForeColor(kWhite);
    d.Label14.setBackColor(kBlue);
    d.showYear(d.Label14.Caption());
    d.Label18.setCaption(QStringLiteral("0"));
    d.VScroll1.setValue(70);
    d.VScroll2.setValue(80);
    d.Command7.setEnabled(true);
    d.Command8.setEnabled(false);
    d.Frame2.setTop(3540);
    M.sSRCHST = QStringLiteral("XXXXX");
    navigationHeading();
    d.Command6.setEnabled(false);
}

void Opening::layOutGrids()
{
    ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    log.setRedraw(false);
    log.setCols(kQslRowCells);
    log.setRows(logTableRows(count()));

    ui::FlexGrid& list = d.MSHFlexGrid1;
    list.setRedraw(false);
    M.iMROW = list.MouseRow();
    M.iMCOL = list.MouseCol();
    list.Move(120, 480, 11840, 3040);
    list.setCols(kListColumns);
    list.setRows(501);
    list.setFixedRows(1);
    list.setFixedCols(1);
    list.setRowHeight(0, 340);
    list.setBackColorFixed(kHeadingCyan);
    list.setForeColorFixed(kBlack);
    list.setFocusRect(ui::flexFocusHeavy);
    list.setHighLight(ui::flexHighlightWithFocus);
    list.setSelectionMode(ui::flexSelectionByRow);
    const QString century = Left(today(P), 2) + QStringLiteral("'") + QStringLiteral(" DATE");
    for (int c = 0; c < kListColumns; ++c) {
        list.setColAlignmentFixed(c, kColumns[c].headingAlign);
        list.setColAlignment(c, kColumns[c].cellAlign);
        list.setTextMatrix(0, c, c == QslCol::DATE ? century : QString::fromUtf8(kColumns[c].heading));
        list.setColWidth(c, kColumns[c].width);
    }
    list.setRedraw(true);
}

// A provisional window of the newest records; the final range replaces it, the settings stay.
void Opening::provisionalWindow()
{
    if (mode(u"HK")) return;
    int start;
    if (mode(u"F1") || mode(u"List8")) {
        start = count() <= kPage ? 1 : count() - kPage;
    } else {
        const int size = num(M.sQSLSET[kListSize]);
        start = size >= count() ? 1 : count() - size;
    }
    M.sQSLSET[kLoadFrom] = QString::number(start);
    M.sQSLSET[kLoadTo] = QString::number(count());
    M.iLSTFROM = std::max(start, 1);
    M.iLSTTO = count();
    if (mode(u"List8")) {
        placeForList8();
        return;
    }
    writeSettings();
}

void Opening::dockSecond()
{
    d.setLeft(f.Left() - 10);
    d.setWidth(11960);
    d.Text1.setText(kOff);
    d.Text2.setText(kOff);
    for (ui::Label* label : {&d.Label6, &d.Label7, &d.Label8}) label->setCaption(kOff);
    d.Label6.setBackColor(kWhite);
    d.Label7.setBackColor(kWhite);
    d.Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(num(M.sQSLSET[kLoadFrom])) + QStringLiteral("-") +
                         sixDigits(count()));
    d.Label18.setCaption(sixDigits(num(M.sPKREC)));
    d.Show();
    M.sHITNO.fill(QString());
    lookupWindow();
}

// Every list view's window of the newest records, written to "QSLSET.ini" for a long log.
void Opening::windowSettingsReset()
{
    if (count() <= kPage) {
        M.iLSTFROM = 1;
        M.iLSTTO = count();
        M.sQSLSET[kLoadFrom] = Str(1);
        M.sQSLSET[kLoadTo] = Str(count());
        // The pages of both lists are the whole log: items a longer log left behind would name
        // records it no longer holds.
        for (int item : {kF7From, kF8From}) M.sQSLSET[item] = Str(1);
        for (int item : {kF7To, kF8To}) M.sQSLSET[item] = Str(count());
        return;
    }
    M.sQSLSET[kListSize] = QStringLiteral("500");
    const int from = count() - num(M.sQSLSET[kListSize]);
    for (int item : {kLoadFrom, kF7From, kF8From}) M.sQSLSET[item] = Str(from);
    for (int item : {kLoadTo, kF7To, kWinSize2, kF8To, kRecordTotal}) M.sQSLSET[item] = Str(count());
    M.sQSLSET[kPageOne] = QStringLiteral("1");
    M.iLSTFROM = num(M.sQSLSET[kLoadFrom]);
    M.iLSTTO = num(M.sQSLSET[kLoadTo]);
    writeSettings();
}

// The first record listed; the last is always the newest.
int Opening::finalRange(bool ownCallPassed)
{
    int start = 1;
    if (ownCallPassed && mode(u"ST")) {
        const int size = num(M.sQSLSET[kListSize]);
        M.sQSLSET[kLoadFrom] = Str(size >= count() ? 1 : count() - size);
        M.sQSLSET[kLoadTo] = Str(count());
        M.iRECNO = count();
        f.ABCGET(M.iRECNO, M.sOWNCALL);
    } else if (!(ownCallPassed && mode(u"List8"))) {
        navigationReset();
        if (num(M.sPKREC) == 0) start = std::max(count() - kPage, 1);
        else start = iLEN == count() ? count() - kPage : iLEN;
        if (count() < kPage) start = 1;
    }
    // After a pick in a list these tags list from the picked record to the newest; with no
    // record picked (the list was closed with "CLS") they list the whole log from record 1. The
    // card stays on the newest record.
    if (mode(u"ST") || mode(u"List8")) {
        const int picked = num(M.sPKREC);
        M.iRECNO = picked != 0 ? picked : count();
        start = picked == 0 ? 1 : picked == count() ? count() - kPage : picked;
    }
    start = std::max(start, 1);
    M.iLSTFROM = start;
    M.iLSTTO = count();
    M.iCOL = M.iLSTROWS = 0;
    ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    log.setRedraw(false);
    log.setCols(kQslRowCells);
    log.setRows(logTableRows(count()));
    d.MSHFlexGrid1.setRedraw(false);
    d.MSHFlexGrid1.setCols(kQslRowCells);
    return start;
}

// Rows 1, 2, ... from the log table; the first row written drops what the list held before.
void Opening::fill(int from, int to)
{
    if (from > to) return;
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    ui::FlexGrid& list = d.MSHFlexGrid1;
    const int first = M.iCOL + 1;
    std::vector<int> records;
    records.reserve(size_t(to - from + 1));
    for (int r = from; r <= to; ++r) records.push_back(r);
    M.iCOL += int(records.size());
    M.iLSTROWS += int(records.size());
    const QslRow last = tableRow(log, to);
    std::copy_n(last.begin(), 19, M.sREC.begin());
    list.setRows(first + 1);
    list.setRows(M.iCOL + 1);
    listRecords(list, first, log, std::move(records), kOpeningCells, {.byRecord = true});
    d.rowForm = {&kOpeningCells, false};
}

// The range shown is the range listed.
void Opening::rangeLabels()
{
    const QString from = sixDigits(M.iLSTFROM);
    d.Label18.setCaption(from);
    d.Label11.setCaption(sixDigits(count()));
    d.Label15.setCaption(sixDigits(M.iCOL));
    d.Label17.setCaption(QStringLiteral("検索範囲 ") + from + QStringLiteral("-") + sixDigits(count()));
}

void Opening::labelsByMode()
{
    ui::FlexGrid& list = d.MSHFlexGrid1;
    // The count of marked records, also on the way back from the full-screen list, where marks,
    // deletes and saves may have changed it.
    d.Label9.setCaption(QStringLiteral("削除(*) ") + Trim(M.sQSLI[kDeletedCount]) + QStringLiteral("件"));
    if (mode(u"ST")) {
        rangeLabels();
        list.setRows(M.iCOL + 1);
        selectRow(list, M.iCOL);
    } else if (mode(u"List7") || mode(u"F0")) {
        rangeLabels();
        M.iRECNO = count();
        // A long list ends in an empty row, the one selected. A list of more than 501 records
        // (listed from the record shown) keeps every row its labels name, the newest selected.
        const bool longer = M.iCOL > 501;
        list.setRows(count() > 499 ? (longer ? M.iCOL + 2 : 503) : count() + 1);
        selectRow(list, count() > 499 ? (longer ? M.iCOL : 501) : 1);
    } else if (mode(u"List8")) {
        answerList8(M.iRECNO != count());
    } else {
        // Whatever road left the tag, the labels name the rows this opening listed, not the
        // provisional window or the record picked before.
        rangeLabels();
    }
}

// Back from the full-screen list: from the picked record on, or (No) the newest as after a start.
void Opening::answerList8(bool ask)
{
    ui::FlexGrid& list = d.MSHFlexGrid1;
    d.Label11.setCaption(sixDigits(count()));
    if (ask) {
        const QString prompt = Str(M.iRECNO) + QStringLiteral(" 番表示？ はい(Y) / いいえ(N)");
        const QString title = QStringLiteral("        ＞＞＞ ") + f.Text41.Text() + QStringLiteral(" 様以降表示") +
                              Str(M.iRECNO) + QStringLiteral("番");
        if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, title) == ui::vbYes) {
            // The record the question named goes onto the card; its row is the one highlighted.
            f.ABCGET(M.iRECNO, M.sOWNCALL);
            d.Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iRECNO) + QStringLiteral("-") + sixDigits(count()));
            d.Label18.setCaption(sixDigits(M.iRECNO));
            selectRow(list, 1);
            return;
        }
    }
    d.Label20.setCaption(QStringLiteral(" CLS 再 検 "));
    M.iRECNO = count();
    f.ABCGET(M.iRECNO, M.sOWNCALL);
    d.Label17.setCaption(QStringLiteral("検索範囲 ") + sixDigits(M.iLSTFROM) + QStringLiteral("-") + sixDigits(count()));
    d.Label18.setCaption(sixDigits(M.iLSTFROM));
    list.setRows(M.iCOL + 1);
    selectRow(list, M.iCOL);
    if (!ask) d.Show();
}

void Opening::writeSettings() { writeSettingsFileOf(settingsFilePath(M), M.sQSLSET, kQslsetItems); }

// The items stay in memory whatever the write gives: the list and the card are shown from them,
// and the next write of the file takes them.
void Opening::writeSettingsFileOf(const QString& path, std::span<const QString> items, int count)
{
    if (writeSettingsFile(path, items, count) || unwritten.contains(path)) return;
    unwritten << path;
}

void Opening::tellUnwrittenFiles()
{
    if (unwritten.isEmpty()) return;
    const QString text = settingsFilesNotWrittenText(unwritten);
    unwritten.clear();
    P.MsgBox(text, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("詳細 List"));
}

void Opening::finish()
{
    cardNamesCurrentRecord();
    // The row highlighted is the card's record, whatever row the listing ended on.
    d.highlightRecord(f.shownRecord());
    d.Label6.setCaption(kOff);
    d.Label7.setCaption(kOff);
    ui::FlexGrid& list = d.MSHFlexGrid1;
    list.setEnabled(true);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    d.Show();
    P.setFocus(list);  // the keys move the current row from the start
    setBusy(P, false);
    tellUnwrittenFiles();
}

// The card, its record number box and the current record name one record at the end: a save
// writes the record the card shows, under that record's own number, and the delete mark asks
// about it.
void Opening::cardNamesCurrentRecord()
{
    const int onCard = f.shown.recno;
    if (onCard < 1 || onCard > count()) return;
    M.iRECNO = onCard;
    if (num(f.Text43.Text()) == onCard) return;
    f.Text43.setText(sixDigits(onCard));
    f.Label33.setCaption(sixDigits(onCard));
}

}  // namespace plovane::detail
