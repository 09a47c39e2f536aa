// The call-box search: call box 1 or 2 empties the card for a call to search and brings the
// record back when pressed again.
#include "browsing_fixture.h"
#include "mainwin/entry/form6.h"

using namespace plovane;

namespace {

class CallBoxSearch : public testing_support::BrowsingLog {
protected:
    // Six records are made, so record 3 is JA1CCC, record 5 is JA1EEE, and the newest, record 6,
    // is JA1FFF.
    void SetUp() override {
        BrowsingLog::SetUp();
        makeLog({{"JA1AAA"}, {"JA1BBB"}, {"JA1CCC"}, {"JA1DDD"}, {"JA1EEE"}, {"JA1FFF"}});
    }
};

// Pressed from record 3, either box sets sMODE to "F1" and keeps 3 in Tag and sQSLI[130] for the
// way back. Box 1 expects card number 000007, one more than the six records; box 2 expects 000003,
// the shown record's number.
TEST_F(CallBoxSearch, eitherBox_emptiesTheCard_andKeepsTheRecordShown) {
    struct Case {
        bool firstBox;
        const char* cardNumber;
    };
    for (const Case c : {Case{true, "000007"}, Case{false, "000003"}}) {
        // onRecord resets the beep count, so the single beep expected below is the press's own.
        Form1& f = onRecord(3);
        // sMODE2 is filled first so that its clearing by the press can be seen.
        M().sMODE2 = QStringLiteral("BB");
        ASSERT_TRUE(input->mouseDown(c.firstBox ? f.Label84 : f.Label85));
        EXPECT_EQ(M().sMODE, "F1");
        EXPECT_EQ(M().sMODE2, "");
        EXPECT_EQ(f.Tag, "3");
        EXPECT_EQ(M().sQSLI[130], "3");
        for (ui::TextBox* box : {&f.Text1, &f.Text12, &f.Text28, &f.Text29, &f.Text33, &f.Text35, &f.Text38, &f.Text40})
            EXPECT_EQ(box->Text(), "") << box->name().toStdString();
        EXPECT_EQ(f.Label84.Caption(), "");
        EXPECT_EQ(f.Label89.Caption(), "");
        EXPECT_EQ(f.Text6.Text(), c.cardNumber);
        EXPECT_EQ(f.Label112.Caption(), c.cardNumber);
        EXPECT_TRUE(f.Command24.Enabled());
        EXPECT_TRUE(f.Command11.Enabled());
        EXPECT_EQ(program->focused(), &f.Text12);
        EXPECT_EQ(f.Label58.Caption(), "-------- QSL Rcod 選択 ---------");
        EXPECT_EQ(svc.beeper.count, 1);
        EXPECT_EQ(M().iRECNO, 3);
    }
}

// The second press returns to record 3 even after a scroll to 5 in between. Box 1 leaves
// Command5's caption as set here; box 2 changes it to QSL発行 and puts the focus on that button.
TEST_F(CallBoxSearch, secondPress_bringsTheRecordBack_box2FocusingTheNewCardButton) {
    for (bool firstBox : {true, false}) {
        Form1& f = onRecord(3);
        f.Command5.setCaption(QStringLiteral("新規発行"));
        ui::Label& box = firstBox ? f.Label84 : f.Label85;
        ASSERT_TRUE(input->mouseDown(box));
        ASSERT_TRUE(input->scroll(f.HScroll2, 5));  // browsing meanwhile does not change what comes back
        ASSERT_TRUE(input->mouseDown(box));
        EXPECT_EQ(M().sMODE, "");
        EXPECT_EQ(M().iRECNO, 3);
        EXPECT_EQ(f.HScroll2.Value(), 3);
        EXPECT_EQ(f.Text12.Text(), "JA1CCC");
        EXPECT_FALSE(f.Command24.Enabled());
        EXPECT_FALSE(f.Command14.Visible());
        EXPECT_TRUE(f.HScroll2.Enabled());
        EXPECT_FALSE(f.Label21.Visible());
        EXPECT_EQ(f.Command5.Caption(), firstBox ? "新規発行" : "QSL発行");
        if (!firstBox) EXPECT_EQ(program->focused(), &f.Command5);
    }
}

// Pressed while the new card's prompt is open, the box gives up the new card: the prompt goes, the
// window browses again, and the second press brings back the record the card was abandoned to.
TEST_F(CallBoxSearch, pressOverTheNewCardPrompt_givesUpTheNewCard) {
    for (bool firstBox : {true, false}) {
        // From the newest record, Command5 opens the Form6 prompt; a box press hides it and starts
        // the search mode, and the second press restores JA1FFF with every browsing button on
        // again.
        Form1& f = onRecord(6);
        ASSERT_TRUE(input->click(f.Command5));
        ASSERT_TRUE(form<Form6>().Visible());
        ui::Label& box = firstBox ? f.Label84 : f.Label85;
        ASSERT_TRUE(input->mouseDown(box));
        const ui::Form* prompt = program->loadedForm(QStringLiteral("Form6"));
        EXPECT_FALSE(prompt && prompt->Visible());
        EXPECT_EQ(M().sMODE, "F1");
        EXPECT_EQ(f.Command5.Caption(), "新規発行");
        ASSERT_TRUE(input->mouseDown(box));
        EXPECT_EQ(M().sMODE, "");
        EXPECT_EQ(f.Text12.Text(), "JA1FFF");
        for (ui::CommandButton* b : {&f.Command3, &f.Command4, &f.Command6, &f.Command26, &f.Command27, &f.Command11})
            EXPECT_TRUE(b->Enabled()) << b->name().toStdString();
        EXPECT_TRUE(f.HScroll2.Enabled());
    }
}

// After one on/off cycle, a jump to record 5 through Text43 leaves the mode at F1; the press on
// box 2 then returns to record 3, the one kept before the jump, not to 5.
TEST_F(CallBoxSearch, afterARecordJump_thePressSwitchesOff_toTheKeptRecord) {
    Form1& f = onRecord(3);
    ASSERT_TRUE(input->mouseDown(f.Label84));
    ASSERT_TRUE(input->mouseDown(f.Label84));
    ASSERT_TRUE(input->mouseDown(f.Text43));
    typeAndEnter(f.Text43, QStringLiteral("5"));
    ASSERT_EQ(M().sMODE, "F1");
    ASSERT_TRUE(input->mouseDown(f.Label85));
    EXPECT_EQ(M().sMODE, "");
    EXPECT_EQ(M().iRECNO, 3);
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
}

// Once a call search has run (mode CR), the press starts a new search with an empty call box
// instead of bringing a record back.
TEST_F(CallBoxSearch, afterTheCallSearch_thePressEmptiesTheCardAgain) {
    Form1& f = onRecord(3);
    ASSERT_TRUE(input->mouseDown(f.Label84));
    typeAndEnter(f.Text12, QStringLiteral("JA1EEE"));
    ASSERT_EQ(M().sMODE, "CR");
    ASSERT_TRUE(input->mouseDown(f.Label84));
    EXPECT_EQ(M().sMODE, "F1");
    EXPECT_EQ(f.Text12.Text(), "");
}

TEST_F(CallBoxSearch, keptNumberThatIsNoRecord_switchingOff) {
    struct Case {
        const char* kept;
        int recno;
        const char* call;
    };
    // No number reloads nothing; a number past the log brings the newest record back.
    const Case cases[] = {{"0", 0, ""}, {"", 0, ""}, {"40", 6, "JA1FFF"}};
    for (const Case& c : cases) {
        Form1& f = onRecord(3);
        ASSERT_TRUE(input->mouseDown(f.Label85));
        M().sQSLI[130] = QString::fromUtf8(c.kept);
        ASSERT_TRUE(input->mouseDown(f.Label85));
        EXPECT_EQ(M().iRECNO, c.recno) << c.kept;
        EXPECT_EQ(f.Text12.Text(), c.call) << c.kept;
        EXPECT_EQ(M().sMODE, "");
    }
}

}  // namespace
