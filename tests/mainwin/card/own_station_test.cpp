// Enter in the own-station block: the station item takes the typed value (or the box shows the
// stored one again), four of the boxes rewrite the station settings file at once; and Enter in
// the sender line of the postal view.
#include "card_face_fixture.h"

#include <functional>

namespace card_test {
namespace {

using plovane::Form1;
using plovane::Module1;

struct OwnCase {
    const char* name;
    const char* box;
    const char* typed;  // "" = Enter in the empty box
    int item;
    const char* stored;  // before: the item's value; the box is then emptied or typed into
    const char* shown;   // the box afterwards
    const char* itemAfter;
    bool fileRewritten;  // the station file holds itemAfter at once; otherwise it is not written
    const char* focus;
};

void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

const OwnCase kOwnCases[] = {
    {"postal_typed_shownWithMark", "Text14", "123-4567", 14, "100-0001", "〒123-4567", "123-4567", false, "Text15"},
    {"postal_typedWithMark_storedWithoutIt", "Text14", "〒123-4567", 14, "100-0001", "〒123-4567", "123-4567", false, "Text15"},
    {"postal_empty_showsItemWithoutMark", "Text14", "", 14, "100-0001", "100-0001", "100-0001", false, "Text15"},
    {"address_typed", "Text15", "東京都港区", 15, "old", "東京都港区", "東京都港区", false, "Text16"},
    {"address_empty_showsItem", "Text15", "", 15, "大阪市", "大阪市", "大阪市", false, "Text16"},
    {"name_typed_rewritesFile", "Text16", "山田太郎", 16, "old", "山田太郎", "山田太郎", true, "Text17"},
    {"name_empty_showsItem", "Text16", "", 16, "花子", "花子", "花子", true, "Text17"},
    {"call_typed_upperCased_rewritesFile", "Text17", "ja1zzz", 17, "JA1ZZZ        ", "JA1ZZZ", "JA1ZZZ", true, "Command3"},
    {"call_empty_showsItem", "Text17", "", 17, "JA1ZZZ", "JA1ZZZ", "JA1ZZZ", true, "Command3"},
    {"mail_typed", "Text18", "a@b.jp", 18, "old@x.jp", "a@b.jp", "a@b.jp", false, "Text19"},
    {"mail_empty_showsItem_writesNothing", "Text18", "", 18, "old@x.jp", "old@x.jp", "old@x.jp", false, "Text19"},
    {"homePage_typed_focusStays", "Text19", "http://x.jp", 19, "", "http://x.jp", "http://x.jp", false, "Text19"},
    {"jcc_typed_rewritesFile", "Text44", "100105", 26, "1001", "100105", "100105", true, "Command3"},
    {"jcc_empty_emptiesItemAndFile", "Text44", "", 26, "1001", "", "", true, "Command3"},
    {"locator_typed_upperCased", "Text45", "pm95vq", 27, "PM85", "PM95VQ", "PM95VQ", true, "Command3"},
    {"locator_empty_emptiesItem", "Text45", "", 27, "PM85", "", "", true, "Command3"},
};

class OwnStationEnter : public CardFace, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(OwnStationEnter, storesItemAndRewritesWhereDue) {
    const OwnCase& c = GetParam();
    m->sQSLI[size_t(c.item)] = u8(c.stored);
    m->sQSLI[1] = u8("2020-01-01");  // a neighbour item that the rewrite carries along
    typeAndEnter(c.box, c.typed);
    EXPECT_EQ(textBox(c.box).Text(), u8(c.shown));
    EXPECT_EQ(m->sQSLI[size_t(c.item)], u8(c.itemAfter));
    EXPECT_EQ(focusedName(), u8(c.focus));
    if (c.fileRewritten) {
        EXPECT_EQ(stationFileItem(c.item), u8(c.itemAfter));
        EXPECT_EQ(stationFileItem(1), u8("2020-01-01"));
    } else {
        EXPECT_FALSE(present(u8(kStationFile)));
    }
}

INSTANTIATE_TEST_SUITE_P(Card, OwnStationEnter, ::testing::ValuesIn(kOwnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFace, postalEnter_keepsCopyForTheCard) {
    typeAndEnter("Text14", "〒530-0001");
    EXPECT_EQ(m->sOWNZIP, u8("530-0001"));
}

// An item confirmed without a rewrite reaches the file with the next rewrite.
TEST_F(CardFace, itemWithoutRewrite_reachesFileWithNextRewrite) {
    typeAndEnter("Text15", "札幌市");
    EXPECT_FALSE(present(u8(kStationFile)));
    typeAndEnter("Text16", "一郎");
    EXPECT_EQ(stationFileItem(15), u8("札幌市"));
    EXPECT_EQ(stationFileItem(16), u8("一郎"));
}

// The own call names the station's log and settings files, which every window rebuilds from
// it: another call is refused with a message, the box shows the station's call again and
// nothing is written (it used to be stored, and the next start no longer found the log).
TEST_F(CardFace, anotherOwnCall_isRefused_andTheStationKeepsItsCall) {
    m->sQSLI[17] = QStringLiteral("JA1ZZZ");
    for (const char* typed : {"jr2xyz", "JA1ZZZ/1"}) {
        SCOPED_TRACE(typed);
        svc.dialogs.queueAnswer(ui::vbOK);
        typeAndEnter("Text17", typed);
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, u8(" ★自局コールサイン"));
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(u8("自局コールサイン JA1ZZZ はログと設定ファイルの名前です")));
        EXPECT_EQ(f->Text17.Text(), u8("JA1ZZZ"));
        EXPECT_EQ(m->sQSLI[17], u8("JA1ZZZ"));
        EXPECT_EQ(m->sOWNCALL, u8("JA1ZZZ"));
        EXPECT_EQ(focusedName(), u8("Text17"));
    }
    EXPECT_FALSE(present(u8(kStationFile)));
    EXPECT_FALSE(present(u8("PLOVANE/JR2XYZQSLI.ini")));
}

// The set-up takes an own name of any length, an address of 20 characters and a mail or home page
// address of 50; the card's boxes take fewer when typed into. An item longer than its box is shown
// whole, and Enter in the box, with the item shown or with the box emptied, keeps it whole: it was
// shown cut and the Enter stored the cut (the name at once in the station file).
TEST_F(CardFace, itemLongerThanItsBoxTakesTyped_isShownWhole_andEnterKeepsIt) {
    struct Case {
        const char* box;
        int item;
        const char* value;
        const char* shown;
    } cases[] = {
        {"Text16", 16, "ジョン・スミス", "ジョン・スミス"},
        {"Text15", 15, "東京都港区芝公園四丁目二番八号東京タワ", "東京都港区芝公園四丁目二番八号東京タワ"},
        {"Text18", 18, "abcdefghijabcdefghijabcdefghijabcdefghij@example.j", "abcdefghijabcdefghijabcdefghijabcdefghij@example.j"},
        {"Text19", 19, "http://www.abcdefghijabcdefghijabcdefghij.exam.jp", "http://www.abcdefghijabcdefghijabcdefghij.exam.jp"},
        {"Text14", 14, "100-00012", "〒100-00012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        m->sQSLI[size_t(c.item)] = u8(c.value);
        program->runEvent([&] { f->showOwnStationItems(); });
        EXPECT_EQ(textBox(c.box).Text(), u8(c.shown));
        ASSERT_TRUE(input->key(textBox(c.box), ui::vbKeyReturn));
        EXPECT_EQ(m->sQSLI[size_t(c.item)], u8(c.value));
        EXPECT_EQ(textBox(c.box).Text(), u8(c.shown));
        typeAndEnter(c.box, "");
        EXPECT_EQ(m->sQSLI[size_t(c.item)], u8(c.value));
        EXPECT_EQ(textBox(c.box).Text(), u8(c.value));
        if (c.item == 16) EXPECT_EQ(stationFileItem(16), u8(c.value));
    }
    // What the box takes typed stays as it was: a name longer than the card has room for is
    // stopped at its sixth character.
    m->sQSLI[16] = u8("山田");
    program->runEvent([&] { f->showOwnStationItems(); });
    typeAndEnter("Text16", "ジョン・スミス");
    EXPECT_EQ(m->sQSLI[16], u8("ジョン・スミ"));
}

// A station file that cannot be written: every handler of the card face that stores station items
// says so, and the item stays as it was, so the table and the file still agree.
TEST_F(CardFace, stationFileThatCannotBeWritten_isReported_andTheItemStaysAsItWas) {
    makeFile(u8(kStationFile) + QStringLiteral("/blocker"));  // a folder where the file belongs
    m->iRECCNT = 3;
    struct Case {
        const char* what;
        int item;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"own name", 16, [&] { typeAndEnter("Text16", "山田"); }},
        {"own call", 17, [&] { typeAndEnter("Text17", "ja1zzz"); }},
        {"own JCC", 26, [&] { typeAndEnter("Text44", "100105"); }},
        {"own locator", 27, [&] { typeAndEnter("Text45", "pm95"); }},
        {"preset line", 52, [&] {
             f->VScroll3.setMin(51);
             f->VScroll3.setMax(59);
             f->VScroll3.setValue(52);
             f->Text10.setText(QStringLiteral("TS-2000"));
             svc.dialogs.queueAnswer(ui::vbYes);
             svc.dialogs.queueAnswer(ui::vbOK);
             ASSERT_TRUE(input->key(f->Text10, ui::vbKeyReturn));
         }},
    };
    for (const Case& c : cases) {
        m->sQSLI[size_t(c.item)] = QStringLiteral("kept");
        const size_t before = svc.dialogs.shown().size();
        if (c.item != 52) svc.dialogs.queueAnswer(ui::vbOK);  // the preset line answers its question first
        c.act();
        ASSERT_GT(svc.dialogs.shown().size(), before) << c.what;
        EXPECT_EQ(svc.dialogs.shown().back().title, u8("設定保存")) << c.what;
        EXPECT_EQ(svc.dialogs.shown().back().prompt, u8("局設定ファイル（JA1ZZZQSLI.ini）に書き込めませんでした。\r変更は保存されていません。"))
            << c.what;
        EXPECT_EQ(m->sQSLI[size_t(c.item)], u8("kept")) << c.what;
        // What the box shows is still typing to be stored: leaving the card asks for it.
        if (c.item == 52) continue;
        svc.dialogs.queueAnswer(ui::vbNo);
        bool left = true;
        program->runEvent([&] { left = f->mayDropPresetTyping(u8("次へ進みますか"), u8("次")); });
        EXPECT_FALSE(left) << c.what;
        svc.dialogs.queueAnswer(ui::vbYes);
        program->runEvent([&] { left = f->mayDropPresetTyping(u8("次へ進みますか"), u8("次")); });
        EXPECT_TRUE(left) << c.what;
    }
}

struct SenderCase {
    const char* name;
    bool pictureShown;
    const char* typed;
    const char* sender, * ownName, * workRow;
};

void PrintTo(const SenderCase& c, std::ostream* os) { *os << c.name; }

const SenderCase kSenderCases[] = {
    {"pictureShown_typed_copiedToOwnName", true, "鈴木", "鈴木", "鈴木", "kept"},
    {"pictureShown_empty_takesWorkRow", true, "", "kept", "佐藤", "kept"},
    {"pictureHidden_typed_kept", false, "鈴木", "鈴木", "鈴木", "鈴木"},
    {"pictureHidden_empty_bothTakeWorkRow", false, "", "kept", "kept", "kept"},
};

class SenderLineEnter : public CardFace, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(SenderLineEnter, followsTheOwnPicture) {
    const SenderCase& c = GetParam();
    f->keptSenderLine = u8("kept");
    m->sREC[16] = u8("PM95");
    m->sQSLI[16] = u8("佐藤");
    program->runEvent([&] {
        f->Picture6.setVisible(c.pictureShown);
        f->Text16.setText(u8("佐藤"));
    });
    typeAndEnter("Text13", c.typed);
    EXPECT_EQ(f->Text13.Text(), u8(c.sender));
    EXPECT_EQ(f->Text16.Text(), u8(c.ownName));
    EXPECT_EQ(f->keptSenderLine, u8(c.workRow));
    EXPECT_EQ(m->sREC[16], u8("PM95")) << "the work row's grid locator is not the sender line";
    // The own name is only shown, never stored from here.
    EXPECT_EQ(m->sQSLI[16], u8("佐藤"));
    EXPECT_EQ(f->Text29.BackColor(), ui::vbWhite);
    EXPECT_EQ(focusedName(), u8("Text29"));
}

INSTANTIATE_TEST_SUITE_P(Card, SenderLineEnter, ::testing::ValuesIn(kSenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace card_test
