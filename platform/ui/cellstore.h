// The store of rows of texts that grids share; only the grid's own files use it.
#pragma once

#include "platform/ui/arena.h"
#include "platform/text/narrow.h"
#include "platform/ui/cellsource.h"

#include <QString>
#include <bitset>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// The columns of a grid as they read a store: those showing the source's column of their own
// number, those showing no text, and the others (a column written anew, as a renumbering writes
// it) with the store's column each shows.
struct ShownColumns {
    ColumnBits same = 0, none = 0;
    std::vector<std::pair<int, int>> others;
};

// Rows of texts that grids share, each grid holding the numbers (ids) of its rows. Ids below
// sourceRows stand for the source's rows, whose texts are made when first read; the others are
// rows written by the grids. Texts are kept per column in blocks of kBlock rows; a block keeps
// each distinct text the source gave it once (a band, a mode, a day repeat down a column), and
// its cells name their texts: memory is what a first read of many cells costs most. A column of
// numbers keeps a number per row instead, its text made when first read (a row given no number,
// or whose cell is written, reads its text as any other column's).
class CellStore {
public:
    CellStore() = default;
    explicit CellStore(std::shared_ptr<const CellSource> source)
        : source_(std::move(source)), sourceRows_(source_->rows()), sourceCols_(source_->cols()),
          columns_(size_t(sourceCols_)) {}

