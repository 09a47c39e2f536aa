// The criteria bar: the call and JCC boxes' Enter, the frame crossing, the band picker with its
// mode preset and its wrap, the card toggle, the year picker, the full reset and the notice.
#include "detail_fixture.h"

#include "lists/search/form13.h"
#include "platform/ui/controls.h"

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Fixture for the criteria bar. A failed ASSERT inside its helpers ends only that helper, not the
// calling test.
class CriteriaBar : public DetailList {
protected:
    // Starts with a log of count contacts, no program items and the given station items, then
    // opens the detailed list. Station items map an item number to its value; the band tests use
    // them to fill the picker's list.
    void open(int count = 30, const std::map<int, QString>& stationItems = {})
    {
        startWith(contacts(count), {}, stationItems);
        openList();
    }
    // Clicks first so the box has the focus, types the text, then presses Return, which is the key
    // that commits the box.
    void enter(ui::TextBox& box, const char* text)
    {
        ASSERT_TRUE(input->click(box));
        ASSERT_TRUE(input->typeText(box, QString::fromUtf8(text)));
        ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    }
};

TEST_F(CriteriaBar, callBoxEnter_keepsTheFirstSixCharactersUpperCased_andFocusesTheSearch)
{
    open();
    // Eight characters are typed. Only "JA1ABC" stays, in both the box and sKEYCALL, and the box
    // turns 0xFFFFC0.
    enter(d().Text1, "ja1abcde");
    EXPECT_EQ(d().Text1.Text(), "JA1ABC");
    EXPECT_EQ(M().sKEYCALL, "JA1ABC");
    EXPECT_EQ(d().Text1.BackColor(), 0xFFFFC0u);
    EXPECT_EQ(program->focused(), &d().Command1);
}

TEST_F(CriteriaBar, emptyCallBoxEnter_leavesTheKeyEmpty_untilTheFrameIsCrossed)
{
    open();
    // An empty Enter stores nothing. Only moving the mouse over Frame2 fills both the box and the
    // key with "X".
    enter(d().Text1, "");
    EXPECT_EQ(M().sKEYCALL, "");
    ASSERT_TRUE(input->mouseMove(d().Frame2));
    EXPECT_EQ(d().Text1.Text(), "X");
    EXPECT_EQ(M().sKEYCALL, "X");
}

TEST_F(CriteriaBar, jccBoxEnter_keepsTheNumbersDigitsAsTyped)
{
    // Each pair is typed text and what stays. The leading digits are kept up to the first
    // non-digit, so "01a02" keeps "01" and "12ab" keeps "12". A leading blank is dropped, and
    // "0000" and "abc" leave nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"0101", "0101"}, {"abc", ""}, {"12ab", "12"}, {" 0105", "0105"}, {"0000", ""}, {"01a02", "01"}};
    open();
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        enter(d().Text2, typed);
        EXPECT_EQ(d().Text2.Text(), QString::fromUtf8(kept));
        EXPECT_EQ(M().sKEYJCC, QString::fromUtf8(kept));
    }
}

// A city number that begins with 0 is found after Enter as it is without it.
TEST_F(CriteriaBar, jccNumberWithALeadingZero_committedWithEnter_findsItsContacts)
{
    std::vector<QslRec> records = contacts(30);
    // Records 4, 11 and 27 carry city 0101. Record 20 carries "101", which must not match even
    // though it equals 0101 without its zero.
    for (int n : {4, 11, 27}) records[size_t(n - 1)].JCC = QStringLiteral("0101");
    records[19].JCC = QStringLiteral("101");
    startWith(records);
    openList();
    // The same typing is searched once without Enter and once with it, and both runs must give the
    // same three rows.
    for (bool withEnter : {false, true}) {
        SCOPED_TRACE(withEnter ? "with Enter" : "without Enter");
        ASSERT_TRUE(input->click(d().Text2));
        ASSERT_TRUE(input->typeText(d().Text2, QStringLiteral("0101")));
        if (withEnter) ASSERT_TRUE(input->key(d().Text2, ui::vbKeyReturn));
        ASSERT_TRUE(input->click(d().Command1));
        // Row 0 plus the three matching contacts; column 12 holds the city number.
        ASSERT_EQ(list().Rows(), 4) << "the three contacts of city 0101";
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(cell(r, 12).trimmed(), "0101");
    }
}

