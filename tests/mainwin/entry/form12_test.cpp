// The band and mode registration window: Enter in its boxes, the press that empties a box, "保存"
// writing the station file and "CLS" closing it without a word to the pickers.
#include "band_lists_fixture.h"
#include "jcc/form4.h"
#include "lists/detail/form7.h"

using namespace entry_testing;
using namespace plovane;

namespace {

const std::map<int, QString> kStoredLists = {{70, "430"}, {71, "144"}, {72, "1200"}, {73, "7"}, {74, "21"}, {75, "50"},
                                             {76, ""},    {77, ""},    {78, ""},     {79, ""},  {80, "FM"}, {81, "SSB"},
                                             {82, "AM"},  {83, ""},    {84, ""},     {85, ""},  {86, ""}};

// The window as the "  MHz" heading opens it.
class ListsWindow : public BandLists {
protected:
    void open() {
        startWith(kStoredLists);
        ASSERT_TRUE(input->mouseDown(f().Label5));
        ASSERT_TRUE(listsShown());
    }
    // The user's way to a new text: a press empties the box, then the typing.
    void retype(ui::TextBox& box, const QString& text) {
        ASSERT_TRUE(input->mouseDown(box));
        ASSERT_TRUE(input->typeText(box, text));
    }
    // The window's last box said prompt.
    void expectTold(const QString& prompt) {
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, QStringLiteral("MHz / Mode 登録"));
        EXPECT_EQ(svc.dialogs.shown().back().prompt, prompt);
    }
};

struct EnterCase {
    const char* what;
    int box;
    const char* typed;
    const char* item;  // item 69 + box afterwards
    const char* focus;
    const char* boxAfter;
    int beeps;
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.what; }

class EnterInBox : public ListsWindow, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInBox, keepsTheTextInItsItemOnly_andMovesOn) {
    const EnterCase& c = GetParam();
    open();
    svc.dialogs.autoAnswerOk = true;
    ui::TextBox& box = lists().itemBox(c.box);
    retype(box, QString::fromUtf8(c.typed));
    const QString storedBefore = storedItem(69 + c.box);
    const int before = beeps();
    ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    EXPECT_EQ(item(69 + c.box), QString::fromUtf8(c.item));
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.boxAfter));
    EXPECT_EQ(beeps() - before, c.beeps);
    ASSERT_NE(program->focused(), nullptr);
    EXPECT_EQ(program->focused()->name(), QString::fromUtf8(c.focus));
    if (auto* next = dynamic_cast<ui::TextBox*>(program->focused())) {
        EXPECT_EQ(next->SelStart(), next->Text().size()) << "the caret at the end of the next box";
    }
    EXPECT_EQ(storedItem(69 + c.box), storedBefore) << "Enter writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterInBox,
    testing::Values(EnterCase{"firstBand", 1, "7", "7", "Text2", "7", 1},
                    EnterCase{"emptyFirstBand", 1, "", "", "Text2", "", 1},
                    EnterCase{"emptyLaterBand", 3, "", "1200", "Command1", "", 1},
                    EnterCase{"bandKeptAsTyped", 7, " 28 ", "28", "Text8", " 28 ", 0},
                    EnterCase{"lastBand", 10, "28", "28", "Command1", "28", 0},
                    EnterCase{"emptyFirstMode", 11, "", "", "Text12", "", 0},
                    EnterCase{"emptyLaterMode", 12, "", "SSB", "Command1", "", 0},
                    EnterCase{"modeUpperCased", 14, " cw", "CW", "Text15", "CW", 0},
                    EnterCase{"lastMode", 17, "psk", "PSK", "Command1", "PSK", 0},
                    // Typed with the input method on: kept in half-width, as the log keeps them.
                    EnterCase{"fullWidthBand", 7, "２８", "28", "Text8", "28", 0},
                    EnterCase{"fullWidthMode", 14, "ｃｗ", "CW", "Text15", "CW", 0},
                    // Longer than the log's field: told, kept in its box for the user to shorten.
                    EnterCase{"modeLongerThanTheLogKeeps", 17, "rtty", "", "Text17", "RTTY", 0},
                    EnterCase{"bandLongerThanTheLogKeeps", 10, "10000", "", "Text10", "10000", 0}),
    [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.what); });

