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
    {"emptyBand_takesShownRecordsBand_notItsDate", "Text4", "",
     [](Form1&, Module1& m) { m.sREC[4] = "2025/05/03"; m.sREC[8] = "144"; },
     {{"Text4.Text", "144"}, {"sREC(4)", "2025/05/03"}}, "Text5", 0},
    {"typedMode_upperCasedOnCardAndPanel_intoTheWorkRowsMode", "Text5", "ssb",
     [](Form1&, Module1& m) { m.sREC[5] = "12:00"; },
     {{"Text5.Text", "SSB"}, {"sREC(9)", "SSB"}, {"sREC(5)", "12:00"}, {"Command5.Enabled", "True"}}, "Text8", -1},
    {"emptyMode_takesPanelMode", "Text5", "",
     [](Form1& f, Module1& m) { f.Combo2.setText("FM"); m.sREC[5] = "12:00"; },
     {{"Text5.Text", "FM"}, {"sREC(5)", "12:00"}}, "Text8", -1},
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

struct TimeCase {
    const char* name;
    const char* clock;  // sCLOCK
    const char* typed;
    const char* card, * panel, * workRow;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

const TimeCase kTimes[] = {
    {"empty24_nowAsHhMm", "24", "", "14:05", "14:05", "14:05"},
    {"empty12_nowWithAmPmOnCard_hhMmInPanel", " 12 ", "", "02:05 PM", "14:05", "14:05"},
    {"typed24_readAsTime", "24", "9:07", "09:07", "09:07", "09:07"},
    {"typedPm24_shownAs24Hour", "24", "2:30 pm", "14:30", "14:30", "14:30"},
    {"typed12_shownWithAmPm", "12", "23:59", "11:59 PM", "23:59", "23:59"},
};

class TimeEnter : public CardFace, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeEnter, fillsCardPanelAndTheWorkRowsTime_notItsName) {
    const TimeCase& c = GetParam();
    svc.clock.now = plat::text::DateSerial(2025, 5, 3) + plat::text::TimeSerial(14, 5, 9);
    m->sCLOCK = u8(c.clock);
    m->sREC[2] = u8(" 山田");
    program->runEvent([&] { f->Command5.setEnabled(false); });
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
