// "List(B)": the list mode opened on the newest records, its labels and buttons by log size, and
// the list's cells as the list shows them.
#include "listmode_fixture.h"

#include "store/items.h"

using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

struct EntryCase {
    int count;
    int first;
    const char* label9;
    bool pageBack, topLast, allData;
};

class Entry : public ListMode, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Entry, opensOnTheNewestRecords_byLogSize)
{
    const EntryCase& c = GetParam();
    enter(c.count);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form1")));
    EXPECT_FALSE(d().Visible());
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(bar().Visible());
    EXPECT_EQ(listedRange(), std::make_pair(c.first, c.count));
    EXPECT_EQ(grid().Rows(), c.count - c.first + 2);
    EXPECT_EQ(grid().Row(), c.count - c.first + 1) << "the newest record is current";
    EXPECT_EQ(w().Label9.Caption(), c.label9);
    EXPECT_EQ(w().Label5.Caption(), sixDigits(c.count));
    EXPECT_EQ(w().Label13.Caption(), "10");
    EXPECT_EQ(w().Command7.Enabled(), c.pageBack);
    EXPECT_FALSE(w().Command9.Enabled());
    EXPECT_EQ(w().Command9.Caption(), "OFF");
    EXPECT_EQ(bar().Command11.Enabled(), c.topLast);
    EXPECT_EQ(bar().Command12.Enabled(), c.topLast);
    EXPECT_EQ(bar().Check2.Visible(), c.allData);
    EXPECT_EQ(bar().Text3.Text(), QString::fromUtf8(c.count > 500 ? "500" : "XXX"));
    EXPECT_TRUE(w().Command3.Enabled());
    EXPECT_EQ(grid().BackColorFixed(), 0xFFFF00u);
    EXPECT_EQ(grid().Height(), 3120);
    // 4100 less than the bottom bar needs: the window holds the bar whole (its top at 3580, 560 high,
    // inside a one-pixel border).
    EXPECT_EQ(w().Height(), 4170);
    EXPECT_EQ(w().Top(), bar().Height() - 20);
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(M().iLSTROWS, c.count - c.first + 1);
}

INSTANTIATE_TEST_SUITE_P(logSizes, Entry,
                         ::testing::Values(EntryCase{12, 1, "000001", false, false, false},
                                           EntryCase{501, 1, "000001", false, true, false},
                                           EntryCase{1200, 700, "000700", true, true, true}),
                         [](const auto& info) { return "records" + std::to_string(info.param.count); });

class EntryCells : public ListMode {};

TEST_F(EntryCells, listsEachCellAsTheListShowsIt)
{
    const struct {
        int col;
        const char* stored;
        const char* shown;
    } cases[] = {
        {QslCol::CALL, "↓JA1ABB  ", "↓JA1ABB"},
        {QslCol::CALL, "   JR2XYW ", "  JR2XYW"},
        {QslCol::CALL, "JH3AAA", "  JH3AAA"},
        {QslCol::NAME, " 山田 ", " 山田 "},
        {QslCol::DATE, "2023/05/04", "23/05/04"},
        {QslCol::DATE, "1998/12/31", "98/12/31"},
        {QslCol::TIME, "10:02J", "10:02"},
        {QslCol::TIME, " 9:05 ", "9:05"},
        {QslCol::HRS, " 59 ", "59"},
        {QslCol::QTH2, "  港区  ", "港区"},
        {QslCol::RECNO, " 11 ", "11"},
    };
    // Each case in a record of its own, all listed by one entry.
    const int count = int(std::size(cases));
    startWith(contacts(count));
    openList();
    ui::FlexGrid& log = w().MSHFlexGrid2;
    for (int r = 1; r <= count; ++r) log.setTextMatrix(r, cases[r - 1].col, QString::fromUtf8(cases[r - 1].stored));
    ASSERT_TRUE(input->click(d().Command7));
    for (int r = 1; r <= count; ++r) EXPECT_EQ(at(r, cases[r - 1].col), QString::fromUtf8(cases[r - 1].shown)) << cases[r - 1].stored;
}

TEST_F(EntryCells, rebuildsTheSearchCopyFromTheLogTable)
{
    enter(30);
    const ui::FlexGrid& copy = w().MSHFlexGrid3;
    EXPECT_EQ(copy.Rows(), 32);
    EXPECT_EQ(copy.TextMatrix(0, 0), "RecdNo");
    EXPECT_EQ(copy.TextMatrix(0, 4), "20' DATE");
    EXPECT_EQ(copy.TextMatrix(17, QslCol::CALL), w().MSHFlexGrid2.TextMatrix(17, QslCol::CALL));
}

// "→" widens the list window a step a press and reads "←" at the widest; the entry lists at the
// base width, and its caption says so: the next press widens.
TEST_F(ListMode, widening_startsAgainFromTheBaseWidthAtTheNextEntry)
{
    enter(30);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(input->click(w().Command11));
    ASSERT_EQ(w().Command11.Caption(), QStringLiteral("←"));
    ASSERT_TRUE(input->click(w().Command3));
    openList();
    ASSERT_TRUE(input->click(d().Command7));
    EXPECT_EQ(w().Width(), 15500);
    EXPECT_EQ(w().Command11.Caption(), QStringLiteral("→"));
    ASSERT_TRUE(input->click(w().Command11));
    EXPECT_EQ(w().Width(), 17000);
    EXPECT_EQ(w().Command11.Caption(), QStringLiteral("→"));
}

