// The window model's Windows semantics: which assignments run handlers, forms loaded on touch and
// discarded on Unload, focus refusal, and the event order of the user-input entry points.
#include "demo_program.h"
#include "platform/text/vbdate.h"
#include "platform/ui/input.h"
#include "program_test.h"
#include "test_services.h"
#include "tests/support/qstring_print.h"

#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using ui::UserInput;

namespace {

// Fixture for every test below: it starts the demo program, then empties the log so that start-up
// events never appear in a test's expected lines.
class UiTest : public ProgramTest<DemoProgram> {
protected:
    // Touches the demo form through form<>. Called after an Unload, it reaches the form loaded
    // again, which the forms tests show carries its design values.
    DemoForm& demo() { return form<DemoForm>(); }
    // Returns the events logged so far and empties the log, so each later check sees only what
    // happened after this call.
    QStringList takeLog() {
        QStringList l = program->log;
        program->log.clear();
        return l;
    }
    // The base SetUp runs before start() so the program starts inside the prepared fixture.
    void SetUp() override {
        ProgramTest::SetUp();
        start();
        // Cleared after start() so the start-up window's load and focus events stay out of every
        // test's expected log.
        program->log.clear();
    }
};

// ---- assignments from code

struct AssignCase {
    // Printed with a failing expectation to identify the case.
    const char* name;
    // Runs the assignments from code against the freshly loaded form.
    std::function<void(DemoForm&)> assign;
    // The exact handler lines the assignments must log, in order; an empty list means no handler
    // may run.
    QStringList expected;
};

// Each case either changes a value once or assigns the same value twice, and the second, unchanged
// assignment must log nothing more.
TEST_F(UiTest, assignmentFromCode_runsHandlerOnlyWhenValueChanges) {
    // Option1 starts selected, so selecting it again logs nothing. In "scroll max moves value",
    // the value 8 is above the new Max of 4, so it is pulled down to 4 and Change runs a second
    // time. In "combo index", index 2 shows the entry CW and logs only Click, without a Change.
    const std::vector<AssignCase> cases = {
        {"text changes", [](DemoForm& f) { f.Text1.setText("abc"); }, {"Text1.Change abc"}},
        {"same text again", [](DemoForm& f) { f.Text1.setText("abc"); f.Text1.setText("abc"); }, {"Text1.Change abc"}},
        {"check box on", [](DemoForm& f) { f.Check1.setValue(1); }, {"Check1.Click 1"}},
        {"check box same", [](DemoForm& f) { f.Check1.setValue(1); f.Check1.setValue(1); }, {"Check1.Click 1"}},
        {"option already on", [](DemoForm& f) { f.Option1.setValue(true); }, {}},
        {"option on clears partner silently", [](DemoForm& f) { f.Option2.setValue(true); }, {"Option2.Click"}},
        {"option off runs nothing", [](DemoForm& f) { f.Option1.setValue(false); }, {}},
        {"scroll value", [](DemoForm& f) { f.HScroll1.setValue(5); }, {"HScroll1.Change 5"}},
        {"scroll max moves value", [](DemoForm& f) { f.HScroll1.setValue(8); f.HScroll1.setMax(4); },
         {"HScroll1.Change 8", "HScroll1.Change 4"}},
        {"scroll max keeps value", [](DemoForm& f) { f.HScroll1.setMax(20); }, {}},
        {"list index", [](DemoForm& f) { f.List1.setListIndex(1); f.List1.setListIndex(1); }, {"List1.Click 1"}},
        {"combo text", [](DemoForm& f) { f.Combo1.setText("AM"); }, {"Combo1.Change AM"}},
        {"combo index shows entry, Click only", [](DemoForm& f) { f.Combo1.setListIndex(2); }, {"Combo1.Click CW"}},
        {"label caption runs nothing", [](DemoForm& f) { f.Label1.setCaption("x"); }, {}},
    };
    // Each case starts from a form loaded afresh. Otherwise an earlier case's value, such as Text1
    // already holding "abc", would turn a changing assignment into an unchanged one.
    for (const auto& c : cases) {
        // demo() loads the form if it is not loaded, so this works whether or not a previous case
        // left the form loaded.
        program->Unload(demo());
        DemoForm& f = demo();
        // The log is cleared after the reload so the new form's load events do not count as the
        // case's output.
        program->log.clear();
        c.assign(f);
        EXPECT_EQ(takeLog(), c.expected) << c.name;
    }
}

// Option1 and Option2 sit directly on the form, while Option3 and Option4 sit inside Frame1.
// Selecting an option clears only its partners in the same container.
TEST_F(UiTest, optionGroups_areTheOptionsOfOneContainer) {
    // Selecting the frame's Option3 must leave the form's selected Option1 alone.
    demo().Option3.setValue(true);
    EXPECT_TRUE(demo().Option1.Value()) << "the form's group is untouched by the frame's";
    // Option4 shares the frame with Option3, so selecting it clears Option3, and Option1 on the
    // form stays on.
    demo().Option4.setValue(true);
    EXPECT_FALSE(demo().Option3.Value());
    EXPECT_TRUE(demo().Option1.Value());
}

// Text1's MaxLength is 5 at design: "ABCDEFG" set from code keeps its first five letters, "ABCDE".
TEST_F(UiTest, maxLength_cutsTextSetByCodeAndTyping) {
    demo().Text1.setText("ABCDEFG");
    EXPECT_EQ(demo().Text1.Text(), "ABCDE");
    // Emptied first so the typed characters start from an empty box. Of the seven typed, the last
    // two are refused.
    demo().Text1.setText("");
    input->typeText(demo().Text1, "1234567");
    EXPECT_EQ(demo().Text1.Text(), "12345");
    // Lowering MaxLength to 3 cuts the existing "12345" down to "123" rather than only limiting
    // later input.
    demo().Text1.setMaxLength(3);
    EXPECT_EQ(demo().Text1.Text(), "123") << "a smaller MaxLength cuts the present text";
}

// The modify flag: set by the user's typing, deleting and pasting, cleared by any text the program
// sets (the same text included), and set again only by the program's own word.
TEST_F(UiTest, modified_followsTheUsersEditsNotTheProgramsText) {
    DemoForm& f = demo();
    // Shown before the user-input entry points are used on its box, as in the other input tests.
    f.Show();
    ui::TextBox& box = f.Text1;
    EXPECT_FALSE(box.Modified());
    box.setText("AB");
    EXPECT_FALSE(box.Modified());
    // Each edit returns whether the input entry point accepted it. ASSERT_TRUE stops the loop on a
    // refused edit, because the Modified check after it would mean nothing.
    const std::pair<const char*, std::function<bool()>> edits[] = {
        {"type", [&] { return input->typeText(box, "C"); }},
        {"backspace", [&] { return input->key(box, ui::vbKeyBack); }},
        {"paste", [&] {
             // The clipboard hook is set inside the edit so the paste inserts "D".
             input->readClipboard = [] { return QStringLiteral("D"); };
             return input->paste(box);
         }},
    };
    for (const auto& [what, edit] : edits) {
        // Each edit starts from "AB" with the caret at the end: typing gives "ABC", backspace
        // gives "A", and the paste gives "ABD".
        box.setText("AB");
        box.setSelStart(2);
        ASSERT_TRUE(edit()) << what;
        EXPECT_TRUE(box.Modified()) << what;
        // Setting the same text the box already holds still clears the flag.
        box.setText(box.Text());
        EXPECT_FALSE(box.Modified()) << what;
    }
    // From code, only this explicit call sets the flag again.
    box.setModified(true);
    EXPECT_TRUE(box.Modified());
}

// Setting the text logs a Change, which is discarded so it does not mix with the checks. Clear
// empties the list and the edit text and leaves no entry selected.
TEST_F(UiTest, comboClear_emptiesListAndText) {
    demo().Combo1.setText("FM");
    takeLog();
    demo().Combo1.Clear();
    EXPECT_EQ(demo().Combo1.ListCount(), 0);
    EXPECT_EQ(demo().Combo1.Text(), "");
    EXPECT_EQ(demo().Combo1.ListIndex(), -1);
}

// Max is held to the 16-bit signed maximum: 40000 is stored as 32767.
TEST_F(UiTest, scrollBar_keepsSixteenBitRange) {
    demo().HScroll1.setMax(40000);
    EXPECT_EQ(demo().HScroll1.Max(), 32767);
    // The value is held to the Max just stored, 32767, so 50000 also becomes 32767.
    demo().HScroll1.setValue(50000);
    EXPECT_EQ(demo().HScroll1.Value(), 32767);
}

// ---- forms

TEST_F(UiTest, form_loadsHiddenOnTouch_andAfresh_afterUnload) {
    // At first only the start-up form is loaded.
    EXPECT_FALSE(program->isLoaded("Other"));
    // Touching the form through form<> loads it without showing it.
    DemoOther& other = program->form<DemoOther>();
    EXPECT_TRUE(program->isLoaded("Other"));
    EXPECT_FALSE(other.Visible()) << "a touched form is loaded hidden";

    // A value set here must be gone after the unload and reload, which shows the form is rebuilt
    // from its design values.
    demo().Text1.setText("kept?");
    takeLog();
    // The unload runs as an event of its own, and its first logged line is the form's Unload
    // handler.
    program->runEvent([&] { program->Unload(demo()); });
    EXPECT_FALSE(program->isLoaded("Demo"));
    EXPECT_EQ(takeLog().front(), "Unload");
    EXPECT_EQ(demo().Text1.Text(), "") << "a form loaded again has its design values";
    // Checked after demo() touched the form again on the line before.
    EXPECT_EQ(program->loads, 2);
}

TEST_F(UiTest, unload_ofFormNotLoaded_doesNothing_andCanBeCancelled) {
    // Unloading a form that is not loaded must not load it, or do anything else.
    program->Unload("Other");
    EXPECT_FALSE(program->isLoaded("Other"));
    // This Tag makes the demo form's unload cancel, per the test's name: the form stays loaded
    // after the Unload call.
    demo().Tag = "keep";
    program->Unload(demo());
    EXPECT_TRUE(program->isLoaded("Demo"));
}

TEST_F(UiTest, end_stopsTheHandlerAtOnce_withoutUnloadEvents) {
    // The handler logs before and after End. Only "before" appears, so End leaves the handler at
    // once, and no Unload events follow it.
    demo().Command1.onClick = [&] {
        program->log << "before";
        program->End();
        program->log << "after";
    };
    // The click moves the focus to the button first, which logs Text1.LostFocus ahead of the
    // handler.
    input->click(demo().Command1);
    EXPECT_TRUE(program->ended());
    // The button took the focus from the box the shown window gave it first.
    EXPECT_EQ(takeLog(), (QStringList{"Text1.LostFocus", "before"}));
    EXPECT_FALSE(program->isLoaded("Demo"));
}

// Other is never touched, so the demo form is the only loaded window, and unloading it ends the
// program.
TEST_F(UiTest, unloadingTheLastWindow_endsTheProgram) {
    program->runEvent([&] { program->Unload(demo()); });
    EXPECT_TRUE(program->ended());
}

// ---- focus

// A window an event shows takes the keys on its first control that can take them once the event
// is over, unless the handler gave the focus somewhere itself after showing it; a window hidden
// again in the same event leaves them to the one shown before it; a disabled one takes none.
TEST_F(UiTest, windowShownByAnEvent_takesTheFocusOnItsFirstControl) {
    // Each case gives the handler to run in one event and the name of the form that must hold the
    // focus once that event is over.
    struct Case {
        const char* what;
        std::function<void(DemoForm&, DemoOther&)> handler;
        const char* focusedForm;
    } cases[] = {
        {"shown", [](DemoForm&, DemoOther& o) { o.Show(); }, "Other"},
        {"shown, then the handler's own choice", [](DemoForm& d, DemoOther& o) { o.Show(); d.Command1.SetFocus(); }, "Demo"},
        {"shown, then focus moved on from a box disabled",
         [](DemoForm& d, DemoOther& o) { d.Text1.SetFocus(); o.Show(); d.Text1.setEnabled(false); }, "Other"},
        {"shown and hidden again", [](DemoForm&, DemoOther& o) { o.Show(); o.Hide(); }, "Demo"},
        {"shown disabled", [](DemoForm&, DemoOther& o) { o.setEnabled(false); o.Show(); }, "Demo"},
    };
    for (const Case& c : cases) {
        // The reset runs as its own event so every case starts alike: Other unloaded, Demo's Text1
        // enabled, and the focus on Demo's Command1.
        program->runEvent([&] {
            program->Unload(QStringLiteral("Other"));
            demo().Text1.setEnabled(true);
            demo().Command1.SetFocus();
        });
        // Other is loaded hidden before the handler runs, so the handler only shows, hides or
        // disables it.
        DemoOther& other = program->form<DemoOther>();
        // The focus is read after runEvent returns, since the shown window takes it only once the
        // event is over.
        program->runEvent([&] { c.handler(demo(), other); });
        ASSERT_TRUE(program->focused()) << c.what;
        EXPECT_EQ(program->focused()->form().name(), QString::fromLatin1(c.focusedForm)) << c.what;
        // When Other takes the focus, it must be on Text1, the first control on it that can take
        // it.
        if (QString::fromLatin1(c.focusedForm) == QLatin1String("Other")) EXPECT_TRUE(other.Text1.hasFocus()) << c.what;
    }
}

TEST_F(UiTest, setFocus_refusedOnHiddenOrDisabledControls) {
    // The shown window has its first box focused; the focus is moved off it to start from none
    // there.
    ASSERT_TRUE(demo().Text1.hasFocus());
    // The log from this move is discarded, so the final checks see only the focus changes that
    // follow.
    demo().Command1.SetFocus();
    takeLog();
    DemoOther& other = program->form<DemoOther>();
    // Other is loaded but hidden, so the request is refused.
    other.Text1.SetFocus();
    EXPECT_FALSE(other.Text1.hasFocus()) << "hidden window";
    demo().Text1.setEnabled(false);
    demo().Text1.SetFocus();
    EXPECT_FALSE(demo().Text1.hasFocus()) << "disabled box";
    demo().Text1.setEnabled(true);
    // Option3 lies inside Frame1, so hiding the frame makes it unfocusable even though Option3
    // itself is visible and enabled.
    demo().Frame1.setVisible(false);
    demo().Option3.SetFocus();
    EXPECT_FALSE(demo().Option3.hasFocus()) << "inside a hidden frame";
    demo().Text1.SetFocus();
    EXPECT_TRUE(demo().Text1.hasFocus());
    // The three refused requests logged nothing. Only the accepted one logs GotFocus.
    EXPECT_EQ(takeLog(), QStringList{"Text1.GotFocus"});
    // Once Other is shown, its box can take the focus, and Demo's Text1 loses it.
    other.Show();
    other.Text1.SetFocus();
    EXPECT_EQ(takeLog(), QStringList{"Text1.LostFocus"});
}

// ---- user input

struct InputCase {
    // Printed with a failing expectation to identify the case.
    const char* name;
    // Gets the fixture, the freshly loaded and shown form, and the input entry points.
    std::function<void(UiTest&, DemoForm&, UserInput&)> act;
    // The exact event lines in delivery order; empty means the input must raise nothing.
    QStringList expected;
};

// In the check box cases, MouseDown logs value 0, so the box toggles only after the press, as
// Click logs 1; a right-button press toggles nothing and gives no Click. In the double click, the
// second press raises DblClick in place of a second MouseDown. In the typing case, 'a' (97) comes
// out as "A", the 'x' (120) is swallowed, and 'b' (98) goes in as typed. The key cases show that
// Enter and Esc go to the default and cancel buttons without a KeyPress.
TEST_F(UiTest, userInput_deliversEventsInWindowsOrder) {
    const std::vector<InputCase> cases = {
        {"check box click", [](UiTest&, DemoForm& f, UserInput& in) { in.click(f.Check1); },
         {"Check1.MouseDown 1 value 0", "Check1.MouseUp 1", "Check1.Click 1"}},
        {"check box right press does not toggle", [](UiTest&, DemoForm& f, UserInput& in) { in.click(f.Check1, ui::vbRightButton); },
         {"Check1.MouseDown 2 value 0", "Check1.MouseUp 2"}},
        {"label click", [](UiTest&, DemoForm& f, UserInput& in) { in.click(f.Label1); },
         {"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click"}},
        {"label hidden by its own press still gets MouseUp",
         [](UiTest&, DemoForm& f, UserInput& in) { f.Label1.Tag = "hide"; in.mouseDown(f.Label1); in.mouseUp(f.Label1); },
         {"Label1.MouseDown 1", "Label1.MouseUp 1"}},
        {"label double click", [](UiTest&, DemoForm& f, UserInput& in) { in.dblClick(f.Label1); },
         {"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click", "Label1.DblClick", "Label1.MouseUp 1"}},
        {"release away from the control gives no Click",
         [](UiTest&, DemoForm& f, UserInput& in) { in.mouseDown(f.Label1); in.release(f.Label1, ui::vbLeftButton, false); },
         {"Label1.MouseDown 1", "Label1.MouseUp 1"}},
        {"option click", [](UiTest&, DemoForm& f, UserInput& in) { in.click(f.Option2); }, {"Option2.Click"}},
        {"typing runs KeyPress then Change; KeyAscii 0 swallows, changed code goes in",
         [](UiTest&, DemoForm& f, UserInput& in) { f.Text1.SetFocus(); in.typeText(f.Text1, "axb"); },
         {"Text1.GotFocus", "Text1.KeyPress 97", "Text1.Change A", "Text1.KeyPress 120", "Text1.KeyPress 98", "Text1.Change Ab"}},
        {"Enter presses the default button", [](UiTest&, DemoForm& f, UserInput& in) { f.Text1.SetFocus(); in.key(f.Text1, ui::vbKeyReturn); },
         {"Text1.GotFocus", "Command1.Click"}},
        {"Esc presses the cancel button", [](UiTest&, DemoForm& f, UserInput& in) { f.Text1.SetFocus(); in.key(f.Text1, ui::vbKeyEscape); },
         {"Text1.GotFocus", "Command2.Click"}},
        {"Space presses the focused button", [](UiTest&, DemoForm& f, UserInput& in) { f.Command2.SetFocus(); in.key(f.Command2, ui::vbKeySpace); },
         {"Command2.Click"}},
        {"Space ticks the focused check box", [](UiTest&, DemoForm& f, UserInput& in) { f.Check1.SetFocus(); in.key(f.Check1, ui::vbKeySpace); },
         {"Check1.Click 1"}},
        {"Space selects the focused option button", [](UiTest&, DemoForm& f, UserInput& in) { f.Option2.SetFocus(); in.key(f.Option2, ui::vbKeySpace); },
         {"Option2.Click"}},
        {"Space held down presses the button once",
         [](UiTest&, DemoForm& f, UserInput& in) {
             f.Command2.SetFocus();
             in.key(f.Command2, ui::vbKeySpace);
             for (int n = 0; n < 3; ++n) in.key(f.Command2, ui::vbKeySpace, 0, true);
         },
         {"Command2.Click"}},
        {"Ctrl+Space presses nothing",
         [](UiTest&, DemoForm& f, UserInput& in) { f.Command2.SetFocus(); in.key(f.Command2, ui::vbKeySpace, ui::vbCtrlMask); }, {}},
        {"Enter reaches KeyPress without a default button",
         [](UiTest&, DemoForm& f, UserInput& in) { f.Command1.Default = false; f.Text1.SetFocus(); in.key(f.Text1, ui::vbKeyReturn); },
         {"Text1.GotFocus", "Text1.KeyPress 13"}},
        // The press selects the line under the mouse first: its MouseDown reads the line pressed.
        {"list pick", [](UiTest&, DemoForm& f, UserInput& in) { in.pick(f.List1, 2); },
         {"List1.Click 2", "List1.MouseDown 1 index 2", "List1.MouseUp 1"}},
        {"list pick whose Click hides the window raises no press on it",
         [](UiTest&, DemoForm& f, UserInput& in) {
             f.List1.onClick = [&f] { f.Hide(); };
             in.pick(f.List1, 2);
         },
         {}},
        {"list pick on the selected line", [](UiTest&, DemoForm& f, UserInput& in) { in.pick(f.List1, 1); in.pick(f.List1, 1); },
         {"List1.Click 1", "List1.MouseDown 1 index 1", "List1.MouseUp 1", "List1.MouseDown 1 index 1", "List1.MouseUp 1"}},
        {"combo drop-down pick raises Click only", [](UiTest&, DemoForm& f, UserInput& in) { in.pick(f.Combo1, 1); },
         {"Combo1.Click SSB"}},
        {"Backspace in the edit part of a combo takes the letter before the caret",
         [](UiTest&, DemoForm& f, UserInput& in) { in.typeText(f.Combo1, "FMX"); in.key(f.Combo1, ui::vbKeyBack); },
         {"Combo1.Change F", "Combo1.Change FM", "Combo1.Change FMX", "Combo1.Change FM"}},
        {"scroll", [](UiTest&, DemoForm& f, UserInput& in) { in.scroll(f.HScroll1, 3); }, {"HScroll1.Change 3"}},
        {"disabled control takes no input", [](UiTest&, DemoForm& f, UserInput& in) { f.Command1.setEnabled(false); in.click(f.Command1); }, {}},
        {"disabled form takes no input", [](UiTest&, DemoForm& f, UserInput& in) { f.setEnabled(false); in.click(f.Command1); }, {}},
        {"grid cell click", [](UiTest&, DemoForm& f, UserInput& in) { in.clickCell(f.Grid1, 2, 1); }, {"Grid1.Click 2 1"}},
        {"calendar day", [](UiTest&, DemoForm& f, UserInput& in) { in.clickDay(f.MonthView1, 46370); }, {"MonthView1.DateClick 46370"}},
    };
    // Each case unloads and reloads the form, then shows it so it can take input. The log is
    // cleared last, so the load and show events stay out of the expected lines.
    for (const auto& c : cases) {
        program->Unload(demo());
        DemoForm& f = demo();
        f.Show();
        program->log.clear();
        c.act(*this, f, *input);
        EXPECT_EQ(takeLog(), c.expected) << c.name;
    }
}

// The month calendar's keys move its day as the control does, across months and years, never past
// the days it shows, with no event; Enter picks the day reached as a click on it does.
TEST_F(UiTest, monthCalendarKeys_moveTheDay_andEnterPicksIt) {
    using plat::text::DateSerial;
    // DateSerial gives a date's serial day number, the same number Value holds and DateClick logs.
    // For example, Up from 3 December goes back seven days to 26 November, and PageDown from 31
    // January stops at 28 February. kFirstDay and kLastDay bound the days the control shows: Up
    // from kFirstDay + 3 stops at kFirstDay rather than three days before it, and Right on
    // kLastDay stays there.
    struct Case { const char* name; double from; int key; double to; } cases[] = {
        {"Right into the next year", DateSerial(2026, 12, 31), ui::vbKeyRight, DateSerial(2027, 1, 1)},
        {"Left", DateSerial(2026, 12, 14), ui::vbKeyLeft, DateSerial(2026, 12, 13)},
        {"Up a week back", DateSerial(2026, 12, 3), ui::vbKeyUp, DateSerial(2026, 11, 26)},
        {"Down a week on", DateSerial(2026, 12, 28), ui::vbKeyDown, DateSerial(2027, 1, 4)},
        {"PageDown to a shorter month", DateSerial(2027, 1, 31), ui::vbKeyPageDown, DateSerial(2027, 2, 28)},
        {"PageUp to a leap February", DateSerial(2028, 3, 31), ui::vbKeyPageUp, DateSerial(2028, 2, 29)},
        {"PageUp into the year before", DateSerial(2027, 1, 15), ui::vbKeyPageUp, DateSerial(2026, 12, 15)},
        {"Home", DateSerial(2026, 12, 14), ui::vbKeyHome, DateSerial(2026, 12, 1)},
        {"End", DateSerial(2028, 2, 3), ui::vbKeyEnd, DateSerial(2028, 2, 29)},
        {"Right on the last day shown", ui::MonthView::kLastDay, ui::vbKeyRight, ui::MonthView::kLastDay},
        {"Up from the first days shown", ui::MonthView::kFirstDay + 3, ui::vbKeyUp, ui::MonthView::kFirstDay},
        {"Delete moves nothing", DateSerial(2026, 12, 14), ui::vbKeyDelete, DateSerial(2026, 12, 14)},
    };
    DemoForm& f = demo();
    f.Show();
    // The calendar holds the focus so the keys sent to it reach it.
    f.MonthView1.SetFocus();
    for (const Case& c : cases) {
        f.MonthView1.setValue(c.from);
        program->log.clear();
        // key() reports the key as taken even for Delete, which leaves the day where it is.
        ASSERT_TRUE(input->key(f.MonthView1, c.key)) << c.name;
        EXPECT_EQ(f.MonthView1.Value(), c.to) << c.name;
        EXPECT_EQ(takeLog(), QStringList{}) << c.name << ": no DateClick";
    }
    // On a window without a default button, which would take Enter first.
    f.Command1.Default = false;
    // Two Right presses from 14 December reach the 16th, and Enter then logs DateClick with that
    // day's serial number.
    f.MonthView1.setValue(DateSerial(2026, 12, 14));
    input->key(f.MonthView1, ui::vbKeyRight);
    input->key(f.MonthView1, ui::vbKeyRight);
    program->log.clear();
    ASSERT_TRUE(input->key(f.MonthView1, ui::vbKeyReturn));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("MonthView1.DateClick %1").arg(DateSerial(2026, 12, 16))});
}

