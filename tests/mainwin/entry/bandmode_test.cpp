// The band and mode pickers of the entry panel: the lists offered at each focus, typing and Enter,
// the headings that show and hide the lists window, and the "C" labels that empty a list.
#include "band_lists_fixture.h"

#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logfile.h"

#include <functional>

using namespace entry_testing;
using namespace plovane;
using plat::text::TrimWide;

namespace {

const std::map<int, QString> kUsualLists = {{70, "144"}, {71, "430"}, {72, "1200"}, {73, ""},
                                            {80, "FM"},  {81, "SSB"}, {82, "CW"},   {83, ""}};

class BandModePickers : public BandLists {};

struct ListCase {
    const char* what;
    std::map<int, QString> items;
    bool bands;
    QStringList offered;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

class OfferedList : public BandLists, public testing::WithParamInterface<ListCase> {};

TEST_P(OfferedList, focus_offersTheStoredListUpToTheFirstBlankItem_andEmptiesBoxAndCard) {
    const ListCase& c = GetParam();
    startWith(c.items);
    ui::ComboBox& combo = c.bands ? f().Combo1 : f().Combo2;
    ui::TextBox& card = c.bands ? f().Text4 : f().Text5;
    ASSERT_FALSE(card.Text().isEmpty());
    const int before = beeps();
    ASSERT_TRUE(input->click(combo));
    EXPECT_EQ(combo.items(), c.offered);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(card.Text(), "");
    EXPECT_EQ(beeps() - before, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OfferedList,
    testing::Values(
        ListCase{"threeBands", {{70, "144"}, {71, "430"}, {72, "1200"}, {73, ""}, {74, "7"}}, true, {"  144", "  430", " 1200"}},
        ListCase{"blanksEndTheList", {{70, "7"}, {71, u8"\u3000 "}, {72, "21"}}, true, {"    7"}},
        // An item of an older file longer than the record's field is offered as the log stores it.
        ListCase{"tooLongABand", {{70, "123456"}, {71, " 50 "}, {72, ""}}, true, {" 1234", "   50"}},
        ListCase{"noBands", {{70, ""}, {71, "144"}}, true, {}},
        ListCase{"eightModesOfNine",
                 {{80, "FM"}, {81, "SSB"}, {82, "CW"}, {83, "AM"}, {84, "RTTY"}, {85, "FT8"}, {86, "FT4"}, {87, "PSK"}, {88, "SSTV"}},
                 false,
                 {"  FM", " SSB", "  CW", "  AM", " RTT", " FT8", " FT4", " PSK"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.what); });

TEST_F(BandModePickers, focusAndHeading_keepTheItemsChangedInThisRun) {
    startWith(kUsualLists);
    M().sQSLI[72] = QStringLiteral("2400");
    ASSERT_TRUE(input->mouseDown(f().Check14));  // the 12-hour form, kept in memory
    M().sQSLI[114] = QStringLiteral("000002");   // the record kept by an entry
    storeItem(70, QStringLiteral("7"));          // the file is not read over them
    ASSERT_TRUE(input->click(f().Combo1));
    EXPECT_EQ(f().Combo1.items(), (QStringList{"  144", "  430", " 2400"}));
    ASSERT_TRUE(input->click(f().Combo2));
    ASSERT_TRUE(input->mouseDown(f().Label5));
    EXPECT_EQ(lists().Text3.Text(), "2400");
    for (const auto& [n, value] : std::map<int, QString>{{13, "12"}, {114, "000002"}, {70, "144"}, {72, "2400"}})
        EXPECT_EQ(item(n), value) << n;
}

TEST_F(BandModePickers, typedBand_followsOnTheCardWithABeepEach_andEnterMovesToAFreshModePicker) {
    startWith(kUsualLists);
    ASSERT_EQ(f().Combo1.Text(), "  430");
    const int before = beeps();
    ASSERT_TRUE(input->typeText(f().Combo1, QStringLiteral("5")));
    EXPECT_EQ(f().Text4.Text(), "5");
    ASSERT_TRUE(input->typeText(f().Combo1, QStringLiteral("0")));
    EXPECT_EQ(f().Text4.Text(), "50");
    EXPECT_EQ(beeps() - before, 3) << "the focus, then one a character";
    ASSERT_TRUE(input->key(f().Combo1, ui::vbKeyReturn));
    EXPECT_EQ(program->focused(), &f().Combo2);
    EXPECT_EQ(f().Combo2.items(), (QStringList{"  FM", " SSB", "  CW"}));
    EXPECT_EQ(f().Combo2.Text(), "");
    EXPECT_EQ(f().Text5.Text(), "");
    EXPECT_EQ(f().Combo1.Text(), "50");
}

TEST_F(BandModePickers, typedMode_losesItsBlanksAsTheyAreTyped_butNotItsCase) {
    startWith(kUsualLists);
    ASSERT_TRUE(input->typeText(f().Combo2, QStringLiteral(" ssb ")));
    EXPECT_EQ(f().Combo2.Text(), "ssb");
    EXPECT_EQ(f().Text5.Text(), "ssb");
    ASSERT_TRUE(input->key(f().Combo2, ui::vbKeyReturn));
    EXPECT_EQ(program->focused(), &f().Text32);
}

// Band and mode are half-width fields: typed with the input method on, they go in half-width and
// take the field's bytes as typed ones do.
TEST_F(BandModePickers, typedFullWidth_goesInHalfWidth) {
    startWith(kUsualLists);
    ASSERT_TRUE(input->typeText(f().Combo1, QStringLiteral("１４４")));
    EXPECT_EQ(f().Combo1.Text(), "144");
    EXPECT_EQ(f().Text4.Text(), "144");
    ASSERT_TRUE(input->key(f().Combo1, ui::vbKeyReturn));
    ASSERT_TRUE(input->typeText(f().Combo2, QStringLiteral("ＳＳＢ")));
    EXPECT_EQ(f().Combo2.Text(), "SSB");
    EXPECT_EQ(f().Text5.Text(), "SSB");
}

TEST_F(BandModePickers, pickFromTheList_reachesTheCardOnlyWithEnter) {
    startWith(kUsualLists);
    ASSERT_TRUE(input->click(f().Combo1));
    ASSERT_TRUE(input->pick(f().Combo1, 0));
    EXPECT_EQ(f().Combo1.Text(), "  144");
    EXPECT_EQ(f().Text4.Text(), "") << "a pick raises no change";
    ASSERT_TRUE(input->key(f().Combo1, ui::vbKeyReturn));
    EXPECT_EQ(f().Text4.Text(), "144");
}

TEST_F(BandModePickers, mhzHeading_fillsTheListsWindowFromTheStationItems_andShowsItBesideTheMainWindow) {
    startWith(kUsualLists);
    M().sQSLI[75] = QStringLiteral("50");
    ASSERT_TRUE(input->mouseDown(f().Label5));
    ASSERT_TRUE(listsShown());
    Form12& w = lists();
    EXPECT_EQ(f().Combo1.Text(), "  430") << "the band shown stays";
    EXPECT_EQ(f().Text4.Text(), "430");
    EXPECT_EQ(w.Text1.Text(), "144");
    EXPECT_EQ(w.Text4.Text(), "") << "band boxes take the items as stored";
    EXPECT_EQ(w.Text6.Text(), "50");
    EXPECT_EQ(w.Text12.Text(), "SSB ") << "a mode with two blanks, cut to the box";
    EXPECT_EQ(w.Top(), f().Top() + 4000);
    EXPECT_EQ(w.Left(), f().Left() + f().Width());
    EXPECT_EQ(program->focused(), &w.Text1);
    EXPECT_EQ(w.Text1.SelStart(), 3);
}

TEST_F(BandModePickers, headingWhileTheWindowShows_onlyHidesIt) {
    startWith(kUsualLists);
    ASSERT_TRUE(input->mouseDown(f().Label5));
    storeItem(70, QStringLiteral("7"));
    const int before = beeps();
    ASSERT_TRUE(input->mouseDown(f().Label16));
    EXPECT_FALSE(listsShown());
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(item(70), "144") << "nothing was read";
    EXPECT_EQ(lists().Text1.Text(), "144");
}

// The window unloaded by its "保存" and opened again from "MODE": it shows the station's own bands
// too, not a fresh window's, so a "保存" after a mode changed keeps the band list as it was.
TEST_F(BandModePickers, modeHeadingOnAFreshWindow_showsTheStationsBands_andItsSaveKeepsThem) {
    startWith({{70, "144"}, {71, "28"}, {72, ""}, {80, "cw"}, {81, "SSB"}, {82, ""}});
    program->runEvent([&] { program->Unload(QStringLiteral("Form12")); });
    ASSERT_TRUE(input->mouseDown(f().Label16));
    ASSERT_TRUE(listsShown());
    Form12& w = lists();
    EXPECT_EQ(f().Combo2.Text(), "FM") << "the mode shown stays";
    EXPECT_EQ(f().Text5.Text(), "FM");
    EXPECT_EQ(w.Text11.Text(), "cw");
    EXPECT_EQ(w.Text12.Text(), "SSB");
    EXPECT_EQ(w.Text13.Text(), "");
    QStringList bands, stationBands;
    for (ui::TextBox* b : w.bandBoxes()) bands << b->Text();
    for (int n = 70; n <= 79; ++n) stationBands << storedItem(n);
    EXPECT_EQ(bands, stationBands);
    EXPECT_EQ(bands.mid(0, 3), (QStringList{"144", "28", ""}));
    EXPECT_EQ(program->focused(), &w.Text11);

    ASSERT_TRUE(input->mouseDown(w.Text13));
    ASSERT_TRUE(input->typeText(w.Text13, QStringLiteral("AM")));
    ASSERT_TRUE(input->click(w.Command1));
    QStringList bandsAfter;
    for (int n = 70; n <= 79; ++n) bandsAfter << storedItem(n);
    EXPECT_EQ(bandsAfter, stationBands);
    EXPECT_EQ(storedItem(80), "cw");
    EXPECT_EQ(storedItem(82), "AM");
}

// Opening the lists window, closing it (by a heading or its "CLS") and leaving it saved is no
// choice of a band or mode: the record shown keeps its 430 MHz FM on the card and in the panel,
// and a correction stores them. Only a pick or typing in a picker changes them.
TEST_F(BandModePickers, listsWindowOpenedOrClosed_leavesTheShownBandAndMode_forTheCorrection) {
    startWith({{70, "144"}, {71, "430"}, {72, ""}, {80, "CW"}, {81, "FM"}, {82, ""}});
    const auto press = [&](ui::Control& c) { ASSERT_TRUE(input->mouseDown(c)); };
    const auto click = [&](ui::Control& c) { ASSERT_TRUE(input->click(c)); };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"MHz heading", [&] { press(f().Label5); }},
        {"MODE heading", [&] { press(f().Label16); }},
        {"MHz heading, then MODE heading hides the window", [&] { press(f().Label5); press(f().Label16); }},
        {"MHz heading, CLS", [&] { press(f().Label5); click(lists().Command2); }},
        {"MODE heading, CLS", [&] { press(f().Label16); click(lists().Command2); }},
        {"MHz heading, 保存", [&] { press(f().Label5); click(lists().Command1); }},
    };
    int n = 0;
    for (const auto& [what, walk] : roads) {
        SCOPED_TRACE(what);
        const QString memo = QStringLiteral("road %1").arg(++n);
        walk();
        EXPECT_EQ(TrimWide(f().Combo1.Text()), "430");
        EXPECT_EQ(f().Text4.Text(), "430");
        EXPECT_EQ(TrimWide(f().Combo2.Text()), "FM");
        EXPECT_EQ(f().Text5.Text(), "FM");
        if (listsShown()) press(f().Label5);
        f().Text38.setText(QString());
        ASSERT_TRUE(input->typeText(f().Text38, memo));
        ASSERT_TRUE(input->key(f().Text38, ui::vbKeyReturn));
        ASSERT_TRUE(f().Command14.Visible());
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(f().Command14));
        const QslRec stored = LogFile(logFilePath(M())).read(3);
        EXPECT_EQ(trimmedField(stored.MEMO1), memo);
        EXPECT_EQ(trimmedField(stored.MHZ), "430");
        EXPECT_EQ(trimmedField(stored.MODE), "FM");
    }
}

TEST_F(BandModePickers, mhzHeadingWithoutAnOwnCall_opensNothing) {
    startWith(kUsualLists);
    M().sOWNCALL.clear();
    ASSERT_TRUE(input->mouseDown(f().Label5));
    EXPECT_FALSE(listsShown());
    EXPECT_EQ(f().Combo1.Text(), "  430");
}

TEST_F(BandModePickers, headings_turnLightMagentaUnderThePointer) {
    startWith(kUsualLists);
    for (ui::Label* heading : {&f().Label5, &f().Label16}) {
        ASSERT_TRUE(input->mouseMove(*heading));
        EXPECT_EQ(heading->BackColor(), 0xFF80FFu) << heading->name().toStdString();
    }
}

struct ClearCase {
    const char* what;
    bool bands;
    int first, last;
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.what; }

class ClearLabel : public BandLists, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearLabel, emptiesTheWholeListInMemoryAndFile_andThePickerAndCard) {
    const ClearCase& c = GetParam();
    std::map<int, QString> items;
    for (int n = 70; n <= 89; ++n) items[n] = QStringLiteral("X%1").arg(n);
    items[69] = QStringLiteral(" kept ");
    startWith(items);
    ui::ComboBox& combo = c.bands ? f().Combo1 : f().Combo2;
    ui::TextBox& card = c.bands ? f().Text4 : f().Text5;
    ASSERT_TRUE(input->click(combo));  // the focus stays in the picker: the label takes none
    input->typeText(combo, QStringLiteral("7"));
    ASSERT_EQ(card.Text(), "7");
    ASSERT_TRUE(input->mouseDown(c.bands ? f().Label103 : f().Label104));
    for (int n = c.first; n <= c.last; ++n) {
        EXPECT_EQ(item(n), "") << n;
        EXPECT_EQ(storedItem(n), "") << n;
    }
    const int other = c.bands ? 80 : 70;
    EXPECT_EQ(storedItem(other), QStringLiteral("X%1").arg(other));
    EXPECT_EQ(storedItem(69), "kept") << "the file is written with every item trimmed";
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(card.Text(), "");
    EXPECT_EQ(program->focused(), &combo);
}

