// The whole log read into both log tables: the file read once, each cell decoded when first read.
#include "store/logtables.h"

#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "platform/sys/largememory.h"
#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace plovane {

namespace {

// The record's fields each cell of a row is made of (indexes into kQslFields), ended by -1.
struct CellFields {
    int field[3] = {-1, -1, -1};
};

int fieldIndex(QString QslRec::*member)
{
    for (int f = 0; f < kQslFieldCount; ++f)
        if (kQslFields[f].member == member) return f;
    return -1;
}

// Memory for the log file's bytes: a log of years takes tens of MB, taken in huge pages and, when
// the log is let go, kept for the next load in the process (a restore, a new start).
class FileMemory {
public:
    FileMemory() = default;
    // At least bytes (std::bad_alloc when the system has no memory to give), with room for a log
    // that has grown a little by the next load.
    explicit FileMemory(size_t bytes) : region_(bytes == 0 ? Region{} : kept().take(bytes + bytes / 16)) {}
    FileMemory(FileMemory&& other) noexcept : region_(std::exchange(other.region_, Region{})) {}
    FileMemory& operator=(FileMemory&& other) noexcept
    {
        std::swap(region_, other.region_);
        return *this;
    }
    ~FileMemory() { kept().giveBack(region_); }

    char* data() const { return region_.base; }

private:
    using Region = plat::sys::LargeMemory::Region;
    // Never destroyed: a log held by an object of static lifetime is let go after the end of
    // main, when a pool of static lifetime could already be gone.
    static plat::sys::LargeMemory& kept()
    {
        static plat::sys::LargeMemory* const memory = new plat::sys::LargeMemory(size_t(512) << 20);
        return *memory;
    }

    Region region_;
};

// The log file's records in memory: whole records only, a cut-off tail is no record.
struct LogBytes {
    FileMemory memory;
    qsizetype size = 0;
    const char* data() const { return memory.data(); }
};

std::array<CellFields, kQslRowCells> cellFields()
{
    std::array<CellFields, kQslRowCells> out;
    const auto set = [&out](int col, std::initializer_list<QString QslRec::*> members) {
        int i = 0;
        for (auto m : members) out[size_t(col)].field[i++] = fieldIndex(m);
    };
    set(QslCol::CALL, {&QslRec::CALL, &QslRec::FLAGS});
    set(QslCol::NAME, {&QslRec::NAME});
    set(QslCol::CARDNO, {&QslRec::CARDNO});
    set(QslCol::DATE, {&QslRec::DATE});
    set(QslCol::TIME, {&QslRec::TIME});
    set(QslCol::HRS, {&QslRec::RST});
    set(QslCol::MRS, {&QslRec::RST});
    set(QslCol::MHZ, {&QslRec::MHZ});
    set(QslCol::MODE, {&QslRec::MODE});
    set(QslCol::POWER, {&QslRec::POWER});
    set(QslCol::DESIGN, {&QslRec::DESIGN});
    set(QslCol::JCC, {&QslRec::JCC});
    set(QslCol::POSTAL, {&QslRec::POSTAL});
    set(QslCol::QTH1, {&QslRec::QTH1});
    set(QslCol::QTH2, {&QslRec::QTH2});
    set(QslCol::GL, {&QslRec::GL});
    set(QslCol::MEMO1, {&QslRec::MEMO1});
    set(QslCol::MEMO2, {&QslRec::MEMO2});
    set(QslCol::FLAGS, {&QslRec::FLAGS});
    set(QslCol::PRESETS, {&QslRec::PRESETS});
    return out;
}

// The records of a log file as the rows of the log tables, one cell at a time, each made as
// logCell() makes it from decodeQslRec(). The file's bytes are read into memory once (not mapped:
// the program writes records of that file in place, and a cell read later must still be the
// record as loaded). A cell whose fields hold the same bytes as those of the record the column
// read last (a day's date, the band, the flags) takes that cell's text; so do cells whose fields
// were seen before in that column (names, places, modes repeat a great deal across a log): each
// distinct one is decoded once and its text shared.
class LogSource : public ui::CellSource {
public:
    explicit LogSource(LogBytes bytes) : bytes_(std::move(bytes)), count_(int(bytes_.size / kQslRecLength)) {}