// The calendar's page turned by its own controls (month arrows, year box, month menu): the day goes
// to the same day of the month shown, the month's last day when it is shorter, with no event; Enter
// then picks that day, the one the page shows selected.
TEST_F(UiTest, monthCalendarPageTurned_theDayFollowsIntoTheMonthShown_andEnterPicksIt) {
    using plat::text::DateSerial;
    // turned is what turnPage returns: false when the requested month is the one already shown.
    // Going from 30 March 2027 to February 2028 gives the 29th, the last day of that leap
    // February, because the 30th does not exist there.
    struct Case { const char* name; double from; int year, month; double to; bool turned; } cases[] = {
        {"a month back", DateSerial(2026, 12, 14), 2026, 11, DateSerial(2026, 11, 14), true},
        {"the year box: December 1999", DateSerial(2026, 12, 15), 1999, 12, DateSerial(1999, 12, 15), true},
        {"to a shorter month", DateSerial(2027, 1, 31), 2027, 2, DateSerial(2027, 2, 28), true},
        {"to a leap February", DateSerial(2027, 3, 30), 2028, 2, DateSerial(2028, 2, 29), true},
        {"the month of the day: nothing moves", DateSerial(2026, 12, 14), 2026, 12, DateSerial(2026, 12, 14), false},
    };
    DemoForm& f = demo();
    f.Show();
    f.MonthView1.SetFocus();
    // Without a default button, Enter reaches the calendar at the end of the test.
    f.Command1.Default = false;
    for (const Case& c : cases) {
        f.MonthView1.setValue(c.from);
        program->log.clear();
        EXPECT_EQ(input->turnPage(f.MonthView1, c.year, c.month), c.turned) << c.name;
        EXPECT_EQ(f.MonthView1.Value(), c.to) << c.name;
        EXPECT_EQ(takeLog(), QStringList{}) << c.name << ": no DateClick";
    }
    // After the page is turned to December 1999, the day is 15 December 1999, and Enter picks that
    // day.
    f.MonthView1.setValue(DateSerial(2026, 12, 15));
    input->turnPage(f.MonthView1, 1999, 12);
    program->log.clear();
    ASSERT_TRUE(input->key(f.MonthView1, ui::vbKeyReturn));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("MonthView1.DateClick %1").arg(DateSerial(1999, 12, 15))});
}

