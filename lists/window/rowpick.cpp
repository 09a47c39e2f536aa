// The list click: what every click records, the dispatch by state, the ways a picked record is
// opened and the ends of a click; the Enter key, List8 and "TOP/修正" back to the main window.
#include "editor/form15.h"
#include "editor/form26.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "mainwin/form1.h"

#include "platform/text/vbnumber.h"
#include "platform/ui/input.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace listmode;

namespace {

constexpr ui::Color kEditorCleared = 0xFFFFC0;  // the editor cleared for a new call

// The bar's single-column switch, read without touching a bar that is not loaded: touched, it
// would be loaded again in its design state. A bar that is not there has the switch off.
bool singleColumnOn(Plovane& P)
{
    const auto* bar = dynamic_cast<const Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)));
    return bar && bar->Check1.Value() == ui::vbChecked;
}

bool anyCriterion(const Module1& M)
{
    for (const QString* c : {&M.sKEYCALL, &M.sKEYJCC, &M.sKEYCARD, &M.sKEYMHZ, &M.sKEYMODE})
        if (*c != detail::kOff) return true;
    return false;
}

// The list marks the row of the record the contact editor holds.
void markRecordInHand(const Module1& M, ui::FlexGrid& g, int recno)
{
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (num(Trim(g.TextMatrix(r, QslCol::RECNO))) == recno) {
            g.setRow(r);
            g.setRowSel(r);
            return;
        }
}

// A row whose record would be loaded over typing the editor has not saved: the user's No keeps
// the typing, and the list marks the editor's record again. True when the row may be opened.
bool editorLetsRowOpen(Plovane& P, ui::FlexGrid& g, int row)
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->Enabled() || row < g.FixedRows() || row >= g.Rows()) return true;
    // A click that feeds the single-column or the text search closes the editor and opens no
    // contact: the question names that.
    const bool feedsASearch = singleColumnOn(P) || (P.module1.sMODE == u"SSC" && isShown(P, "Form14"));
    if (feedsASearch) {
        if (editor->mayClose()) return true;
        markRecordInHand(P.module1, g, editor->loaded.recno);
        return false;
    }
    const int recno = num(Trim(g.TextMatrix(row, QslCol::RECNO)));
    if (recno < 1 || editor->mayPutInHand(recno)) return true;
    markRecordInHand(P.module1, g, editor->loaded.recno);
    return false;
}

}  // namespace

// The five criteria read afresh from the bar on every click, and the numbering they imply.
void Form8::takeCriteriaFromBar()
{
    Form10& bar = P.form<Form10>();
    M.sKEYCALL = UCase(Trim(bar.Text1.Text()));
    M.sKEYJCC = Trim(bar.Text2.Text());
    M.sKEYCARD = bar.Label9.Caption();
    M.sKEYMHZ = Trim(bar.Label10.Caption());
    M.sKEYMODE = Trim(bar.Label11.Caption());
    const bool criteria = anyCriterion(M);
    M.sSRCHST = criteria ? QStringLiteral("NN") : QStringLiteral("XXXXX");
    M.sMODE2 = criteria ? QStringLiteral("ListNo") : QStringLiteral("RecdNo");
}

// The picked row's cells, taken from the row the mouse names; its record number (column 21)
// is the record every opening path hands on.
void Form8::takePickedRow()
{
    const ui::FlexGrid& g = MSHFlexGrid1;
    const int r = M.iMROW;
    // Each cell from the column that holds it; the clicked cell is the one under the mouse.
    const auto cell = [&](int column) { return g.TextMatrix(r, column); };
    M.sNUMHEAD = g.TextMatrix(0, 0);
    M.sCELL0 = cell(QslCol::LISTNO);
    M.sCELL1 = cell(QslCol::CALL);
    M.sCELL2 = cell(QslCol::NAME);
    M.sCELL3 = cell(QslCol::CARDNO);
    M.sCELL4 = cell(QslCol::DATE);
    M.sCELLRC = Trim(g.TextMatrix(r, M.iMCOL));
    M.sPKREC = Trim(cell(QslCol::RECNO));
    M.sLISTNO = cell(QslCol::LISTNO);
    M.sCELL21 = cell(QslCol::RECNO);
    M.sQSLI[kPickRec] = M.sPKREC;
    M.sQSLI[kPickCol] = M.sCELL3;
    M.sQSLI[kPickRow] = M.sCELL0;
    M.sQSLI[kPickIdx] = Str(M.iMROW);
    M.sQSLI[kCopyCell] = M.sCELLRC;
}

