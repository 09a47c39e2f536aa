// The watch panel's era date, drawn alike by every road that draws it, and told from a Western
// date by its shape whatever the era name.
#include "station_drive.h"

#include "lifecycle/form23.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "store/items.h"

using namespace lifecycle_testing;
using namespace plovane;
using plat::text::DateSerial;
using plat::text::TimeSerial;

namespace {

enum class Road { Start, CalendarButton, DatePress, Midnight, EraWindow, Top };

const char* roadName(Road road)
{
    switch (road) {
    case Road::Start: return "start";
    case Road::CalendarButton: return "calendar button twice";
    case Road::DatePress: return "date press twice";
    case Road::Midnight: return "day change";
    case Road::EraWindow: return "era window OK";
    case Road::Top: return "start button, then TOP";
    }
    return "";
}

class EraDate : public StationDrive {
protected:
    Form1& f() { return form<Form1>(); }

    // The station started on the day (the day before it for the day change) with the era name, the
    // road taken, and the era date the watch then shows.
    QString drawnBy(Road road, int year, int month, int day, const QString& eraName)
    {
        const double date = DateSerial(year, month, day);
        svc.clock.now = (road == Road::Midnight ? date - 1 + TimeSerial(23, 59, 59) : date + TimeSerial(9, 0, 0));
        startStopped(contacts(3), {{kEraName, eraName}});
        switch (road) {
        case Road::Start: break;
        case Road::CalendarButton:
            input->click(f().Command25);
            input->click(f().Command25);
            break;
        case Road::DatePress:
            input->mouseDown(f().Label68);
            input->mouseDown(f().Label68);
            break;
        case Road::Midnight:
            input->tick(f().Timer5);
            svc.clock.now = date + TimeSerial(0, 0, 1);
            input->tick(f().Timer5);
            break;
        case Road::EraWindow:
            input->mouseDown(f().Label98);
            input->mouseDown(form<Form23>().Text1);
            input->typeText(form<Form23>().Text1, eraName);
            input->click(form<Form23>().Command1);
            break;
        case Road::Top: toCardsAndBack(eraName); break;
        }
        return f().Label68.Caption();
    }

    // "スタート" (the mouse tool declined) and "TOP", with the era name put back as it was, for
    // the start button resets it.
    void toCardsAndBack(const QString& eraName)
    {
        svc.dialogs.queueAnswer(ui::vbNo);
        EXPECT_TRUE(input->click(f().Command15));
        M().sQSLI[kEraName] = eraName;
        EXPECT_TRUE(input->click(f().Command3));
        EXPECT_TRUE(f().Frame3.Visible());
    }
};

// The day before the era began is dated in the era it lay in; from the first day on, the era
// name and the era year with a blank between them, as on every later day.
TEST_F(EraDate, everyRoad_drawsTheOneEraDateOfTheDay)
{
    const struct {
        int year, month, day;
        const char* line;
    } days[] = {
        {2019, 4, 30, "平成31年4月30日"},
        {2019, 5, 1, "令和 1年5月1日"},
        {2019, 12, 31, "令和 1年12月31日"},
        {2020, 1, 1, "令和 2年1月1日"},
        {2026, 12, 17, "令和 8年12月17日"},
    };
    for (Road road : {Road::Start, Road::CalendarButton, Road::DatePress, Road::Midnight, Road::EraWindow, Road::Top})
        for (const auto& d : days) {
            TearDown();
            SetUp();
            EXPECT_EQ(drawnBy(road, d.year, d.month, d.day, QStringLiteral("令和")), QString::fromUtf8(d.line))
                << roadName(road) << " on " << d.year << "-" << d.month << "-" << d.day;
        }
}

// An era name that begins with a digit is still an era date: the switches go to the Western
// form, the day change keeps the era form, and the calendar button names the era.
TEST_F(EraDate, eraNameBeginningWithADigit_isTheEraForm)
{
    for (const char* name : {"2代", "2019", "2024-"}) {
        TearDown();
        SetUp();
        const QString eraName = QString::fromUtf8(name);
        const QString line = drawnBy(Road::EraWindow, 2026, 12, 17, eraName);
        ASSERT_EQ(line, eraName + QStringLiteral(" 8年12月17日"));
        EXPECT_FALSE(f().watchShowsWesternDate()) << name;

        f().Timer5.setEnabled(true);
        svc.clock.now = DateSerial(2026, 12, 18) + TimeSerial(0, 0, 1);
        input->tick(f().Timer5);
        EXPECT_EQ(f().Label68.Caption(), eraName + QStringLiteral(" 8年12月18日")) << name;

        toCardsAndBack(eraName);
        EXPECT_EQ(f().Command25.Caption(), eraName.left(1) + u' ' + eraName.right(1)) << name << ": TOP";

        input->click(f().Command25);
        EXPECT_EQ(f().Label68.Caption(), "2026-12-18") << name << ": calendar button";
        input->mouseDown(f().Label68);
        EXPECT_EQ(f().Label68.Caption(), eraName + QStringLiteral(" 8年12月18日")) << name;
        input->mouseDown(f().Label68);
        EXPECT_EQ(f().Label68.Caption(), "2026-12-18") << name << ": date press";
    }
}

}  // namespace
