// The JST/UTC boxes, the 24/12 boxes and the time heading on the card view of a started station.
#include "card_view_fixture.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Path of the station's settings file. The fileItem checks read item 13 back from this file, which
// is separate from the in-memory item(13), so each test can show whether a press wrote the file.
const QString kStationFile = kApp + kCall + QStringLiteral("QSLI.ini");

// Every test starts on the card view of a started station, because SetUp opens the card before the
// test body runs.
class TimeZone : public entry_testing::CardView {
protected:
    void SetUp() override
    {
        CardView::SetUp();
        openCard();
    }
    // The contact's date and time live in two pairs of boxes, Text1/Text2 and Text28/Text29.
    // Setting only one pair would let a press read stale values from the other.
    void showOnCard(const char* date, const char* time)
    {
        // Both copies, as the record display and Enter leave them.
        f().Text1.setText(QString::fromUtf8(date));
        f().Text28.setText(QString::fromUtf8(date));
        f().Text2.setText(QString::fromUtf8(time));
        f().Text29.setText(QString::fromUtf8(time));
    }
    // Checks all four boxes, so a press that converts only one pair of the contact's copies fails
    // here.
    void expectContact(const char* date, const char* time, const std::string& why)
    {
        EXPECT_EQ(f().Text1.Text(), date) << why;
        EXPECT_EQ(f().Text28.Text(), date) << why;
        EXPECT_EQ(f().Text2.Text(), time) << why;
        EXPECT_EQ(f().Text29.Text(), time) << why;
    }
    // A box counts as ticked only at vbChecked; any other value reads as unticked.
    bool ticked(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }
};

// Worked case, 24-hour: 23/05/02 01:30 JST minus nine hours crosses midnight to 23/05/01 16:30.
// Worked case, 12-hour: 03:15 PM becomes 06:15 AM on the same day.
TEST_F(TimeZone, utcPress_showsNineHoursEarlier_andJstPressGivesTheKeptValuesBack)
{
    struct Case {
        const char* clockMode;
        const char* date;
        const char* time;
        const char* utcDate;
        const char* utcTime;
        const char* utcCaption;
        const char* jstCaption;
        bool enablesNewCard;
        // In the 24-hour case the UTC time is 16:30, and nine hours later is 01:30 of the next
        // day, hence 99/01/02. In the 12-hour case 06:15 AM plus nine hours stays on the same day.
        const char* typedBackDate;  // 99/01/01 typed over the UTC date, nine hours later
    };
    const Case cases[] = {
        {"24", "23/05/02", "01:30", "23/05/01", "16:30", "24U", "24J", false, "99/01/02"},  // back over midnight
        {"12", "23/05/01", "03:15 PM", "23/05/01", "06:15 AM", "12U", "12J", true, "99/01/01"},
    };
    for (const Case& c : cases) {
        // Item 13 holds the clock mode. The UTC press is expected to write it to the station file.
        M().sQSLI[13] = QString::fromUtf8(c.clockMode);
        f().Check3.setValue(ui::vbChecked);
        f().Check4.setValue(ui::vbUnchecked);
        showOnCard(c.date, c.time);
        // Disabled first so the UTC press's effect on Command5 can be seen. Only the 12-hour case
        // expects the press to enable it.
        f().Command5.setEnabled(false);

        ASSERT_TRUE(input->click(f().Check4));
        expectContact(c.utcDate, c.utcTime, c.clockMode);
        EXPECT_EQ(f().Check3.Caption(), c.utcCaption);
        EXPECT_EQ(f().Label24.Caption(), "UTC");
        EXPECT_TRUE(ticked(f().Check4));
        EXPECT_FALSE(ticked(f().Check3));
        EXPECT_EQ(f().Command5.Enabled(), c.enablesNewCard) << c.clockMode;
        EXPECT_EQ(fileItem(kStationFile, 13), c.clockMode) << "the station file is written at once";

        ASSERT_TRUE(input->click(f().Check3));
        expectContact(c.date, c.time, c.clockMode);
        EXPECT_EQ(f().Check3.Caption(), c.jstCaption);
        EXPECT_EQ(f().Label24.Caption(), c.jstCaption);
        EXPECT_TRUE(ticked(f().Check3));
        EXPECT_FALSE(ticked(f().Check4));
        EXPECT_TRUE(f().Command5.Enabled());

        // A date typed over the UTC one and not entered is the user's: the JST press moves it
        // back nine hours with the time, instead of putting the kept values over it.
        ASSERT_TRUE(input->click(f().Check4));
        // End and then eight backspaces clear the eight characters of the yy/mm/dd date before the
        // new one is typed.
        ASSERT_TRUE(input->click(f().Text28));
        input->key(f().Text28, ui::vbKeyEnd);
        for (int i = 0; i < 8; ++i) input->key(f().Text28, ui::vbKeyBack);
        input->typeText(f().Text28, QStringLiteral("99/01/01"));
        ASSERT_TRUE(input->click(f().Check3));
        expectContact(c.typedBackDate, c.time, c.clockMode);
    }
}

