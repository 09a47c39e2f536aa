// The runtime's dates: a day count (day 0 = 1899-12-30, the fraction is the time of day),
// its parts, reading date and time texts, the Japanese era, and date patterns.
#pragma once

#include <QString>
#include <optional>

namespace plat::text {

// Years 0-99 mean 2000-2029 and 1930-1999; months and days out of range roll over
// (DateSerial(2026, 13, 1) is 2027-01-01, day 0 is the month's eve).
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);

// The parts of a date; times are rounded to the second. Before day 0 the whole part counts
// the days and the fraction is still the time of that day, as the runtime stores it.
int Year(double date);
int Month(double date);
int Day(double date);
int Hour(double date);
int Minute(double date);
int Second(double date);
int Weekday(double date);  // Sunday = 1 .. Saturday = 7

// The moment a span of days (a time of day, hours as a fraction) after the date, as the runtime's
// DateAdd moves it. Before day 0 the fraction is the time of the day, counted away from the whole
// part: a plain sum would move such a date the wrong way (1850/06/15 plus 12:34 is not 11:26 on
// the 16th).
double DateAddDays(double date, double days);

// Texts in year/month/day order with "/" or "-" ("2026/12/14", "26/12/14": two-digit years
// 00-29 are 2000s, 30-99 1900s), a time "h:mm" or "h:mm:ss" with an optional AM/PM or
// 午前/午後 before or after it, or both separated by blanks. Empty when the text is no date
// (the runtime raises a type mismatch).
std::optional<double> CDate(const QString& text);
std::optional<double> DateValue(const QString& text);  // the day only
std::optional<double> TimeValue(const QString& text);  // the time only
bool IsDate(const QString& text);

// The Japanese era from ICU's Japanese calendar, for the eras 明治..令和 (Meiji from 1868-09-08,
// as ICU has it). Outside them there is no era name and the era year is the Western year.
struct JapaneseEra {
    QString name;    // 令和
    QChar letter;    // R
    int year = 0;    // 1 for the era's first year
};
std::optional<JapaneseEra> EraOf(double date);
QString EraName(double date);
int EraYear(double date);

// A date by a pattern of the runtime's tokens: yyyy yy y(day of year) m mm d dd ddd dddd aaa aaaa
// h hh n nn s ss AM/PM am/pm g gg ggg e ee; m or mm after an hour token is minutes.
// Other characters are copied; "\" copies the next character and "..." copies its contents.
QString FormatDate(double date, const QString& pattern);
// Whether Format treats the pattern as a date pattern (it holds a date or time token).
bool IsDatePattern(const QString& pattern);

// A date as text when no pattern is given (CStr): "yyyy/mm/dd", "yyyy/mm/dd h:mm:ss" when it
// has a time, "h:mm:ss" for a time alone (day 0).
QString DateText(double date);

}  // namespace plat::text
