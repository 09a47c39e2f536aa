// The calendar beside the contact editor: its date heading opens it (today in an empty date box)
// and closes it, a picked day goes with its century into the date box, and a correction saved
// after the pick stores that date.
#include "editor_fixture.h"

#include "editor/form16.h"
#include "platform/text/vbdate.h"

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contacts;

class EditorCalendar : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        svc.clock.now = plat::text::DateSerial(2026, 12, 14) + 0.5;
        startWith(contacts(4));
        pickRow(2);
    }
    Form16& calendar() { return form<Form16>(); }
    bool calendarShown() { return program->isLoaded("Form16") && calendar().Visible(); }
};

TEST_F(EditorCalendar, headingOpensBesideTheEditor_andClosesAgain) {
    ASSERT_TRUE(input->click(e().Label4));
    ASSERT_TRUE(calendarShown());
    EXPECT_EQ(calendar().Left(), e().Left() + 2900);
    EXPECT_EQ(calendar().Top(), e().Top() - 2360);
    EXPECT_FALSE(list().Enabled());
    EXPECT_FALSE(lists().Command11.Enabled());
    // The date box holds eight characters: it keeps them.
    EXPECT_EQ(e().Text4.Text(), "23/05/03");

    ASSERT_TRUE(input->click(e().Label4));
    EXPECT_FALSE(program->isLoaded("Form16"));
    EXPECT_TRUE(list().Enabled());
    EXPECT_TRUE(lists().Command11.Enabled());
    EXPECT_EQ(e().Text4.Text(), "23/05/03");
}

TEST_F(EditorCalendar, emptyDateBox_getsTodayWhenTheCalendarOpens) {
    ASSERT_TRUE(retype(e().Text4, QString()));
    ASSERT_TRUE(input->click(e().Label4));
    EXPECT_EQ(e().Text4.Text(), "26/12/14");
    EXPECT_TRUE(e().Text4.hasFocus());
}

// A date typed shorter than "yy/mm/dd" is the user's date, also when the heading is pressed to
// look at the calendar: it stays in the box for the save to store or refuse.
TEST_F(EditorCalendar, typedShortDate_staysWhenTheCalendarOpensAndCloses) {
    for (const char* typed : {"24/5/1", "24/5/31", "24/05/"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(retype(e().Text4, QString::fromUtf8(typed)));
        ASSERT_TRUE(input->click(e().Label4));
        ASSERT_TRUE(calendarShown());
        EXPECT_EQ(e().Text4.Text(), typed);
        ASSERT_TRUE(input->click(e().Label4));
        EXPECT_FALSE(program->isLoaded("Form16"));
        EXPECT_EQ(e().Text4.Text(), typed);
    }
    ASSERT_TRUE(retype(e().Text4, QStringLiteral("24/5/1")));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(4).DATE), "2024/05/01");
    EXPECT_EQ(trimmedField(fileRecord(4).CARDNO), "000002");
}

TEST_F(EditorCalendar, pickedDay_goesWithItsCenturyIntoTheDateBox) {
    struct Case {
        int y, m, d;
        const char* heading;
        const char* box;
    };
    for (const Case c : {Case{1999, 12, 31, "19' DATE", "99/12/31"}, Case{2024, 5, 1, "20' DATE", "24/05/01"}}) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(input->click(e().Label4));
        ASSERT_TRUE(input->clickDay(calendar().MonthView1, plat::text::DateSerial(c.y, c.m, c.d)));
        EXPECT_FALSE(program->isLoaded("Form16"));
        EXPECT_EQ(e().Label4.Caption(), c.heading);
        EXPECT_EQ(e().Text4.Text(), c.box);
        EXPECT_EQ(e().Text4.BackColor(), 0xFFFFC0u);
        EXPECT_TRUE(e().Text5.hasFocus());
        EXPECT_TRUE(list().Enabled());
    }
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(4).DATE), "2024/05/01");
    EXPECT_EQ(trimmedField(fileRecord(4).CARDNO), "000002");
}

TEST_F(EditorCalendar, keysMoveTheDayAndLeaveTheEditorAlone_enterPicksTheDayReached) {
    ASSERT_TRUE(input->click(e().Label4));
    ASSERT_TRUE(input->key(calendar().MonthView1, ui::vbKeyPageUp));
    ASSERT_TRUE(input->key(calendar().MonthView1, ui::vbKeyRight));
    EXPECT_EQ(calendar().MonthView1.Value(), plat::text::DateSerial(2026, 11, 15));
    EXPECT_TRUE(calendarShown());
    EXPECT_EQ(e().Text4.Text(), "23/05/03");
    EXPECT_FALSE(list().Enabled());

    ASSERT_TRUE(input->key(calendar().MonthView1, ui::vbKeyReturn));
    EXPECT_FALSE(program->isLoaded("Form16"));
    EXPECT_EQ(e().Label4.Caption(), "20' DATE");
    EXPECT_EQ(e().Text4.Text(), "26/11/15");
    EXPECT_TRUE(e().Text5.hasFocus());
    EXPECT_TRUE(list().Enabled());
}

}  // namespace
}  // namespace editor_testing
