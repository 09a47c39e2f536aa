// "再 検 索" as the user meets it: the five criteria typed, toggled and picked on the bar, the
// plain and newest-first listings, the record window of a long log, the year filter, the no-hit
// display, and the result labels.
#include "search_fixture.h"

#include "store/logtables.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Bands 7, 144, 430, 1200 and modes SSB, FM, CW in the pickers' items.
std::map<int, QString> pickerItems()
{
    // Items 70 to 79 feed the band picker and 80 to 89 the mode picker. The first four band items
    // and the first three mode items are filled, and the rest are empty strings.
    std::map<int, QString> items;
    const char* bands[] = {"7", "144", "430", "1200"};
    const char* modes[] = {"SSB", "FM", "CW"};
    for (int i = 0; i < 10; ++i) {
        items[70 + i] = i < 4 ? QString::fromLatin1(bands[i]) : QString();
        items[80 + i] = i < 3 ? QString::fromLatin1(modes[i]) : QString();
    }
    return items;
}

// SetUp opens list mode with the picker items, so every Research test starts with both pickers
// filled.
class Research : public ListSearch {
protected:
    void SetUp() override
    {
        ListSearch::SetUp();
        openListMode(searchLog(), pickerItems());
    }
};

TEST_F(Research, eachCriterionFromTheBar_listsItsRecordsNumberedByPlace)
{
    // Each case holds a trace name, an action that enters one criterion through the input driver,
    // and the expected rows as "number call".
    struct Case {
        const char* name;
        std::function<void()> enter;
        QStringList expected;
    };
    const Case cases[] = {
        {"call typed in lower case", [&] { typeCall("ja1abc"); },
         lines({"000001   JA1ABC", "000002 ↓JA1ABC/1", "000003 ↓JA1ABC"})},
        {"call typed in lower case, searched without Enter", [&] {
             // Only a mouse-down and typing, with no Enter: the search still reads the call box as
             // it stands.
             ASSERT_TRUE(input->mouseDown(bar().Text1));
             ASSERT_TRUE(input->typeText(bar().Text1, QStringLiteral("ja1abc")));
         },
         lines({"000001   JA1ABC", "000002 ↓JA1ABC/1", "000003 ↓JA1ABC"})},
        {"shorter call contained in the longer ones", [&] { typeCall("JA1AB"); },
         lines({"000001 ↓JA1AB", "000002   JA1ABC", "000003 ↓JA1ABC/1", "000004 ↓JA1ABC", "000005 ↓JA1AB"})},
        {"portable suffix", [&] { typeCall("C/1"); }, lines({"000001 ↓JA1ABC/1"})},
        {"jcc", [&] {
             // The jcc goes into Text2 and is confirmed with Enter, the same way a call goes into
             // Text1.
             ASSERT_TRUE(input->mouseDown(bar().Text2));
             ASSERT_TRUE(input->typeText(bar().Text2, QStringLiteral("100102")));
             ASSERT_TRUE(input->key(bar().Text2, ui::vbKeyReturn));
         },
         lines({"000001   JA1ABC", "000002 ↓JA1AB"})},
        {"card received", [&] { ASSERT_TRUE(input->mouseDown(bar().Label9)); },
         lines({"000001 ↓JA1AB", "000002 ↓JA1ABC/1", "000003 ↓JA1ABC", "000004 ↓JA1AB"})},
        {"band 144 with its preset mode FM", [&] { ASSERT_TRUE(input->scroll(bar().VScroll1, 71)); },
         lines({"000001   JA1ABC", "000002 ↓JA1ABC"})},
        {"mode alone", [&] {
             // The mode picker is scrolled to item 80 and then to item 82. Item 82 is "CW" in
             // pickerItems.
             ASSERT_TRUE(input->scroll(bar().VScroll2, 80));
             ASSERT_TRUE(input->scroll(bar().VScroll2, 82));
         },
         lines({"000001   JH1XYZ"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Before each case, every criterion on the bar is set back to "X". This stops an earlier
        // case's criterion from narrowing the next case's hits.
        program->runEvent([&] {
            bar().Text1.setText(QStringLiteral("X"));
            bar().Text2.setText(QStringLiteral("X"));
            bar().Label9.setCaption(QStringLiteral("X"));
            bar().Label10.setCaption(QStringLiteral("X"));
            bar().Label11.setCaption(QStringLiteral("X"));
        });
        c.enter();
        search();
        EXPECT_EQ(rows(), c.expected);
        // With a criterion in use, the list heads column 0 with "ListNo" and has a black fixed
        // colour. The no-criterion listing below uses "RecdNo" instead.
        EXPECT_EQ(list().TextMatrix(0, 0), "ListNo");
        EXPECT_EQ(list().BackColorFixed(), 0x000000u);
        EXPECT_EQ(window().Label9.Caption(), "000001");
        // Label9 holds the first list number and Label5 the hit count, both as six digits. Item
        // 170 holds the count after a space, for example " 3" for three hits.
        EXPECT_EQ(window().Label5.Caption(), sixDigits(int(c.expected.size())));
        EXPECT_EQ(item(170), QStringLiteral(" %1").arg(c.expected.size()));
        EXPECT_TRUE(list().Visible());
    }
}

// Items of an older settings file longer than their fields are picked as the records store them:
// four characters of band, three of mode. An item of full-width blanks alone is no mode: the
// picker starts again at the first.
TEST_F(ListSearch, itemsLongerThanTheirFields_pickedAsTheRecordsStoreThem_findThem)
{
    // Indices are zero-based: log[6] is record 7 and log[4] is record 5.
    std::vector<QslRec> log = searchLog();
    log[6].MHZ = QStringLiteral("1000");
    log[4].MODE = QStringLiteral("RTT");
    std::map<int, QString> items = pickerItems();
    // "10000" is one character longer than the band field, and its first four characters "1000"
    // match record 7. "RTTY" cut to three characters gives "RTT", which matches record 5.
    items[71] = QStringLiteral("10000");
    items[81] = QStringLiteral("RTTY");
    // U+3000 is the full-width space. Picking this item leaves the mode caption at "SSB", the
    // first mode item.
    items[82] = QStringLiteral("\u3000");
    openListMode(log, items);
    // Each pick gives the picker, the item scrolled to, the expected band and mode captions, and
    // the expected rows. Picking band item 71 is also expected to set the mode caption to "FM".
    const std::tuple<ui::VScrollBar*, int, const char*, const char*, QStringList> picks[] = {
        {&bar().VScroll1, 71, "1000", "FM", lines({"000001   7J1ABC"})},
        {&bar().VScroll2, 81, "X", "RTT", lines({"000001   JH1XYZ"})},
        {&bar().VScroll2, 82, "X", "SSB", lines({"000001 ↓JA1AB", "000002 ↓JA1AB"})}};
    for (const auto& [picker, item, band, mode, expected] : picks) {
        SCOPED_TRACE(mode);
        // Band and mode are set back to "X" before each pick. That is why the mode picks expect
        // the band caption "X".
        program->runEvent([&] {
            bar().Label10.setCaption(QStringLiteral("X"));
            bar().Label11.setCaption(QStringLiteral("X"));
        });
        ASSERT_TRUE(input->scroll(*picker, item));
        EXPECT_EQ(bar().Label10.Caption(), band);
        EXPECT_EQ(bar().Label11.Caption(), mode);
        search();
        EXPECT_EQ(rows(), expected);
    }
}

TEST_F(Research, hitRow_holdsTheRecordsCellsWithShortDateAndTime)
{
    typeCall("C/1");
    search();
    ASSERT_EQ(list().Rows(), 2);
    // The cells are tab-separated: the list number 000001 first, the date with a two-digit year
    // (21/01/15), the time cut to hours and minutes, and the record number 000003 last.
    EXPECT_EQ(list().rowText(1), QStringLiteral("000001\t↓JA1ABC/1\t 山田\t000003\t21/01/15\t10:03\t599\t579\t430\tFM\t5\tA\t"
                                                "100101\t100-0001\t[1]?\t\tPM95\t\t\tUXCJPJ\t31415161\t000003"));
}

TEST_F(Research, noHit_saysSoAndLeavesNoRowOfTheEarlierList)
{
    // A five-hit search first leaves six rows. The single row expected after the no-hit search
    // therefore shows that the earlier hits were dropped and only the header remains.
    typeCall("JA1AB");
    search();
    ASSERT_EQ(list().Rows(), 6);
    typeCall("ZZ9ZZZ");
    search();
    EXPECT_EQ(list().Rows(), 1);
    EXPECT_EQ(bar().Label8.Caption(), "記録無");
    EXPECT_EQ(window().Label6.Caption(), " 記録無");
    EXPECT_EQ(window().Label18.Caption(), " 記 録 無 ");
    EXPECT_EQ(window().Label9.Caption(), "000000");
    EXPECT_EQ(window().Label5.Caption(), "000000");
    // With no hits, the list shrinks to a height of 300, the fixed colour switches to 0xFFFF00 and
    // item 170 becomes " 0".
    EXPECT_EQ(list().Height(), 300);
    EXPECT_EQ(list().BackColorFixed(), 0xFFFF00u);
    EXPECT_EQ(program->focused(), &bar().Command6);
    EXPECT_EQ(item(170), " 0");
}

// A state one list build set ends with the next build that shows a list: the rows-a-page
// buttons switched off by a search without hits, the status label "削印" hid, the text-search
// mode once its window is closed.
TEST_F(Research, statesOfAnEarlierBuild_endWithIt)
{
    // A search without hits switches off Command2. The next search that finds hits must switch it
    // on again, along with Command6.
    typeCall("ZZ9ZZZ");
    search();
    ASSERT_FALSE(window().Command2.Enabled());
    typeCall("JA1AB");
    search();
    EXPECT_TRUE(window().Command2.Enabled());
    EXPECT_TRUE(window().Command6.Enabled());

    // Command8 hides Label6. A later build that shows a list must make it visible again, with the
    // caption "再検 OK".
    ASSERT_TRUE(input->click(bar().Command8));
    ASSERT_FALSE(window().Label6.Visible());
    typeCall("JA1AB");
    search();
    EXPECT_TRUE(window().Label6.Visible());
    EXPECT_EQ(window().Label6.Caption(), "再検 OK");

    // "X" in the call box leaves no call criterion. The search builds a list, so Command10 can
    // then open the text-search window, and sMODE becomes "SSC".
    program->runEvent([&] { bar().Text1.setText(QStringLiteral("X")); });
    search();
    ASSERT_TRUE(input->mouseDown(window().Command10));
    ASSERT_EQ(M().sMODE, "SSC");
    // Closing Form14 with Command4 is expected to set sMODE to "F0".
    ASSERT_TRUE(input->click(form<Form14>().Command4));
    EXPECT_EQ(M().sMODE, "F0");
}

// The text search's window open (after "CLS X" emptied the list, or over a list shown): "再 検 索"
// leaves the list under its hit lines as it is and says why and how to go on; closed, the list is
// built again.
TEST_F(Research, textSearchWindowOpen_theSearchSaysWhyItWaits_andRunsOnceItIsClosed)
{
    for (const bool afterReset : {true, false}) {
        program->runEvent([&] { bar().Text1.setText(QStringLiteral("X")); });
        search();
        // On the afterReset pass, Command5 empties the list before the text-search window opens.
        // The other pass opens it over the list that is shown.
        if (afterReset) ASSERT_TRUE(input->click(bar().Command5));
        const int rowsBefore = list().Rows();
        ASSERT_TRUE(input->mouseDown(window().Command10));
        ASSERT_TRUE(form<Form14>().Visible());
        // The dialog count is taken first, so the search's message box can be found as the one new
        // entry. vbOK is queued as its answer.
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        search();
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1) << afterReset;
        EXPECT_EQ(svc.dialogs.shown().back().title, " 検索エンジン ");
        EXPECT_EQ(svc.dialogs.shown().back().prompt,
                  "表示内検索（S検索）の窓が開いているため、リストを作り直していません。\n"
                  "S検索の窓を「CLS」で閉じてから「再 検 索」を押して下さい。");
        // While the window is open, the search leaves the row count unchanged.
        EXPECT_EQ(list().Rows(), rowsBefore) << afterReset;
        ASSERT_TRUE(input->click(form<Form14>().Command4));
        search();
        // Once the window is closed, no further box appears. The list holds all seven records plus
        // the header.
        EXPECT_EQ(svc.dialogs.shown().size(), boxes + 1) << afterReset;
        EXPECT_EQ(list().Rows(), int(searchLog().size()) + 1) << afterReset;
    }
}

TEST_F(Research, patternCharacters_matchThemselvesOnly)
{
    // Each of these characters is matched literally, and no call in the log contains these texts.
    // So each search is expected to leave only the header row.
    for (const char* call : {"JA1*", "JA1?B", "[J]A1", "JA1.B"}) {
        SCOPED_TRACE(call);
        typeCall(call);
        search();
        EXPECT_EQ(list().Rows(), 1);
    }
}

TEST_F(Research, noCriterion_listsTheRangeByRecordNumber_deletedRecordIncluded)
{
    // With no criterion at all, every record in the range is listed and numbered by record:
    // "RecdNo" heads column 0, the fixed colour is 0xFFFF00, and sSRCHST shows one X for each of
    // the five criteria.
    search();
    EXPECT_EQ(rows(), lines({"000001 ↓JA1AB", "000002   JA1ABC", "000003 ↓JA1ABC/1", "000004 ↓JA1ABC", "000005   JH1XYZ",
                             "000006 ↓JA1AB", "000007   7J1ABC"}));
    EXPECT_EQ(list().TextMatrix(0, 0), "RecdNo");
    EXPECT_EQ(list().BackColorFixed(), 0xFFFF00u);
    EXPECT_EQ(window().Label9.Caption(), "000001");
    EXPECT_EQ(window().Label5.Caption(), "000007");
    EXPECT_EQ(M().sSRCHST, "XXXXX");
    EXPECT_EQ(M().sMODE2, "RecdNo");
}

TEST_F(Research, wholeListSwitchOn_listsNewestFirst_withoutTheCriteria)
{
    // Check1 on the list window switches on the whole list, which lists records newest first.
    program->runEvent([&] { window().Check1.setValue(ui::vbChecked); });
    search();
    EXPECT_EQ(rows(), lines({"000007   7J1ABC", "000006 ↓JA1AB", "000005   JH1XYZ", "000004 ↓JA1ABC", "000003 ↓JA1ABC/1",
                             "000002   JA1ABC", "000001 ↓JA1AB"}));
}

TEST_F(Research, wholeListSwitchOn_criteriaInUse_areApplied)
{
    // Once a criterion is in use, the whole-list switch no longer reverses the order. The hits
    // come out in ascending order, numbered by place, with the black fixed colour.
    program->runEvent([&] { window().Check1.setValue(ui::vbChecked); });
    typeCall("JA1ABC");
    search();
    EXPECT_EQ(rows(), lines({"000001   JA1ABC", "000002 ↓JA1ABC/1", "000003 ↓JA1ABC"}));
    EXPECT_EQ(list().BackColorFixed(), 0x000000u);
    EXPECT_EQ(window().Label6.Caption(), "再検 OK");
    EXPECT_EQ(window().Label9.Caption(), "000001");
    EXPECT_EQ(window().Label5.Caption(), "000003");
}

TEST_F(Research, yearFilterOnAllData_passesOverOlderRecords_andShowsTheYearLabelRed)
{
    // The year filter needs Check2 on the bar, Option2 on the window and a year in Label2. The
    // card criterion then narrows the hits further, and the two hits from 2022 on remain.
    program->runEvent([&] {
        bar().Check2.setValue(ui::vbChecked);
        window().Option2.setValue(true);
        window().Label2.setCaption(QStringLiteral("2022"));
    });
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    search();
    EXPECT_EQ(rows(), lines({"000001 ↓JA1ABC", "000002 ↓JA1AB"}));
    EXPECT_EQ(window().Label2.BackColor(), 0x0000FFu);
    EXPECT_EQ(M().iWKD, 3);
}

// Without criteria, the 2023 filter lists records 5 to 7 under their record numbers. The labels
// name those records rather than counting from 1.
TEST_F(Research, yearFilterWithoutCriteria_goesStraightToTheResult_numberedByRecord)
{
    program->runEvent([&] {
        bar().Check2.setValue(ui::vbChecked);
        window().Option2.setValue(true);
        window().Label2.setCaption(QStringLiteral("2023"));
    });
    search();
    EXPECT_EQ(rows(), lines({"000005   JH1XYZ", "000006 ↓JA1AB", "000007   7J1ABC"}));
    EXPECT_EQ(window().Label9.Caption(), "000005") << "the labels name the records listed";
    EXPECT_EQ(window().Label5.Caption(), "000007");
}

TEST_F(Research, yearCaptionThatIsNoYear_filtersNothing)
{
    program->runEvent([&] {
        bar().Check2.setValue(ui::vbChecked);
        window().Option2.setValue(true);
        // "16711680" is no year, so the filter stays off. The list shows all seven records plus
        // the header: 8 rows.
        window().Label2.setCaption(QStringLiteral("16711680"));
    });
    search();
    EXPECT_EQ(list().Rows(), 8);
}

TEST_F(Research, theBarAtItsDesignWidth_withAnEmptyCallBox_searchesNothing)
{
    program->runEvent([&] {
        // At the width 12225 with an empty call box, the search is expected to leave the list
        // hidden.
        bar().setWidth(12225);
        bar().Text1.setText(QString());
    });
    search();
    EXPECT_FALSE(list().Visible());
}

class LongLog : public ListSearch {};

TEST_F(LongLog, recordWindow_scansTheNewestWindowPlusTwo_evenWhenTheSizeBoxHoldsNoNumber)
{
    openListMode(contacts(1200));
    // "500" and "XXX" both give a window of 500, since any text that is not a number falls back to
    // 500. The scan covers records 699 to 1200, which is 502 records and, with the header, 503
    // rows.
    for (const char* size : {"500", "XXX"}) {
        SCOPED_TRACE(size);
        program->runEvent([&] { bar().Text3.setText(QString::fromLatin1(size)); });
        search();
        EXPECT_EQ(list().Rows(), 503);
        EXPECT_EQ(list().TextMatrix(1, 0), "000699");
        EXPECT_EQ(list().TextMatrix(502, 0), "001200");
        EXPECT_EQ(window().Label9.Caption(), "000699");
        EXPECT_EQ(window().Label5.Caption(), "001200");
    }
}

TEST_F(LongLog, highestCardNumber_risesToTheHighestScanned_notBeyond)
{
    openListMode(contacts(30));
    // Item 123 starts at 000010 over a 30-record log. After the search it is expected to hold
    // 000030, the highest scanned, and no higher.
    M().sQSLI[123] = QStringLiteral("000010");
    search();
    EXPECT_EQ(item(123), "000030");
}

}  // namespace
