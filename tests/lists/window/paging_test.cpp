// The record window paged by "▲-"/"+▼", the first and last page, the scan size, and rows a page.
#include "listmode_fixture.h"

#include <functional>

using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Adds helpers to the list-mode fixture for setting the record window that the paging buttons read
// from module state.
class Paging : public ListMode {
protected:
    // Items 16 and 17 of sQSLSET hold the first and last record of the window. Paging back from
    // 1500..2000 lists 1000..1500, so the buttons start from these items rather than from the
    // grid.
    void window(int from, int to)
    {
        M().sQSLSET[16] = Str(from);
        M().sQSLSET[17] = Str(to);
    }
    // Numbers are written with a leading space, the form the list itself writes: after the last
    // page, item 16 reads " 1500".
    static QString Str(int n) { return u' ' + QString::number(n); }
    // Trims before converting, so " 500" reads 500; text that is no number reads 0, which is what
    // QString::toInt returns on failure.
    static int Val(const QString& text) { return text.trimmed().toInt(); }
};

// A log of 2000 with the window at 1500..2000: paging back by the default size of 500 lists
// 1000..1500 and enables +▼, and paging forward returns to the newest end.
TEST_F(Paging, backAndForwardBySize_theNewestEndHolds501)
{
    enter(2000);
    window(1500, 2000);
    ASSERT_TRUE(input->click(w().Command7));
    EXPECT_EQ(listedRange(), std::make_pair(1000, 1500));
    EXPECT_EQ(w().Label9.Caption(), "001000");
    EXPECT_EQ(w().Label5.Caption(), "001500");
    EXPECT_TRUE(w().Command9.Enabled());
    EXPECT_EQ(w().Command9.Caption(), "+▼");
    // The window lists the cells as stored, the date in the list's own "yy/mm/dd" (its column
    // is sized for it; "yyyy/mm/dd" was cut on both sides).
    EXPECT_EQ(at(1, QslCol::CALL), w().MSHFlexGrid2.TextMatrix(1000, QslCol::CALL));
    // mid(2, 8) takes the "yy/mm/dd" part out of the stored "yyyy/mm/dd": "2023/05/04" gives
    // "23/05/04".
    EXPECT_EQ(at(1, QslCol::DATE), w().MSHFlexGrid2.TextMatrix(1000, QslCol::DATE).mid(2, 8));
    ASSERT_TRUE(input->click(w().Command9));
    EXPECT_EQ(listedRange(), std::make_pair(1500, 2000));
    // Records 1500 to 2000 inclusive are 501 rows; with the heading row that makes 502, and row
    // 501, the newest, is current.
    EXPECT_EQ(grid().Rows(), 502);
    EXPECT_EQ(grid().Row(), 501);
    EXPECT_FALSE(w().Command9.Enabled());
    EXPECT_EQ(w().Command9.Caption(), "OFF");
}

// Nothing lies before 1..500, so the list stays on 1..500 and ▲- turns off.
TEST_F(Paging, back_atTheOldestEnd_listsTheFirstWindowAndStops)
{
    enter(2000);
    window(1, 500);
    ASSERT_TRUE(input->click(w().Command7));
    EXPECT_EQ(listedRange(), std::make_pair(1, 500));
    EXPECT_FALSE(w().Command7.Enabled());
}

// "SOT" in the size box is no number, yet the step is still 500.
TEST_F(Paging, aScanSizeThatIsNoNumber_pagesByTheDefault500)
{
    enter(2000);
    window(1500, 2000);
    bar().Text3.setText(QStringLiteral("SOT"));
    ASSERT_TRUE(input->click(w().Command7));
    EXPECT_EQ(listedRange(), std::make_pair(1000, 1500));
    EXPECT_EQ(grid().Rows(), 502) << "the row count is what was filled";
}

