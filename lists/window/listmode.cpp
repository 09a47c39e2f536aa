// The list mode's shared steps: layouts, row forms and fills, sizing tables, windows closed.
#include "lists/window/listmode.h"
#include "editor/form15.h"
#include "lists/window/form8.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/listfill.h"
#include "store/modetags.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace plovane::listmode {

using namespace plat::text;

namespace {

constexpr int kKeep = -1;  // a width, heading or alignment the layout leaves as it is

struct ColumnLayout {
    const char* heading;  // nullptr: kept
    int width;
    int cellAlign;
    int headAlign;
};

// Left 1, centre 4, right 7 (all vertically centred).
constexpr ColumnLayout kEntryColumns[kQslRowCells] = {
    {"RecdNo", 800, 7, 7}, {"↓ CALL", 1200, 1, 1}, {"*Name ", 800, 1, 1}, {"Card #", 840, 4, 4},
    {"20' DATE", 1000, 4, 4}, {"Time", 700, 4, 4}, {"Hrs", 450, 1, 4}, {"Mrs", 450, 1, 4},
    {"MHz", 600, 7, 7}, {"Mod", 420, 1, 4}, {"Out", 450, 7, 7}, {"H", 300, 4, 4},
    {"JCC", 750, 1, 4}, {"〒", 400, 1, 4}, {"QTH1", 1580, 1, 4}, {"QTH2", 600, 1, 4},
    {"G.L", 500, 1, 4}, {"Memo1", 1660, 1, 4}, {"Memo2", 1600, 1, 4}, {"", 0, 1, 4},
    {"", 0, 1, kKeep}, {nullptr, 0, kKeep, kKeep},
};

constexpr ColumnLayout kResetColumns[kQslRowCells] = {
    {"RecdNo", 800, 7, 7}, {"↓ CALL", 1200, 1, 1}, {"*Name ", 800, 1, 1}, {"Card #", 840, 4, 4},
    {"20' DATE", 1000, 4, 4}, {"Time", 740, 4, 4}, {"Hrs", 450, 1, 4}, {"Mrs", 450, 1, 4},
    {"MHz", 600, 7, 7}, {"Mod", 420, 1, 4}, {"Out", 450, 7, 7}, {"H", 300, 4, 4},
    {"JCC", 750, 1, 4}, {"〒", 400, 1, 4}, {"QTH1", 1580, 1, 4}, {"QTH2", 600, 1, 4},
    {"G.L", 500, 1, 4}, {"Memo1", 1600, 1, 4}, {"Memo2", 1600, 1, 4}, {"", kKeep, 1, 4},
    {"", kKeep, 1, kKeep}, {nullptr, kKeep, kKeep, kKeep},
};

}  // namespace

QString six(int n) { return Format(double(n), QStringLiteral("00000#")); }

QString sixOf(const QString& text) { return Format(text, QStringLiteral("00000#")); }

void closeWindows(Plovane& P, std::initializer_list<const char*> names)
{
    for (const char* name : names) unloadIfLoaded(P, name);
}

bool editorMayClose(Plovane& P)
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    // Hidden, the editor holds no typing of its own, but the pop-up editor beside it may.
    return !editor || editor->mayClose();
}

bool editorMayHide(Plovane& P)
{
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    return !editor || !editor->Visible() || editor->mayClose(false);
}

void hideWindows(Plovane& P, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        ui::Form* f = P.loadedForm(QString::fromUtf8(name));
        if (!f) continue;
        f->Hide();
        // Hidden, as closed, the text search is over.
        if (qstrcmp(name, "Form14") == 0) textSearchGone(P);
        // The calendar writes only into a shown contact editor: hidden with it, it would stay
        // behind the list with the list's grid greyed for it. Closed, it gives the grid back.
        if (qstrcmp(name, "Form15") == 0) unloadIfLoaded(P, "Form16");
    }
}

void textSearchGone(Plovane& P)
{
    // The text-search mode lasts only while its window is there to take the clicked cells: the
    // list's clicks open contacts again.
    if (P.module1.sMODE == tag::SSC) P.module1.sMODE = tag::F0;
    // The label shows the highest card number or the column-move count: left hidden, the moves
    // would go on under "移動数" with no count to read.
    if (auto* list = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName)))) list->Label4.setVisible(true);
}