TEST_F(ListsWindow, press_emptiesTheBox_andKeepsTheItem) {
    open();
    ASSERT_TRUE(input->mouseDown(lists().Text3));
    EXPECT_EQ(lists().Text3.Text(), "");
    EXPECT_EQ(program->focused(), &lists().Text3);
    EXPECT_EQ(item(72), "1200");
}

TEST_F(ListsWindow, save_storesTheBoxesAsTheyStand_writesTheFileTrimmed_andUnloads) {
    open();
    retype(lists().Text12, QStringLiteral("ssb"));
    retype(lists().Text2, QStringLiteral(" 145"));
    ASSERT_TRUE(input->mouseDown(lists().Text4));
    ASSERT_TRUE(input->click(lists().Command1));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
    EXPECT_EQ(item(81), "ssb") << "not upper-cased without Enter";
    EXPECT_EQ(item(71), " 145");
    EXPECT_EQ(storedItem(71), "145");
    EXPECT_EQ(storedItem(73), "");
    EXPECT_EQ(storedItem(74), "21") << "items behind the gap stay stored";
    EXPECT_EQ(storedItem(82), "AM");
    ASSERT_TRUE(input->click(f().Combo1));
    EXPECT_EQ(f().Combo1.items(), (QStringList{"  430", "  145", " 1200"}));
    ASSERT_TRUE(input->click(f().Combo2));
    EXPECT_EQ(f().Combo2.items(), (QStringList{"  FM", " ssb", "  AM"}));
}

// "CLS" closes the window and writes nothing; the band and mode of the contact shown stay, and the
// item kept by Enter is offered at the picker's next focus.
TEST_F(ListsWindow, cls_closesTheWindow_writesNothing_andLeavesTheCardsBandAndMode) {
    open();
    retype(lists().Text1, QStringLiteral("50"));
    ASSERT_TRUE(input->key(lists().Text1, ui::vbKeyReturn));
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
    EXPECT_EQ(f().Combo1.Text(), "  430");
    EXPECT_EQ(f().Text4.Text(), "430");
    EXPECT_EQ(f().Combo2.Text(), "FM");
    EXPECT_EQ(f().Text5.Text(), "FM");
    EXPECT_EQ(storedItem(70), "430");
    ASSERT_TRUE(input->click(f().Combo1));
    EXPECT_EQ(f().Combo1.items().value(0), "   50");
}

// An item longer than its box, as a file edited by hand may hold, shows cut there: no typing of the
// user's to ask about when the window goes.
class LongItem : public ListsWindow, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LongItem, showsCutInItsBox_andClsClosesWithoutAQuestion) {
    const auto [n, text] = GetParam();
    auto items = kStoredLists;
    items[n] = QString::fromLatin1(text);
    startWith(items);
    ASSERT_TRUE(input->mouseDown(f().Label16));
    ASSERT_TRUE(listsShown());
    EXPECT_EQ(lists().itemBox(n - 69).Text(), QString::fromLatin1(text).left(lists().itemBox(n - 69).MaxLength()));
    const size_t before = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_EQ(svc.dialogs.shown().size(), before);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
    EXPECT_EQ(item(n), QString::fromLatin1(text));
}

INSTANTIATE_TEST_SUITE_P(Items, LongItem, testing::Values(std::pair{70, "123456"}, std::pair{84, "PACKET"}));

