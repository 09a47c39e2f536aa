// The date-time sort confirmed in the backup window (in memory, or with the log file rewritten)
// and the list sort notice.
#include "station_drive.h"

#include "lifecycle/form17.h"
#include "lifecycle/form18.h"
#include "store/items.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "store/logtables.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Five contacts stored out of time order; 2 and 4 share their date and time.
std::vector<QslRec> unordered() {
    // Read by date then time, the records sort as 5 (2022/12/31), then 2 and 4 (both 2023/05/01
    // 12:00J), then 3 (2023/06/01), then 1 (2023/06/02); that order is kSorted below.
    const char* stamps[][2] = {{"2023/06/02", "09:00J"}, {"2023/05/01", "12:00J"}, {"2023/06/01", "08:00J"},
                               {"2023/05/01", "12:00J"}, {"2022/12/31", "23:59J"}};
    std::vector<QslRec> records;
    for (int i = 0; i < 5; ++i) {
        QslRec r = contact(i + 1);
        r.DATE = QString::fromLatin1(stamps[i][0]);
        r.TIME = QString::fromLatin1(stamps[i][1]);
        records.push_back(r);
    }
    return records;
}

// Each test starts from a stopped station whose log holds the five records above, in that stored
// order.
class SortTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        startStopped(unordered());
    }
    Form18& window() { return form<Form18>(); }
    ui::FlexGrid& log() { return form<Form8>().MSHFlexGrid2; }
    // Grid rows are read from 1, so the header row 0 never enters the list; cells are trimmed
    // because the grid pads them.
    QStringList cards(const ui::FlexGrid& g, int rows) {
        QStringList list;
        for (int r = 1; r <= rows; ++r) list << g.TextMatrix(r, QslCol::CARDNO).trimmed();
        return list;
    }
    // Walks the log file in whole kQslRecLength slices; a trailing slice shorter than one record
    // is not decoded.
    QStringList fileCards() {
        QStringList list;
        const QByteArray bytes = contents(kApp + kCall + "QSLD.dat");
        for (int at = 0; at + kQslRecLength <= bytes.size(); at += kQslRecLength)
            list << trimmedField(decodeQslRec(bytes.mid(at, kQslRecLength)).CARDNO);
        return list;
    }
    // As the editor's "DT/Sot" opens it.
    void openSortWindow() {
        // The set-up and Show run inside one program event, so the window is positioned before it
        // appears.
        program->runEvent([&] {
            window().setUpForSort(1000, 500);
            window().Show();
        });
    }
};

// kSorted keeps 2 before 4: the two equal stamps stay in their stored order.
const QStringList kSorted = {"000005", "000002", "000004", "000003", "000001"};
const QStringList kStored = {"000001", "000002", "000003", "000004", "000005"};

TEST_F(SortTest, sortSetUp_showsOnlyTheSortButtons) {
    openSortWindow();
    EXPECT_EQ(window().Left(), 3500);
    EXPECT_EQ(window().Top(), 1000);
    EXPECT_FALSE(window().Command1.Visible());
    EXPECT_FALSE(window().Command2.Visible());
    EXPECT_EQ(window().Label1.Caption(), "Hdisk保存 ");
    EXPECT_EQ(window().Command3.Caption(), "取 消");
    EXPECT_EQ(window().Command3.Top(), 720);
    EXPECT_EQ(window().Command4.Caption(), "D/T SOT");
    EXPECT_EQ(window().Command4.Left(), 120);
}

TEST_F(SortTest, confirm_sortsTheTablesAndRenumbers_andTheFileFollowsTheMovedRows) {
    openSortWindow();
    ASSERT_TRUE(input->click(window().Command4));
    // The sort must reorder both grids alike, renumber LISTNO from 000001, and leave RECNO
    // right-aligned in two characters.
    EXPECT_EQ(cards(log(), 5), kSorted);
    EXPECT_EQ(cards(form<Form8>().MSHFlexGrid3, 5), kSorted);
    EXPECT_EQ(log().TextMatrix(1, QslCol::LISTNO), "000001");
    EXPECT_EQ(log().TextMatrix(5, QslCol::RECNO), " 5");
    EXPECT_EQ(fileCards(), kSorted);
    // "SOT" marks the log as sorted; confirmAfterASort shows a confirm then sorts nothing.
    EXPECT_EQ(M().sSORTST, "SOT");
    // The sort writes the oldest year, 2022; ticking the all-data switch afterwards opens the year
    // picker from three years before it, and the picker's change keeps that year as its filter.
    EXPECT_EQ(M().sQSLI[kOldestYear], " 2019");
    EXPECT_EQ(form<Form8>().Label18.Caption(), "　SOUT OK 再表示　");
    EXPECT_EQ(form<Form8>().MSHFlexGrid1.Height(), 300);
    EXPECT_EQ(form<Form10>().Text3.Text(), "SOT");
    EXPECT_EQ(form<Form10>().Text3.BackColor(), 0xFFFF80u);
    EXPECT_FALSE(program->isLoaded("Form18"));
}

