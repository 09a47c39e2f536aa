// CP932 conversion through glibc iconv, whose "CP932" table is the one Windows uses.
#include "platform/text/cp932.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace plat::text {
namespace {

constexpr const char* kUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";
// Windows' replacement for bytes its code page does not define.
constexpr char16_t kUndefinedByte = u'\u30FB';

// One descriptor per direction and thread: opening one per field would dominate record I/O.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            qFatal("iconv cannot convert %s to %s; the glibc gconv modules are missing", from, to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t fresh() {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// UTF-16 units of the character starting at p, of which `left` units remain.
size_t unitsOfCharAt(const char16_t* p, size_t left) {
    bool pair = left >= 2 && QChar::isHighSurrogate(p[0]) && QChar::isLowSurrogate(p[1]);
    return pair ? 2 : 1;
}

struct Fit {
    int bytes = 0;  // encoded bytes that fit
    int units = 0;  // UTF-16 units of the text they come from
};

// Every character of the text becomes exactly one CP932 character (itself or "?"),
// so walking the encoded bytes and the text side by side keeps them in step.
Fit fitInto(const QString& text, const QByteArray& encoded, int maxBytes) {
    Fit fit;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    while (fit.bytes < encoded.size()) {
        int width = isLeadByte(static_cast<unsigned char>(encoded[fit.bytes])) ? 2 : 1;
        if (fit.bytes + width > maxBytes) break;
        fit.bytes += width;
        fit.units += static_cast<int>(unitsOfCharAt(units + fit.units, text.size() - fit.units));
    }
    return fit;
}

// Text of the first 128 code points is the same in both, one byte a character: most of a log
// (calls, dates, reports) converts without the converter.
bool allAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}
bool allAscii(const QByteArray& bytes) {
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) return false;
    return true;
}

// The converter's bytes for units[0, n): a character the code page lacks (or a broken surrogate)
// is written as "?".
QByteArray converted(const char16_t* units, size_t n) {
    thread_local Converter encoder("CP932", kUtf16);
    iconv_t cd = encoder.fresh();
    QByteArray out(static_cast<qsizetype>(n) * 2, '\0');  // at most two bytes per UTF-16 unit
    auto* in = reinterpret_cast<char*>(const_cast<char16_t*>(units));
    size_t inLeft = n * 2;
    char* o = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        size_t skip = 2 * unitsOfCharAt(reinterpret_cast<const char16_t*>(in), inLeft / 2);
        *o++ = '?';
        --outLeft;
        in += skip;
        inLeft -= skip;
    }
    out.truncate(static_cast<int>(o - out.data()));
    return out;
}

}  // namespace

namespace {

// The code page has no shift states: a text's bytes are its characters' bytes one after another.
// Each character of the basic plane is taken through the converter once a thread and kept (0: not
// yet; below 0x100 one byte, else two); a surrogate, half a character or one of another plane, is
// none of the code page's: "?".
class CharBytes {
public:
    CharBytes() : known_(known()) {}
    // The bytes of c, of the basic plane and no surrogate.
    std::uint16_t of(char16_t c)
    {
        std::uint16_t& bytes = known_[c];
        if (bytes == 0) {
            const QByteArray one = converted(&c, 1);
            bytes = one.size() == 2 ? static_cast<std::uint16_t>(static_cast<unsigned char>(one[0]) << 8 | static_cast<unsigned char>(one[1]))
                                    : static_cast<unsigned char>(one.isEmpty() ? '?' : one[0]);
        }
        return bytes;
    }

private:
    static std::uint16_t* known()
    {
        thread_local std::vector<std::uint16_t> table(0x10000, 0);
        return table.data();
    }
    std::uint16_t* known_;
};

}  // namespace

bool inCp932(QChar c) {
    if (c.unicode() < 0x80) return true;
    if (c.isSurrogate()) return false;
    CharBytes chars;
    return chars.of(c.unicode()) != '?';
}

QByteArray toCp932(const QString& text) {
    if (allAscii(text)) return text.toLatin1();
    CharBytes chars;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const auto n = static_cast<size_t>(text.size());
    QByteArray out(text.size() * 2, Qt::Uninitialized);  // at most two bytes per UTF-16 unit
    char* o = out.data();
    for (size_t i = 0; i < n;) {
        const char16_t c = units[i];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            *o++ = '?';
            i += unitsOfCharAt(units + i, n - i);
            continue;
        }
        const std::uint16_t bytes = chars.of(c);
        if (bytes >= 0x100) *o++ = static_cast<char>(bytes >> 8);
        *o++ = static_cast<char>(bytes & 0xFF);
        ++i;
    }
    out.truncate(o - out.data());
    return out;
}

