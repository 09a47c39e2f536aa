// "新規発行" and the call prompt: a new card opens the prompt over a blanked card, "新規取消"
// abandons it, and the prompt's Enter hands a call of five characters or more to the call box.
#include "card_log_fixture.h"

#include "editor/form15.h"
#include "lists/window/form10.h"
#include "mainwin/entry/form6.h"

#include <initializer_list>

using namespace plovane;
using testing_support::Contact;

namespace {

// Builds logs whose last record alone carries the call JR2LST, so a test can tell the last record
// from what the call box shows.
class NewCard : public testing_support::CardLog {
protected:
    // count must be at least 1, since log.back() needs an element. Every record except the last
    // has call JA1AAA.
    void logOf(int count) {
        std::vector<Contact> log(size_t(count), Contact{"JA1AAA"});
        log.back() = Contact{"JR2LST", "2024/06/30"};
        makeLog(log);
    }
    // Returns null when no Form6 is loaded. The tests treat null as the prompt being closed.
    Form6* prompt() { return static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6"))); }
};

TEST_F(NewCard, start_onALogOf41_opensThePromptForRecord42) {
    logOf(41);
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));

    ASSERT_TRUE(prompt() && prompt()->Visible());
    Form6& p = *prompt();
    // The prompt numbers the card to be issued, 41 + 1, in seven digits. The card number stays
    // 000041 in six digits.
    EXPECT_EQ(p.Label5.Caption(), "0000042");
    EXPECT_EQ(p.Label5.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(p.Label5.BackColor(), 0x000000u);
    EXPECT_EQ(p.Label1.Caption(), "交信局追加登録");
    EXPECT_EQ(p.Label4.Caption(), "HD Recod No");
    EXPECT_EQ(p.Top(), f.Top() + 6500);
    EXPECT_EQ(p.Left(), f.Left() + 3600);
    EXPECT_EQ(p.Text1.IMEMode, ui::imeAlpha);
    EXPECT_TRUE(p.Text1.hasFocus());

    EXPECT_EQ(M().sMODE, "HK");
    EXPECT_EQ(M().sMODE2, "BB");
    // The browser stays on the last existing record while the new card is open.
    EXPECT_EQ(M().iRECNO, 41);
    EXPECT_EQ(M().sQSLI[114], "000041");
    EXPECT_EQ(f.Tag, "41");
    EXPECT_EQ(f.Top(), 1000);
    EXPECT_EQ(f.Left(), 2000);
    EXPECT_EQ(f.Height(), 9160);

    EXPECT_EQ(f.Command5.Caption(), "新規取消");
    EXPECT_TRUE(f.Command5.Enabled());
    // Every other command and both scrollbars are disabled, so Command5, now reading 新規取消, is the
    // only way out of the new card.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Command2, &f.Command3, &f.Command4, &f.Command6, &f.Command11,
                                                              &f.Command26, &f.Command27, &f.HScroll1, &f.HScroll2})
        EXPECT_FALSE(c->Enabled()) << c->name().toStdString();
    EXPECT_TRUE(f.Label21.Visible());
    EXPECT_EQ(f.Label21.Caption(), " 追 加 保 存 ");

    // The last record's band, mode, power and card number stay; the contact's fields are empty.
    EXPECT_EQ(f.Combo1.Text(), "  144");
    EXPECT_EQ(f.Text5.Text(), "");
    EXPECT_EQ(f.Combo2.Text(), "SSB");
    EXPECT_EQ(f.Text8.Text(), "50");
    EXPECT_EQ(f.Text6.Text(), "000041");
    for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text12, &f.Text28, &f.Text29, &f.Text30, &f.Text31, &f.Text35,
                             &f.Text40, &f.Text41, &f.Text43})
        EXPECT_EQ(box->Text(), "") << box->name().toStdString();
    EXPECT_EQ(f.Label84.Caption(), "");
    EXPECT_EQ(f.Text12.BackColor(), 0xFFFFC0u);
    EXPECT_EQ(f.Label33.BackColor(), 0xFF0000u);
    EXPECT_EQ(f.Label33.ForeColor(), 0xFF0000u);
    EXPECT_EQ(f.Text43.BackColor(), 0xFF0000u);

    // Default flags: our QSO, JST, please, no card, no route.
    const std::pair<ui::CheckBox*, int> flags[] = {{&f.Check1, 1}, {&f.Check2, 0}, {&f.Check3, 1},  {&f.Check4, 0},
                                                   {&f.Check5, 1}, {&f.Check6, 0}, {&f.Check7, 0},  {&f.Check8, 1},
                                                   {&f.Check9, 0}, {&f.Check10, 0}, {&f.Check11, 0}, {&f.Check12, 0}};
    for (const auto& [box, value] : flags) EXPECT_EQ(box->Value(), value) << box->name().toStdString();
}

