// The QSL flag boxes pressed as a user presses them: pairs, route rotation, the received box and
// the no-card look.
#include "app/programs.h"
#include "lists/detail/form7.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Drives Form1's flag boxes through input clicks, with the main window shown and the frames
// holding the boxes made visible.
class FlagBoxes : public testing_support::ProgramTest<Program> {
protected:
    // The base SetUp must run first so that program and input exist before Form1 is fetched.
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        Form1& f = form<Form1>();
        // Shown inside runEvent so that the Show and visibility changes run as an event would run
        // them.
        program->runEvent([&] {
            f.Show();
            f.Frame1.setVisible(true);
            f.Frame4.setVisible(true);
        });
    }
    Form1& f() { return form<Form1>(); }
    // Clears all ten flag boxes before ticking the given ones, so each case in a loop starts from
    // the same state whatever the previous press left.
    void tick(std::initializer_list<ui::CheckBox*> on) {
        for (ui::CheckBox* c : {&f().Check1, &f().Check2, &f().Check5, &f().Check6, &f().Check7, &f().Check8,
                                &f().Check9, &f().Check10, &f().Check11, &f().Check12})
            c->setValue(ui::vbUnchecked);
        for (ui::CheckBox* c : on) c->setValue(ui::vbChecked);
    }
    // Reads Check9 to Check12 as the letters I, D, J and T in that order. With only Check10 and
    // Check12 ticked it gives "DT", and with none it gives "".
    QString routes() {
        QString out;
        const char* letters = "IDJT";
        int i = 0;
        for (ui::CheckBox* c : {&f().Check9, &f().Check10, &f().Check11, &f().Check12}) {
            if (c->Value() == ui::vbChecked) out += QLatin1Char(letters[i]);
            ++i;
        }
        return out;
    }
};

TEST_F(FlagBoxes, routePresses_rotateAndSwitchTheNewCardButton) {
    struct Case {
        const char* before;  // routes ticked before the press
        int pressed;         // 0 I, 1 D, 2 J, 3 T
        const char* after;
        bool newCardEnabled;
    };
    // Example: {"I", 1, "D", true} ticks Check9, presses Check10, and expects only D ticked with
    // Command5 enabled.
    const Case cases[] = {
        {"I", 1, "D", true}, {"", 3, "T", true}, {"I", 0, "J", false},
        {"T", 3, "I", false}, {"D", 1, "", false}, {"J", 2, "", false},
    };
    for (const Case& c : cases) {
        ui::CheckBox* boxes[] = {&f().Check9, &f().Check10, &f().Check11, &f().Check12};
        // Check8 and Check6 are ticked each time so that the checks after the press show that a
        // route press clears them and leaves Check5 ticked.
        tick({&f().Check8, &f().Check6});
        for (int i = 0; i < 4; ++i)
            if (QString::fromUtf8(c.before).contains(QLatin1Char("IDJT"[i]))) boxes[i]->setValue(ui::vbChecked);
        // Made visible beforehand so that the press is seen to hide it.
        f().Label65.setVisible(true);
        ASSERT_TRUE(input->click(*boxes[c.pressed]));
        EXPECT_EQ(routes(), c.after) << c.before << " pressed " << c.pressed;
        EXPECT_EQ(f().Command5.Enabled(), c.newCardEnabled) << c.before << " pressed " << c.pressed;
        EXPECT_EQ(f().Check5.Value(), ui::vbChecked);
        EXPECT_EQ(f().Check6.Value(), ui::vbUnchecked);
        EXPECT_EQ(f().Check8.Value(), ui::vbUnchecked);
        EXPECT_FALSE(f().Label65.Visible());
    }
}

// Check1 and Check2 form a pair: after each press at most one of them stays ticked.
TEST_F(FlagBoxes, pairs_endWithAtMostOneTicked_andARightPressDoesNotToggle) {
    tick({&f().Check1});
    ASSERT_TRUE(input->click(f().Check1));
    EXPECT_EQ(f().Check1.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().Check2.Value(), ui::vbUnchecked);
    ASSERT_TRUE(input->click(f().Check2));
    EXPECT_EQ(f().Check2.Value(), ui::vbChecked);
    tick({&f().Check1, &f().Check2});
    // With both boxes ticked, a right press leaves Check1 as it was, yet Check2 is cleared, so the
    // handler still ran.
    ASSERT_TRUE(input->click(f().Check1, ui::vbRightButton));
    EXPECT_EQ(f().Check1.Value(), ui::vbChecked) << "the right button runs the handler only";
    EXPECT_EQ(f().Check2.Value(), ui::vbUnchecked);
}

TEST_F(FlagBoxes, noCardBox_showsAndTakesBackTheNoCardLook) {
    // The stored number is 000057, and the card number expected once the mark is taken back is
    // 000058, one higher.
    program->module1.sQSLI[123] = QStringLiteral("000057");
    tick({&f().Check5, &f().Check7, &f().Check10});
    ASSERT_TRUE(input->click(f().Check8));
    EXPECT_EQ(f().Text6.Text(), "NoCard");
    EXPECT_EQ(f().Text6.BackColor(), 0x8080FFu);
    EXPECT_EQ(f().Label65.Caption(), "QSL CARD NO");
    EXPECT_EQ(f().Label112.Caption(), "NoCard");
    EXPECT_EQ(f().Check7.Value(), ui::vbUnchecked);
    EXPECT_EQ(routes(), "");
    // With the detailed list closed, the no-card press sets Form1 to 11840 by 9000. The last test
    // shows that it keeps its size while Form7 is open.
    EXPECT_EQ(f().Width(), 11840) << "the detailed list is closed";
    EXPECT_EQ(f().Height(), 9000);

    ASSERT_TRUE(input->click(f().Check8));
    EXPECT_EQ(f().Check8.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().Text6.Text(), "000058");
    EXPECT_EQ(f().Label112.Caption(), "000058");
    EXPECT_EQ(routes(), "I");
    EXPECT_EQ(f().Check5.Value(), ui::vbChecked);
    EXPECT_EQ(f().Check7.Value(), ui::vbUnchecked) << "taking the mark back does not tick received again";
    EXPECT_FALSE(f().Label65.Visible());
}

// A route chosen takes the no-card mark back as the no-card box does: the card shows the number
// the save stores, not the no-card word beside a ticked route.
TEST_F(FlagBoxes, routePressedOverTheNoCardMark_showsTheCardNumberAgain) {
    program->module1.sQSLI[123] = QStringLiteral("000057");
    tick({&f().Check5, &f().Check10});
    ASSERT_TRUE(input->click(f().Check8));
    ASSERT_EQ(f().Text6.Text(), "NoCard");
    ASSERT_TRUE(input->click(f().Check12));
    EXPECT_EQ(routes(), "T");
    EXPECT_EQ(f().Check8.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().Text6.Text(), "000058");
    EXPECT_EQ(f().Text6.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f().Label112.Caption(), "000058");
    EXPECT_EQ(f().Label69.ForeColor(), 0xFF0000u);
}

TEST_F(FlagBoxes, noCardBox_withTheDetailedListOpen_keepsTheWindowSize) {
    // Form7 is opened before the sizes are captured, so the comparison covers only the no-card
    // press.
    form<Form7>().Show();
    const int w = f().Width(), h = f().Height();
    ASSERT_TRUE(input->click(f().Check8));
    EXPECT_EQ(f().Width(), w);
    EXPECT_EQ(f().Height(), h);
}

}  // namespace
