// Format over number patterns, handing date patterns to FormatDate.
#include "platform/text/vbformat.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace plat::text {
namespace {

struct Digits {
    QString integer;   // without leading zeros; "" for a value below 1
    QString fraction;  // exactly the requested number of digits
};

// Adds one unit in the last place of a digit string; true when it carries out of the front.
bool increment(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = u'0';
    }
    return true;
}

// The value's digits rounded half away from zero to fractionDigits places. The rounding works on
// the 15 significant digits the runtime shows, so 2.675 rounds up as it reads, not as it is stored.
Digits roundedDigits(double value, int fractionDigits) {
    // A whole number below 10^15 is exact in those 15 digits: its digits need no rounding.
    if (const double whole = std::fabs(value); whole < 1e15 && whole == std::floor(whole))
        return {whole >= 1 ? QString::number(qint64(whole)) : QString(), QString(fractionDigits, u'0')};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    QString mantissa = QString::fromLatin1(buf, 1) + QString::fromLatin1(buf + 2, 14);
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    QString integer, fraction;
    if (exponent >= 0) {
        integer = mantissa.left(exponent + 1).leftJustified(exponent + 1, u'0');
        fraction = mantissa.mid(exponent + 1);
    } else {
        fraction = QString(-exponent - 1, u'0') + mantissa;
    }
    bool roundUp = fraction.size() > fractionDigits && fraction[fractionDigits] >= u'5';
    fraction = fraction.left(fractionDigits).leftJustified(fractionDigits, u'0');
    QString all = integer + fraction;
    if (roundUp && increment(all)) all.prepend(u'1');
    integer = all.left(all.size() - fractionDigits);
    while (integer.startsWith(u'0')) integer.remove(0, 1);
    return {integer, all.right(fractionDigits)};
}

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// Integer digits into the placeholders from the right; digits beyond the placeholders go where the
// leftmost one stands, so a number is never cut. Built from its end, then turned round.
QString fillInteger(QStringView pattern, const QString& digits) {
    qsizetype leftmost = -1;
    for (qsizetype i = 0; i < pattern.size() && leftmost < 0; ++i)
        if (isPlaceholder(pattern[i])) leftmost = i;
    QString out;
    out.reserve(pattern.size() + digits.size());
    qsizetype next = digits.size();  // digits[next - 1] is the next one to place
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar p = pattern[i];
        if (!isPlaceholder(p)) {
            out.append(p);
        } else if (i == leftmost) {
            if (next == 0 && p == u'0') out.append(u'0');
            while (next > 0) out.append(digits[--next]);
        } else if (next > 0) {
            out.append(digits[--next]);
        } else if (p == u'0') {
            out.append(u'0');
        }
    }
    std::reverse(out.begin(), out.end());
    if (leftmost < 0) out.append(digits);  // no placeholder before the point: digits still show
    return out;
}

// Fraction digits into the placeholders from the left; "#" places drop trailing zeros.
QString fillFraction(QStringView pattern, const QString& digits) {
    qsizetype keep = digits.size();
    for (qsizetype i = pattern.size() - 1; i >= 0 && keep > 0; --i) {
        if (!isPlaceholder(pattern[i])) continue;
        if (pattern[i] != u'#' || digits[keep - 1] != u'0') break;
        --keep;
    }
    QString out;
    qsizetype d = 0;
    for (QChar p : pattern) {
        if (!isPlaceholder(p)) out.append(p);
        else if (d < keep) out.append(digits[d++]);
    }
    return out;
}

QString formatNumber(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fracPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    int places = static_cast<int>(std::count_if(fracPattern.begin(), fracPattern.end(), isPlaceholder));
    Digits digits = roundedDigits(value, places);
    QString text = fillInteger(intPattern, digits.integer);
    if (point >= 0) text += u'.' + fillFraction(fracPattern, digits.fraction);
    return value < 0 ? u'-' + text : text;
}

}  // namespace

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return NumText(value);
    if (IsDatePattern(pattern)) return FormatDate(value, pattern);
    return formatNumber(value, pattern);
}

namespace {

// The value of a text of up to 15 ASCII digits between blanks, as CDbl reads it; none for others.
std::optional<double> plainDigits(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t')) ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t')) --to;
    if (from == to || to - from > 15) return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return double(value);
}

}  // namespace

QString Format(const QString& text, const QString& pattern) {
    if (pattern.isEmpty()) return text;
    if (auto number = plainDigits(text)) return Format(*number, pattern);
    if (auto number = CDbl(text)) return Format(*number, pattern);
    if (IsDatePattern(pattern))
        if (auto date = CDate(text)) return FormatDate(*date, pattern);
    return text;
}

}  // namespace plat::text
