// The flex grid's texts: reading and writing cells, rows shared through the store, sources, snapshots.
#include "platform/ui/flexgrid.h"

#include "platform/ui/cellstore.h"

#include <algorithm>
#include <utility>

namespace ui {

// Keeps the grid's cell texts in a CellStore that grids and snapshots may hold together through
// store_. rowIds_ maps each grid row to a store row, and each Column's storeCol maps it to a store
// column; -1 means no text there. Reads resolve both. Writes go through writable or ownRow, which
// copy a store row when writableBy forbids writing it in place. copyTextsFrom and snapshot share
// the store, while Clear and setRowsFrom start a new one. The cellsThatMayHold family asks the
// store which columns of a row may hold a text.
QString FlexGrid::TextMatrix(int row, int col) const {
    return inGrid(row, col) ? at(row, col) : QString();
}

const QString& FlexGrid::noText() { return CellStore::none(); }

// There is no bounds check, so callers must pass a cell inside the grid. An id or store column of
// -1 reads as the store's empty text.
const QString& FlexGrid::at(int row, int col) const {
    const int id = rowIds_[size_t(row)];
    const int sc = cols_[size_t(col)].storeCol;
    return id < 0 || sc < 0 ? noText() : store_->text(id, sc);
}

QStringView FlexGrid::cellView(int row, int col, CellBuffer& buf) const {
    if (!inGrid(row, col)) return {};
    const int id = rowIds_[size_t(row)];
    const int sc = cols_[size_t(col)].storeCol;
    return id < 0 || sc < 0 ? QStringView() : store_->view(id, sc, buf);
}

// A column gets a store column on its first text. The store is told how many pointers hold it. A
// row is written in place only when writableBy allows it; otherwise this grid gets a copy and
// other holders keep their texts.
QString& FlexGrid::writable(int row, int col) {
    int& sc = cols_[size_t(col)].storeCol;
    if (sc < 0) {
        sc = store_->newCol();
        cols_[size_t(col)].hold.reset();
    }
    std::int32_t& id = rowIds_[size_t(row)];
    if (id < 0) id = store_->newRow(this);
    else if (!store_->writableBy(id, this, store_.use_count())) id = store_->copyRow(id, this);
    return store_->slot(id, sc);
}

int FlexGrid::ownRow(int row) {
    std::int32_t& id = rowIds_[size_t(row)];
    if (id >= 0 && store_->writableBy(id, this, store_.use_count())) return id;
    // Every cell is written next: the texts of a shared row need no copy.
    id = store_->newRow(this);
    return id;
}

void FlexGrid::dropRow(int id) {
    if (id >= 0) store_->release(id, this, store_.use_count());
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!inGrid(row, col)) return;
    if (at(row, col) == text) return;  // an unchanged text leaves a shared row shared
    writable(row, col) = text;
    notify(Prop::GridCells);
}

void FlexGrid::setText(const QString& text) {
    // Outside repeat fill only the cursor cell changes; with flexFillRepeat every selected cell
    // gets the text.
    if (fillStyle_ != flexFillRepeat) return setTextMatrix(row_, col_, text);
    forEachSelectedCell([&](int r, int c) { setTextMatrix(r, c, text); });
}

// Leaves bounds checks and notices to its callers. A new row has no store row, and it gets 0 in
// each column's back list and -1 in row heights, but only in lists already in use.
void FlexGrid::insertRow(int index) {
    rowIds_.insert(rowIds_.begin() + index, -1);
    for (Column& c : cols_)
        if (!c.back.empty()) c.back.insert(c.back.begin() + index, 0);
    if (!rowHeights_.empty()) rowHeights_.insert(rowHeights_.begin() + index, -1);
    ++rows_;
}

void FlexGrid::AddItem(const QString& tabbedCells, int index) {
    // Index -1 appends. Example: "a", "", "c" split from the tabbed text into a two-column grid
    // write "a" in column 0, leave column 1 without a slot and drop "c".
    if (index == -1) index = rows_;
    if (index < 0 || index > rows_) return;
    insertRow(index);
    const QStringList parts = tabbedCells.split(QLatin1Char('\t'));
    const int n = std::min(int(parts.size()), Cols());
    for (int c = 0; c < n; ++c)
        if (!parts[c].isEmpty()) writable(index, c) = parts[c];
    notify(Prop::Grid);
}

