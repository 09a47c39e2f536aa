// The date-and-time order of the log tables and the whole-file rewrite of the log file from them.
#include "store/logsort.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace plovane {

using namespace plat::text;

namespace {

// The log file's records as they stand before a rewrite. A row that says nothing other than a
// stored record says is written as that record's own bytes, so the rewrite never changes the
// form another writer (the converter, an older version) gave a record it does not change: a
// time's zone letter, a report's spacing, a field's alignment.
class StoredRecords {
public:
    explicit StoredRecords(const QString& winPath)
    {
        QFile file(plat::fs::hostPath(winPath));
        if (file.open(QIODevice::ReadOnly)) {
            // Read at its size in one piece: readAll's growing buffer costs a log's worth of copies.
            bytes_ = QByteArray(file.size(), Qt::Uninitialized);
            qint64 got = 0;
            for (qint64 r; got < bytes_.size() && (r = file.read(bytes_.data() + got, bytes_.size() - got)) > 0;) got += r;
            bytes_.truncate(got);
        }
        count_ = int(bytes_.size() / kQslRecLength);
        used_.assign(size_t(count_) + 1, false);
    }

    // The records for rows 1 to n of the table, row k from a stored record that reads as the row
    // (the record the row was read from first, origin[k] (k when not given), then record k, then
    // any other), else from the row's own record. Row `given` is left for the caller, who has its
    // record: it takes no stored record another row may need.
    QByteArray recordsFor(const ui::FlexGrid& log, int n, const std::vector<int>& origin, int given)
    {
        const auto originOf = [&origin](int k) { return k < int(origin.size()) ? origin[size_t(k)] : k; };
        QByteArray out(qsizetype(n) * kQslRecLength, Qt::Uninitialized);
        char* const at = out.data();
        // A row that still holds the cells the load made from the very bytes of its origin record
        // reads as that record: what the search below would find first, found without building
        // the row's record. They are found and placed going through the file in its own order.
        std::vector<int> rowOf(size_t(count_) + 1, 0);
        for (int k = 1; k <= n; ++k)
            if (const int o = originOf(k); o >= 1 && o <= count_) rowOf[size_t(o)] = k;
        std::vector<bool> asLoaded(size_t(n) + 1, false);
        const LoadedRecords loadedRecord(log);
        for (int o = 1; o <= count_; ++o) {
            const int k = rowOf[size_t(o)];
            if (k == 0 || loadedRecord(k) != view(o)) continue;
            std::memcpy(at + qsizetype(k - 1) * kQslRecLength, view(o).data(), kQslRecLength);
            asLoaded[size_t(k)] = true;
        }
        for (int k = 1; k <= n; ++k) {
            if (k == given) continue;
            const int o = originOf(k);
            if (asLoaded[size_t(k)] && !used_[size_t(o)]) {
                used_[size_t(o)] = true;
                continue;
            }
            const QByteArray record = recordFor(k, tableRow(log, k), o);
            std::memcpy(at + qsizetype(k - 1) * kQslRecLength, record.constData(), kQslRecLength);
        }
        return out;
    }

private:
    QByteArray recordFor(int k, const QslRow& row, int origin)
    {
        const QByteArray rebuilt = encodeQslRec(recordFromRow(row));
        for (int n : {origin, k})
            if (n >= 1 && n <= count_ && !used_[size_t(n)] && (record(n) == rebuilt || canonical(n) == rebuilt)) return take(n);
        if (!indexed_) index();
        const auto it = byMeaning_.find(rebuilt);
        if (it != byMeaning_.end())
            for (int n : it.value())
                if (!used_[size_t(n)]) return take(n);
        return rebuilt;
    }

    QByteArrayView view(int n) const { return QByteArrayView(bytes_).sliced(qsizetype(n - 1) * kQslRecLength, kQslRecLength); }
    QByteArray record(int n) const { return bytes_.mid(qsizetype(n - 1) * kQslRecLength, kQslRecLength); }
    // What the rewrite makes of record n's row.
    QByteArray canonical(int n) const { return encodeQslRec(recordFromRow(rowFromRecord(decodeQslRec(record(n)), n))); }
    QByteArray take(int n)
    {
        used_[size_t(n)] = true;
        return record(n);
    }
    void index()
    {
        indexed_ = true;
        for (int n = 1; n <= count_; ++n) byMeaning_[canonical(n)].push_back(n);
    }

