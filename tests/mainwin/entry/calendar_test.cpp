// The date heading's calendar: opened beside the entry panel with today on the card, closed by
// a second click or by a day pick, which puts the day into the date boxes.
#include "app/programs.h"
#include "editor/form16.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

class Calendar : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        // The clock is fixed at 2026-12-14 10:30, so "today" on the card is always 26/12/14.
        svc.clock.now = plat::text::DateSerial(2026, 12, 14) + plat::text::TimeSerial(10, 30, 0);
        Form1& f = form<Form1>();
        // The form is shown with the entry panel (Frame4) up and Frame3 hidden; the last test
        // shows Frame3 to check that the date heading then opens nothing.
        program->runEvent([&] {
            f.Show();
            f.Frame3.setVisible(false);
            f.Frame4.setVisible(true);
        });
    }
    Form1& f() { return form<Form1>(); }
};

// The calendar opens 1660 below and 6180 right of the main window's corner, with today in
// MonthView1 and in both date boxes, while Command4 is off. The second click unloads it, moves
// focus to the time box Text29 and turns Command4 back on.
TEST_F(Calendar, firstClickOpensIt_secondClosesIt_andMovesToTheTimeBox) {
    ASSERT_TRUE(input->click(f().Label22));
    ASSERT_TRUE(program->isLoaded("Form16"));
    Form16& calendar = form<Form16>();
    EXPECT_TRUE(calendar.Visible());
    EXPECT_EQ(calendar.Top(), f().Top() + 1660);
    EXPECT_EQ(calendar.Left(), f().Left() + 6180);
    EXPECT_EQ(calendar.MonthView1.Value(), plat::text::DateSerial(2026, 12, 14));
    EXPECT_EQ(f().Text28.Text(), "26/12/14");
    EXPECT_EQ(f().Text1.Text(), "26/12/14");
    EXPECT_FALSE(f().Command4.Enabled());

    ASSERT_TRUE(input->click(f().Label22));
    EXPECT_FALSE(program->isLoaded("Form16"));
    EXPECT_TRUE(f().Text29.hasFocus());
    EXPECT_TRUE(f().Command4.Enabled());
}

TEST_F(Calendar, dayPick_goesIntoBothDateBoxesWithItsCentury_andClosesTheCalendar) {
    struct Case {
        double day;
        const char* date;
        const char* heading;
    };
    // The heading's prefix follows the picked day's century: 2026-12-03 gives "26/12/03" under
    // "20'  DATE", and 1999-01-31 gives "99/01/31" under "19'  DATE".
    const Case cases[] = {{plat::text::DateSerial(2026, 12, 3), "26/12/03", "20'  DATE"},
                          {plat::text::DateSerial(1999, 1, 31), "99/01/31", "19'  DATE"}};
    for (const Case& c : cases) {
        // The calendar is opened again for each case because the previous pick closed it.
        ASSERT_TRUE(input->click(f().Label22));
        ASSERT_TRUE(input->clickDay(form<Form16>().MonthView1, c.day));
        EXPECT_FALSE(program->isLoaded("Form16"));
        EXPECT_EQ(f().Text28.Text(), c.date);
        EXPECT_EQ(f().Text1.Text(), c.date);
        EXPECT_EQ(f().Label22.Caption(), c.heading) << "the century the save puts before the date";
        EXPECT_TRUE(f().Text29.hasFocus());
        EXPECT_TRUE(f().Command4.Enabled());
    }
}

// With Frame3 shown, the click adds exactly one beep and loads no calendar.
TEST_F(Calendar, titlePanelShown_theClickOnlyBeeps) {
    program->runEvent([&] { f().Frame3.setVisible(true); });
    const int beeps = svc.beeper.count;
    ASSERT_TRUE(input->click(f().Label22));
    EXPECT_EQ(svc.beeper.count, beeps + 1);
    EXPECT_FALSE(program->isLoaded("Form16"));
}

}  // namespace
