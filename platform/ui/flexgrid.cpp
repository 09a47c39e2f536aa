// The flex grid: the shared row store of its texts, current cell and selection, colours, sorting, column moves, redraw.
#include "platform/ui/flexgrid.h"

#include "platform/sys/largememory.h"
#include "platform/text/vbnumber.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>

namespace ui {

// Memory for a store's blocks and texts, given back only with the store. A store of a long log
// takes tens of MB at its first reads: past the first few kB it comes in large regions, taken in
// huge pages and, when the store is gone, kept (up to 64 MB) for the next store.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena()
    {
        for (const Region& r : regions_) {
            if (r.large) kept().giveBack({r.base, r.size});
            else std::free(r.base);
        }
    }

    // n value-initialised objects of type T; the caller destroys them, the arena frees them.
    template <class T>
    T* make(size_t n)
    {
        size_t at = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        if (regions_.empty() || at + n * sizeof(T) > regions_.back().size) {
            grow(n * sizeof(T));
            at = 0;
        }
        used_ = at + n * sizeof(T);
        T* objects = reinterpret_cast<T*>(regions_.back().base + at);
        std::uninitialized_value_construct_n(objects, n);
        return objects;
    }

private:
    static constexpr size_t kLargest = size_t(8) << 20;
    struct Region {
        char* base = nullptr;
        size_t size = 0;
        bool large = false;
    };

    // Never destroyed: stores held by objects of static lifetime are given back after the end of
    // main, when a pool of static lifetime could already be gone.
    static plat::sys::LargeMemory& kept()
    {
        static plat::sys::LargeMemory* const memory = new plat::sys::LargeMemory(size_t(64) << 20);
        return *memory;
    }

    void grow(size_t bytes)
    {
        Region r;
        r.size = std::max(next_, bytes);
        next_ = std::min(next_ * 2, kLargest);
        if (r.size >= plat::sys::LargeMemory::kHugePage) {
            const plat::sys::LargeMemory::Region large = kept().take(r.size);
            r = {large.base, large.size, true};
        } else {
            r.base = static_cast<char*>(std::malloc(r.size));
            if (!r.base) throw std::bad_alloc();
        }
        regions_.push_back(r);
        used_ = 0;
    }

    std::vector<Region> regions_;
    size_t used_ = 0;       // bytes of the last region taken
    size_t next_ = 4096;    // the size of the next region, doubling up to kLargest
};

// Rows of texts that grids share, each grid holding the numbers (ids) of its rows. Ids below
// sourceRows stand for the source's rows, whose texts are made when first read; the others are
// rows written by the grids. Texts are kept per column in blocks of kBlock rows; a block keeps
// each distinct text the source gave it once (a band, a mode, a day repeat down a column), and
// its cells name their texts: memory is what a first read of many cells costs most.
class CellStore {
public:
    CellStore() = default;
    explicit CellStore(std::shared_ptr<const CellSource> source)
        : source_(std::move(source)), sourceRows_(source_->rows()), sourceCols_(source_->cols()),
          columns_(size_t(sourceCols_)) {}

    int cols() const { return int(columns_.size()); }
    int newCol() { columns_.emplace_back(); return cols() - 1; }

    // The fast path (a text made before) stays small enough to be inlined into the readers.
    const QString& text(int id, int col)
    {
        if (const QString* t = madeBefore(id, col)) return *t;
        return made(id, col);
    }

    // The text for a reader that lets it go at once: a cell not made yet is not made for it,
    // when its source can give it without making it.
    QStringView view(int id, int col, CellBuffer& buf)
    {
        if (const QString* t = madeBefore(id, col)) return *t;
        QStringView out;
        if (id < sourceRows_ && col < sourceCols_ && source_->view(id, col, buf, out)) return out;
        return made(id, col);
    }

    // Whether a cell of row id may contain text, for a grid whose columns show the source's or,
    // those in written (a column written anew, as a renumbering writes it), texts of their own:
    // those are looked at, the others are the source's to tell.
    bool mayHold(int id, QStringView text, const std::vector<int>& written) const
    {
        if (id >= sourceRows_ || (!rewritten_.empty() && rewritten_[size_t(id)])) return true;
        for (int col : written)
            if (const QString* t = madeBefore(id, col); t && t->contains(text)) return true;
        return source_->mayHold(id, text);
    }

    const QString* madeBefore(int id, int col) const
    {
        if (size_t(col) < columns_.size()) {
            const auto& blocks = columns_[size_t(col)];
            const size_t at = size_t(id) / kBlock;
            if (at < blocks.size())
                if (const Block* b = blocks[at].get())
                    if (const int k = b->at[size_t(id) % kBlock]) return &b->texts[k - 1];
        }
        return nullptr;
    }

