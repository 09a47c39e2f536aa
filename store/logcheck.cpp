// The whole-log check of the start: one pass over the file's bytes, in blocks of whole records.
#include "store/logcheck.h"

#include "platform/fs/drives.h"
#include "store/qslrec.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace plovane {

namespace {

// Blocks of whole records, so that a record never straddles two reads.
constexpr qint64 kBlockRecords = 4096;

// The card number the converter gives every contact it writes.
constexpr char kConvertedCard[] = "THMDNo";

bool digit(char c) { return c >= '0' && c <= '9'; }
bool upperLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The field's bytes as CP932 text: single bytes and whole double-byte characters, nothing the code
// page leaves undefined (0x80, 0xA0, 0xFD to 0xFF, as erased flash or a random block reads).
// Control bytes pass: the original program leaves zero bytes in a band, power or name it did not
// fill, and older writers stored a pasted tab. A lead byte as the field's last byte passes too: a
// writer that cut a text by characters leaves it, and every reader drops it.
bool decodesByByte(const char* field, int width)
{
    for (int at = 0; at < width;) {
        // Eight single bytes at a time where there are only such (most of a field is ASCII).
        std::uint64_t eight;
        if (at + 8 <= width) {
            std::memcpy(&eight, field + at, 8);
            if (!(eight & 0x8080808080808080u)) {
                at += 8;
                continue;
            }
        }
        const uchar b = uchar(field[at++]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) continue;
        if (b == 0x80 || b == 0xA0 || b >= 0xFD) return false;
        if (at == width) return true;
        const uchar trail = uchar(field[at++]);
        if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    }
    return true;
}

// The same, at once for a field of single bytes only: its bytes taken eight at a time, the last
// eight overlapping the ones before, a field shorter than eight within the eight bytes from its
// start (a record's short fields all lie eight bytes or more before its end).
bool decodes(const char* field, int width)
{
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of the eight");
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::uint64_t eight;
    if (width < 8) {
        std::memcpy(&eight, field, 8);
        if (!(eight & kHigh & ((std::uint64_t(1) << (8 * width)) - 1))) return true;
    } else {
        std::uint64_t high = 0;
        for (int at = 0; at < width; at += 8) {
            std::memcpy(&eight, field + std::min(at, width - 8), 8);
            high |= eight;
        }
        if (!(high & kHigh)) return true;
    }
    return decodesByByte(field, width);
}

// Digits from at, least to most of them; at moves past them.
bool digits(const char* f, int width, int& at, int least, int most)
{
    int n = 0;
    while (at < width && n < most && digit(f[at])) ++at, ++n;
    return n >= least;
}

bool separator(const char* f, int width, int& at)
{
    if (at >= width || (f[at] != '/' && f[at] != '-')) return false;
    ++at;
    return true;
}

bool blanks(const char* f, int width)
{
    return std::all_of(f, f + width, [](char c) { return c == ' '; });
}

// The date every writer stores: a year of two or four digits, month and day of one or two, parted
// by "/" or "-", padded with blanks ("2024/05/01"); or none, all blanks, as a record stored without
// one keeps it.
bool dateForm(const char* f, int width)
{
    if (blanks(f, width)) return true;
    int at = 0;
    while (at < width && f[at] == ' ') ++at;
    const int yearFrom = at;
    if (!digits(f, width, at, 2, 4) || at - yearFrom == 3) return false;
    if (!separator(f, width, at) || !digits(f, width, at, 1, 2)) return false;
    if (!separator(f, width, at) || !digits(f, width, at, 1, 2)) return false;
    while (at < width && f[at] == ' ') ++at;
    return at == width;
}

// "hh:mm" (a one-digit hour after a blank), then the zone mark and blanks; or none, all blanks.
bool timeForm(const char* f, int width)
{
    if (blanks(f, width)) return true;
    return width >= 5 && (digit(f[0]) || f[0] == ' ') && digit(f[1]) && f[2] == ':' && digit(f[3]) && digit(f[4])
           && decodes(f + 5, width - 5);
}

// The call every writer stores, and the card number: six digits ("000057", some writers lead with
// blanks), a word ("CardNO", "THMDNo") or what a user typed into its box. Text without control bytes.
bool plainText(const char* f, int width)
{
    for (int at = 0; at < width; ++at)
        if (uchar(f[at]) < 0x20) return false;
    return decodes(f, width);
}

// The status letters: received, no card, confirmation and zone are letters in every writer's
// record (a short field ends in blanks); the route letter is what the export or the user gave.
bool flagsForm(const char* f, int width)
{
    if (width < 4 || !upperLetter(f[0])) return false;
    for (int at = 1; at < 4; ++at)
        if (!upperLetter(f[at]) && f[at] != ' ') return false;
    return decodes(f + 4, width - 4);
}

// Which bytes of a record are 0x80 or above, a bit each: most fields of most records hold single
// bytes only, and such a field is text of the code page without a look at its bytes.
class HighBytes {
public:
    explicit HighBytes(const char* record)
    {
        static_assert(kQslRecLength > 200 && kQslRecLength <= 208, "25 words of eight and a last one that overlaps");
        // Each word of the mask made in a register of its own (not eight bits at a time in memory).
        for (int word = 0; word < 3; ++word) bits_[word] = sixtyFour(record + 64 * word);
        // Bytes 192 to 199, then bytes 200 on: the top of the eight that end the record.
        bits_[3] = packed(load(record + 192))
                   | std::uint64_t(packed(load(record + kQslRecLength - 8)) >> (208 - kQslRecLength)) << 8;
    }
    // Whether any of the bytes from..from+width (width at most 64) is.
    bool any(int from, int width) const
    {
        const int word = from / 64, shift = from % 64;
        std::uint64_t bits = bits_[word] >> shift;
        if (shift + width > 64) bits |= bits_[word + 1] << (64 - shift);
        return width < 64 ? (bits & ((std::uint64_t(1) << width) - 1)) != 0 : bits != 0;
    }

private:
    static std::uint64_t load(const char* eight)
    {
        std::uint64_t word;
        std::memcpy(&word, eight, 8);
        return word;
    }
    // The top bit of each of the eight bytes, the first byte's lowest.
    static unsigned packed(std::uint64_t eight)
    {
        return unsigned(((eight & 0x8080808080808080u) * 0x0002040810204081u) >> 56);
    }
    static std::uint64_t sixtyFour(const char* bytes)
    {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits |= std::uint64_t(packed(load(bytes + 8 * k))) << (8 * k);
        return bits;
    }

