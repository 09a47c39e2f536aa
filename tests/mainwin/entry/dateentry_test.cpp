// The date and time boxes of the entry panel and the signal reports, driven by typing and Enter.
#include "app/programs.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "entry_panel_fixture.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;
using plat::text::DateSerial;
using plat::text::TimeSerial;

namespace {

class DateTimeEntry : public entry_testing::EntryPanelTest {
protected:
    void SetUp() override {
        EntryPanelTest::SetUp();
        svc.clock.now = DateSerial(2026, 12, 14) + TimeSerial(5, 20, 0);
    }
};

TEST_F(DateTimeEntry, timeEnter_formatsTheTypedTime_andMovesToHisReport) {
    struct Case {
        const char* mode;
        const char* clockMode;  // CLOCKMODE
        bool utc;               // the "U" box ticked
        const char* date;
        const char* time;  // as typed: the colon comes by itself
        const char* dateAfter;
        const char* timeAfter;
        bool movesOn;  // the focus lands on his report with the time box marked done
    };
    const Case cases[] = {
        {"HK", "24", false, "26/12/01", "1530", "26/12/01", "15:30", true},
        {"HK", "12", false, "26/12/01", "1530", "26/12/01", "03:30 PM", true},
        {"HK", "24", false, "26/12/01", "0330PM", "26/12/01", "15:30", true},  // the PM counts
        {"HK", "12", false, "26/12/01", "0330AM", "26/12/01", "03:30 AM", true},
        {"HK", "24", false, "26/12/01", "1210AM", "26/12/01", "00:10", true},
        {"HK", "24", false, "26/12/01", "0330 PM", "26/12/01", "15:30", true},  // the blank changes nothing
        {"HK", "12", false, "26/12/01", "0330 pm", "26/12/01", "03:30 PM", true},
        {"CR", "24", false, "24/5/3", "1210 AM", "24/05/03", "00:10", true},
        {"HK", "24", false, "26/12/01", "", "26/12/01", "05:20", true},         // now
        {"HK", "24", true, "", "", "26/12/13", "20:20", true},                  // now in UTC, the day before
        {"HK", "24", false, "24/5/3", "0905", "24/05/03", "09:05", true},      // a date typed on a new card is its own
        {"HK", "24", false, "2024/5/3", "0905", "24/05/03", "09:05", true},
        {"HK", "24", false, "24/5/33", "0905", "24/5/33", "09:05", true},      // no date: kept for the save to refuse
        {"CR", "24", false, "24/5/3", "0905", "24/05/03", "09:05", true},      // otherwise read as a date
        {"HK", "24", false, " ? ? ?", "", "26/12/14", "05:20", true},           // placeholder date
        {"HK", "24", false, " ? ? ?", "1120PM", "26/12/14", "11:20PM", true},  // kept as typed there
        {"HK", "24", false, " ? ? ?", "1120 PM", "26/12/14", "11:20 PM", true},
    };
    for (const Case& c : cases) {
        Form1& f = panel();
        program->module1.sMODE = QString::fromUtf8(c.mode);
        program->module1.sQSLI[13] = QString::fromUtf8(c.clockMode);
        f.Check4.setValue(c.utc ? ui::vbChecked : ui::vbUnchecked);
        f.Text28.setText(QString::fromUtf8(c.date));
        f.Text30.setBackColor(0xC0FFFF);
        f.showCallBoxes(QStringLiteral("ZZ1ABC"));  // the call searched: a card to issue
        typeAndEnter(f.Text29, c.time);
        const std::string name = std::string(c.mode) + " " + c.date + " " + c.time;
        EXPECT_EQ(f.Text28.Text(), c.dateAfter) << name;
        EXPECT_EQ(f.Text1.Text(), c.dateAfter) << name;
        EXPECT_EQ(f.Text29.Text(), c.timeAfter) << name;
        EXPECT_EQ(f.Text30.BackColor() == 0xFFFFFF, c.movesOn) << name;
        EXPECT_TRUE(f.Command2.Enabled()) << name;
        // After a placeholder date the card face keeps what the typing help gave it.
        if (c.movesOn && std::string(c.date) != " ? ? ?") {
            EXPECT_EQ(f.Text2.Text(), c.timeAfter) << name;
        }
    }
}

// The date typed is read with its century, and the date heading, whose century the save puts
// before the date box, names that century: a two-digit year lies nearest to today on a card of no
// stored contact (00/01/01 is of 2000 under "19'"), never in a year still to come (75/01/01 is of
// 1975 under "20'", not of 2075).
TEST_F(DateTimeEntry, timeEnter_dateHeadingTakesTheCenturyOfTheDateTyped) {
    struct Case {
        const char* headingBefore;
        const char* date;
        const char* headingAfter;
    };
    const Case cases[] = {
        {"19'  DATE", "00/01/01", "20'  DATE"},
        {"20'  DATE", "99/12/30", "19'  DATE"},
        {"19'  DATE", "99/12/30", "19'  DATE"},
        {"20'  DATE", "26/12/01", "20'  DATE"},
        {"20'  DATE", "75/01/01", "19'  DATE"},  // 1975, not 2075, though as near
    };
    for (const Case& c : cases) {
        Form1& f = panel();
        program->module1.sMODE = QStringLiteral("CR");
        f.Label22.setCaption(QString::fromUtf8(c.headingBefore));
        f.Text28.setText(QString::fromUtf8(c.date));
        f.showCallBoxes(QStringLiteral("ZZ1ABC"));
        typeAndEnter(f.Text29, "0905");
        EXPECT_EQ(f.Text28.Text(), c.date) << c.date;
        EXPECT_EQ(f.Label22.Caption(), c.headingAfter) << c.headingBefore << " " << c.date;
    }
}

// A time that is no time is told and left in the box with the focus, never read as another time
// ("12:3P" is not 12:03) nor passed over for the save to refuse, whatever its length and whatever
// the date box holds.
TEST_F(DateTimeEntry, timeEnter_textThatIsNoTime_isTold_andKeptInTheBox) {
    for (const char* date : {"26/12/01", " ? ? ?"}) {
        for (const char* time : {"123P", "123PPM", "123", "123P AM"}) {
            SCOPED_TRACE(std::string(date) + " " + time);
            Form1& f = panel();
            program->module1.sMODE = QStringLiteral("HK");
            f.Text28.setText(QString::fromUtf8(date));
            f.Text2.setText(QStringLiteral("10:05"));
            f.showCallBoxes(QStringLiteral("ZZ1ABC"));
            const QString typed = QStringLiteral("12:") + QString::fromLatin1(time).mid(2);
            const size_t boxes = svc.dialogs.shown().size();
            svc.dialogs.queueAnswer(ui::vbOK);
            typeAndEnter(f.Text29, time);
            ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
            EXPECT_EQ(svc.dialogs.shown().back().title, " TIME");
            EXPECT_EQ(svc.dialogs.shown().back().prompt,
                      QStringLiteral("時刻「%1」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。").arg(typed));
            EXPECT_EQ(f.Text29.Text(), typed);
            EXPECT_TRUE(f.Text29.hasFocus());
            EXPECT_EQ(f.Text2.Text(), "10:05");
        }
    }
}

// A time typed wrong is rubbed out with Backspace, the colon the typing help put there included,
// and typed again; the colon comes again when two digits are typed anew.
TEST_F(DateTimeEntry, timeBox_backspacePastTheColon_letsTheTimeBeTypedAgain) {
    struct Case {
        const char* typed;
        int backspaces;
        const char* left;  // what the box shows after the backspaces
        const char* again;
        const char* after;
    };
    const Case cases[] = {
        {"1230", 3, "12", "", "12"},
        {"1230", 4, "1", "5", "15:"},
        {"1230", 5, "", "0945", "09:45"},
        {"2", 1, "", "1805", "18:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.backspaces));
        Form1& f = panel();
        f.Text29.setText(QString());
        ASSERT_TRUE(input->typeText(f.Text29, QString::fromUtf8(c.typed)));
        for (int i = 0; i < c.backspaces; ++i) ASSERT_TRUE(input->key(f.Text29, ui::vbKeyBack));
        EXPECT_EQ(f.Text29.Text(), QString::fromUtf8(c.left));
        ASSERT_TRUE(input->typeText(f.Text29, QString::fromUtf8(c.again)));
        EXPECT_EQ(f.Text29.Text(), QString::fromUtf8(c.after));
    }
}

TEST_F(DateTimeEntry, dateEnter_emptyBox_givesTodayAndNow_thenEmptiesTheTimeBox) {
    Form1& f = panel();
    f.Text29.setText(QStringLiteral("11:11"));
    typeAndEnter(f.Text28, "");
    EXPECT_EQ(f.Text28.Text(), "26/12/14");
    EXPECT_EQ(f.Text1.Text(), "26/12/14");
    EXPECT_EQ(f.Text2.Text(), "05:20");
    EXPECT_EQ(f.Text29.Text(), "");
    EXPECT_EQ(f.Text29.BackColor(), 0xFFFFFFu);
    EXPECT_TRUE(f.Option3.Value());
}

TEST_F(DateTimeEntry, reports_emptyBecomesTheUsualReport_hisIsTrimmedAndMirrored) {
    struct Case {
        const char* his;
        const char* mine;
        const char* hisAfter;
        const char* mineAfter;
    };
    const Case cases[] = {
        {"", "", "59", "59"},
        {" 57", " 55", "57", " 55"},  // his written back trimmed, mine as typed
        {"  ", "  ", "", "59"},        // blanks: his empty, mine the usual report
        {"599", "579", "599", "579"},
    };
    for (const Case& c : cases) {
        Form1& f = panel();
        typeAndEnter(f.Text30, c.his);
        EXPECT_EQ(f.Text30.Text(), c.hisAfter) << c.his;
        EXPECT_EQ(f.Text3.Text(), c.hisAfter) << c.his;
        typeAndEnter(f.Text31, c.mine);
        EXPECT_EQ(f.Text31.Text(), c.mineAfter) << c.mine;
    }
}

TEST_F(DateTimeEntry, reportHeading_alternatesBetweenClearAndUsualReport) {
    Form1& f = panel();
    ASSERT_TRUE(input->mouseDown(f.Label25));
    EXPECT_EQ(f.Text3.Text(), "59");
    EXPECT_EQ(f.Text31.Text(), "59");
    ASSERT_TRUE(input->mouseDown(f.Label25));
    EXPECT_EQ(f.Text30.Text(), "");
    EXPECT_EQ(f.Text31.Text(), "");
}

}  // namespace
