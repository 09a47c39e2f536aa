// "CLS X" puts the list mode back to its start for a new search; "黄 帯" stripes every second row.
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/stationset.h"

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kResetWidth = kBaseWidth + 220;
constexpr ui::Color kDeleteButton = 0xC0C0FF;
const QString kReiwa = QStringLiteral("令和");

bool anyCriterion(const Module1& M)
{
    for (const QString* c : {&M.sKEYCALL, &M.sKEYJCC, &M.sKEYCARD, &M.sKEYMHZ, &M.sKEYMODE})
        if (*c != detail::kOff) return true;
    return false;
}

// The log table made again from its copy (which the date-and-time sort orders): each row
// numbered by its place, the time cut to six characters, the other cells trimmed.
void rebuildLogFromCopy(ui::FlexGrid& log, ui::FlexGrid& copy, int count)
{
    log.setRedraw(false);
    copy.setRedraw(false);
    copy.setCols(kQslRowCells);
    copy.setRows(logTableRows(count));
    log.copyTextsFrom(copy);
    log.setCols(kQslRowCells);
    log.setRows(logTableRows(count));
    for (int r = 1; r <= count; ++r) {
        log.setTextMatrix(r, QslCol::LISTNO, six(r));
        const QString& time = log.cell(r, QslCol::TIME);
        if (time.size() > 6) log.setTextMatrix(r, QslCol::TIME, Left(time, 6));
        for (int c = QslCol::HRS; c < kQslRowCells; ++c) {
            const QString& cell = log.cell(r, c);
            if (!cell.isEmpty() && (cell.front() == u' ' || cell.back() == u' ')) log.setTextMatrix(r, c, Trim(cell));
        }
    }
    log.setRedraw(true);
    copy.setRedraw(true);
}

}  // namespace

void Form10::Command5_Click()
{
    P.Beep();
    if (!editorMayClose(P)) return;
    closeWindows(P, {"Form9", "Form11", "Form16", "Form15", "Form13", "Form14", "Form17", "Form20", "Form21"});
    P.form<Form8>().dropColumnMoves();
    M.sMODE = QStringLiteral("F15");
    M.sPKREC.clear();
    M.sKEYCALL = Text1.Text();
    M.sKEYJCC = Text2.Text();
    M.sKEYCARD = Label9.Caption();
    M.sKEYMHZ = Label10.Caption();
    M.sKEYMODE = Label11.Caption();
    const bool criteria = anyCriterion(M);
    M.sSRCHST = criteria ? QStringLiteral("NN") : QStringLiteral("XXXXX");
    M.sMODE2 = criteria ? QStringLiteral("ListNo") : QStringLiteral("RecdNo");
    takeSettingsInMemory();
    M.iWKE = 0;
    M.iWKD = kBaseWidth;
    resetListWindow();
    resetBar();
}

// The station values taken again from the settings items in memory. The files are not read over
// them: the items are the program's own, and one changed in this run and not yet written (the list
// year "LAST" keeps, a window item) would be lost. A count the log tables cannot hold is not taken:
// the tables stay the log the program has loaded.
void Form10::takeSettingsInMemory()
{
    const int tableCount = P.form<Form8>().MSHFlexGrid2.Rows() - 2;
    const auto takeCount = [&](const QString& text) {
        const int n = num(text);
        if (n >= 1 && n <= tableCount) M.iRECCNT = n;
    };
    M.sOWNCALL = M.sQSLSET[kPrefix];
    rebuildStationFileNames(M);
    M.sVER = M.sQSLSET[kSetVersion];
    takeCount(M.sQSLSET[kRecordTotal]);
    const int count = M.iRECCNT;
    if (count > kDefaultWindow) {
        const QString from = Str(count - num(M.sQSLSET[kListSize]));
        M.sQSLSET[kLoadTo] = Str(count);
        for (int item : {kF7From, kPageOne, kF8From}) M.sQSLSET[item] = from;
        for (int item : {kF7To, kWinSize2, kF8To}) M.sQSLSET[item] = Str(count);
    }
    if (detail::today(P) >= u"2019-05-01") {
        M.sQSLSET[kEraSetting] = kReiwa;
        M.sQSLI[kEraName] = kReiwa;
    }
    takeOwnStationItems(M);
    takeCount(M.sQSLI[kRecordCount]);
    M.sCOUNT = M.sQSLI[kRecordCount];
}