    std::uint64_t bits_[4];
};

}  // namespace

int recordFault(const char* record)
{
    enum class Form : unsigned char { Text, Date, Time, Plain, Flags };
    struct Field {
        int offset, width;
        Form form;
    };
    // The form of each field, found once.
    static const std::array<Field, kQslFieldCount> fields = [] {
        std::array<Field, kQslFieldCount> out;
        for (int n = 0; n < kQslFieldCount; ++n) {
            const auto member = kQslFields[n].member;
            out[size_t(n)] = {kQslFields[n].offset, kQslFields[n].width,
                              member == &QslRec::DATE                                ? Form::Date
                              : member == &QslRec::TIME                              ? Form::Time
                              : member == &QslRec::CARDNO || member == &QslRec::CALL ? Form::Plain
                              : member == &QslRec::FLAGS                             ? Form::Flags
                                                                                     : Form::Text};
        }
        return out;
    }();
    const HighBytes high(record);
    for (int n = 0; n < kQslFieldCount; ++n) {
        const Field& f = fields[size_t(n)];
        const char* at = record + f.offset;
        bool fits = true;
        switch (f.form) {
        // A field of single bytes only is text of the code page as it is.
        case Form::Text: fits = !high.any(f.offset, f.width) || decodesByByte(at, f.width); break;
        case Form::Date: fits = dateForm(at, f.width); break;
        case Form::Time: fits = timeForm(at, f.width); break;
        case Form::Plain: fits = plainText(at, f.width); break;
        case Form::Flags: fits = flagsForm(at, f.width); break;
        }
        if (!fits) return n;
    }
    return -1;
}