    QByteArray bytes_;
    int count_ = 0;
    std::vector<bool> used_;
    bool indexed_ = false;
    QHash<QByteArray, QList<int>> byMeaning_;
};

// Whether rows 1 to n can be written from the records they were read from: every row reads as
// its origin record (origin[k], k when not given) in the file now: it still holds the cells the
// load made from that record's very bytes, or (a row written since, by a save or a rewrite) it
// says what that record says. Each row then takes that record, the first StoredRecords would find
// for it; row `given` is left for the caller. The file is gone through in its own order a piece
// at a time, not held whole, and only looked at: a row as loaded is written from the bytes the
// load holds, the few others (rows, in file order) from copies of their records in kept. Memory
// fresh from the system costs a page fault for every 4 kB, more than the rest of the pass, so
// nothing of a log's size is taken for it. False as soon as a row is not such a row.
struct OtherRecords {
    std::vector<std::pair<int, size_t>> rows;  // (row, its record in kept)
    std::vector<QByteArray> kept;
};
bool rowsAsLoaded(const QString& winPath, const ui::FlexGrid& log, int n, const std::vector<int>& origin, int given,
                  OtherRecords& others)
{
    const auto originOf = [&origin](int k) { return k < int(origin.size()) ? origin[size_t(k)] : k; };
    int last = 0;
    for (int k = 1; k <= n; ++k)
        if (k != given) last = std::max(last, originOf(k));
    std::vector<int> rowOf(size_t(last) + 1, 0);  // rowOf[o]: the row whose origin is record o
    for (int k = 1; k <= n; ++k) {
        if (k == given) continue;
        const int o = originOf(k);
        if (o < 1 || rowOf[size_t(o)] != 0) return false;
        rowOf[size_t(o)] = k;
    }
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const LoadedRecords loadedRecord(log);
    // Under the size the allocator gives from memory it keeps.
    constexpr qsizetype kPiece = 512 * kQslRecLength;
    std::unique_ptr<char[]> piece(new char[size_t(kPiece)]);
    qsizetype held = 0;
    int o = 0, placed = 0;
    for (qint64 got; o < last && (got = file.read(piece.get() + held, kPiece - held)) > 0;) {
        held += got;
        const qsizetype whole = held / kQslRecLength * kQslRecLength;
        for (qsizetype at = 0; at < whole && o < last; at += kQslRecLength) {
            const int k = rowOf[size_t(++o)];
            if (k == 0) continue;
            ++placed;
            const QByteArrayView record(piece.get() + at, kQslRecLength);
            if (loadedRecord(k) == record) continue;
            // The same test StoredRecords makes first: its own bytes, or what the rewrite would
            // make of them.
            const QByteArray rebuilt = encodeQslRec(recordFromRow(tableRow(log, k)));
            QByteArray stored = record.toByteArray();
            if (stored != rebuilt && encodeQslRec(recordFromRow(rowFromRecord(decodeQslRec(stored), o))) != rebuilt) return false;
            others.rows.emplace_back(k, others.kept.size());
            others.kept.push_back(std::move(stored));
        }
        std::memmove(piece.get(), piece.get() + whole, size_t(held - whole));
        held -= whole;
    }
    std::sort(others.rows.begin(), others.rows.end());
    return placed == n - (given >= 1 && given <= n ? 1 : 0);
}

// The list number's text of row k written into out (room for twelve): sixDigits(k).
QStringView listNumberInto(int k, char16_t* out)
{
    if (sixDigitsInto(k, out)) return QStringView(out, 6);
    const QString text = sixDigits(k);
    std::copy(text.utf16(), text.utf16() + text.size(), out);
    return QStringView(out, text.size());
}

// Column col of rows 1 to n numbered k by number(k). Nothing is written when every number is
// already right (a log in order); else the column becomes numbers by place, which makes no text:
// the texts are made when read, and the rows the table shares with its copy and the lists are
// not copied for it, so rows keep being the records they were loaded from.
void renumber(ui::FlexGrid& log, int col, int n, ui::NumberText number)
{
    ui::CellBuffer buf;  // the cells compared are read, not made
    char16_t text[12];
    int k = 1;
    while (k <= n && log.cellView(k, col, buf) == number(k, text)) ++k;
    if (k <= n) log.setColumnNumbers(col, 1, n, number);
}

// Elements 1 on of order put in the order before gives, equal ones keeping theirs: the runs
// already in order are found and merged, neighbours first, so a log in order costs one pass and
// one with a contact out of place (a save that moved it) one merge.
template <class Before>
void sortStably(std::vector<int>& order, const Before& before)
{
    std::vector<size_t> runs;  // where each run starts, then the end
    for (size_t i = 1; i < order.size(); ++i)
        if (i == 1 || before(order[i], order[i - 1])) runs.push_back(i);
    runs.push_back(order.size());
    while (runs.size() > 2) {
        std::vector<size_t> merged;
        for (size_t r = 0; r + 1 < runs.size(); r += 2) {
            merged.push_back(runs[r]);
            if (r + 2 < runs.size())
                std::inplace_merge(order.begin() + qsizetype(runs[r]), order.begin() + qsizetype(runs[r + 1]),
                                   order.begin() + qsizetype(runs[r + 2]), before);
        }
        merged.push_back(order.size());
        runs = std::move(merged);
    }
}

}  // namespace

