// The settings and log load of the start-up: the tables, the derived items, the detailed list and
// the counts stored by it.
#include "station_drive.h"

#include "store/items.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "store/logtables.h"

#include <QDir>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Fixture for the start-up load; each test lays the station's files on the drive first, because
// the load reads them during start().
class LoadTest : public StationDrive {
protected:
    // Archiver, left-running station files and optional item overrides must all be in place before
    // start(), which is the step that runs the load.
    void startInPlace(const std::vector<QslRec>& records, const std::map<int, QString>& programItems = {},
                      const std::map<int, QString>& stationItems = {}) {
        installArchiver();
        leaveStationRunning(records, programItems, stationItems);
        start();
    }
    // The list window's log grid and the detailed list's grid, read back to check what the load
    // filled in.
    ui::FlexGrid& log() { return form<Form8>().MSHFlexGrid2; }
    ui::FlexGrid& detail() { return form<Form7>().MSHFlexGrid1; }
};

// Names beginning with "*" count as deleted. Records 6 and 11 (zero-based) are cards 000007 and
// 000012, so the count is " 2" with a leading blank. The marked name keeps no leading blank, while
// the plain name on row 6 shows as " 山田".
TEST_F(LoadTest, deletedRecords_areCountedAndListed_andTheirNamesKeepTheMarkWithoutABlank) {
    std::vector<QslRec> records = contacts(12);
    records[6].NAME = QStringLiteral("*鈴木");
    records[11].NAME = QStringLiteral("*佐藤");
    startInPlace(records);
    EXPECT_EQ(item(kDeletedCount), " 2");
    EXPECT_EQ(item(kDeletedList), "000007/000012/");
    EXPECT_EQ(item(kDeletedList2), "000007/000012/");
    EXPECT_EQ(log().TextMatrix(7, QslCol::NAME), "*鈴木");
    EXPECT_EQ(log().TextMatrix(6, QslCol::NAME), " 山田");
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kDeletedCount), " 2");
}

// "CardNO" and "THMDNo" are skipped as non-numbers, so the highest of 000005 and 000012 wins.
TEST_F(LoadTest, highestCardNumber_skipsTextsThatAreNoNumbers) {
    std::vector<QslRec> records = contacts(4);
    const char* cards[] = {"000005", "CardNO", "000012", "THMDNo"};
    for (int i = 0; i < 4; ++i) records[size_t(i)].CARDNO = QString::fromLatin1(cards[i]);
    startInPlace(records);
    EXPECT_EQ(item(kLastCard), "000012");
}

// The oldest year is taken over all records (2019 from the second). The first record's own year,
// 2021, feeds both year items and the detailed list's caption.
TEST_F(LoadTest, years_oldestOfAllAndFirstRecordsOwn) {
    std::vector<QslRec> records = contacts(3);
    records[0].DATE = QStringLiteral("2021/03/04");
    records[1].DATE = QStringLiteral("2019/07/08");
    records[2].DATE = QStringLiteral("2023/01/02");
    startInPlace(records);
    EXPECT_EQ(item(kOldestYear), "2019");
    EXPECT_EQ(item(kFirstRecordYear), "2021");
    EXPECT_EQ(item(kFirstYear), "2021");
    EXPECT_EQ(form<Form7>().Label14.Caption(), "2021");
}

// A log copied from QSLD.qsl counts as one record, yet it adds nothing to the deleted count, the
// deleted list or the last card number.
TEST_F(LoadTest, placeholderLog_countsOneRecordWithNothingDerived) {
    installArchiver();
    leaveStationRunning({});
    makeFile(kApp + "JA1ZZZQSLD.dat", contents(kApp + "QSLD.qsl"));
    start();
    EXPECT_EQ(M().iRECCNT, 1);
    EXPECT_EQ(M().iRECNO, 1);
    EXPECT_EQ(item(kDeletedCount), "0");
    EXPECT_EQ(item(kDeletedList), "");
    EXPECT_EQ(item(kLastCard), "0");
    EXPECT_EQ(item(kOldestYear), "2019");
    EXPECT_EQ(item(kFirstRecordYear), "2019");
}