    int cols() const { return int(columns_.size()); }
    int newCol() { columns_.emplace_back(); return cols() - 1; }
    // What keeps a column of numbers: its numbers are kept while a reader (a grid's column, a
    // snapshot) holds one of these. A renumbering of a long log makes a new column each time and
    // leaves the old one to the snapshots that still read it; once nobody does, its room goes
    // to the next new column.
    using ColumnHold = std::shared_ptr<const void>;
    // A new column of numbers, each shown as format makes it, and the hold on it.
    std::pair<int, ColumnHold> newNumberCol(NumberText format);
    // Row id's number in column col, a column of numbers whose cell id is not written yet.
    void setNumber(int id, int col, int n);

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
        if (const NumberText format = numberText(id, col)) {
            char16_t* const out = buf.text;
            return format(numbers_[size_t(col)]->of[size_t(id)], out);
        }
        QStringView out;
        if (id < sourceRows_ && col < sourceCols_ && source_->view(id, col, buf, out)) return out;
        return made(id, col);
    }

    // The number cell (id, col) is made from and its format, when it is (not written since).
    NumberText number(int id, int col, int& n) const
    {
        const NumberText format = numberText(id, col);
        if (!format) return nullptr;
        const auto& blocks = columns_[size_t(col)];
        const size_t at = size_t(id) / kBlock;
        if (at < blocks.size() && blocks[at] && blocks[at]->own[size_t(id) % kBlock]) return nullptr;
        n = numbers_[size_t(col)]->of[size_t(id)];
        return format;
    }

    // How a grid whose columns show storeCols (the store's column each shows, -1 none) reads
    // the store, for telling which of them may hold a text.
    ShownColumns shown(const std::vector<int>& storeCols) const;

    // The columns of cols whose cell of row id may contain text: the source tells for its own
    // texts, the texts written anew are looked at.
    ColumnBits mayHold(int id, QStringView text, const ShownColumns& cols) const
    {
        return mayHold(id, text, cols, false);
    }
    // The same for cells read narrowed to ASCII, text already narrowed.
    ColumnBits mayHoldNarrowed(int id, QStringView text, const ShownColumns& cols) const
    {
        return mayHold(id, text, cols, true);
    }
    ColumnBits mayHold(int id, QStringView text, const ShownColumns& cols, bool narrowed) const
    {
        if (id >= sourceRows_ || (!rewritten_.empty() && rewritten_[size_t(id)])) return kAllColumns;
        const ColumnBits fromSource = narrowed ? source_->colsThatMayHoldNarrowed(id, text) : source_->colsThatMayHold(id, text);
        ColumnBits out = (fromSource & cols.same) | (text.isEmpty() ? cols.none : 0);
        for (const auto& [col, sc] : cols.others) {
            bool may;
            if (sc < sourceCols_) {
                may = sc >= kColumnBits || (fromSource >> sc & 1);
            } else {
                if (const QString* t = madeBefore(id, sc)) {
                    may = narrowed ? plat::text::NarrowedContains(*t, text) : t->contains(text);
                } else if (const NumberText format = numberText(id, sc)) {
                    char16_t number[12];
                    may = format(numbers_[size_t(sc)]->of[size_t(id)], number).contains(text);
                } else {
                    may = text.isEmpty();
                }
            }
            out |= ColumnBits(may) << col;
        }
        return out;
    }

    // Whether a cell of row id in the columns cols shows may hold a character a narrowing to ASCII
    // changes (as CellSource::mayHoldWideAscii): the source tells for its own texts, the texts
    // written anew are looked at; numbers made here are digits.
    bool mayHoldWideAscii(int id, const ShownColumns& cols) const
    {
        if (id >= sourceRows_ || (!rewritten_.empty() && rewritten_[size_t(id)])) return true;
        if (source_->mayHoldWideAscii(id)) return true;
        for (const auto& [col, sc] : cols.others)
            if (sc >= sourceCols_)
                if (const QString* t = madeBefore(id, sc); t && plat::text::HoldsWideAscii(*t)) return true;
        return false;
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

    // The cell's text made from the source and kept (a block of the column around it at once).
    const QString& made(int id, int col);

    // The cell's text to write: a text of its own, no longer one its block shares.
    QString& slot(int id, int col);

    // A new empty row that only grid holds.
    int newRow(const void* grid);

    // A new row holding the texts of row id.
    int copyRow(int id, const void* grid);

    // Whether grid may change row id in place: nobody else holds the store, or the row was made
    // by grid since the store was last shared.
    bool writableBy(int id, const void* grid, long holders) const
    {
        return holders == 1 || (id >= sourceRows_ && owner_[written(id)] == grid && epoch_[written(id)] == epochNow_);
    }

    // The row is no longer held: a written row becomes free for the next new row.
    void release(int id, const void* grid, long holders);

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

    // A column of numbers: the number of each row (kNoNumber: none), shown as format makes it.
    static constexpr std::int32_t kNoNumber = INT32_MIN;
    struct Numbers {
        NumberText format;
        std::vector<std::int32_t> of;
        std::weak_ptr<const void> held;  // expired: nobody reads the column any more
    };
    std::vector<std::vector<std::int32_t>> spareNumbers_;  // the room of columns nobody reads, for the next
    // The format of cell (id, col) when it is made from its row's number: a cell of a column of
    // numbers not made or written yet, of a row that has a number there.
    NumberText numberText(int id, int col) const
    {
        if (size_t(col) >= numbers_.size() || !numbers_[size_t(col)]) return nullptr;
        const Numbers& n = *numbers_[size_t(col)];
        return size_t(id) < n.of.size() && n.of[size_t(id)] != kNoNumber ? n.format : nullptr;
    }
    QString numberCell(int id, int col) const
    {
        char16_t text[12];
        return numbers_[size_t(col)]->format(numbers_[size_t(col)]->of[size_t(id)], text).toString();
    }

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
    void fill(Block& b, int first, int count, int col);

    Block* block(int id, int col, bool make);

    std::shared_ptr<const CellSource> source_;
    int sourceRows_ = 0;
    int sourceCols_ = 0;
    // Blocks live in the arena: destroyed with the store's columns, their memory freed after.
    struct Destroy {
        void operator()(Block* b) const { std::destroy_at(b); }
    };
    Arena arena_;
    std::vector<std::vector<std::unique_ptr<Block, Destroy>>> columns_;
    std::vector<std::unique_ptr<Numbers>> numbers_;  // per column: null for a column of texts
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

}  // namespace ui
