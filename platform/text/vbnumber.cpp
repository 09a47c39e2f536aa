// Val, Str, CStr of numbers, IsNumeric and the runtime's rounding.
#include "platform/text/vbnumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace plat::text {
namespace {

// The text as ASCII; any other character becomes a byte no number rule accepts.
std::string ascii(QStringView text, bool dropBlanks) {
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (dropBlanks && (u == u' ' || u == u'\t' || u == u'\n')) continue;
        s += u < 0x80 ? static_cast<char>(u) : '\x7f';
    }
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int radix) {
    int v = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
    return v < radix ? v : -1;
}

size_t skipDigits(const std::string& s, size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// &H / &O digits from s[at]; *end receives where they stop. Radix literals that fit in
// 16 bits are Integers and in 32 bits Longs, so their top bit is the sign (&HFFFF is -1).
double radixValue(const std::string& s, size_t at, size_t* end) {
    *end = at;
    if (at >= s.size()) return 0;
    char kind = static_cast<char>(s[at] | 0x20);
    int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    size_t i = at + 1;
    std::uint64_t v = 0;
    bool tooBig = false;
    for (; radix && i < s.size() && digitValue(s[i], radix) >= 0; ++i) {
        v = v * radix + digitValue(s[i], radix);
        tooBig = tooBig || v > 0xFFFFFFFFu;
    }
    if (radix) *end = i;
    if (tooBig) return static_cast<double>(v);
    if (v <= 0xFFFF) return static_cast<std::int16_t>(v);
    return static_cast<std::int32_t>(v);
}

// Length of the decimal number at the start of s (sign, mantissa, exponent), 0 when there is none.
size_t decimalLength(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    size_t end = skipDigits(s, i);
    if (end < s.size() && s[end] == '.') end = skipDigits(s, end + 1);
    if (end - i == 0 || (end - i == 1 && s[i] == '.')) return 0;
    if (end < s.size() && ((s[end] | 0x20) == 'e' || (s[end] | 0x20) == 'd')) {
        size_t e = end + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        size_t expEnd = skipDigits(s, e);
        if (expEnd > e) end = expEnd;
    }
    return end;
}

double decimalValue(std::string number) {
    std::replace_if(number.begin(), number.end(), [](char c) { return c == 'd' || c == 'D'; }, 'e');
    double v = std::strtod(number.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;  // the runtime raises an overflow here
}

std::string significant15(double n) {
    if (n == 0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", n);
    return buf;
}

// Val of a text of digits and blanks only, the form most number items and cells take, read
// without building the number's text; nullopt for any other text or more than 15 digits.
std::optional<double> plainDigitsValue(QStringView text) {
    std::int64_t v = 0;
    int digits = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (++digits > 15) return std::nullopt;
            v = v * 10 + (u - u'0');
        } else if (u != u' ' && u != u'\t' && u != u'\n') {
            return std::nullopt;
        }
    }
    return double(v);
}

}  // namespace

double Val(QStringView text) {
    if (const std::optional<double> plain = plainDigitsValue(text)) return *plain;
    std::string s = ascii(text, true);
    if (!s.empty() && s[0] == '&') {
        size_t end = 0;
        return radixValue(s, 1, &end);
    }
    size_t len = decimalLength(s);
    return len ? decimalValue(s.substr(0, len)) : 0;
}

QString Str(double n) {
    std::string s = significant15(n);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return QString::fromLatin1(n >= 0 ? " " + s : s);
}

QString NumText(double n) { return QString::fromLatin1(significant15(n)); }

std::optional<double> CDbl(const QString& text) {
    std::string s = ascii(text, false);
    size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
    if (from == std::string::npos) return std::nullopt;
    s = s.substr(from, to - from + 1);
    if (s[0] == '&') {
        size_t end = 0;
        double v = radixValue(s, 1, &end);
        if (end == s.size() && end > 2) return v;
        return std::nullopt;
    }
    if (decimalLength(s) != s.size()) return std::nullopt;
    return decimalValue(s);
}

bool IsNumeric(const QString& text) { return CDbl(text).has_value(); }

double Int(double x) { return std::floor(x); }

double Fix(double x) { return std::trunc(x); }

double RoundHalfEven(double x) { return std::nearbyint(x); }  // the default rounding mode is to even

int CInt(double x) {
    double r = RoundHalfEven(x);
    r = std::clamp(r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(r);
}

}  // namespace plat::text
