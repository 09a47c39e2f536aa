// The watch panel's tick (weekday, date and the 24- or 12-hour time with its blinking point), its
// time and date switches, the highlights, and the status clock of the bottom row.
#include "card_face_fixture.h"

#include "platform/text/vbdate.h"

#include <gtest/gtest.h>

using namespace card_test;
using plat::text::DateSerial;
using plat::text::TimeSerial;

namespace {

class Clocks : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        if (HasFatalFailure()) return;
        at(2026, 12, 14, 21, 5, 7);  // a Monday
        f->watchDay = DateSerial(2026, 12, 14);  // Monday drawn already
        m->sWATCH = QStringLiteral("BB");
        m->sQSLI[2] = QStringLiteral("64");
        m->sQSLI[4] = QStringLiteral("令和");
        f->Label68.setCaption(QStringLiteral("令和 8年12月14日"));  // drawn by the main window's load
    }
    void at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        svc.clock.now = DateSerial(y, mo, d) + TimeSerial(h, mi, s);
    }
    void tickWatch() { input->tick(f->Timer5); }
    QString watch() const { return f->Label62.Caption(); }
};

TEST_F(Clocks, watch24_showsTwoDigitHours) {
    f->Timer5.setEnabled(true);
    tickWatch();
    EXPECT_EQ(watch(), "21:05:07");
    EXPECT_EQ(f->Label101.Caption(), "Watch 24");
    at(2026, 12, 14, 9, 5, 7);
    tickWatch();
    EXPECT_EQ(watch(), "09:05:07");
}

TEST_F(Clocks, watch12_showsThePointForTwoTicks_andTheBlankForThree) {
    f->Timer5.setEnabled(true);
    m->sWATCH = QStringLiteral("AA");
    m->iLSTTO = 0;
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        tickWatch();
        shown << watch();
    }
    EXPECT_EQ(shown, (QStringList{"9:05.PM", "9:05.PM", "9:05 PM", "9:05 PM", "9:05 PM"}));
    EXPECT_EQ(m->iLSTTO, 0);
    EXPECT_EQ(f->Label101.Caption(), "Watch 12");

    m->iLSTTO = 500;  // left by a list window
    tickWatch();
    EXPECT_EQ(watch(), "9:05 PM");
    EXPECT_EQ(m->iLSTTO, 0);
}

TEST_F(Clocks, firstTickOfADay_drawsTheWeekdayInItsColour_andLeavesTheTime) {
    f->Timer5.setEnabled(true);
    const struct {
        int day;
        const char* name;
        int weekday;
        unsigned colour;
    } days[] = {{13, "日曜日", 1, 0x0000FF}, {15, "火曜日", 3, 0x000000}, {19, "土曜日", 7, 0xFF0000}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.name);
        at(2026, 12, d.day, 21, 5, 7);
        f->Tag = QStringLiteral("12");  // the record an action comes back to
        f->Label62.setCaption(QStringLiteral("before"));
        tickWatch();
        EXPECT_EQ(watch(), "before");
        EXPECT_EQ(f->Label111.Caption(), u8(d.name));
        EXPECT_EQ(f->Label111.ForeColor(), d.colour);
        EXPECT_EQ(f->watchDay, DateSerial(2026, 12, d.day));
        EXPECT_EQ(f->Tag, "12") << "the watch keeps its weekday apart from the record to come back to";
        tickWatch();
        EXPECT_EQ(watch(), "21:05:07") << "the same day: the time follows";
        EXPECT_EQ(f->Tag, "12");
    }
}

// At midnight the date follows in the form the user chose: an era date never stays beside the
// next day's weekday, and a Western date keeps its form.
struct Midnight {
    const char* date;     // shown before midnight
    const char* weekday;
    const char* dateAfter;
    const char* weekdayAfter;
};

class WatchAtMidnight : public Clocks, public ::testing::WithParamInterface<Midnight> {};

TEST_P(WatchAtMidnight, dateFollowsInTheFormShown) {
    f->Timer5.setEnabled(true);
    at(2026, 12, 14, 23, 59, 59);
    f->Label68.setCaption(u8(GetParam().date));
    f->Label111.setCaption(u8(GetParam().weekday));
    tickWatch();
    EXPECT_EQ(f->Label68.Caption(), u8(GetParam().date));
    at(2026, 12, 15, 0, 0, 1);
    tickWatch();
    EXPECT_EQ(f->Label68.Caption(), u8(GetParam().dateAfter));
    EXPECT_EQ(f->Label111.Caption(), u8(GetParam().weekdayAfter));
    EXPECT_EQ(f->watchDay, DateSerial(2026, 12, 15));
}

INSTANTIATE_TEST_SUITE_P(Card, WatchAtMidnight,
                         ::testing::Values(Midnight{"令和 8年12月14日", "月曜日", "令和 8年12月15日", "火曜日"},
                                           Midnight{"2026-12-14", "Monday", "2026-12-15", "Tuesday"},
                                           // the era window's name stored while the Western date was shown
                                           Midnight{"令和 8年12月14日", "Monday", "令和 8年12月15日", "火曜日"}));

