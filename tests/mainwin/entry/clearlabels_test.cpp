// The entry panel's captions that erase their fields, and their highlight under the pointer.
#include "entry_panel_fixture.h"
#include "mainwin/entry/form6.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Tests the entry panel's captions that empty their boxes when pressed, and how they light up
// under the pointer. Each test starts from filled(), which fills the panel's boxes and tints them
// light yellow. A box that goes white was emptied by its caption, and one that stays light yellow
// was left alone or kept its tint. The cases pick a caption and a box with member pointers, so one
// loop body checks several captions. The program's Form6 stands in as the call prompt, and the
// hover test uses it to see which captions still light while it shows.
constexpr ui::Color kHover = 0xFF80FF;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLightYellow = 0xC0FFFF;

class ClearLabels : public entry_testing::EntryPanelTest {
protected:
    // Shows Frame1 and fills nine boxes with known text on light yellow, so each case begins from
    // the same filled state.
    Form1& filled()
    {
        Form1& f = panel();
        f.Frame1.setVisible(true);
        const std::pair<ui::TextBox*, const char*> values[] = {
            {&f.Text12, "JA1ABC"}, {&f.Text32, "100-0001"}, {&f.Text33, "東京都"}, {&f.Text34, "千代田区"},
            {&f.Text35, "JA1ABD"}, {&f.Text36, "100101"},   {&f.Text37, "PM95"},   {&f.Text38, "m1"},
            {&f.Text39, "m2"}};
        for (const auto& [box, text] : values) {
            box->setText(QString::fromUtf8(text));
            box->setBackColor(kLightYellow);
        }
        return f;
    }
    // Compares the program's focused control with this one by address, so only that exact control
    // counts as focused.
    bool focused(const ui::Control& c) { return program->focused() == &c; }
};

TEST_F(ClearLabels, memoAndGridLabels_emptyTheirBox_whileTheCaptionHidesUntilTheRelease)
{
    struct Case {
        ui::Label Form1::*label;
        ui::TextBox Form1::*box;
    };
    const Case cases[] = {{&Form1::Label18, &Form1::Text38}, {&Form1::Label20, &Form1::Text39}, {&Form1::Label92, &Form1::Text37}};
    for (const Case& c : cases) {
        Form1& f = filled();
        ui::Label& label = f.*c.label;
        ui::TextBox& box = f.*c.box;
        // The caption must hide while the button is down and come back only on release.
        ASSERT_TRUE(input->mouseDown(label));
        EXPECT_FALSE(label.Visible()) << label.name().toStdString();
        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(box.BackColor(), kWhite);
        EXPECT_TRUE(focused(box)) << label.name().toStdString();
        ASSERT_TRUE(input->release(label));
        EXPECT_TRUE(label.Visible()) << label.name().toStdString();
    }
}

TEST_F(ClearLabels, qth1_emptiesTheWholeAddress_andTheJccMark)
{
    Form1& f = filled();
    f.Label91.setBackColor(0x00FFFF);
    ASSERT_TRUE(input->click(f.Label102));
    // Text38 and Text39 are not in this list: the address caption empties the address, grid and
    // the box beside the grid, but leaves the memos.
    for (ui::TextBox* box : {&f.Text32, &f.Text33, &f.Text34, &f.Text36, &f.Text37}) {
        EXPECT_EQ(box->Text(), "") << box->name().toStdString();
        // Unlike the single-box captions, this one keeps the boxes' tint rather than whitening
        // them.
        EXPECT_EQ(box->BackColor(), kLightYellow) << box->name().toStdString();
    }
    EXPECT_EQ(f.Text38.Text(), "m1");
    EXPECT_EQ(f.Label91.BackColor(), kWhite);
    EXPECT_TRUE(focused(f.Text33));
}

TEST_F(ClearLabels, postalAndCall_offerTheCorrectionSave_withTheirStatus)
{
    struct Case {
        ui::Label Form1::*label;
        ui::TextBox Form1::*box;
        const char* status;
        ui::Color boxColour;
    };
    // The postal box turns white, while the call correction box keeps its light yellow.
    const Case cases[] = {{&Form1::Label14, &Form1::Text32, " 郵便番号 ", kWhite},
                          {&Form1::Label19, &Form1::Text35, " CALL 訂正 ", kLightYellow}};
    for (const Case& c : cases) {
        Form1& f = filled();
        // Hiding Command14 and Label21 first lets the case prove that the click itself shows them.
        f.Command14.setVisible(false);
        f.Command14.setEnabled(false);
        f.Label21.setVisible(false);
        program->module1.sMODE = QStringLiteral("ST");
        // The card shows a stored record: the first of a log of one.
        program->module1.iRECCNT = 1;
        f.shown.recno = 1;
        ASSERT_TRUE(input->click(f.*c.label));
        EXPECT_EQ((f.*c.box).Text(), "") << c.status;
        EXPECT_EQ((f.*c.box).BackColor(), c.boxColour) << c.status;
        EXPECT_TRUE(focused(f.*c.box)) << c.status;
        EXPECT_TRUE(f.Command14.Visible());
        EXPECT_TRUE(f.Command14.Enabled());
        EXPECT_TRUE(f.Label21.Visible());
        EXPECT_EQ(f.Label21.Caption(), c.status);
        EXPECT_EQ(f.Label21.ForeColor(), 0xFF0000u);
        EXPECT_EQ(f.Text12.Text(), "JA1ABC") << "the call on the card stays";
    }
}

TEST_F(ClearLabels, hover_lightsTheCaption_exceptSomeWhileTheCallPromptShows)
{
    struct Case {
        ui::Label Form1::*label;
        bool litUnderPrompt;
    };
    const Case cases[] = {{&Form1::Label14, false}, {&Form1::Label19, false}, {&Form1::Label18, false},
                          {&Form1::Label20, false}, {&Form1::Label92, true},  {&Form1::Label102, true}};
    for (const Case& c : cases) {
        Form1& f = filled();
        ui::Label& label = f.*c.label;
        // Reset before each move, so the second check cannot pass on the tint left by the first.
        label.setBackColor(kWhite);
        ASSERT_TRUE(input->mouseMove(label));
        EXPECT_EQ(label.BackColor(), kHover) << label.name().toStdString();
        label.setBackColor(kWhite);
        // With the prompt showing, only Label92 and Label102 still light.
        form<Form6>().Show();
        ASSERT_TRUE(input->mouseMove(label));
        EXPECT_EQ(label.BackColor(), c.litUnderPrompt ? kHover : kWhite) << label.name().toStdString();
        form<Form6>().Hide();
    }
}

}  // namespace
