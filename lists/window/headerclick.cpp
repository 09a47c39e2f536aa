// A heading click moves its column to the front of the list; a click on the heading at the
// first place puts the last moved column back. Up to 18 moves are stacked.
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr int kMostMoves = 18;  // two characters a move in the stack
constexpr ui::Color kMoveLabel = 0xC0E0FF;  // RGB(255,224,192)

void enableAll(std::initializer_list<ui::Control*> controls, bool on)
{
    for (ui::Control* c : controls) {
        // A button switched on reads what it does again.
        if (auto* b = dynamic_cast<ui::CommandButton*>(c); b && on) switchButton(*b, true);
        else c->setEnabled(on);
    }
}

// The count shown is the stack's own: the shift count is shared with the editor's call heading,
// which sets it for its own use while columns stay moved.
int movesOnStack(const Module1& M) { return M.iCOLSLEN / 2; }

}  // namespace

void Form8::headerClick()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    // The moves are kept as the places the columns were drawn at.
    const int c = g.placeOf(M.iMCOL);
    if (c == 1 && M.iCOLSLEN == 0) {
        setHeading(kNormalHeading, detail::kBlack);
        return editorCaptionEnd();
    }
    // What the list and its number label looked like before the click: a move the user calls off
    // to keep typing in the editor leaves the list as it was (the editor's own list stays headed so).
    const ui::Color headBack = g.BackColorFixed(), headText = g.ForeColorFixed();
    const ui::Color numberText = Label4.ForeColor(), numberBack = Label4.BackColor();
    if (M.iCOLSLEN >= 2) {
        if (num(Label13.Caption()) > 20) return editorCaptionEnd();
    } else {
        Label4.setForeColor(detail::kBlue);
        Label4.setBackColor(detail::kLightCyan);
        setHeading(kNormalHeading, detail::kBlack);
    }
    // The text-search window goes with a click that acts: a move the user calls off leaves it
    // open with its search text and hit lines.
    if (g.BackColorFixed() == kSingleColumnHeading || isShown(P, "Form11")) {
        hideWindows(P, {"Form14"});
        return selectionEnd();
    }
    if (c == 1) {
        hideWindows(P, {"Form14"});
        return undoColumnMove();
    }
    if (moveColumnToFront(c)) return;
    setHeading(headBack, headText);
    Label4.setForeColor(numberText);
    Label4.setBackColor(numberBack);
}

void Form8::undoColumnMove()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    Form10& bar = P.form<Form10>();
    g.setRedraw(false);
    g.setCols(kQslRowCells);
    g.setRowHeight(0, kHeadingRow);
    setHeading(kMovedHeading, detail::kWhite);
    g.setHighLight(ui::flexHighlightNever);
    g.setFocusRect(ui::flexFocusNone);
    g.setRedraw(true);
    if (M.sCOLSEL.isEmpty()) {
        Label4.setForeColor(detail::kBlue);
        Label4.setBackColor(detail::kLightCyan);
        Label4.setCaption(QStringLiteral("OK"));
        enableAll({&bar.Command1, &bar.Command6, &bar.Command8, &bar.Command9, &bar.Command11, &bar.Command12}, true);
        return editorCaptionEnd();
    }
    M.iCOLSLEN -= 2;
    if (M.iCOLSLEN == 0) {
        P.Beep();
        Label12.setCaption(QStringLiteral("Card#"));
        M.iCOLSHIFT = 0;
        g.setRedraw(false);
        g.setRowHeight(0, kHeadingRow);
        setHeading(kNormalHeading, detail::kBlack);
        g.setFixedRows(1);
        g.setHighLight(ui::flexHighlightNever);
        g.setFocusRect(ui::flexFocusNone);
        g.setRedraw(true);
    } else {
        M.iCOLSHIFT = movesOnStack(M);
        Label4.setCaption(QStringLiteral("→ ") + Trim(Str(M.iCOLSHIFT)));
        g.setFixedRows(1);
    }
    const int back = num(Right(M.sCOLSEL, 2));
    M.sCOLSEL = Left(M.sCOLSEL, M.iCOLSLEN);
    if (back >= 1) g.setColPosition(1, back);
    M.iMCOL = g.columnAt(back);
    if (M.iCOLSLEN > 0) {
        enableAll({&bar.Command1, &bar.Command8, &bar.Command9}, false);
    } else {
        columnsBackToNormal();
    }
    g.setHighLight(ui::flexHighlightAlways);
    g.setFocusRect(ui::flexFocusLight);
    P.setFocus(g);
    editorCaptionEnd();
}