// A log holding only the ZZ0DMY record of 2000/01/01 is treated as empty. The prompt then shows
// 000001 in six digits and keeps its own title and colour.
TEST_F(NewCard, start_onAnEmptyLog_keepsThePromptsDesign) {
    makeLog({{"ZZ0DMY", "2000/01/01"}});
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->Label5.Caption(), "000001");
    EXPECT_EQ(prompt()->Label1.Caption(), "Mirelka");
    EXPECT_EQ(prompt()->Label5.BackColor(), 0xFFFFC0u);
    EXPECT_EQ(f.Command5.Caption(), "新規取消");
    EXPECT_EQ(M().sMODE, "HK");
}

// Each case is a log size and the first record of the list range after cancelling. The range runs
// back 500 records from the last one and stops at 1: 600 gives 100, while 300 gives 1.
TEST_F(NewCard, secondClick_abandonsTheCard_andShowsTheLastRecord) {
    struct Case {
        int count;
        int from;
    };
    for (const Case c : {Case{600, 100}, Case{300, 1}}) {
        logOf(c.count);
        Form1& f = browse();
        ASSERT_TRUE(input->click(f.Command5));
        // The second click on Command5, which now reads 新規取消, abandons the new card.
        ASSERT_TRUE(input->click(f.Command5));
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(M().sMODE, "F0");
        EXPECT_EQ(M().iLSTFROM, c.from) << c.count;
        EXPECT_EQ(M().iLSTTO, c.count);
        EXPECT_EQ(M().iRECNO, c.count);
        EXPECT_EQ(f.Text12.Text(), "JR2LST");
        EXPECT_EQ(f.Command5.Caption(), "新規発行");
        EXPECT_TRUE(f.Command5.Enabled());
        EXPECT_FALSE(f.Command2.Enabled());
        EXPECT_TRUE(f.Command3.Enabled());
        EXPECT_TRUE(f.HScroll2.Enabled());
        EXPECT_EQ(f.Command27.Caption(), "D↓");
        // Label33 shows the record count without padding, for example "600".
        EXPECT_EQ(f.Label33.Caption(), QString::number(c.count));
        EXPECT_EQ(f.Text43.BackColor(), 0xFFFFFFu);
        EXPECT_FALSE(f.Label21.Visible());
    }
}

TEST_F(NewCard, promptEnter_handsTheTrimmedUpperCaseCallToTheCallBox) {
    logOf(5);
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    // The leading and trailing spaces are trimmed and the letters uppercased, so the call box gets
    // ZZ1ABC. SelStart 6 puts the caret after its six characters.
    typeAndEnter(prompt()->Text1, QStringLiteral("  zz1abc "));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(f.Text12.Text(), "ZZ1ABC");
    EXPECT_EQ(M().sFINDCALL, "ZZ1ABC");
    EXPECT_EQ(f.Text12.SelStart(), 6);
    EXPECT_TRUE(f.Text12.hasFocus());
    EXPECT_EQ(M().sMODE, "HK");
    EXPECT_TRUE(hitLines().isEmpty()) << "the search waits for Enter in the call box";
    EXPECT_FALSE(f.Command5.Enabled());
    EXPECT_EQ(f.Command5.Caption(), "新規発行");
    EXPECT_FALSE(f.Command2.Enabled()) << "QSL保存 waits for a field";
    EXPECT_TRUE(f.Command11.Enabled());
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_EQ(f.Text12.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f.Label27.Caption(), "5");
}