void FlexGrid::RemoveItem(int index) {
    // Fixed rows and the last non-fixed row are never removed. Example: with 1 fixed row and 2
    // rows, every index is refused.
    if (!inRows(index) || index < fixedRows_ || rows_ - fixedRows_ <= 1) return;
    dropRow(rowIds_[size_t(index)]);
    rowIds_.erase(rowIds_.begin() + index);
    for (Column& c : cols_)
        if (!c.back.empty()) c.back.erase(c.back.begin() + index);
    if (!rowHeights_.empty()) rowHeights_.erase(rowHeights_.begin() + index);
    --rows_;
    keepCursorInside();
    notify(Prop::Grid);
}

// The row count, row heights and places stay as they were.
void FlexGrid::Clear() {
    // A store of its own from here on: the rows other grids share stay theirs.
    store_ = std::make_shared<CellStore>();
    rowIds_.assign(size_t(rows_), -1);
    for (Column& c : cols_) {
        c.storeCol = -1;
        c.hold.reset();
        c.back.clear();
    }
    notify(Prop::GridCells);
}

// Every column that has a store column is written, and it is set empty where no text is given, so
// no old text lingers. A column without one gets a store column only for a non-empty text. With
// move set, the given texts are taken out of cells.
void FlexGrid::writeRow(int row, QStringList& cells, bool move) {
    const int id = ownRow(row);
    for (int c = 0; c < Cols(); ++c) {
        int& sc = cols_[size_t(c)].storeCol;
        const bool given = c < cells.size() && !cells[c].isEmpty();
        if (sc < 0) {
            if (!given) continue;
            sc = store_->newCol();
            cols_[size_t(c)].hold.reset();
        }
        QString& cell = store_->slot(id, sc);
        if (!given) cell = QString();
        else if (move) cell = std::exchange(cells[c], QString());
        else cell = cells[c];
    }
}

void FlexGrid::setRowTexts(int row, const QStringList& cells) {
    if (!inRows(row)) return;
    QStringList copy = cells;
    writeRow(row, copy, false);
    notify(Prop::GridCells);
}

void FlexGrid::takeRowTexts(int row, QStringList& cells) {
    if (!inRows(row)) return;
    writeRow(row, cells, true);
    // Texts past the grid's columns are cleared too, so cells always comes back empty.
    for (QString& c : cells) c = QString();
    notify(Prop::GridCells);
}

void FlexGrid::copyTextsFrom(const FlexGrid& source) {
    if (&source == this) return;
    // share() is called when a second holder takes the store, here and in snapshot.
    store_ = source.store_;
    store_->share();
    rows_ = source.rows_;
    rowIds_ = source.rowIds_;
    // This grid keeps its own settings for columns it already had, and added columns get default
    // ones. Places are fitted, and back lists and heights in use are resized to the new row count.
    cols_.resize(source.cols_.size());
    fitPlaces();
    for (size_t c = 0; c < cols_.size(); ++c) {
        cols_[c].storeCol = source.cols_[c].storeCol;
        cols_[c].hold = source.cols_[c].hold;
        if (!cols_[c].back.empty()) cols_[c].back.resize(rows_, 0);
    }
    if (!rowHeights_.empty()) rowHeights_.resize(rows_, -1);
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, Cols());
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setRowsFrom(int first, std::shared_ptr<const CellSource> source) {
    if (!source || first < 0) return;
    // Example: 10 rows, first 1 and a 100-row source give last 10, so rows 1 to 9 read source rows
    // 0 to 8 and row 0 keeps its texts, if any.
    const int last = std::min(rows_, first + source->rows());  // one past the last row taken
    const int sourceCols = source->cols();
    // The other rows' texts, written again into the new store.
    std::vector<std::pair<int, QStringList>> kept;
    for (int r = 0; r < rows_; ++r)
        if ((r < first || r >= last) && rowIds_[size_t(r)] >= 0) kept.emplace_back(r, rowTexts(r));
    // The old store goes here, which is why the kept texts were read first. Column c reads source
    // column c where the source has one. The kept rows then get store rows of their own through
    // writeRow.
    store_ = std::make_shared<CellStore>(std::move(source));
    for (int r = 0; r < rows_; ++r) rowIds_[size_t(r)] = r >= first && r < last ? r - first : -1;
    for (int c = 0; c < Cols(); ++c) {
        cols_[size_t(c)].storeCol = c < sourceCols ? c : -1;
        cols_[size_t(c)].hold.reset();
    }
    for (auto& [r, cells] : kept) writeRow(r, cells, true);
    notify(Prop::GridCells);
}