    const QString& made(int id, int col)
    {
        if (id >= sourceRows_ || col >= sourceCols_) return none();
        Block* b = block(id, col, true);
        const int i = id % kBlock;
        if (b->at[i]) return b->texts[b->at[i] - 1];
        const unsigned piece = 1u << (i / kPiece);
        if (!(b->pieces & piece)) {
            // The first cell read of a block: its piece, for a reader that picks rows here and
            // there (a list of hits). A piece next to one made: the rest of the block at once,
            // for a reader going down the column (most of them).
            const bool down = b->pieces & (piece << 1 | piece >> 1);
            const unsigned wanted = down ? ~unsigned(b->pieces) & kAllPieces : piece;
            const int first = id - i;
            for (int p = 0; p < kBlock / kPiece;) {
                if (!(wanted & 1u << p)) { ++p; continue; }
                int end = p + 1;
                while (end < kBlock / kPiece && wanted & 1u << end) ++end;
                const int from = first + p * kPiece;
                const int count = std::min(first + end * kPiece, sourceRows_) - from;
                if (count > 0) fill(*b, from, count, col);
                p = end;
            }
            b->pieces |= std::uint8_t(wanted);
            if (b->at[i]) return b->texts[b->at[i] - 1];
        }
        b->at[i] = std::uint16_t(b->texts.add(arena_, source_->text(id, col)) + 1);
        return b->texts[b->at[i] - 1];
    }

    // The cell's text to write: a text of its own, no longer one its block shares.
    QString& slot(int id, int col)
    {
        if (id < sourceRows_ && col < sourceCols_) {
            if (rewritten_.empty()) rewritten_.resize(size_t(sourceRows_), false);
            rewritten_[size_t(id)] = true;
        }
        Block* b = block(id, col, true);
        const int i = id % kBlock;
        if (!b->own[size_t(i)]) {
            QString text;
            if (b->at[i]) text = b->texts[b->at[i] - 1];
            else if (id < sourceRows_ && col < sourceCols_) text = source_->text(id, col);
            b->at[i] = std::uint16_t(b->texts.add(arena_, std::move(text)) + 1);
            b->own.set(size_t(i));
        }
        return b->texts[b->at[i] - 1];
    }

    // A new empty row that only grid holds.
    int newRow(const void* grid)
    {
        int id;
        if (!free_.empty()) {
            id = free_.back();
            free_.pop_back();
        } else {
            id = sourceRows_ + int(owner_.size());
            owner_.push_back(nullptr);
            epoch_.push_back(0);
        }
        owner_[written(id)] = grid;
        epoch_[written(id)] = epochNow_;
        return id;
    }

    // A new row holding the texts of row id.
    int copyRow(int id, const void* grid)
    {
        const int copy = newRow(grid);
        for (int c = 0; c < cols(); ++c) {
            const QString& t = text(id, c);
            if (!t.isEmpty()) slot(copy, c) = t;
        }
        return copy;
    }

    // Whether grid may change row id in place: nobody else holds the store, or the row was made
    // by grid since the store was last shared.
    bool writableBy(int id, const void* grid, long holders) const
    {
        return holders == 1 || (id >= sourceRows_ && owner_[written(id)] == grid && epoch_[written(id)] == epochNow_);
    }

    // The row is no longer held: a written row becomes free for the next new row.
    void release(int id, const void* grid, long holders)
    {
        if (id < sourceRows_ || !writableBy(id, grid, holders)) return;
        for (auto& blocks : columns_) {
            const size_t at = size_t(id / kBlock);
            if (at >= blocks.size() || !blocks[at]) continue;
            Block& b = *blocks[at];
            const int i = id % kBlock;
            // A text of its own stays the cell's, empty, for the row's next holder to write.
            if (b.own[size_t(i)]) b.texts[b.at[i] - 1] = QString();
            else b.at[i] = 0;
        }
        owner_[written(id)] = nullptr;
        free_.push_back(id);
    }

    // The source and its row that row id is, when none of its texts in the source's columns has
    // been written since they were made: null otherwise.
    const CellSource* sourceOf(int id) const
    {
        if (id < 0 || id >= sourceRows_ || (!rewritten_.empty() && rewritten_[size_t(id)])) return nullptr;
        return source_.get();
    }
    int sourceCols() const { return sourceCols_; }

    // Every row held now may be held by more than one grid from here on.
    void share() { ++epochNow_; }