namespace {

// Bytes the code page does not define become `undefined`; a lone lead byte at the end is
// dropped, or also becomes `undefined` when markCutEnd is set.
QString decodeCp932(const QByteArray& bytes, char16_t undefined, bool markCutEnd) {
    if (allAscii(bytes)) return QString::fromLatin1(bytes);
    thread_local Converter decoder(kUtf16, "CP932");
    iconv_t cd = decoder.fresh();
    QString out(bytes.size(), Qt::Uninitialized);  // never more units than bytes
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    auto* o = reinterpret_cast<char*>(out.data());
    size_t outLeft = static_cast<size_t>(out.size()) * 2;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno != EILSEQ) {  // EINVAL: a lone lead byte at the end
            if (errno == EINVAL && markCutEnd) {
                *reinterpret_cast<char16_t*>(o) = undefined;
                o += 2;
            }
            break;
        }
        auto lead = static_cast<unsigned char>(in[0]);
        size_t skip = inLeft >= 2 && isLeadByte(lead) && isTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        *reinterpret_cast<char16_t*>(o) = undefined;
        o += 2;
        outLeft -= 2;
        in += skip;
        inLeft -= skip;
    }
    out.truncate(static_cast<int>((o - reinterpret_cast<char*>(out.data())) / 2));
    return out;
}

}  // namespace

QString fromCp932(const QByteArray& bytes) {
    return decodeCp932(bytes, kUndefinedByte, false);
}

QString fromCp932Marked(const QByteArray& bytes) {
    return decodeCp932(bytes, u'\uFFFD', true);
}

namespace {

// What fromCp932Marked makes of each character, in a table: a single byte, and a lead byte with
// each trail byte (U+FFFD where the code page defines none). CP932 has no shift states, so a text
// decodes character by character; each entry is taken from fromCp932Marked itself, after a
// double-byte character so that the converter (not the plain ASCII road) reads it. fromCp932
// differs only in what it shows for those bytes.
class DecodeTable {
public:
    DecodeTable()
    {
        const QByteArray before("\x82\xA0");  // "あ"
        for (int b = 0; b < 256; ++b) {
            if (isLeadByte(static_cast<unsigned char>(b))) continue;
            const QString s = fromCp932Marked(before + char(b));
            single_[size_t(b)] = s.size() == 2 ? s[1].unicode() : kMarked;
        }
        // Each lead byte with all its trail bytes in one text: every such pair is one unit.
        for (int lead = 0; lead < 256; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
            QByteArray pairs = before;
            for (int t = 0; t < 256; ++t)
                if (isTrailByte(static_cast<unsigned char>(t))) pairs.append(char(lead)).append(char(t));
            const QString s = fromCp932Marked(pairs);
            std::array<char16_t, 256>& row = pairs_[size_t(slotOf(lead))];
            row.fill(kMarked);
            int at = 1;
            for (int t = 0; t < 256; ++t) {
                if (!isTrailByte(static_cast<unsigned char>(t))) continue;
                if (s.size() == 1 + (pairs.size() - before.size()) / 2) {
                    row[size_t(t)] = s[at++].unicode();
                } else {  // not one unit a pair after all: each pair on its own
                    const char two[2] = {char(lead), char(t)};
                    const QString one = fromCp932Marked(before + QByteArray(two, 2));
                    row[size_t(t)] = one.size() == 2 ? one[1].unicode() : kMarked;
                }
            }
        }
    }

    // As fromCp932 decodes: a lone lead byte at the end is dropped.
    int decode(const unsigned char* in, int n, char16_t* out) const
    {
        int waiting = -1;
        bool marked = false;
        const int units = decodePiece<true>(in, n, out, waiting, marked);
        if (marked)
            for (int k = 0; k < units; ++k)
                if (out[k] == kMarked) out[k] = kUndefinedByte;
        return units;
    }