void Form8::MSHFlexGrid1_Click()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    P.Beep();
    if (Form26::refuseListPick(P)) {
        // The press moved the highlight; the pop-up editor keeps the record it was opened on,
        // and the list marks that one's row again.
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (num(Trim(g.TextMatrix(r, QslCol::RECNO))) == M.iRECNO) {
                g.setRow(r);
                g.setRowSel(r);
                break;
            }
        return plainEnd();
    }
    // While cells are copied in, a click loads nothing: no question stands in its way.
    const auto* copying = static_cast<const Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    const bool copyClick = copying && copying->Check13.Value() == ui::vbChecked;
    if (!copyClick && !editorLetsRowOpen(P, g, g.MouseRow())) return plainEnd();
    takeCriteriaFromBar();
    M.sPKREC.clear();
    g.setEnabled(true);
    if (isShown(P, "Form21")) closeWindows(P, {"Form21"});
    // The please-wait notice of the card criterion stands over the list until a search runs: a
    // click on the list means the user has gone on without one, and the notice would go on
    // saying that a search is under way, over the rows he is reading.
    closeWindows(P, {"Form13"});
    copySwitchFollowsList();
    if (P.form<Form15>().Check13.Value() == ui::vbChecked) return cellCopyClick();
    M.iMROW = g.MouseRow();
    M.iMCOL = g.MouseCol();
    pickClearedByCorner_ = M.iMROW == 0 && M.iMCOL == 0;
    if (pickClearedByCorner_) return plainEnd();
    // A press on a row's number (the fixed column) leaves the grid's current row where it was,
    // yet the row pressed is the one loaded below: the highlight follows it, so the list never
    // marks another contact than the editor shows.
    if (M.iMROW >= g.FixedRows() && M.iMCOL < g.FixedCols() && g.Row() != M.iMROW) {
        g.setRow(M.iMROW);
        g.setRowSel(M.iMROW);
    }
    // The list keeps the rows its last fill put in: a click never uncovers rows of an earlier fill.
    takePickedRow();
    if (M.sMODE == u"F15r") M.sMODE = QStringLiteral("F15");
    if (isShown(P, "Form15") && num(M.sPKREC) == M.iRECNO) {
        M.iRECNO = num(M.sPKREC);
        List8(M.iRECNO);
        return editorCaptionEnd();
    }
    P.form<Form10>().showLogTotal(M.iRECCNT);
    dispatchClick();
}

void Form8::dispatchClick()
{
    const QString& mode = M.sMODE;
    if (singleColumnOn(P)) return singleColumnSearchClick();
    if (P.form<Form15>().Label1.BackColor() == kEditorCleared) return directOpen();
    if (M.iMROW == 0 && M.iMCOL >= 1) return headerClick();
    // After a cell copy ("CK0") or the received mark's button ("UK") the editor holds a correction
    // like any other: a row picked opens as it would before, once what was not saved is let go.
    if (mode == u"F0" || mode == u"KU" || mode == u"KD" || mode == u"F15" || mode == u"CK0" || mode == u"UK")
        return gatedOpen();
    if (mode == u"GR" || mode == u"F15N") return directOpen();
    if (mode == u"SSC") return textSearchClick();
    if (mode == u"F15HK") return addModeOpen();
    selectionEnd();
}

// The screen decides whether the editor can open beside a list this tall.
void Form8::gatedOpen()
{
    if (MSHFlexGrid1.BackColorFixed() == kWholeListHeading) return directOpen();
    if (!isShown(P, "Form10")) return editorCaptionEnd();
    const int rows = num(Label13.Caption());
    const QString& screen = M.sSCREEN;
    if (rows >= 40 && atLeast(screen, "1600 X 900")) return editorCaptionEnd();
    if (Right(screen, 3) >= u"900" && rows >= 30) return editorCaptionEnd();
    if (rows <= 20 && atLeast(screen, "1280 X 800")) {
        M.iRECNO = num(M.sPKREC);
        fillEditor(M.iRECNO);
        cutToFilledRows(P, MSHFlexGrid1);
        return editorCaptionEnd();
    }
    directOpen();
}

