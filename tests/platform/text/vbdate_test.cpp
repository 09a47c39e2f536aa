// Tests of day counts, date parts and reading date and time texts.
#include "platform/text/vbdate.h"

#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

using namespace plat::text;

namespace {
// Builds a QString from a UTF-16 literal, so the tables can hold Japanese and other non-ASCII
// texts as char16_t strings.
QString q(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

// Day 0 is 1899-12-30, so 1899-12-31 is 1 and 1900-01-01 is 2. Adding the 31 days of January and
// the 28 of February (1900 is no leap year) gives 61 for March 1. A time is a fraction of a day: 9
// hours is 9/24 = 0.375.
TEST(VbDate, dateSerial_countsDaysFrom18991230) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1900, 3, 1), 61);
    EXPECT_EQ(DateSerial(2026, 12, 14), 46370);
    EXPECT_EQ(DateSerial(9999, 12, 31), 2958465);
    // Days before day 0 go on counting down into negative numbers.
    EXPECT_EQ(DateSerial(1899, 12, 29), -1);
    EXPECT_DOUBLE_EQ(TimeSerial(9, 0, 0), 0.375);
}

// Months and days out of range roll into the neighbouring months. Month 0 is December of the year
// before. Month -11 is eleven months before January, which is January a year earlier, and -12
// reaches December two years back. Day 0 is the last day of the month before, and 30 February 2024
// (a 29-day month) is 1 March.
TEST(VbDate, dateSerial_rollsOverAndReadsTwoDigitYears) {
    EXPECT_EQ(DateSerial(2026, 13, 1), DateSerial(2027, 1, 1));
    EXPECT_EQ(DateSerial(2026, 0, 1), DateSerial(2025, 12, 1));
    EXPECT_EQ(DateSerial(2026, -11, 1), DateSerial(2025, 1, 1));
    EXPECT_EQ(DateSerial(2026, -12, 1), DateSerial(2024, 12, 1));
    EXPECT_EQ(DateSerial(2026, 3, 0), DateSerial(2026, 2, 28));
    EXPECT_EQ(DateSerial(2024, 2, 30), DateSerial(2024, 3, 1));
    // Years 0 to 29 read as 2000 to 2029 and 30 to 99 as 1930 to 1999; 29 and 30 are the two edges
    // of that window.
    EXPECT_EQ(DateSerial(26, 1, 1), DateSerial(2026, 1, 1));
    EXPECT_EQ(DateSerial(29, 1, 1), DateSerial(2029, 1, 1));
    EXPECT_EQ(DateSerial(30, 1, 1), DateSerial(1930, 1, 1));
    EXPECT_EQ(DateSerial(0, 1, 1), DateSerial(2000, 1, 1));
}

// The cases cover a leap day, the first and last days of the range, day 0 itself, a date before it
// (1868) and times at both ends of a day.
TEST(VbDate, parts_roundTripThroughSerials) {
    struct Case {
        int y, m, d, h, n, s;
    } cases[] = {
        {2026, 12, 14, 9, 5, 7}, {2000, 2, 29, 0, 0, 0}, {1900, 2, 28, 23, 59, 59}, {9999, 12, 31, 23, 59, 59},
        {1899, 12, 30, 12, 0, 0}, {1868, 9, 8, 6, 30, 0}, {2024, 12, 31, 0, 0, 1},
    };
    for (const Case& c : cases) {
        double date = DateSerial(c.y, c.m, c.d) + TimeSerial(c.h, c.n, c.s);
        // Before day 0 the serial is negative and the time counts away from zero, so the fraction
        // is subtracted: the whole part still names the day and the size of the fraction is the
        // time of day.
        if (date < 0) date = DateSerial(c.y, c.m, c.d) - TimeSerial(c.h, c.n, c.s);
        EXPECT_EQ(Year(date), c.y) << date;
        EXPECT_EQ(Month(date), c.m) << date;
        EXPECT_EQ(Day(date), c.d) << date;
        EXPECT_EQ(Hour(date), c.h) << date;
        EXPECT_EQ(Minute(date), c.n) << date;
        EXPECT_EQ(Second(date), c.s) << date;
    }
}

// -1.25 is day -1 (1899-12-29) plus a quarter day read from the fraction's size, 6:00. Flooring to
// -2 would give 18:00 on the 28th instead.
TEST(VbDate, parts_beforeDayZero_fractionIsStillTheTimeOfDay) {
    EXPECT_EQ(Day(-1.25), 29);
    EXPECT_EQ(Hour(-1.25), 6);
}

