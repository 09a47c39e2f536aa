// Reading date and time texts (CDate, DateValue, TimeValue, IsDate).
#include "platform/text/vbdate.h"

#include <QList>
#include <QStringList>

namespace plat::text {
namespace {

const QChar kAmMark = u'\u0001';
const QChar kPmMark = u'\u0002';

struct DateTimeText {
    std::optional<double> day;
    std::optional<double> time;
};

// The numbers of a part like "2026/12/14" or "9:05"; empty unless every field has
// 1..maxDigits digits (the first field may have up to firstMaxDigits).
std::optional<QList<int>> numberFields(const QString& part, const QString& seps, int firstMaxDigits) {
    QList<int> values;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= part.size(); ++i) {
        if (i < part.size() && !seps.contains(part[i])) continue;
        QString field = part.mid(from, i - from);
        bool digits = !field.isEmpty() && field.size() <= (values.isEmpty() ? firstMaxDigits : 2);
        for (QChar c : field) digits = digits && c >= u'0' && c <= u'9';
        if (!digits) return std::nullopt;
        values.append(field.toInt());
        from = i + 1;
    }
    return values;
}

std::optional<double> dayFrom(const QString& part) {
    auto f = numberFields(part, QStringLiteral("/-"), 4);
    if (!f || f->size() != 3) return std::nullopt;
    double day = DateSerial(f->at(0), f->at(1), f->at(2));
    // DateSerial rolls over; a date that does not exist ("2026/02/30") is no date.
    if (Month(day) != f->at(1) || Day(day) != f->at(2)) return std::nullopt;
    return day;
}

std::optional<double> timeFrom(const QString& part, QChar half) {
    auto f = numberFields(part, QStringLiteral(":"), 2);
    if (!f || f->size() < 2 || f->size() > 3) return std::nullopt;
    int h = f->at(0), m = f->at(1), s = f->size() == 3 ? f->at(2) : 0;
    if (h > (half.isNull() ? 23 : 12) || m > 59 || s > 59) return std::nullopt;
    if (half == kAmMark && h == 12) h = 0;
    if (half == kPmMark && h < 12) h += 12;
    return TimeSerial(h, m, s);
}

// The text split into at most one date part, one time part and one AM/PM mark, each optional.
std::optional<DateTimeText> parse(const QString& text) {
    QString marked = text;
    for (const char16_t* am : {u"午前", u"AM"}) marked.replace(QString::fromUtf16(am), QStringLiteral(" \u0001 "), Qt::CaseInsensitive);
    for (const char16_t* pm : {u"午後", u"PM"}) marked.replace(QString::fromUtf16(pm), QStringLiteral(" \u0002 "), Qt::CaseInsensitive);
    marked.replace(u'\t', u' ');
    QString datePart, timePart;
    QChar half;
    for (const QString& part : marked.split(u' ', Qt::SkipEmptyParts)) {
        QString& slot = part.contains(u':') ? timePart : datePart;
        if (part == kAmMark || part == kPmMark) {
            if (!half.isNull()) return std::nullopt;
            half = part[0];
        } else if (!slot.isEmpty()) {
            return std::nullopt;
        } else {
            slot = part;
        }
    }
    if (timePart.isEmpty() && (datePart.isEmpty() || !half.isNull())) return std::nullopt;
    DateTimeText result;
    if (!datePart.isEmpty() && !(result.day = dayFrom(datePart))) return std::nullopt;
    if (!timePart.isEmpty() && !(result.time = timeFrom(timePart, half))) return std::nullopt;
    return result;
}

}  // namespace

std::optional<double> CDate(const QString& text) {
    auto parsed = parse(text);
    if (!parsed) return std::nullopt;
    double day = parsed->day.value_or(0), time = parsed->time.value_or(0);
    return day < 0 ? day - time : day + time;  // before day 0 the fraction still counts forward
}

std::optional<double> DateValue(const QString& text) {
    auto parsed = parse(text);
    if (!parsed) return std::nullopt;
    return parsed->day.value_or(0);
}

std::optional<double> TimeValue(const QString& text) {
    auto parsed = parse(text);
    if (!parsed) return std::nullopt;
    return parsed->time.value_or(0);
}

bool IsDate(const QString& text) { return parse(text).has_value(); }

}  // namespace plat::text