TEST_F(NewCard, promptEnter_withAShortCall_showsTheTypingSlipBanner) {
    logOf(5);
    Form1& f = browse();
    // Each entry is under five characters after trimming: "ZZ1A" has 4, the empty entry 0 and " ab
    // " 2.
    for (const char* typed : {"ZZ1A", "", " ab "}) {
        // Browsing to record 2 before each new card shows that a short call goes back to the last
        // record, 5, not to the record the card began on.
        ASSERT_TRUE(input->scroll(f.HScroll2, 2));  // the new card begun on another record
        ASSERT_TRUE(input->click(f.Command5));
        typeAndEnter(prompt()->Text1, QString::fromUtf8(typed));
        EXPECT_EQ(prompt(), nullptr) << typed;
        EXPECT_EQ(f.Label65.Caption(), "　誤字入力ミス　") << typed;
        EXPECT_TRUE(f.Label65.Visible());
        EXPECT_EQ(M().sMODE, "F0");
        EXPECT_EQ(f.Text12.Text(), "JR2LST") << "the last record is shown again";
        EXPECT_EQ(f.HScroll2.Value(), 5) << "the browser stands on the record shown";
        EXPECT_TRUE(f.HScroll2.Enabled());
        for (ui::CommandButton* b : {&f.Command3, &f.Command4, &f.Command6, &f.Command18, &f.Command26})
            EXPECT_TRUE(b->Enabled()) << b->name().toStdString();
        // The card shows the last record again: there is nothing to issue, and "QSL保存" would
        // append a copy of that record under a new card number.
        EXPECT_FALSE(f.Command2.Enabled());
        // The click on the disabled button reports false. A record count still at 5 shows that
        // nothing was appended.
        EXPECT_FALSE(input->click(f.Command2));
        EXPECT_EQ(M().iRECCNT, 5);
        ASSERT_TRUE(f.Timer4.Enabled());
        // The tick hides the banner and stops Timer4, so the next round starts with the timer off.
        input->tick(f.Timer4);
        EXPECT_FALSE(f.Label65.Visible());
        EXPECT_EQ(f.Label65.Caption(), "");
        EXPECT_FALSE(f.Timer4.Enabled());
    }
}

// A name typed on the new card while the prompt waits for the call: a slip of a call asks before
// the card is given up for the last record; No keeps the name, the prompt and its call.
TEST_F(NewCard, promptEnter_withAShortCall_asksForWhatWasTypedOnTheCard) {
    logOf(5);
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    ASSERT_TRUE(input->typeText(f.Text41, QStringLiteral("Hanako")));
    // No comes before Yes, so the Yes round runs on the card that the No round kept.
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        const size_t asked = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(answer);
        // The No round left ZZ1A in the prompt, so the box is cleared before typing again.
        prompt()->Text1.setText(QString());
        typeAndEnter(prompt()->Text1, QStringLiteral("ZZ1A"));
        // Each short Enter asks exactly one question.
        ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QStringLiteral("入力中の新しい交信はまだ保存されていません。")));
        if (answer == ui::vbNo) {
            EXPECT_EQ(f.Text41.Text(), "Hanako");
            ASSERT_NE(prompt(), nullptr);
            EXPECT_TRUE(prompt()->Visible());
            EXPECT_EQ(prompt()->Text1.Text(), "ZZ1A");
        } else {
            EXPECT_EQ(prompt(), nullptr);
            EXPECT_EQ(f.Text12.Text(), "JR2LST") << "given up for the last record";
        }
    }
}

// The status label pressed during a new card goes back to the record the card began on and ends
// the new card: the window browses that record, with nothing left to issue from it.
TEST_F(NewCard, statusLabelDuringANewCard_goesBackAndEndsTheNewCard) {
    logOf(5);
    Form1& f = browse();
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));
    ASSERT_TRUE(input->click(f.Command5));
    // JR2NEW has six characters, so it is handed over. The Enter in the call box then runs the
    // search, and the mode stays HK.
    typeAndEnter(prompt()->Text1, QStringLiteral("JR2NEW"));
    input->key(f.Text12, ui::vbKeyReturn);
    ASSERT_EQ(M().sMODE, "HK");
    ASSERT_TRUE(f.Label21.Visible());
    ASSERT_TRUE(input->mouseDown(f.Label21));
    EXPECT_EQ(M().sMODE, "");
    EXPECT_EQ(f.shownRecord(), 2);
    EXPECT_EQ(f.HScroll2.Value(), 2);
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_FALSE(f.Command24.Enabled());
    EXPECT_TRUE(f.Command5.Enabled());
    // The refused click and the unchanged count show that going back appended nothing.
    EXPECT_FALSE(input->click(f.Command2));
    EXPECT_EQ(M().iRECCNT, 5);
}

TEST_F(NewCard, promptEnter_inAModeOfNoHandOver_leavesThePromptOpen) {
    logOf(5);
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    // The mode is changed after the prompt opens. In CR mode the prompt's Enter hands nothing over
    // and keeps the typed call.
    M().sMODE = QStringLiteral("CR");
    typeAndEnter(prompt()->Text1, QStringLiteral("ZZ1ABC"));
    ASSERT_NE(prompt(), nullptr);
    EXPECT_TRUE(prompt()->Visible());
    EXPECT_EQ(prompt()->Text1.Text(), "ZZ1ABC");
}

