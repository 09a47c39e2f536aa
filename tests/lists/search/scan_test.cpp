// The search engine over the shared log: which records each criterion, the year filter and the
// single-column search find, the scan range and window size, and the list fill.
#include "search_log.h"

#include "lists/search/scan.h"
#include "lists/search/sizing.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "store/logtables.h"

#include <gtest/gtest.h>

using namespace plovane;
using namespace plovane::listsearch;

namespace {

// The two log tables and the list, filled from the shared log as the start-up fills them.
class Tables : public ::testing::Test {
protected:
    // log and copy are filled the same way: row 0 holds the header, and row n holds record n-1.
    // Grid row numbers therefore equal record numbers, 1 to 7.
    void SetUp() override
    {
        const auto records = search_testing::searchLog();
        for (ui::FlexGrid* g : {&log, &copy}) {
            g->setCols(kQslRowCells);
            g->setRows(logTableRows(int(records.size())));
            const QslRow& head = logHeaderRow();
            g->setRowTexts(0, QStringList(head.begin(), head.end()));
            for (int n = 1; n <= int(records.size()); ++n) {
                const QslRow row = rowFromRecord(records[size_t(n - 1)], n);
                g->setRowTexts(n, QStringList(row.begin(), row.end()));
            }
        }
    }

    // hits searches copy over records 1 to 7.
    std::vector<int> hits(const Criteria& c, YearFilter year = {}) { return criteriaHits(copy, {1, 7}, c, year); }