void FlexGrid::setColumnTexts(int col, int first, std::vector<QString> texts) {
    if (!inCols(col) || first < 0) return;
    const int last = std::min(rows_, first + int(texts.size()));  // one past the last row given
    // A store column nobody else reads: rows other holders share are written in it in place.
    const int old = cols_[size_t(col)].storeCol;
    const int sc = store_->newCol();
    // Each row takes its given text, or outside the range its old text; empty texts make no store
    // row. Example: first 2 and two texts on 5 rows set rows 2 and 3 and copy rows 0, 1 and 4.
    for (int r = 0; r < rows_; ++r) {
        std::int32_t& id = rowIds_[size_t(r)];
        QString text = r >= first && r < last ? std::move(texts[size_t(r - first)])
                                              : id >= 0 && old >= 0 ? store_->text(id, old) : QString();
        if (text.isEmpty()) continue;
        if (id < 0) id = store_->newRow(this);
        store_->slot(id, sc) = std::move(text);
    }
    cols_[size_t(col)].storeCol = sc;
    cols_[size_t(col)].hold.reset();
    notify(Prop::GridCells);
}

void FlexGrid::setColumnNumbers(int col, int first, int last, NumberText format) {
    if (!inCols(col)) return;
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    // A store column nobody else reads, as for setColumnTexts.
    const int old = cols_[size_t(col)].storeCol;
    // The hold from newNumberCol stays in the column until another store column replaces it.
    auto [sc, hold] = store_->newNumberCol(format);
    for (int r = 0; r < rows_; ++r) {
        std::int32_t& id = rowIds_[size_t(r)];
        if (r >= first && r <= last) {
            if (id < 0) id = store_->newRow(this);
            // Rows in the clamped range get a number for their grid row r, and the other rows keep
            // their old non-empty text.
            store_->setNumber(id, sc, r);
        } else if (id >= 0 && old >= 0) {
            if (const QString& text = store_->text(id, old); !text.isEmpty()) store_->slot(id, sc) = text;
        }
    }
    cols_[size_t(col)].storeCol = sc;
    cols_[size_t(col)].hold = std::move(hold);
    notify(Prop::GridCells);
}

NumberText FlexGrid::cellNumber(int row, int col, int& n) const {
    if (!inGrid(row, col)) return nullptr;
    const int id = rowIds_[size_t(row)];
    const int sc = cols_[size_t(col)].storeCol;
    return id < 0 || sc < 0 ? nullptr : store_->number(id, sc, n);
}

// Gives the source and its row only when the row's store row comes from a source and each
// requested column reads the source column of the same index; otherwise it gives null.
const CellSource* FlexGrid::sourceRow(int row, const std::vector<int>& cols, int& sourceRow) const {
    if (!inRows(row)) return nullptr;
    const int id = rowIds_[size_t(row)];
    const CellSource* source = store_->sourceOf(id);
    if (!source) return nullptr;
    for (int c : cols)
        if (!inCols(c) || c >= store_->sourceCols() || cols_[size_t(c)].storeCol != c) return nullptr;
    sourceRow = id;
    return source;
}

// The snapshot keeps the store alive and copies the ids of the first rows_ rows, the store columns
// and the holds, so it keeps this grid's row and column layout as it was. The shown columns are
// worked out once here.
FlexGrid::Snapshot FlexGrid::snapshot() const {
    Snapshot s;
    s.store_ = store_;
    store_->share();
    s.rowIds_.assign(rowIds_.begin(), rowIds_.begin() + rows_);
    s.storeCols_ = storeCols();
    for (const Column& c : cols_) s.holds_.push_back(c.hold);
    s.shown_ = std::make_shared<const ShownColumns>(store_->shown(s.storeCols_));
    return s;
}

std::vector<int> FlexGrid::storeCols() const {
    std::vector<int> out;
    out.reserve(cols_.size());
    for (const Column& c : cols_) out.push_back(c.storeCol);
    return out;
}

std::vector<FlexGrid::RowCols> FlexGrid::cellsThatMayHold(int first, int last, QStringView text) const {
    return cellsThatMayHold(first, last, text, false);
}

