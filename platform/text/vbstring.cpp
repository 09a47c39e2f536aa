// The runtime's string functions over UTF-16 QString.
#include "platform/text/vbstring.h"

#include "platform/text/cp932.h"

namespace plat::text {
namespace {

// Full-width letters lie 0x20 apart, as ASCII letters do, so one offset folds both: 'ｂ' becomes
// 'Ｂ' and 'b' becomes 'B'.
char16_t upper(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ')) return c - (u'a' - u'A');
    return c;
}

char16_t lower(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'Ａ' && c <= u'Ｚ')) return c + (u'a' - u'A');
    return c;
}

template <typename Map>
QString mapped(const QString& s, Map map) {
    // Each UTF-16 unit is mapped in place on a copy, so the result always has the length of s.
    QString out = s;
    for (QChar& c : out) c = QChar(map(c.unicode()));
    return out;
}

// Used only by the wide trims; tabs and other blanks are kept.
bool isWideBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

int Len(const QString& s) { return static_cast<int>(s.size()); }

QString Left(const QString& s, int length) { return length <= 0 ? QString() : s.left(length); }

QString Right(const QString& s, int length) { return length <= 0 ? QString() : s.right(length); }

// A start past the end also gives "" through QString::mid.
QString Mid(const QString& s, int start) { return start < 1 ? QString() : s.mid(start - 1); }

QString Mid(const QString& s, int start, int length) {
    // A length that overruns the end is cut: Mid("abc", 2, 5) gives "bc".
    if (start < 1 || length <= 0 || start > s.size()) return {};
    return s.mid(start - 1, length);
}

int InStr(const QString& hay, const QString& needle) { return InStr(1, hay, needle); }

int InStr(int start, const QString& hay, const QString& needle, Compare compare) {
    return InStrView(start, hay, needle, compare);
}

int InStrView(int start, QStringView hay, QStringView needle, Compare compare) {
    if (start < 1) start = 1;
    // An empty needle is still 0 in an empty hay, or from a start past its end.
    if (hay.isEmpty() || start > hay.size()) return 0;
    if (needle.isEmpty()) return start;
    // indexOf gives -1 when absent, so the +1 yields 0. A hit at index 3 yields position 4.
    if (compare != vbTextCompare) return static_cast<int>(hay.indexOf(needle, start - 1) + 1);
    // Case folding keeps every length, so the texts are compared folded character by character.
    const qsizetype n = needle.size();
    // Stops once the needle would overrun hay. With hay "xAbC", needle "bc" and start 1, the match
    // is at 2, so the result is 3.
    for (qsizetype at = start - 1; at + n <= hay.size(); ++at) {
        qsizetype i = 0;
        while (i < n && upper(hay[at + i].unicode()) == upper(needle[i].unicode())) ++i;
        if (i == n) return static_cast<int>(at + 1);
    }
    return 0;
}

QString UCase(const QString& s) { return mapped(s, upper); }

QString LCase(const QString& s) { return mapped(s, lower); }

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

// RTrim runs first, so LTrim scans a shorter text. The result is the same in either order.
QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QStringView TrimView(QStringView s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == u' ') ++from;
    while (to > from && s[to - 1] == u' ') --to;
    return s.sliced(from, to - from);
}

QString TrimWide(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && isWideBlank(s[from])) ++from;
    while (to > from && isWideBlank(s[to - 1])) --to;
    return s.mid(from, to - from);
}

QStringView TrimWideView(QStringView s) {
    qsizetype from = 0, to = s.size();
    while (from < to && isWideBlank(s[from])) ++from;
    while (to > from && isWideBlank(s[to - 1])) --to;
    return s.sliced(from, to - from);
}

QString Space(int count) { return String(count, u' '); }

QString String(int count, QChar ch) { return count <= 0 ? QString() : QString(count, ch); }

QString Chr(int code) {
    // ASCII needs no CP932 lookup. Codes outside -0x8000..0xFFFF give "".
    if (code >= 0 && code < 0x80) return QString(QChar(code));
    if (code < -0x8000 || code > 0xFFFF) return {};
    QByteArray bytes;
    // Codes 0x80..0xFF are one CP932 byte. Larger codes give two bytes, high byte first: 0x82A0
    // gives 0x82 then 0xA0.
    if (code >= 0 && code <= 0xFF) {
        bytes.append(static_cast<char>(code));
    } else {
        bytes.append(static_cast<char>((code >> 8) & 0xFF));
        bytes.append(static_cast<char>(code & 0xFF));
    }
    return fromCp932(bytes);
}

int Asc(const QString& s) {
    if (s.isEmpty()) return 0;
    if (s[0].unicode() < 0x80) return s[0].unicode();
    // A surrogate pair is converted whole, so a character outside the BMP is not split.
    qsizetype units = s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate() ? 2 : 1;
    QByteArray bytes = toCp932(s.left(units));
    auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() == 1) return byte(0);
    // The high byte goes first, and the cast makes codes from 0x8000 negative: bytes 0x82, 0xA0
    // give 0x82A0, returned as -32096.
    return static_cast<qint16>((byte(0) << 8) | byte(1));
}

}  // namespace plat::text