bool isShown(Plovane& P, const char* name)
{
    const ui::Form* f = P.loadedForm(QString::fromUtf8(name));
    return f && f->Visible();
}

int rowHeightOf(const QString& letter, int current)
{
    if (letter == u"A") return kRowA;
    if (letter == u"B") return kRowB;
    return current;
}

void layoutList(ui::FlexGrid& list, Layout layout, int formWidth, int count)
{
    const bool entry = layout == Layout::Entry;
    list.setRedraw(false);
    list.Move(200, 510, formWidth - 340, 3600);
    list.setCols(kQslRowCells);
    list.setRows(logTableRows(count));
    for (int r = 0; r < list.Rows(); ++r) list.setRowHeight(r, entry ? kRowA : 240);
    list.setRowHeight(0, kHeadingRow);
    list.setFixedRows(1);
    list.setFixedCols(1);
    // A fresh layout: nothing is moved, the heading is the normal list's.
    list.setBackColorFixed(kNormalHeading);
    list.setForeColorFixed(ui::vbBlack);
    list.setScrollBars(ui::flexScrollVertical);
    if (!entry) list.setMergeCol(QslCol::CALL, true);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.setAllowUserResizing(ui::flexResizeBoth);
    const ColumnLayout* columns = entry ? kEntryColumns : kResetColumns;
    for (int c = 0; c < kQslRowCells; ++c) {
        const ColumnLayout& col = columns[c];
        if (col.heading) list.setTextMatrix(0, c, QString::fromUtf8(col.heading));
        if (col.width != kKeep) list.setColWidth(c, col.width);
        if (col.cellAlign != kKeep) list.setColAlignment(c, col.cellAlign);
        if (col.headAlign != kKeep) list.setColAlignmentFixed(c, col.headAlign);
    }
    list.setRedraw(true);
}

namespace {

using R = CellRule;

// Column 0 as stored, the call with its mark trimmed or after two blanks.
const ListColumns kEntryCells = {
    R::Stored, R::CallMarked, R::Stored, R::Stored, R::DateCut, R::TimeCutTrimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
};
const ListColumns kPageCells = {
    R::Number, R::Stored, R::Stored, R::Stored, R::DateCut, R::TimeCutTrimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
};
// The date in the form the list shows on entry: its column is sized for "yy/mm/dd".
const ListColumns kWindowCells = {
    R::Number, R::Stored, R::Stored, R::Stored, R::DateCut, R::Stored, R::Stored, R::Stored,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored,
};
const ListColumns kDeletedCells = {
    R::NumberBlankLed, R::Stored, R::Trimmed, R::Trimmed, R::DateCut, R::TimeCut, R::Stored, R::Stored,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::Stored,
};

}  // namespace

const ListColumns& cellsOf(RowForm form)
{
    switch (form) {
    case RowForm::Entry: return kEntryCells;
    case RowForm::Page: return kPageCells;
    case RowForm::Window: return kWindowCells;
    case RowForm::Deleted: break;
    }
    return kDeletedCells;
}

void writeRow(ui::FlexGrid& list, int row, const ui::FlexGrid& table, int recno, RowForm form, int position)
{
    const ListColumns& columns = cellsOf(form);
    // Column 0 numbers the row by its record, or in the deleted-record list by its position.
    const int number = form == RowForm::Deleted ? position : recno;
    QStringList cells(kQslRowCells);
    for (int c = 0; c < kQslRowCells; ++c) cells[c] = listCell(columns[size_t(c)], table.cell(recno, c), recno, number);
    list.takeRowTexts(row, cells);
}

void fillList(Plovane& P, ui::FlexGrid& list, const ui::FlexGrid& table, int from, int to, RowForm form)
{
    Module1& M = P.module1;
    // The please-wait notice announces the search its criteria name; a list filled with other
    // rows ends that announcement, which would otherwise stand over rows no search produced.
    unloadIfLoaded(P, "Form13");
    list.setRedraw(false);
    list.setCols(kQslRowCells);
    const int rows = from <= to ? to - from + 1 : 0;
    M.iLSTROWS = rows;
    list.setRows(rows + 1);
    if (rows > 0) listRecordRange(list, 1, table, from, rows, cellsOf(form), {.byRecord = true});
    if (auto* window = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName))); window && &window->MSHFlexGrid1 == &list)
        window->rowCells = &cellsOf(form);
    list.setRedraw(true);
}