// The page keys of a grid move by the rows its height holds whole, counted in the grid's own row
// heights: a list of rows taller than the standard ones pages by fewer of them, and the row reached
// is among those in sight.
TEST_F(UiTest, gridPageKeys_moveByTheRowsInSight_ofTheirOwnHeight) {
    // The rows area is 20 × 240 = 4800. It holds 4800 / 240 = 20 rows of 240, 18 whole rows of 260
    // (4800 / 260 ≈ 18.5), and 16 rows of 300.
    struct Case { int rowHeight; int inSight; } cases[] = {{240, 20}, {260, 18}, {300, 16}};
    DemoForm& f = demo();
    f.Show();
    for (const Case& c : cases) {
        ui::FlexGrid& g = f.Grid1;
        // Row 0 is the heading, so 201 rows leave 200 data rows. Only those are given the case's
        // height, and the heading keeps 240.
        g.setRows(201);
        for (int r = 1; r <= 200; ++r) g.setRowHeight(r, c.rowHeight);
        // Borders and scroll bar (300), the heading (240) and twenty standard rows.
        g.setHeight(300 + 240 + 20 * 240);
        // Every case starts at the first data row with it at the top, whatever the previous case
        // left.
        g.setRow(1);
        g.setTopRow(1);
        g.SetFocus();
        // With 20 rows in sight, the first PageDown goes from 1 to 21. The second goes to 41 and
        // scrolls the top to 22, so rows 22 to 41, twenty of them, are in sight and end at the row
        // reached.
        ASSERT_TRUE(input->key(g, ui::vbKeyPageDown)) << c.rowHeight;
        EXPECT_EQ(g.Row(), 1 + c.inSight) << c.rowHeight;
        ASSERT_TRUE(input->key(g, ui::vbKeyPageDown)) << c.rowHeight;
        EXPECT_EQ(g.Row(), 1 + 2 * c.inSight) << c.rowHeight;
        EXPECT_EQ(g.TopRow(), 2 + c.inSight) << c.rowHeight << ": the row reached is the last in sight";
        // PageUp goes back the same count, to 21 here, and makes that row the top row.
        ASSERT_TRUE(input->key(g, ui::vbKeyPageUp)) << c.rowHeight;
        EXPECT_EQ(g.Row(), 1 + c.inSight) << c.rowHeight;
        EXPECT_EQ(g.TopRow(), 1 + c.inSight) << c.rowHeight;
    }
}