TEST_F(SortTest, confirmOfAnOrderedLog_rewritesTheFileOnlyWithTheOption) {
    openSortWindow();
    input->click(window().Command4);
    const QByteArray sortedFile = contents(kApp + kCall + "QSLD.dat");
    QByteArray marked = sortedFile;
    // The last byte of the first record is changed, so the file equals marked only if nothing
    // wrote it again.
    marked[kQslRecLength - 1] = 'x';  // a byte the rewrite would not write back
    makeFile(kApp + kCall + "QSLD.dat", marked);
    // sSORTST is reset before each opening, since a "SOT" left by the previous confirm would make
    // the confirm skip the sort.
    M().sSORTST = "OFF";
    openSortWindow();
    input->click(window().Command4);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), marked);
    M().sSORTST = "OFF";
    openSortWindow();
    // Option1 is the rewrite option: only with it does the already ordered file get written,
    // dropping the mark.
    input->click(window().Option1);
    input->click(window().Command4);
    EXPECT_NE(contents(kApp + kCall + "QSLD.dat"), marked);
}

TEST_F(SortTest, confirmWithTheRewriteOption_writesTheFileInTheNewOrder) {
    const QByteArray before = contents(kApp + kCall + "QSLD.dat");
    openSortWindow();
    input->click(window().Option1);
    input->click(window().Command4);
    EXPECT_EQ(fileCards(), kSorted);
    // The rewrite moves records without adding or dropping any, so the file keeps its length.
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat").size(), before.size());
    EXPECT_EQ(M().sREC[QslCol::CARDNO], "000001");
}

TEST_F(SortTest, confirmAfterASort_sortsNothingAgain) {
    // With "SOT" already set the confirm leaves both grids and the file in stored order, yet still
    // closes the window.
    M().sSORTST = "SOT";
    openSortWindow();
    input->click(window().Command4);
    EXPECT_EQ(cards(log(), 5), kStored);
    EXPECT_EQ(form<Form10>().Text3.Text(), "SOT");
    EXPECT_FALSE(program->isLoaded("Form18"));
}

TEST_F(SortTest, cancel_closesTheWindowOnly) {
    openSortWindow();
    input->click(window().Option1);
    // Cancel leaves the file as stored even with the rewrite option ticked.
    input->click(window().Command3);
    EXPECT_FALSE(program->isLoaded("Form18"));
    EXPECT_EQ(fileCards(), kStored);
}

class SortNoticeTest : public SortTest {
protected:
    // The list shows the five records as stored; one of them is marked deleted.
    void SetUp() override {
        SortTest::SetUp();
        ui::FlexGrid& list = form<Form8>().MSHFlexGrid1;
        list.setCols(kQslRowCells);
        list.setRows(6);
        for (int r = 1; r <= 5; ++r) setTableRow(list, r, tableRow(log(), r));
        // Dates lose their first two characters, e.g. "2023/06/02" becomes "23/06/02", the form
        // the list shows.
        for (int r = 1; r <= 5; ++r) list.setTextMatrix(r, QslCol::DATE, log().TextMatrix(r, QslCol::DATE).mid(2));
        program->runEvent([&] { form<Form17>().Show(); });
    }
    Form17& notice() { return form<Form17>(); }
};

TEST_F(SortNoticeTest, sort_ordersTheListedRowsByDateAndTime_keepingEqualOnesInOrder) {
    // One record counted as deleted leaves four listed rows (Rows 5 with the header); the fifth
    // stored row, card 000005, is not among them, and 2 and 4 keep their order.
    M().sQSLI[kDeletedCount] = " 1";
    ASSERT_TRUE(input->click(notice().Command1));
    const ui::FlexGrid& list = form<Form8>().MSHFlexGrid1;
    EXPECT_EQ(list.Rows(), 5);
    EXPECT_EQ(cards(list, 4), QStringList({"000002", "000004", "000003", "000001"}));
    EXPECT_FALSE(program->isLoaded("Form15"));
    EXPECT_FALSE(program->isLoaded("Form18"));
    EXPECT_TRUE(form<Form8>().Visible());
}

TEST_F(SortNoticeTest, oneRowOrNone_nothingMoves) {
    // A count of 4 leaves one row, which stays as card 000001; a count of 5 leaves only the header
    // row.
    M().sQSLI[kDeletedCount] = "4";
    input->click(notice().Command1);
    const ui::FlexGrid& list = form<Form8>().MSHFlexGrid1;
    EXPECT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(1, QslCol::CARDNO).trimmed(), "000001");
    M().sQSLI[kDeletedCount] = "5";
    // The notice is shown again for the second press.
    program->runEvent([&] { form<Form17>().Show(); });
    input->click(notice().Command1);
    EXPECT_EQ(list.Rows(), 1);
}

TEST_F(SortNoticeTest, pressOnTheSecondButton_closesWithABeep) {
    // Beeps are counted from the value before the press, so any earlier beep is not counted.
    const int beeps = svc.beeper.count;
    input->mouseDown(notice().Command2);
    EXPECT_FALSE(program->isLoaded("Form17"));
    EXPECT_EQ(svc.beeper.count, beeps + 1);
}

}  // namespace
