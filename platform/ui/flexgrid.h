// The flex grid of the window model: text cells, current cell and selection, colours, sorting, redraw.
// Its files by concern: flexgrid.cpp (shape, notices, selection, appearance), flexgridtexts.cpp (the
// cells and the rows shared through cellstore.h, over arena.h's memory), flexgridsort.cpp (sorting and
// moves), flexgridprops.cpp (properties by name); cellsource.h is what a source of rows provides.
#pragma once

#include "platform/ui/cellsource.h"
#include "platform/ui/control.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class CellStore;
struct ShownColumns;

// Sort settings (the grid's flexSort values).
enum FlexSort {
    flexSortNone = 0,
    flexSortGenericAscending = 1,
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
    flexSortCustom = 9
};

// Cell alignments (ColAlignment, ColAlignmentFixed): horizontal part x 3 + vertical part.
enum FlexAlign {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9  // text left, numbers right
};

enum FlexFillStyle { flexFillSingle = 0, flexFillRepeat = 1 };
enum FlexFocusRect { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
enum FlexHighLight { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
enum FlexSelectionMode { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
enum FlexMergeCells {
    flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2, flexMergeRestrictColumns = 3,
    flexMergeRestrictAll = 4
};
enum FlexScrollBars { flexScrollNone = 0, flexScrollHorizontal = 1, flexScrollVertical = 2, flexScrollBoth = 3 };
enum FlexResize { flexResizeNone = 0, flexResizeColumns = 1, flexResizeRows = 2, flexResizeBoth = 3 };

constexpr Color vbButtonText = 0x80000012;

// Rules where the runtime raises an error, here made quiet so that no handler can crash on them:
// - reading a cell outside the grid gives "" (its width, height or alignment 0), writing does nothing;
// - Row, Col, RowSel, ColSel, TopRow outside the grid, FixedRows above Rows, FixedCols above Cols,
//   and negative Rows or Cols are ignored;
// - RemoveItem of a fixed row, of a row outside the grid, or of the only non-fixed row does nothing;
//   AddItem with an index outside 0..Rows does nothing.
// A new grid has 2 rows and 2 columns, one of each fixed, the current cell (1, 1).
// The view is told of changes as Prop::Grid (shape, widths, heights, settings: re-read it all),
// Prop::GridCells (texts and cell colours) and Prop::Selection (current cell, selection, top row).
// Storage: the texts live in a store of rows that grids share (copyTextsFrom, setRowsFrom, a
// snapshot); a grid keeps only the store row of each of its rows, so inserting, removing and
// sorting rows moves numbers, not texts. A grid that writes a row other holders still see writes
// a copy of that row (copy on write). Texts are kept in blocks of rows per column, made when a
// cell of the block is first read or written: a column nobody reads takes no memory. Cell colours
// and row heights take memory only once one of them is set.
class FlexGrid : public Control {
public:
    FlexGrid(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "FlexGrid"; }
    bool focusable() const override { return true; }

