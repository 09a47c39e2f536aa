// The postcard address window: its instruction lines, the postal code spread over the seven boxes,
// the Enter chain through the address lines, the name handed back, closing and dragging.
#include "card_face_fixture.h"
#include "move_recorder.h"

#include "mainwin/card/form3.h"

#include <gtest/gtest.h>

using namespace card_test;
using plovane::Form3;

namespace {

// Fixture that fills the hand-over strings with blank-padded values before showing the address
// window, so tests can check that each value is trimmed when it reaches a box; the contact's
// postal field is then set to "old code" so a test can tell whether the window wrote it.
class AddressWindow : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        // A fatal failure in the base set-up leaves no usable card face, so the form lookup and
        // Show are skipped.
        if (HasFatalFailure()) return;
        m->sWKF = QStringLiteral(" 横浜市中区 ");
        m->sADRNO = QStringLiteral(" 1-2-3 ");
        m->sQRA = QStringLiteral(" 山田 ");
        a = &form<Form3>();
        // Show runs inside runEvent so the window's load handler executes as an event, the way it
        // would on screen.
        program->runEvent([&] { a->Show(); });
        f->Text32.setText(QStringLiteral("old code"));
    }
    // Reads the seven digit boxes in order and writes "_" for each empty one, so a spread code
    // compares as one string: "12345" leaves the last two boxes empty and reads "12345__".
    QString boxes() {
        QString digits;
        for (ui::TextBox* b : {&a->Text2, &a->Text3, &a->Text4, &a->Text5, &a->Text6, &a->Text7, &a->Text8})
            digits += b->Text().isEmpty() ? QStringLiteral("_") : b->Text();
        return digits;
    }
    Form3* a = nullptr;
};

TEST_F(AddressWindow, load_setsTheRedInstructionLines) {
    EXPECT_EQ(a->Label5.Caption(), "赤線内、範囲を決めて180度回転後葉書面へ移動後貼付けです");
    EXPECT_EQ(a->Label8.Caption(), "書き込後(PrintScreen)を押す、Paint起動で貼付てす");
    // 0x0000FF is the red of the test's name in the colour order the captions use.
    EXPECT_EQ(a->Label5.ForeColor(), 0x0000FFu);
}

TEST_F(AddressWindow, postalCode_isSpreadOverTheBoxes_andPlainCodesReachTheContact) {
    const struct {
        const char* typed;
        const char* boxes;
        const char* contactCode;
        const char* lastFour;
    } cases[] = {
        {"1234567", "1234567", "1234567", "4567"},
        {"123-4567", "1234567", "old code", "kept"},
        {"123 4567", "1234567", "old code", "kept"},
        {"12-4567", "12-4567", "12-4567", "4567"},  // seven characters: plain, the dash in a box
        {"12345", "12345__", "12345", "2345"},
        {"", "_______", "", ""},
    };
    // Every case resets the contact's code and sWKG first. A code with a dash or a space fills the
    // boxes but leaves "old code" and "kept" alone; seven plain characters, even with a dash among
    // them, reach the contact as typed, and sWKG takes the last four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f->Text32.setText(QStringLiteral("old code"));
        m->sWKG = QStringLiteral("kept");
        a->Label4.setVisible(true);
        a->Text9.setText(u8(c.typed));
        ASSERT_TRUE(input->key(a->Text9, ui::vbKeyReturn));
        EXPECT_EQ(boxes(), u8(c.boxes));
        EXPECT_EQ(f->Text32.Text(), u8(c.contactCode));
        EXPECT_EQ(m->sWKG, u8(c.lastFour));
        // Whatever was typed, Enter hides the label, keeps the code box visible but empty, loads
        // the trimmed first address line and moves the focus there.
        EXPECT_FALSE(a->Label4.Visible());
        EXPECT_TRUE(a->Text9.Visible());
        EXPECT_EQ(a->Text9.Text(), "");
        EXPECT_EQ(a->Text1.Text(), "横浜市中区");
        EXPECT_EQ(focusedName(), "Text1");
    }
}