void Form8::directOpen()
{
    M.iRECNO = num(M.sPKREC);
    cutToFilledRows(P, MSHFlexGrid1);
    if (editorFitsUnderList()) {
        // The load writes the header: a click that names no record (a heading, an empty row)
        // loads nothing, and the header goes on numbering the record in hand.
        P.form<Form15>().Label3.setCaption(QStringLiteral("CardNo"));
        fillEditor(M.iRECNO);
    }
    selectionEnd();
}

// The editor is adding a contact: the picked record is taken over as the new one's model.
void Form8::addModeOpen()
{
    M.iRECNO = num(M.sPKREC);
    Form15& editor = P.form<Form15>();
    if (num(Label13.Caption()) < 40) {
        editor.Label1.setBackColor(detail::kRed);
        editor.Label3.setCaption(QStringLiteral("CardNo"));
        editor.Text3.setText(M.sCELL3);
        editor.Command1.setEnabled(false);
        editor.Command3.setEnabled(true);
        P.setFocus(editor.Text6);
        editor.Text6.setSelStart(editor.Text6.Text().size());
        fillEditor(M.iRECNO);
    } else {
        fillEditor(M.iRECNO);
        P.setFocus(MSHFlexGrid1);
    }
    // The header names what the boxes now hold: the add over the model picked, or, when the row
    // named no record, the add as it stood.
    editor.showPickedHeader();
    cutToFilledRows(P, MSHFlexGrid1);
    selectionEnd();
}

// The editor opens under the list window; with the window at the top edge of the screen (the
// bar hidden) it cannot load a record there, and no empty editor is shown in its place.
bool Form8::editorFitsUnderList() const { return Top() != 0; }

// The contact editor fills its fields from the record and shows itself. False when nothing
// was opened.
bool Form8::fillEditor(int& iNO)
{
    if (!editorFitsUnderList()) return false;
    // The flags a picked record starts from, set only when a record is put in hand: a click that
    // opens nothing (a heading, an empty row, a list too tall for the editor, a question answered
    // No) leaves the contact shown with its own flags, which a save would otherwise store.
    if (iNO >= 1 && iNO <= M.iRECCNT) {
        Form15& editor = P.form<Form15>();
        editor.Check8.setValue(ui::vbUnchecked);
        editor.Check9.setValue(ui::vbChecked);
    }
    copySwitchFollowsList();
    P.form<Form10>().GETF15(iNO);
    return true;
}

// The editor's cell-copy switch is off limits while the list shows a single-column search (its
// clicks feed the search box); on any other list it works. The editor stays loaded from one list
// to the next, so the switch is set from the list each time, not only taken away.
void Form8::copySwitchFollowsList()
{
    P.form<Form15>().Check13.setEnabled(MSHFlexGrid1.BackColorFixed() != kSingleColumnHeading);
}

void Form8::plainEnd()
{
    markEditorsRecord();
    Show();
    setBusy(P, false);
}

// Whatever a click did (opened a record, opened nothing, or only moved the grid's row), the list
// ends marking the contact the editor shows. While cells are being copied the cells picked are
// the selection. A new contact being added has no row yet: the list then marks none, rather than
// the row of a contact the editor does not show (the one shown before, or one copied from).
void Form8::markEditorsRecord()
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->Visible()) return;
    if (editor->Check13.Value() == ui::vbChecked) return;
    if (editor->loaded.recno < 1) {
        if (editor->addMarkOn() || editor->boxesHoldAnAdd) MSHFlexGrid1.setHighLight(ui::flexHighlightNever);
        return;
    }
    markRecordInHand(M, MSHFlexGrid1, editor->loaded.recno);
}

void Form8::markEditorsRow(int recno) { markRecordInHand(M, MSHFlexGrid1, recno); }

