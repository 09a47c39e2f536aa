// Tests of date patterns, the Japanese era and the default text of a date.
#include "platform/text/vbdate.h"

#include "tests/support/qstring_print.h"

#include <gtest/gtest.h>

using namespace plat::text;

namespace {
// The same helper as in the date tests, turning char16_t literals into QStrings for the Japanese
// patterns and results.
QString q(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

// m is a month unless it follows an hour, so "m/d h:m" gives 1/5 9:5 with minute 5; HH:MM and n
// also give minutes. y alone is the day of the year (5 on 5 January). aaa/ddd and aaaa/dddd give
// the short and long Japanese weekday. g, gg and ggg give the era's letter, initial and name, and
// e and ee its year, plain and two-digit. Quoted text and a letter after a backslash come out as
// written.
TEST(VbDateFormat, patterns_writeEachToken) {
    const double date = DateSerial(2026, 1, 5) + TimeSerial(9, 5, 7);  // a Monday, 令和8
    struct Case {
        const char16_t* pattern;
        const char16_t* expected;
    } cases[] = {
        {u"yyyy/mm/dd", u"2026/01/05"}, {u"yy/mm/dd", u"26/01/05"},     {u"yyyy-mm-dd", u"2026-01-05"},
        {u"hh:mm", u"09:05"},           {u"hh:mm:ss", u"09:05:07"},     {u"h:mm:ss", u"9:05:07"},
        {u"HH:MM", u"09:05"},           {u"hh:nn", u"09:05"},           {u"mm/dd", u"01/05"},
        {u"yyyy年m月d日", u"2026年1月5日"}, {u"m/d h:m", u"1/5 9:5"},      {u"y", u"5"},
        {u"aaa", u"月"},                {u"aaaa", u"月曜日"},           {u"dddd", u"月曜日"}, {u"ddd", u"月"},
        {u"ggg", u"令和"},              {u"gg", u"令"},                 {u"g", u"R"},
        {u"e", u"8"},                   {u"ee", u"08"},                 {u"gggee年m月d日", u"令和08年1月5日"},
        {u"ggge年m月d日(aaa)", u"令和8年1月5日(月)"}, {u"\"yy\" yy", u"yy 26"}, {u"\\m m", u"m 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(date, q(c.pattern)), q(c.expected)) << q(c.pattern).toStdString();
}

// Hour 0 shows as 12 AM and hour 12 as 12 PM, while 13 shows as 01 under hh. The marker keeps the
// pattern's case, and without a marker hh is the 24-hour hour.
TEST(VbDateFormat, twelveHourClock_atMidnightAndNoonHours) {
    struct Case {
        int h, n;
        const char16_t* pattern;
        const char16_t* expected;
    } cases[] = {
        {0, 5, u"hh:mm AM/PM", u"12:05 AM"}, {12, 30, u"hh:mm AM/PM", u"12:30 PM"},
        {13, 45, u"hh:mm AM/PM", u"01:45 PM"}, {11, 59, u"h:mm AM/PM", u"11:59 AM"},
        {23, 0, u"h:mm am/pm", u"11:00 pm"},   {0, 5, u"hh:mm", u"00:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(DateSerial(2026, 12, 14) + TimeSerial(c.h, c.n, 0), q(c.pattern)), q(c.expected));
}

// Each era's first day is its year 1, and the day before still counts in the previous era:
// 1989-01-07 is 昭和64 and 1989-01-08 is 平成1.
TEST(VbDateFormat, era_changesOnTheFirstDayOfEachEra) {
    struct Case {
        int y, m, d;
        const char16_t* name;
        int year;
    } cases[] = {
        {2019, 4, 30, u"平成", 31}, {2019, 5, 1, u"令和", 1},  {1989, 1, 7, u"昭和", 64}, {1989, 1, 8, u"平成", 1},
        {1926, 12, 24, u"大正", 15}, {1926, 12, 25, u"昭和", 1}, {1912, 7, 29, u"明治", 45}, {1912, 7, 30, u"大正", 1},
        {1868, 9, 8, u"明治", 1},   {2026, 12, 14, u"令和", 8},
    };
    for (const Case& c : cases) {
        double date = DateSerial(c.y, c.m, c.d) + 0.99;  // late in the day: the era still goes by the day
        EXPECT_EQ(EraName(date), q(c.name)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(EraYear(date), c.year) << c.y << "-" << c.m << "-" << c.d;
    }
    // gg writes the first character of the era's name, and a single g the era's Latin letter (H
    // here, R for 令和 above).
    EXPECT_EQ(FormatDate(DateSerial(1989, 1, 7), q(u"gge")), q(u"昭64"));
    EXPECT_EQ(FormatDate(DateSerial(1989, 1, 8), q(u"ge")), q(u"H1"));
}

// Before the first day of 明治 there is no era. The name is empty, EraOf is false, the year is the
// western one, and g writes nothing in a pattern, so "ggge年" gives 1868年.
TEST(VbDateFormat, era_beforeMeiji_fallsBackToTheWesternYear) {
    double date = DateSerial(1868, 9, 7);
    EXPECT_EQ(EraName(date), QString());
    EXPECT_EQ(EraYear(date), 1868);
    EXPECT_FALSE(EraOf(date));
    EXPECT_EQ(FormatDate(date, q(u"ggge年")), q(u"1868年"));
}

// A whole serial prints the date alone, a serial under one day prints the time alone, and 0 prints
// midnight rather than 1899/12/30. The hour has no leading zero; minutes and seconds take two
// digits.
TEST(VbDateFormat, dateText_showsTheTimeOnlyWhenThereIsOne) {
    EXPECT_EQ(DateText(DateSerial(2026, 12, 14)), q(u"2026/12/14"));
    EXPECT_EQ(DateText(DateSerial(2026, 12, 14) + TimeSerial(9, 5, 7)), q(u"2026/12/14 9:05:07"));
    EXPECT_EQ(DateText(TimeSerial(9, 5, 0)), q(u"9:05:00"));
    EXPECT_EQ(DateText(0), q(u"0:00:00"));
}

// Only date tokens outside quotes make a date pattern. In "\"d\"0" the d is quoted text, so it
// stays a number pattern.
TEST(VbDateFormat, isDatePattern_tellsDateFromNumberPatterns) {
    EXPECT_TRUE(IsDatePattern(q(u"yyyy/mm/dd")));
    EXPECT_TRUE(IsDatePattern(q(u"hh:mm AM/PM")));
    EXPECT_TRUE(IsDatePattern(q(u"ggge")));
    EXPECT_FALSE(IsDatePattern(q(u"00000#")));
    EXPECT_FALSE(IsDatePattern(q(u"0.00")));
    EXPECT_FALSE(IsDatePattern(q(u"\"d\"0")));
}