// The watch stopped for a week (layout "B" on the title) and started again (layout "A") on the
// same weekday: the date is the new day's, not the one drawn a week before.
TEST_F(Clocks, sameWeekdayAWeekLater_drawsTheNewDate) {
    f->Timer5.setEnabled(true);
    tickWatch();
    ASSERT_EQ(f->Label68.Caption(), "令和 8年12月14日");
    input->mouseDown(f->Option5);
    at(2026, 12, 21, 9, 0, 0);  // the next Monday
    input->mouseDown(f->Option4);
    tickWatch();
    EXPECT_EQ(f->Label68.Caption(), "令和 8年12月21日");
}

// The own-station save writes Wednesday with a blank after it beside its Western date; the
// date stays Western on its first tick and over midnight.
TEST_F(Clocks, westernDateOfTheOwnStationSave_staysWesternOverMidnight) {
    f->Timer5.setEnabled(true);
    f->watchDay = 0;  // the main window just made
    at(2026, 12, 16, 23, 59, 59);  // a Wednesday
    f->Label68.setCaption(QStringLiteral("2026-12-16"));
    f->Label111.setCaption(QStringLiteral("Wednesday "));
    tickWatch();
    EXPECT_EQ(f->Label68.Caption(), "2026-12-16");
    at(2026, 12, 17, 0, 0, 1);
    tickWatch();
    EXPECT_EQ(f->Label68.Caption(), "2026-12-17");
    EXPECT_EQ(f->Label111.Caption(), "Thursday");
}

TEST_F(Clocks, statusClock_followsTheTwelveHourBox) {
    f->Timer6.setEnabled(true);
    f->Check14.setValue(ui::vbChecked);
    input->tick(f->Timer6);
    EXPECT_EQ(f->Label99.Caption(), "9:05:07 PM");
    f->Check14.setValue(ui::vbUnchecked);
    input->tick(f->Timer6);
    EXPECT_EQ(f->Label99.Caption(), "21:05:07");
    at(2026, 12, 14, 9, 5, 7);
    input->tick(f->Timer6);
    EXPECT_EQ(f->Label99.Caption(), "09:05:07");
}

// Item 2 is the folder layout the editors save into: neither press may change it, with or
// without a log; the modes live in the watch and the date label themselves.
TEST_F(Clocks, timePress_togglesTheWatchMode_andLeavesTheLayoutItem) {
    f->Frame7.setVisible(true);
    for (int count : {0, 3}) {
        m->iRECCNT = count;
        ASSERT_TRUE(input->mouseDown(f->Label62));
        EXPECT_EQ(m->sWATCH, count == 0 ? "AA" : "BB");
        EXPECT_EQ(m->sQSLI[2], "64");
    }
    EXPECT_FALSE(present(u8(kStationFile)));
}

TEST_F(Clocks, datePress_switchesBetweenEraAndWesternDates_andLeavesTheLayoutItem) {
    f->Frame7.setVisible(true);
    m->iRECCNT = 3;
    at(2024, 5, 13);
    f->Label68.setCaption(QStringLiteral("2022"));  // the design text counts as a Western date
    ASSERT_TRUE(input->mouseDown(f->Label68));
    expectAll({{"Label68.Caption", "令和 6年5月13日"}, {"Command25.Caption", "令 和"}, {"Label111.Caption", "月曜日"},
               {"sQSLI(2)", "64"}});

    ASSERT_TRUE(input->mouseDown(f->Label62));
    ASSERT_TRUE(input->mouseDown(f->Label68));
    expectAll({{"Label68.Caption", "2024-05-13"}, {"Command25.Caption", "西 暦"}, {"Label111.Caption", "Monday"},
               {"sQSLI(2)", "64"}});
    EXPECT_FALSE(present(u8(kStationFile)));
}

TEST_F(Clocks, datePress_beforeTheEraChange_usesTheCalendarsEra) {
    f->Frame7.setVisible(true);
    at(2019, 4, 30);
    f->Label68.setCaption(QStringLiteral("2019-04-30"));
    ASSERT_TRUE(input->mouseDown(f->Label68));
    EXPECT_EQ(f->Label68.Caption(), "平成31年4月30日");
    EXPECT_EQ(m->sQSLI[2], "64") << "no log: item 2 stays";
}

TEST_F(Clocks, mouseOver_highlightsTheTimeAndDate_andThePanelResetsThem) {
    f->Frame7.setVisible(true);
    ASSERT_TRUE(input->mouseMove(f->Label62));
    ASSERT_TRUE(input->mouseMove(f->Label68));
    expectAll({{"Label62.BackColor", "16711680"}, {"Label68.BackColor", "16761087"}});
    ASSERT_TRUE(input->mouseMove(f->Frame7));
    expectAll({{"Label62.BackColor", "0"}, {"Label68.BackColor", "16761024"}, {"Label111.BackColor", "16761024"}});
}

}  // namespace