    // Members are built in declaration order. The application and the form therefore exist before
    // the three grids that take the form.
    ui::Application app{ui::Services{}};
    ui::Form form{app, QStringLiteral("Tables")};
    ui::FlexGrid log{form, "log"};
    ui::FlexGrid copy{form, "copy"};
    ui::FlexGrid list{form, "list"};
};

// Only the call is set; every other criterion keeps its default value.
Criteria call(const char* c)
{
    Criteria k;
    k.call = QString::fromUtf8(c);
    return k;
}

TEST_F(Tables, eachCriterion_findsExactlyItsRecords)
{
    struct Case {
        const char* name;
        Criteria criteria;
        std::vector<int> expected;
    };
    // Each Criteria starts from its defaults and sets one field. The combined cases set two
    // fields, and none sets nothing.
    Criteria jcc, card, band, mode, bandAndMode, none;
    jcc.jcc = QStringLiteral("100102");
    card.card = QStringLiteral("U");
    band.mhz = QStringLiteral("144");
    mode.mode = QStringLiteral("SSB");
    bandAndMode.mhz = QStringLiteral("430");
    bandAndMode.mode = QStringLiteral("FM");
    Criteria callAndBand = call("ABC");
    callAndBand.mhz = QStringLiteral("144");
    const Case cases[] = {
        {"call contained, shortest", call("JA1AB"), {1, 2, 3, 4, 6}},
        {"call contained, longer", call("JA1ABC"), {2, 3, 4}},
        {"portable suffix", call("JA1ABC/1"), {3}},
        {"slash matches itself", call("C/1"), {3}},
        {"inside the call", call("1ABC"), {2, 3, 4, 7}},
        {"received mark is part of the cell", call("↓JA1AB"), {1, 3, 4, 6}},
        {"lower case finds the calls in capitals", call("ja1ab"), {1, 2, 3, 4, 6}},
        {"pattern characters match themselves", call("JA1*"), {}},
        {"jcc equal", jcc, {2, 6}},
        {"card received", card, {1, 3, 4, 6}},
        {"band equal, not contained", band, {2, 4}},
        {"mode", mode, {1, 6}},
        {"band and mode", bandAndMode, {3}},
        {"call and band", callAndBand, {2, 4}},
        {"nothing in use lists every record", none, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, "band equal, not contained" finds only records 2 and 4 for 144. A contained
        // search would also take any band holding "144".
        EXPECT_EQ(hits(c.criteria), c.expected);
    }
}

TEST_F(Tables, emptyCallCriterion_isInUse_andEveryCallMeetsIt)
{
    // An empty call still counts as a criterion in use, and every call contains the empty text. So
    // all seven records are hits.
    EXPECT_EQ(hits(call("")).size(), 7u);
}

TEST_F(Tables, yearFilter_passesOverOlderRecords_andCountsThem)
{
    int passedOver = 0;
    // The caption's spaces are trimmed. JA1AB alone would find 1, 2, 3, 4 and 6; the 2021 filter
    // passes over two of them and keeps 3, 4 and 6.
    EXPECT_EQ(criteriaHits(copy, {1, 7}, call("JA1AB"), yearFilterOf(true, QStringLiteral(" 2021 ")), &passedOver),
              (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(passedOver, 2);
}

TEST_F(Tables, yearFilterCaption_thatIsNoYear_filtersNothing)
{
    // Of these captions, only "2015" switches the filter on.
    for (const char* caption : {"16711680", "", "20ab", "2015"}) {
        SCOPED_TRACE(caption);
        const YearFilter off = yearFilterOf(true, QString::fromUtf8(caption));
        EXPECT_EQ(off.on, QByteArray(caption) == "2015");
    }
    // With the first argument false, the filter stays off even for a valid year.
    EXPECT_FALSE(yearFilterOf(false, QStringLiteral("2015")).on);
}

TEST_F(Tables, singleColumn_comparesTheTrimmedCell)
{
    struct Case {
        const char* name;
        int col;
        const char* text;
        bool exact;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"band exact", QslCol::MHZ, "144", true, {2, 4}},
        {"band contained", QslCol::MHZ, "20", false, {7}},
        {"call exact with the mark", QslCol::CALL, "↓JA1AB", true, {1, 6}},
        {"call exact without the mark", QslCol::CALL, "JA1ABC", true, {2}},
        {"contained ignores case", QslCol::CALL, "abc/", false, {3}},
        {"exact keeps case", QslCol::QTH1, "ab", true, {}},
        {"star is a star", QslCol::QTH1, "*", false, {1}},
        {"brackets and question mark", QslCol::QTH1, "[1]?", true, {3}},
        {"power exact", QslCol::POWER, "5", true, {1, 2, 3, 4, 5, 6}},
        {"design letter", QslCol::DESIGN, "A", true, {1, 2, 3, 4, 5, 6, 7}},
        {"design letter doubled finds nothing", QslCol::DESIGN, "AA", true, {}},
        {"reports compare an empty value", QslCol::HRS, "59", false, {}},
        {"mode is not searched", QslCol::MODE, "FM", true, {}},
        {"date is not searched", QslCol::DATE, "2024", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnSearch s{c.col, QString::fromUtf8(c.text), c.exact, true};
        EXPECT_EQ(columnHits(copy, {1, 7}, s), c.expected);
    }
    EXPECT_TRUE(columnHits(copy, {1, 7}, ColumnSearch{QslCol::MHZ, QStringLiteral("144"), true, false}).empty());
}

TEST_F(Tables, columnRules)
{
    // Column 0, FLAGS and RECNO are refused. POSTAL is not searched, MRS is compared as empty, and
    // MEMO2 is compared.
    EXPECT_EQ(columnRule(0), ColumnRule::Refused);
    EXPECT_EQ(columnRule(QslCol::FLAGS), ColumnRule::Refused);
    EXPECT_EQ(columnRule(QslCol::RECNO), ColumnRule::Refused);
    EXPECT_EQ(columnRule(QslCol::POSTAL), ColumnRule::NotSearched);
    EXPECT_EQ(columnRule(QslCol::MRS), ColumnRule::Empty);
    EXPECT_EQ(columnRule(QslCol::MEMO2), ColumnRule::Compared);
}

TEST(ScanRange, windowOfALongLog_shortLogWhole_sortAndColumnSearchWhole)
{
    struct Case {
        const char* name;
        int count, window;
        bool sorted, whole;
        int from, to;
    };
    const Case cases[] = {
        {"1200 records, window 500", 1200, 500, false, false, 699, 1200},
        {"window larger than the log", 1200, 5000, false, false, 1, 1200},
        {"500 records always whole", 500, 10, false, false, 1, 500},
        {"sort requested", 1200, 500, true, false, 1, 1200},
        {"single-column search", 1200, 500, false, true, 1, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScanRange r = scanRangeOf(c.count, c.window, c.sorted, c.whole);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
    }
}

TEST(ScanSize, aNumberIsTaken_anyOtherTextMeansTheNewest500)
{
    // A number is taken once its leading space is trimmed; any other text, including empty, gives
    // 500.
    const std::pair<const char*, int> cases[] = {{"1000", 1000}, {" 1234", 1234}, {"XXX", 500}, {"SOT", 500}, {"", 500}};
    for (const auto& [text, size] : cases) EXPECT_EQ(scanSizeOf(QString::fromUtf8(text)), size) << text;
}

TEST_F(Tables, fill_writesOneRowARecord_andDropsEverythingOfAnEarlierFill)
{
    // The first fill numbers seven rows by record, and a cell colour is then set on row 3. The
    // second fill of two hits must leave three rows, numbered from 000001, with cell (1,1) back at
    // colour 0.
    fillList(list, log, {1, 2, 3, 4, 5, 6, 7}, RowStyle::Listing, {.byRecord = true});
    list.setRow(3);
    list.setCellBackColor(0x00FFFF);
    fillList(list, log, {3, 6}, RowStyle::Hit, {});
    ASSERT_EQ(list.Rows(), 3);
    EXPECT_EQ(list.rowText(1), QStringLiteral("000001\t↓JA1ABC/1\t 山田\t000003\t21/01/15\t10:03\t599\t579\t430\tFM\t5\tA\t100101\t"
                                              "100-0001\t[1]?\t\tPM95\t\t\tUXCJPJ\t31415161\t000003"));
    EXPECT_EQ(list.TextMatrix(2, 0), "000002");
    EXPECT_EQ(list.TextMatrix(2, 1), "↓JA1AB");
    EXPECT_EQ(list.cellBackColor(1, 1), 0u);
    // An empty hit list leaves only the header row.
    fillList(list, log, {}, RowStyle::Hit, {});
    EXPECT_EQ(list.Rows(), 1);
}

TEST_F(Tables, fill_numbersByRecordWhenAsked)
{
    // With byRecord, column 0 carries each record's number in the order given (7 then 5), not
    // sorted. Column 4 holds the short date.
    fillList(list, log, {7, 5}, RowStyle::Listing, {.byRecord = true});
    EXPECT_EQ(list.TextMatrix(1, 0), "000007");
    EXPECT_EQ(list.TextMatrix(2, 0), "000005");
    EXPECT_EQ(list.TextMatrix(2, 4), "23/02/02");
}

TEST_F(Tables, highestCard_overHitsOrRange)
{
    // highestCard works over either a hit list or a range: 5 for hits 2 and 5, and 7 for the whole
    // range 1 to 7.
    EXPECT_EQ(highestCard(copy, std::vector<int>{2, 5}), 5);
    EXPECT_EQ(highestCard(copy, ScanRange{1, 7}), 7);
}

}  // namespace