// Ten whole records plus 50 stray bytes load as ten. The log grid has 13 rows: a header, ten
// records and two empty rows. The other two grids have 12 rows each.
TEST_F(LoadTest, lastRecordCutShort_loadsEveryWholeRecord) {
    installArchiver();
    leaveStationRunning({});
    makeFile(kApp + "JA1ZZZQSLD.dat", logBytes(contacts(10)) + QByteArray(50, 'X'));
    svc.dialogs.queueAnswer(ui::vbOK);  // the cut-off record is said; see the damaged-start tests
    start();
    EXPECT_EQ(M().iRECCNT, 10);
    EXPECT_EQ(M().sCOUNT, " 10");
    EXPECT_EQ(log().Rows(), 13);  // header, ten records, two empty rows
    EXPECT_EQ(log().TextMatrix(10, QslCol::CARDNO), "000010");
    EXPECT_EQ(log().TextMatrix(11, QslCol::CALL), "");
    EXPECT_EQ(form<Form8>().MSHFlexGrid3.Rows(), 12);
    EXPECT_EQ(detail().Rows(), 12);
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kRecordCount), " 10");
}

// A missing log is never replaced by an empty one: the start says so and creates nothing.
TEST_F(LoadTest, missingLog_stopsTheStart_andCreatesNoLog) {
    // With the log removed after the files are laid out, the start must end, create no log and
    // name the full missing path in the box.
    installArchiver();
    leaveStationRunning({});
    QFile::remove(host(kApp + "JA1ZZZQSLD.dat"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_FALSE(present(kApp + "JA1ZZZQSLD.dat"));
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith("ログファイル C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat がありません"));
}

// Row 3 of the detailed list holds the third record. Its stored date 2023/05/01 is shown with a
// two-digit year as 23/05/01. The record number keeps its leading blank, as " 3".
TEST_F(LoadTest, detailedList_rowsAreTrimmedWithShortDateReportsAndBlankLedNumber) {
    std::vector<QslRec> records = contacts(3);
    records[2].DATE = QStringLiteral("2023/05/01");
    startInPlace(records);
    const QStringList row = detail().rowTexts(3);
    EXPECT_EQ(row[0], "000003");
    EXPECT_EQ(row[QslCol::CALL], records[2].CALL);  // the two blank marks are trimmed away
    EXPECT_EQ(row[QslCol::NAME], "山田");
    EXPECT_EQ(row[QslCol::DATE], "23/05/01");
    EXPECT_EQ(row[QslCol::HRS], "599");
    EXPECT_EQ(row[QslCol::MRS], "579");
    EXPECT_EQ(row[QslCol::DESIGN], "A");
    EXPECT_EQ(row[QslCol::RECNO], " 3");
    EXPECT_EQ(M().sREC[QslCol::CALL], records[2].CALL);
}

// The year item as stored, paired with the year the load should show for it.
struct ListYearCase {
    const char* stored;
    const char* expected;
};

class ListYear : public LoadTest, public ::testing::WithParamInterface<ListYearCase> {};

// The year is checked in two places: the held item and the list window's caption.
TEST_P(ListYear, listYear_belowTwentyTen_becomesFiveYearsAgo) {
    startInPlace(contacts(1), {}, {{kF8Year, QString::fromUtf8(GetParam().stored)}});
    EXPECT_EQ(item(kF8Year), GetParam().expected);
    EXPECT_EQ(form<Form8>().Label2.Caption(), GetParam().expected);
}

// An empty year and 1998 both come out as 2019; 2015 is kept as stored.
INSTANTIATE_TEST_SUITE_P(Lifecycle, ListYear,
                         ::testing::Values(ListYearCase{"", "2019"}, ListYearCase{"1998", "2019"},
                                           ListYearCase{"2015", "2015"}));

// With 501 records and a list size of 500, the program settings file is rewritten. Items 10, 12
// and 16 hold " 1"; items 11, 13, 15, 17 and 19 hold " 501".
TEST_F(LoadTest, moreThan500Records_storesTheNewestWindowInTheProgramSettings) {
    startInPlace(contacts(501), {{kListSize, QStringLiteral("500")}});
    const QString file = kApp + "QSLSET.ini";
    for (int n : {10, 12, 16}) EXPECT_EQ(fileItem(file, n), " 1") << n;
    for (int n : {11, 13, 15, 17, 19}) EXPECT_EQ(fileItem(file, n), " 501") << n;
    EXPECT_EQ(fileItem(file, 14), "1");
    EXPECT_EQ(fileItem(file, 18), "Ver 5.00");
}

// At exactly 500 records the file keeps its stored "7", while the in-memory settings still take
// the total and the era.
TEST_F(LoadTest, upTo500Records_leavesTheProgramSettingsFileAlone) {
    startInPlace(contacts(500), {{kLoadFrom, QStringLiteral("7")}});
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", kLoadFrom), "7");
    EXPECT_EQ(M().sQSLSET[kRecordTotal], " 500");
    EXPECT_EQ(M().sQSLSET[kEraSetting], "令和");
}

// A call stored padded (to the 13 to 15 characters of a longer field, or with an ideographic
// blank) names the station's own files: no question, the item held trimmed, and every write of
// the start goes to the station's file, none to a file named with the blanks.
class PaddedOwnCall : public LoadTest, public ::testing::WithParamInterface<const char*> {};

// No box may appear, and only one QSLI file may exist in the install folder afterwards. That shows
// no write went to a file named with the blanks.
TEST_P(PaddedOwnCall, isHeldTrimmed_andNamesTheStationsOwnFiles) {
    installArchiver();
    const QString padded = QString::fromUtf8(GetParam());
    leaveStationRunning(contacts(2), {}, {{kOwnCall, padded}});
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_EQ(M().sOWNCALL, kCall);
    EXPECT_EQ(item(kOwnCall), kCall);
    EXPECT_EQ(M().sQSLIFILE, "JA1ZZZQSLI.ini");
    EXPECT_EQ(M().sQSLDFILE, "JA1ZZZQSLD.dat");
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kOwnCall), kCall);
    EXPECT_EQ(QDir(host(kApp)).entryList({"*QSLI.ini"}, QDir::Files), QStringList{"JA1ZZZQSLI.ini"});
}