    static const QString& none()
    {
        static const QString empty;
        return empty;
    }

private:
    static constexpr int kBlock = 256;

    // Texts that keep their place as more are added (readers hold references to them): those of
    // the block's first two fills each in one array of their number, the rest (later fills, the
    // cells' own texts written) in chunks; all in the store's arena.
    class Texts {
    public:
        Texts() = default;
        Texts(const Texts&) = delete;
        Texts& operator=(const Texts&) = delete;
        ~Texts()
        {
            std::destroy_n(fills_[0], end_[0]);
            std::destroy_n(fills_[1], end_[1] - end_[0]);
            for (QString* chunk : chunks_) std::destroy_n(chunk, kChunk);
        }
        bool empty() const { return size_ == 0; }
        const QString& operator[](int i) const { return const_cast<Texts&>(*this)[i]; }
        QString& operator[](int i)
        {
            if (i < end_[0]) return fills_[0][i];
            if (i < end_[1]) return fills_[1][i - end_[0]];
            return chunks_[size_t(i - end_[1]) / kChunk][size_t(i - end_[1]) % kChunk];
        }
        // n texts of a fill to be added next: in one array of their own while there are arrays left.
        void expect(Arena& arena, int n)
        {
            if (n <= 0 || size_ != end_[1]) return;  // texts in chunks already: no more arrays
            const int f = !fills_[0] ? 0 : !fills_[1] ? 1 : 2;
            if (f == 2) return;
            fills_[f] = arena.make<QString>(size_t(n));
            if (f == 0) end_[0] = size_ + n;
            end_[1] = size_ + n;
        }
        int add(Arena& arena, QString text)
        {
            if (size_ >= end_[1] && (size_ - end_[1]) % kChunk == 0) chunks_.push_back(arena.make<QString>(kChunk));
            (*this)[size_] = std::move(text);
            return size_++;
        }

    private:
        static constexpr int kChunk = 32;
        QString* fills_[2] = {nullptr, nullptr};
        int end_[2] = {0, 0};  // one past the last index of each fill's array
        std::vector<QString*> chunks_;
        int size_ = 0;
    };

    static constexpr int kPiece = 32;  // rows of a block made at once for a reader that skips rows
    static constexpr unsigned kAllPieces = (1u << (kBlock / kPiece)) - 1;
    static_assert(kBlock / kPiece <= 8, "a block's pieces are the bits of one byte");

    struct Block {
        std::uint16_t at[kBlock] = {};  // 1 + the index of the cell's text in texts; 0: not made yet
        std::uint8_t pieces = 0;        // the pieces of kPiece rows the source has filled
        std::bitset<kBlock> own;        // the cell's text is its own, written or to be written
        Texts texts;                    // at most two for each cell: as made, and its own
    };

    // Cells first .. first + count - 1 of the source's column col into an empty block: texts the
    // source gave as one (the same characters in memory) are kept once.
    void fill(Block& b, int first, int count, int col)
    {
        if (!fill_) fill_ = std::make_unique<FillWork>();
        FillWork& w = *fill_;
        source_->texts(first, count, col, w.texts);
        ++w.epoch;
        const int base = first % kBlock;
        int distinct = 0;
        for (int j = 0; j < count; ++j) {
            if (b.at[base + j]) continue;  // written before it was read
            const QString& t = w.texts[j];
            const void* data = t.isNull() ? nullptr : static_cast<const void*>(t.constData());
            std::size_t k = (reinterpret_cast<std::uintptr_t>(data) / 16 ^ std::size_t(t.size()) * 31) % kSeen;
            while (w.seen[k].epoch == w.epoch && (w.seen[k].data != data || w.seen[k].size != t.size())) k = (k + 1) % kSeen;
            FillWork::Seen& seen = w.seen[k];
            if (seen.epoch != w.epoch) {
                seen = {data, t.size(), distinct++, w.epoch};
                w.firstOf[seen.index] = j;
            }
            w.index[j] = seen.index;
        }
        b.texts.expect(arena_, distinct);
        int offset = 0;
        for (int d = 0; d < distinct; ++d) {
            const int at = b.texts.add(arena_, std::move(w.texts[w.firstOf[d]]));
            if (d == 0) offset = at;
        }
        for (int j = 0; j < count; ++j) {
            if (!b.at[base + j]) b.at[base + j] = std::uint16_t(offset + w.index[j] + 1);
            w.texts[j] = QString();
        }
    }

