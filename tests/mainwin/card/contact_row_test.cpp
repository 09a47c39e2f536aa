// Enter in the card face's contact row: typed values copied to the entry panel, remembered values
// put back into empty fields, the focus moved on; other keys change nothing else.
#include "card_face_fixture.h"

#include "platform/text/vbdate.h"

namespace card_test {
namespace {

using plovane::Form1;
using plovane::Module1;

struct EnterCase {
    const char* name;
    const char* box;
    const char* typed;  // "" = Enter in the empty box
    Before before;
    std::vector<Expect> expected;
    const char* focus;
    int beeps;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

const EnterCase kCases[] = {
    {"typedDate_copiedToPanelAndTheWorkRowsDate_notItsCall", "Text1", "25/05/03",
     [](Form1&, Module1& m) { m.sREC[1] = "JA1ABC"; },
     {{"Text1.Text", "25/05/03"}, {"Text28.Text", "25/05/03"}, {"sREC(4)", "2025/05/03"}, {"sREC(1)", "JA1ABC"},
      {"Command5.Enabled", "True"}},
     "Text2", 0},
    {"emptyDate_takesPanelDate_workRowKept", "Text1", "",
     [](Form1& f, Module1& m) { f.Text28.setText("24/12/31"); m.sREC[1] = "JA1ABC"; },
     {{"Text1.Text", "24/12/31"}, {"sREC(1)", "JA1ABC"}, {"Command5.Enabled", "True"}}, "Text2", 0},
    {"emptyReport_is59InBothBoxes", "Text3", "", nullptr, {{"Text3.Text", "59"}, {"Text30.Text", "59"}}, "Text4", 0},
    {"typedReport_copiedUnchanged", "Text3", "5n9", nullptr, {{"Text3.Text", "5n9"}, {"Text30.Text", "5n9"}}, "Text4", 0},
    {"typedBand_copiedToPanelAndRemembered", "Text4", "1200", nullptr,
     {{"Text4.Text", "1200"}, {"Combo1.Text", "1200"}, {"sREC(8)", "1200"}, {"Command5.Enabled", "True"}}, "Text5", -1},
    // The band the panel holds is the one the save stores, whatever the work row keeps.
    {"emptyBand_takesThePanelsBand_notTheWorkRowsNorItsDate", "Text4", "",
     [](Form1& f, Module1& m) { f.Combo1.setText("  144"); m.sREC[4] = "2025/05/03"; m.sREC[8] = "430"; },
     {{"Text4.Text", "144"}, {"sREC(4)", "2025/05/03"}}, "Text5", -1},
    {"fullWidthBand_goesInHalfWidth", "Text4", "１４．１", nullptr,
     {{"Text4.Text", "14.1"}, {"Combo1.Text", "14.1"}, {"sREC(8)", "14.1"}}, "Text5", -1},
    {"typedMode_upperCasedOnCardAndPanel_intoTheWorkRowsMode", "Text5", "ssb",
     [](Form1&, Module1& m) { m.sREC[5] = "12:00"; },
     {{"Text5.Text", "SSB"}, {"sREC(9)", "SSB"}, {"sREC(5)", "12:00"}, {"Command5.Enabled", "True"}}, "Text8", -1},
    {"emptyMode_takesPanelMode", "Text5", "",
     [](Form1& f, Module1& m) { f.Combo2.setText(" FM"); m.sREC[5] = "12:00"; },
     {{"Text5.Text", "FM"}, {"sREC(5)", "12:00"}}, "Text8", -1},
    {"fullWidthMode_goesInHalfWidth", "Text5", "ｃｗ", nullptr, {{"Text5.Text", "CW"}, {"sREC(9)", "CW"}}, "Text8", -1},
    {"emptyCardNumber_showsLastIssuedNumber", "Text6", "",
     [](Form1&, Module1& m) { m.sQSLI[123] = " 000041 "; },
     {{"Text6.Text", "000041"}, {"Label112.Caption", "000041"}, {"sQSLI(123)", " 000041 "}}, "Text38", 1},
    {"typedCardNumber_trimmedIntoPanel", "Text6", " 0042 ", nullptr,
     {{"Text6.Text", " 0042 "}, {"Label112.Caption", "0042"}}, "Text38", 1},
    {"typedPower_takesRecordNumberFromLabel", "Text8", "100",
     [](Form1& f, Module1& m) { f.Label33.setCaption("17"); m.iRECNO = 3; },
     {{"Text8.Text", "100"}, {"iRECNO", "17"}}, "Text8", 1},
    {"emptyPower_staysEmptyWithFocus", "Text8", "",
     [](Form1& f, Module1& m) { f.Label33.setCaption("9 "); m.iRECNO = 3; },
     {{"Text8.Text", ""}, {"iRECNO", "9"}}, "Text8", 1},
};

class ContactRowEnter : public CardFace, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(ContactRowEnter, storesCopiesAndMovesOn) {
    const EnterCase& c = GetParam();
    // A day of the years the cases' dates are of: a two-digit year is read near today.
    svc.clock.now = plat::text::DateSerial(2026, 12, 14);
    program->runEvent([&] { f->Command5.setEnabled(false); });
    prepare(c.before);
    const int beepsBefore = svc.beeper.count;
    typeAndEnter(c.box, c.typed);
    expectAll(c.expected);
    EXPECT_EQ(focusedName(), u8(c.focus));
    // Band and mode boxes of the panel beep on their own change; only the card's own beeps count.
    if (c.beeps >= 0) {
        EXPECT_EQ(svc.beeper.count - beepsBefore, c.beeps);
    }
}

INSTANTIATE_TEST_SUITE_P(Card, ContactRowEnter, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode goes to the panel with a blank in front; the panel's own change handling may tidy it.
TEST_F(CardFace, typedMode_reachesPanelMode) {
    typeAndEnter("Text5", "cw");
    EXPECT_EQ(f->Combo2.Text().trimmed(), u8("CW"));
}

// A band or mode the record's field cannot keep, and a time the save cannot read, are told at
// Enter and stay in their box with the focus for the user to put right: the panel, the work row
// and the card's other boxes keep what they had.
struct RefusedCase {
    const char* name;
    const char* box;
    const char* typed;
    const char* shown;  // the box afterwards
    const char* title;
    const char* prompt;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const RefusedCase kRefused[] = {
    {"bandLongerThanItsField", "Text4", "14.175", "14.175", " MHz",
     "MHz は 4 バイト（全角 2 文字）までしか記録できません。今 6 バイトあります。短くしてから Enter を押してください。カードの MHz は変えていません。"},
    {"fullWidthBandStillTooLong", "Text4", "１４４．０", "144.0", " MHz",
     "MHz は 4 バイト（全角 2 文字）までしか記録できません。今 5 バイトあります。短くしてから Enter を押してください。カードの MHz は変えていません。"},
    {"modeLongerThanItsField", "Text5", "rtty", "rtty", " MODE",
     "MODE は 3 バイト（全角 1 文字）までしか記録できません。今 4 バイトあります。短くしてから Enter を押してください。カードの MODE は変えていません。"},
    {"timeOfNoDay", "Text2", "25:61", "25:61", " TIME", "時刻「25:61」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    {"timeNotATime", "Text2", "noon", "noon", " TIME", "時刻「noon」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    // Digits without the colon other than four hhmm are no time: never taken for another one.
    {"threeDigits", "Text2", "930", "930", " TIME", "時刻「930」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    {"oneDigit", "Text2", "9", "9", " TIME", "時刻「9」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    {"fourDigitsPastTheDay", "Text2", "2400", "2400", " TIME", "時刻「2400」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    {"fourDigitsPastTheHour", "Text2", "1260", "1260", " TIME", "時刻「1260」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
    {"dotBetweenHoursAndMinutes", "Text2", "12.30", "12.30", " TIME", "時刻「12.30」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。"},
};

class RefusedAtEnter : public CardFace, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAtEnter, isTold_andKeptInItsBox_nothingElseChanges) {
    const RefusedCase& c = GetParam();
    prepare([](Form1& f, Module1& m) {
        f.Combo1.setText(" 430");
        f.Combo2.setText(" FM");
        f.Text4.setText("430");
        f.Text5.setText("FM");
        f.Text29.setText("10:05");
        m.sREC[5] = "10:05";
        m.sREC[8] = " 430";
        m.sREC[9] = "FM";
    });
    const auto row = m->sREC;
    svc.dialogs.queueAnswer(ui::vbOK);
    typeAndEnter(c.box, c.typed);
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().title, u8(c.title));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, u8(c.prompt));
    EXPECT_EQ(textBox(c.box).Text(), u8(c.shown)) << "seen whole";
    EXPECT_EQ(focusedName(), u8(c.box));
    EXPECT_EQ(f->Combo1.Text(), u8(" 430"));
    EXPECT_EQ(f->Combo2.Text(), u8("FM"));
    EXPECT_EQ(f->Text29.Text(), u8("10:05"));
    EXPECT_EQ(m->sREC, row);
    if (QByteArray(c.box) != "Text4") EXPECT_EQ(f->Text4.Text(), u8("430"));
    if (QByteArray(c.box) != "Text5") EXPECT_EQ(f->Text5.Text(), u8("FM"));
}

INSTANTIATE_TEST_SUITE_P(Card, RefusedAtEnter, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimeCase {
    const char* name;
    const char* clock;  // sCLOCK
    const char* typed;
    const char* card, * panel, * workRow;
    bool utc = false;  // the card shows its contact in UTC ("U" ticked)
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

const TimeCase kTimes[] = {
    {"empty24_nowAsHhMm", "24", "", "14:05", "14:05", "14:05"},
    {"empty12_nowWithAmPmOnCard_hhMmInPanel", " 12 ", "", "02:05 PM", "14:05", "14:05"},
    {"typed24_readAsTime", "24", "9:07", "09:07", "09:07", "09:07"},
    {"typedPm24_shownAs24Hour", "24", "2:30 pm", "14:30", "14:30", "14:30"},
    {"typed12_shownWithAmPm", "12", "23:59", "11:59 PM", "23:59", "23:59"},
    // Four digits are hours and minutes, as the entry panel's box makes of four digits typed.
    {"fourDigits_readAsHoursAndMinutes", "24", "1230", "12:30", "12:30", "12:30"},
    {"fourDigitsAfterMidnight12", "12", "0005", "12:05 AM", "00:05", "00:05"},
    // A contact shown in UTC takes the time now in UTC, nine hours behind the computer's clock.
    {"emptyOnACardInUtc_nowInUtc", "24", "", "05:05", "05:05", "05:05", true},
    {"empty12OnACardInUtc_nowInUtc", "12", "", "05:05 AM", "05:05", "05:05", true},
};

class TimeEnter : public CardFace, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeEnter, fillsCardPanelAndTheWorkRowsTime_notItsName) {
    const TimeCase& c = GetParam();
    svc.clock.now = plat::text::DateSerial(2025, 5, 3) + plat::text::TimeSerial(14, 5, 9);
    m->sCLOCK = u8(c.clock);
    m->sREC[2] = u8(" 山田");
    program->runEvent([&] {
        f->Command5.setEnabled(false);
        if (c.utc) f->Check4.setValue(ui::vbChecked);
    });
    typeAndEnter("Text2", c.typed);
    EXPECT_EQ(f->Text2.Text(), u8(c.card));
    EXPECT_EQ(f->Text29.Text(), u8(c.panel));
    EXPECT_EQ(m->sREC[5], u8(c.workRow));
    EXPECT_EQ(m->sREC[2], u8(" 山田"));
    EXPECT_EQ(focusedName(), u8("Text3"));
    EXPECT_TRUE(f->Command5.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Card, TimeEnter, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing without Enter: the box takes the characters, nothing is stored, copied or moved.
TEST_F(CardFace, keysOtherThanEnter_neverStoreCopyOrMoveFocus) {
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text13", "Text14",
                            "Text15", "Text16", "Text17", "Text44", "Text45", "Text18", "Text19"}) {
        SCOPED_TRACE(box);
        textBox(box).setText(QString());
        const auto itemsBefore = m->sQSLI;
        const auto rowBefore = m->sREC;
        const QString panel = f->Text28.Text() + f->Text29.Text() + f->Text30.Text() + f->Combo1.Text() + f->Combo2.Text();
        const int beeps = svc.beeper.count;
        ASSERT_TRUE(input->typeText(textBox(box), u8("7a")));
        ASSERT_TRUE(input->key(textBox(box), ui::vbKeyBack));
        EXPECT_EQ(textBox(box).Text(), u8("7"));
        EXPECT_EQ(focusedName(), u8(box));
        EXPECT_EQ(m->sQSLI, itemsBefore);
        EXPECT_EQ(m->sREC, rowBefore);
        EXPECT_EQ(f->Text28.Text() + f->Text29.Text() + f->Text30.Text() + f->Combo1.Text() + f->Combo2.Text(), panel);
        EXPECT_EQ(svc.beeper.count, beeps);
    }
    EXPECT_FALSE(present(u8(kStationFile)));
}

}  // namespace
}  // namespace card_test
