// The statistics table's size, headings and place after a run, by the station's lists and by the
// button that ran it; the window's own "CLS" and drag handle.
#include "stats_fixture.h"

#include "lists/detail/form7.h"
#include "lists/window/form10.h"
#include "store/settings.h"
#include "tests/mainwin/card/move_recorder.h"

#include <QStringList>

using namespace stats_testing;
using plovane::StatsRun;

namespace {

QStringList split(const char* text) { return QString::fromUtf8(text).split(u'|'); }

struct WidthCase {
    std::vector<const char*> bands;
    int width;
    const char* firstFiveHeadings;  // "|"-separated
};

class TableWidth : public StatsTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TableWidth, byBandItems_widthAndTheFirstFiveHeadings)
{
    setLists(GetParam().bands, {"FM"});
    writeLog({});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().Width(), GetParam().width);
    const QStringList expected = split(GetParam().firstFiveHeadings);
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(table().bandHeading(b).Caption(), expected[b - 1]) << b;
}

INSTANTIATE_TEST_SUITE_P(Stats, TableWidth, ::testing::Values(
    WidthCase{{}, 4590, "430|144|1200|X|X"},  // no band item: the window as designed
    WidthCase{{"50"}, 4580, "50|X|X|X|X"},
    WidthCase{{"430", "144", "1200"}, 4580, "430|144|1200|X|X"},
    WidthCase{{"430", "", "144"}, 4580, "430|X|144|X|X"},  // an item past the gap still names its column
    WidthCase{{"7", "14", "21", "28", "50"}, 4580, "7|14|21|28|50"},
    WidthCase{{"7", "14", "21", "28", "50", "144"}, 5310, "7|14|21|28|50"},
    WidthCase{{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 7470, "1|2|3|4|5"},
    WidthCase{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 8190, "1|2|3|4|5"}));

struct HeightCase {
    std::vector<const char*> modes;
    int height;
    int frameTop;
    const char* rowHeadings;  // rows shown
};

class TableHeight : public StatsTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(TableHeight, byModeItems_heightTotalsRowAndRowHeadings)
{
    setLists({"430"}, GetParam().modes);
    writeLog({});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().Height(), GetParam().height);
    EXPECT_EQ(table().Frame1.Top(), GetParam().frameTop);
    const QStringList expected = split(GetParam().rowHeadings);
    for (int k = 1; k <= int(expected.size()); ++k) EXPECT_EQ(table().modeHeading(k).Caption(), expected[k - 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(Stats, TableHeight, ::testing::Values(
    HeightCase{{}, 2440, 1930, "||XX"},
    HeightCase{{"FM", "SSB"}, 2440, 1930, "FM|SSB|XX"},
    HeightCase{{" FM ", "SSB", "CW"}, 2440, 1930, " FM |SSB|CW"},  // shown as stored
    HeightCase{{"FM", "SSB", "CW", "AM"}, 2800, 2290, "FM|SSB|CW|AM"},
    HeightCase{{"FM", "SSB", "CW", "AM", "RTT", "DV"}, 3520, 3010, "FM|SSB|CW|AM|RTT|DV"},
    HeightCase{{"FM", "SSB", "CW", "AM", "RTT", "DV", "FT8"}, 3880, 3370, "FM|SSB|CW|AM|RTT|DV|FT8"}));

// "CLS" stands inside the window whatever its width, beside the grand total, and a click on it
// hides the window.
TEST_F(StatsTest, cls_standsInsideTheWindow_besideTheTotal_andHidesIt)
{
    const std::vector<std::vector<const char*>> lists = {
        {}, {"50"}, {"7", "14", "21", "28", "50"}, {"7", "14", "21", "28", "50", "144"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
    for (const auto& bands : lists) {
        SCOPED_TRACE(bands.size());
        setLists(bands, {"FM"});
        writeLog({});
        run(StatsRun::ListBar);
        plovane::Form9& t = table();
        ASSERT_TRUE(t.Visible());
        EXPECT_LE(t.Command1.Left() + t.Command1.Width(), t.Width() - 60);
        EXPECT_GE(t.Command1.Left(), t.Label102.Left() + t.Label102.Width());
        EXPECT_GE(t.Command1.Left(), t.Label101.Left() + t.Label101.Width());
        ASSERT_TRUE(input->click(t.Command1));
        EXPECT_FALSE(t.Visible());
    }
}

TEST_F(StatsTest, listBarRun_beepsClosesTheMainWindowAndSitsRightOfTheBar)
{
    form<plovane::Form1>();
    M().sQSLI[29] = QStringLiteral("2000");
    plovane::Form10& bar = form<plovane::Form10>();
    program->runEvent([&] { bar.Move(2000, 0); });  // where the list mode opens it
    writeLog({});
    run(StatsRun::ListBar);
    EXPECT_EQ(svc.beeper.count, 1);
    EXPECT_FALSE(program->isLoaded("Form1"));
    EXPECT_EQ(table().Top(), bar.Top());
    EXPECT_EQ(table().Left(), 2000 + bar.Width());
    EXPECT_FALSE(svc.pointer.busy);
}

// A bar dragged away from WINLEFT with its list: the table still sits beside it, off "TOP",
// "LAST" and "END".
TEST_F(StatsTest, listBarRun_barDraggedElsewhere_tableSitsRightOfTheBarWhereItIs)
{
    M().sQSLI[29] = QStringLiteral("600");
    plovane::Form10& bar = form<plovane::Form10>();
    program->runEvent([&] { bar.Move(4200, 1500); });
    writeLog({});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().Left(), 4200 + bar.Width());
    EXPECT_EQ(table().Top(), 1500);
}

TEST_F(StatsTest, listBarRun_leftItemWithoutANumber_tableStillBesideTheBar)
{
    M().sQSLI[29] = QStringLiteral("abc");
    writeLog({});
    run(StatsRun::ListBar);
    const plovane::Form10& bar = form<plovane::Form10>();
    EXPECT_EQ(table().Left(), bar.Left() + bar.Width());
}

// The detailed list's run sits right above the list, higher the more rows it shows.
struct AboveListCase {
    std::vector<const char*> modes;
    int above;
};

class AboveDetailedList : public StatsTest, public ::testing::WithParamInterface<AboveListCase> {};

TEST_P(AboveDetailedList, detailedRun_keepsTheMainWindowOpenAndSitsAboveTheList)
{
    setLists({"430"}, GetParam().modes);
    writeLog({});
    form<plovane::Form1>();
    form<plovane::Form7>().Move(300, 6000);
    run(StatsRun::DetailedList);
    EXPECT_EQ(svc.beeper.count, 0);
    ASSERT_TRUE(program->isLoaded("Form1"));
    EXPECT_EQ(form<plovane::Form1>().Height(), 7560);
    EXPECT_EQ(table().Left(), 300);
    EXPECT_EQ(table().Top(), 6000 - GetParam().above);
}

INSTANTIATE_TEST_SUITE_P(Stats, AboveDetailedList, ::testing::Values(
    AboveListCase{{"FM"}, 2460}, AboveListCase{{"FM", "SSB", "CW", "AM"}, 2790},
    AboveListCase{{"FM", "SSB", "CW", "AM", "RTT"}, 3170}, AboveListCase{{"FM", "SSB", "CW", "AM", "RTT", "DV"}, 3530},
    AboveListCase{{"FM", "SSB", "CW", "AM", "RTT", "DV", "FT8"}, 3890}));

// From either list the band and mode lists are the items in memory: a band set in this run and not
// yet written to the station file is counted; the file's older lists are not read over them.
TEST_F(StatsTest, eitherRun_countsWithTheItemsInMemory_notTheStationFilesOlderOnes)
{
    std::array<QString, 201> station;
    station[17] = QStringLiteral("ZZ0XYZ");
    station[70] = QStringLiteral("50");
    station[80] = QStringLiteral("CW");
    makeFolder(QStringLiteral("PLOVANE"));
    ASSERT_TRUE(plovane::writeSettingsFile(QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLI.ini"), station, 200));
    writeLog({{"  50", "CW", "UXCJPI"}, {" 430", "FM", "UXCJPI"}});
    form<plovane::Form7>();
    for (StatsRun which : {StatsRun::DetailedList, StatsRun::ListBar}) {
        setLists({"430"}, {"FM"});
        run(which);
        EXPECT_EQ(M().sQSLI[70], "430");
        EXPECT_EQ(table().bandHeading(1).Caption(), "430");
        EXPECT_EQ(cell(1, 1), "1");
        EXPECT_EQ(grand(), "1");
        run(which);  // a press on the shown table closes it
    }
}

// Blank-only items: the list bar counts them as items, the detailed list as empty.
TEST_F(StatsTest, blankItems_areItemsOnTheListBar_butEmptyOnTheDetailedList)
{
    setLists({"430", "  ", "144", "50", "28", "21"}, {"FM", "SSB", " "});
    writeLog({});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().Width(), 5310);
    EXPECT_EQ(table().modeHeading(3).Caption(), " ");
    run(StatsRun::ListBar);  // closes it

    form<plovane::Form7>();
    run(StatsRun::DetailedList);  // no station file: the items held are used
    EXPECT_EQ(table().Width(), 4580);
    EXPECT_EQ(table().modeHeading(3).Caption(), "XX");
}

TEST_F(StatsTest, pictureDrag_movesOnlyWithTheLeftButtonAlone)
{
    writeLog({});
    run(StatsRun::ListBar);
    card_test::MoveRecorder recorder;
    program->setObserver(&recorder);
    input->mouseMove(table().Picture1, ui::vbRightButton);
    input->mouseMove(table().Picture1, ui::vbLeftButton | ui::vbRightButton);
    EXPECT_TRUE(recorder.moved.isEmpty());
    input->mouseMove(table().Picture1, ui::vbLeftButton);
    EXPECT_EQ(recorder.moved, QStringList{QStringLiteral("Form9")});
    program->setObserver(nullptr);
}

// "QSL On/Off" of the detailed list counts on a press of any mouse button and closes the table
// that is on screen.
TEST_F(StatsTest, detailedListsButton_opensTheCountAboveTheList_andClosesIt)
{
    std::array<QString, 201> station = M().sQSLI;
    station[17] = QStringLiteral("ZZ0XYZ");
    makeFolder(QStringLiteral("PLOVANE"));
    ASSERT_TRUE(plovane::writeSettingsFile(QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLI.ini"), station, 200));
    writeLog({{" 430", "FM", "UXCJPI"}, {" 144", "SSB", "UXCJPI"}});
    form<plovane::Form1>();
    plovane::Form7& list = form<plovane::Form7>();
    list.Move(300, 6000);
    list.Show();
    for (int button : {ui::vbLeftButton, ui::vbRightButton}) {
        ASSERT_TRUE(input->mouseDown(list.Command3, button));
        ASSERT_TRUE(program->isLoaded("Form9"));
        EXPECT_TRUE(table().Visible());
        EXPECT_EQ(table().Left(), 300);
        EXPECT_EQ(table().Top(), 6000 - 2460);
        EXPECT_EQ(cell(1, 1), "1");
        EXPECT_EQ(cell(2, 2), "1");
        EXPECT_EQ(grand(), "2");
        ASSERT_TRUE(input->mouseDown(list.Command3, button));
        EXPECT_FALSE(program->isLoaded("Form9"));
    }
}

}  // namespace