TEST_F(CriteriaBar, bandPick_presetsTheMode_andStartsAgainPastTheListsEnd)
{
    std::map<int, QString> bands = {{70, QStringLiteral("7")}, {71, QStringLiteral("144")}, {72, QStringLiteral("28")}};
    // Items 73 to 79 are blank, so 73 is the first empty place in the band list.
    for (int item = 73; item <= 79; ++item) bands[item] = QString();
    open(30, bands);
    // Scrolling to 71 or 72 shows that band with FM preset. Scrolling to 73 reaches a blank item,
    // so the pick wraps to item 70, band 7, with SSB preset.
    const std::tuple<int, const char*, const char*> picks[] = {{71, "144", "FM"}, {72, "28", "FM"}, {73, "7", "SSB"}};
    for (const auto& [value, band, mode] : picks) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(input->scroll(d().VScroll1, value));
        EXPECT_EQ(d().Label6.Caption(), band);
        EXPECT_EQ(d().Label7.Caption(), mode);
        EXPECT_EQ(M().sKEYMHZ, band);
    }
    // The wrap also puts the picker itself back at 70, and the result count falls back to its
    // unsearched text.
    EXPECT_EQ(d().VScroll1.Value(), 70);
    EXPECT_EQ(d().Label6.BackColor(), 0xFFFFC0u);
    EXPECT_EQ(d().Label12.Caption(), "検索数 未定 枚");
}

// An item of an older settings file longer than its field is picked in the form the records
// store: four characters of band, three of mode.
TEST_F(CriteriaBar, itemLongerThanItsField_pickedAsTheRecordsStoreIt_findsThem)
{
    std::vector<QslRec> records = contacts(30);
    records[3].CALL = QStringLiteral("ZZ1FMM");
    records[3].MHZ = QStringLiteral("1000");
    records[3].MODE = QStringLiteral("FM");
    records[5].CALL = QStringLiteral("ZZ1RTT");
    records[5].MHZ = QStringLiteral("1000");
    records[5].MODE = QStringLiteral("RTT");
    // Item 71 holds the five-character "10000" and item 81 the four-character "RTTY". They are
    // picked cut to "1000" and "RTT", the widths the records store.
    startWith(records, {}, {{70, QStringLiteral("7")}, {71, QStringLiteral("10000")}, {80, QStringLiteral("SSB")},
                            {81, QStringLiteral("RTTY")}});
    openList();
    const std::tuple<ui::VScrollBar*, const char*, const char*, const char*> picks[] = {
        {&d().VScroll1, "1000", "FM", "  ZZ1FMM"}, {&d().VScroll2, "1000", "RTT", "  ZZ1RTT"}};
    for (const auto& [picker, band, mode, call] : picks) {
        SCOPED_TRACE(mode);
        // VScroll1 is scrolled to 71 and VScroll2 to 81. The mode pick keeps the band set by the
        // first pass.
        ASSERT_TRUE(input->scroll(*picker, 71 + (picker == &d().VScroll2 ? 10 : 0)));
        EXPECT_EQ(d().Label6.Caption(), band);
        EXPECT_EQ(d().Label7.Caption(), mode);
        ASSERT_TRUE(input->click(d().Command1));
        // Row 0 plus the single record matching both band and mode; the call cell is shown with
        // two leading blanks.
        ASSERT_EQ(list().Rows(), 2);
        EXPECT_EQ(cell(1, 1), call);
    }
}