// Before 1899/12/30 the runtime's day count holds the time of day apart from the day: the presses
// still move the contact nine hours along the calendar, and the JST press gives the day back.
TEST_F(TimeZone, zonePresses_onADayBefore1900_moveTheContactNineHours)
{
    struct Case {
        const char* date;
        const char* time;
        const char* utcDate;
        const char* utcTime;
    };
    const Case cases[] = {
        {"50/06/15", "12:34", "50/06/15", "03:34"},
        {"50/06/16", "02:00", "50/06/15", "17:00"},
        {"99/12/30", "05:00", "99/12/29", "20:00"},  // day 0, back to the day before it
    };
    // Only the 24-hour form is used here, so the times compare as plain hh:mm.
    M().sQSLI[13] = QStringLiteral("24");
    for (const Case& c : cases) {
        f().Check3.setValue(ui::vbChecked);
        f().Check4.setValue(ui::vbUnchecked);
        // The heading's first three characters are checked after the UTC press, so the conversion
        // must leave them alone.
        f().Label22.setCaption(QStringLiteral("18'  DATE"));
        showOnCard(c.date, c.time);
        ASSERT_TRUE(input->click(f().Check4));
        expectContact(c.utcDate, c.utcTime, c.date);
        EXPECT_EQ(f().Label22.Caption().left(3), "18'") << c.date;
        ASSERT_TRUE(input->click(f().Check3));
        expectContact(c.date, c.time, c.date);
    }
}

// A date or time typed in the entry panel and not entered yet stays the user's through the zone
// presses: the UTC press moves what was typed, a press on the ticked JST box keeps it.
TEST_F(TimeZone, zonePresses_overADateOrTimeTypedAndNotEntered_keepTheTyping)
{
    M().sQSLI[13] = QStringLiteral("24");
    f().Check3.setValue(ui::vbChecked);
    f().Check4.setValue(ui::vbUnchecked);
    // End and two backspaces drop the last two characters: 23/05/09 becomes 23/05/02 and 01:00
    // becomes 01:30, neither one entered.
    showOnCard("23/05/09", "01:00");
    // The day and the minutes typed over, without Enter.
    for (ui::TextBox* box : {&f().Text28, &f().Text29}) {
        ASSERT_TRUE(input->click(*box));
        input->key(*box, ui::vbKeyEnd);
        input->key(*box, ui::vbKeyBack);
        input->key(*box, ui::vbKeyBack);
        input->typeText(*box, box == &f().Text28 ? QStringLiteral("02") : QStringLiteral("30"));
    }
    ASSERT_EQ(f().Text28.Text(), "23/05/02");
    ASSERT_EQ(f().Text29.Text(), "01:30");

    ASSERT_TRUE(input->click(f().Check3));  // the ticked JST box
    EXPECT_EQ(f().Text28.Text(), "23/05/02");
    EXPECT_EQ(f().Text29.Text(), "01:30");

    // 23/05/02 01:30 typed in JST goes nine hours back to 23/05/01 16:30 UTC. The JST press then
    // restores exactly what was typed.
    ASSERT_TRUE(input->click(f().Check4));
    EXPECT_EQ(f().Text28.Text(), "23/05/01");
    EXPECT_EQ(f().Text29.Text(), "16:30");
    ASSERT_TRUE(input->click(f().Check3));
    EXPECT_EQ(f().Text28.Text(), "23/05/02");
    EXPECT_EQ(f().Text29.Text(), "01:30");
}

