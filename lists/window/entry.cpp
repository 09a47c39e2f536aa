// "List(B)" of the detailed list: the full-screen list mode opened on the newest records.
#include "lists/detail/form7.h"
#include "mainwin/entry/form12.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "mainwin/form1.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kEntryListHeight = 3120;  // ten rows of 260 and room for the heading

// The search copy made anew from the whole-log table: the texts are shared, not copied.
void rebuildSearchCopy(Form8& list, int count)
{
    ui::FlexGrid& copy = list.MSHFlexGrid3;
    copy.setRedraw(false);
    copy.copyTextsFrom(list.MSHFlexGrid2);
    copy.setCols(kQslRowCells);
    copy.setRows(logTableRows(count));
    const QslRow& header = logHeaderRow();
    for (int c = 0; c <= QslCol::PRESETS; ++c) copy.setTextMatrix(0, c, header[c]);
    copy.setRedraw(true);
}

// The bar's criteria back to "X" when it was left pushed off the screen by an earlier visit.
void resetBarCriteria(Plovane& P, Form10& bar)
{
    Module1& M = P.module1;
    bar.Text3.setText(QStringLiteral("XXX"));
    bar.Text1.setText(detail::kOff);
    bar.Text2.setText(detail::kOff);
    for (ui::Label* l : {&bar.Label9, &bar.Label10, &bar.Label11}) l->setCaption(detail::kOff);
    bar.Label18.setCaption(QStringLiteral("A"));
    bar.Text1.setBackColor(detail::kWhite);
    bar.Text2.setBackColor(detail::kWhite);
    for (ui::Label* l : {&bar.Label9, &bar.Label10, &bar.Label11}) l->setBackColor(detail::kWhite);
    bar.Command6.setBackColor(detail::kLightGrey);
    M.sSRCHST = QStringLiteral("XXXXX");
    bar.showLogTotal(M.iRECCNT);
}

void placeBar(Plovane& P, Form10& bar)
{
    Module1& M = P.module1;
    if (bar.Left() < 0) {
        bar.Move(-20, 0, kBarWidth, 1700);
        resetBarCriteria(P, bar);
    } else {
        bar.Move(num(M.sQSLI[kWindowLeft]), 0, kBarWidth, 1700);
    }
}

// " 編集日時 yyyy-mm-dd hh:mm ": when the list was built from the log.
void showBuildStamp(Plovane& P, ui::Label& stamp)
{
    const double now = P.services().clock->Now();
    stamp.setCaption(QStringLiteral(" 編集日時 ") + detail::today(P) + u' ' + FormatDate(now, QStringLiteral("hh:mm")) + u' ');
}

void setRange(ui::VScrollBar& bar, int min, int max, int value)
{
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
}

// The list window outlives the list mode, the bar does not: what the steps of an earlier visit
// switched off or recoloured on the list window is put back to what the first visit showed with
// this new bar (all-data switch off, the newest window at the base width).
void takeBackWhatAnEarlierVisitLeft(Form8& list)
{
    list.Label6.setVisible(true);  // hidden by the list of marked records
    // The year white on blue: the whole list leaves the label a plain blue box, blue on blue.
    list.Label2.setBackColor(detail::kBlue);
    list.Label2.setForeColor(detail::kWhite);
    // Switched off by the first or last page.
    list.VScroll1.setEnabled(true);
    list.Check1.setEnabled(true);
    // The all-data switch turned on switches the text search off and the year option on.
    list.Option2.setValue(false);
    list.Option2.setEnabled(false);
    list.Command10.setEnabled(true);
    // The widening starts again from the base width.
    list.Command11.setCaption(QStringLiteral("→"));
}

}  // namespace