void setRowHeights(ui::FlexGrid& list, int h)
{
    for (int r = 1; r < list.Rows(); ++r) list.setRowHeight(r, h);
    list.setRowHeight(0, kHeadingRow);
}

void selectionSettings(ui::FlexGrid& list)
{
    list.setRowHeight(0, kHeadingRow);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.setHighLight(ui::flexHighlightAlways);
    list.setFocusRect(ui::flexFocusNone);
}

Heights rowsPerPageHeights(int rows, bool a, int h, const QString& screen, bool growing)
{
    switch (rows) {
    case 10: return a ? Heights{true, h, h + 980} : Heights{true, h + 20, h + 1020};
    case 20: return a ? Heights{true, h - 40, h + 930} : Heights{true, h + 10, h + 1010};
    case 30: return a ? Heights{true, h - 80, h + 860} : Heights{true, h + 20, h + 1020};
    case 40:
        if (atLeast(screen, "1600 X 900")) return a ? Heights{true, h - (growing ? 130 : 120), h + 860} : Heights{true, h + 10, h + 1010};
        if (atLeast(screen, "1440 X 900")) return {true, h - 1100, h};
        if (a && atLeast(screen, "1024 X 768")) return {true, h + 60, h + 1060};
        return {};
    case 50:
        if (atLeast(screen, "1920 X 1080")) return a ? Heights{true, h - 200, h + 800} : Heights{true, h + 80, h + 1100};
        return {};
    default: return {};
    }
}

Heights pageHeights(int rows, bool a, int h, const QString& screen, bool last)
{
    if (rows == 60 && !(last && a)) rows = 0;  // TOP, and LAST with spacing "B", size 60 rows as any other count
    switch (rows) {
    case 20: return a ? Heights{true, h - 40, h + 930} : Heights{true, h + 10, h + 1010};
    case 30: return a ? Heights{true, h - 110, h + 860} : Heights{true, h + 20, h + 1020};
    case 40:
        if (atLeast(screen, "1600 X 900")) return a ? Heights{true, h - 160, h + 860} : Heights{true, h + 10, h + 1010};
        if (atLeast(screen, "1440 X 900")) return {true, h - 1100, h};
        if (a && atLeast(screen, "1024 X 768")) return {true, h + 60, h + 1060};
        return {};
    case 50:
    case 60:
        if (atLeast(screen, "1920 X 1080")) return {true, h + 80, h + 1100};
        return {};
    default: return a ? Heights{true, h, h + 980} : Heights{true, h + 20, h + 1020};
    }
}

int pageFactor(int rows, bool a, bool last)
{
    switch (rows) {
    case 10: case 20: case 30: case 40: return rows + 2;
    case 50: return last && !a ? 50 : 52;
    case 60: return last && a ? 57 : 0;
    default: return 0;
    }
}

bool isYearCaption(const QString& caption)
{
    const QString t = Trim(caption);
    return t.size() == 4 && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int yearBarLow(const QString& filterYear, int thisYear)
{
    const int year = int(Val(filterYear));
    return (year > 500 && year <= thisYear ? year : thisYear) - 3;
}

int scanSize(const QString& text, int count)
{
    const double n = Val(text);
    if (n >= 1 && n <= count) return int(n);
    return count < kDefaultWindow ? count : kDefaultWindow;
}

int takeScanSize(Module1& M, const QString& text)
{
    const int w = scanSize(text, M.iRECCNT);
    M.sQSLSET[kListSize] = num(text) == w ? text : Str(w);
    return w;
}

void keepFilledRows(Plovane& P, ui::FlexGrid& list)
{
    list.setRows(P.module1.iLSTROWS + 1);
    if (P.module1.iLSTROWS > 0) list.setRow(P.module1.iLSTROWS);
}

void cutToFilledRows(Plovane& P, ui::FlexGrid& list) { list.setRows(P.module1.iLSTROWS + 1); }

}  // namespace plovane::listmode

namespace plovane {

bool Form8::listShowsHeadingOnly() const { return MSHFlexGrid1.Height() < 2 * listmode::kHeadingRow; }

int Form8::shownListRows() const
{
    if (listShowsHeadingOnly()) return 0;
    return std::clamp(M.iLSTROWS, 0, MSHFlexGrid1.Rows() - 1);
}

}  // namespace plovane
