// The detailed list's row pick (the record onto the card), its close "CLS" (the main window's
// normal layout back), the mouse tool, the drag handle "M" and the range line's press.
#include "store/outsideprograms.h"
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "platform/ui/input.h"
#include "store/folders.h"
#include "store/logtables.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace detail;

void Form7::wireRowPick()
{
    MSHFlexGrid1.onClick = [this] { MSHFlexGrid1_Click(); };
    MSHFlexGrid1.onMouseDown = [this](int b, int s, double x, double y) { MSHFlexGrid1_MouseDown(b, s, x, y); };
    MSHFlexGrid1.onMouseMove = [this](int b, int s, double x, double y) { MSHFlexGrid1_MouseMove(b, s, x, y); };
    MSHFlexGrid1.onKeyUp = [this](int& k, int s) { MSHFlexGrid1_KeyUp(k, s); };
    Command6.onClick = [this] { Command6_Click(); };
    Command4.onMouseDown = [this](int b, int s, double x, double y) { Command4_MouseDown(b, s, x, y); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onMouseDown = [this](int b, int s, double x, double y) { Command5_MouseDown(b, s, x, y); };
    Label22.onMouseDown = [this](int b, int s, double x, double y) { Label22_MouseDown(b, s, x, y); };
    Label22.onMouseMove = [this](int b, int s, double x, double y) { Label22_MouseMove(b, s, x, y); };
    Label17.onMouseDown = [this](int b, int s, double x, double y) { Label17_MouseDown(b, s, x, y); };
}

// The clicked row's record onto the main window's card.
void Form7::MSHFlexGrid1_Click() { pickRow(MSHFlexGrid1.MouseRow()); }

// Up, Down, the page keys, Home and End moved the current row: its record goes onto the card, so
// the row highlighted is always the card's record.
void Form7::MSHFlexGrid1_KeyUp(int& KeyCode, int Shift)
{
    ui::FlexGrid& list = MSHFlexGrid1;
    const int keys[] = {ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyPageUp, ui::vbKeyPageDown, ui::vbKeyHome, ui::vbKeyEnd};
    if (std::find(std::begin(keys), std::end(keys), KeyCode) == std::end(keys)) return;
    const int onCard = P.form<Form1>().shownRecord();
    if (list.Row() < list.FixedRows() || recordOfRow(list.Row()) == onCard) return;
    pickRow(list.Row());
}

int Form7::recordOfRow(int row) const
{
    const ui::FlexGrid& list = MSHFlexGrid1;
    if (row < list.FixedRows() || row >= list.Rows()) return 0;
    ui::CellBuffer buf;
    return recnoOfCell(list.cellView(row, QslCol::RECNO, buf).toString());
}

int Form7::rowOfRecord(int recno) const
{
    const ui::FlexGrid& list = MSHFlexGrid1;
    const int first = list.FixedRows(), last = list.Rows() - 1;
    if (recno < 1 || last < first) return 0;
    // The rows list their records in order, mostly one after another: the row counted from the
    // first one's record is tried first, then every row.
    const int guess = first + recno - recordOfRow(first);
    if (guess >= first && guess <= last && recordOfRow(guess) == recno) return guess;
    for (int r = first; r <= last; ++r)
        if (recordOfRow(r) == recno) return r;
    return 0;
}

void Form7::highlightRecord(int recno)
{
    ui::FlexGrid& list = MSHFlexGrid1;
    const int at = rowOfRecord(recno);
    // The delete mark acts on the card's record: it is offered exactly while the list highlights
    // that record's row, from the opening on, and not for a record the list does not hold.
    Command6.setEnabled(at != 0);
    if (at == 0) {
        // No row: the heading is the current row, which no highlight marks.
        if (list.Row() != 0) list.setRow(0);
        return;
    }
    if (list.Row() != at) selectRow(list, at);
}

void Form7::redrawRecordRow(int recno)
{
    const int at = rowOfRecord(recno);
    if (at == 0 || !rowForm.cells) return;
    ui::FlexGrid& list = MSHFlexGrid1;
    QslRow row;
    if (rowForm.fromFile) {
        const QString path = logFilePath(M);
        row = listedFileRecordRow(path.isEmpty() ? nullptr : readLogRecords(path, recno, recno), recno, *rowForm.cells);
    } else {
        row = listedRecordRow(P.form<Form8>().MSHFlexGrid2, recno, *rowForm.cells);
    }
    for (int c : {QslCol::LISTNO, QslCol::RECNO}) row[size_t(c)] = list.TextMatrix(at, c);
    setTableRow(list, at, row);
}

// The row's record onto the main window's card; a correction the user typed on the card is not
// dropped without a question, and kept (the card's row highlighted again) when it is to go on.
// Every row with a call fills the card, the heading too (it shows the card's work row again).
void Form7::pickRow(int row)
{
    Form1& main = P.form<Form1>();
    const int picked = recordOfRow(row);
    // The heading shows the card's record again. A card that holds none (a call no contact has,
    // a new contact) has nothing to show again: the work row holds only the last row a search or
    // a listing went over, another contact's, and the entry on the card goes on as it was.
    if (row < MSHFlexGrid1.FixedRows() && main.shownRecord() == 0) return;
    const QString step = picked >= 1 ? QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(picked))
                                     : QStringLiteral("カードを表示し直しますか");
    if (!MSHFlexGrid1.TextMatrix(row, 1).isEmpty() && !main.mayLeaveCorrection(step, QStringLiteral("詳細 List"))) {
        highlightRecord(main.shownRecord());
        return;
    }
    setBusy(P, true);
    M.sOWNCALL = Trim(M.sQSLSET[kPrefix]);
    rebuildStationFileNames(M);
    M.sMODE = QStringLiteral("List7");
    startMouseTool(P);
    M.sKEYCALL = UCase(Trim(Text1.Text()));
    if (M.sKEYCALL.isEmpty()) M.sKEYCALL = kOff;
    M.sKEYJCC = Trim(Text2.Text());
    if (M.sKEYJCC.isEmpty()) M.sKEYJCC = kOff;
    ui::FlexGrid& list = MSHFlexGrid1;
    M.iMROW = row;
    M.iMCOL = list.MouseCol();
    list.setFocusRect(ui::flexFocusHeavy);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    M.sMODE2 = list.TextMatrix(0, 0);
    QString* cells[] = {&M.sCELL0, &M.sCELL1, &M.sCELL2, &M.sCELL3, &M.sCELL4};
    for (int c = 0; c < 5; ++c) *cells[c] = list.TextMatrix(M.iMROW, c);
    M.sPKREC = list.TextMatrix(M.iMROW, QslCol::RECNO);
    if (M.sPKREC.isEmpty()) M.sPKREC = M.sCELL0;
    M.sCELLRC = list.TextMatrix(0, 0);
    M.sQSLI[kPickRec] = M.sPKREC;
    if (M.sCELLRC == u"ListNo") {
        main.Label21.setVisible(false);
        main.Command14.setVisible(false);
    }
    if (!M.sCELL1.isEmpty()) {
        M.iRECNO = num(M.sPKREC);
        main.ABCGET(M.iRECNO, M.sOWNCALL);
        const int yy = num(Left(M.sCELL4, 2));
        M.sCOLSEL = yy >= 60 && yy <= 99 ? QStringLiteral("19'") : QStringLiteral("20'");
        list.setTextMatrix(0, QslCol::DATE, M.sCOLSEL + QStringLiteral(" DATE"));
    }
    // A row without a record (the empty row ending a long list) loads nothing: the card's row
    // stays the highlighted one.
    highlightRecord(main.shownRecord());
    browserOnCard(main, M.iRECCNT);
    Label6.setCaption(kOff);
    Label7.setCaption(kOff);
    list.setRedraw(true);
    list.setFocusRect(ui::flexFocusLight);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.SetFocus();
    Show();
    setBusy(P, false);
}