TEST_F(UiTest, contextMenuClipboard_copyLeavesTheFocus_cutAndPasteTakeIt_aLockedOrDisabledBoxKeepsItsText) {
    DemoForm& f = demo();
    f.Show();
    // The two selected characters are "JB", so cutting them leaves "1".
    f.Text1.setText("JB1");
    f.Text1.setSelLength(2);
    f.Command1.SetFocus();
    program->log.clear();
    // A copy logs nothing and leaves the focus on the button.
    EXPECT_TRUE(input->copy(f.Text1));
    EXPECT_TRUE(f.Command1.hasFocus()) << "a copy leaves the focus where it is";
    EXPECT_EQ(takeLog(), QStringList{});
    // A cut moves the focus to the box first, then logs Change "1".
    EXPECT_TRUE(input->cut(f.Text1));
    EXPECT_TRUE(f.Text1.hasFocus());
    EXPECT_EQ(takeLog(), QStringList({"Text1.GotFocus", "Text1.Change 1"}));
    f.Text1.setSelStart(1);
    // With no clipboard hook set, the paste reads what the cut left. At caret 1, J (74) and B (66)
    // are typed one at a time, each with a KeyPress and a Change, giving "1JB".
    EXPECT_TRUE(input->paste(f.Text1));
    EXPECT_EQ(takeLog(), QStringList({"Text1.KeyPress 74", "Text1.Change 1J", "Text1.KeyPress 66", "Text1.Change 1JB"}))
        << "the text the cut took is typed";

    // A locked box still accepts cut and paste, so both return true, but its text stays "1JB".
    f.Text1.Locked = true;
    f.Text1.setSelStart(0);
    f.Text1.setSelLength(1);
    EXPECT_TRUE(input->cut(f.Text1));
    EXPECT_TRUE(input->paste(f.Text1));
    EXPECT_EQ(f.Text1.Text(), "1JB") << "locked";
    f.Text1.Locked = false;
    // A disabled box refuses all three: each returns false and nothing is logged.
    f.Text1.setEnabled(false);
    program->log.clear();
    EXPECT_FALSE(input->copy(f.Text1));
    EXPECT_FALSE(input->cut(f.Text1));
    EXPECT_FALSE(input->paste(f.Text1));
    EXPECT_EQ(f.Text1.Text(), "1JB") << "disabled";
    EXPECT_EQ(takeLog(), QStringList{});
}