// The first page holds records 1..500, which is 501 rows with the heading. Its current row is the
// oldest, row 1, not the last row.
TEST_F(Paging, firstAndLastPage)
{
    enter(2000);
    ASSERT_TRUE(input->click(bar().Command11));
    EXPECT_EQ(listedRange(), std::make_pair(1, 500));
    EXPECT_EQ(grid().Rows(), 501);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(w().Label9.Caption(), "000001");
    EXPECT_EQ(w().Label5.Caption(), "000500");
    // The first page writes item 16 as "1" with no leading space, unlike the " 1500" the last page
    // writes.
    EXPECT_EQ(M().sQSLSET[16], "1");
    EXPECT_EQ(M().sMODE, "KU");
    EXPECT_EQ(grid().BackColorFixed(), 0x00FFFFu);
    EXPECT_EQ(at(17, 0), "000017");
    EXPECT_EQ(at(17, QslCol::DATE), "23/05/18");
    EXPECT_TRUE(w().Command9.Enabled());
    EXPECT_FALSE(w().Command7.Enabled());

    // The last page ends at the newest record and at size 500 starts 500 before it: 2000 - 500 =
    // 1500, so it lists 501 records.
    ASSERT_TRUE(input->click(bar().Command12));
    EXPECT_EQ(listedRange(), std::make_pair(1500, 2000));
    EXPECT_EQ(grid().Rows(), 502);
    EXPECT_EQ(grid().Row(), 501);
    EXPECT_EQ(M().sQSLSET[16], " 1500");
    EXPECT_EQ(M().sQSLSET[17], " 2000");
    EXPECT_EQ(M().sMODE, "KD");
    EXPECT_TRUE(w().Command7.Enabled());
    EXPECT_EQ(w().Command9.Caption(), "-▲");
}

// On a log of 999, the first and last page buttons leave the listed range as it was but still set
// the mode tag.
TEST_F(Paging, firstAndLastPage_onASmallLog_leaveTheList)
{
    enter(999);
    const auto before = listedRange();
    ASSERT_TRUE(input->click(bar().Command11));
    EXPECT_EQ(listedRange(), before);
    EXPECT_EQ(M().sMODE, "KU");
    ASSERT_TRUE(input->click(bar().Command12));
    EXPECT_EQ(listedRange(), before);
    EXPECT_EQ(M().sMODE, "KD");
}

TEST_F(Paging, lastPage_byScanSize300)
{
    enter(2000);
    bar().Text3.setText(QStringLiteral("300"));
    // With 300 in the size box, the last page starts at 2000 - 300 = 1700.
    ASSERT_TRUE(input->click(bar().Command12));
    EXPECT_EQ(listedRange(), std::make_pair(1700, 2000));
}

// Half of 2500 is 1250, and the stepper's top is 1000, the whole thousands of it. Scrolling there
// writes 1000 into the box and sets sMODE2.
TEST_F(Paging, stepper_halfTheLogInWholeThousands)
{
    enter(2500);
    EXPECT_EQ(bar().VScroll3.Max(), 1000);
    ASSERT_TRUE(input->scroll(bar().VScroll3, 1000));
    EXPECT_EQ(bar().Text3.Text(), "1000");
    EXPECT_EQ(M().sMODE2, "TOP");
}

// Half of 800 is 400, which holds no whole thousand; the stepper must still keep Max not below Min
// and accept 400.
TEST_F(Paging, stepper_onALogOf800_keepsARangeThatHolds500)
{
    enter(800);
    ASSERT_TRUE(input->scroll(bar().VScroll3, 400));
    EXPECT_GE(bar().VScroll3.Max(), bar().VScroll3.Min());
    EXPECT_EQ(bar().VScroll3.Value(), 400);
    EXPECT_EQ(bar().Text3.Text(), "400");
}

// The screen size is set after entry and before the first press. Each press of 表↓ raises the rows
// a page by ten up to 50 and then wraps to 10, never changing the 502 rows filled.
TEST_F(Paging, rowsAPage_cycleOnALargeScreen)
{
    enter(1200);
    M().sSCREEN = QStringLiteral("1920 X 1080");
    const int expected[] = {20, 30, 40, 50, 10};
    for (int n : expected) {
        ASSERT_TRUE(input->click(w().Command2));
        EXPECT_EQ(w().Label13.Caption(), QString::number(n));
        EXPECT_EQ(grid().Rows(), 502) << "the rows shown stay the rows filled";
    }
    // Back at 10 rows a page, the grid has its entry height again.
    EXPECT_EQ(grid().Height(), 3120);
    ASSERT_TRUE(input->click(w().Command2));
    ASSERT_TRUE(input->click(w().Command6));
    // One step up to 20 with 表↓ and one down with ↑表 gives 10 again.
    EXPECT_EQ(w().Label13.Caption(), "10");
}