    int rows() const override { return count_; }
    int cols() const override { return kQslRowCells; }

    QString text(int row, int col) const override { return cell(row, col); }
    QByteArrayView record(int row) const { return QByteArrayView(bytes_.data() + qsizetype(row) * kQslRecLength, kQslRecLength); }

    void texts(int first, int count, int col, QString* out) const override
    {
        // A column's fields lie a record apart: asked for a few records ahead, they are in the
        // cache when their cell is made.
        const CellFields& f = columnFields()[size_t(col)];
        const int offset = f.field[0] < 0 ? -1 : kQslFields[f.field[0]].offset;
        constexpr int kAhead = 8;
        for (int i = 0; i < count; ++i) {
            if (offset >= 0 && i + kAhead < count)
                __builtin_prefetch(bytes_.data() + qsizetype(first + i + kAhead) * kQslRecLength + offset);
            out[i] = cell(first + i, col);
        }
    }

    // The cell as cell() makes it, built in buf from the record's bytes: the fields decoded on
    // their own, as decoded() decodes them, into buf.
    bool view(int row, int col, ui::CellBuffer& buf, QStringView& out) const override
    {
        if (col == QslCol::LISTNO || col == QslCol::RECNO) {
            if (!sixDigitsInto(row + 1, buf.text)) return false;
            out = QStringView(buf.text, 6);
            return true;
        }
        const CellFields& f = columnFields()[size_t(col)];
        if (f.field[0] < 0) return false;
        const char* record = bytes_.data() + qsizetype(row) * kQslRecLength;
        const QslField& field = kQslFields[f.field[0]];
        // Two units of room before the field for the call's received or blank mark.
        char16_t* const at = buf.text + 2;
        static_assert(kQslRecLength + 2 <= ui::CellBuffer::kRoom, "a field and a mark fit in the buffer");
        const QStringView text(at, plat::text::fromCp932Into(record + field.offset, field.width, at));
        using plat::text::TrimWideView;
        switch (col) {
            case QslCol::CALL: {
                const QStringView call = TrimWideView(text);
                char16_t* const start = at + (call.data() - text.data());
                static const int flags = kQslFields[f.field[1]].offset;
                if (record[flags] == 'U') {
                    start[-1] = kReceivedMark;
                    out = QStringView(start - 1, call.size() + 1);
                } else {
                    start[-2] = start[-1] = u' ';
                    out = QStringView(start - 2, call.size() + 2);
                }
                return true;
            }
            case QslCol::NAME: {
                const QStringView name = TrimWideView(text);
                if (name.startsWith(kDeleteMark)) {
                    out = name;
                } else {
                    char16_t* const start = at + (name.data() - text.data());
                    start[-1] = u' ';
                    out = QStringView(start - 1, name.size() + 1);
                }
                return true;
            }
            case QslCol::CARDNO: out = text; return true;
            case QslCol::DATE:
                if (!isPlainDate(text)) return false;
                out = text;
                return true;
            case QslCol::TIME:
                if (!isPlainTime(text.left(5))) return false;
                out = text.left(5);
                return true;
            case QslCol::HRS: out = rstParts(text).first; return true;
            case QslCol::MRS: out = rstParts(text).second; return true;
            case QslCol::DESIGN: out = text.left(1); return true;
            default: out = TrimWideView(text); return true;
        }
    }