    // ---- shape. Growing adds empty cells; shrinking drops the rows or columns at the end.
    // Rows below FixedRows lower FixedRows with it (the same for columns).
    int Rows() const { return rows_; }
    void setRows(int n);
    int Cols() const { return int(cols_.size()); }
    void setCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // ---- texts
    QString TextMatrix(int row, int col) const;
    // The cell's text itself, without a copy: for readers that go over many cells (an empty text
    // outside the grid). Valid until the grid next changes.
    const QString& cell(int row, int col) const { return inGrid(row, col) ? at(row, col) : noText(); }
    // The cell's text for a reader that compares it at once: the text kept, or for a cell not
    // made yet its source's view of it (CellSource::view), which makes and keeps nothing. Valid
    // until buf is used again or the grid changes.
    QStringView cellView(int row, int col, CellBuffer& buf) const;
    // The rows first .. last (those inside the grid) one of whose cells may contain text, each
    // with the columns whose cells may: a cell left out does not contain it, as the grid's source
    // tells without the cell being read (the cells of a column written anew, a renumbering, are
    // looked at themselves).
    struct RowCols {
        int row;
        ColumnBits cols;
    };
    std::vector<RowCols> cellsThatMayHold(int first, int last, QStringView text) const;
    // The same for the rows given (in order).
    std::vector<RowCols> cellsThatMayHold(const std::vector<int>& rows, QStringView text) const;
    // The same for cells read narrowed to ASCII (text already narrowed).
    std::vector<RowCols> cellsThatMayHoldNarrowed(int first, int last, QStringView text) const;
    // The rows of first .. last with a cell that may hold a full-width letter, digit or sign or the
    // ideographic space (CellSource::mayHoldWideAscii): the cells of the others read narrowed to
    // ASCII are the cells as they stand.
    std::vector<int> rowsThatMayHoldWideAscii(int first, int last) const;
private:
    std::vector<RowCols> cellsThatMayHold(int first, int last, QStringView text, bool narrowed) const;
public:
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text. Setting it with FillStyle = 1 fills every selected cell.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text);
    // Inserts a row at index (-1: after the last row); the tab-separated parts fill columns 0, 1, ...
    // (parts beyond the last column are dropped). Rows after it move down one place.
    void AddItem(const QString& tabbedCells, int index = -1);
    void RemoveItem(int index);
    // Empties every cell's text and colour; the shape, widths and settings stay.
    void Clear();
    // Every cell text of source, with its number of rows and columns: the grid's own settings
    // (widths, alignments, colours, current cell) stay. The texts are not copied: the rows are
    // shared with source until one of the two grids changes them.
    void copyTextsFrom(const FlexGrid& source);
    // Rows first .. first + source->rows() - 1 (those inside the grid) take their texts from
    // source, made when first read (a block of rows of a column at a time); column c of the grid
    // is column c of source (columns past source's are empty). The other rows keep their texts,
    // each written again into the grid's new store: a caller about to drop rows drops them first.
    void setRowsFrom(int first, std::shared_ptr<const CellSource> source);
    // Column col of rows first .. first + texts.size() - 1 (those inside the grid) takes texts;
    // the other rows keep theirs. The column's texts are kept apart from the rows the grid shares,
    // so a column written anew (a renumbering) copies no row.
    void setColumnTexts(int col, int first, std::vector<QString> texts);
    // Column col of rows first .. last (those inside the grid) reads as each row's place, in the
    // form format writes it; the other rows keep their texts. The numbers go with their rows as
    // texts do (a row moved, inserted or removed later keeps the number it was given), a cell
    // written later takes its text, and each text is made when first read: a renumbering of the
    // whole log writes no text.
    void setColumnNumbers(int col, int first, int last, NumberText format);
    // The number cell (row, col) of a column of numbers reads as (its text is format(n)), for a
    // reader that wants the number rather than its text; null when the cell is a text (a column
    // of texts, a row given no number, a cell written since).
    NumberText cellNumber(int row, int col, int& n) const;
    // The source (of setRowsFrom) and its row that row shows, when every column of cols shows
    // that source row's text of the same column, unchanged since the source made it: a reader
    // may then go to what the source made the row from. Null otherwise.
    const CellSource* sourceRow(int row, const std::vector<int>& cols, int& sourceRow) const;
    // The grid's texts as they are now, for a reader that outlives them (a list made from a
    // table cell by cell): later changes of the grid do not show in it.
    class Snapshot {
    public:
        int rows() const { return int(rowIds_.size()); }
        int cols() const { return int(storeCols_.size()); }
        const QString& cell(int row, int col) const;  // "" outside
        QStringView cellView(int row, int col, CellBuffer& buf) const;  // as FlexGrid::cellView
        ColumnBits mayHold(int row, QStringView text) const;  // as FlexGrid::cellsThatMayHold, one row
        bool mayHoldWideAscii(int row) const;  // as FlexGrid::rowsThatMayHoldWideAscii, one row
        ColumnBits mayHoldNarrowed(int row, QStringView text) const;  // as FlexGrid::cellsThatMayHoldNarrowed, one row
    private:
        friend class FlexGrid;
        std::shared_ptr<CellStore> store_;
        std::vector<std::int32_t> rowIds_;
        std::vector<int> storeCols_;
        std::vector<std::shared_ptr<const void>> holds_;  // the columns of numbers kept for it
        std::shared_ptr<const ShownColumns> shown_;  // how the grid showed the store
    };
    Snapshot snapshot() const;
    // The log tables' row helpers: the cells of a row as a list, and as one tab-joined text.
    void setRowTexts(int row, const QStringList& cells);  // missing cells become "", extras are dropped
    // The same with the texts moved into the row, for bulk fills: cells is left with empty texts.
    void takeRowTexts(int row, QStringList& cells);
    QStringList rowTexts(int row) const;
    QString rowText(int row) const;  // tab-joined, the form AddItem takes

