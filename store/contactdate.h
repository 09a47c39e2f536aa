// The contact's date and time as the windows show them and as the record stores them: the
// century a date heading names, a date shown with or without it, a time as typed.
#pragma once

#include <QString>
#include <optional>

namespace plovane {

// The first two digits of the day's four-digit year: "19" for 1999/12/31, "20" for 2000/01/01.
QString centuryOf(double day);

// A date written with its four-digit year ("2000/01/05", "2000-1-5"): that day. Nothing for a
// date written "yy/mm/dd" or a text that names no real day (nor one of a year before 100).
std::optional<double> dayWithItsCentury(const QString& shown);

// The day of a date typed "yy/mm/dd" or "yyyy/mm/dd" (or with "-", or one-digit month and day).
// A two-digit year lies in the century that puts the day nearest to `near`, the earlier one when
// two are as near, but never in a year after both `today`'s and `near`'s: a contact of 1999/12/31
// corrected to 00/01/01 is of 2000, 75/01/01 typed near 2026 is of 1975 (not 2075), 29/12/31 near
// 1929 stays in 1929. Nothing when the text names no real day or a year before 100 ("0099/12/31").
std::optional<double> dayNear(const QString& shown, double near, double today);

// True for a text written as a date with a four-digit year ("1900/02/29", "2000-1-5"), a real day
// or not.
bool writtenWithFourDigitYear(const QString& shown);

// The record's date "yyyy/mm/dd" for the date a window shows: one written with its four-digit
// year is that date; one written "yy/mm/dd" (or with "-", or one-digit month and day) lies in the
// century the window's date heading names ("19" and 99/12/31 give 1999/12/31). Nothing when the
// text names no real day, the year is before 100 or the century is not two digits.
std::optional<QString> storedDate(const QString& century, const QString& shown);

// The record's time "hh:mm" for a time typed "hh:mm", "h:mm", "hhmm" or "hmm" (19:05, 9:05,
// 1905, 905). Nothing for any other text or a time outside 00:00 to 23:59.
std::optional<QString> storedTime(const QString& shown);

// The record's time for a time typed or shown in the main window: "hh:mm" or "h:mm", the same on
// the 12-hour clock ("hh:mm AM" and "hh:mm PM", with or without the blank, hours 1 to 12: 12:05 AM
// is 00:05, 12:05 PM is 12:05), or four digits without the colon, read as the entry panel's time
// box reads four digits typed into it, hours then minutes ("1230" is 12:30). Nothing for any
// other text ("930", "9", "12.30") or a time outside 00:00 to 23:59 ("2400"): such a time is
// refused, never read as another one.
std::optional<QString> storedClockTime(const QString& shown);
// What the user is told of a time typed that storedClockTime does not read.
QString timeNotReadMessage(const QString& typed);

}  // namespace plovane