// Boxes typed over, or emptied by a press, and neither kept by Enter nor saved are dropped by
// "CLS" only when the user says so; "No" goes on with them.
TEST_F(ListsWindow, cls_overBoxesTypedAndNotStored_asksFirst) {
    open();
    retype(lists().Text2, QStringLiteral("28"));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(lists().Command2));
    expectTold(QStringLiteral("入力した一覧はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"));
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(lists().Text2.Text(), "28");
    // The heading hides the window, which its next showing fills afresh: asked the same.
    const size_t boxes = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->mouseDown(f().Label5));
    EXPECT_EQ(svc.dialogs.shown().size(), boxes + 1);
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(lists().Text2.Text(), "28");

    ASSERT_TRUE(input->key(lists().Text2, ui::vbKeyReturn));  // kept by Enter: nothing left to lose
    const size_t asked = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_EQ(svc.dialogs.shown().size(), asked);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));

    ASSERT_TRUE(input->mouseDown(f().Label5));
    ASSERT_TRUE(input->mouseDown(lists().Text3));  // the press empties the box
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_EQ(svc.dialogs.shown().size(), asked + 1);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
    EXPECT_EQ(item(72), "1200");
    EXPECT_EQ(storedItem(72), "1200");
}

// The lists the user was told were not saved stay out of memory too: the next write of the station
// file by another road, or the exit, would store them. "保存" tried again stores them.
TEST_F(ListsWindow, save_thatCannotWriteTheStationFile_saysSo_keepsTheWindow_andTheItemsAsTheyWere) {
    open();
    retype(lists().Text1, QStringLiteral("7"));
    retype(lists().Text12, QStringLiteral("CW"));
    const QByteArray stored = blockStationFile();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(lists().Command1));
    expectTold(QStringLiteral("設定ファイルに書き込めませんでした。バンドとモードの一覧は変えていません。"));
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(lists().Text1.Text(), "7");
    EXPECT_EQ(item(70), "430");
    EXPECT_EQ(item(81), "SSB");

    unblockStationFile(stored);
    ASSERT_TRUE(input->click(lists().Command1));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
    EXPECT_EQ(storedItem(70), "7");
    EXPECT_EQ(storedItem(81), "CW");
}

// Boxes kept by Enter before a "保存" that cannot write are no more kept than the others: the
// lists stay as the window found them, the pickers offer those, and the boxes still hold the
// typing, which "CLS" asks about.
TEST_F(ListsWindow, save_thatCannotWrite_leavesTheListsAsTheWindowFoundThem_evenForBoxesKeptByEnter) {
    open();
    retype(lists().Text1, QStringLiteral("7"));
    ASSERT_TRUE(input->key(lists().Text1, ui::vbKeyReturn));
    retype(lists().Text12, QStringLiteral("CW"));
    ASSERT_TRUE(input->key(lists().Text12, ui::vbKeyReturn));
    ASSERT_EQ(item(70), "7");
    blockStationFile();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(lists().Command1));
    expectTold(QStringLiteral("設定ファイルに書き込めませんでした。バンドとモードの一覧は変えていません。"));
    EXPECT_EQ(lists().Text1.Text(), "7");
    EXPECT_EQ(item(70), "430");
    EXPECT_EQ(item(81), "SSB");
    ASSERT_TRUE(input->click(f().Combo1));
    EXPECT_EQ(f().Combo1.items().value(0), "  430");

    const size_t before = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(lists().Command2));
    EXPECT_EQ(svc.dialogs.shown().size(), before + 1);
    EXPECT_TRUE(listsShown());
}