QString fieldName(int field)
{
    static const char16_t* const kNames[kQslFieldCount] = {
        u"コールサイン", u"名前", u"カード番号", u"日付", u"時刻", u"RST", u"バンド", u"モード", u"出力", u"JCC",
        u"グリッドロケーター", u"フラグ", u"プリセット", u"デザイン", u"郵便番号", u"QTH1", u"QTH2", u"メモ1", u"メモ2",
    };
    return field >= 0 && field < kQslFieldCount ? QString::fromUtf16(kNames[field]) : QString();
}

namespace {

bool allZeroBytes(const char* bytes, qint64 size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

}  // namespace

void LogChecker::takeRecords(const char* bytes, qint64 records)
{
    const QslField& card = qslField(&QslRec::CARDNO);
    const char* const end = bytes + records * kQslRecLength;
    for (const char* at = bytes; !otherCard_ && at < end; at += kQslRecLength)
        otherCard_ = std::memcmp(at + card.offset, kConvertedCard, size_t(card.width)) != 0;
    const qint64 before = log_.whole;
    for (qint64 k = 0; k < records; ++k) {
        const int fault = recordFault(bytes + k * kQslRecLength);
        if (fault < 0) continue;
        if (log_.unreadable++ == 0) {
            log_.firstUnreadable = int(before + k) + 1;
            log_.firstUnreadableField = fault;
        }
    }
    log_.whole += int(records);
}

void LogChecker::take(QByteArrayView block)
{
    const char* bytes = block.data();
    qint64 size = block.size();
    log_.bytes += size;
    if (!anyNonZero_) anyNonZero_ = !allZeroBytes(bytes, size);
    if (!partial_.isEmpty()) {
        const qint64 fill = std::min<qint64>(size, kQslRecLength - partial_.size());
        partial_.append(bytes, fill);
        bytes += fill;
        size -= fill;
        if (partial_.size() < kQslRecLength) return;
        takeRecords(partial_.constData(), 1);
        partial_.clear();
    }
    const qint64 records = size / kQslRecLength;
    takeRecords(bytes, records);
    partial_.append(bytes + records * kQslRecLength, size - records * kQslRecLength);
}

LogCheck LogChecker::result() const
{
    LogCheck log = log_;
    log.cutOffTail = !partial_.isEmpty();
    log.allZero = log.bytes > 0 && !anyNonZero_;
    log.converted = log.whole > 0 && !otherCard_;
    return log;
}

LogCheck checkLog(const QString& winPath)
{
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    LogChecker checker;
    QByteArray block(int(kBlockRecords * kQslRecLength), Qt::Uninitialized);
    qint64 read = 0;
    while ((read = file.read(block.data(), block.size())) > 0) checker.take(QByteArrayView(block.constData(), read));
    return checker.result();
}

QStringList logDamage(const QString& winPath, const LogCheck& log, int counted)
{
    QStringList damage;
    if (log.allZero)
        damage << QStringLiteral("ログファイル %1 は %2 バイトがすべて 0 で、交信の記録として読めるものがありません。")
                      .arg(winPath)
                      .arg(log.bytes);
    else if (log.unreadable > 0)
        damage << QStringLiteral("ログファイル %1 の %2 件の記録のうち %3 件が、交信の記録として読めません"
                                 "（最初は %4 件目の%5の欄）。")
                      .arg(winPath)
                      .arg(log.whole)
                      .arg(log.unreadable)
                      .arg(log.firstUnreadable)
                      .arg(fieldName(log.firstUnreadableField));
    const int records = log.whole + (log.cutOffTail ? 1 : 0);
    if (log.whole > 0 && records < counted)
        damage << QStringLiteral("ログファイル %1 には %2 件の記録しかありません（%3 バイト）。設定では %4 件の交信があります。")
                      .arg(winPath)
                      .arg(log.whole)
                      .arg(log.bytes)
                      .arg(counted);
    return damage;
}

}  // namespace plovane