// Typed with the input method on, full-width digits and "－" are the code's half-width ones; a code
// the contact's postal field (8 bytes) cannot hold is told, spread nowhere and never cut.
TEST_F(AddressWindow, postalCode_fullWidthIsFolded_andACodeTooLongIsRefused) {
    const struct {
        const char* typed;
        const char* boxes;
        const char* contactCode;
        bool refused;
    } cases[] = {
        {"１２３４５６７", "1234567", "1234567", false},
        {"１２３－４５６７", "1234567", "old code", false},
        {"１２３-4567", "1234567", "old code", false},
        {"12345678", "1234567", "12345678", false},  // eight bytes: the field's width
        {"123456789", "_______", "old code", true},
        {"１２３４５６７８９", "_______", "old code", true},
        {"あいうえお", "_______", "old code", true},
        {"〒123456", "_______", "old code", true},  // the save's dash would make it nine bytes
    };
    // Each refusal raises a message, and answering it automatically keeps the loop from stopping
    // on a dialog.
    svc.dialogs.autoAnswerOk = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f->Text32.setText(QStringLiteral("old code"));
        for (ui::TextBox* b : {&a->Text2, &a->Text3, &a->Text4, &a->Text5, &a->Text6, &a->Text7, &a->Text8}) b->setText(QString());
        a->Text9.setText(QString());
        // typeText, unlike setText, goes through the typing path, so the full-width folding is
        // exercised.
        ASSERT_TRUE(input->typeText(a->Text9, u8(c.typed)));
        // Counting the dialogs before Enter lets each case require exactly one new message when
        // refused and none otherwise.
        const size_t told = svc.dialogs.shown().size();
        ASSERT_TRUE(input->key(a->Text9, ui::vbKeyReturn));
        EXPECT_EQ(boxes(), u8(c.boxes));
        EXPECT_EQ(f->Text32.Text(), u8(c.contactCode));
        ASSERT_EQ(svc.dialogs.shown().size(), told + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(svc.dialogs.shown().back().title, " 郵便番号");
            EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(u8("郵便番号 は 8 バイト")));
            EXPECT_EQ(focusedName(), "Text9") << "the code stays to be put right";
            EXPECT_FALSE(a->Text9.Text().isEmpty());
        }
    }
}

TEST_F(AddressWindow, enterChain_reloadsEachBoxFromTheHandOver_andHandsTheNameBack) {
    // With an empty code, this Enter only moves the focus on to the first address line.
    ASSERT_TRUE(input->key(a->Text9, ui::vbKeyReturn));
    a->Text1.setText(QString());
    ASSERT_TRUE(input->key(a->Text1, ui::vbKeyReturn));
    EXPECT_EQ(focusedName(), "Text1") << "an empty first line keeps the focus";
    a->Text1.setText(QStringLiteral("edited"));
    a->Text10.setText(QStringLiteral("replaced"));
    ASSERT_TRUE(input->key(a->Text1, ui::vbKeyReturn));
    // The second line is reloaded from the hand-over, trimmed from " 1-2-3 " to "1-2-3", whatever
    // it held before.
    EXPECT_EQ(a->Text10.Text(), "1-2-3");
    EXPECT_EQ(a->Text1.BackColor(), 0xFFFFFFu);
    ASSERT_TRUE(input->key(a->Text10, ui::vbKeyReturn));
    EXPECT_EQ(a->Text11.Text(), "山田");
    EXPECT_EQ(focusedName(), "Text11");

    // The button starts disabled, so the check below shows that handing the name back enables it
    // and focuses it.
    f->Command18.setEnabled(false);
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    expectAll({{"Text40.Text", "山田"}, {"Text41.Text", "山田"}, {"sREC(2)", "山田"}, {"Command18.Enabled", "True"}});
    // The box shows the name followed by two spaces and the honorific, while the card's boxes and
    // sREC(2) get the bare name.
    EXPECT_EQ(a->Text11.Text(), "山田  様");
    EXPECT_EQ(program->focused(), &f->Command18);

    // A second Enter hands back the name alone: the honorific is shown after it, never stored in
    // the boxes that hold the record's name.
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    expectAll({{"Text40.Text", "山田"}, {"Text41.Text", "山田"}, {"sREC(2)", "山田"}});
    EXPECT_EQ(a->Text11.Text(), "山田  様");
    // A name that merely ends in the character keeps it.
    a->Text11.setText(QStringLiteral("様様"));
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    EXPECT_EQ(f->Text41.Text(), "様様");
}