TEST_F(TimeZone, utcPress_onAPlaceholderDate_convertsNothingButShowsUtc)
{
    showOnCard(" ? ? ?", "");
    ASSERT_TRUE(input->click(f().Check4));
    EXPECT_EQ(f().Text1.Text(), " ? ? ?");
    EXPECT_EQ(f().Text2.Text(), "");
    EXPECT_EQ(f().Label24.Caption(), "UTC");
}

TEST_F(TimeZone, pressOnTheTickedJstBox_showsTheKeptValues_writesTheFile_andLeavesBothUnticked)
{
    // The kept date is in four-digit-year form, yet the card shows it with a two-digit year.
    f().keptDate = QStringLiteral("2023/05/02");
    f().keptTime = QStringLiteral("01:30");
    M().sQSLI[13] = QStringLiteral("24");
    // Opening the card leaves the JST box ticked. Pressing it unticks both zone boxes, unlike the
    // UTC and JST presses above.
    ASSERT_TRUE(ticked(f().Check3));
    ASSERT_TRUE(input->click(f().Check3));
    expectContact("23/05/02", "01:30", "kept values");
    EXPECT_FALSE(ticked(f().Check3));
    EXPECT_FALSE(ticked(f().Check4));
    EXPECT_EQ(fileItem(kStationFile, 13), "24");
}

// A station file that cannot be written (a folder in its place): each zone press says so once,
// naming the file, and the clock form stays in memory for the next write.
TEST_F(TimeZone, zonePress_whenTheStationFileCannotBeWritten_saysSo)
{
    // A folder holding a file now stands where the station file was, so writing the file fails.
    ASSERT_TRUE(QFile::remove(host(kStationFile)));
    makeFolder(kStationFile + QStringLiteral("/blocker"));
    M().sQSLI[13] = QStringLiteral("12");
    // Both zone presses are tried in turn. Each one must add exactly one dialog.
    const std::pair<ui::CheckBox*, const char*> presses[] = {{&f().Check4, "UTC"}, {&f().Check3, "JST"}};
    for (const auto& [box, zone] : presses) {
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(*box));
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1) << zone;
        const auto& told = svc.dialogs.shown().back();
        EXPECT_EQ(told.title, "時間表示");
        EXPECT_TRUE(told.prompt.startsWith(QStringLiteral("設定ファイル ") + kCall + QStringLiteral("QSLI.ini に書き込めませんでした。")))
            << told.prompt.toStdString();
        // The failed write leaves the in-memory clock mode unchanged.
        EXPECT_EQ(item(13), "12");
    }
}

// The 24 box turns 03:15 PM into 15:15 in both time boxes. The storage date box Text1 gets a
// four-digit year, 2023/05/01, while Text28 keeps 23/05/01.
TEST_F(TimeZone, clockPresses_rewriteAJstContact_andKeepTheClockModeInMemoryOnly)
{
    M().sQSLI[13] = QStringLiteral("12");
    f().Check3.setValue(ui::vbChecked);
    // Read before the presses so the last check can prove the clock boxes left the file untouched.
    const QString onFile = fileItem(kStationFile, 13);
    f().Text28.setText(QStringLiteral("23/05/01"));
    f().Text29.setText(QStringLiteral("03:15 PM"));

    ASSERT_TRUE(input->click(f().Check13));
    EXPECT_EQ(f().Text1.Text(), "2023/05/01");
    EXPECT_EQ(f().Text28.Text(), "23/05/01");
    EXPECT_EQ(f().Text2.Text(), "15:15");
    EXPECT_EQ(f().Text29.Text(), "15:15");
    EXPECT_EQ(f().Check3.Caption(), "24J");
    EXPECT_EQ(f().Label24.Caption(), "24J");
    EXPECT_EQ(item(13), "24");
    EXPECT_EQ(M().sCLOCK, "24");
    EXPECT_TRUE(ticked(f().Check13));
    EXPECT_FALSE(ticked(f().Check14));

    // Back to the 12-hour form: 15:15 is shown again as 03:15 PM, and item 13 returns to "12".
    ASSERT_TRUE(input->click(f().Check14));
    EXPECT_EQ(f().Text2.Text(), "03:15 PM");
    EXPECT_EQ(f().Text29.Text(), "03:15 PM");
    EXPECT_EQ(f().Check3.Caption(), "12J");
    EXPECT_EQ(item(13), "12");
    EXPECT_TRUE(ticked(f().Check14));
    EXPECT_FALSE(ticked(f().Check13));
    EXPECT_EQ(fileItem(kStationFile, 13), onFile) << "the clock boxes do not write the station file";
}