TEST_F(Paging, rowSpacingToggle)
{
    enter(1200);
    // A press on the A/B label switches the row spacing: the label reads B, item 23 keeps A, the
    // row height becomes 300, and ▲- turns off with the caption OFF.
    ASSERT_TRUE(input->mouseDown(bar().Label18));
    EXPECT_EQ(bar().Label18.Caption(), "B");
    EXPECT_EQ(M().sQSLI[23], "A");
    EXPECT_EQ(M().iROWH, 300);
    EXPECT_EQ(w().Command7.Caption(), "OFF");
    ASSERT_TRUE(input->click(w().Command2));
    // One press of 表↓ then sizes the grid from the new row height: 300 * 22 + 10 = 6610.
    EXPECT_EQ(grid().Height(), 300 * 22 + 10);
}

// The spacing toggle turns both page buttons off, captioned "OFF"; a step that turns "▲-" on again
// gives it its caption back, so no button that pages reads "OFF".
enum class PageBackOn { LastPage, Reset, NextEntry };

// Gives each parameter a readable test name; the return after the switch covers a value outside
// the three enumerators.
std::string stepName(PageBackOn s)
{
    switch (s) {
    case PageBackOn::LastPage: return "lastPage";
    case PageBackOn::Reset: return "reset";
    case PageBackOn::NextEntry: return "nextEntry";
    }
    return {};
}

class PageBackCaption : public Paging, public testing::WithParamInterface<PageBackOn> {};

TEST_P(PageBackCaption, readsItsOwnCaptionWhenOnAgain)
{
    enter(1200);
    ASSERT_TRUE(input->mouseDown(bar().Label18));
    ASSERT_EQ(w().Command7.Caption(), "OFF");
    switch (GetParam()) {
    case PageBackOn::LastPage: ASSERT_TRUE(input->click(bar().Command12)); break;
    case PageBackOn::Reset: ASSERT_TRUE(input->click(bar().Command5)); break;
    case PageBackOn::NextEntry:
        ASSERT_TRUE(input->click(w().Command3));
        openList();
        ASSERT_TRUE(input->click(d().Command7));
        break;
    }
    // Each of the three steps leaves ▲- enabled, so its caption must be back from OFF.
    ASSERT_TRUE(w().Command7.Enabled());
    EXPECT_EQ(w().Command7.Caption(), QStringLiteral("▲-"));
}

INSTANTIATE_TEST_SUITE_P(Steps, PageBackCaption,
                         testing::Values(PageBackOn::LastPage, PageBackOn::Reset, PageBackOn::NextEntry),
                         [](const testing::TestParamInfo<PageBackOn>& info) { return stepName(info.param); });

TEST_F(Paging, fewerRowsAPage_keepsTheRecordWindowHeldInMemory)
{
    enter(2000);
    window(1500, 2000);
    ASSERT_TRUE(input->click(w().Command7));
    ASSERT_EQ(listedRange(), std::make_pair(1000, 1500));
    // Stepping the rows a page up and back down must leave item 16 at " 1000", so the next back
    // lists 500..1000.
    ASSERT_TRUE(input->click(w().Command2));
    ASSERT_TRUE(input->click(w().Command6));
    EXPECT_EQ(M().sQSLSET[16], " 1000");
    ASSERT_TRUE(input->click(w().Command7));
    EXPECT_EQ(listedRange(), std::make_pair(500, 1000));
}

TEST_F(Paging, rowSpacingToggle_leavesTheNoCardBannerAsTheUserSetIt)
{
    enter(1200);
    // N is set just before the spacing toggle, which must leave it as it is.
    M().sBANNER = QStringLiteral("N");
    ASSERT_TRUE(input->mouseDown(bar().Label18));
    EXPECT_EQ(M().sBANNER, "N");
}