    Block* block(int id, int col, bool make)
    {
        if (col >= cols()) return nullptr;
        auto& blocks = columns_[size_t(col)];
        const size_t at = size_t(id / kBlock);
        if (at >= blocks.size()) {
            if (!make) return nullptr;
            blocks.resize(at + 1);
        }
        if (!blocks[at] && make) blocks[at].reset(arena_.make<Block>(1));
        return blocks[at].get();
    }

    std::shared_ptr<const CellSource> source_;
    int sourceRows_ = 0;
    int sourceCols_ = 0;
    // Blocks live in the arena: destroyed with the store's columns, their memory freed after.
    struct Destroy {
        void operator()(Block* b) const { std::destroy_at(b); }
    };
    Arena arena_;
    std::vector<std::vector<std::unique_ptr<Block, Destroy>>> columns_;
    size_t written(int id) const { return size_t(id - sourceRows_); }
    // Per written row (ids from sourceRows on): the grid that made it, and when.
    std::vector<const void*> owner_;
    std::vector<std::uint32_t> epoch_;
    std::vector<int> free_;
    std::uint32_t epochNow_ = 1;
    // What a block fill works with: the source's texts, and those seen in this fill.
    static constexpr std::size_t kSeen = 2 * kBlock;
    struct FillWork {
        QString texts[kBlock];
        struct Seen {
            const void* data = nullptr;
            qsizetype size = 0;
            int index = 0;
            std::uint32_t epoch = 0;
        } seen[kSeen];
        int firstOf[kBlock];  // the first cell of each distinct text
        int index[kBlock];    // each cell's distinct text
        std::uint32_t epoch = 0;
    };
    std::unique_ptr<FillWork> fill_;
    std::vector<bool> rewritten_;  // per source row, once written: a text no longer the source's
};

namespace {

bool is(const QString& a, const char* b) { return a == QLatin1String(b); }

// "Name(1, 2)" -> the numbers in the brackets, when the name matches and they are all numbers.
bool callArgs(const QString& p, const char* name, int count, int* out) {
    const QLatin1String n(name);
    if (!p.startsWith(n) || p.size() < n.size() + 2 || p[n.size()] != QLatin1Char('(') || !p.endsWith(QLatin1Char(')')))
        return false;
    const QStringList parts = p.mid(n.size() + 1, p.size() - n.size() - 2).split(QLatin1Char(','));
    if (parts.size() != count) return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    return true;
}

template <class List>
void moveRange(List& v, int first, const std::vector<int>& order) {
    if (v.empty()) return;
    std::vector<typename List::value_type> moved;
    moved.reserve(order.size());
    for (int from : order) moved.push_back(std::move(v[from]));
    std::move(moved.begin(), moved.end(), v.begin() + first);
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

}  // namespace

FlexGrid::FlexGrid(Form& f, QString name, Control* container)
    : Control(f, std::move(name), container), store_(std::make_shared<CellStore>()) {
    rows_ = 2;
    rowIds_.assign(2, -1);
    cols_.resize(2);
}

// ---- change notification

void FlexGrid::notify(Prop p) {
    if (redraw_) changed(p);
    else pending_ |= 1u << unsigned(p);
}

void FlexGrid::setRedraw(bool on) {
    if (redraw_ == on) return;
    redraw_ = on;
    if (!on) return;
    const std::uint32_t held = pending_;
    pending_ = 0;
    for (Prop p : {Prop::Grid, Prop::GridCells, Prop::Selection})
        if (held & (1u << unsigned(p))) changed(p);
}

void FlexGrid::setInt(int& field, int value, Prop p) {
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
    fixedCols_ = std::min(fixedCols_, n);
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > rows_) return;
    fixedRows_ = n;
    keepCursorInside();
    notify(Prop::Grid);
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > Cols()) return;
    setInt(fixedCols_, n, Prop::Grid);
}

// ---- texts

QString FlexGrid::TextMatrix(int row, int col) const {
    return inGrid(row, col) ? at(row, col) : QString();
}

const QString& FlexGrid::noText() { return CellStore::none(); }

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

