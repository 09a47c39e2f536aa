// The title panel's calendar button switching the watch panel between the era and Western forms.
#include "entry_panel_fixture.h"
#include "platform/text/vbdate.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;
using plat::text::DateSerial;
using plat::text::TimeSerial;

namespace {

class EraToggle : public entry_testing::EntryPanelTest {
protected:
    Form1& titlePanel(int year, int month, int day)
    {
        svc.clock.now = DateSerial(year, month, day) + TimeSerial(9, 0, 0);
        program->module1.sQSLI[4] = QStringLiteral("令和");
        Form1& f = panel();
        f.Frame3.setVisible(true);
        f.Command25.setEnabled(true);
        return f;
    }
};

TEST_F(EraToggle, click_switchesBetweenTheForms_theCaptionNamingTheFormShown)
{
    struct Case {
        int year, month, day;
        const char* shownBefore;
        const char* dateAfter;
        const char* weekdayAfter;
        const char* captionAfter;
        ui::Color weekdayColour;
    };
    const Case cases[] = {
        {2024, 5, 3, "令和 6年5月3日", "2024-05-03", "Friday", "西 暦", 0x000000},
        {2024, 5, 1, "令和 6年5月1日", "2024-05-01", "Wednesday", "西 暦", 0x000000},  // no blank after it
        {2024, 5, 4, "2024-05-04", "令和 6年5月4日", "土曜日", "令 和", 0xFF0000},
        {2024, 5, 5, "2022", "令和 6年5月5日", "日曜日", "令 和", 0x0000FF},      // the design text counts as Western
        {2030, 1, 15, "2030-01-15", "令和 12年1月15日", "火曜日", "令 和", 0x000000},  // two-digit era year
        {2019, 6, 3, "2019-06-03", "令和 1年6月3日", "月曜日", "令 和", 0x000000},  // first era year
    };
    for (const Case& c : cases) {
        Form1& f = titlePanel(c.year, c.month, c.day);
        f.Label68.setCaption(QString::fromUtf8(c.shownBefore));
        f.Label111.setForeColor(0x123456);
        ASSERT_TRUE(input->click(f.Command25));
        const std::string name = c.shownBefore;
        EXPECT_EQ(f.Label68.Caption(), c.dateAfter) << name;
        EXPECT_EQ(f.Label111.Caption(), c.weekdayAfter) << name;
        EXPECT_EQ(f.Command25.Caption(), c.captionAfter) << name;
        EXPECT_EQ(f.Label111.ForeColor(), c.weekdayColour) << name;
        EXPECT_EQ(f.Label68.ForeColor(), 0x000000u) << name;
        EXPECT_EQ(f.Label111.font().name, "MS UI Gothic") << name;
    }
}

// An era date is the era form whatever name it carries: the watch's own date press reads it so,
// and the button switches it to the Western form alike.
TEST_F(EraToggle, anEraDateUnderAnotherName_switchesToWestern_asTheDatePressDoes)
{
    const struct {
        const char* shown;
        const char* eraName;
    } cases[] = {{"平成 6年5月3日", "令和"}, {" 6年5月3日", ""}};
    for (const auto& c : cases) {
        for (bool button : {true, false}) {
            Form1& f = titlePanel(2024, 5, 3);
            f.Frame7.setVisible(true);
            program->module1.sQSLI[4] = QString::fromUtf8(c.eraName);
            f.Label68.setCaption(QString::fromUtf8(c.shown));
            ASSERT_TRUE(button ? input->click(f.Command25) : input->mouseDown(f.Label68));
            EXPECT_EQ(f.Label68.Caption(), "2024-05-03") << c.shown << (button ? " button" : " date press");
            EXPECT_EQ(f.Command25.Caption(), "西 暦") << c.shown;
            EXPECT_EQ(f.Label111.Caption(), "Friday") << c.shown;
        }
    }
}

// The caption names the era the date line shows: the calendar's while the station holds no era
// name, or before the station's era began; never a blank alone.
TEST_F(EraToggle, click_captionNamesTheEraTheDateLineShows)
{
    const struct {
        int year, month, day;
        const char* eraName;
        const char* dateAfter;
        const char* captionAfter;
    } cases[] = {
        {2024, 5, 4, "令和", "令和 6年5月4日", "令 和"},
        {2024, 5, 4, "", "令和 6年5月4日", "令 和"},
        {2019, 4, 30, "令和", "平成31年4月30日", "平 成"},
    };
    for (const auto& c : cases) {
        Form1& f = titlePanel(c.year, c.month, c.day);
        program->module1.sQSLI[4] = QString::fromUtf8(c.eraName);
        f.Label68.setCaption(QStringLiteral("2024-05-04"));
        ASSERT_TRUE(input->click(f.Command25));
        EXPECT_EQ(f.Label68.Caption(), c.dateAfter) << c.eraName << " " << c.year;
        EXPECT_EQ(f.Command25.Caption(), c.captionAfter) << c.eraName << " " << c.year;
    }
}

TEST_F(EraToggle, twoClicks_returnToTheFormFirstShown)
{
    Form1& f = titlePanel(2024, 5, 3);
    f.Label68.setCaption(QStringLiteral("令和 6年5月3日"));
    ASSERT_TRUE(input->click(f.Command25));
    ASSERT_TRUE(input->click(f.Command25));
    EXPECT_EQ(f.Label68.Caption(), "令和 6年5月3日");
    EXPECT_EQ(f.Label111.Caption(), "金曜日");
    EXPECT_EQ(f.Command25.Caption(), "令 和");
    EXPECT_EQ(svc.beeper.count, 0) << "the toggle is silent";
}

}  // namespace
