// Day counts to calendar dates and back, and the parts of a date.
#include "platform/text/vbdate.h"

#include <cmath>
#include <cstdint>

namespace plat::text {
namespace {

// Adding this to a runtime day count gives the count from 1970 that civilFromDays takes: day 25569
// becomes 0, that is 1970-01-01.
constexpr std::int64_t kDaysFrom1970ToDay0 = -25569;  // 1899-12-30
constexpr int kSecondsPerDay = 86400;

// Proleptic Gregorian day numbers counted from 1970-01-01 (H. Hinnant's civil algorithms).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at that year's end.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// The calendar day and the second of that day.
struct DayTime {
    std::int64_t day;
    int second;
};

// The fraction is read as its absolute value because before day 0 it still counts the time
// forward. When rounding reaches 86400 seconds (0.9999999 of a day), the moment moves to second 0
// of the next day count.
DayTime split(double date) {
    double whole = std::trunc(date);
    auto day = static_cast<std::int64_t>(whole);
    long second = std::lround(std::fabs(date - whole) * kSecondsPerDay);
    if (second >= kSecondsPerDay) {
        second -= kSecondsPerDay;
        ++day;
    }
    return {day, static_cast<int>(second)};
}

Civil civilOf(double date) { return civilFromDays(split(date).day + kDaysFrom1970ToDay0); }

}  // namespace

double DateSerial(int year, int month, int day) {
    // 29 becomes 2029 and 30 becomes 1930.
    if (year >= 0 && year <= 99) year += year < 30 ? 2000 : 1900;
    int monthIndex = month - 1;
    // Floor division lets months roll over both ways. Month 13 gives index 12, shift 1 and month 1
    // of the next year. Month 0 gives index -1, shift -1 and month 12 of the year before.
    int yearShift = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    int m = monthIndex - yearShift * 12 + 1;
    // Counting from the 1st plus day - 1 makes day 0 the month's eve.
    return static_cast<double>(daysFromCivil(year + yearShift, m, 1) - kDaysFrom1970ToDay0 + day - 1);
}

double TimeSerial(int hour, int minute, int second) {
    return (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

double DateAddDays(double date, double days) {
    // On a straight time line the day count before day 0 runs backwards within each day.
    const double whole = std::trunc(date);
    // This maps the date to a straight line: -1.25 (day -1 at 06:00) becomes -0.75. After the
    // move, a negative result is mapped back, so -0.75 returns to -1.25.
    const double onLine = date >= 0 ? date : whole + (whole - date);
    const double moved = onLine + days;
    const double day = std::floor(moved);
    return day >= 0 ? moved : day - (moved - day);
}

int Year(double date) { return civilOf(date).year; }
int Month(double date) { return civilOf(date).month; }
int Day(double date) { return civilOf(date).day; }
int Hour(double date) { return split(date).second / 3600; }
int Minute(double date) { return split(date).second / 60 % 60; }
int Second(double date) { return split(date).second % 60; }

int Weekday(double date) {
    std::int64_t day = split(date).day;  // day 0 was a Saturday
    // Adding 13 keeps a negative remainder positive. Day 0 gives 7 (Saturday), day 1 gives 1
    // (Sunday) and day -1 gives 6.
    return static_cast<int>(((day % 7) + 13) % 7) + 1;
}

}  // namespace plat::text