QString& FlexGrid::writable(int row, int col) {
    int& sc = cols_[size_t(col)].storeCol;
    if (sc < 0) sc = store_->newCol();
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

void FlexGrid::forEachSelectedCell(const std::function<void(int, int)>& fn) const {
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (inGrid(r, c)) fn(r, c);
}

void FlexGrid::setText(const QString& text) {
    if (fillStyle_ != flexFillRepeat) return setTextMatrix(row_, col_, text);
    forEachSelectedCell([&](int r, int c) { setTextMatrix(r, c, text); });
}

void FlexGrid::insertRow(int index) {
    rowIds_.insert(rowIds_.begin() + index, -1);
    for (Column& c : cols_)
        if (!c.back.empty()) c.back.insert(c.back.begin() + index, 0);
    if (!rowHeights_.empty()) rowHeights_.insert(rowHeights_.begin() + index, -1);
    ++rows_;
}

void FlexGrid::AddItem(const QString& tabbedCells, int index) {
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

void FlexGrid::Clear() {
    // A store of its own from here on: the rows other grids share stay theirs.
    store_ = std::make_shared<CellStore>();
    rowIds_.assign(size_t(rows_), -1);
    for (Column& c : cols_) {
        c.storeCol = -1;
        c.back.clear();
    }
    notify(Prop::GridCells);
}

void FlexGrid::writeRow(int row, QStringList& cells, bool move) {
    const int id = ownRow(row);
    for (int c = 0; c < Cols(); ++c) {
        int& sc = cols_[size_t(c)].storeCol;
        const bool given = c < cells.size() && !cells[c].isEmpty();
        if (sc < 0) {
            if (!given) continue;
            sc = store_->newCol();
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
    for (QString& c : cells) c = QString();
    notify(Prop::GridCells);
}

void FlexGrid::copyTextsFrom(const FlexGrid& source) {
    if (&source == this) return;
    store_ = source.store_;
    store_->share();
    rows_ = source.rows_;
    rowIds_ = source.rowIds_;
    cols_.resize(source.cols_.size());
    for (size_t c = 0; c < cols_.size(); ++c) {
        cols_[c].storeCol = source.cols_[c].storeCol;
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
    const int last = std::min(rows_, first + source->rows());  // one past the last row taken
    const int sourceCols = source->cols();
    // The other rows' texts, written again into the new store.
    std::vector<std::pair<int, QStringList>> kept;
    for (int r = 0; r < rows_; ++r)
        if ((r < first || r >= last) && rowIds_[size_t(r)] >= 0) kept.emplace_back(r, rowTexts(r));
    store_ = std::make_shared<CellStore>(std::move(source));
    for (int r = 0; r < rows_; ++r) rowIds_[size_t(r)] = r >= first && r < last ? r - first : -1;
    for (int c = 0; c < Cols(); ++c) cols_[size_t(c)].storeCol = c < sourceCols ? c : -1;
    for (auto& [r, cells] : kept) writeRow(r, cells, true);
    notify(Prop::GridCells);
}

void FlexGrid::setColumnTexts(int col, int first, std::vector<QString> texts) {
    if (!inCols(col) || first < 0) return;
    const int last = std::min(rows_, first + int(texts.size()));  // one past the last row given
    // A store column nobody else reads: rows other holders share are written in it in place.
    const int old = cols_[size_t(col)].storeCol;
    const int sc = store_->newCol();
    for (int r = 0; r < rows_; ++r) {
        std::int32_t& id = rowIds_[size_t(r)];
        QString text = r >= first && r < last ? std::move(texts[size_t(r - first)])
                                              : id >= 0 && old >= 0 ? store_->text(id, old) : QString();
        if (text.isEmpty()) continue;
        if (id < 0) id = store_->newRow(this);
        store_->slot(id, sc) = std::move(text);
    }
    cols_[size_t(col)].storeCol = sc;
    notify(Prop::GridCells);
}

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

FlexGrid::Snapshot FlexGrid::snapshot() const {
    Snapshot s;
    s.store_ = store_;
    store_->share();
    s.rowIds_.assign(rowIds_.begin(), rowIds_.begin() + rows_);
    s.storeCols_.reserve(cols_.size());
    for (const Column& c : cols_) s.storeCols_.push_back(c.storeCol);
    s.writtenCols_ = writtenColumns();
    return s;
}

std::vector<int> FlexGrid::writtenColumns() const {
    std::vector<int> out;
    for (const Column& c : cols_)
        if (c.storeCol >= store_->sourceCols() && std::find(out.begin(), out.end(), c.storeCol) == out.end())
            out.push_back(c.storeCol);
    return out;
}

std::vector<int> FlexGrid::rowsThatMayHold(int first, int last, QStringView text) const {
    std::vector<int> out;
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    const std::vector<int> written = writtenColumns();
    for (int r = first; r <= last; ++r) {
        const int id = rowIds_[size_t(r)];
        if (id < 0 ? text.isEmpty() : store_->mayHold(id, text, written)) out.push_back(r);
    }
    return out;
}

bool FlexGrid::Snapshot::mayHold(int row, QStringView text) const {
    if (row < 0 || row >= rows()) return text.isEmpty();
    const int id = rowIds_[size_t(row)];
    if (id < 0) return text.isEmpty();
    return store_->mayHold(id, text, writtenCols_);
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

QString FlexGrid::rowText(int row) const { return rowTexts(row).join(QLatin1Char('\t')); }

// ---- current cell and selection

void FlexGrid::setRow(int r) {
    if (!inRows(r)) return;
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
    if (inRows(r)) setInt(rowSel_, r, Prop::Selection);
}

void FlexGrid::setColSel(int c) {
    if (inCols(c)) setInt(colSel_, c, Prop::Selection);
}

void FlexGrid::setTopRow(int r) {
    if (r >= fixedRows_ && r < rows_) setInt(topRow_, r, Prop::Selection);
}

void FlexGrid::setMouseCell(int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
}

// ---- appearance

int FlexGrid::ColWidth(int col) const {
    if (!inCols(col)) return 0;
    return cols_[col].width < 0 ? kDefaultColWidth : cols_[col].width;
}

void FlexGrid::setColWidth(int col, int twips) {
    if (inCols(col) && twips >= -1) setInt(cols_[col].width, twips, Prop::Grid);
}

int FlexGrid::RowHeight(int row) const {
    if (!inRows(row)) return 0;
    if (rowHeights_.empty() || rowHeights_[row] < 0) return kDefaultRowHeight;
    return rowHeights_[row];
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (!inRows(row) || twips < -1) return;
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

void FlexGrid::colourCell(int row, int col, Color c) {
    std::vector<Color>& back = cols_[col].back;
    if (back.empty()) {
        if (c == 0) return;
        back.assign(rows_, 0);
    }
    back[row] = c;
}

void FlexGrid::setCellBackColor(Color c) {
    if (fillStyle_ == flexFillRepeat)
        forEachSelectedCell([&](int r, int col) { colourCell(r, col, c); });
    else if (inGrid(row_, col_))
        colourCell(row_, col_, c);
    notify(Prop::GridCells);
}

void FlexGrid::setFillStyle(int s) { fillStyle_ = s; }  // nothing to show
void FlexGrid::setBackColorFixed(Color c) { setColour(backColorFixed_, c); }
void FlexGrid::setForeColorFixed(Color c) { setColour(foreColorFixed_, c); }
void FlexGrid::setHighLight(int h) { setInt(highLight_, h, Prop::Grid); }
void FlexGrid::setFocusRect(int f) { setInt(focusRect_, f, Prop::Grid); }
void FlexGrid::setSelectionMode(int m) { setInt(selectionMode_, m, Prop::Grid); }
void FlexGrid::setScrollBars(int s) { setInt(scrollBars_, s, Prop::Grid); }
void FlexGrid::setAllowUserResizing(int r) { setInt(allowUserResizing_, r, Prop::Grid); }

// ---- reordering

void FlexGrid::setSort(int how) {
    int first = std::min(row_, rowSel_), last = std::max(row_, rowSel_);
    if (row_ == rowSel_) {
        first = fixedRows_;
        last = rows_ - 1;
    }
    std::vector<int> keys;
    for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) keys.push_back(c);
    sortRows(first, last, keys, how);
}

void FlexGrid::sortRows(int first, int last, const std::vector<int>& keyCols, int how) {
    if (how < flexSortGenericAscending || how > flexSortStringDescending) return;
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    std::vector<int> keys;
    for (int c : keyCols)
        if (inCols(c)) keys.push_back(c);
    if (last <= first || keys.empty()) return;

    const bool descending = how % 2 == 0;
    const bool numeric = how == flexSortNumericAscending || how == flexSortNumericDescending;
    const bool generic = how == flexSortGenericAscending || how == flexSortGenericDescending;
    const Qt::CaseSensitivity cs = how >= flexSortStringAscending ? Qt::CaseSensitive : Qt::CaseInsensitive;

    // Numbers are read once per cell, not once per comparison.
    std::vector<std::vector<std::optional<double>>> nums(keys.size());
    if (numeric || generic) {
        for (size_t k = 0; k < keys.size(); ++k)
            for (int r = first; r <= last; ++r) {
                const QString& t = at(r, keys[k]);
                nums[k].push_back(numeric ? std::optional<double>(plat::text::Val(t)) : plat::text::CDbl(t));
            }
    }
    auto compareKey = [&](size_t k, int a, int b) {
        if (numeric || generic) {
            const auto& na = nums[k][a - first];
            const auto& nb = nums[k][b - first];
            if (na && nb) return sign(*na - *nb);
            if (na || nb) return na ? -1 : 1;  // numbers before other texts
        }
        return QString::compare(at(a, keys[k]), at(b, keys[k]), cs);
    };
    auto before = [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k)
            if (const int c = compareKey(k, a, b)) return descending ? c > 0 : c < 0;
        return false;
    };
    std::vector<int> order(last - first + 1);
    for (int i = 0; i < int(order.size()); ++i) order[i] = first + i;
    std::stable_sort(order.begin(), order.end(), before);
    applyRowOrder(first, order);
}

bool FlexGrid::isRowOrder(int first, const std::vector<int>& order) const {
    if (first < 0 || first + qsizetype(order.size()) > rows_) return false;
    // Anything but each of the rows once would lose a row or show one twice.
    std::vector<bool> seen(order.size(), false);
    for (int from : order) {
        const int i = from - first;
        if (i < 0 || i >= int(order.size()) || seen[size_t(i)]) return false;
        seen[size_t(i)] = true;
    }
    return true;
}

void FlexGrid::applyRowOrder(int first, const std::vector<int>& order) {
    if (!isRowOrder(first, order)) return;
    moveRange(rowIds_, first, order);
    for (Column& c : cols_) moveRange(c.back, first, order);
    moveRange(rowHeights_, first, order);
    notify(rowHeights_.empty() ? Prop::GridCells : Prop::Grid);
}

void FlexGrid::applyRowOrderToTexts(int first, const std::vector<int>& order) {
    if (!isRowOrder(first, order)) return;
    moveRange(rowIds_, first, order);
    notify(Prop::GridCells);
}

void FlexGrid::setColPosition(int index, int position) {
    if (!inCols(index) || !inCols(position) || index == position) return;
    const auto at = cols_.begin();
    if (index < position)
        std::rotate(at + index, at + index + 1, at + position + 1);
    else
        std::rotate(at + position, at + index, at + index + 1);
    notify(Prop::Grid);
}

// ---- by-name access

namespace {

using IntGetter = int (*)(const FlexGrid&);
using IntSetter = void (*)(FlexGrid&, int);

const std::pair<const char*, IntGetter> kIntGetters[] = {
    {"Rows", [](const FlexGrid& g) { return g.Rows(); }},
    {"Cols", [](const FlexGrid& g) { return g.Cols(); }},
    {"FixedRows", [](const FlexGrid& g) { return g.FixedRows(); }},
    {"FixedCols", [](const FlexGrid& g) { return g.FixedCols(); }},
    {"Row", [](const FlexGrid& g) { return g.Row(); }},
    {"Col", [](const FlexGrid& g) { return g.Col(); }},
    {"RowSel", [](const FlexGrid& g) { return g.RowSel(); }},
    {"ColSel", [](const FlexGrid& g) { return g.ColSel(); }},
    {"TopRow", [](const FlexGrid& g) { return g.TopRow(); }},
    {"MouseRow", [](const FlexGrid& g) { return g.MouseRow(); }},
    {"MouseCol", [](const FlexGrid& g) { return g.MouseCol(); }},
    {"FillStyle", [](const FlexGrid& g) { return g.FillStyle(); }},
    {"HighLight", [](const FlexGrid& g) { return g.HighLight(); }},
    {"FocusRect", [](const FlexGrid& g) { return g.FocusRect(); }},
    {"SelectionMode", [](const FlexGrid& g) { return g.SelectionMode(); }},
    {"MergeCells", [](const FlexGrid& g) { return g.MergeCells(); }},
    {"ScrollBars", [](const FlexGrid& g) { return g.ScrollBars(); }},
    {"AllowUserResizing", [](const FlexGrid& g) { return g.AllowUserResizing(); }},
};

const std::pair<const char*, IntSetter> kIntSetters[] = {
    {"Rows", [](FlexGrid& g, int n) { g.setRows(n); }},
    {"Cols", [](FlexGrid& g, int n) { g.setCols(n); }},
    {"FixedRows", [](FlexGrid& g, int n) { g.setFixedRows(n); }},
    {"FixedCols", [](FlexGrid& g, int n) { g.setFixedCols(n); }},
    {"Row", [](FlexGrid& g, int n) { g.setRow(n); }},
    {"Col", [](FlexGrid& g, int n) { g.setCol(n); }},
    {"RowSel", [](FlexGrid& g, int n) { g.setRowSel(n); }},
    {"ColSel", [](FlexGrid& g, int n) { g.setColSel(n); }},
    {"TopRow", [](FlexGrid& g, int n) { g.setTopRow(n); }},
    {"MouseRow", [](FlexGrid& g, int n) { g.setMouseCell(n, g.MouseCol()); }},
    {"MouseCol", [](FlexGrid& g, int n) { g.setMouseCell(g.MouseRow(), n); }},
    {"FillStyle", [](FlexGrid& g, int n) { g.setFillStyle(n); }},
    {"HighLight", [](FlexGrid& g, int n) { g.setHighLight(n); }},
    {"FocusRect", [](FlexGrid& g, int n) { g.setFocusRect(n); }},
    {"SelectionMode", [](FlexGrid& g, int n) { g.setSelectionMode(n); }},
    {"MergeCells", [](FlexGrid& g, int n) { g.setMergeCells(n); }},
    {"ScrollBars", [](FlexGrid& g, int n) { g.setScrollBars(n); }},
    {"AllowUserResizing", [](FlexGrid& g, int n) { g.setAllowUserResizing(n); }},
    {"Sort", [](FlexGrid& g, int n) { g.setSort(n); }},
};

}  // namespace

bool FlexGrid::getIndexed(const QString& p, QString& v) const {
    int a[2];
    if (callArgs(p, "TextMatrix", 2, a)) v = TextMatrix(a[0], a[1]);
    else if (callArgs(p, "ColWidth", 1, a)) v = QString::number(ColWidth(a[0]));
    else if (callArgs(p, "RowHeight", 1, a)) v = QString::number(RowHeight(a[0]));
    else if (callArgs(p, "ColAlignment", 1, a)) v = QString::number(ColAlignment(a[0]));
    else if (callArgs(p, "ColAlignmentFixed", 1, a)) v = QString::number(ColAlignmentFixed(a[0]));
    else if (callArgs(p, "MergeCol", 1, a)) v = boolText(MergeCol(a[0]));
    else return false;
    return true;
}

bool FlexGrid::getProperty(const QString& p, QString& v) const {
    for (const auto& [name, get] : kIntGetters)
        if (is(p, name)) { v = QString::number(get(*this)); return true; }
    if (is(p, "BackColorFixed")) v = QString::number(backColorFixed_);
    else if (is(p, "ForeColorFixed")) v = QString::number(foreColorFixed_);
    else if (is(p, "CellBackColor")) v = QString::number(CellBackColor());
    else if (is(p, "Redraw")) v = boolText(redraw_);
    else if (is(p, "Text")) v = Text();
    else return getIndexed(p, v) || Control::getProperty(p, v);
    return true;
}

bool FlexGrid::setIndexed(const QString& p, const QString& v, bool& ok) {
    int a[2];
    if (callArgs(p, "TextMatrix", 2, a)) { setTextMatrix(a[0], a[1], v); return true; }
    if (callArgs(p, "MergeCol", 1, a)) { setMergeCol(a[0], textBool(v, &ok)); return true; }
    const int n = v.trimmed().toInt(&ok);
    if (callArgs(p, "ColWidth", 1, a)) setColWidth(a[0], n);
    else if (callArgs(p, "RowHeight", 1, a)) setRowHeight(a[0], n);
    else if (callArgs(p, "ColAlignment", 1, a)) setColAlignment(a[0], n);
    else if (callArgs(p, "ColAlignmentFixed", 1, a)) setColAlignmentFixed(a[0], n);
    else { ok = true; return false; }
    return true;
}

bool FlexGrid::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    for (const auto& [name, set] : kIntSetters)
        if (is(p, name)) {
            const int n = v.trimmed().toInt(&ok);
            if (ok) set(*this, n);
            return ok;
        }
    if (is(p, "Text")) setText(v);
    else if (is(p, "Redraw")) setRedraw(textBool(v, &ok));
    else if (is(p, "BackColorFixed")) setBackColorFixed(v.trimmed().toUInt(&ok));
    else if (is(p, "ForeColorFixed")) setForeColorFixed(v.trimmed().toUInt(&ok));
    else if (is(p, "CellBackColor")) setCellBackColor(v.trimmed().toUInt(&ok));
    else if (!setIndexed(p, v, ok)) return Control::setProperty(p, v);
    return ok;
}

QString FlexGrid::dump() const {
    QString out = QStringLiteral("%1 (%2 rows, %3 cols, fixed %4/%5, row %6, col %7)")
                      .arg(name()).arg(rows_).arg(Cols()).arg(fixedRows_).arg(fixedCols_).arg(row_).arg(col_);
    for (int r = 0; r < rows_; ++r) out += QStringLiteral("\n%1: %2").arg(r).arg(rowText(r));
    return out;
}

}  // namespace ui
