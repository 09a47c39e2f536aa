// The flex grid's own state: its shape, change notices and redraw, current cell and selection, appearance.
#include "platform/ui/flexgrid.h"

#include "platform/ui/cellstore.h"

#include <algorithm>

namespace ui {

// The grid starts with a store of its own and 2 rows that have no store row (-1). It also starts
// with 2 columns that have no texts yet. FixedRows, FixedCols and the current cell come from the
// member defaults.
FlexGrid::FlexGrid(Form& f, QString name, Control* container)
    : Control(f, std::move(name), container), store_(std::make_shared<CellStore>()) {
    rows_ = 2;
    rowIds_.assign(2, -1);
    cols_.resize(2);
    fitPlaces();
}

// ---- change notification

void FlexGrid::notify(Prop p) {
    // While Redraw is True the view hears of each change at once. Otherwise only the kind's bit is
    // set, so many changes of one kind later give a single notice.
    if (redraw_) changed(p);
    else pending_ |= 1u << unsigned(p);
}

void FlexGrid::setRedraw(bool on) {
    if (redraw_ == on) return;
    redraw_ = on;
    if (!on) return;
    // The held bits are taken and cleared first. Each kind then gets at most one notice, in the
    // fixed order Grid, GridCells, Selection.
    const std::uint32_t held = pending_;
    pending_ = 0;
    for (Prop p : {Prop::Grid, Prop::GridCells, Prop::Selection})
        if (held & (1u << unsigned(p))) changed(p);
}

void FlexGrid::setInt(int& field, int value, Prop p) {
    // An unchanged value sends no notice.
    if (field == value) return;
    field = value;
    notify(p);
}

void FlexGrid::setColour(Color& field, Color value) {
    if (field == value) return;
    field = value;
    notify(Prop::Grid);
}

// ---- shape

void FlexGrid::keepCursorInside() {
    // The last indices are floored at 0, so an empty grid gives 0 rather than -1. The cursor
    // values are only ever lowered. TopRow is also held at or above FixedRows: with 5 rows, 1
    // fixed and TopRow 7, min(7, 4) = 4 and max(1, 4) = 4.
    const int lastRow = std::max(rows_ - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    row_ = std::min(row_, lastRow);
    rowSel_ = std::min(rowSel_, lastRow);
    col_ = std::min(col_, lastCol);
    colSel_ = std::min(colSel_, lastCol);
    topRow_ = std::max(fixedRows_, std::min(topRow_, lastRow));
}

void FlexGrid::setRows(int n) {
    if (n < 0 || n == rows_) return;
    // The store rows of the rows being cut are dropped while rowIds_ still names them. New rows
    // get -1, an empty row with no store row.
    for (int r = n; r < rows_; ++r) dropRow(rowIds_[size_t(r)]);
    rows_ = n;
    rowIds_.resize(size_t(n), -1);
    for (Column& c : cols_)
        if (!c.back.empty()) c.back.resize(rows_, 0);
    if (!rowHeights_.empty()) rowHeights_.resize(rows_, -1);
    fixedRows_ = std::min(fixedRows_, rows_);
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setCols(int n) {
    if (n < 0 || n == Cols()) return;
    cols_.resize(n);  // new columns are empty: they take no store column until written
    // Must follow the resize so that places_ has one entry per column again.
    fitPlaces();
    fixedCols_ = std::min(fixedCols_, n);
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > rows_) return;
    fixedRows_ = n;
    // Pulls TopRow up to at least n: with FixedRows 3 and TopRow 1, TopRow becomes 3.
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setFixedCols(int n) {
    // n == Cols is accepted: every column fixed.
    if (n < 0 || n > Cols()) return;
    setInt(fixedCols_, n, Prop::Grid);
}

// ---- current cell and selection

void FlexGrid::forEachSelectedCell(const std::function<void(int, int)>& fn) const {
    // Row and RowSel may come in either order. With Row 5 and RowSel 2 the block covers rows 2..5.
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (inGrid(r, c)) fn(r, c);
}

void FlexGrid::setRow(int r) {
    if (!inRows(r)) return;
    // The notice goes out even when the row does not change.
    row_ = rowSel_ = r;
    colSel_ = col_;
    notify(Prop::Selection);
}

void FlexGrid::setCol(int c) {
    if (!inCols(c)) return;
    col_ = colSel_ = c;
    rowSel_ = row_;
    notify(Prop::Selection);
}

void FlexGrid::setRowSel(int r) {
    // Only moves the selection's far corner; the current cell stays.
    if (inRows(r)) setInt(rowSel_, r, Prop::Selection);
}

void FlexGrid::setColSel(int c) {
    if (inCols(c)) setInt(colSel_, c, Prop::Selection);
}

void FlexGrid::setTopRow(int r) {
    // TopRow must be a scrolling row: FixedRows <= r < Rows.
    if (r >= fixedRows_ && r < rows_) setInt(topRow_, r, Prop::Selection);
}

void FlexGrid::setMouseCell(int row, int col) {
    // No notice is sent: handlers read these, and the view draws nothing from them.
    mouseRow_ = row;
    mouseCol_ = col;
}

// ---- appearance

int FlexGrid::ColWidth(int col) const {
    if (!inCols(col)) return 0;
    // A stored -1 reads as the default, 960. A stored 0, a hidden column, reads as 0.
    return cols_[col].width < 0 ? kDefaultColWidth : cols_[col].width;
}

void FlexGrid::setColWidth(int col, int twips) {
    // -1 brings back the default width; widths below -1 are ignored.
    if (inCols(col) && twips >= -1) setInt(cols_[col].width, twips, Prop::Grid);
}

int FlexGrid::RowHeight(int row) const {
    if (!inRows(row)) return 0;
    // An empty vector means every row has the default height.
    if (rowHeights_.empty() || rowHeights_[row] < 0) return kDefaultRowHeight;
    return rowHeights_[row];
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (!inRows(row) || twips < -1) return;
    // The first height set makes one entry per row, all -1. Setting -1 before any height is set
    // makes nothing.
    if (rowHeights_.empty()) {
        if (twips == -1) return;
        rowHeights_.assign(rows_, -1);
    }
    setInt(rowHeights_[row], twips, Prop::Grid);
}

int FlexGrid::ColAlignment(int col) const { return inCols(col) ? cols_[col].align : 0; }
int FlexGrid::ColAlignmentFixed(int col) const { return inCols(col) ? cols_[col].alignFixed : 0; }
bool FlexGrid::MergeCol(int col) const { return inCols(col) && cols_[col].merge; }

void FlexGrid::setColAlignment(int col, int align) {
    // Only 0..9 are accepted, flexAlignLeftTop through flexAlignGeneral.
    if (inCols(col) && align >= 0 && align <= flexAlignGeneral) setInt(cols_[col].align, align, Prop::Grid);
}

void FlexGrid::setColAlignmentFixed(int col, int align) {
    if (inCols(col) && align >= 0 && align <= flexAlignGeneral) setInt(cols_[col].alignFixed, align, Prop::Grid);
}

void FlexGrid::setMergeCol(int col, bool on) {
    if (!inCols(col) || cols_[col].merge == on) return;
    cols_[col].merge = on;
    notify(Prop::Grid);
}

void FlexGrid::setMergeCells(int how) { setInt(mergeCells_, how, Prop::Grid); }

Color FlexGrid::cellBackColor(int row, int col) const {
    if (!inGrid(row, col) || cols_[col].back.empty()) return 0;
    return cols_[col].back[row];
}

// Has no bounds check: the callers pass only cells inside the grid. A column's colour vector is
// made on the first nonzero colour, so clearing an uncoloured column takes no memory.
void FlexGrid::colourCell(int row, int col, Color c) {
    std::vector<Color>& back = cols_[col].back;
    if (back.empty()) {
        if (c == 0) return;
        back.assign(rows_, 0);
    }
    back[row] = c;
}

void FlexGrid::setCellBackColor(Color c) {
    // With FillStyle 1 every selected cell is coloured. Otherwise only the current cell is
    // coloured, and only when it lies inside the grid. The GridCells notice is sent in every case.
    if (fillStyle_ == flexFillRepeat)
        forEachSelectedCell([&](int r, int col) { colourCell(r, col, c); });
    else if (inGrid(row_, col_))
        colourCell(row_, col_, c);
    notify(Prop::GridCells);
}

void FlexGrid::setFillStyle(int s) { fillStyle_ = s; }  // nothing to show
// Both fixed-cell colours report their changes as Prop::Grid.
void FlexGrid::setBackColorFixed(Color c) { setColour(backColorFixed_, c); }
void FlexGrid::setForeColorFixed(Color c) { setColour(foreColorFixed_, c); }
void FlexGrid::setHighLight(int h) { setInt(highLight_, h, Prop::Grid); }
void FlexGrid::setFocusRect(int f) { setInt(focusRect_, f, Prop::Grid); }
void FlexGrid::setSelectionMode(int m) { setInt(selectionMode_, m, Prop::Grid); }
void FlexGrid::setScrollBars(int s) { setInt(scrollBars_, s, Prop::Grid); }
void FlexGrid::setAllowUserResizing(int r) { setInt(allowUserResizing_, r, Prop::Grid); }

}  // namespace ui