// "JA1ZZZ" is 6 characters; seven, eight and nine trailing blanks pad it to 13, 14 and 15. Leading
// blanks and an ideographic blank are also covered.
INSTANTIATE_TEST_SUITE_P(Lifecycle, PaddedOwnCall,
                         ::testing::Values("JA1ZZZ       ", "JA1ZZZ        ", "JA1ZZZ         ", "  JA1ZZZ", "JA1ZZZ\u3000"));

// 40000 records exceed the scroll bar's top of 32767. The thumb sits at that top while the newest
// record, card 040000, is the one held.
TEST_F(LoadTest, logBeyondTheBrowsersReach_showsTheNewestRecordWithTheThumbAtTheEnd) {
    startInPlace(contacts(40000));
    const Form1& f = form<Form1>();
    EXPECT_EQ(M().iRECCNT, 40000);
    EXPECT_EQ(M().iRECNO, 40000);
    EXPECT_EQ(f.HScroll2.Min(), 1);
    EXPECT_EQ(f.HScroll2.Max(), 32767);
    EXPECT_EQ(f.HScroll2.Value(), 32767);
    EXPECT_EQ(f.Text6.Text(), "QSLNo");  // the title screen's text over the shown card number
    EXPECT_EQ(M().sREC[QslCol::CARDNO], "040000");
}

// Setting the thumb to 2 inside an event moves every shown number to record 2. It also leaves both
// option buttons cleared.
TEST_F(LoadTest, browsingAfterTheStart_showsTheRecordOfTheThumb) {
    startInPlace(contacts(5));
    Form1& f = form<Form1>();
    EXPECT_EQ(f.HScroll2.Value(), 5);
    EXPECT_EQ(f.HScroll2.Max(), 5);
    program->runEvent([&] { f.HScroll2.setValue(2); });
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_EQ(f.Label33.Caption(), "2");
    EXPECT_EQ(f.Text6.Text(), "000002");
    EXPECT_TRUE(f.Option2.Value() == false && f.Option3.Value() == false);
}

}  // namespace
