// Record navigation: the browser's change step, "T" and "E", and the jump to a typed record number.
#include "browsing_fixture.h"
#include "mainwin/entry/form6.h"

using namespace plovane;

namespace {

// The calls in record order: kCalls[recno - 1] is the call Text12 should show for record recno.
// The list must stay in step with the log that SetUp builds.
const QStringList kCalls{"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD", "JA1EEE"};

// Gives every test a fresh five-record log, so record 5 is both the last record and the record
// count.
class Navigation : public testing_support::BrowsingLog {
protected:
    void SetUp() override {
        BrowsingLog::SetUp();
        makeLog({{"JA1AAA"}, {"JA1BBB"}, {"JA1CCC"}, {"JA1DDD"}, {"JA1EEE"}});
    }
    // Writes a name beginning with "*" into row recno of Form8's grid. The tests below expect that
    // record to show the delete banner when the browser lands on it.
    void markDeleted(int recno) {
        form<Form8>().MSHFlexGrid2.setTextMatrix(recno, QslCol::NAME, QStringLiteral("*Taro"));
    }
};

TEST_F(Navigation, largeStep_followsTheRecordCount) {
    Form1& f = onRecord(5);
    // Each pair is a record count and the LargeChange it should give. The counts sit on both sides
    // of each boundary: 499 gives 1 but 500 gives 10, 2999 gives 10 but 3000 gives 100, and 29999
    // gives 300 but 30000 gives 500.
    const std::pair<int, int> cases[] = {{499, 1}, {500, 10}, {2999, 10}, {3000, 100}, {9999, 200}, {29999, 300}, {30000, 500}};
    // The target switches between 2 and 3, so every scroll moves the browser off the value it
    // already holds.
    int to = 2;
    for (const auto& [count, step] : cases) {
        // Only the count changes, not the log. LargeChange is read again after each scroll.
        M().iRECCNT = count;
        ASSERT_TRUE(input->scroll(f.HScroll2, to));
        EXPECT_EQ(f.HScroll2.LargeChange, step) << count;
        to = to == 2 ? 3 : 2;
    }
}

TEST_F(Navigation, scrolling_showsTheRecord_withItsNumbers_andLeavesANewCard) {
    Form1& f = onRecord(5);
    // Sets up the state a browse must clear: a Tag naming record 5, an enabled QSL保存 and an open
    // Form6.
    f.Tag = QStringLiteral("5");
    f.Command2.setEnabled(true);
    form<Form6>().Show();
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(f.Text12.Text(), "JA1BBB");
    // Text43, Text6 and Label112 pad the record number to six digits, while Label33 shows it bare.
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_EQ(f.Label33.Caption(), "2");
    EXPECT_EQ(f.Text6.Text(), "000002");
    EXPECT_EQ(f.Label112.Caption(), "000002");
    EXPECT_FALSE(f.Option2.Value());
    EXPECT_FALSE(f.Option3.Value());
    EXPECT_EQ(f.Tag, "") << "a Tag naming the last record is let go";
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
    EXPECT_EQ(f.Text29.BackColor(), 0xC0FFFFu);
}

TEST_F(Navigation, deletedRecord_showsTheBanner_onlyWhenBrowsedOnto) {
    Form1& f = onRecord(5);
    markDeleted(3);
    ASSERT_TRUE(input->scroll(f.HScroll2, 3));
    EXPECT_TRUE(f.Label65.Visible());
    EXPECT_EQ(f.Label65.Caption(), "削除フアイル");
    EXPECT_EQ(f.Label65.ForeColor(), 0x0000FFu);
    EXPECT_TRUE(f.Timer4.Enabled());
    // The banner's timer runs once before the next scroll, and after that scroll the banner is
    // hidden.
    input->tick(f.Timer4);
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));
    EXPECT_FALSE(f.Label65.Visible());
}

TEST_F(Navigation, deletedRecordsBanner_goesWhenBrowsedOnBeforeItsTimer_orAfterTheDeleteMark) {
    Form1& f = onRecord(5);
    markDeleted(3);
    ASSERT_TRUE(input->scroll(f.HScroll2, 3));
    ASSERT_TRUE(f.Label65.Visible());
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));  // before the banner's timer ticks
    EXPECT_FALSE(f.Label65.Visible());
    EXPECT_EQ(f.Label65.Caption(), "");
    // The delete mark's banner has no timer.
    ASSERT_TRUE(input->scroll(f.HScroll2, 3));
    // Raises the banner with the spaced caption and without starting Timer4. The scroll to 4 must
    // still hide it.
    program->runEvent([&] {
        f.Label65.setVisible(true);
        f.Label65.setCaption(QStringLiteral("削 除 フアイル"));
    });
    ASSERT_TRUE(input->scroll(f.HScroll2, 4));
    EXPECT_FALSE(f.Label65.Visible());
}

