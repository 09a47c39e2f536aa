// The main window dragged by its card face, title panel and "M", its place kept in items 28 and
// 29, and the title screen's layouts "A" and "B".
#include "card_face_fixture.h"
#include "move_recorder.h"

#include <gtest/gtest.h>

using namespace card_test;

namespace {

class WindowPlace : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        if (HasFatalFailure()) return;
        // The observer records drags. dropAt ends every drag with the window at left 2000, top
        // 1500.
        program->setObserver(&moves);
        moves.dropAt = [](ui::Form& w) { w.Move(2000, 1500); };
        // Move takes left then top. Items 28 and 29 hold top and left, here with the leading blank
        // the timer writes.
        f->Move(5115, 1260);
        m->sQSLI[28] = QStringLiteral(" 1260");
        m->sQSLI[29] = QStringLiteral(" 5115");
    }
    void TearDown() override {
        // The observer is detached before the fixture is torn down.
        program->setObserver(nullptr);
        CardFace::TearDown();
    }
    void expectPlace(const char* top, const char* left) { expectAll({{"sQSLI(28)", top}, {"sQSLI(29)", left}}); }
    MoveRecorder moves;
};

TEST_F(WindowPlace, cardFacePress_foldsTheToolRowAndSetsTheMode_draggingOnlyWithTheLeftButton) {
    // Right button first, then left; each pass resets the mode and the tool row. Only the left
    // button records a drag, but both fold the row to height 9150.
    for (const int button : {int(ui::vbRightButton), int(ui::vbLeftButton)}) {
        SCOPED_TRACE(button);
        m->sMODE = QStringLiteral("F1");  // browsing; a card being issued keeps its mode
        f->Line13.setVisible(true);
        f->Command27.setCaption(QStringLiteral("D↑"));
        ASSERT_TRUE(input->mouseDown(f->Frame1, button));
        EXPECT_EQ(moves.moved.size(), button == ui::vbLeftButton ? 1 : 0);
        EXPECT_EQ(f->Height(), 9150);
        expectAll({{"Command27.Caption", "D↓"}, {"Line13.Visible", "False"}, {"sMODE", "ST"}});
    }
    // The left-button drag moved the window, yet the items still hold the old place.
    EXPECT_EQ(f->Left(), 2000);
    expectPlace(" 1260", " 5115");  // kept by the next mouse-over or tick
}

TEST_F(WindowPlace, cardFacePress_closesTheDetailedList) {
    // Form7 is loaded first, so the press has a list to close.
    program->form(QStringLiteral("Form7"));
    ASSERT_TRUE(input->mouseDown(f->Frame1, ui::vbRightButton));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form7")));
}

TEST_F(WindowPlace, titlePanelMove_withTheLeftButton_dragsAndKeepsTheNewPlace) {
    f->Frame3.setVisible(true);
    // A move with the left button drags and stores the drop place without a blank. A later move
    // without a button stores the current place and does not drag.
    ASSERT_TRUE(input->mouseMove(f->Frame3, ui::vbLeftButton));
    EXPECT_EQ(moves.moved.size(), 1);
    expectPlace("1500", "2000");
    f->Move(3000, 700);
    ASSERT_TRUE(input->mouseMove(f->Frame3));
    EXPECT_EQ(moves.moved.size(), 1) << "no button, no drag";
    expectPlace("700", "3000");
}

TEST_F(WindowPlace, handlePress_dragsWithoutKeepingThePlace_theTimerKeepsItWithABlank) {
    // The handle drags the window to top 1500 but leaves the items alone; the Timer1 tick then
    // stores the place with a leading blank.
    ASSERT_TRUE(input->mouseDown(f->Label107));
    EXPECT_EQ(f->Top(), 1500);
    expectPlace(" 1260", " 5115");
    f->Timer1.setEnabled(true);
    input->tick(f->Timer1);
    expectPlace(" 1500", " 2000");
}

TEST_F(WindowPlace, mouseOverThePanels_andAPressOnTheBackground_keepThePlace) {
    f->Frame2.setVisible(true);
    f->Label89.setBackColor(0x00FFFF);
    f->Move(100, 200);
    // Each mouse-over, and the press on the form, stores the current place without a blank and
    // starts no drag; Frame1 also whitens Label89.
    ASSERT_TRUE(input->mouseMove(f->Frame1));
    expectPlace("200", "100");
    EXPECT_EQ(f->Label89.BackColor(), 0xFFFFFFu);
    f->Move(300, 400);
    ASSERT_TRUE(input->mouseMove(f->Frame2));
    expectPlace("400", "300");
    f->Move(500, 600);
    ASSERT_TRUE(input->mouseDownForm(*f));
    expectPlace("600", "500");
    EXPECT_TRUE(moves.moved.isEmpty());
}

TEST_F(WindowPlace, layoutA_thenB_leavesTheDarkBackgroundAndTheWatchPanel) {
    f->Frame3.setVisible(true);
    f->Frame7.setVisible(false);
    // Layout A widens the window to 11880 by 8160 and starts Timer5. Layout B narrows it to 5780
    // and stops Timer5; both keep the dark background and Frame7.
    ASSERT_TRUE(input->click(f->Option4));
    EXPECT_EQ(f->Width(), 11880);
    EXPECT_EQ(f->Height(), 8160);
    EXPECT_EQ(f->BackColor(), 0x404040u);
    expectAll({{"Frame4.Visible", "False"}, {"Frame7.Visible", "True"}, {"Timer5.Enabled", "True"},
               {"Option4.Value", "True"}, {"Check8.Visible", "True"}, {"Line6.Visible", "True"},
               {"Shape1.Left", "380"}, {"Shape1.Width", "5000"}});
    ASSERT_TRUE(input->click(f->Option5));
    EXPECT_EQ(f->Width(), 5780);
    EXPECT_EQ(f->BackColor(), 0x404040u);
    expectAll({{"Timer5.Enabled", "False"}, {"Option4.Value", "False"}, {"Option5.Value", "True"},
               {"Check8.Visible", "False"}, {"Line3.Visible", "False"}, {"Frame7.Visible", "True"},
               {"Line6.Visible", "True"}});
}

TEST_F(WindowPlace, titleClick_restoresTheTitle) {
    f->Frame3.setVisible(true);
    f->Label45.setCaption(QStringLiteral("other"));
    // A click on the title caption puts back its fixed text after another text was set.
    ASSERT_TRUE(input->click(f->Label45));
    EXPECT_EQ(f->Label45.Caption(), "アマチュア無線 Mirelka");
}

}  // namespace