void Form8::selectionEnd()
{
    ui::FlexGrid& g = MSHFlexGrid1;
    g.setFocusRect(singleColumnOn(P) ? ui::flexFocusNone : ui::flexFocusLight);
    g.setHighLight(ui::flexHighlightAlways);
    g.setSelectionMode(ui::flexSelectionByRow);
    plainEnd();
}

// The header names the record whose boxes are shown: a click that opened nothing (the screen
// or the hidden bar leaves no room for the editor) leaves it as it was.
void Form8::editorCaptionEnd()
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    const int picked = num(M.sPKREC);
    if (editor && picked > 0 && editor->loaded.recno == picked) editor->showPickedHeader();
    placementEnd();
}

// A list window at the top edge stands alone: the bar is out of sight, the editor sits under the
// list. The bar is hidden, not closed: closed, it would lose its criteria, sizes and switches, and
// "QSL検索" would bring it back in its design state.
void Form8::placementEnd()
{
    if (Top() == 0) {
        hideWindows(P, {"Form10"});
        Form15& editor = P.form<Form15>();
        editor.setTop(Height());
        editor.setLeft(Left() + 10);
    }
    selectionEnd();
}

void Form8::List8(int& iNO) { reopen(iNO); }

// List8's work; true when the record was opened in the editor.
bool Form8::reopen(int& iNO)
{
    const QString rows = Trim(Label13.Caption());
    bool opened = false;
    if (!(rows < u"40" && atLeast(M.sSCREEN, "1920 X 1080") && !isShown(P, "Form10")) && fillEditor(iNO)) {
        P.form<Form15>().showPickedHeader();
        opened = true;
    }
    ui::FlexGrid& g = MSHFlexGrid1;
    g.setFocusRect(singleColumnOn(P) ? ui::flexFocusNone : ui::flexFocusLight);
    g.setHighLight(ui::flexHighlightAlways);
    g.setSelectionMode(ui::flexSelectionByRow);
    setBusy(P, false);
    return opened;
}

// Enter opens the selected row's record, or nothing; the pick of the last click stays as it was.
void Form8::MSHFlexGrid1_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13) return;
    P.Beep();
    if (Form26::refuseListPick(P)) return;
    // A row that holds no record (the heading of a list emptied by "CLS X" or a list of marked
    // records without any) has nothing to open: no empty editor names a record 0.
    const int recno = num(Trim(MSHFlexGrid1.TextMatrix(MSHFlexGrid1.Row(), QslCol::RECNO)));
    if (MSHFlexGrid1.Row() < MSHFlexGrid1.FixedRows() || recno < 1 || recno > M.iRECCNT) return;
    if (!editorLetsRowOpen(P, MSHFlexGrid1, MSHFlexGrid1.Row())) return;
    MSHFlexGrid1.setEnabled(true);
    pickClearedByCorner_ = false;
    M.iMROW = MSHFlexGrid1.Row();
    M.iRECNO = num(Trim(MSHFlexGrid1.TextMatrix(M.iMROW, QslCol::RECNO)));
    if (reopen(M.iRECNO)) P.form<Form15>().showPickedHeader(2);
    Show();
}

// While the contact editor holds a record the list marks that record's row: the keys that would
// move the mark elsewhere (and leave another row for Enter and "TOP/修正") move nothing; another
// contact is picked with a click, which asks before typing is dropped.
void Form8::MSHFlexGrid1_KeyDown(int& KeyCode, int)
{
    const auto* editor = static_cast<const Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (!editor || !editor->Visible() || editor->loaded.recno < 1) return;
    for (int moving : {ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyPageUp, ui::vbKeyPageDown, ui::vbKeyHome, ui::vbKeyEnd})
        if (KeyCode == moving) KeyCode = 0;
}