// 86399.6 seconds rounds to 86400, a full day, so the time carries into the next day: 15 December
// at hour 0 rather than 23:59:59 on the 14th.
TEST(VbDate, parts_roundTheTimeToTheSecond) {
    double justBeforeMidnight = DateSerial(2026, 12, 14) + 86399.6 / 86400;
    EXPECT_EQ(Day(justBeforeMidnight), 15);
    EXPECT_EQ(Hour(justBeforeMidnight), 0);
}

// Weekday 1 is Sunday (2026-12-13), and a fraction of a day does not change the weekday. Day 0 is
// a Saturday (7) and day -1 a Friday (6), so the count also wraps for negative serials.
TEST(VbDate, weekday_startsWithSunday) {
    struct Case {
        double date;
        int weekday;
    } cases[] = {
        {DateSerial(2026, 12, 13), 1}, {DateSerial(2026, 12, 14) + 0.9, 2}, {DateSerial(2019, 5, 1), 4},
        {0, 7}, {-1, 6}, {DateSerial(1868, 9, 8), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Weekday(c.date), c.weekday) << c.date;
}

// Two-digit years follow the same 2029/1930 window as DateSerial, blanks around the text are
// dropped, and "-" may stand for "/". A time may come alone or after a date. AM/PM in either case
// after it, or 午前/午後 before it, makes it a 24-hour time, with 12 AM as hour 0 and 12 PM as hour
// 12.
TEST(VbDate, cDate_readsYearMonthDayTexts) {
    struct Case {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"2026/12/14", DateSerial(2026, 12, 14)},   {u"2026-12-14", DateSerial(2026, 12, 14)},
        {u"26/12/14", DateSerial(2026, 12, 14)},     {u"00/1/2", DateSerial(2000, 1, 2)},
        {u"29/1/2", DateSerial(2029, 1, 2)},         {u"30/1/2", DateSerial(1930, 1, 2)},
        {u"99/12/31", DateSerial(1999, 12, 31)},     {u" 2024/2/29 ", DateSerial(2024, 2, 29)},
        {u"2026/12/14 10:30", DateSerial(2026, 12, 14) + TimeSerial(10, 30, 0)},
        {u"10:30", TimeSerial(10, 30, 0)},           {u"9:05:07", TimeSerial(9, 5, 7)},
        {u"3:15 PM", TimeSerial(15, 15, 0)},         {u"3:15 pm", TimeSerial(15, 15, 0)},
        {u"午後 3:15", TimeSerial(15, 15, 0)},       {u"午前12:05", TimeSerial(0, 5, 0)},
        {u"12:30 AM", TimeSerial(0, 30, 0)},         {u"12:00 PM", TimeSerial(12, 0, 0)},
        {u"2026/12/14 午後 11:59:59", DateSerial(2026, 12, 14) + TimeSerial(23, 59, 59)},
    };
    for (const Case& c : cases) {
        auto date = CDate(q(c.text));
        // ASSERT ends the case before *date is read from an empty result.
        ASSERT_TRUE(date) << q(c.text).toStdString();
        EXPECT_DOUBLE_EQ(*date, c.expected) << q(c.text).toStdString();
        // IsDate must accept each text that CDate reads here.
        EXPECT_TRUE(IsDate(q(c.text)));
    }
}

// Unlike DateSerial, CDate does not roll over, so 30 February and month 13 fail. These also fail:
// a date without its day, a bare number, hour 25, minute 60, 13 with PM, a marker alone, trailing
// words, four time parts, two times, two markers and a five-digit year.
TEST(VbDate, cDate_rejectsTextsThatAreNoDate) {
    const char16_t* cases[] = {
        u"",          u"abc",        u"2026/02/30", u"2026/13/01", u"2026/12",    u"12",
        u"25:00",     u"10:60",      u"13:00 PM",   u"PM",         u"2026/12/14 x", u"1:2:3:4",
        u"2026/12/14 10:00 11:00",   u"10:00 AM PM", u"20266/1/1",
    };
    for (auto t : cases) {
        EXPECT_FALSE(CDate(q(t))) << q(t).toStdString();
        EXPECT_FALSE(IsDate(q(t))) << q(t).toStdString();
    }
}

// DateValue keeps only the date part and TimeValue only the time part. A text without that part
// gives 0, and a text that is no date gives a result that tests false.
TEST(VbDate, dateValueAndTimeValue_keepTheirPartOnly) {
    EXPECT_EQ(DateValue(q(u"2026/12/14 10:30")), DateSerial(2026, 12, 14));
    EXPECT_EQ(TimeValue(q(u"2026/12/14 10:30")), TimeSerial(10, 30, 0));
    EXPECT_EQ(DateValue(q(u"10:30")), 0);
    EXPECT_EQ(TimeValue(q(u"2026/12/14")), 0);
    EXPECT_FALSE(DateValue(q(u"2026/02/30")));
}
