// The list's sizing for the rows a page, the row spacing and the screen-size text.
#include "lists/search/sizing.h"

#include <gtest/gtest.h>

using namespace plovane::listsearch;

namespace {

// Each case maps rows a page, spacing, screen text and whole-list row count to the height, list
// and window sizes.
TEST(ListSizing, byRowsSpacingAndScreen)
{
    struct Case {
        const char* name;
        int rows;
        // true is spacing A with 260 a row, false is spacing B with 300 a row, as passed at the
        // call below.
        bool a;
        const char* screen;
        // The row count used for the whole list at 50 rows with spacing B; the 52-row case gives
        // 52 × 300 = 15600.
        int fiftyB;
        int height, list, window;  // -1: left as it is
    };
    // The height is (rows + 2) × row height: 10 A is 12 × 260 = 3120, and 40 B is 42 × 300 =
    // 12600. An unlisted count such as 60 returns the last argument, 777, as the height. The
    // "sorts" names mark screen texts whose order as text differs from their order by size, such
    // as "800 X 600" against "1920 X 1080".
    const Case cases[] = {
        {"10 A", 10, true, "1920 X 1080", 50, 3120, 3120, 4100},
        {"10 B", 10, false, "1920 X 1080", 50, 3600, 3620, 4620},
        {"20 A", 20, true, "1024 X 768", 50, 5720, 5680, 6650},
        {"20 B", 20, false, "1024 X 768", 50, 6600, 6610, 7610},
        {"30 A", 30, true, "1280 X 800", 50, 8320, 8210, 9180},
        {"30 B", 30, false, "1280 X 800", 50, 9600, 9620, 10620},
        {"40 A large", 40, true, "1600 X 900", 50, 10920, 10760, 11780},
        {"40 A 1440 X 900", 40, true, "1440 X 900", 50, 10920, 9820, 10920},
        {"40 A 1366 X 768 sorts between", 40, true, "1366 X 768", 50, 10920, 10980, 11980},
        {"40 A 1280 X 1024 sorts low", 40, true, "1280 X 1024", 50, 10920, 10980, 11980},
        {"40 A below 1024 X 768", 40, true, "1000 X 700", 50, 10920, -1, -1},
        {"40 B large", 40, false, "1920 X 1080", 50, 12600, 12610, 13610},
        {"40 B 1440 X 900", 40, false, "1440 X 900", 50, 12600, 11500, 12600},
        {"40 B 1366 X 768 left alone", 40, false, "1366 X 768", 50, 12600, -1, -1},
        {"40 B 800 X 600 sorts high", 40, false, "800 X 600", 50, 12600, 12610, 13610},
        {"50 A 1920 X 1080", 50, true, "1920 X 1080", 50, 13520, 13320, 14320},
        {"50 A 1920 X 1040", 50, true, "1920 X 1040", 50, 13520, 13320, 14320},
        {"50 A 1600 X 900 left alone", 50, true, "1600 X 900", 50, 13520, -1, -1},
        {"50 B 1920 X 1080", 50, false, "1920 X 1080", 50, 15000, 15080, 16100},
        {"50 B 1920 X 1040 left alone", 50, false, "1920 X 1040", 50, 15000, -1, -1},
        {"50 B whole list counts 52 rows", 50, false, "1920 X 1080", 52, 15600, 15680, 16700},
        {"other count keeps L, sized as 10", 60, false, "1920 X 1080", 50, 777, 797, 1797},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row height passed follows the spacing letter, and 777 is the value a count outside
        // 10 to 50 gets back.
        const ListSize s = listSizeFor(c.rows, c.a, c.a ? 260 : 300, QString::fromUtf8(c.screen), c.fiftyB, 777);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.list, c.list);
        EXPECT_EQ(s.window, c.window);
    }
}

// "A" and "B" give fixed heights, and any other letter returns the second argument unchanged, as
// "C" with 1 shows.
TEST(ListSizing, rowHeightOfTheSpacingLetter)
{
    EXPECT_EQ(rowHeightOf(QStringLiteral("A"), 1), 260);
    EXPECT_EQ(rowHeightOf(QStringLiteral("B"), 1), 300);
    EXPECT_EQ(rowHeightOf(QStringLiteral("C"), 1), 1);
}

}  // namespace
