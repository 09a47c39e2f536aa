// The received-card count: which records count in which cell, the totals, and the presses that
// close the table or count again.
#include "stats_fixture.h"

using namespace stats_testing;
using plovane::StatsRun;

namespace {

class ReceivedCount : public StatsTest {};

TEST_F(ReceivedCount, receivedRecords_countByTrimmedBandAndMode_othersNowhere)
{
    setLists({"430", " 144 ", "1200"}, {"FM", "SSB", "CW"});
    writeLog({
        {" 430", "FM", "UXCJPI"},
        {" 144", "SSB", "UNCJPX"},
        {"1200", "CW ", "UXUUTD"},
        {" 430", "FM", "uXCJPI"},   // small letter: not received
        {" 430", "FM", "XXCJPI"},
        {" 430", "FM", " XCJPI"},
        {"  50", "FM", "UXCJPI"},   // a band not listed counts nowhere, not even in the totals
        {" 430", "FM", "UXCJPI", "*Jiro"},            // deleted records count like any other
        {" 430", "FM", "UXCJPI", "Taro", "ZZ0DMY"},   // and so does the placeholder
    });
    run(StatsRun::ListBar);

    ASSERT_TRUE(table().Visible());
    EXPECT_EQ(cell(1, 1), "3");
    EXPECT_EQ(cell(2, 2), "1");
    EXPECT_EQ(cell(3, 3), "1");
    EXPECT_EQ(cell(1, 2), "0");
    EXPECT_EQ(cell(7, 10), "0");
    EXPECT_EQ(total(1), "3");
    EXPECT_EQ(total(2), "1");
    EXPECT_EQ(total(4), "0");
    EXPECT_EQ(grand(), "5");
    EXPECT_EQ(table().bandHeading(2).Caption(), "144") << "band headings are trimmed";
}

TEST_F(ReceivedCount, logWithoutReceivedCards_showsZeroEverywhere)
{
    writeLog({{" 430", "FM", "XXCJPI"}, {" 144", "SSB", "XNCJPX"}});
    run(StatsRun::ListBar);
    for (int k = 1; k <= 7; ++k)
        for (int b = 1; b <= 10; ++b) EXPECT_EQ(cell(k, b), "0") << k << "," << b;
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(total(b), "0");
    EXPECT_EQ(grand(), "0");
}

// An item longer than its field (an older settings file's) is headed and counted as the pickers
// offer it and the saves store it, cut to the field: four characters of band, three of mode.
// Items written otherwise can never equal what a record holds.
TEST_F(ReceivedCount, itemsLongerThanTheirField_countAsCut_othersWrittenOtherwiseNeverMatch)
{
    setLists({"0430", "430.0", "10000", "430"}, {"RTTY", "FM"});
    writeLog({{" 430", "RTTY", "UXCJPI"}, {" 430", "FM", "UXCJPI"}, {"1000", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().modeHeading(1).Caption(), "RTT");
    EXPECT_EQ(cell(1, 4), "1") << "the stored mode is RTT";
    EXPECT_EQ(cell(2, 4), "1");
    EXPECT_EQ(table().bandHeading(3).Caption(), "1000");
    EXPECT_EQ(cell(2, 3), "1") << "the stored band is 1000";
    for (int b = 1; b <= 2; ++b) EXPECT_EQ(total(b), "0") << b;
    EXPECT_EQ(grand(), "3");
}

TEST_F(ReceivedCount, bandAndModeListedTwice_countTheRecordInEachCell)
{
    setLists({"430", "430"}, {"FM", "FM"});
    writeLog({{" 430", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(cell(2, 1), "1");
    EXPECT_EQ(cell(2, 2), "1");
    EXPECT_EQ(total(1), "2");
    EXPECT_EQ(grand(), "4");
}

TEST_F(ReceivedCount, blankBand_countsInEveryEmptyColumn_hiddenOnesIncluded)
{
    writeLog({{"    ", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(cell(1, b), "0") << b;
    for (int b = 4; b <= 10; ++b) EXPECT_EQ(cell(1, b), "1") << b;
    EXPECT_EQ(total(10), "1");
    EXPECT_EQ(grand(), "7") << "columns 6 to 10 lie past the window's edge and still count";
    EXPECT_EQ(table().Width(), 4580);
}

TEST_F(ReceivedCount, modesPastAGap_areHiddenButCounted)
{
    setLists({"430"}, {"FM", "SSB", "CW", "", "RTT"});
    writeLog({{" 430", "RTT", "UXCJPI"}, {" 430", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    EXPECT_EQ(table().Height(), 2440) << "three rows";
    EXPECT_EQ(cell(5, 1), "1");
    EXPECT_EQ(total(1), "2");
    EXPECT_EQ(grand(), "2");
}

TEST_F(ReceivedCount, pressWhileShown_closesWithoutCounting_nextPressCountsTheFileAgain)
{
    writeLog({{" 430", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    ASSERT_EQ(cell(1, 1), "1");
    writeLog({{" 430", "FM", "UXCJPI"}, {" 430", "FM", "UXCJPI"}});

    run(StatsRun::DetailedList);
    EXPECT_FALSE(program->isLoaded("Form9"));
    EXPECT_FALSE(svc.pointer.busy);

    run(StatsRun::ListBar);
    ASSERT_TRUE(table().Visible());
    EXPECT_EQ(cell(1, 1), "2");
}

TEST_F(ReceivedCount, tableHiddenByItsClsButton_countsAgainOnTheNextPress)
{
    // Six bands widen the window past its button.
    setLists({"430", "144", "1200", "50", "28", "21"}, {"FM"});
    writeLog({{" 430", "FM", "UXCJPI"}});
    run(StatsRun::ListBar);
    ASSERT_TRUE(input->click(table().Command1));
    EXPECT_TRUE(program->isLoaded("Form9"));
    EXPECT_FALSE(table().Visible());

    writeLog({{" 430", "FM", "XXCJPI"}});
    run(StatsRun::ListBar);
    EXPECT_TRUE(table().Visible());
    EXPECT_EQ(cell(1, 1), "0");
}

TEST_F(ReceivedCount, missingLogFile_isReportedAndNoTableShown)
{
    M().iRECCNT = 3;
    svc.dialogs.queueAnswer(ui::vbOK);
    run(StatsRun::ListBar);
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.contains(QStringLiteral("ZZ0XYZQSLD.dat")));
    EXPECT_FALSE(program->isLoaded("Form9"));
    EXPECT_FALSE(svc.pointer.busy);
}

TEST_F(ReceivedCount, countBeyondTheFilesRecords_readsTheMissingOnesAsNotReceived)
{
    writeLog({{" 430", "FM", "UXCJPI"}});
    M().iRECCNT = 4;
    run(StatsRun::ListBar);
    EXPECT_EQ(grand(), "1");
}

}  // namespace