    // The whole characters of in[0, n) into out (with kWrite; else only looked at), after the lead
    // byte waiting from the piece before (or -1); a lead byte at the end waits for the next piece.
    // marked is set when a byte of no character is read. The units of the characters.
    template <bool kWrite>
    int decodePiece(const unsigned char* in, int n, char16_t* out, int& waiting, bool& marked) const
    {
        int units = 0;
        const auto put = [&](char16_t unit) {
            marked |= unit == kMarked;
            if constexpr (kWrite) out[units] = unit;
            ++units;
        };
        int i = 0;
        if (waiting >= 0 && n > 0) {
            if (isTrailByte(in[0])) {
                put(pairs_[size_t(slotOf(waiting))][in[0]]);
                i = 1;
            } else {
                put(kMarked);  // a lead byte without its trail byte
            }
            waiting = -1;
        }
        while (i < n) {
            // Plain ASCII, most of any text, eight bytes at a time.
            for (std::uint64_t eight; i + 8 <= n; i += 8, units += 8) {
                std::memcpy(&eight, in + i, 8);
                if (eight & 0x8080808080808080u) break;
                if constexpr (kWrite)
                    for (int k = 0; k < 8; ++k) out[units + k] = in[i + k];
            }
            if (i == n) break;
            const unsigned char b = in[i];
            if (b < 0x80) {
                put(b);
                ++i;
            } else if (!isLeadByte(b)) {
                put(single_[b]);
                ++i;
            } else if (i + 1 == n) {
                waiting = b;
                break;
            } else if (isTrailByte(in[i + 1])) {
                put(pairs_[size_t(slotOf(b))][in[i + 1]]);
                i += 2;
            } else {
                put(kMarked);  // a lead byte without its trail byte
                ++i;
            }
        }
        return units;
    }

    static constexpr char16_t kMarked = u'\uFFFD';

private:
    static int slotOf(int lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1); }
    std::array<char16_t, 256> single_{};
    std::array<std::array<char16_t, 256>, 60> pairs_{};
};

const DecodeTable& decodeTable()
{
    static const DecodeTable table;
    return table;
}

}  // namespace

int Cp932MarkedPieces::decode(const char* bytes, int n, char16_t* out)
{
    return decodeTable().decodePiece<true>(reinterpret_cast<const unsigned char*>(bytes), n, out, waiting_, marked_);
}

void Cp932MarkedPieces::check(const char* bytes, int n)
{
    decodeTable().decodePiece<false>(reinterpret_cast<const unsigned char*>(bytes), n, nullptr, waiting_, marked_);
}

int Cp932MarkedPieces::finish(char16_t* out)
{
    if (waiting_ < 0) return 0;
    waiting_ = -1;
    marked_ = true;
    *out = DecodeTable::kMarked;  // half a character at the end
    return 1;
}

int fromCp932Into(const char* bytes, int n, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    // Plain ASCII (most fields) as it stands, as fromCp932 takes it, eight bytes at a time.
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, in + i, 8);
        if (eight & 0x8080808080808080u) break;
        for (int k = 0; k < 8; ++k) out[i + k] = in[i + k];
    }
    for (; i < n && in[i] < 0x80; ++i) out[i] = in[i];
    if (i == n) return n;
    // Any other field through the table from its start, as fromCp932 converts it whole.
    return decodeTable().decode(in, n, out);
}

int cp932Width(const QString& text) {
    if (allAscii(text)) return static_cast<int>(text.size());  // one byte a character
    return static_cast<int>(toCp932(text).size());
}

QString cutToCp932Width(const QString& text, int maxBytes) {
    return text.left(fitInto(text, toCp932(text), maxBytes).units);
}

QByteArray cp932Field(const QString& text, int width) {
    if (width <= 0) return {};
    QByteArray field(width, Qt::Uninitialized);
    cp932FieldInto(text, width, field.data());
    return field;
}

void cp932FieldInto(const QString& text, int width, char* out) {
    // Each character's bytes as toCp932 writes them, up to the first that does not fit whole.
    char* o = out;
    char* const end = out + std::max(width, 0);
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const auto n = static_cast<size_t>(text.size());
    size_t i = 0;
    for (; i < n && o < end && units[i] < 0x80; ++i) *o++ = static_cast<char>(units[i]);  // plain ASCII, most fields
    if (i < n && o < end) {
        CharBytes chars;
        while (i < n) {
            const char16_t c = units[i];
            const std::uint16_t bytes = c < 0x80 ? c : QChar::isSurrogate(c) ? std::uint16_t('?') : chars.of(c);
            const int width = bytes >= 0x100 ? 2 : 1;
            if (end - o < width) break;
            if (width == 2) *o++ = static_cast<char>(bytes >> 8);
            *o++ = static_cast<char>(bytes & 0xFF);
            i += QChar::isSurrogate(c) ? unitsOfCharAt(units + i, n - i) : 1;
        }
    }
    std::fill(o, end, ' ');
}

}  // namespace plat::text