void Form7::Command7_Click()
{
    Module1& M = P.module1;
    // The list mode closes the main window and the lists window: a correction typed on the card,
    // or lists typed and not stored, are not dropped without a question.
    if (!closeListsWindowAsking(P)) return;
    if (auto* main = static_cast<Form1*>(P.loadedForm(QStringLiteral("Form1")));
        main && !main->mayLeaveCorrection(QStringLiteral("List(B) を開きますか"), QStringLiteral(" List(B) ")))
        return;
    setBusy(P, true);
    applyLayout(M, M.sBITS);
    const QString station = stationFilePath(M);
    if (station.isEmpty() || !writeSettingsFile(station, M.sQSLI, kStationItems))
        P.MsgBox(QStringLiteral("局設定ファイルを保存できませんでした。設定は画面に残っています。"), ui::vbOKOnly + ui::vbExclamation,
                 QStringLiteral(" List(B) "));
    rebuildStationFileNames(M);
    M.sQSLI[kListYear] = Label14.Caption();
    Check1.setValue(ui::vbUnchecked);
    Hide();
    closeWindows(P, {"Form1", "Form4", "Form12", "Form13"});

    const int count = M.iRECCNT;
    Form10& bar = P.form<Form10>();
    Form8& list = P.form<Form8>();
    placeBar(P, bar);
    if (count < 1000) bar.Check2.setVisible(false);
    bar.VScroll1.setEnabled(true);
    setRange(bar.VScroll1, kBandFirst, kBandFirst + 9, kBandFirst);
    bar.VScroll2.setEnabled(true);
    setRange(bar.VScroll2, kModeFirst, kModeFirst + 9, kModeFirst);
    // Placed after the pickers: resetting them runs their handling, which docks the list at the
    // bar's full height; the list mode opens overlapping the bar's bottom edge.
    list.Move(num(M.sQSLI[kWindowLeft]), bar.Height() - 20, kBaseWidth, 4080);
    const bool windowed = count > kDefaultWindow;
    bar.VScroll3.setEnabled(windowed);
    switchButton(bar.Command11, windowed);
    switchButton(bar.Command12, windowed);
    if (windowed) {
        setRange(bar.VScroll3, 100, count, kDefaultWindow);
        bar.Text3.setText(QString::number(kDefaultWindow));
    }
    // The list window outlives the list mode, the bar does not: a whole-log switch left on ("▼")
    // in an earlier visit would stand over the newest window this bar lists. Its handling puts
    // back a scan size, which the bar already shows for a long log and keeps as it is for another.
    if (list.Check1.Value() == ui::vbChecked) {
        const QString size = bar.Text3.Text();
        list.Check1.setValue(ui::vbUnchecked);
        bar.Text3.setText(size);
    }
    bar.Label10.setBackColor(detail::kWhite);
    bar.Label10.setCaption(detail::kOff);
    bar.Label11.setCaption(detail::kOff);
    bar.Show();

    list.MSHFlexGrid1.setEnabled(true);
    list.Label2.setCaption(M.sQSLI[kListYear]);
    rebuildSearchCopy(list, count);
    layoutList(list.MSHFlexGrid1, Layout::Entry, list.Width(), count);
    M.iLSTFROM = !windowed || bar.Check2.Value() == ui::vbChecked ? 1 : count - scanSize(bar.Text3.Text(), count);
    M.iLSTTO = count;
    bar.Label18.setCaption(QStringLiteral("A"));
    list.Label13.setCaption(QStringLiteral("10"));
    M.sROWSP = QStringLiteral("A");
    fillList(P, list.MSHFlexGrid1, list.MSHFlexGrid2, M.iLSTFROM, M.iLSTTO, RowForm::Entry);
    list.Label6.setCaption(QStringLiteral("再検 OK"));
    list.Label14.setCaption(M.sVER);

    if (count > 1000) {
        M.iWKD = num(bar.Text3.Text());
        list.Label9.setForeColor(detail::kBlue);
    }
    setPageBack(list, count > 1000);
    setPageForward(list, false);

    const QString listYear = Trim(M.sQSLI[kListYear]);
    list.Label2.setCaption(listYear);
    list.VScroll1.setMin(num(listYear) - 3);
    list.VScroll1.setMax(num(Left(detail::today(P), 4)));
    list.Label2.setEnabled(true);
    list.Label2.setCaption(listYear);
    takeBackWhatAnEarlierVisitLeft(list);

    list.MSHFlexGrid1.setVisible(true);
    list.Label4.setCaption(sixOf(M.sQSLI[kLastCard]));
    list.Label9.setCaption(six(M.iLSTFROM));
    list.Label5.setCaption(six(count));
    list.showMarkedRecords();
    list.Show();
    keepFilledRows(P, list.MSHFlexGrid1);
    switchButton(list.Command3, true);

    list.setWidth(kBaseWidth);
    list.MSHFlexGrid1.setWidth(kBaseWidth - 340);
    M.iLSTHGT = kEntryListHeight;
    list.MSHFlexGrid1.setHeight(M.iLSTHGT);
    list.setHeight(M.iLSTHGT + 980);
    list.Frame1.setTop(M.iLSTHGT + 460);
    keepBottomBarWhole(list);
    list.Frame1.setLeft(200);
    showBuildStamp(P, list.Label10);

    selectionSettings(list.MSHFlexGrid1);
    bar.Show();
    list.Show();
    P.setFocus(list.MSHFlexGrid1);
    M.sCOLSEL.clear();
    M.sPKREC.clear();
    M.iCOLSLEN = M.iCOLSHIFT = M.iWKE = 0;
    list.MSHFlexGrid1.resetColPositions();
    M.sMODE2 = QStringLiteral("F0");
    M.sMODE = QStringLiteral("F0");
    setBusy(P, false);
}

void Form8::showMarkedRecords()
{
    Label15.setCaption(QStringLiteral("削除(*) ") + Trim(M.sQSLI[kDeletedCount]) + QStringLiteral(" 件> ") +
                       Left(M.sQSLI[kDeletedList2], 49) + QStringLiteral(" 番"));
}

}  // namespace plovane