TEST_F(CriteriaBar, cardLabel_twoPressesReturnToXOnGrey)
{
    open();
    // The first press sets "↓" as both caption and key. The second returns the label to "X" on
    // grey 0xE0E0E0.
    ASSERT_TRUE(input->mouseDown(d().Label8));
    EXPECT_EQ(d().Label8.Caption(), "↓");
    EXPECT_EQ(M().sKEYCARD, "↓");
    ASSERT_TRUE(input->mouseDown(d().Label8));
    EXPECT_EQ(d().Label8.Caption(), "X");
    EXPECT_EQ(d().Label8.BackColor(), 0xE0E0E0u);
}

TEST_F(CriteriaBar, yearPick_followsThePicker_unlessTheFilterIsSwitchedOff)
{
    open();
    // Item 140 of the QSLI settings decides whether the year picker is followed. With "2020" a
    // pick is shown and the range is 2017 to 2024.
    M().sQSLI[140] = QStringLiteral("2020");
    ASSERT_TRUE(input->scroll(d().VScroll3, 2022));
    EXPECT_EQ(d().Label14.Caption(), "2022");
    EXPECT_EQ(d().VScroll3.Min(), 2017);
    EXPECT_EQ(d().VScroll3.Max(), 2024);
    // With "8000" the next pick leaves the label at 2022, and the range stays unchanged.
    M().sQSLI[140] = QStringLiteral("8000");
    ASSERT_TRUE(input->scroll(d().VScroll3, 2023));
    EXPECT_EQ(d().Label14.Caption(), "2022");
    EXPECT_EQ(d().VScroll3.Min(), 2017);
}

// The year picker answers from the list's opening: one arrow step moves the year shown by one,
// before any press on the year label has set the picker's range.
TEST_F(CriteriaBar, yearPicker_stepsFromTheYearShown_rightAfterTheOpening)
{
    open();
    const int shown = d().Label14.Caption().toInt();
    ASSERT_EQ(shown, 2023);
    // One step up from the picker's own value right after opening moves both the label and the
    // value from 2023 to 2024.
    ASSERT_TRUE(input->scroll(d().VScroll3, d().VScroll3.Value() + 1));
    EXPECT_EQ(d().Label14.Caption(), "2024");
    EXPECT_EQ(d().VScroll3.Value(), 2024);
}

TEST_F(CriteriaBar, fullReset_longLog_makesEveryListWindowTheNewestRecordsInTheSettingsFile)
{
    // A 1234-record log. The search state is changed first (Check1 pressed, Text1 set) so that the
    // reset has something to undo.
    open(1234);
    ASSERT_TRUE(input->click(d().Check1));
    d().Text1.setText(QStringLiteral("JA1"));
    ASSERT_TRUE(input->click(d().Label10));
    const QString qslset = kApp + QStringLiteral("QSLSET.ini");
    // Items 10, 12 and 16 get " 734" and items 11, 13, 15 and 17 get " 1234", each written with a
    // leading blank; item 14 becomes "1".
    for (int item : {10, 12, 16}) EXPECT_EQ(fileItem(qslset, item), " 734") << item;
    for (int item : {11, 13, 15, 17}) EXPECT_EQ(fileItem(qslset, item), " 1234") << item;
    EXPECT_EQ(fileItem(qslset, 14), "1");
    EXPECT_EQ(d().Text1.Text(), "X");
    EXPECT_EQ(d().Check1.Caption(), "E/2");
    EXPECT_TRUE(d().Command2.Enabled());
    EXPECT_EQ(list().Height(), 330);
    EXPECT_EQ(d().Label20.Caption(), "DATA CLS");
    EXPECT_EQ(d().Label14.Caption(), "2023");
    EXPECT_EQ(M().sSRCHST, "XXXXX");
}