// A press in the size box on logs of 500 to 600 records: the stepper cannot move there, so the
// size written is the one the box shows.
TEST_F(Paging, sizeBoxPress_writesTheSizeTheBoxShows)
{
    // On a log of 550 the box shows 500 after the press, whatever it held before, and QSLSET.ini
    // gets 500 as item 5.
    enter(550);
    bar().Text3.setText(QStringLiteral("300"));
    ASSERT_TRUE(input->mouseDown(bar().Text3));
    EXPECT_EQ(bar().Text3.Text(), "500");
    EXPECT_EQ(Val(fileItem(kApp + QStringLiteral("QSLSET.ini"), 5)), 500);
    EXPECT_EQ(Val(fileItem(kApp + QStringLiteral("QSLSET.ini"), 16)), 50);
}

// A year kept in item 117 before the whole list must survive the last page that follows it.
TEST_F(Paging, lastPage_afterTheWholeList_keepsAYearAsTheListYear)
{
    enter(2000);
    M().sQSLI[117] = QStringLiteral("2018");
    ASSERT_TRUE(input->click(bar().Command1));
    ASSERT_EQ(w().Label2.Caption(), "16711680");
    ASSERT_TRUE(input->click(bar().Command12));
    EXPECT_EQ(M().sQSLI[117], "2018");
}

// The size box, the stepper and the list size kept hold one size after every road that sets one
// of them: "SP" gives half the log (the stepper's own handling used to narrow the range to 1,000
// and leave 1,250 in the box beside 1,000 on the stepper and kept); a step of the stepper, the
// all-data and whole-list switches and the single-column switch put back sizes of their own.
TEST_F(Paging, scanSize_boxStepperAndKeptSizeAgree)
{
    // A road is a named action and the size that all three places must show after it.
    struct Road {
        const char* name;
        std::function<void()> act;
        int size;
    };
    // The roads run in order on one log of 2500, each from the state the last one left. Those
    // starting with SP first raise the size to 1250, so a check at 500 shows the later switch put
    // back a size of its own.
    const Road roads[] = {
        {"SP", [&] { ASSERT_TRUE(input->mouseDown(bar().Label17)); }, 1250},
        {"stepper one step down after SP", [&] { ASSERT_TRUE(input->scroll(bar().VScroll3, 1150)); }, 1000},
        {"SP again", [&] { ASSERT_TRUE(input->mouseDown(bar().Label17)); }, 1250},
        {"all data on and off", [&] {
             ASSERT_TRUE(input->click(bar().Check2));
             ASSERT_TRUE(input->click(bar().Check2));
         }, 500},
        {"SP, then the whole-list switch on and off", [&] {
             ASSERT_TRUE(input->mouseDown(bar().Label17));
             ASSERT_TRUE(input->click(w().Check1));
             ASSERT_TRUE(input->click(w().Check1));
         }, 500},
        {"SP, then the single-column switch on and off", [&] {
             ASSERT_TRUE(input->mouseDown(bar().Label17));
             ASSERT_TRUE(input->click(bar().Check1));
             ASSERT_TRUE(input->click(bar().Check1));
         }, 500},
        {"SP, then the size box pressed", [&] {
             ASSERT_TRUE(input->mouseDown(bar().Label17));
             ASSERT_TRUE(input->mouseDown(bar().Text3));
         }, 500},
    };
    enter(2500);
    for (const auto& road : roads) {
        // SCOPED_TRACE names the failing road; the three checks read the box text, the stepper
        // value and item 5 of sQSLSET trimmed.
        SCOPED_TRACE(road.name);
        road.act();
        EXPECT_EQ(bar().Text3.Text(), QString::number(road.size));
        EXPECT_EQ(bar().VScroll3.Value(), road.size);
        EXPECT_EQ(Val(M().sQSLSET[5]), road.size);
    }
}

TEST_F(Paging, halfTheLog_keepsTheFilledRows)
{
    enter(1200);
    ASSERT_TRUE(input->mouseDown(bar().Label17));
    // Half of 1200 gives 600 for the size, while the grid keeps the 502 rows already filled.
    EXPECT_EQ(bar().Text3.Text(), "600");
    EXPECT_EQ(grid().Rows(), 502);
}

}  // namespace