void Form10::resetListWindow()
{
    Form8& list = P.form<Form8>();
    ui::FlexGrid& g = list.MSHFlexGrid1;
    const int count = M.iRECCNT;
    list.setWidth(kResetWidth);
    list.Command11.setCaption(QStringLiteral("→"));
    layoutList(g, Layout::Reset, list.Width(), count);
    M.iLSTROWS = 0;
    M.iLSTTO = count;
    M.iLSTFROM = 1;
    rebuildLogFromCopy(list.MSHFlexGrid2, list.MSHFlexGrid3, count);
    list.setHeading(kNormalHeading, detail::kBlack);
    list.Label4.setCaption(QStringLiteral("000"));
    list.Label4.setBackColor(detail::kWhite);
    list.Label5.setCaption(QStringLiteral("0"));
    list.Label6.setCaption(QString());
    list.Label9.setCaption(QStringLiteral("0"));
    list.Command10.setEnabled(true);
    // The list of marked records switched the way back to the main window off; the reset leaves
    // that list, and every list built after it is one the main window can open a contact of.
    switchButton(list.Command3, true);
    if (count > kDefaultWindow) {
        setPageBack(list, true);
        setPageForward(list, true);
    }
    list.Check1.setCaption(QStringLiteral("▲"));
    list.Check1.setValue(ui::vbUnchecked);
    list.Show();
    M.iCOLSLEN = 0;
    M.iCOLSHIFT = 0;
    M.sFINDCALL = QStringLiteral("XX");
    M.sQSLI[kSearchReset] = QStringLiteral("XX");
}

void Form10::resetBar()
{
    Form8& list = P.form<Form8>();
    ui::FlexGrid& g = list.MSHFlexGrid1;
    const int count = M.iRECCNT;
    setWidth(kBarWidth);
    Text1.setText(detail::kOff);
    Text2.setText(detail::kOff);
    Text1.setBackColor(detail::kWhite);
    for (ui::Label* l : {&Label9, &Label10, &Label11}) {
        l->setCaption(detail::kOff);
        l->setBackColor(detail::kWhite);
    }
    if (count <= kDefaultWindow) M.sQSLSET[kListSize] = QStringLiteral("XXX");
    Text3.setText(M.sQSLSET[kListSize]);
    for (ui::CommandButton* b : {&Command1, &Command2, &Command6, &Command9, &Command8, &Command11, &Command12}) switchButton(*b, true);
    Command8.setBackColor(kDeleteButton);
    Check1.setValue(ui::vbUnchecked);
    list.Picture1.setVisible(true);
    list.Label2.setEnabled(true);
    list.VScroll1.setEnabled(true);
    g.setVisible(true);
    g.setEnabled(true);

    Label18.setCaption(QStringLiteral("A"));
    list.Label13.setCaption(QStringLiteral("10"));
    M.sROWSP = QStringLiteral("A");
    M.iLSTHGT = 3120;
    // Only the heading row stays: the rows of the earlier list go with the reset.
    g.setRows(1);
    g.setHeight(kHeadingRow);
    list.Label18.setCaption(QStringLiteral(" D A T A - C L S 再検索 "));
    M.iCOLSLEN = 0;
    M.sCOLSEL.clear();
    if (count <= kDefaultWindow) {
        Text3.setText(QStringLiteral("XXX"));
    } else {
        VScroll3.setMin(100);
        VScroll3.setMax(count);
        VScroll3.setValue(kDefaultWindow);
        showScanSize(kDefaultWindow);
        Check2.setValue(ui::vbUnchecked);
        P.setFocus(Command6);
    }
    Show();
    M.sQSLI[kOldestYear] = Left(Trim(list.MSHFlexGrid2.TextMatrix(1, QslCol::DATE)), 4);
    list.VScroll1.setEnabled(true);
    list.VScroll1.setMin(yearBarLow(M.sQSLI[kOldestYear], num(Left(detail::today(P), 4))));
    list.VScroll1.setMax(num(Left(detail::today(P), 4)));
    list.MSHFlexGrid2.setVisible(false);
    list.MSHFlexGrid3.setVisible(false);
    list.Label2.setEnabled(true);
    list.Label2.setBackColor(detail::kBlue);
    list.Label2.setForeColor(detail::kWhite);
    list.Label2.setCaption(Trim(M.sQSLI[kListYear]));
    list.Check1.setEnabled(true);
    selectionSettings(g);
    list.Command11.setEnabled(true);
}

// "黄 帯": every second row striped, or plain again where it was striped.
void Form10::Command2_Click()
{
    P.Beep();
    closeWindows(P, {"Form4", "Form5", "Form7", "Form9"});
    Form8& list = P.form<Form8>();
    ui::FlexGrid& g = list.MSHFlexGrid1;
    // The stripes are painted through the selection and the filled rows kept with the last one
    // current; the row the user picked (the one the editor shows) is highlighted again afterwards.
    const int row = g.Row(), col = g.Col(), rowSel = g.RowSel(), colSel = g.ColSel();
    keepFilledRows(P, g);
    g.setRedraw(false);
    const int fill = g.FillStyle();
    g.setFillStyle(ui::flexFillRepeat);
    for (int i = 2; i < g.Rows(); i += 2) {
        const bool striped = g.cellBackColor(i, 1) == kStripe;
        g.setRow(i);
        g.setCol(1);
        g.setRowSel(i);
        g.setColSel(g.Cols() - 1);
        g.setCellBackColor(striped ? detail::kWhite : kStripe);
        g.setCol(0);
    }
    g.setFillStyle(fill);
    g.setRedraw(true);
    list.Show();
    keepFilledRows(P, g);
    if (row < g.Rows()) {
        g.setRow(row);
        g.setCol(col);
        g.setRowSel(rowSel);
        g.setColSel(colSel);
    }
    setBusy(P, false);
}

}  // namespace plovane