    // A cell's text is a piece of one of the record's decoded fields its column is made of, after
    // a mark (a blank or the received mark), or a number or a date or time made from a field. An
    // ASCII character of a decoded field is an ASCII byte of the field standing as a character of
    // its own, and a full-width letter, digit or sign the two bytes only it decodes from (but the
    // two quotation marks, which two byte pairs each decode to), so a piece of such text is held
    // only by the cells of columns made of a field holding its bytes, and by the cells madeCols
    // tells.
    ui::ColumnBits colsThatMayHold(int row, QStringView text) const override
    {
        if (text.isEmpty() || text.size() > kQslRecLength) return ui::kAllColumns;
        char bytes[kQslRecLength];
        qsizetype n = 0;
        bool made = true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                if (n == kQslRecLength) return ui::kAllColumns;
                made = made && mayBeMade(c);
                bytes[n++] = char(c);
                continue;
            }
            if (c < 0xFF01 || c > 0xFF5E || c == 0xFF02 || c == 0xFF07 || n + 2 > kQslRecLength) return ui::kAllColumns;
            static const std::array<std::array<char, 2>, 0x5E> pairs = [] {
                std::array<std::array<char, 2>, 0x5E> out{};
                for (char16_t w = 0xFF01; w <= 0xFF5E; ++w) {
                    const QByteArray pair = plat::text::toCp932(QString(QChar(w)));
                    if (pair.size() == 2) out[size_t(w - 0xFF01)] = {pair[0], pair[1]};
                }
                return out;
            }();
            const std::array<char, 2>& pair = pairs[size_t(c - 0xFF01)];
            if (pair[0] == 0) return ui::kAllColumns;
            made = false;
            bytes[n++] = pair[0];
            bytes[n++] = pair[1];
        }
        // Each place of the text's first byte, then its second, then the rest: fields are short,
        // a general search's set-up costs more than this. A place found counts for the columns
        // made of a field holding the whole of it.
        static const std::array<ui::ColumnBits, kQslRecLength> columnsAt = columnsOfBytes();
        const char* const record = bytes_.data() + qsizetype(row) * kQslRecLength;
        const char* at = record;
        const char* const end = at + kQslRecLength - n + 1;
        ui::ColumnBits out = 0;
        while (at < end) {
            at = static_cast<const char*>(std::memchr(at, bytes[0], size_t(end - at)));
            if (!at) break;
            if (n == 1 || (at[1] == bytes[1] && std::memcmp(at + 2, bytes + 2, size_t(n - 2)) == 0))
                out |= columnsAt[size_t(at - record)] & columnsAt[size_t(at - record + n - 1)];
            ++at;
        }
        return out | madeCols(row, text, made);
    }

    // A cell is made of ASCII bytes, each a character of its own, and of characters decoded from
    // one or two bytes of a field: the row may hold a full-width form only where a byte, or two
    // bytes in a row, decode to one. Told for every row at the first asking, a bit a row.
    bool mayHoldWideAscii(int row) const override
    {
        std::call_once(wideOnce_, [this] {
            wide_.resize(size_t(count_));
            for (int r = 0; r < count_; ++r) wide_[size_t(r)] = holdsWideAscii(bytes_.data() + qsizetype(r) * kQslRecLength);
        });
        return wide_[size_t(row)];
    }

    // A row holding no full-width form is read narrowed as it stands. In another, a cell holding
    // the text as a piece of a field holds each run of the text's ASCII characters in the field's
    // bytes, each of its characters as its own byte or as the bytes of a form narrowed to it (one
    // pass a run); the other cells that may hold it are those madeCols tells (what it tells is
    // ASCII, the same narrowed).
    ui::ColumnBits colsThatMayHoldNarrowed(int row, QStringView text) const override
    {
        if (!mayHoldWideAscii(row)) return colsThatMayHold(row, text);
        if (text.isEmpty() || text.size() > kQslRecLength) return ui::kAllColumns;
        const char* const record = bytes_.data() + qsizetype(row) * kQslRecLength;
        ui::ColumnBits out = ui::kAllColumns;
        for (qsizetype at = 0; at < text.size() && out;) {
            qsizetype end = at;
            while (end < text.size() && text[end].unicode() < 0x80) ++end;
            if (end > at) out &= colsHoldingEitherWidth(record, text.mid(at, end - at));
            at = end + 1;
        }
        const bool made = std::all_of(text.begin(), text.end(), [](QChar c) { return mayBeMade(c.unicode()); });
        return out | madeCols(row, text, made);
    }

    // The characters of a number, a date or a time as they are made rather than read: a text of
    // these alone may be held by a made cell, whatever the record's bytes.
    static bool mayBeMade(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'/' || c == u':' || c == u'-' || c == u' '; }

