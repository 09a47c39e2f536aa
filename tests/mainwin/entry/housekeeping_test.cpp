// The pointer over the entry panel and the card picture, and the two correction toggles.
#include "entry_panel_fixture.h"
#include "editor/form16.h"
#include "mainwin/entry/form5.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Colours the tests set and expect: kHover is what a pointer move gives a caption (Label31 is
// checked for it after the moves in disturb), and the other two are the colours the panel move
// puts back on captions and boxes.
constexpr ui::Color kHover = 0xFF80FF;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLightYellow = 0xC0FFFF;

class Housekeeping : public entry_testing::EntryPanelTest {
protected:
    // Every test starts here: Frame1 is made visible on the panel's Form1 before any event is
    // sent, and the record-block test calls it again for each case.
    Form1& card()
    {
        Form1& f = panel();
        f.Frame1.setVisible(true);
        return f;
    }
    // Captions lit by the pointer, boxes coloured by typing, and the band and mode picked.
    void disturb(Form1& f)
    {
        // These two moves light the captions through the card's own handling; the other colours
        // below are set directly.
        ASSERT_TRUE(input->mouseMove(f.Label31));
        ASSERT_TRUE(input->mouseMove(f.Label24));
        f.Label16.setBackColor(kHover);
        f.Text29.setBackColor(kWhite);
        f.Text2.setBackColor(kLightYellow);
        f.Text28.setBackColor(kWhite);
        f.Label89.setBackColor(kHover);
        // The band has spaces around it, so the panel move can be seen to trim it: " 430 " in
        // Combo1 becomes "430" in Text4.
        f.Combo1.setText(QStringLiteral(" 430 "));
        f.Combo2.setText(QStringLiteral("FM"));
        // "old" in both boxes shows whether a move copied the pickers or left them alone.
        f.Text4.setText(QStringLiteral("old"));
        f.Text5.setText(QStringLiteral("old"));
        // Hidden here so that a move showing them again can be told apart from one that does not.
        f.Label44.setVisible(false);
        f.VScroll4.setVisible(false);
    }
};

// The move over Frame4 is the panel move: the four controls end kWhite, Text29 and Label112 end
// kLightYellow, Text28 and Label89 keep what disturb gave them, and neither Form6 nor Form5 gets
// loaded.
TEST_F(Housekeeping, panelMove_turnsCaptionsWhite_restoresBoxColours_andMirrorsBandAndMode)
{
    Form1& f = card();
    disturb(f);
    ASSERT_EQ(f.Label31.BackColor(), kHover);
    ASSERT_TRUE(input->mouseMove(f.Frame4));
    // Each pointer is cast to ui::Control* so the initializer list has a single element type.
    for (ui::Control* c : {(ui::Control*)&f.Label31, (ui::Control*)&f.Label24, (ui::Control*)&f.Label16, (ui::Control*)&f.Text2})
        EXPECT_EQ(c->BackColor(), kWhite) << c->name().toStdString();
    EXPECT_EQ(f.Text29.BackColor(), kLightYellow);
    EXPECT_EQ(f.Label112.BackColor(), kLightYellow);
    EXPECT_EQ(f.Text28.BackColor(), kWhite) << "the date box is left as it is";
    EXPECT_EQ(f.Label89.BackColor(), kHover) << "call box 6 keeps its highlight";
    EXPECT_EQ(f.Text4.Text(), "430");
    EXPECT_EQ(f.Text5.Text(), "FM");
    EXPECT_TRUE(f.Label44.Visible());
    EXPECT_TRUE(f.VScroll4.Visible());
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6"))) << "asking after the prompt does not create it";
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form5")));
}

// A band or mode typed on the card face and not entered is not overwritten by the pickers' mirror;
// one entered (or set by the program) is.
TEST_F(Housekeeping, panelMove_keepsABandOrModeTypedOnTheCardFaceAndNotEntered)
{
    Form1& f = card();
    disturb(f);
    f.Text4.setText(QString());
    // Typing leaves Text4 modified, and the move then keeps "1200"; Text5 still reads "FM", so the
    // mode was mirrored in the same move.
    ASSERT_TRUE(input->typeText(f.Text4, QStringLiteral("1200")));
    ASSERT_TRUE(input->mouseMove(f.Frame4));
    EXPECT_EQ(f.Text4.Text(), "1200");
    EXPECT_TRUE(f.Text4.Modified());
    EXPECT_EQ(f.Text5.Text(), "FM");
    // Then the mode box alone: typed over, it keeps "SSB" rather than Combo2's "FM".
    f.Text5.setText(QString());
    ASSERT_TRUE(input->typeText(f.Text5, QStringLiteral("SSB")));
    ASSERT_TRUE(input->mouseMove(f.Frame4));
    EXPECT_EQ(f.Text5.Text(), "SSB");
}

// With Form5 shown, colours are still reset, but Text4 stays "old" and Label44 stays hidden.
TEST_F(Housekeeping, panelMoveWithTheHitListShowing_resetsColoursButCopiesAndShowsNothing)
{
    Form1& f = card();
    disturb(f);
    form<Form5>().Show();
    ASSERT_TRUE(input->mouseMove(f.Frame4));
    EXPECT_EQ(f.Label31.BackColor(), kWhite);
    EXPECT_EQ(f.Text4.Text(), "old");
    EXPECT_FALSE(f.Label44.Visible());
}

