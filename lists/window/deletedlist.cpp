// "削印": the records that carry the delete mark, counted into the station settings and the
// first twenty of them listed with their list positions.
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <utility>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kMostListed = 20;
constexpr ui::Color kPressed = 0xC0E0FF;
constexpr ui::Color kCardLabel = 0xC0C0FF;

}  // namespace

// The press only notes that the click to come is the mouse's. The mode is the list's, set when
// the list is built: a press of another button, one that slides off the button, or a click whose
// question keeps the editor's typing lists nothing, and row clicks on the list still shown must
// go on opening contacts (in the marked-record mode they only move the highlight).
void Form10::Command8_MouseDown(int Button, int, double, double)
{
    deleteListPressed_ = Button == ui::vbLeftButton;
}

void Form10::Command8_Click()
{
    const bool byMouse = std::exchange(deleteListPressed_, false);
    P.Beep();
    if (!editorMayClose(P)) return;
    if (byMouse) M.sMODE = QStringLiteral("SK");
    setBusy(P, true);
    Form8& list = P.form<Form8>();
    // Before the buttons this list turns off: the moves go with the list they were made on.
    list.dropColumnMoves();
    hideWindows(P, {"Form9", "Form11", "Form13", "Form14"});
    closeWindows(P, {"Form15"});
    setWidth(kBarWidth);
    Text1.setText(detail::kOff);
    Text2.setText(detail::kOff);
    for (ui::Label* l : {&Label9, &Label10, &Label11}) l->setCaption(detail::kOff);
    M.sSRCHST = QStringLiteral("XXXXX");
    Command8.setBackColor(kPressed);
    for (ui::CommandButton* b : {&Command1, &Command11, &Command12}) switchButton(*b, false, QStringLiteral("OFF"));
    list.Label5.setCaption(QStringLiteral("0"));
    list.Label9.setCaption(QStringLiteral("0"));
    Check1.setValue(ui::vbUnchecked);
    Label18.setCaption(QStringLiteral("A"));
    M.iROWH = kRowA;
    M.iLSTHGT = 3120;
    list.MSHFlexGrid1.setHeight(2960);
    list.setHeight(4100);
    list.Frame1.setLeft(list.MSHFlexGrid1.Left());
    list.Frame1.setWidth(list.MSHFlexGrid1.Width());
    // The bar follows the lower list: left where a longer page put it, it would lie below the window.
    list.Frame1.setTop(list.MSHFlexGrid1.Top() + list.MSHFlexGrid1.Height() - 50);
    keepBottomBarWhole(list);
    list.MSHFlexGrid2.setEnabled(false);
    switchButton(list.Command3, false, QStringLiteral("TOP OFF"));
    switchButton(list.Command7, false);
    switchButton(list.Command9, false);
    P.form<Form15>().Label3.setCaption(QStringLiteral("ListNo"));
    listMarkedRecords();

    list.Label13.setCaption(QStringLiteral("10"));
    list.Show();
    Show();
    list.setEnabled(true);
    ui::FlexGrid& g = list.MSHFlexGrid1;
    g.setRedraw(true);
    g.setEnabled(true);
    g.setAllowUserResizing(ui::flexResizeBoth);
    selectionSettings(g);
    setBusy(P, false);
}

// The marks counted over the whole log, then listed; the settings file keeps the count.
void Form10::listMarkedRecords()
{
    Form8& list = P.form<Form8>();
    ui::FlexGrid& g = list.MSHFlexGrid1;
    const ui::FlexGrid& log = list.MSHFlexGrid2;
    const int count = M.iRECCNT;
    // The count and the numbers come from the one recount every save uses, so that the status
    // lines and the station file name the same count, "0" included, whichever road wrote it last.
    countDeleteMarks(log, count, M.sQSLI);
    const QString numbers = M.sQSLI[kDeletedList];
    const int marked = int(numbers.size() / 7);
    M.iLSTTO = marked;

    g.setRedraw(false);
    g.setCols(kQslRowCells);
    int rows = 0;
    for (int p = 1; p <= marked && rows < kMostListed; ++p) {
        const int r = num(Mid(numbers, 7 * p - 6, 6));
        if (g.Rows() < rows + 2) g.setRows(rows + 2);
        writeRow(g, ++rows, log, r, RowForm::Deleted, p);
    }
    M.iLSTROWS = rows;
    list.rowCells = &cellsOf(RowForm::Deleted);
    g.setRows(rows + 1);
    g.setTextMatrix(0, 0, QStringLiteral("ListNo"));
    list.setHeading(kDeletedHeading, detail::kWhite);
    g.setRedraw(true);
    if (marked == 0) {
        // Only the heading row: no row of an earlier list stays behind it.
        g.setHeight(kHeadingRow);
        g.setRowHeight(0, kHeadingRow);
        list.Label18.setVisible(true);
        list.Label18.setCaption(QStringLiteral(" 削 除 マーク（＊）D A T A 無 し "));
        list.Label15.setCaption(QStringLiteral("削除(*) 0 件/ *** 番"));
        return;
    }
    list.Label9.setCaption(QStringLiteral("01"));
    list.Label5.setCaption(Format(double(rows), QStringLiteral("0#")));
    list.Label6.setVisible(false);
    list.Label15.setForeColor(detail::kRed);
    list.showMarkedRecords();
    const QString station = stationFilePath(M);
    if (station.isEmpty() || !writeSettingsFile(station, M.sQSLI, kStationItems))
        P.MsgBox(QStringLiteral("局設定ファイルに削除件数を保存できませんでした。"), ui::vbOKOnly + ui::vbExclamation,
                 QStringLiteral(" 削印 "));
    list.Label4.setBackColor(kCardLabel);
    g.setRow(rows);
    M.iSRCHKIND = 12;
}

}  // namespace plovane
