// The contact's date and time between the windows' boxes and the record.
#include "store/contactdate.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <QRegularExpression>

namespace plovane {

namespace {

struct Written {
    int year = 0;  // as written: two or four digits
    int month = 0, day = 0;
    bool fourDigitYear = false;
};

std::optional<Written> readDate(const QString& shown) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}|\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const auto m = pattern.match(plat::text::TrimWide(shown));
    if (!m.hasMatch()) return std::nullopt;
    return Written{m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).size() == 4};
}

// A day the log and its readers hold alike: the date type reads a year below 100 as one of 1930
// to 2029, so "0099/12/31" would be shown as typed and kept as 1999/12/31 (or 2099, under the
// heading "20"). Such a year is no contact's.
bool heldDay(int year, int month, int day) { return year >= 100 && QDate::isValid(year, month, day); }

QString dateText(int year, int month, int day) {
    return QStringLiteral("%1/%2/%3").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString centuryOf(double day) { return plat::text::FormatDate(day, QStringLiteral("yyyy")).left(2); }

std::optional<double> dayWithItsCentury(const QString& shown) {
    const auto w = readDate(shown);
    if (!w || !w->fourDigitYear || !heldDay(w->year, w->month, w->day)) return std::nullopt;
    return plat::text::DateSerial(w->year, w->month, w->day);
}

std::optional<double> dayNear(const QString& shown, double near, double today) {
    const auto w = readDate(shown);
    if (!w) return std::nullopt;
    int year = w->year;
    if (!w->fourDigitYear) {
        const int nearYear = plat::text::Year(near);
        // No contact lies in a year still to come, unless the contact it corrects already does.
        const int latest = std::max(nearYear, plat::text::Year(today));
        const int base = nearYear - nearYear % 100 + w->year;
        year = base - 100;
        for (int candidate : {base, base + 100})
            if (candidate <= latest && std::abs(candidate - nearYear) < std::abs(year - nearYear)) year = candidate;
    }
    if (!heldDay(year, w->month, w->day)) return std::nullopt;
    return plat::text::DateSerial(year, w->month, w->day);
}

bool writtenWithFourDigitYear(const QString& shown) {
    const auto w = readDate(shown);
    return w && w->fourDigitYear;
}

std::optional<QString> storedDate(const QString& century, const QString& shown) {
    const auto w = readDate(shown);
    if (!w) return std::nullopt;
    static const QRegularExpression twoDigits(QStringLiteral("^\\d{2}$"));
    if (!w->fourDigitYear && !twoDigits.match(century).hasMatch()) return std::nullopt;
    const int year = w->fourDigitYear ? w->year : century.toInt() * 100 + w->year;
    if (!heldDay(year, w->month, w->day)) return std::nullopt;
    return dateText(year, w->month, w->day);
}

std::optional<QString> storedTime(const QString& shown) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):?(\\d{2})$"));
    const QString t = plat::text::TrimWide(shown);
    const auto m = pattern.match(t);
    // Without the colon only three or four digits are a time (905, 1905).
    if (!m.hasMatch() || (!t.contains(u':') && t.size() < 3)) return std::nullopt;
    const int hour = m.captured(1).toInt(), minute = m.captured(2).toInt();
    if (hour > 23 || minute > 59) return std::nullopt;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

std::optional<QString> storedClockTime(const QString& shown) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2}) ?([AaPp])[Mm]$"));
    const QString t = plat::text::TrimWide(shown);
    const auto m = pattern.match(t);
    if (!m.hasMatch()) {
        // Without the colon only the four digits hhmm are a time: three digits could be h:mm or
        // hh:m, and the time box never makes them of digits typed.
        if (!t.contains(u':') && t.size() != 4) return std::nullopt;
        return storedTime(t);
    }
    const int hour = m.captured(1).toInt(), minute = m.captured(2).toInt();
    if (hour < 1 || hour > 12 || minute > 59) return std::nullopt;
    const bool afternoon = m.captured(3).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
    return storedTime(QStringLiteral("%1:%2").arg(hour % 12 + (afternoon ? 12 : 0)).arg(minute, 2, 10, QLatin1Char('0')));
}

QString timeNotReadMessage(const QString& typed) {
    return QStringLiteral("時刻「%1」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。").arg(typed);
}

}  // namespace plovane
