// The grid store's rows: texts made from the source a block at a time, written rows, sharing.
#include "platform/ui/cellstore.h"

#include <algorithm>
#include <utility>

namespace ui {

ShownColumns CellStore::shown(const std::vector<int>& storeCols) const
{
    ShownColumns out;
    const int n = std::min(int(storeCols.size()), kColumnBits);
    for (int c = 0; c < n; ++c) {
        const int sc = storeCols[size_t(c)];
        if (sc < 0) out.none |= ColumnBits(1) << c;
        else if (sc == c && sc < sourceCols_) out.same |= ColumnBits(1) << c;
        else out.others.emplace_back(c, sc);
    }
    return out;
}

std::pair<int, CellStore::ColumnHold> CellStore::newNumberCol(NumberText format)
{
    // The numbers of columns nobody reads are let go, their room kept for the next new columns
    // (a renumbering makes two): tens of MB over a session of saves otherwise, and fresh memory
    // costs a page fault every 4 kB. Texts made of their numbers stay in their blocks, where a
    // reader may still hold one.
    constexpr size_t kSpares = 4;
    for (std::unique_ptr<Numbers>& n : numbers_) {
        if (!n || !n->held.expired()) continue;
        if (spareNumbers_.size() < kSpares) spareNumbers_.push_back(std::move(n->of));
        n.reset();
    }
    std::vector<std::int32_t> room;
    if (!spareNumbers_.empty()) {
        room = std::move(spareNumbers_.back());
        spareNumbers_.pop_back();
        room.clear();
    }
    const int col = newCol();
    numbers_.resize(columns_.size());
    ColumnHold hold = std::make_shared<const char>(0);
    numbers_[size_t(col)] = std::make_unique<Numbers>(Numbers{format, std::move(room), hold});
    return {col, std::move(hold)};
}

void CellStore::setNumber(int id, int col, int n)
{
    std::vector<std::int32_t>& of = numbers_[size_t(col)]->of;
    if (size_t(id) >= of.size()) of.resize(std::max(size_t(id) + 1, size_t(sourceRows_) + owner_.size()), kNoNumber);
    of[size_t(id)] = n;
}

const QString& CellStore::made(int id, int col)
{
    if (numberText(id, col)) {
        Block* b = block(id, col, true);
        const int i = id % kBlock;
        b->at[i] = std::uint16_t(b->texts.add(arena_, numberCell(id, col)) + 1);
        return b->texts[b->at[i] - 1];
    }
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

QString& CellStore::slot(int id, int col)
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
        else if (numberText(id, col)) text = numberCell(id, col);
        b->at[i] = std::uint16_t(b->texts.add(arena_, std::move(text)) + 1);
        b->own.set(size_t(i));
    }
    return b->texts[b->at[i] - 1];
}

int CellStore::newRow(const void* grid)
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

int CellStore::copyRow(int id, const void* grid)
{
    const int copy = newRow(grid);
    for (int c = 0; c < cols(); ++c) {
        const QString& t = text(id, c);
        if (!t.isEmpty()) slot(copy, c) = t;
    }
    return copy;
}

void CellStore::release(int id, const void* grid, long holders)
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
    for (auto& numbers : numbers_)
        if (numbers && size_t(id) < numbers->of.size()) numbers->of[size_t(id)] = kNoNumber;
    owner_[written(id)] = nullptr;
    free_.push_back(id);
}

void CellStore::fill(Block& b, int first, int count, int col)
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

CellStore::Block* CellStore::block(int id, int col, bool make)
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

}  // namespace ui
