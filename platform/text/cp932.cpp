// CP932 conversion through glibc iconv, whose "CP932" table is the one Windows uses.
#include "platform/text/cp932.h"

#include <QtGlobal>
#include <cerrno>
#include <iconv.h>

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
}  // namespace

QByteArray toCp932(const QString& text) {
    if (allAscii(text)) return text.toLatin1();
    thread_local Converter encoder("CP932", kUtf16);
    iconv_t cd = encoder.fresh();
    QByteArray out(text.size() * 2, '\0');  // at most two bytes per UTF-16 unit
    auto* in = reinterpret_cast<char*>(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* o = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A character the code page lacks (or a broken surrogate) is written as "?".
        size_t skip = 2 * unitsOfCharAt(reinterpret_cast<const char16_t*>(in), inLeft / 2);
        *o++ = '?';
        --outLeft;
        in += skip;
        inLeft -= skip;
    }
    out.truncate(static_cast<int>(o - out.data()));
    return out;
}

QString fromCp932(const QByteArray& bytes) {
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
        if (errno != EILSEQ) break;  // EINVAL: a lone lead byte at the end, dropped
        auto lead = static_cast<unsigned char>(in[0]);
        size_t skip = inLeft >= 2 && isLeadByte(lead) && isTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        *reinterpret_cast<char16_t*>(o) = kUndefinedByte;
        o += 2;
        outLeft -= 2;
        in += skip;
        inLeft -= skip;
    }
    out.truncate(static_cast<int>((o - reinterpret_cast<char*>(out.data())) / 2));
    return out;
}

int cp932Width(const QString& text) { return static_cast<int>(toCp932(text).size()); }

QString cutToCp932Width(const QString& text, int maxBytes) {
    return text.left(fitInto(text, toCp932(text), maxBytes).units);
}

QByteArray cp932Field(const QString& text, int width) {
    if (width <= 0) return {};
    if (allAscii(text)) {
        QByteArray field = text.left(width).toLatin1();
        field.append(width - field.size(), ' ');
        return field;
    }
    QByteArray encoded = toCp932(text);
    QByteArray field = encoded.left(fitInto(text, encoded, width).bytes);
    field.append(width - field.size(), ' ');
    return field;
}

}  // namespace plat::text