// The card's name boxes hold the record's ten bytes: a longer name is told and handed nowhere, so
// the card never shows (and a save never stores) a name cut without a word.
TEST_F(AddressWindow, nameLongerThanTheField_isTold_andTheCardKeepsItsName) {
    f->Text40.setText(QStringLiteral("山田"));
    f->Text41.setText(QStringLiteral("山田"));
    m->sREC[2] = QStringLiteral("山田");
    // "山田太郎次郎" is six full-width characters, 12 bytes, over the 10-byte limit the message quotes.
    a->Text11.setText(QStringLiteral("山田太郎次郎  様"));
    svc.dialogs.autoAnswerOk = true;
    const size_t shown = svc.dialogs.shown().size();
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    ASSERT_EQ(svc.dialogs.shown().size(), shown + 1);
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "NAME は 10 バイト（全角 5 文字）までしか記録できません。今 12 バイトあります。短くしてから Enter を押してください。カードの名前は変えていません。");
    expectAll({{"Text40.Text", "山田"}, {"Text41.Text", "山田"}, {"sREC(2)", "山田"}});
    EXPECT_EQ(a->Text11.Text(), "山田太郎次郎  様");
    EXPECT_EQ(program->focused(), &a->Text11);
}

// An empty box changes nothing on the card, while a box of blanks empties the card's name and the
// record, and the box then shows just the honorific tail.
TEST_F(AddressWindow, nameBox_emptyKeepsTheFocus_blanksAloneEmptyTheMainWindowsName) {
    f->Text40.setText(QStringLiteral("ab"));
    a->Text11.setText(QString());
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    EXPECT_EQ(f->Text40.Text(), "ab");
    a->Text11.setText(QStringLiteral("   "));
    ASSERT_TRUE(input->key(a->Text11, ui::vbKeyReturn));
    EXPECT_EQ(f->Text40.Text(), "");
    EXPECT_EQ(m->sREC[2], "");
    EXPECT_EQ(a->Text11.Text(), "  様");
}

TEST_F(AddressWindow, digitBoxes_enterMovesOn_fromTheSecondBox_andTheLastPutsTheCodeBoxAway) {
    // The first digit box has no Enter handler, so the focus does not move to the second box.
    ASSERT_TRUE(input->key(a->Text2, ui::vbKeyReturn));
    EXPECT_NE(focusedName(), "Text3") << "the first box has no Enter";
    ASSERT_TRUE(input->key(a->Text3, ui::vbKeyReturn));
    EXPECT_EQ(focusedName(), "Text4");
    a->Text1.setText(QStringLiteral("QTH"));
    // Enter in the last digit box hides the label and the code box and empties the first address
    // line, even when it held text.
    ASSERT_TRUE(input->key(a->Text8, ui::vbKeyReturn));
    EXPECT_FALSE(a->Label4.Visible());
    EXPECT_FALSE(a->Text9.Visible());
    EXPECT_EQ(a->Text1.Text(), "");
    EXPECT_EQ(focusedName(), "Text1");
}

TEST_F(AddressWindow, cls_showsTheEntryPanel_andUnloads_stampBoxPressHidesIt) {
    // Pressing the stamp frame hides it.
    ASSERT_TRUE(input->mouseDown(a->Frame2));
    EXPECT_FALSE(a->Frame2.Visible());
    f->Frame4.setVisible(false);
    // Command1 shows the main window's entry panel again and unloads the address window.
    ASSERT_TRUE(input->click(a->Command1));
    EXPECT_TRUE(f->Frame4.Visible());
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form3")));
}

TEST_F(AddressWindow, backgroundPress_dragsWithTheLeftButtonOnly) {
    // The recorder logs each beginMove request. It is detached at the end because it is a local
    // that goes out of scope.
    MoveRecorder moves;
    program->setObserver(&moves);
    // A right-button press on the background must not ask for a move; only the left press does,
    // once, for Form3.
    ASSERT_TRUE(input->mouseDownForm(*a, ui::vbRightButton));
    EXPECT_TRUE(moves.moved.isEmpty());
    ASSERT_TRUE(input->mouseDownForm(*a, ui::vbLeftButton));
    EXPECT_EQ(moves.moved, QStringList{QStringLiteral("Form3")});
    program->setObserver(nullptr);
}

}  // namespace