TEST_F(CriteriaBar, fullReset_longLog_keepsTheSettingsChangedInThisRun)
{
    open(1234);
    // Both items are changed only in memory. The reset must write them to the file next to the new
    // windows, and item 2 also sets sOWNNAME.
    M().sQSLSET[20] = QStringLiteral("平成");  // changed in this run, not yet written
    M().sQSLSET[2] = QStringLiteral("山田");
    ASSERT_TRUE(input->click(d().Label10));
    const QString qslset = kApp + QStringLiteral("QSLSET.ini");
    EXPECT_EQ(M().sQSLSET[20], "平成");
    EXPECT_EQ(fileItem(qslset, 20), "平成");
    EXPECT_EQ(M().sOWNNAME, "山田");
    EXPECT_EQ(fileItem(qslset, 2), "山田");
    EXPECT_EQ(fileItem(qslset, 10), " 734");
}

TEST_F(CriteriaBar, fullReset_longLog_settingsFileNotWritable_isTold)
{
    open(1234);
    const QString qslset = kApp + QStringLiteral("QSLSET.ini");
    // Removing the file and creating one inside a folder of the same name leaves a folder at the
    // file's path, so the write fails.
    ASSERT_TRUE(QFile::remove(host(qslset)));
    makeFile(qslset + QStringLiteral("/blocker"));  // a folder where the file belongs
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(d().Label10));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().title, "全 検 索");
    // The message box titled like the reset label is answered with the queued OK, and the
    // in-memory window item is still set.
    EXPECT_EQ(M().sQSLSET[10], " 734");
}

TEST_F(CriteriaBar, fullReset_shortLog_leavesTheSettingsFileAlone)
{
    open(30);
    // With 30 records the reset must leave the file byte for byte as it was.
    const QByteArray before = contents(kApp + QStringLiteral("QSLSET.ini"));
    ASSERT_TRUE(input->click(d().Label10));
    EXPECT_EQ(contents(kApp + QStringLiteral("QSLSET.ini")), before);
}

TEST_F(CriteriaBar, notice_namesTheCriteria_aPressOnTheCallBoxShowsFiveX)
{
    open();
    // Text2 is set without Enter; a click on Text1 then opens Form13.
    d().Text2.setText(QStringLiteral("1001"));
    ASSERT_TRUE(input->click(d().Text1));
    auto& notice = form<Form13>();
    EXPECT_TRUE(notice.Visible());
    EXPECT_EQ(notice.Label3.Caption(), "X X X X X = 検索項目");
    // The notice sits 1740 above the list window's top and 4300 right of the main window's left.
    EXPECT_EQ(notice.Top(), d().Top() - 1740);
    EXPECT_EQ(notice.Left(), f().Left() + 4300);
    // Moving over Label10 unloads the notice; moving over the search button loads it again with
    // the year and wait texts.
    ASSERT_TRUE(input->mouseMove(d().Label10));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form13")));
    ASSERT_TRUE(input->mouseMove(d().Command1));
    auto& again = form<Form13>();
    EXPECT_EQ(again.Label2.Caption(), "2023年以降表示");
    EXPECT_EQ(again.Label4.Caption(), "交信ファイル検索中お待ち下さい ");
}

// The search's notice goes when the search is done; the next pass over the button names the year
// set since, not the one of the pass that first showed it.
TEST_F(CriteriaBar, searchNotice_goesWhenTheSearchIsDone_andNamesTheYearSetSince)
{
    open();
    ASSERT_TRUE(input->mouseMove(d().Command1));
    ASSERT_EQ(form<Form13>().Label2.Caption(), "2023年以降表示");
    ASSERT_TRUE(input->click(d().Command1));
    // Passes if the notice is unloaded or hidden once the search returns.
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form13")) && form<Form13>().Visible()) << "the search is done";
    // The year label is set directly; the next pass over the button must read it afresh.
    d().Label14.setCaption(QStringLiteral("2024"));
    ASSERT_TRUE(input->mouseMove(d().Command1));
    EXPECT_EQ(form<Form13>().Label2.Caption(), "2024年以降表示");
}

}  // namespace