// The first and the last page switch the year picker off, the first page also the whole-log
// switch; the list window keeps them off after the list mode ends. The next entry lists the
// newest window as the first did: both work again.
class EntryAfterAPage : public ListMode, public testing::WithParamInterface<bool> {};

TEST_P(EntryAfterAPage, yearPickerAndWholeLogSwitchWorkAgain)
{
    const bool last = GetParam();
    enter(1200);
    ASSERT_TRUE(w().Check1.Enabled());
    ASSERT_TRUE(w().VScroll1.Enabled());
    ASSERT_TRUE(input->click(last ? bar().Command12 : bar().Command11));
    ASSERT_FALSE(w().VScroll1.Enabled());
    ASSERT_TRUE(input->click(w().Command3));
    // Back on the first record, the detailed list asks whether to list from it: No, the newest.
    if (!last) svc.dialogs.queueAnswer(ui::vbNo);
    openList();
    ASSERT_TRUE(input->click(d().Command7));
    EXPECT_TRUE(w().Check1.Enabled()) << "whole-log switch";
    EXPECT_TRUE(w().VScroll1.Enabled()) << "year picker";
}

INSTANTIATE_TEST_SUITE_P(Pages, EntryAfterAPage, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "lastPage" : "firstPage"); });

// The all-data switch (also turned on by the whole list) switches "S検索" off and the year option
// on in the list window, which outlives the list mode; the next entry's bar has the switch off,
// and the list window agrees with it.
class EntryAfterAllData : public ListMode, public testing::WithParamInterface<bool> {};

TEST_P(EntryAfterAllData, textSearchWorks_andTheYearOptionIsOff)
{
    const bool wholeList = GetParam();
    enter(1200);
    ASSERT_TRUE(input->click(wholeList ? static_cast<ui::Control&>(bar().Command1) : bar().Check2));
    ASSERT_FALSE(w().Command10.Enabled());
    ASSERT_TRUE(input->click(w().Command3));
    openList();
    ASSERT_TRUE(input->click(d().Command7));
    ASSERT_EQ(bar().Check2.Value(), ui::vbUnchecked);
    EXPECT_TRUE(w().Command10.Enabled()) << "S検索";
    EXPECT_FALSE(w().Option2.Enabled());
    EXPECT_FALSE(w().Option2.Value());
    // The year reads white on blue: the whole list leaves the label a plain blue box.
    EXPECT_EQ(w().Label2.BackColor(), 0xFF0000u);
    EXPECT_EQ(w().Label2.ForeColor(), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Switches, EntryAfterAllData, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "wholeList" : "allData"); });

// "PEINT" of the bar: Paint from the system folder where it is found; where it is not, the user
// is told and nothing is started.
TEST_F(ListMode, paintButton_startsPaintWhereFound_andSaysWhenItIsNot)
{
    enter(10);
    QDir(host(QStringLiteral("Windows"))).removeRecursively();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(bar().Command7));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "Paint（c:\\Windows\\sysWow64\\mspaint.exe）が見つかりません。");
    EXPECT_TRUE(svc.shell.started.empty() || !svc.shell.started.back().path.endsWith("mspaint.exe"));
    makeFile(QStringLiteral("Windows/sysWow64/mspaint.exe"), "#!/bin/sh\n");
    ASSERT_TRUE(input->click(bar().Command7));
    EXPECT_EQ(svc.shell.started.back().path, "c:\\Windows\\sysWow64\\mspaint.exe");
}

// A log whose first record has no date gives no filter year; "S検索" marks it "8000", no filter.
// The all-data switch then offers the year bar from three years before this year up to this
// year: stepped either way, the year label (the filter a search applies) names the bar's year,
// never one past this year.
TEST_F(EntryCells, yearBarAfterTheTextSearchsNoFilterMark_staysOnTheYearsUpToThisOne)
{
    std::vector<QslRec> records = contacts(1200);
    records[0].DATE.clear();
    enter(records);
    ASSERT_TRUE(input->mouseDown(w().Command10));
    ASSERT_EQ(program->module1.sQSLI[kOldestYear], "8000");
    ASSERT_TRUE(input->mouseDown(w().Command10));
    ASSERT_TRUE(input->click(bar().Check2));
    ui::VScrollBar& bar = w().VScroll1;
    const int thisYear = bar.Max();
    EXPECT_EQ(bar.Min(), thisYear - 3);
    for (int key : {ui::vbKeyUp, ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyDown, ui::vbKeyUp}) {
        ASSERT_TRUE(input->key(bar, key));
        EXPECT_EQ(w().Label2.Caption(), QString::number(bar.Value()));
        EXPECT_LE(bar.Value(), thisYear);
    }
}

}  // namespace