TEST_F(NewCard, promptForTheContactEditor_dragTurnsAddingIntoCorrecting) {
    logOf(5);
    Form15& editor = form<Form15>();
    editor.Show();
    M().sMODE = QStringLiteral("F15HK");
    Form6& p = form<Form6>();
    p.Show();
    // Pressing the prompt's form changes the mode from F15HK to F15.
    ASSERT_TRUE(input->mouseDownForm(p));
    EXPECT_EQ(M().sMODE, "F15");
    EXPECT_FALSE(editor.Command3.Enabled()) << "the editor's add-save waits for the call";
    // A six-character call passes the five-character minimum. It enables the editor's Command3 and
    // Form8, and it is stored as sFINDCALL.
    typeAndEnter(p.Text1, QStringLiteral("JA1ABC"));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_TRUE(editor.Command3.Enabled());
    EXPECT_TRUE(form<Form8>().Enabled());
    EXPECT_EQ(M().sFINDCALL, "JA1ABC");
}

TEST_F(NewCard, promptForTheContactEditor_shortCallIsReportedInTheListWindow) {
    logOf(5);
    // The editor holds record 4; the list's last pick was another row.
    int four = 4;
    form<Form10>().GETF15(four);
    M().sMODE = QStringLiteral("F15HK");
    // The list's last pick names record 2, while the editor holds record 4.
    M().sPKREC = QStringLiteral("000002");
    Form6& p = form<Form6>();
    p.Show();
    // JA1 is three characters, so it counts as a slip and is reported on Form8's Label18.
    typeAndEnter(p.Text1, QStringLiteral("JA1"));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(form<Form8>().Label18.Caption(), "　誤字入力ミス　");
    EXPECT_EQ(form<Form15>().Frame1.Caption(), "交信局 入力 / 訂正     RecdNo 000004") << "the header numbers the record the editor holds";
    EXPECT_EQ(M().sMODE, "F0");
    // The main window's banner is not raised for a slip made in the editor.
    EXPECT_FALSE(f1().Label65.Visible() && f1().Label65.Caption() == "　誤字入力ミス　") << "the main window is not told";
}

TEST_F(NewCard, promptLoadedWithoutAMode_showsTheCountItself) {
    logOf(7);
    // With no mode set, loading the prompt shows the record count without padding and sets sSRCHST
    // to NN.
    M().sMODE.clear();
    EXPECT_EQ(form<Form6>().Label5.Caption(), "7");
    EXPECT_EQ(M().sSRCHST, "NN");
}

TEST_F(NewCard, wholeRoad_promptThenEnterInTheCallBox_searchesInNewCardMode) {
    logOf(5);
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    // The lowercase entry becomes JR2LST. The Enter in the call box then finds record 5 once and
    // moves focus to Text29.
    typeAndEnter(prompt()->Text1, QStringLiteral("jr2lst"));
    input->key(f.Text12, ui::vbKeyReturn);
    EXPECT_EQ(hitLines(), QStringList{"001-000005--06/30"});
    EXPECT_EQ(f.Label21.Caption(), " 1 回交信 ");
    EXPECT_TRUE(f.Text29.hasFocus());
    EXPECT_EQ(M().sMODE, "HK");
}

// Window places read from a damaged station file are held within the screen's twips range.
TEST_F(NewCard, start_withDamagedWindowPlaceItems_placesTheWindowWithinBounds) {
    struct Case { const char* top; const char* left; int shownTop, shownLeft; };
    // The top and left items are read as numbers and held to ±32767: 1E30 gives 32767 and -1E30
    // gives -32767. Non-numeric or empty text reads as 0, and a leading space is accepted, so "
    // 1500" gives 1500.
    const Case cases[] = {{"1E30", "-1E30", 32767, -32767}, {"abc", " 1500", 0, 1500}, {"99999999999", "", 32767, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        // The fixture is rebuilt for each case because the place items must be set before the
        // window is opened.
        TearDown();
        SetUp();
        logOf(3);
        M().sQSLI[28] = QString::fromUtf8(c.top);
        M().sQSLI[29] = QString::fromUtf8(c.left);
        Form1& f = browse();
        ASSERT_TRUE(input->click(f.Command5));
        EXPECT_EQ(f.Top(), c.shownTop);
        EXPECT_EQ(f.Left(), c.shownLeft);
        ASSERT_TRUE(prompt());
        // The prompt's offset is added after the top is held in range. For 1E30 the prompt sits at
        // 32767 + 6500 = 39267.
        EXPECT_EQ(prompt()->Top(), c.shownTop + 6500);
    }
}

}  // namespace