// The list takes the keyboard and the wheel while the mouse is over it.
void Form7::MSHFlexGrid1_MouseDown(int Button, int Shift, double X, double Y) { MSHFlexGrid1.SetFocus(); }
void Form7::MSHFlexGrid1_MouseMove(int Button, int Shift, double X, double Y) { MSHFlexGrid1.SetFocus(); }

void Form7::Command4_MouseDown(int Button, int Shift, double X, double Y) { startMouseTool(P); }

// "CLS": the list closed, nothing picked, no criteria, the main window browsing from the newest.
void Form7::Command4_Click()
{
    // Closing puts the newest record on the card: a correction typed there is asked for.
    if (!P.form<Form1>().mayLeaveCorrection(QStringLiteral("詳細 List を閉じますか"), QStringLiteral("詳細 List"))) return;
    setBusy(P, true);
    unloadIfLoaded(P, "Form4");
    unloadIfLoaded(P, "Form5");
    P.Unload(*this);
    hideNotice();
    M.sPKREC.clear();
    M.sMODE = QStringLiteral("ST");
    M.sMODE2 = QStringLiteral("List7");
    for (QString* key : {&M.sKEYCALL, &M.sKEYJCC, &M.sKEYMHZ, &M.sKEYMODE, &M.sKEYCARD}) *key = kOff;
    if (ui::Form* stats = P.loadedForm(QStringLiteral("Form9")); stats && stats->Visible()) stats->Hide();
    restoreMainWindow();
    setBusy(P, false);
}