// The last move undone: the list, the bar's buttons and "TOP/修正" work as before.
void Form8::columnsBackToNormal()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    Label4.setEnabled(true);
    Label4.setForeColor(detail::kBlue);
    Label4.setBackColor(detail::kLightCyan);
    Label4.setCaption(QStringLiteral("OK"));
    controlsAfterMoves();
    g.setFixedRows(1);
    g.setCols(kQslRowCells);
    g.setRowHeight(0, kHeadingRow);
    setHeading(kNormalHeading, detail::kBlack);
    g.setHighLight(ui::flexHighlightAlways);
    g.setFocusRect(ui::flexFocusLight);
}

void Form8::controlsAfterMoves()
{
    Form10& bar = P.form<Form10>();
    Label12.setCaption(QStringLiteral("Card#"));
    switchButton(Command3, true);
    bar.Check1.setBackColor(detail::kBlue);
    bar.Check1.setEnabled(true);
    enableAll({&bar.Command1, &bar.Command3, &bar.Command6, &bar.Command8, &bar.Command9, &bar.Command11,
               &bar.Command12, &bar.Text1, &bar.Text2, &bar.Label2, &bar.Label9, &bar.Label10, &bar.Label11},
              true);
    bar.Label2.setBackColor(detail::kBlue);
}

void Form8::dropColumnMoves()
{
    const bool moved = M.iCOLSLEN > 0;
    M.sCOLSEL.clear();
    M.iCOLSLEN = 0;
    M.iCOLSHIFT = 0;
    MSHFlexGrid1.resetColPositions();
    if (moved) columnsBackToNormal();
}

void Form8::setHeading(ui::Color back, ui::Color text)
{
    const bool moved = M.iCOLSLEN > 0;
    MSHFlexGrid1.setBackColorFixed(moved ? kMovedHeading : back);
    MSHFlexGrid1.setForeColorFixed(moved ? detail::kWhite : text);
}

bool Form8::moveColumnToFront(int col)
{
    ui::FlexGrid& g = MSHFlexGrid1;
    Form10& bar = P.form<Form10>();
    g.setVisible(true);
    g.setEnabled(true);
    if (M.iCOLSLEN > 2 * (kMostMoves - 1)) {
        hideWindows(P, {"Form14"});
        editorCaptionEnd();
        return true;
    }
    // The move closes the contact editor (its save would read the moved columns).
    if (!editorMayClose(P)) {
        editorCaptionEnd();
        return false;
    }
    hideWindows(P, {"Form14"});
    M.iCOLSLEN += 2;
    M.iCOLSHIFT = movesOnStack(M);
    M.sCOLSEL += Format(double(col), QStringLiteral("0#"));
    setHeading(kMovedHeading, detail::kWhite);
    g.setHighLight(ui::flexHighlightAlways);
    g.setFocusRect(ui::flexFocusLight);
    Label12.setCaption(QStringLiteral("移動数"));
    Label4.setBackColor(kMoveLabel);
    Label4.setCaption(QStringLiteral("← ") + Trim(Str(M.iCOLSHIFT)));
    g.setColPosition(col, 1);
    Command3.setEnabled(false);
    Show();
    bar.Check1.setBackColor(detail::kWhite);
    bar.Check1.setEnabled(false);
    enableAll({&bar.Command1, &bar.Command3, &bar.Command6, &bar.Command9}, false);
    closeWindows(P, {"Form15"});
    editorCaptionEnd();
    return true;
}

}  // namespace plovane