std::vector<FlexGrid::RowCols> FlexGrid::cellsThatMayHoldNarrowed(int first, int last, QStringView text) const {
    return cellsThatMayHold(first, last, text, true);
}

std::vector<FlexGrid::RowCols> FlexGrid::cellsThatMayHold(int first, int last, QStringView text, bool narrowed) const {
    std::vector<RowCols> out;
    const ShownColumns shown = store_->shown(storeCols());
    // Columns past those told apart are read in every row.
    const bool untold = Cols() > kColumnBits;
    for (int r = std::max(first, 0); r <= std::min(last, rows_ - 1); ++r) {
        const int id = rowIds_[size_t(r)];
        // A row with no store row holds only empty texts, so every column may match an empty
        // search text and no column matches any other.
        const ColumnBits cols = id >= 0 ? store_->mayHold(id, text, shown, narrowed) : text.isEmpty() ? kAllColumns : 0;
        // When there are more columns than the bits can tell apart, every row is listed, even with
        // no bits set.
        if (cols || untold) out.push_back({r, cols});
    }
    return out;
}

std::vector<FlexGrid::RowCols> FlexGrid::cellsThatMayHold(const std::vector<int>& rows, QStringView text) const {
    std::vector<RowCols> out;
    const ShownColumns shown = store_->shown(storeCols());
    // Columns past those told apart are read in every row.
    const bool untold = Cols() > kColumnBits;
    for (const int r : rows) {
        if (r < 0 || r >= rows_) continue;
        const int id = rowIds_[size_t(r)];
        const ColumnBits cols = id >= 0 ? store_->mayHold(id, text, shown) : text.isEmpty() ? kAllColumns : 0;
        if (cols || untold) out.push_back({r, cols});
    }
    return out;
}

std::vector<int> FlexGrid::rowsThatMayHoldWideAscii(int first, int last) const {
    std::vector<int> out;
    const ShownColumns shown = store_->shown(storeCols());
    for (int r = std::max(first, 0); r <= std::min(last, rows_ - 1); ++r) {
        const int id = rowIds_[size_t(r)];
        // A row with no store row never counts.
        if (id >= 0 && store_->mayHoldWideAscii(id, shown)) out.push_back(r);
    }
    return out;
}

ColumnBits FlexGrid::Snapshot::mayHold(int row, QStringView text) const {
    // Rows outside the snapshot read as empty, by the same rule as rows with no store row.
    if (row < 0 || row >= rows()) return text.isEmpty() ? kAllColumns : 0;
    const int id = rowIds_[size_t(row)];
    if (id < 0) return text.isEmpty() ? kAllColumns : 0;
    return store_->mayHold(id, text, *shown_);
}

ColumnBits FlexGrid::Snapshot::mayHoldNarrowed(int row, QStringView text) const {
    if (row < 0 || row >= rows()) return text.isEmpty() ? kAllColumns : 0;
    const int id = rowIds_[size_t(row)];
    if (id < 0) return text.isEmpty() ? kAllColumns : 0;
    return store_->mayHoldNarrowed(id, text, *shown_);
}

bool FlexGrid::Snapshot::mayHoldWideAscii(int row) const {
    if (row < 0 || row >= rows()) return false;
    const int id = rowIds_[size_t(row)];
    return id >= 0 && store_->mayHoldWideAscii(id, *shown_);
}

QStringView FlexGrid::Snapshot::cellView(int row, int col, CellBuffer& buf) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return {};
    const int id = rowIds_[size_t(row)];
    const int sc = storeCols_[size_t(col)];
    return id < 0 || sc < 0 ? QStringView() : store_->view(id, sc, buf);
}

const QString& FlexGrid::Snapshot::cell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return CellStore::none();
    const int id = rowIds_[size_t(row)];
    const int sc = storeCols_[size_t(col)];
    return id < 0 || sc < 0 ? CellStore::none() : store_->text(id, sc);
}

QStringList FlexGrid::rowTexts(int row) const {
    QStringList out;
    if (!inRows(row)) return out;
    out.reserve(Cols());
    for (int c = 0; c < Cols(); ++c) out.append(at(row, c));
    return out;
}

// Joins the texts with tabs, the reverse of AddItem's split: "a", "" and "c" give a, tab, tab, c.
QString FlexGrid::rowText(int row) const { return rowTexts(row).join(QLatin1Char('\t')); }

}  // namespace ui