void Form7::restoreMainWindow()
{
    const int barHeight = P.form<Form10>().Height();
    Form1& main = P.form<Form1>();
    // The window keeps its left edge: no handler keeps another one for it.
    main.Move(main.Left(), barHeight, 11960, 9120);
    main.Picture2.setLeft(6160);
    main.Label21.setVisible(false);
    main.Command14.setVisible(false);
    main.Show();
    main.Timer1.setEnabled(true);
    main.nameToolRowButton();
    main.Label58.setCaption(QStringLiteral("-------- QSL Rcod 選択 ---------"));
    const int count = M.iRECCNT;
    main.HScroll1.setEnabled(false);
    main.HScroll2.setEnabled(true);
    main.HScroll2.setMin(1);
    main.HScroll2.setMax(std::clamp(count, 1, 32767));
    main.HScroll2.setValue(std::clamp(count, 1, 32767));
    main.Option2.setVisible(true);
    main.Option3.setVisible(true);
    main.Option2.setValue(false);
    main.Option3.setValue(true);
    // "QSL保存" stays off: the card browses a stored record, which it would store again as a copy.
    for (ui::CommandButton* b : {&main.Command3, &main.Command4, &main.Command18}) b->setEnabled(true);
    main.Command2.setEnabled(false);
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    M.sQSLI[kListYear] = Left(Trim(log.TextMatrix(1, QslCol::DATE)), 4);
    M.sMODE = QStringLiteral("ST");
    M.sMODE2 = QStringLiteral("ST");
    // The card shows the newest record the number box names, also when the browser stood there
    // already and showed nothing: a record picked from the list must not stay on the card under
    // the newest one's number.
    M.iRECNO = count;
    main.ABCGET(M.iRECNO, M.sOWNCALL);
    main.Text43.setText(sixDigits(count));
    main.Label33.setCaption(sixDigits(count));
    main.Show();
}

// "Mus": the mouse tool, or its installer and a word that the tool is not available.
void Form7::Command5_MouseDown(int Button, int Shift, double X, double Y)
{
    if (!startMouseTool(P)) {
        setBusy(P, true);
        installMouseTool(P);
        setBusy(P, false);
        tellMouseToolUnavailable(P);
    }
}

void Form7::Label22_MouseDown(int Button, int Shift, double X, double Y) { unloadIfLoaded(P, "Form9"); }

void Form7::Label22_MouseMove(int Button, int Shift, double X, double Y)
{
    if (Button == ui::vbLeftButton) DragMove();
}

void Form7::Label17_MouseDown(int Button, int Shift, double X, double Y)
{
    Form1& main = P.form<Form1>();
    main.setHeight(10515);
    M.sCOLSEL = QStringLiteral("Z");
    main.Label27.setCaption(QStringLiteral("???"));
    main.Label33.setCaption(QStringLiteral("???"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Combo1, &main.Combo2, &main.Text36})
        c->setBackColor(kPaleYellow);
}

}  // namespace plovane