std::vector<int> timeOrder(const ui::FlexGrid& log, int n)
{
    const int keyCols[] = {QslCol::DATE, QslCol::TIME, QslCol::LISTNO};
    std::vector<int> order(size_t(n) + 1);
    for (int k = 0; k <= n; ++k) order[size_t(k)] = k;
    ui::CellBuffer buf;  // the keys are read, not made: a sort keeps no cell of its own
    // Keys of digits in their places ("yyyy/mm/dd", "hh:mm", "00000#", as nearly every log holds)
    // are ordered on one number a row, their digits in turn: texts of one shape order as such
    // numbers do, and the numbers take a third of the memory of the texts and compare at once.
    // Most rows are still as loaded: a date or time their record's field holds as the cell's very
    // text is read from its bytes, and a list number made from a number is that number, with
    // neither a cell nor a decoding. The other keys are read from their cells.
    const QStringView shapes[] = {u"9999/99/99", u"99:99", u"999999"};
    constexpr std::uint64_t kScale[] = {10000, 1000000, 1};  // the key's places after each part
    std::unique_ptr<std::uint64_t[]> numbers(new std::uint64_t[size_t(n) + 1]);
    const LoadedRecords loaded(log);
    static const QslField& dateField = qslField(&QslRec::DATE);
    static const QslField& timeField = qslField(&QslRec::TIME);
    const auto digitsOf = [&](int k, int i, QByteArrayView record) -> int {
        if (keyCols[i] == QslCol::LISTNO) {
            int number = 0;
            if (log.cellNumber(k, QslCol::LISTNO, number) == listNumberInto) return number >= 0 && number <= 999999 ? number : -1;
            number = loaded.listNumber(k);
            return number >= 1 && number <= 999999 ? number : -1;
        }
        if (record.isEmpty()) return -1;
        return keyCols[i] == QslCol::DATE ? plainDateOfField(record.sliced(dateField.offset, dateField.width))
                                          : plainTimeOfField(record.sliced(timeField.offset, timeField.width));
    };
    bool digits = true;
    constexpr int kBlock = 64;  // rows whose records are asked of memory together
    QByteArrayView records[kBlock];
    for (int first = 1; first <= n && digits; first += kBlock) {
        const int rows = std::min(kBlock, n - first + 1);
        loaded.records(first, rows, dateField, records);
        for (int k = first; k < first + rows && digits; ++k) {
            std::uint64_t key = 0;
            for (int i = 0; i < 3 && digits; ++i) {
                if (const int part = digitsOf(k, i, records[k - first]); part >= 0) {
                    key = (key + std::uint64_t(part)) * kScale[i];
                    continue;
                }
                const QStringView t = log.cellView(k, keyCols[i], buf);
                digits = t.size() == shapes[i].size();
                std::uint64_t part = 0;
                for (qsizetype j = 0; digits && j < t.size(); ++j) {
                    const char16_t c = t[j].unicode();
                    if (shapes[i][j] != u'9') digits = c == shapes[i][j].unicode();
                    else if ((digits = c >= u'0' && c <= u'9')) part = part * 10 + (c - u'0');
                }
                key = (key + part) * kScale[i];
            }
            numbers[size_t(k)] = key;
        }
    }
    if (digits) {
        sortStably(order, [&](int a, int b) { return numbers[size_t(a)] < numbers[size_t(b)]; });
        return order;
    }
    numbers.reset();
    // Other plain keys (the same widths, nothing beyond ASCII) are ordered on packed copies of
    // them, letters folded, which compare without visiting the table again.
    constexpr int kWidths[] = {10, 5, 6};
    using Packed = std::array<char, 21>;
    std::vector<Packed> keys(size_t(n) + 1);
    bool plain = true;
    for (int k = 1; k <= n && plain; ++k) {
        char* out = keys[size_t(k)].data();
        for (int i = 0; i < 3 && plain; ++i) {
            const QStringView t = log.cellView(k, keyCols[i], buf);
            plain = t.size() == kWidths[i];
            for (int j = 0; plain && j < kWidths[i]; ++j) {
                const char16_t c = t[j].unicode();
                plain = c < 0x80;
                *out++ = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            }
        }
    }
    const auto packedBefore = [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; };
    const auto textBefore = [&](int a, int b) {
        for (int col : keyCols)
            if (const int c = QString::compare(log.cell(a, col), log.cell(b, col), Qt::CaseInsensitive)) return c < 0;
        return false;
    };
    if (plain) sortStably(order, packedBefore);
    else sortStably(order, textBefore);
    return order;
}

