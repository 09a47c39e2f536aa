// "検索" of the detailed list: the contained-call search and the exact criteria, the year, the
// reach of the search, the counts and the card, and a listing without criteria.
#include "detail_fixture.h"

#include <set>

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class Search : public DetailList {
protected:
    // Twenty contacts; records 11 to 20 carry the calls and values the criteria look for.
    static std::vector<QslRec> log()
    {
        std::vector<QslRec> r = contacts(20);
        const char* calls[] = {"ZZ1AAA", "ZZ9ZZ1", "ZZ2BBB", "zz1aaa", "ZZ5EEE", "ZZ6FFF", "ZZ7GGG", "ZZ8HHH", "ZZ1CCC", "ZZ1DDD"};
        for (int i = 0; i < 10; ++i) r[size_t(10 + i)].CALL = QString::fromUtf8(calls[i]);
        r[14].MHZ = QStringLiteral("1440");
        r[15].MHZ = QStringLiteral(" 144");
        r[16].JCC = QStringLiteral("100102");
        r[16].MODE = QStringLiteral("SSB");
        r[17].JCC = QStringLiteral("1001");
        r[18].FLAGS = QStringLiteral("UXCJPJ");
        return r;
    }

    void search() { ASSERT_TRUE(input->click(d().Command1)); }
    void typeCall(const char* call)
    {
        ASSERT_TRUE(input->click(d().Text1));  // a press empties the box
        ASSERT_TRUE(input->typeText(d().Text1, QString::fromUtf8(call)));
    }
    // The record numbers of the listed rows.
    std::set<int> listed()
    {
        std::set<int> recnos;
        for (int r = 1; r < list().Rows(); ++r) recnos.insert(recnoOfCell(cell(r, 21)));
        return recnos;
    }
};

TEST_F(Search, callKey_findsTheCallsThatContainIt_inRecordOrder_butNotALowerCaseCall)
{
    startWith(log());
    openList();
    typeCall("zz1");
    search();
    EXPECT_EQ(d().Text1.Text(), "ZZ1");
    EXPECT_EQ(list().Rows(), 5);
    EXPECT_EQ(cell(1, 1), "  ZZ1AAA");
    EXPECT_EQ(cell(2, 1), "  ZZ9ZZ1");
    EXPECT_EQ(cell(3, 1), "↓ZZ1CCC");
    EXPECT_EQ(cell(4, 1), "  ZZ1DDD");
    EXPECT_EQ(cell(0, 0), "ListNo");
    EXPECT_EQ(cell(2, 0), "000002");
    EXPECT_EQ(cell(2, 21), " 12");
    EXPECT_EQ(list().Row(), 4);
    EXPECT_EQ(d().Label11.Caption(), "000004");
    EXPECT_EQ(d().Label12.Caption(), "検索数 4 件");
    EXPECT_EQ(f().Label28.Caption(), "T     List No     E");
    EXPECT_EQ(f().Text12.Text(), "ZZ1DDD") << "the last hit is on the card";
    EXPECT_EQ(M().iRECNO, 20);
    EXPECT_EQ(M().sSRCHST, "NN");
    EXPECT_EQ(M().sMODE, "List7");
    EXPECT_EQ(M().sMODE2, "List7");
}

struct Criteria {
    const char* name;
    const char* call;
    const char* jcc;
    const char* mhz;
    const char* mode;
    const char* card;
    std::set<int> hits;
};

TEST_F(Search, eachCriterionMatchesItsWholeFieldExactly_andAllSetOnesMustMatch)
{
    const Criteria cases[] = {
        {"band 144 is not 1440", "X", "X", "144", "X", "X", {16}},
        {"JCC 1001 is not 100101", "X", "1001", "X", "X", "X", {18}},
        {"mode", "X", "X", "X", "SSB", "X", {17}},
        {"received card and call", "ZZ1", "X", "X", "X", "↓", {19}},
        {"received card alone", "X", "X", "X", "X", "↓", {19}},
    };
    startWith(log());
    openList();
    for (const Criteria& c : cases) {
        SCOPED_TRACE(c.name);
        d().Text1.setText(QString::fromUtf8(c.call));
        d().Text2.setText(QString::fromUtf8(c.jcc));
        d().Label6.setCaption(QString::fromUtf8(c.mhz));
        d().Label7.setCaption(QString::fromUtf8(c.mode));
        d().Label8.setCaption(QString::fromUtf8(c.card));
        search();
        EXPECT_EQ(listed(), c.hits);
    }
}

// The card keeps the record picked, and its number box keeps naming it.
TEST_F(Search, noHit_shrinksTheListToItsHeading_showsNothingFound_andKeepsTheCard)
{
    startWith(log());
    openList();
    ASSERT_TRUE(input->clickCell(list(), 5, 1));
    const QString shown = f().Text12.Text();
    typeCall("QQ9");
    search();
    EXPECT_EQ(list().Height(), 400);
    EXPECT_EQ(d().Label20.Caption(), "該当なし");
    EXPECT_EQ(f().Text12.Text(), shown);
    EXPECT_EQ(f().Text43.Text(), "000005");
    EXPECT_EQ(f().Label33.Caption(), "5");
    EXPECT_EQ(list().Rows(), 1) << "no earlier row stays behind the heading";
}

