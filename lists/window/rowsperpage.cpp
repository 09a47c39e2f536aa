// Rows a page ("表↓", "↑表") and the row spacing letter of the bar ("A" 260, "B" 300 twips).
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

// The spacing letter in use: the bar's while it is shown, else the one it left in item 23.
QString spacingLetter(Plovane& P)
{
    if (isShown(P, "Form10")) return Trim(P.form<Form10>().Label18.Caption());
    return P.module1.sQSLI[kRowSpacing];
}

void closeForRowSteps(Plovane& P)
{
    closeWindows(P, {"Form16", "Form4", "Form9", "Form14", "Form15", "Form18", "Form20", "Form21"});
}

}  // namespace

void Form8::Command2_Click()
{
    P.Beep();
    if (!editorMayClose(P)) return;
    setBusy(P, true);
    closeForRowSteps(P);
    Form10& bar = P.form<Form10>();
    bar.Check1.setValue(ui::vbUnchecked);
    Label4.setBackColor(detail::kLightCyan);
    Command6.setEnabled(true);
    if (M.iRECCNT >= 50) {
        Label13.setBackColor(detail::kWhite);
        int n = num(Label13.Caption()) + 10;
        QString letter;
        if (!atLeast(M.sSCREEN, "1280 X 800") || M.sSCREEN == u"1280 X 800") {
            letter = spacingLetter(P);
            if (Top() <= 0) {
                n = 40;
            } else if (n >= 30) {
                bar.setTop(0);
                n = 30;
            }
        } else {
            const bool barShown = isShown(P, "Form10");
            const bool large = atLeast(M.sSCREEN, "1920 X 1080");
            letter = barShown ? Trim(bar.Label18.Caption()) : M.sQSLI[kRowSpacing];
            const int cap = barShown ? (large ? 60 : 50) : (large ? 70 : 60);
            if (n >= cap) n = 10;
        }
        M.sROWSP = letter;
        M.iROWH = rowHeightOf(letter, M.iROWH);
        Label13.setCaption(QString::number(n));
        sizeForRows(n, true);
        Frame1.setTop(MSHFlexGrid1.Top() + MSHFlexGrid1.Height() - 70);
        keepBottomBarWhole(*this);
        keepFilledRows(P, MSHFlexGrid1);
    }
    rowsPerPageFinish();
    P.setFocus(MSHFlexGrid1);
}

void Form8::Command6_Click()
{
    P.Beep();
    if (Label13.Caption() != u"10") {
        if (!editorMayClose(P)) return;
        setBusy(P, true);
        closeForRowSteps(P);
        closeWindows(P, {"Form13"});
        Form10& bar = P.form<Form10>();
        bar.Check1.setValue(ui::vbUnchecked);
        Label13.setBackColor(detail::kWhite);
        M.sKEYCALL = Trim(bar.Text1.Text());
        M.sKEYJCC = Trim(bar.Text2.Text());
        M.sKEYMHZ = Trim(bar.Label10.Caption());
        M.sKEYMODE = Trim(bar.Label11.Caption());
        M.sKEYCARD = Trim(bar.Label9.Caption());
        // The record window held in memory stands: the settings file holds only what was last
        // saved, and taking it back would page from a window the user has left.
        M.iLSTFROM = M.iRECCNT <= kDefaultWindow ? 1 : num(M.sQSLSET[kF7From]);
        QString letter;
        if (isShown(P, "Form10")) {
            letter = Trim(bar.Label18.Caption());
            setTop(bar.Height());
        } else {
            letter = M.sQSLI[kRowSpacing];
        }
        M.sROWSP = letter;
        M.iROWH = rowHeightOf(letter, M.iROWH);
        int n = num(Label13.Caption()) - 10;
        if (n <= 0) n = 10;
        Label13.setCaption(QString::number(n));
        sizeForRows(n, false);
        Frame1.setTop(MSHFlexGrid1.Top() + MSHFlexGrid1.Height() - 50);
        keepBottomBarWhole(*this);
        const bool noCriteria = M.sKEYCALL == detail::kOff && M.sKEYJCC == detail::kOff && M.sKEYMHZ == detail::kOff &&
                                M.sKEYMODE == detail::kOff && M.sKEYCARD == detail::kOff;
        if (noCriteria) M.sSRCHST = QStringLiteral("XXXXX");
        if (noCriteria && MSHFlexGrid1.BackColorFixed() == kSingleColumnHeading) {
            MSHFlexGrid1.setForeColorFixed(detail::kWhite);
        } else {
            // The rows shown stay the rows the last fill put in; the count of a search result
            // label is no row count of this list.
            keepFilledRows(P, MSHFlexGrid1);
        }
    }
    rowsPerPageFinish();
    P.setFocus(MSHFlexGrid1);
}

// The heights of the grid and the window for n rows a page; a size the table leaves open keeps
// both heights.
void Form8::sizeForRows(int rows, bool growing)
{
    ui::FlexGrid& g = MSHFlexGrid1;
    g.setRedraw(false);
    if (rows % 10 == 0 && rows <= 50) M.iLSTHGT = M.iROWH * (rows + 2);
    const Heights h = rowsPerPageHeights(rows, M.sROWSP == u"A", M.iLSTHGT, M.sSCREEN, growing);
    if (h.set) {
        g.setHeight(h.grid);
        setHeight(h.window);
    }
    g.setRedraw(true);
}

void Form8::rowsPerPageFinish()
{
    MSHFlexGrid1.setRedraw(true);
    selectionSettings(MSHFlexGrid1);
    setBusy(P, false);
}

// The spacing letter toggles; the list takes it at its next sizing or build.
void Form10::Label18_MouseDown(int, int, double, double)
{
    // The editor goes out of sight, and nothing brings it back but the next contact loaded over
    // it: its typing goes only after the user's Yes.
    if (!editorMayHide(P)) return;
    hideWindows(P, {"Form14", "Form15"});
    Form8& list = P.form<Form8>();
    M.sROWSP = Trim(Label18.Caption());
    M.sQSLI[kRowSpacing] = M.sROWSP;
    QString letter = M.sROWSP;
    if (!atLeast(M.sSCREEN, "1024 X 768")) {
        list.Label13.setCaption(QStringLiteral("10"));
        letter = QStringLiteral("A");
    } else if (letter == u"A") {
        letter = QStringLiteral("B");
        M.iROWH = kRowB;
    } else if (letter == u"B") {
        letter = QStringLiteral("A");
        M.iROWH = kRowA;
    }
    Label18.setCaption(letter);
    list.Label5.setCaption(QStringLiteral("0"));
    list.Label9.setCaption(QStringLiteral("0"));
    for (ui::CommandButton* b : {&list.Command7, &list.Command9}) switchButton(*b, false, QStringLiteral("OFF"));
    list.MSHFlexGrid1.setRowHeight(0, kHeadingRow);
}

}  // namespace plovane
