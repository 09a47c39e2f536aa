// The entry panel's own handlers: the time box's typing help, the band and mode boxes mirrored on
// the card face, and the banner timer.
#include "app/programs.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

class EntryPanel : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
    }
    Form1& shownPanel() {
        Form1& f = form<Form1>();
        f.Show();
        f.Frame4.setVisible(true);
        return f;
    }
};

TEST_F(EntryPanel, timeBoxTypingHelp) {
    struct Case {
        const char* typed;
        const char* box;
    };
    const Case cases[] = {
        {"23", "23:"},        // the colon comes by itself
        {"3", ""},            // no hour begins with 3
        {"25", ""},           // nor with 24 to 29
        {"1275", "12:"},      // minutes from 60 are cut back
        {"0930", "09:30"},
        {"21:45", "21:45"},   // the colon typed after the one put by itself is taken as that one
        {"12:3", "12:3"},
        {"12::3", "12:3"},    // each colon typed there is taken as the one already put
        {"1a3b", "1a:3b"},    // not a time of digits: left as typed, nothing fails
    };
    for (const Case& c : cases) {
        Form1& f = shownPanel();
        f.Text29.setText(QString());
        input->typeText(f.Text29, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.Text29.Text(), c.box) << c.typed;
    }
}

TEST_F(EntryPanel, fiveCharacterTime_isCopiedToTheCard_andStopsTheBannerTimer) {
    Form1& f = shownPanel();
    f.Timer4.setEnabled(true);
    f.Text29.setText(QStringLiteral("07:05"));
    EXPECT_EQ(f.Text2.Text(), "07:05");
    EXPECT_FALSE(f.Timer4.Enabled());
    f.Text29.setText(QStringLiteral("1a:2b"));
    EXPECT_EQ(f.Text29.Text(), "1a:2b") << "a time not made of digits is left as it stands";
    f.Text29.setText(QStringLiteral("ab:cd"));
    EXPECT_EQ(f.Text29.Text(), "") << "it compares above \"24\" as text, so it is cleared";
}

TEST_F(EntryPanel, bandAndModeBoxes_mirrorOntoTheCardFace) {
    Form1& f = shownPanel();
    const int beeps = svc.beeper.count;
    f.Combo1.setText(QStringLiteral(" 1200"));
    EXPECT_EQ(f.Text4.Text(), "1200");
    f.Combo2.setText(QStringLiteral(" SSB"));
    EXPECT_EQ(f.Combo2.Text(), "SSB");
    EXPECT_EQ(f.Text5.Text(), "SSB");
    EXPECT_EQ(svc.beeper.count - beeps, 3) << "band once, mode twice (its own trim runs it again)";
}

TEST_F(EntryPanel, bannerTimer_emptiesAndHidesTheBannerOnce) {
    Form1& f = shownPanel();
    f.Label65.setCaption(QStringLiteral("QSL NO Card"));
    f.Label65.setVisible(true);
    f.Timer4.setEnabled(true);
    input->tick(f.Timer4);
    EXPECT_EQ(f.Label65.Caption(), "");
    EXPECT_FALSE(f.Label65.Visible());
    EXPECT_FALSE(f.Timer4.Enabled());
}

}  // namespace