// The count line and the range labels speak of the search just made: one that found nothing
// does not go on showing the hits of the one before.
TEST_F(Search, noHit_afterHits_countsNoHit)
{
    startWith(log());
    openList();
    typeCall("zz1");
    search();
    ASSERT_EQ(d().Label12.Caption(), "検索数 4 件");
    typeCall("QQ9");
    search();
    EXPECT_EQ(d().Label20.Caption(), "該当なし");
    EXPECT_EQ(d().Label12.Caption(), "検索数 0 件");
    EXPECT_EQ(d().Label11.Caption(), "000000");
    EXPECT_EQ(d().Label18.Caption(), "000000");
}

TEST_F(Search, year_passesOverOlderRecords_whichStillCountAsExamined)
{
    std::vector<QslRec> records = contacts(20);
    for (int n = 15; n <= 20; ++n) records[size_t(n - 1)].DATE = QStringLiteral("2024/01/05");
    startWith(records);
    openList();
    d().Label14.setCaption(QStringLiteral("2024"));
    search();
    EXPECT_EQ(M().sSRCHST, "XXXXX") << "no criterion: a listing";
    EXPECT_EQ(cell(0, 0), "RecdNo");
    EXPECT_EQ(list().Rows(), 7);
    EXPECT_EQ(cell(1, 0), "000015") << "a listing numbers each row by its own record, not by its place";
    EXPECT_EQ(cell(6, 0), "000020");
    EXPECT_EQ(cell(1, 21), " 15");
    EXPECT_EQ(d().Label14.BackColor(), 0x0000FFu);
    EXPECT_EQ(M().iLSTROWS, 20);
    EXPECT_EQ(M().sQSLI[155], "2024");
}

TEST_F(Search, longLog_searchesTheNewest501Records_orTheWholeLogWhenTicked)
{
    startWith(1200);
    openList();
    d().Text1.setText(QStringLiteral("JA1"));
    search();
    EXPECT_EQ(M().iLSTFROM, 700);
    EXPECT_EQ(list().Rows(), 51) << "records 701, 711 ... 1191";
    EXPECT_TRUE(d().Command2.Enabled());
    ASSERT_TRUE(input->click(d().Check1));
    EXPECT_EQ(d().Check1.Caption(), "TOP");
    search();
    EXPECT_EQ(M().iLSTFROM, 1);
    EXPECT_EQ(list().Rows(), 121);
}

// The row highlighted is the newest record's, the one on the card, not the empty row after it.
TEST_F(Search, listingOfALongLog_endsInAnEmptyRow_andHighlightsTheNewestRecordOnTheCard)
{
    startWith(1200);
    openList();
    search();
    EXPECT_EQ(list().Rows(), 503);
    EXPECT_EQ(list().Row(), 501);
    EXPECT_EQ(cell(501, 0), "001200");
    EXPECT_EQ(f().shownRecord(), 1200);
    EXPECT_EQ(cell(1, 0), "000700");
    EXPECT_EQ(d().Label18.Caption(), "000700");
    EXPECT_EQ(d().Label11.Caption(), "001200");
    EXPECT_EQ(d().Label12.Caption(), "検索数 501 件") << "the rows listed, records 700 to 1200";
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000700-001200");
    EXPECT_EQ(M().iRECNO, 1200);
}

// The count label counts the rows a listing wrote, also when the year passed over the older
// records of the range; the range label names the range gone over, also without hits.
TEST_F(Search, labelsOfALongLog_countTheRowsListed_andNameTheRangeGoneOver)
{
    std::vector<QslRec> records = contacts(1200);
    for (int n = 841; n <= 1200; ++n) records[size_t(n - 1)].DATE = QStringLiteral("2024/01/05");
    startWith(records);
    openList();
    d().Label14.setCaption(QStringLiteral("2024"));
    search();
    EXPECT_EQ(list().Rows(), 362) << "360 rows and the empty row after them";
    EXPECT_EQ(d().Label12.Caption(), "検索数 360 件");
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000700-001200");
    d().Text1.setText(QStringLiteral("QQ9"));
    search();
    EXPECT_EQ(d().Label20.Caption(), "該当なし");
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000700-001200") << "the range searched, not the whole log";
}

TEST_F(Search, lastCard_takesTheHighestCardNumberExamined_aCardThatIsNoNumberChangesNothing)
{
    std::vector<QslRec> records = contacts(20);
    records[19].CARDNO = QStringLiteral("CardNO");
    startWith(records);
    openList();
    M().sQSLI[123] = QStringLiteral("000005");
    search();
    EXPECT_EQ(M().sQSLI[123], "000019");
}

}  // namespace