    // ---- current cell and selection. Setting Row or Col collapses the selection onto the
    // current cell (RowSel = Row, ColSel = Col); a block is selected by setting Row and Col first,
    // then RowSel and ColSel. Shrinking the grid pulls them back inside it.
    int Row() const { return row_; }
    void setRow(int r);
    int Col() const { return col_; }
    void setCol(int c);
    int RowSel() const { return rowSel_; }
    void setRowSel(int r);
    int ColSel() const { return colSel_; }
    void setColSel(int c);
    // The first scrolling row shown at the top (FixedRows .. Rows-1).
    int TopRow() const { return topRow_; }
    void setTopRow(int r);
    // The cell under the mouse, kept by the user-input side before it raises the mouse events.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    void setMouseCell(int row, int col);

    // ---- appearance
    // ColWidth in twips; 0 hides the column, -1 gives back the default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // RowHeight in twips; -1 gives back the default height.
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;       // FlexAlign of the scrolling cells
    void setColAlignment(int col, int align);
    int ColAlignmentFixed(int col) const;  // FlexAlign of the fixed (heading) cells
    void setColAlignmentFixed(int col, int align);
    bool MergeCol(int col) const;          // the column may merge equal neighbouring cells
    void setMergeCol(int col, bool on);
    int MergeCells() const { return mergeCells_; }
    void setMergeCells(int how);

    // CellBackColor reads the current cell's colour (0: not set, the view paints BackColor or
    // BackColorFixed). Setting it colours the current cell, or every selected cell when
    // FillStyle = 1; 0 takes a cell back to the standard colour.
    Color CellBackColor() const { return cellBackColor(row_, col_); }
    void setCellBackColor(Color c);
    Color cellBackColor(int row, int col) const;  // any cell, for the view and the printers
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);

    Color BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(Color c);
    Color ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(Color c);
    int HighLight() const { return highLight_; }
    void setHighLight(int h);
    int FocusRect() const { return focusRect_; }
    void setFocusRect(int f);
    int SelectionMode() const { return selectionMode_; }
    void setSelectionMode(int m);
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int s);
    int AllowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(int r);