// The steps that change the task close the window: over typing not stored each asks first, and No
// keeps the window, its typing and the task; Yes closes it and takes the step.
class StepClosingTheWindow : public ListsWindow, public testing::WithParamInterface<const char*> {
protected:
    std::string step() const { return GetParam(); }
    // "画大/小", "TOP", "検索/訂正", "詳細 List", the detailed list's "List(B)" (the list opened
    // first), "JCC#", and the postal frame beside the card (the frame shown first).
    void prepare() {
        if (step() == "ListB") {
            ASSERT_TRUE(input->mouseDown(f().Command28));
            ASSERT_TRUE(form<Form7>().Visible());
        }
        if (step() == "Postal") {
            ASSERT_TRUE(input->click(f().Command26));
            ASSERT_TRUE(f().Picture5.Visible());
        }
    }
    void take() {
        if (step() == "Enlarge") ASSERT_TRUE(input->click(f().Command1));
        else if (step() == "Top") ASSERT_TRUE(input->click(f().Command3));
        else if (step() == "SearchCorrect") ASSERT_TRUE(input->mouseDown(f().Command11));
        else if (step() == "DetailedList") ASSERT_TRUE(input->mouseDown(f().Command28));
        else if (step() == "ListB") ASSERT_TRUE(input->click(form<Form7>().Command7));
        else if (step() == "Jcc") ASSERT_TRUE(input->click(f().Command29));
        else if (step() == "Postal") ASSERT_TRUE(input->mouseDown(f().Picture5));
        else FAIL() << step();
    }
    bool taken() {
        if (step() == "Enlarge") return f().Picture2.Height() != pictureHeight;
        if (step() == "Top") return f().Frame3.Visible();
        if (step() == "SearchCorrect") return M().sMODE == u"SK";
        if (step() == "DetailedList") return form<Form7>().Visible();
        if (step() == "ListB") return !program->isLoaded(QStringLiteral("Form1"));
        if (step() == "Jcc") return form<Form4>().Visible();
        if (step() == "Postal") return program->isLoaded(QStringLiteral("Form3"));
        return false;
    }
    int pictureHeight = 0;
};

TEST_P(StepClosingTheWindow, overTypingNotStored_asksFirst_andNoKeepsTheWindowAndTheTask) {
    startWith(kStoredLists, 8);
    prepare();
    ASSERT_TRUE(input->mouseDown(f().Label5));
    ASSERT_TRUE(listsShown());
    retype(lists().Text2, QStringLiteral("28"));
    pictureHeight = f().Picture2.Height();
    const size_t before = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    take();
    ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
    expectTold(QStringLiteral("入力した一覧はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"));
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(lists().Text2.Text(), "28");
    EXPECT_FALSE(taken());

    svc.dialogs.queueAnswer(ui::vbYes);
    take();
    EXPECT_FALSE(listsShown());
    EXPECT_TRUE(taken());
    EXPECT_EQ(item(71), "144");
}

INSTANTIATE_TEST_SUITE_P(Steps, StepClosingTheWindow,
                         testing::Values("Enlarge", "Top", "SearchCorrect", "DetailedList", "ListB", "Jcc", "Postal"));

// A correction offered on the card stays offered when the detailed list is not opened for the
// lists window's typing: the lists are asked about before anything of the card changes.
TEST_F(ListsWindow, detailedListRefusedForTheListsTyping_keepsTheCorrectionOffered) {
    startWith(kStoredLists, 8);
    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("memo")));
    ASSERT_TRUE(input->key(f().Text38, ui::vbKeyReturn));
    ASSERT_TRUE(f().Command14.Visible());
    ASSERT_TRUE(input->mouseDown(f().Label5));
    retype(lists().Text2, QStringLiteral("28"));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->mouseDown(f().Command28));
    expectTold(QStringLiteral("入力した一覧はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"));
    EXPECT_FALSE(form<Form7>().Visible());
    EXPECT_TRUE(f().Command14.Visible());
    EXPECT_EQ(f().Text38.Text(), "memo");
    EXPECT_EQ(lists().Text2.Text(), "28");
}

// The record browser moves too often to ask: the window stays while it shows typing, and goes as
// before once it shows none.
TEST_F(ListsWindow, browsing_keepsTheWindowWithItsTyping) {
    startWith(kStoredLists, 8);
    ASSERT_TRUE(input->mouseDown(f().Label5));
    retype(lists().Text2, QStringLiteral("28"));
    const size_t before = svc.dialogs.shown().size();
    ASSERT_TRUE(input->scroll(f().HScroll2, 4));
    EXPECT_EQ(f().Label33.Caption(), "4");
    EXPECT_EQ(svc.dialogs.shown().size(), before);
    EXPECT_TRUE(listsShown());
    EXPECT_EQ(lists().Text2.Text(), "28");

    ASSERT_TRUE(input->key(lists().Text2, ui::vbKeyReturn));
    ASSERT_TRUE(input->scroll(f().HScroll2, 3));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form12")));
}

}  // namespace