// 01:30 JST becomes 16:30 UTC, and the 12 box then shows it as 04:30 PM. The captions still say
// UTC.
TEST_F(TimeZone, clockPressWhileUtcIsShown_keepsTheUtcDisplayInTheNewForm)
{
    M().sQSLI[13] = QStringLiteral("24");
    showOnCard("23/05/02", "01:30");
    ASSERT_TRUE(input->click(f().Check4));
    ASSERT_TRUE(input->click(f().Check14));
    expectContact("23/05/01", "04:30 PM", "UTC in 12-hour form");
    EXPECT_EQ(f().Check3.Caption(), "12U");
    EXPECT_EQ(f().Label24.Caption(), "UTC");
}

// A right-button press on the 24 box sets the 24-hour mode in memory but leaves neither clock box
// ticked.
TEST_F(TimeZone, rightPressOn24_untickBothClockBoxes_andSetsThe24HourMode)
{
    M().sQSLI[13] = QStringLiteral("12");
    ASSERT_TRUE(input->click(f().Check13, ui::vbRightButton));
    EXPECT_FALSE(ticked(f().Check13));
    EXPECT_FALSE(ticked(f().Check14));
    EXPECT_EQ(item(13), "24");
}

// Check14 is pressed first so that the heading press starts from the 12-hour form. Disabling
// Command3 lets the test see the heading press enable it again.
TEST_F(TimeZone, timeHeadingPress_emptiesTheTimes_keepsTheContactsDateOnTheCard_andTicks24ForTyping)
{
    M().sQSLI[13] = QStringLiteral("12");
    f().Text28.setText(QStringLiteral("23/05/13"));
    f().Command3.setEnabled(false);
    ASSERT_TRUE(input->click(f().Check14));
    ASSERT_TRUE(input->click(f().Label24));
    // Both time boxes are emptied and the 24 box is ticked for typing. Item 13 stays "12", so only
    // the typing form changes.
    EXPECT_EQ(f().Label24.Caption(), "JT24 Input");
    EXPECT_EQ(f().Text1.Text(), "23/05/13") << "the card shows the date a save stores";
    EXPECT_EQ(f().Text28.Text(), "23/05/13");
    EXPECT_EQ(f().Text2.Text(), "");
    EXPECT_EQ(f().Text29.Text(), "");
    EXPECT_EQ(f().Text29.BackColor(), 0xFFFFFFu);
    EXPECT_TRUE(ticked(f().Check13));
    EXPECT_FALSE(ticked(f().Check14));
    EXPECT_EQ(item(13), "12") << "the lasting clock form is kept";
    EXPECT_TRUE(f().Command3.Enabled());
    EXPECT_EQ(program->focused(), &f().Text29);
}

// A new card's " ? ? ?" placeholder date becomes the test clock's current day in yy/mm/dd form.
TEST_F(TimeZone, timeHeadingPress_turnsANewCardsPlaceholderIntoToday)
{
    f().Text28.setText(QStringLiteral(" ? ? ?"));
    ASSERT_TRUE(input->click(f().Label24));
    EXPECT_EQ(f().Text28.Text(), "24/05/01");
}

// A visible Frame3 means the title screen is up. mouseDown is used there, and the press only beeps
// once, leaving the caption and the time as they were.
TEST_F(TimeZone, timeHeadingPress_onTheTitleScreen_onlyBeeps)
{
    f().Frame3.setVisible(true);
    f().Label24.setCaption(QStringLiteral("24J"));
    const QString time = f().Text29.Text();
    const int beeps = svc.beeper.count;
    ASSERT_TRUE(input->mouseDown(f().Label24));
    EXPECT_EQ(svc.beeper.count, beeps + 1);
    EXPECT_EQ(f().Label24.Caption(), "24J");
    EXPECT_EQ(f().Text29.Text(), time);
}

}  // namespace
