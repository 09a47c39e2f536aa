// The record window: "▲-" and "+▼" page the list through the log by the scan size; the scan
// size of the bar (its box, stepper and "SP"); the whole-log switch "▲"/"▼".
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

const QString kNoWindow = QStringLiteral("000000");
constexpr ui::Color kHalved = 0xFFFFC0;
constexpr int kStepperLow = 100;

void showWindowLabels(Form8& list, int from, int to)
{
    list.Label9.setCaption(six(from));
    list.Label5.setCaption(six(to));
}

// The top of the stepper's range: half the log rounded down to whole thousands, and never below
// the default window, so that a log of 601 to 999 records keeps a range that holds 500.
int stepperTop(int count)
{
    const int thousands = count - count % 1000;
    return std::min(std::max(thousands / 2, std::min(count, kDefaultWindow)), 32767);
}

}  // namespace

// Both page buttons list the window afresh: numbered by record, the normal heading.
void Form8::resetListForWindow()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    g.setRedraw(false);
    g.setFocusRect(ui::flexFocusHeavy);
    g.setScrollBars(ui::flexScrollBoth);
    g.setCols(kQslRowCells);
    g.setMergeCol(QslCol::CALL, true);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setTextMatrix(0, 0, QStringLiteral("RecdNo"));
    setHeading(kNormalHeading, detail::kBlack);
    M.sNUMHEAD = QStringLiteral("RecdNo");
}

void Form8::Command7_Click()
{
    P.Beep();
    if (!editorMayClose(P)) return;
    setBusy(P, true);
    Form10& bar = P.form<Form10>();
    const int count = M.iRECCNT;
    if (num(M.sQSLSET[kListSize]) > count) {
        M.iLSTFROM = 1;
        M.iLSTTO = count;
        showWindowLabels(*this, 1, count);
    } else {
        const int w = takeScanSize(M, bar.Text3.Text());
        M.sQSLSET[kF8From] = Str(num(M.sQSLSET[kF8From]) - w);
        M.sQSLSET[kF8To] = Str(num(M.sQSLSET[kF8To]) - w);
        if (num(M.sQSLSET[kF8From]) > 0) {
            M.iLSTFROM = num(M.sQSLSET[kF8From]);
            M.iLSTTO = std::min(num(M.sQSLSET[kF8To]), count);
            setPageForward(*this, true);
        } else {
            switchButton(Command7, false, QStringLiteral("▲-"));
            M.sQSLSET[kF8From] = QStringLiteral("1");
            M.sQSLSET[kF8To] = M.sQSLSET[kListSize];
            M.iLSTFROM = 1;
            M.iLSTTO = std::min(num(M.sQSLSET[kF8To]), count);
        }
        showWindowLabels(*this, num(M.sQSLSET[kF8From]), num(M.sQSLSET[kF8To]));
    }
    closeWindows(P, {"Form9", "Form14", "Form15"});
    bar.setWidth(kBarWidth);
    resetListForWindow();
    bar.Label10.setCaption(detail::kOff);
    bar.Label11.setCaption(detail::kOff);
    fillList(P, MSHFlexGrid1, MSHFlexGrid2, M.iLSTFROM, M.iLSTTO, RowForm::Window);
    setRowHeights(MSHFlexGrid1, kRowA);
    Show();
    MSHFlexGrid1.setRowHeight(0, kHeadingRow);
    if (M.iLSTROWS > 0) MSHFlexGrid1.setRow(1);
    P.setFocus(MSHFlexGrid1);
    setBusy(P, false);
}

void Form8::Command9_Click()
{
    P.Beep();
    if (!editorMayClose(P)) return;
    setBusy(P, true);
    closeWindows(P, {"Form9", "Form14", "Form15"});
    Form10& bar = P.form<Form10>();
    bar.setWidth(kBarWidth);
    resetListForWindow();
    MSHFlexGrid1.setHighLight(ui::flexHighlightAlways);
    MSHFlexGrid1.setColAlignmentFixed(0, ui::flexAlignRightCenter);
    bar.Label10.setCaption(detail::kOff);
    bar.Label11.setCaption(detail::kOff);
    const int count = M.iRECCNT;
    const int w = takeScanSize(M, bar.Text3.Text());
    if (w > count) {
        M.iLSTFROM = 1;
        M.iLSTTO = count;
        showWindowLabels(*this, 1, count);
    } else {
        M.sQSLSET[kF8From] = Str(num(M.sQSLSET[kF8From]) + w);
        M.sQSLSET[kF8To] = Str(num(M.sQSLSET[kF8To]) + w);
        M.iLSTFROM = num(M.sQSLSET[kF8From]);
        M.iLSTTO = num(M.sQSLSET[kF8To]);
        if (M.iLSTTO >= count) {
            // The newest end always shows the newest 501 records.
            M.iLSTTO = count;
            M.iLSTFROM = std::max(1, count - kDefaultWindow);
            M.sQSLSET[kF8From] = Str(M.iLSTFROM);
            M.sQSLSET[kF8To] = Str(count);
            setPageForward(*this, false);
        }
        showWindowLabels(*this, M.iLSTFROM, M.iLSTTO);
        setPageBack(*this, true);
    }
    fillList(P, MSHFlexGrid1, MSHFlexGrid2, std::max(1, M.iLSTFROM), M.iLSTTO, RowForm::Window);
    setRowHeights(MSHFlexGrid1, kRowA);
    keepFilledRows(P, MSHFlexGrid1);
    P.setFocus(MSHFlexGrid1);
    setBusy(P, false);
}