private:
    // The columns of the row whose cell may hold text other than as a piece of its fields: a
    // blank it begins with may be the mark before the call or the name; a text made only of the
    // characters numbers, dates and times are written with (made) may lie in the list and record
    // numbers, made from the row's place, and in a date or time cell made from a field not in the
    // cell's form already (a field in that form is the cell, a piece of the field).
    ui::ColumnBits madeCols(int row, QStringView text, bool made) const
    {
        const auto bit = [](int col) { return ui::ColumnBits(1) << col; };
        ui::ColumnBits out = text[0] == u' ' ? bit(QslCol::CALL) | bit(QslCol::NAME) : 0;
        if (!made) return out;
        // Six digits, or more digits past 999,999.
        char16_t number[6];
        const bool digits = text.size() <= 6 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!sixDigitsInto(row + 1, number) || (digits && QStringView(number, 6).contains(text)))
            out |= bit(QslCol::LISTNO) | bit(QslCol::RECNO);
        static const QslField& date = qslField(&QslRec::DATE);
        static const QslField& time = qslField(&QslRec::TIME);
        const char* const record = bytes_.data() + qsizetype(row) * kQslRecLength;
        if (plainDateOfField(QByteArrayView(record + date.offset, date.width)) < 0) out |= bit(QslCol::DATE);
        if (plainTimeOfField(QByteArrayView(record + time.offset, time.width)) < 0) out |= bit(QslCol::TIME);
        return out;
    }

    // For each byte, and each byte with the next, the ASCII character the character they decode to
    // alone narrows to (0 for none); for each ASCII character the first bytes of its forms.
    struct NarrowForms {
        std::array<unsigned char, 256> alone{};
        std::array<std::array<unsigned char, 256>, 256> pair{};
        std::array<std::vector<unsigned char>, 128> firsts;
        std::vector<unsigned char> leads;  // the first bytes of every form, alone or of a pair
    };
    static const NarrowForms& narrowForms()
    {
        static const NarrowForms forms = [] {
            NarrowForms f;
            const auto narrowed = [](const char* bytes, int n) -> unsigned char {
                char16_t out[4];
                if (plat::text::fromCp932Into(bytes, n, out) != 1) return 0;
                const QChar c = plat::text::NarrowAscii(QChar(out[0]));
                return c != QChar(out[0]) && c.unicode() < 0x80 ? static_cast<unsigned char>(c.unicode()) : 0;
            };
            for (int b = 0x80; b <= 0xFF; ++b) {
                const char one[1] = {char(b)};
                f.alone[size_t(b)] = narrowed(one, 1);
                std::array<bool, 128> first{};
                first[f.alone[size_t(b)]] = true;
                for (int t = 0; t <= 0xFF; ++t) {
                    const char two[2] = {char(b), char(t)};
                    f.pair[size_t(b)][size_t(t)] = narrowed(two, 2);
                    first[f.pair[size_t(b)][size_t(t)]] = true;
                }
                bool lead = false;
                for (size_t c = 1; c < 128; ++c)
                    if (first[c]) {
                        f.firsts[c].push_back(static_cast<unsigned char>(b));
                        lead = true;
                    }
                if (lead) f.leads.push_back(static_cast<unsigned char>(b));
            }
            return f;
        }();
        return forms;
    }

    // The columns made of a field of the record that holds run (ASCII characters), each of its
    // characters as its own byte or as the bytes of a full-width form. Each place the run's first
    // character may begin at is looked for at once, then the rest read on from there.
    static ui::ColumnBits colsHoldingEitherWidth(const char* record, QStringView run)
    {
        static const std::array<ui::ColumnBits, kQslRecLength> columnsAt = columnsOfBytes();
        const NarrowForms& forms = narrowForms();
        const char* const end = record + kQslRecLength;
        // The end of the run read on from at, or null where the bytes there do not hold it.
        const auto readOn = [&](const char* at) -> const char* {
            for (const QChar ch : run) {
                if (at == end) return nullptr;
                const char16_t c = ch.unicode();
                const auto b = static_cast<unsigned char>(*at);
                if (b == c || forms.alone[b] == c) ++at;
                else if (at + 1 < end && forms.pair[b][static_cast<unsigned char>(at[1])] == c) at += 2;
                else return nullptr;
            }
            return at;
        };
        ui::ColumnBits out = 0;
        const auto from = [&](unsigned char first) {
            for (const char* at = record; at < end; ++at) {
                at = static_cast<const char*>(std::memchr(at, first, size_t(end - at)));
                if (!at) break;
                if (const char* past = readOn(at))
                    out |= columnsAt[size_t(at - record)] & columnsAt[size_t(past - 1 - record)];
            }
        };
        const char16_t c0 = run[0].unicode();
        from(static_cast<unsigned char>(c0));
        for (const unsigned char first : forms.firsts[c0]) from(first);
        return out;
    }

    // Whether the bytes of a record, each read as a character's first byte, hold one that decodes
    // to a character a narrowing to ASCII changes, alone or with the byte after it.
    static bool holdsWideAscii(const char* record)
    {
        const NarrowForms& forms = narrowForms();
        // Each such first byte looked for at once: a loop over every byte costs more.
        const char* const end = record + kQslRecLength;
        for (const unsigned char b : forms.leads)
            for (const char* at = record; at < end; ++at) {
                at = static_cast<const char*>(std::memchr(at, b, size_t(end - at)));
                if (!at) break;
                if (forms.alone[b] || (at + 1 < end && forms.pair[b][static_cast<unsigned char>(at[1])])) return true;
            }
        return false;
    }

    static const std::array<CellFields, kQslRowCells>& columnFields()
    {
        static const std::array<CellFields, kQslRowCells> fields = cellFields();
        return fields;
    }

    // For each byte of a record, the columns made of a field holding it.
    static std::array<ui::ColumnBits, kQslRecLength> columnsOfBytes()
    {
        static_assert(kQslRowCells <= ui::kColumnBits, "every column has a bit");
        std::array<ui::ColumnBits, kQslRecLength> out{};
        for (int col = 0; col < kQslRowCells; ++col)
            for (const int f : columnFields()[size_t(col)].field)
                if (f >= 0)
                    for (int i = kQslFields[f].offset; i < kQslFields[f].offset + kQslFields[f].width; ++i)
                        out[size_t(i)] |= ui::ColumnBits(1) << col;
        return out;
    }

    QString cell(int row, int col) const
    {
        const CellFields& f = columnFields()[size_t(col)];
        if (col == QslCol::LISTNO || col == QslCol::RECNO) return sixDigits(row + 1);
        if (f.field[0] < 0) return logCell(QslRec(), row + 1, col);
        const char* record = bytes_.data() + qsizetype(row) * kQslRecLength;
        Memo& memo = memo_[size_t(col)];
        if (memo.row >= 0 && sameFields(f, record, bytes_.data() + qsizetype(memo.row) * kQslRecLength)) {
            memo.row = row;
            return memo.text;
        }
        const bool shared = col != QslCol::CALL && col != QslCol::CARDNO;
        char keyBytes[kQslRecLength];
        int keyLength = 0;
        if (shared) {
            for (int i = 0; i < 3 && f.field[i] >= 0; ++i) {
                const QslField& field = kQslFields[f.field[i]];
                std::memcpy(keyBytes + keyLength, record + field.offset, size_t(field.width));
                keyLength += field.width;
            }
            const auto it = std::as_const(memo.known).find(QByteArray::fromRawData(keyBytes, keyLength));
            if (it != memo.known.cend()) return remember(memo, row, it.value());
        }
        if (col == QslCol::CALL)
            if (const QString call = asciiCallCell(record); !call.isNull()) return remember(memo, row, call);
        // The fields this cell is made of, in a record kept for the purpose: its other fields
        // hold what earlier cells left there, which logCell() does not read for this cell.
        for (int i = 0; i < 3 && f.field[i] >= 0; ++i) {
            const QslField& field = kQslFields[f.field[i]];
            fields_.*field.member = decoded(record + field.offset, field.width);
        }
        const QString cell = logCell(fields_, row + 1, col);
        if (shared) {
            if (memo.known.size() >= kMaxShared) memo.known.clear();
            memo.known.insert(QByteArray(keyBytes, keyLength), cell);
        }
        return remember(memo, row, cell);
    }

    static constexpr qsizetype kMaxShared = 4096;  // distinct texts kept per column

    struct Memo {
        int row = -1;  // the record this column read last, and its cell
        QString text;
        QHash<QByteArray, QString> known;
    };

    // Byte by byte: the fields are a few bytes, and the library's vector compare of such short
    // runs costs several times the whole cell on these machines.
    static bool sameFields(const CellFields& f, const char* a, const char* b)
    {
        for (int i = 0; i < 3 && f.field[i] >= 0; ++i) {
            const QslField& field = kQslFields[f.field[i]];
            for (int i = field.offset; i < field.offset + field.width; ++i)
                if (a[i] != b[i]) return false;
        }
        return true;
    }

    static const QString& remember(Memo& memo, int row, const QString& text)
    {
        memo.row = row;
        memo.text = text;
        return memo.text;
    }

    // The call cell as logCell() makes it when the call and the flags are plain ASCII (almost
    // every record), in one text instead of four; a null text for any other record.
    static QString asciiCallCell(const char* record)
    {
        static const QslField& call = kQslFields[columnFields()[QslCol::CALL].field[0]];
        static const QslField& flags = kQslFields[columnFields()[QslCol::CALL].field[1]];
        const auto ascii = [record](const QslField& field) {
            for (int i = 0; i < field.width; ++i)
                if (static_cast<unsigned char>(record[field.offset + i]) >= 0x80) return false;
            return true;
        };
        if (!ascii(call) || !ascii(flags)) return {};
        const char* from = record + call.offset;
        const char* to = from + call.width;
        while (from < to && *from == ' ') ++from;
        while (to > from && to[-1] == ' ') --to;
        const bool received = record[flags.offset] == 'U';
        const qsizetype mark = received ? 1 : 2;
        QString cell(mark + (to - from), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(cell.data());
        if (received) *out++ = kReceivedMark;
        else *out++ = u' ', *out++ = u' ';
        while (from < to) *out++ = char16_t(static_cast<unsigned char>(*from++));
        return cell;
    }

    // A field as decodeQslRec() gives it: plain ASCII as it stands, the rest through the code page.
    static QString decoded(const char* bytes, int width)
    {
        for (int i = 0; i < width; ++i)
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) return plat::text::fromCp932(QByteArray(bytes, width));
        return QString::fromLatin1(bytes, width);
    }

    const LogBytes bytes_;
    const int count_;
    mutable std::array<Memo, kQslRowCells> memo_;
    mutable QslRec fields_;
    mutable std::once_flag wideOnce_;
    mutable std::vector<bool> wide_;  // per row, once asked: mayHoldWideAscii
};

