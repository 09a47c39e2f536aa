// Tests of the contact's date and time between the windows' boxes and the record: the century of a
// day, a date shown with or without its century, a time as typed.
#include "store/contactdate.h"

#include "platform/text/vbdate.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;
using plat::text::DateSerial;

TEST(ContactDate, centuryOf_isTheDaysOwn_andAFullYearNamesIt) {
    EXPECT_EQ(centuryOf(DateSerial(1999, 12, 31) + 0.99), "19");
    EXPECT_EQ(centuryOf(DateSerial(2000, 1, 1)), "20");
    EXPECT_EQ(centuryOf(DateSerial(2100, 3, 1)), "21");
    // Only a year written whole names its century.
    EXPECT_EQ(dayWithItsCentury("2000/01/05"), DateSerial(2000, 1, 5));
    EXPECT_EQ(dayWithItsCentury("1999-12-31"), DateSerial(1999, 12, 31));
    EXPECT_FALSE(dayWithItsCentury("00/01/05"));
    EXPECT_FALSE(dayWithItsCentury("2000/02/30"));
    EXPECT_FALSE(dayWithItsCentury("0099/12/31"));
}

TEST(ContactDate, storedDate_takesTheHeadingsCentury_unlessTheYearIsWrittenWhole) {
    const struct { const char* century; const char* shown; const char* stored; } cases[] = {
        {"19", "99/12/31", "1999/12/31"},   {"20", "99/12/31", "2099/12/31"},   {"20", "00/01/01", "2000/01/01"},
        {"19", "2000/01/05", "2000/01/05"}, {"19", "2000-1-5", "2000/01/05"},   {"20", "26-12-14", "2026/12/14"},
        {"20", " 24/5/1 ", "2024/05/01"},   {"20", "24/02/30", ""},             {"20", "2024/13/01", ""},
        {"20", "24/05", ""},                {"20", "", ""},                     {"20", "24/05/01 10:00", ""},
        {"DA", "24/05/01", ""},             {"DA", "2024/05/01", "2024/05/01"}, {"20", "24/05-01", ""},
        // A year before 100 is no year a date holds: refused, never taken for one of 1900 or 2000.
        {"20", "0099/12/31", ""},           {"00", "99/12/31", ""},             {"20", "0100/01/01", "0100/01/01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.century) + " " + c.shown);
        const auto stored = storedDate(QString::fromLatin1(c.century), QString::fromLatin1(c.shown));
        EXPECT_EQ(stored.value_or(QString()), QString::fromLatin1(c.stored));
    }
}

// A date typed with a two-digit year lies in the century nearest to the day it is typed near, and
// never in a year still to come unless the day it is near lies there already.
TEST(ContactDate, dayNear_putsATwoDigitYearInTheNearestCentury) {
    const struct { const char* shown; int nearYear; int year, month, day; } cases[] = {
        {"00/01/01", 1999, 2000, 1, 1},  {"99/12/31", 2000, 1999, 12, 31}, {"29/12/31", 1929, 1929, 12, 31},
        {"30/01/05", 2030, 2030, 1, 5},  {"30/01/05", 1931, 1930, 1, 5},   {"76/1/2", 2026, 1976, 1, 2},  // as near: the earlier
        {"75/01/01", 2026, 1975, 1, 1},  {"30/01/05", 2026, 1930, 1, 5},   {"70/01/01", 2024, 1970, 1, 1},  // not yet come
        {"26/12/31", 2026, 2026, 12, 31},
        {"2000-1-5", 1900, 2000, 1, 5},  {"24/02/30", 2026, 0, 0, 0},      {"24/05", 2026, 0, 0, 0},
        {"", 2026, 0, 0, 0},             {"0099/12/30", 2026, 0, 0, 0},    {"0029/01/01", 2026, 0, 0, 0},
        {"0100/01/01", 2026, 100, 1, 1},
    };
    const double today = DateSerial(2026, 12, 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " near " + std::to_string(c.nearYear));
        const auto day = dayNear(QString::fromLatin1(c.shown), DateSerial(c.nearYear, 6, 1), today);
        if (c.year == 0) EXPECT_FALSE(day);
        else EXPECT_EQ(day, DateSerial(c.year, c.month, c.day));
    }
}

TEST(ContactDate, storedTime_readsATimeWithOrWithoutItsColon) {
    const struct { const char* shown; const char* stored; } cases[] = {
        {"19:05", "19:05"}, {"1905", "19:05"}, {"905", "09:05"}, {"9:05", "09:05"}, {"00:00", "00:00"}, {"23:59", "23:59"},
        {"24:00", ""},      {"2360", ""},      {"19:", ""},      {"19", ""},        {"05", ""},          {"", ""},
        {"19:5", ""},       {"19:05U", ""},    {"ab:cd", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(storedTime(QString::fromLatin1(c.shown)).value_or(QString()), QString::fromLatin1(c.stored));
    }
}

// The main window shows a time on its 12-hour clock too: the marker is read, the hours 1 to 12.
TEST(ContactDate, storedClockTime_readsTheTwelveHourClock_andWhatStoredTimeReads) {
    const struct { const char* shown; const char* stored; } cases[] = {
        {"03:30 PM", "15:30"}, {"03:30PM", "15:30"}, {"3:30 pm", "15:30"}, {"12:05 AM", "00:05"}, {"12:05 PM", "12:05"},
        {"11:59 PM", "23:59"}, {"19:05", "19:05"},   {"1905", "19:05"},    {"13:30 PM", ""},       {"00:30 AM", ""},
        {"12:3", ""},          {"03:30 XM", ""},     {"03:60 AM", ""},     {"", ""},
        // Without the colon only four digits are hours and minutes; nothing else becomes a time.
        {"1230", "12:30"},     {"0905", "09:05"},    {"930", ""},          {"9", ""},              {"2400", ""},
        {"1260", ""},          {"12.30", ""},        {"12:30:00", ""},     {"123", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(storedClockTime(QString::fromLatin1(c.shown)).value_or(QString()), QString::fromLatin1(c.stored));
    }
}