// Text pasted from another program: a tab and each line end reach the box, and its key handler,
// as a blank; the box never holds a control character a file would keep.
TEST_F(UiTest, pastedTabsAndLineEnds_goInAsBlanks) {
    DemoForm& f = demo();
    f.Show();
    // Each case pairs what the clipboard holds with what the box must show after the paste.
    const struct Case {
        const char* clipboard;
        const char* shown;
    } cases[] = {
        {"VI\tBU", "VI BU"},
        {"VI\r\nBU", "VI BU"},
        {"X\nY\rZ", "X Y Z"},
        {"X\x01\x7FY", "X  Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        f.Text1.setText(QString());
        input->readClipboard = [&] { return QString::fromLatin1(c.clipboard); };
        program->log.clear();
        EXPECT_TRUE(input->paste(f.Text1));
        EXPECT_EQ(f.Text1.Text(), c.shown);
        // mid(15) skips the "Text1.KeyPress " prefix to read the key code. No code below 32 may
        // reach the handler.
        for (const QString& line : takeLog())
            EXPECT_FALSE(line.startsWith("Text1.KeyPress") && line.mid(15).toInt() < 32) << line.toStdString();
    }
    // The hook refers to the loop's case, which no longer exists after the loop, so it is cleared.
    input->readClipboard = nullptr;
}

// A character the code page lacks (one of another plane, a variation selector, a pictograph)
// goes into a box typed or pasted, and to its key handler, as one "?": the box shows what the
// file it is saved to keeps. The code page's own characters go in as they are.
TEST_F(UiTest, charactersTheCodePageLacks_goInAsQuestionMarks_typedOrPasted) {
    DemoForm& f = demo();
    f.Show();
    // keyPresses counts one KeyPress per character as the user sees it, so a character outside the
    // basic plane counts once, not once per surrogate half.
    const struct Case {
        const char* text;
        const char* shown;
        int keyPresses;
    } cases[] = {
        {"\U00020BB7田", "?田", 2},
        {"葛\U000E0100飾", "葛?飾", 3},
        {"家\U0001F3E0", "家?", 2},
        {"〒①ｱ?", "〒①ｱ?", 4},
    };
    // Every case runs twice, typed and then pasted, and both routes must give the same text and
    // the same number of key presses.
    for (const bool pasted : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (pasted ? " pasted" : " typed"));
            f.Text1.setText(QString());
            program->log.clear();
            if (pasted) {
                input->readClipboard = [&] { return QString::fromUtf8(c.text); };
                EXPECT_TRUE(input->paste(f.Text1));
            } else {
                EXPECT_TRUE(input->typeText(f.Text1, QString::fromUtf8(c.text)));
            }
            EXPECT_EQ(f.Text1.Text(), QString::fromUtf8(c.shown));
            int presses = 0;
            for (const QString& line : takeLog()) {
                if (!line.startsWith("Text1.KeyPress")) continue;
                ++presses;
                // A replaced character reaches the handler whole, never as a lone surrogate code.
                EXPECT_FALSE(QChar::isSurrogate(char16_t(line.mid(15).toInt()))) << line.toStdString();
            }
            EXPECT_EQ(presses, c.keyPresses);
        }
    }
    // The hook refers to the loop's case, which no longer exists after the loop, so it is cleared.
    input->readClipboard = nullptr;
}