TEST_F(Navigation, firstAndLast_showTheEndRecords_andSelectTheirOption) {
    Form1& f = onRecord(5);
    // Option2 jumps to record 1 and Option3 to record 5. Only one of the two stays selected.
    ASSERT_TRUE(input->click(f.Option2));
    EXPECT_EQ(f.HScroll2.Value(), 1);
    EXPECT_EQ(f.Text12.Text(), "JA1AAA");
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_FALSE(f.Option3.Value());
    ASSERT_TRUE(input->click(f.Option3));
    EXPECT_EQ(f.HScroll2.Value(), 5);
    EXPECT_EQ(f.Text12.Text(), "JA1EEE");
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Option2.Value());
}

// The record is shown again by the browser's own step: the card shows a stored contact, which
// "QSL保存" does not store again.
TEST_F(Navigation, first_whenAlreadyShown_showsTheRecordAgainAsBrowsingDoes) {
    Form1& f = onRecord(5);
    ASSERT_TRUE(input->click(f.Option2));
    f.Text12.setText(QStringLiteral("typed"));
    f.Command2.setEnabled(true);
    // The answer is queued first because the typed call and the enabled QSL保存 make the press ask
    // before giving the typed call up.
    svc.dialogs.queueAnswer(ui::vbYes);  // the typed call is given up
    // Option2 is already selected by the click above, so this press shows record 1 again rather
    // than changing the option.
    ASSERT_TRUE(input->mouseDown(f.Option2));
    EXPECT_EQ(f.Text12.Text(), "JA1AAA");
    EXPECT_FALSE(f.Command2.Enabled());
}

// A one-record log makes record 1 both ends. The press selects Option3 and leaves Option2 cleared.
TEST_F(Navigation, singleRecord_isTheLastNotTheFirst) {
    makeLog({{"JA1AAA"}});
    Form1& f = browse();
    ASSERT_TRUE(input->mouseDown(f.Option3));
    EXPECT_EQ(f.HScroll2.Value(), 1);
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_FALSE(f.Option2.Value());
}

TEST_F(Navigation, typedNumber_jumpsThere_orToTheLastRecordWithASecondBeep) {
    struct Case {
        const char* typed;
        int recno;
        bool refused;
    };
    // Each case is the typed text, the record expected and whether the entry is refused. "0002"
    // and "1.6" both land on record 2. Empty, zero, out-of-range, negative, non-numeric and
    // overlong entries all end on record 5, the last one.
    const Case cases[] = {{"3", 3, false}, {"0002", 2, false}, {"1.6", 2, false}, {"5", 5, false},
                          {"", 5, true},   {"0", 5, true},      {"99", 5, true},     {"-2", 5, true},
                          {"x", 5, true},  {"99999999999", 5, true}};
    // Holds the beeps a valid jump to record 5 makes. The "5" case comes before every refused case
    // in the array, so the baseline is set before the refused cases are checked against it.
    int beepsOnto5 = 0;
    for (const Case& c : cases) {
        // Each case starts again on record 2, so landing on record 5 is a visible move.
        Form1& f = onRecord(2);
        M().sMODE = QStringLiteral("ST");
        ASSERT_TRUE(input->mouseDown(f.Text43));  // the press empties the box
        EXPECT_EQ(f.Text43.Text(), "");
        // The count is cleared after the press, so only the typing and the Enter are counted.
        svc.beeper.count = 0;
        typeAndEnter(f.Text43, QString::fromUtf8(c.typed));
        EXPECT_EQ(M().iRECNO, c.recno) << c.typed;
        EXPECT_EQ(f.HScroll2.Value(), c.recno) << c.typed;
        EXPECT_EQ(f.Text43.Text(), sixDigits(c.recno)) << c.typed;
        EXPECT_EQ(f.Text12.Text(), kCalls[c.recno - 1]) << c.typed;
        if (!c.refused && c.recno == 5) beepsOnto5 = svc.beeper.count;
        // A refused entry gives one beep more than a valid jump to record 5.
        if (c.refused) EXPECT_EQ(svc.beeper.count, beepsOnto5 + 1) << c.typed;
        EXPECT_EQ(M().sMODE, "F1");
        EXPECT_EQ(program->focused(), &f.HScroll2);
        EXPECT_EQ(f.Height(), 9150);
    }
}

// A search-and-correct mode with a selected hit pointing at record 4. Browsing to record 2 must
// mark the status and unselect the hit list.
TEST_F(Navigation, searchAndCorrect_marksTheStatus_andUnselectsTheHitList) {
    Form1& f = onRecord(5);
    M().sMODE = QStringLiteral("SK");
    Form5& hits = form<Form5>();
    hits.List1.AddItem(QStringLiteral("001-000004-24/05/03"));
    hits.List1.setListIndex(0);
    M().sHITNO[1] = QStringLiteral(" 4");
    hits.Show();
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));
    EXPECT_EQ(f.Label21.BackColor(), 0xC0FFC0u);
    EXPECT_EQ(f.Label21.ForeColor(), 0xFF0000u);
    EXPECT_EQ(f.Label21.Caption(), " QSL 一部訂正 ");
    EXPECT_EQ(hits.List1.ListIndex(), -1);
    EXPECT_EQ(f.Text43.Text(), "000002") << "the browsed record, not the first hit";
}

}  // namespace
