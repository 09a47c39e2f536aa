// The entry states' button sets: which buttons each state switches, and that leaving a state for
// browsing gives every button back.
#include "app/programs.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Gives each test the main window from withoutLoad<Form1>(); the tests then call applyButtonSet on
// it directly, with no clicks or events in between.
class ButtonSets : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
    }
};

// The eight controls that NewCardPrompt turns off are checked again after Browse. The second list
// swaps Command2 for Command5 because Browse leaves Command2 off until a new card is started.
TEST_F(ButtonSets, newCardPrompt_disablesTheOtherActions_andBrowseGivesThemBack) {
    Form1& f = form<Form1>();
    applyButtonSet(f, EntryState::NewCardPrompt);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Command3, &f.Command4, &f.Command6, &f.Command26,
                                                              &f.Command27, &f.Command11, &f.HScroll2, &f.Command2})
        EXPECT_FALSE(c->Enabled()) << c->name().toStdString();
    EXPECT_TRUE(f.Command5.Enabled());
    EXPECT_EQ(f.Command5.Caption(), "新規取消");

    // Browse is applied on top of NewCardPrompt with no reset, so each check below shows what
    // Browse itself sets and not what a fresh form had.
    applyButtonSet(f, EntryState::Browse);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Command3, &f.Command4, &f.Command6, &f.Command26,
                                                              &f.Command27, &f.Command11, &f.HScroll2, &f.Command5})
        EXPECT_TRUE(c->Enabled()) << c->name().toStdString();
    EXPECT_FALSE(f.Command2.Enabled()) << "QSL保存 waits for a new card";
    EXPECT_FALSE(f.Command24.Enabled());
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_EQ(f.Command5.Caption(), "新規発行");
    EXPECT_EQ(f.Text43.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f.Text43.ForeColor(), 0xFF0000u);
}

// Each case names a state and one control by name. When shows is set, enabled holds the expected
// Visible value instead of Enabled: for example, {SearchRun, "Option2", false, true} means Option2
// is hidden after SearchRun.
TEST_F(ButtonSets, eachState_setsItsColumn_andLeavesTheRest) {
    struct Case {
        EntryState state;
        const char* control;
        bool enabled;  // or shown, for the controls whose showing changes
        bool shows;
    };
    const Case cases[] = {
        {EntryState::NewCardEntry, "Command5", false, false},
        {EntryState::NewCardEntry, "Command3", true, false},
        {EntryState::SearchRun, "Command24", true, false},
        {EntryState::SearchRun, "Command28", false, false},
        {EntryState::SearchRun, "Option2", false, true},
        {EntryState::SearchAndCorrect, "Command14", true, true},
        {EntryState::SearchAndCorrect, "Command11", true, false},
        {EntryState::SearchAndCorrect, "HScroll2", false, false},
        {EntryState::SearchAndCorrect, "Option3", false, true},
    };
    for (const Case& c : cases) {
        Form1& f = form<Form1>();
        // Browse is applied before each case, so no case depends on the state the previous case
        // left behind.
        applyButtonSet(f, EntryState::Browse);
        applyButtonSet(f, c.state);
        // The control is looked up by the name in the table, and ASSERT_NE stops the test if the
        // form has no control of that name.
        ui::Control* ctl = f.control(QString::fromUtf8(c.control));
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(c.shows ? ctl->Visible() : ctl->Enabled(), c.enabled) << c.control << " in state " << int(c.state);
    }
    // Command18 is turned off by hand after Browse; SearchRun must leave it off, which shows that
    // a set changes only its own controls.
    Form1& f = form<Form1>();
    applyButtonSet(f, EntryState::Browse);
    f.Command18.setEnabled(false);
    applyButtonSet(f, EntryState::SearchRun);
    EXPECT_FALSE(f.Command18.Enabled()) << "a state that leaves a button alone does not touch it";
}

}  // namespace