// Picture2 at this height counts as the large picture: the band is copied, while Label31 keeps
// kHover.
TEST_F(Housekeeping, panelMoveOverTheLargePicture_copiesBandAndModeButResetsNoColour)
{
    Form1& f = card();
    disturb(f);
    f.Picture2.setHeight(9500);
    ASSERT_TRUE(input->mouseMove(f.Frame4));
    EXPECT_EQ(f.Text4.Text(), "430");
    EXPECT_EQ(f.Label31.BackColor(), kHover);
    EXPECT_FALSE(f.Label44.Visible());
}

TEST_F(Housekeeping, panelMove_paintsTheRecordBlockOnlyForSixRecordsAndNoMode)
{
    // Label33 is painted only for six records and an empty mode; five records, or mode "ST", leave
    // the colours set just before the move.
    struct Case {
        int count;
        const char* mode;
        bool painted;
    };
    const Case cases[] = {{6, "", true}, {5, "", false}, {6, "ST", false}};
    for (const Case& c : cases) {
        Form1& f = card();
        f.Label33.setBackColor(0x00FF00);
        f.Label33.setForeColor(0x000000);
        // Count and mode are set on module1 for each case, before the move reads them.
        program->module1.iRECCNT = c.count;
        program->module1.sMODE = QString::fromUtf8(c.mode);
        ASSERT_TRUE(input->mouseMove(f.Frame4));
        EXPECT_EQ(f.Label33.BackColor(), c.painted ? kWhite : 0x00FF00u) << c.count << c.mode;
        EXPECT_EQ(f.Label33.ForeColor(), c.painted ? 0xFF0000u : 0x000000u) << c.count << c.mode;
    }
}

// The first press on Label31 closes Form16 and shows Command14 with Label21's caption; the second
// hides both and empties the caption, with one beep per press.
TEST_F(Housekeeping, dataEntryHeading_showsThenHidesTheCorrectionSave)
{
    Form1& f = card();
    // The card shows a stored record: the first of a log of one.
    program->module1.iRECCNT = 1;
    f.shown.recno = 1;
    // Loads the calendar so that its closing by the press can be checked.
    form<Form16>();
    const int beeps = svc.beeper.count;
    ASSERT_TRUE(input->mouseDown(f.Label31));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form16"))) << "the calendar closes";
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_TRUE(f.Command14.Enabled());
    EXPECT_TRUE(f.Label21.Visible());
    EXPECT_EQ(f.Label21.Caption(), " 訂正/保存 ");
    EXPECT_EQ(f.Label21.BackColor(), 0xC0E0FFu);

    ASSERT_TRUE(input->mouseDown(f.Label31));
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_FALSE(f.Command14.Enabled());
    EXPECT_FALSE(f.Label21.Visible());
    EXPECT_EQ(f.Label21.Caption(), "");
    EXPECT_EQ(svc.beeper.count, beeps + 2);
}

// Unlike Label31, a press on Label89 only hides Command14 and Label21, leaving Command14 enabled;
// a second press shows them again, with Label21 recoloured.
TEST_F(Housekeeping, callBoxSix_hidesAShownCorrectionSave_keepingItEnabled_andShowsItAgain)
{
    Form1& f = card();
    // The card shows a stored record: the first of a log of one.
    program->module1.iRECCNT = 1;
    f.shown.recno = 1;
    f.Command14.setVisible(true);
    f.Command14.setEnabled(true);
    f.Label21.setVisible(true);
    const int beeps = svc.beeper.count;
    // The move lights Label89 first, so the press can be seen turning it back to kWhite.
    ASSERT_TRUE(input->mouseMove(f.Label89));
    EXPECT_EQ(f.Label89.BackColor(), kHover);
    ASSERT_TRUE(input->mouseDown(f.Label89));
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_TRUE(f.Command14.Enabled());
    EXPECT_FALSE(f.Label21.Visible());
    EXPECT_EQ(f.Label89.BackColor(), kWhite);

    ASSERT_TRUE(input->mouseDown(f.Label89));
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_EQ(f.Label21.BackColor(), 0x80C0FFu);
    EXPECT_EQ(f.Label21.ForeColor(), 0xFF0000u);
    EXPECT_EQ(f.Label21.Caption(), " 訂正/保存 ");
    EXPECT_EQ(svc.beeper.count, beeps) << "call box 6 toggles silently";
}

TEST_F(Housekeeping, pointerOverTheCardPicture_emptiesTheBannerAtOnce)
{
    Form1& f = card();
    f.Picture2.setVisible(true);
    f.Label65.setCaption(QStringLiteral("QSL NO Card"));
    // The timer is left enabled, so an empty caption right after the move shows that the move
    // itself cleared the banner.
    f.Timer4.setEnabled(true);
    ASSERT_TRUE(input->mouseMove(f.Picture2));
    EXPECT_EQ(f.Label65.Caption(), "");
}

}  // namespace