TEST_F(UiTest, timer_firesOnlyWhenEnabled_andCanMakeItselfOneShot) {
    // Timer1 starts disabled, so a tick raises nothing.
    input->tick(demo().Timer1);
    EXPECT_TRUE(takeLog().isEmpty());
    const unsigned gen = demo().Timer1.generation();
    // The generation number changes when the timer is enabled, which shows the interval starting
    // again.
    demo().Timer1.setEnabled(true);
    EXPECT_NE(demo().Timer1.generation(), gen) << "enabling restarts the interval";
    // Two ticks log a single Timer event, so the first run leaves the timer so that the second
    // tick raises none.
    input->tick(demo().Timer1);
    input->tick(demo().Timer1);
    EXPECT_EQ(takeLog(), QStringList{"Timer1.Timer"});
}

TEST_F(UiTest, findControl_byFormAndName_withoutLoading) {
    // Looks up a control by "Form.Control". It finds the loaded form's control and returns nullptr
    // when the form is not loaded.
    EXPECT_EQ(program->findControl("Demo.Text1"), &demo().Text1);
    EXPECT_EQ(program->findControl("Other.Text1"), nullptr);
    // The failed lookup must not load the form as a side effect.
    EXPECT_FALSE(program->isLoaded("Other"));
}

TEST_F(UiTest, messageBoxes_areAnsweredFromTheQueue_andRecorded) {
    // Each MsgBox takes the next queued answer. Here that is vbNo, which the call returns.
    svc.dialogs.queueAnswer(ui::vbNo);
    EXPECT_EQ(program->MsgBox(" 保存しますか？ はい(Y) / いいえ(N) ", ui::vbYesNo + ui::vbQuestion, " 確認"), ui::vbNo);
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, " 確認");
    // The recorded style is vbYesNo + vbQuestion, and msgBoxIconName reads the icon from it as
    // Question.
    EXPECT_EQ(ui::msgBoxIconName(svc.dialogs.shown()[0].style), "Question");
    // With the queue empty, a further box throws rather than returning a made-up answer.
    EXPECT_THROW(program->MsgBox("again?", ui::vbYesNo, "none queued"), UnansweredBox);
}

}  // namespace