void putRowsInOrder(ui::FlexGrid& log, ui::FlexGrid& copy, int n, const std::vector<int>* order)
{
    log.setRedraw(false);
    copy.setRedraw(false);
    copy.setCols(kQslRowCells);
    if (order) log.applyRowOrder(1, std::vector<int>(order->begin() + 1, order->end()));
    renumber(log, QslCol::LISTNO, n, listNumberInto);
    renumber(log, QslCol::RECNO, n, blankNumberInto);
    copy.copyTextsFrom(log);
    copy.setRows(n + 2);
    copy.setRedraw(true);
    log.setRedraw(true);
}

bool rewriteLogFile(const QString& winPath, const ui::FlexGrid& log, int n, const std::vector<int>& origin,
                    const FileRecord& saved)
{
    if (winPath.isEmpty()) return false;
    const int given = saved.bytes.size() == kQslRecLength && saved.at >= 1 && saved.at <= n ? saved.at : 0;
    // The file is the count's records and nothing after them: a record left behind the count
    // would come back as a contact at the next start.
    if (OtherRecords others; rowsAsLoaded(winPath, log, n, origin, given, others)) {
        // Written straight from where the records lie, in the new order.
        plat::fs::WholeFileWriter out(winPath);
        const LoadedRecords loadedRecord(log);
        auto other = others.rows.cbegin();
        for (int k = 1; k <= n; ++k) {
            QByteArrayView record;
            if (k == given) record = saved.bytes;
            else if (other != others.rows.cend() && other->first == k) record = others.kept[(other++)->second];
            else record = loadedRecord(k);
            if (!out.put(record)) return false;
        }
        return out.commit();
    }
    QByteArray bytes = StoredRecords(winPath).recordsFor(log, n, origin, given);
    if (given) bytes.replace(qsizetype(given - 1) * kQslRecLength, kQslRecLength, saved.bytes);
    return plat::fs::writeFileAtomic(winPath, bytes);
}

}  // namespace plovane