// "TOP/修正": the list mode ends and the main window opens on the picked record.
void Form8::Command3_Click()
{
    P.Beep();
    // The pop-up editor waits to be saved or closed: the list mode does not end under it.
    if (Form26::refuseListPick(P)) return;
    // The contact editor closes: typing in it not yet saved goes only after the user's Yes. The
    // main window opens on the contact the editor holds, which a call search may have loaded in
    // place of the row last clicked; the list marks that one. A new contact given up has no record:
    // the main window opens on the one shown before the add, not on a row a value was copied
    // from; a row opened by Enter or a heading clicked leaves the pick as it was, or none. A pick
    // cleared (the corner clicked) beside the editor still returns on the newest record. Hidden
    // by the list's drag, the editor still closes with the copy window it left up.
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (editor && !editor->mayClose()) return;
    if (editor && editor->Visible()) {
        const bool cleared = pickClearedByCorner_ && num(M.sPKREC) == 0;
        if (editor->recordStoodFor() > 0 && !cleared) M.sPKREC = QString::number(editor->recordStoodFor());
    } else if (const int marked = recordOfMarkedRow(); marked > 0) {
        // Without the editor the list's mark is the pick: the keys, a page turned or listed
        // anew ("TOP" clears the pick), a page resized or a text search's hit may have moved
        // it from the row last clicked, or no row was clicked yet.
        M.sPKREC = QString::number(marked);
    }
    setBusy(P, true);
    M.sMODE2 = QStringLiteral("List8");
    Hide();
    closeWindows(P, {"Form16", "Form9", "Form10", "Form13", "Form14", "Form15", "Form20"});
    if (M.sOWNCALL.isEmpty()) takeSettingsCopyBack();
    M.iRECNO = num(M.sPKREC);
    Form1& main = P.form<Form1>();  // its load shows the record picked (Val(sPKREC)), or the last
    if (M.iRECNO >= kDefaultWindow) main.ABCGET(M.iRECNO, M.sOWNCALL);
    main.setWidth(11960);
    main.setHeight(9120);
    main.Picture2.setTop(260);
    main.Picture2.setLeft(6160);
    main.Picture2.setVisible(true);
    main.Option2.setVisible(false);
    main.Option3.setEnabled(true);
    main.Command27.setEnabled(true);
    main.nameToolRowButton();
    main.Line13.setVisible(false);
    main.Option2.setValue(false);
    main.Option3.setValue(true);
    main.Text43.setText(sixOf(M.sPKREC));
    main.Label33.setCaption(Trim(M.sPKREC));
    M.iRECNO = num(M.sPKREC);
    // The record browser holds 16-bit values: for a record above its reach the thumb stands at
    // its right end and the record is shown by number.
    const int picked = M.iRECNO;
    main.HScroll2.setMin(std::min(picked, kBrowserLimit));
    main.HScroll2.setMax(M.iRECCNT);
    main.HScroll2.setValue(picked);
    if (picked > kBrowserLimit) {
        M.iRECNO = picked;
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        main.Text43.setText(sixOf(M.sPKREC));
        main.Label33.setCaption(Trim(M.sPKREC));
    }
    main.Show();
    M.sMODE = QStringLiteral("List8");
    M.sMODE2 = QStringLiteral("List8");
    setBusy(P, false);
}

// The record of the row the list marks; 0 when the mark stands on no filled row.
int Form8::recordOfMarkedRow() const { return recordOfRow(MSHFlexGrid1.Row()); }

// The record a row of the list shows; 0 for the heading row and for rows the last fill left empty.
int Form8::recordOfRow(int r) const
{
    const ui::FlexGrid& g = MSHFlexGrid1;
    if (r < g.FixedRows() || r >= g.Rows() || r > M.iLSTROWS) return 0;
    const int recno = num(Trim(g.TextMatrix(r, QslCol::RECNO)));
    return recno >= 1 && recno <= M.iRECCNT ? recno : 0;
}

// Without an own call the station values are taken again from the station items in memory, or,
// where memory holds no station, from the copy the work folder keeps.
void Form8::takeSettingsCopyBack()
{
    const QString copy = M.sTMPDIR + M.sOWNCALL + QStringLiteral("QSLI.bak");
    if (M.sTMPDIR.isEmpty() || !readSettingsFileUnlessHeld(copy, M.sQSLI, kStationItems, kOwnCall)) return;
    M.iRECCNT = num(M.sQSLI[kRecordCount]);
    M.sOWNCALL = M.sQSLI[kOwnCall];
    M.sQSLI[kPickMemo] = M.sPKREC;
    rebuildStationFileNames(M);
}

}  // namespace plovane
