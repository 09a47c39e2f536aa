// "全List" and the all-data switch: every record without the delete mark by record number, the
// criteria cleared, the switch on; the switch's effect on the size box and the year filter.
#include "search_fixture.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class WholeList : public ListSearch {};

TEST_F(WholeList, listsEveryUnmarkedRecord_andClearsTheCriteria)
{
    openListMode();
    typeCall("JA1AB");
    search();
    ASSERT_TRUE(input->click(bar().Command1));
    EXPECT_EQ(rows(), lines({"000001 ↓JA1AB", "000002   JA1ABC", "000003 ↓JA1ABC/1", "000005   JH1XYZ", "000006 ↓JA1AB",
                             "000007   7J1ABC"}));
    EXPECT_EQ(list().BackColorFixed(), 0x00FF00u);
    EXPECT_EQ(list().TextMatrix(0, 0), "RecdNo");
    EXPECT_EQ(window().Label9.Caption(), "000001");
    EXPECT_EQ(window().Label5.Caption(), "000007") << "the last record listed; record 4 is marked";
    EXPECT_EQ(window().Label6.Caption(), "RecdNo");
    EXPECT_EQ(bar().Text1.Text(), "X");
    EXPECT_EQ(bar().Check2.Value(), int(ui::vbChecked));
    EXPECT_EQ(bar().Text3.Text(), " 7");
    EXPECT_EQ(M().sSRCHST, "XXXXX");
    EXPECT_EQ(M().sMODE, "GR");
    EXPECT_FALSE(window().Check1.Enabled());
    EXPECT_EQ(list().Row(), 6);
}

TEST_F(WholeList, everyRecordMarked_leavesTheHeadingRowOnly)
{
    std::vector<QslRec> marked = contacts(3);
    for (QslRec& r : marked) r.NAME = QStringLiteral("*消");
    openListMode(marked);
    ASSERT_TRUE(input->click(bar().Command1));
    EXPECT_EQ(list().Rows(), 1);
    EXPECT_EQ(window().Label5.Caption(), "000000");
}

// The range labels name the first and the last record listed, as they do after every other
// search; the marked records passed over are neither of them.
struct MarkedRecords {
    int count;
    std::vector<int> marked;
    const char *first, *last;
};
void PrintTo(const MarkedRecords& m, std::ostream* os) { *os << m.count << " records, " << m.marked.size() << " marked"; }

class WholeListRange : public ListSearch, public testing::WithParamInterface<MarkedRecords> {};

TEST_P(WholeListRange, labelsNameTheFirstAndLastRecordListed)
{
    const MarkedRecords& m = GetParam();
    std::vector<QslRec> records = contacts(m.count);
    for (int n : m.marked) records[size_t(n - 1)].NAME = QStringLiteral("*消");
    openListMode(records);
    ASSERT_TRUE(input->click(bar().Command1));
    EXPECT_EQ(window().Label9.Caption(), m.first);
    EXPECT_EQ(window().Label5.Caption(), m.last);
    EXPECT_EQ(list().TextMatrix(1, 0), m.first);
    EXPECT_EQ(list().TextMatrix(list().Rows() - 1, 0), m.last);
}

INSTANTIATE_TEST_SUITE_P(Logs, WholeListRange,
                         testing::Values(MarkedRecords{3, {2}, "000001", "000003"},
                                         MarkedRecords{3, {1}, "000002", "000003"},
                                         MarkedRecords{2000, {1, 4, 1999, 2000}, "000002", "001998"}));

TEST_F(WholeList, keepsTheListYear_whenTheYearLabelBecomesABlueBox)
{
    openListMode();
    const QString year = item(117);
    ASSERT_TRUE(input->click(bar().Command1));
    EXPECT_EQ(window().Label2.Caption(), "16711680");
    EXPECT_EQ(item(117), year);
}

// After the whole list the all-data switch, off and on again, offers the year controls: the year
// label shows the filter year, which the search then filters by, not the colour number the whole
// list left in it.
TEST_F(WholeList, allDataSwitchAgain_yearLabelShowsTheFilterYear)
{
    openListMode();
    ASSERT_TRUE(input->click(bar().Command1));
    ASSERT_TRUE(input->click(bar().Check2));
    ASSERT_TRUE(input->click(bar().Check2));
    EXPECT_TRUE(window().Option2.Enabled());
    EXPECT_EQ(window().Label2.Caption(), item(140).trimmed());
    EXPECT_EQ(window().Label2.Caption().size(), 4);
}

TEST_F(WholeList, allDataSwitch_widensTheSizeBox_andOffersTheYearFilter_offGoesBackTo500)
{
    openListMode();
    ASSERT_TRUE(input->click(bar().Check2));
    EXPECT_EQ(bar().Text3.Text(), "7");
    EXPECT_FALSE(bar().VScroll3.Enabled());
    EXPECT_TRUE(window().Option2.Enabled());
    EXPECT_FALSE(window().Command10.Enabled());
    EXPECT_EQ(window().Label9.Caption(), "000000");
    ASSERT_TRUE(input->click(bar().Check2));
    EXPECT_EQ(bar().Text3.Text(), "500");
    EXPECT_FALSE(window().Option2.Enabled());
    EXPECT_TRUE(bar().VScroll3.Enabled());
    EXPECT_EQ(program->focused(), &bar().Command6);
}

}  // namespace