// Records first .. last of the file (last 0: to its end), whole records only.
LogBytes logBytes(const QString& logPath, int first = 1, int last = 0)
{
    if (!plat::fs::FileExists(logPath) || first < 1 || (last != 0 && last < first)) return {};
    QFile file(plat::fs::hostPath(logPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 from = qint64(first - 1) * kQslRecLength;
    const qint64 held = (file.size() - from) / kQslRecLength * kQslRecLength;
    const qint64 whole = last == 0 ? held : std::min(held, qint64(last - first + 1) * kQslRecLength);
    if (whole <= 0 || !file.seek(from)) return {};
    LogBytes bytes{FileMemory(size_t(whole)), 0};
    qint64 got = 0;
    while (got < whole) {
        const qint64 n = file.read(bytes.memory.data() + got, whole - got);
        if (n <= 0) break;
        got += n;
    }
    bytes.size = got / kQslRecLength * kQslRecLength;
    return bytes;
}

class RecordsInMemory : public LogRecords {
public:
    explicit RecordsInMemory(LogBytes bytes) : bytes_(std::move(bytes)) {}
    QByteArrayView bytes() const override { return QByteArrayView(bytes_.data(), bytes_.size); }

private:
    const LogBytes bytes_;
};

}  // namespace

std::unique_ptr<LogFileBytes> readLogFileBytes(const QString& logPath)
{
    class Held : public LogFileBytes {
    public:
        explicit Held(size_t size) : memory_(size), size_(qsizetype(size)) {}
        char* data() override { return memory_.data(); }
        qsizetype size() const override { return size_; }

    private:
        FileMemory memory_;
        const qsizetype size_;
    };
    QFile file(plat::fs::hostPath(logPath));
    if (logPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return nullptr;
    const qint64 whole = file.size();
    auto bytes = std::make_unique<Held>(size_t(whole));
    qint64 got = 0;
    while (got < whole) {
        const qint64 n = file.read(bytes->data() + got, whole - got);
        if (n <= 0) return nullptr;
        got += n;
    }
    return bytes;
}

void readLogAsLoaded(const QString& logPath, const std::function<void(QByteArrayView records)>& use)
{
    const LogBytes bytes = logBytes(logPath);
    use(QByteArrayView(bytes.data(), bytes.size));
}

std::shared_ptr<const LogRecords> readLogRecords(const QString& logPath, int first, int last)
{
    first = std::max(first, 1);
    return std::make_shared<RecordsInMemory>(last < first ? LogBytes{} : logBytes(logPath, first, last));
}

QByteArrayView loadedRecord(const ui::FlexGrid& table, int row)
{
    return LoadedRecords(table)(row);
}

void LoadedRecords::records(int first, int count, const QslField& field, QByteArrayView* out) const
{
    for (int i = 0; i < count; ++i) {
        out[i] = (*this)(first + i);
        if (!out[i].isEmpty()) __builtin_prefetch(out[i].data() + field.offset);
    }
}

const void* LoadedRecords::loadOf(int row, const std::vector<int>& cols, int& known, int& sourceRow) const
{
    static const std::vector<int> none;
    const ui::CellSource* source = table_.sourceRow(row, none, sourceRow);
    if (!source) return nullptr;
    if (known < 0) known = table_.sourceRow(row, cols, sourceRow) ? 1 : 0;
    if (known == 0) return nullptr;
    if (source != seen_) {
        seen_ = source;
        records_ = dynamic_cast<const LogSource*>(source);
    }
    return records_;
}

int LoadedRecords::listNumber(int row) const
{
    static const std::vector<int> listNumbers{QslCol::LISTNO};
    int sourceRow = -1;
    // The load numbers its rows by their records' places (LogSource::view, cell).
    return loadOf(row, listNumbers, loadsListNumbers_, sourceRow) ? sourceRow + 1 : 0;
}

QByteArrayView LoadedRecords::operator()(int row) const
{
    static const std::vector<int> recordCols = [] {
        std::vector<int> cols;
        for (int c = QslCol::CALL; c <= QslCol::PRESETS; ++c) cols.push_back(c);
        return cols;
    }();
    int sourceRow = -1;
    const void* load = loadOf(row, recordCols, loadsColumns_, sourceRow);
    return load ? static_cast<const LogSource*>(load)->record(sourceRow) : QByteArrayView();
}

int loadLogTables(const QString& logPath, ui::FlexGrid& log, ui::FlexGrid& copy)
{
    auto source = std::make_shared<LogSource>(logBytes(logPath));
    const int count = source->rows();
    const bool logRedraw = log.Redraw();
    const bool copyRedraw = copy.Redraw();
    log.setRedraw(false);
    copy.setRedraw(false);
    prepareLogTable(log, count);
    log.setRowsFrom(1, std::move(source));
    // A table filled before (a restore) may hold text in what is now the empty row.
    log.setRowTexts(count + 1, {});
    // The copy holds the same texts: shared with the log table until either of them changes.
    copy.copyTextsFrom(log);
    copy.setFixedRows(1);
    copy.setFixedCols(1);
    log.setRedraw(logRedraw);
    copy.setRedraw(copyRedraw);
    return count;
}

}  // namespace plovane
