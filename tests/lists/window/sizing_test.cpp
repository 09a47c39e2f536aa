// The list's heights by rows a page, row spacing and screen size, as the rows-a-page buttons and
// the first and last page size it; screen sizes compare as text.
#include "lists/window/listmode.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

using namespace plovane::listmode;

// Each case gives the rows a page, the one-letter flag, a screen size and whether heights are
// expected at all; when set is false the heights are not compared, so grid and window stay zero.
struct Case {
    int rows;
    bool a;
    const char* screen;
    bool set;
    int grid, window;  // offsets from H
};

// Run with the last argument true, the growing direction; for example 10 rows on "1920 X 1080"
// expects grid 1000 and window 1980.
TEST(sizing, rowsPerPage_growing)
{
    const Case cases[] = {
        {10, true, "1920 X 1080", true, 0, 980},     {10, false, "800 X 600", true, 20, 1020},
        {20, true, "1024 X 600", true, -40, 930},    {20, false, "1920 X 1080", true, 10, 1010},
        {30, true, "1920 X 1080", true, -80, 860},   {30, false, "1366 X 768", true, 20, 1020},
        {40, true, "1920 X 1080", true, -130, 860},  {40, true, "1600 X 900", true, -130, 860},
        {40, true, "1440 X 900", true, -1100, 0},    {40, true, "1366 X 768", true, 60, 1060},
        {40, true, "1280 X 1024", true, 60, 1060},   {40, true, "1024 X 600", false, 0, 0},
        {40, false, "1600 X 900", true, 10, 1010},   {40, false, "1440 X 900", true, -1100, 0},
        {40, false, "1366 X 768", false, 0, 0},      {50, true, "1920 X 1080", true, -200, 800},
        {50, false, "1920 X 1080", true, 80, 1100},  {50, true, "1600 X 900", false, 0, 0},
        {60, true, "1920 X 1080", false, 0, 0},      {50, true, "800 X 600", true, -200, 800},
    };
    // With h at 1000 an offset reads straight off the result: 40 rows on "1440 X 900" expects grid
    // -100 and window 1000.
    const int h = 1000;
    for (const Case& c : cases) {
        const Heights got = rowsPerPageHeights(c.rows, c.a, h, QString::fromUtf8(c.screen), true);
        EXPECT_EQ(got.set, c.set) << c.rows << c.a << c.screen;
        // An unset result carries no heights worth checking.
        if (!c.set) continue;
        EXPECT_EQ(got.grid, h + c.grid) << c.rows << c.a << c.screen;
        EXPECT_EQ(got.window, h + c.window) << c.rows << c.a << c.screen;
    }
}

TEST(sizing, rowsPerPage_fortyRowsShrinkingOnALargeScreen)
{
    // The same case grows to h-130 = 870 in the table above; with the last argument false it is
    // 880.
    EXPECT_EQ(rowsPerPageHeights(40, true, 1000, QStringLiteral("1920 X 1080"), false).grid, 880);
}

// Here the last argument is false, and some offsets differ from the growing table: 30 rows with
// the flag on gives -110 rather than -80, and 70 rows takes the ten-row heights 0 and 980.
TEST(sizing, firstAndLastPage)
{
    const Case cases[] = {
        {10, true, "1920 X 1080", true, 0, 980},     {20, false, "1920 X 1080", true, 10, 1010},
        {30, true, "1920 X 1080", true, -110, 860},  {40, true, "1920 X 1080", true, -160, 860},
        {40, true, "1440 X 900", true, -1100, 0},    {40, true, "1366 X 768", true, 60, 1060},
        {40, false, "1366 X 768", false, 0, 0},      {50, false, "1920 X 1080", true, 80, 1100},
        {50, true, "1600 X 900", false, 0, 0},       {70, true, "1920 X 1080", true, 0, 980},
    };
    const int h = 1000;
    for (const Case& c : cases) {
        const Heights got = pageHeights(c.rows, c.a, h, QString::fromUtf8(c.screen), false);
        EXPECT_EQ(got.set, c.set) << c.rows << c.a << c.screen;
        if (!c.set) continue;
        EXPECT_EQ(got.grid, h + c.grid) << c.rows << c.a << c.screen;
        EXPECT_EQ(got.window, h + c.window) << c.rows << c.a << c.screen;
    }
}

TEST(sizing, firstAndLastPage_heightFactor)
{
    const struct { int rows; bool a, last; int factor; } cases[] = {
        {10, true, false, 12}, {40, false, true, 42}, {50, true, true, 52}, {50, false, true, 50},
        {50, false, false, 52}, {60, true, true, 57}, {60, true, false, 0}, {70, true, true, 0},
    };
    // A zero factor appears for 60 rows not on the last page and for 70 rows.
    for (const auto& c : cases) EXPECT_EQ(pageFactor(c.rows, c.a, c.last), c.factor) << c.rows << c.a << c.last;
}

// Sixty rows a page on LAST with spacing "A" takes the fifty-row heights; elsewhere the ten-row.
TEST(sizing, firstAndLastPage_sixtyRows)
{
    // 2100 is h plus 1100, the window offset the fifty-row case {50, false} gives in
    // firstAndLastPage; 1980 is h plus 980, as for ten rows.
    EXPECT_EQ(pageHeights(60, true, 1000, QStringLiteral("1920 X 1080"), true).window, 2100);
    EXPECT_EQ(pageHeights(60, true, 1000, QStringLiteral("1920 X 1080"), false).window, 1980);
}

TEST(sizing, scanSize_anythingButASizeTheLogCanGive_takesTheDefaultWindow)
{
    const struct { const char* text; int count; int size; } cases[] = {
        {"500", 2000, 500}, {" 300", 2000, 300}, {"2000", 2000, 2000}, {"XXX", 2000, 500}, {"SOT", 2000, 500},
        {"0", 2000, 500},   {"-5", 2000, 500},   {"2001", 2000, 500},  {"XXX", 300, 300},  {"", 40000, 500},
        {"40000", 40000, 40000},
    };
    // A leading space is accepted (" 300" gives 300) and the log's own count is allowed ("2000" of
    // 2000), but "2001", "0", "-5" and letters fall back to 500, or to the count when the log is
    // smaller ("XXX" with 300 gives 300).
    for (const auto& c : cases) EXPECT_EQ(scanSize(QString::fromUtf8(c.text), c.count), c.size) << c.text << " " << c.count;
}

}  // namespace