    // ---- reordering
    // Sort = how: sorts the rows Row..RowSel (all scrolling rows when Row = RowSel) by the
    // columns Col..ColSel taken left to right. The order is stable: rows with equal keys keep
    // their order. Texts compare by UTF-16 code units; the case-blind settings (1, 2, 5, 6) fold
    // letter case first. Generic (1, 2) compares two numeric texts by value, puts numbers before
    // other texts and compares the rest as text; numeric (3, 4) compares the Val of each text.
    // Descending settings reverse the order of unequal rows only. None (0) and custom (9) do nothing.
    void setSort(int how);
    // The same over rows first..last with any key columns, in the order given.
    void sortRows(int first, int last, const std::vector<int>& keyCols, int how);
    // Rows first .. first + order.size() - 1 take the rows order names, in that order (order
    // holds each of those rows once, else nothing moves): an order found by the caller, applied
    // as a sort applies its own.
    void applyRowOrder(int first, const std::vector<int>& order);
    // The same for the rows' texts only: the cells' colours and the rows' heights stay in their
    // places, as when every row's texts are written anew.
    void applyRowOrderToTexts(int first, const std::vector<int>& order);
    // The columns keep their cells, widths and alignments wherever they are drawn: a column is
    // always addressed by its own number, and a move changes only the order in which the view
    // draws the columns (as a table header's visual index stands apart from its logical one).
    // ColPosition(index) = position: the column drawn at place index moves to place position and
    // the columns drawn in between shift one place towards where it was.
    void setColPosition(int index, int position);
    // The column drawn at place, and the place column is drawn at (each itself outside the grid).
    int columnAt(int place) const { return inCols(place) ? places_[size_t(place)] : place; }
    int placeOf(int col) const;
    // Every column drawn at its own place again.
    void resetColPositions();
    bool colsMoved() const;

    // ---- redraw. While False the grid changes silently; switching back to True tells the
    // view once about each kind of change made meanwhile.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);

    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;
    // The grid's shape and current cell, then every row as "row: tab-joined cells".
    QString dump() const override;

    static constexpr int kDefaultColWidth = 960;
    static constexpr int kDefaultRowHeight = 240;

private:
    struct Column {
        int storeCol = -1;          // the store's column of its texts; -1: none written yet
        std::shared_ptr<const void> hold;  // a column of numbers: what keeps its numbers in the store
        std::vector<Color> back;    // empty until a colour is set, then one per row
        int width = -1;             // -1: the default width
        int align = flexAlignGeneral;
        int alignFixed = flexAlignGeneral;
        bool merge = false;
    };

    bool inRows(int r) const { return r >= 0 && r < rows_; }
    bool inCols(int c) const { return c >= 0 && c < Cols(); }
    bool inGrid(int r, int c) const { return inRows(r) && inCols(c); }
    const QString& at(int row, int col) const;
    static const QString& noText();
    QString& writable(int row, int col);  // the cell's text to write, its row copied first when shared
    int ownRow(int row);                  // the row's store row for writing all of it anew
    std::vector<int> storeCols() const;  // the store's column each column shows
    void dropRow(int id);
    void writeRow(int row, QStringList& cells, bool move);
    void keepCursorInside();
    void fitPlaces();  // places_ after the number of columns changed: new columns drawn last
    void forEachSelectedCell(const std::function<void(int row, int col)>& fn) const;
    void colourCell(int row, int col, Color c);
    void insertRow(int index);
    bool isRowOrder(int first, const std::vector<int>& order) const;
    bool getIndexed(const QString& p, QString& v) const;
    bool setIndexed(const QString& p, const QString& v, bool& ok);
    void notify(Prop p);
    void setInt(int& field, int value, Prop p);
    void setColour(Color& field, Color value);

    std::shared_ptr<CellStore> store_;
    std::vector<std::int32_t> rowIds_;  // the store row of each row; -1: an empty row
    std::vector<Column> cols_;
    std::vector<int> places_;  // the column drawn at each place, one entry a column
    std::vector<int> rowHeights_;  // empty until a height is set; -1: the default height
    int rows_ = 0;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1;
    int mouseRow_ = 0, mouseCol_ = 0;
    int fillStyle_ = flexFillSingle;
    int highLight_ = flexHighlightAlways;
    int focusRect_ = flexFocusLight;
    int selectionMode_ = flexSelectionFree;
    int mergeCells_ = flexMergeNever;
    int scrollBars_ = flexScrollBoth;
    int allowUserResizing_ = flexResizeNone;
    Color backColorFixed_ = vbButtonFace;
    Color foreColorFixed_ = vbButtonText;
    bool redraw_ = true;
    std::uint32_t pending_ = 0;  // kinds of change held back while Redraw is False
};

}  // namespace ui