// The lists window open beside the picker shows the list emptied, the other list as it was: closing
// it asks nothing, and its "保存" stores no list that "C" emptied.
TEST_P(ClearLabel, withTheListsWindowOpen_emptiesItsBoxesOfThatList) {
    const ClearCase& c = GetParam();
    std::map<int, QString> items;
    for (int n = 70; n <= 86; ++n) items[n] = QStringLiteral("%1").arg(n - 60);
    startWith(items);
    ASSERT_TRUE(input->mouseDown(f().Label16));
    ASSERT_TRUE(listsShown());
    ASSERT_TRUE(input->mouseDown(c.bands ? f().Label103 : f().Label104));
    const auto bands = lists().bandBoxes();
    const auto modes = lists().modeBoxes();
    for (ui::TextBox* box : bands) EXPECT_EQ(box->Text().isEmpty(), c.bands) << box->name().toStdString();
    for (ui::TextBox* box : modes) EXPECT_EQ(box->Text().isEmpty(), !c.bands) << box->name().toStdString();
    const size_t asked = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_EQ(svc.dialogs.shown().size(), asked);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
}

// Typing in the lists window's boxes of that list, neither kept by Enter nor saved, goes with the
// list only when the user says so; "No" keeps the typing and the list.
TEST_P(ClearLabel, overTypingInTheListsWindow_asksFirst_andNoKeepsTheTypingAndTheList) {
    const ClearCase& c = GetParam();
    std::map<int, QString> items;
    for (int n = 70; n <= 86; ++n) items[n] = QStringLiteral("%1").arg(n - 60);
    startWith(items);
    ASSERT_TRUE(input->mouseDown(f().Label16));
    ui::TextBox& box = c.bands ? lists().Text2 : lists().Text12;
    ASSERT_TRUE(input->mouseDown(box));
    input->typeText(box, QStringLiteral("28"));
    ui::Label& label = c.bands ? f().Label103 : f().Label104;
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->mouseDown(label));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              QStringLiteral("入力した一覧はまだ保存されていません。\n入力を捨てて一覧を空にしますか？（いいえ：入力を続けます）"));
    EXPECT_EQ(box.Text(), "28");
    const QString first = QString::number(c.first - 60);
    EXPECT_EQ(item(c.first), first);
    EXPECT_EQ(storedItem(c.first), first);

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->mouseDown(label));
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(storedItem(c.first), "");
}