// "▲" lists the newest window, "▼" the whole log (the all-data switch does the work).
void Form8::Check1_Click()
{
    Form10& bar = P.form<Form10>();
    Label5.setCaption(kNoWindow);
    Label9.setCaption(kNoWindow);
    if (Check1.Value() == ui::vbChecked) {
        Check1.setCaption(QStringLiteral("▼"));
        bar.Check2.setValue(ui::vbUnchecked);
        Label2.setForeColor(detail::kBlack);
        Label2.setBackColor(detail::kBlack);
        VScroll1.setEnabled(false);
        Option2.setValue(false);
        bar.Check2.setValue(ui::vbChecked);
        bar.Text3.setText(QString::number(M.iRECCNT));
    } else {
        Check1.setCaption(QStringLiteral("▲"));
        VScroll1.setEnabled(true);
        Label2.setBackColor(detail::kBlue);
        Label2.setForeColor(detail::kWhite);
        bar.Check2.setValue(ui::vbUnchecked);
        bar.showScanSize(kDefaultWindow);
    }
    Show();
}

// "SP": the scan size becomes half the log.
void Form10::Label17_MouseDown(int, int, double, double)
{
    Form8& list = P.form<Form8>();
    Check2.setValue(ui::vbUnchecked);
    M.sMODE2 = QStringLiteral("ListNo");
    closeWindows(P, {"Form14"});
    list.Label9.setCaption(kNoWindow);
    list.Label5.setCaption(kNoWindow);
    const int count = M.iRECCNT;
    Label17.setBackColor(kHalved);
    if (count <= kDefaultWindow) {
        VScroll3.setMin(kStepperLow);
        VScroll3.setMax(count);
        VScroll3.setValue(count);
        Text3.setText(QString::number(count));
        M.iLSTFROM = 1;
        M.iLSTTO = count;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Command11, &Command12, &VScroll3, &Text3}) c->setEnabled(false);
        return;
    }
    switchButton(Command11, true);
    switchButton(Command12, true);
    VScroll3.setEnabled(true);
    Text3.setEnabled(true);
    showScanSize(count / 2, true);
    M.iLSTFROM = num(M.sQSLSET[kLoadFrom]) + 1;
    M.iLSTTO = num(M.sQSLSET[kLoadTo]);
}

// The stepper's own change handling would narrow its range to half the log in whole thousands
// and pull its value below the size shown (1,250 on a log of 2,500 records in the box, 1,000 on
// the stepper and kept); the size is set on all three here, the handling waiting meanwhile.
void Form10::showScanSize(int n, bool rangeEndsAtIt)
{
    Text3.setText(QString::number(n));
    if (M.iRECCNT <= kDefaultWindow) return;
    settingStepper_ = true;
    VScroll3.setMin(kStepperLow);
    if (rangeEndsAtIt || VScroll3.Max() < n) VScroll3.setMax(n);
    VScroll3.setValue(n);
    settingStepper_ = false;
    M.sQSLSET[kListSize] = Str(n);
}

QString Form10::listSizeFor(int count) const
{
    const QString shown = Text3.Text();
    const int size = scanSize(shown, count);
    return num(shown) == size ? shown : QString::number(size);
}

QString Form10::logTotalCaption(int count)
{
    return QStringLiteral(" Mirelka LIST(B) 総件数 ") + Str(count) + QStringLiteral("件");
}

void Form10::showLogTotal(int count) { Frame1.setCaption(logTotalCaption(count)); }

void Form10::VScroll3_Change()
{
    if (settingStepper_) return;
    P.Beep();
    const int count = M.iRECCNT;
    if (count <= kDefaultWindow) return;
    VScroll3.setEnabled(true);
    M.iSLOT = VScroll3.Value();
    if (count <= 600) return;
    const int top = stepperTop(count);
    VScroll3.setMin(kStepperLow);
    VScroll3.setMax(top);  // a value above the new top moves to it and runs this once more
    VScroll3.setValue(M.iSLOT);
    M.iSLOT = VScroll3.Value();
    Text3.setText(QString::number(M.iSLOT));
    M.sQSLSET[kListSize] = Str(M.iSLOT);
    M.sMODE2 = M.iSLOT == top ? QStringLiteral("TOP") : QString();
}

// A press on the box: the scan size back to 500, kept in "QSLSET.ini".
void Form10::Text3_MouseDown(int, int, double, double)
{
    Form8& list = P.form<Form8>();
    closeWindows(P, {"Form14"});
    list.Label9.setCaption(kNoWindow);
    list.Label5.setCaption(kNoWindow);
    Text3.setEnabled(true);
    VScroll3.setVisible(true);
    const int count = M.iRECCNT;
    if (count < kDefaultWindow) {
        M.iLSTTO = count;
        M.iLSTFROM = 1;
        M.sQSLSET[kListSize] = QStringLiteral("0");
    } else {
        VScroll3.setMin(kStepperLow);
        VScroll3.setMax(std::min(std::max(count / 2, kDefaultWindow), 32767));
        VScroll3.setValue(kDefaultWindow);
        Text3.setText(QString::number(kDefaultWindow));
        // The size kept is the one the box shows now: on a log too short for the stepper to
        // take it over, the box's earlier size would be written beside the 500 shown.
        M.sQSLSET[kListSize] = Text3.Text();
        Label17.setBackColor(detail::kWhite);
        VScroll3.setEnabled(true);
        P.setFocus(VScroll3);
        M.sQSLSET[kF8From] = QString::number(count - scanSize(M.sQSLSET[kListSize], count));
        M.sQSLSET[kF8To] = Str(count);
    }
    Check2.setValue(ui::vbUnchecked);
    if (!writeSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems))
        P.MsgBox(QStringLiteral("QSLSET.ini を保存できませんでした。表示件数は画面に残っています。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" 検索エンジン "));
}

}  // namespace plovane
