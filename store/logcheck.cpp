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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plovane {

namespace {

// The reads of checkLog: blocks of whole records (the checker carries a record cut between two reads).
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

bool blanks(const char* f, int width)
{
    return std::all_of(f, f + width, [](char c) { return c == ' '; });
}

// "hh:mm" (a one-digit hour after a blank), then the zone mark and any bytes of the code page; or
// none, all blanks. A time in another form is text (plainText below).
bool timeForm(const char* f, int width)
{
    if (blanks(f, width)) return true;
    return width >= 5 && (digit(f[0]) || f[0] == ' ') && digit(f[1]) && f[2] == ':' && digit(f[3]) && digit(f[4])
           && decodes(f + 5, width - 5);
}

// The call every writer stores, the card number, the date and the time: text without control bytes.
// A card number is six digits ("000057", some writers lead with blanks), a word ("CardNO",
// "THMDNo") or what a user typed into its box. The date and the time are mostly "2024/05/01" and
// "21:05J", but the editors of the original program stored the boxes as typed, the date after the
// century and cut at its width ("202019/04/" for a year typed in four digits), the time before its
// zone letter ("9:05J"): a log of those years holds them, and every reader shows them as they are.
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

// A set of a record's byte places, a bit each.
struct Places {
    std::uint64_t bits[4] = {};

    void add(int from, int width)
    {
        for (int at = from; at < from + width; ++at) bits[at / 64] |= std::uint64_t(1) << (at % 64);
    }
    void remove(const Places& other)
    {
        for (int k = 0; k < 4; ++k) bits[k] &= ~other.bits[k];
    }
    Places operator&(const Places& other) const
    {
        Places both;
        for (int k = 0; k < 4; ++k) both.bits[k] = bits[k] & other.bits[k];
        return both;
    }
    // The first place in the set; -1 when it is empty.
    int first() const
    {
        for (int k = 0; k < 4; ++k)
            if (bits[k]) return 64 * k + std::countr_zero(bits[k]);
        return -1;
    }
};

// The sixteen bytes from `from`, a bit each set for a byte of 0x80 or above.
std::uint64_t highOfSixteen(const char* from)
{
#if defined(__SSE2__)
    return unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
#else
    // Each byte's top bit moved to the bottom of its byte, then gathered into one byte: the
    // multiplier adds byte i's bit at place 56 + i.
    const auto eight = [](const char* at) {
        std::uint64_t x;
        std::memcpy(&x, at, 8);
        return ((x >> 7) & 0x0101010101010101u) * 0x0102040810204080u >> 56;
    };
    return eight(from) | eight(from + 8) << 8;
#endif
}

// The places of a record's bytes of 0x80 or above: most fields of most records hold single bytes
// only, and such a field is text of the code page without a look at its bytes.
Places highBytes(const char* record)
{
    static_assert(kQslRecLength > 192 && kQslRecLength <= 208, "twelve blocks of sixteen and the sixteen that end the record");
    Places high;
    for (int word = 0; word < 3; ++word) {
        const char* at = record + 64 * word;
        high.bits[word] = highOfSixteen(at) | highOfSixteen(at + 16) << 16 | highOfSixteen(at + 32) << 32 | highOfSixteen(at + 48) << 48;
    }
    // Bytes 192 on: the top of the sixteen that end the record.
    high.bits[3] = highOfSixteen(record + kQslRecLength - 16) >> (16 - (kQslRecLength - 192));
    return high;
}

}  // namespace

int recordFault(const char* record)
{
    enum class Form : unsigned char { Text, Time, Plain, Flags };
    struct Layout {
        std::array<Form, kQslFieldCount> form;
        std::array<Places, kQslFieldCount> places;
        Places texts;                                    // the places of every field of free text
        std::array<int, 5> formed;                       // the fields of a form of their own, in order
        std::array<signed char, kQslRecLength> fieldAt;  // the field each byte belongs to
    };
    // The form of each field and its places, found once.
    static const Layout layout = [] {
        Layout out;
        size_t formed = 0;
        for (int n = 0; n < kQslFieldCount; ++n) {
            const QslField& f = kQslFields[n];
            out.form[size_t(n)] = f.member == &QslRec::TIME ? Form::Time
                                  : f.member == &QslRec::CARDNO || f.member == &QslRec::CALL || f.member == &QslRec::DATE
                                      ? Form::Plain
                                  : f.member == &QslRec::FLAGS                               ? Form::Flags
                                                                                             : Form::Text;
            out.places[size_t(n)].add(f.offset, f.width);
            if (out.form[size_t(n)] == Form::Text) out.texts.add(f.offset, f.width);
            else out.formed.at(formed++) = n;
            for (int at = f.offset; at < f.offset + f.width; ++at) out.fieldAt[size_t(at)] = static_cast<signed char>(n);
        }
        return out;
    }();
    // The first field of a form of its own that is out of it.
    int fault = -1;
    for (const int n : layout.formed) {
        const char* at = record + kQslFields[n].offset;
        const int width = kQslFields[n].width;
        switch (layout.form[size_t(n)]) {
        case Form::Text: break;
        case Form::Time: fault = timeForm(at, width) || plainText(at, width) ? -1 : n; break;
        case Form::Plain: fault = plainText(at, width) ? -1 : n; break;
        case Form::Flags: fault = flagsForm(at, width) ? -1 : n; break;
        }
        if (fault >= 0) break;
    }
    // Free text of single bytes is text of the code page as it is; the fields that hold other
    // bytes are read in turn, up to the one found out of its form.
    Places high = highBytes(record) & layout.texts;
    for (int place = high.first(); place >= 0; place = high.first()) {
        const int n = layout.fieldAt[size_t(place)];
        if (fault >= 0 && n > fault) break;
        if (!decodesByByte(record + kQslFields[n].offset, kQslFields[n].width)) return n;
        high.remove(layout.places[size_t(n)]);
    }
    return fault;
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