// A list the station file cannot lose stays everywhere: emptied in memory only, the next write of
// the file by any other road would empty it after the user was told it failed.
TEST_P(ClearLabel, thatCannotWriteTheStationFile_saysSo_andKeepsTheListEverywhere) {
    const ClearCase& c = GetParam();
    std::map<int, QString> items;
    for (int n = 70; n <= 89; ++n) items[n] = QStringLiteral("X%1").arg(n);
    startWith(items);
    ui::ComboBox& combo = c.bands ? f().Combo1 : f().Combo2;
    ui::TextBox& card = c.bands ? f().Text4 : f().Text5;
    ASSERT_TRUE(input->click(combo));
    const int offered = combo.ListCount();
    ASSERT_GT(offered, 0);
    input->typeText(combo, QStringLiteral("7"));
    blockStationFile();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->mouseDown(c.bands ? f().Label103 : f().Label104));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().prompt, QStringLiteral("設定ファイルに書き込めませんでした。バンドとモードの一覧は変えていません。"));
    for (int n = c.first; n <= c.last; ++n) EXPECT_EQ(item(n), QStringLiteral("X%1").arg(n)) << n;
    EXPECT_EQ(combo.ListCount(), offered);
    EXPECT_EQ(card.Text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Labels, ClearLabel,
                         testing::Values(ClearCase{"bands", true, 70, 79}, ClearCase{"modes", false, 80, 89}),
                         [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.what); });

}  // namespace
