// The watch panel of the title screen (weekday, Western or era date, 24- or 12-hour time with a
// blinking point) and the status clock of the bottom row.
#include "mainwin/card/designs.h"
#include "mainwin/form1.h"
#include "platform/text/weekdays.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"

#include <QRegularExpression>
#include <array>

namespace plovane {

using namespace plat::text;
using namespace card;

namespace {

constexpr ui::Color kWatchPanel = 0xFFC0C0;  // RGB(192,192,255)
const QString kTwelveHours = QStringLiteral("AA");

// Sunday red, Saturday blue, other days black.
void colourWeekday(ui::Label& day, int weekday) {
    day.setForeColor(weekday == 1 ? kRed : weekday == 7 ? kBlue : ui::vbBlack);
}

}  // namespace

namespace {
bool beforeTheEraChange(double day) { return FormatDate(day, QStringLiteral("yyyy-mm-dd")) < QStringLiteral("2019-05-01"); }
}  // namespace

QString watchEraName(const QString& eraName, double day) {
    return beforeTheEraChange(day) || eraName.isEmpty() ? EraName(day) : eraName;
}

QString eraDateLine(const QString& eraName, double day) {
    if (beforeTheEraChange(day)) return FormatDate(day, QStringLiteral("ggge年m月d日"));
    return watchEraName(eraName, day) + u' ' + QString::number(Year(day) - 2018) + FormatDate(day, QStringLiteral("年m月d日"));
}

bool isWesternDateLine(const QString& line) {
    static const QRegularExpression western(QStringLiteral("^[0-9]{4}(-[0-9]{2}-[0-9]{2})?$"));
    return western.match(line).hasMatch();
}

void Form1::wireClocks() {
    Timer5.onTimer = [this] { Timer5_Timer(); };
    Timer6.onTimer = [this] { Timer6_Timer(); };
    Label62.onMouseDown = [this](int b, int s, double x, double y) { Label62_MouseDown(b, s, x, y); };
    Label68.onMouseDown = [this](int b, int s, double x, double y) { Label68_MouseDown(b, s, x, y); };
    Label62.onMouseMove = [this](int, int, double, double) { Label62.setBackColor(kBlue); };
    Label68.onMouseMove = [this](int, int, double, double) { Label68.setBackColor(kPink); };
    Frame7.onMouseMove = [this](int, int, double, double) {
        Label62.setBackColor(ui::vbBlack);
        Label68.setBackColor(kWatchPanel);
        Label111.setBackColor(kWatchPanel);
    };
}

// A new day draws the date part first, and the time follows from the next tick. The day drawn is
// kept apart from the window's tag, which holds the record an action comes back to: a weekday
// written there every few hundred milliseconds would send that action to the record of its
// number.
void Form1::Timer5_Timer() {
    const double today = P.services().clock->Date();
    if (watchDay == today) drawWatchTime();
    else drawWatchDate(Weekday(today), watchShowsWesternDate());
}

// In the 12-hour mode the counter (shared with the lists, which leave their own values in it)
// shows the point for two ticks and the blank for three.
void Form1::drawWatchTime() {
    const double now = P.services().clock->Now();
    if (M.sWATCH != kTwelveHours) {
        Label101.setCaption(QStringLiteral("Watch 24"));
        const QString time = FormatDate(now, QStringLiteral("h:mm:ss"));
        Label62.setCaption(time.size() <= 7 ? QStringLiteral("0") + time : time);
        return;
    }
    Label101.setCaption(QStringLiteral("Watch 12"));
    int& counter = M.iLSTTO;
    if (counter <= 2) {
        ++counter;
        Label62.setCaption(FormatDate(now, QStringLiteral("h:mm.AM/PM")));
    }
    if (counter >= 3) {
        ++counter;
        Label62.setCaption(FormatDate(now, QStringLiteral("h:mm AM/PM")));
    }
    if (counter >= 6) counter = 0;
}

// A new day draws the date afresh in the form on display, which the date label tells, not the
// weekday: the own-station save writes a Wednesday with a blank after it, and the era window
// leaves an English weekday beside its era date; neither may change the form at midnight.
void Form1::drawWatchDate(int weekday, bool western) {
    const double today = P.services().clock->Date();
    watchDay = today;
    colourWeekday(Label111, weekday);
    if (western) {
        Label68.setCaption(FormatDate(today, QStringLiteral("yyyy-mm-dd")));
        Label111.setCaption(kEnglishDays[weekday - 1]);
    } else {
        Label68.setCaption(eraDateLine(M.sQSLI[kEraName], today));
        Label111.setCaption(kJapaneseDays[weekday - 1]);
    }
}

void Form1::Timer6_Timer() {
    const double now = P.services().clock->Now();
    const bool twelve = Check14.Value() == ui::vbChecked;
    Label99.setCaption(FormatDate(now, twelve ? QStringLiteral("h:mm:ss AM/PM") : QStringLiteral("hh:mm:ss")));
}

// The watch mode lives for the run only (the start takes it afresh). It is not kept in the
// station item of the folder layout: the editors take the install folder from that item, and a
// display code there would send the next save into another folder.
void Form1::Label62_MouseDown(int, int, double, double) {
    P.Beep();
    M.sWATCH = M.sWATCH == kTwelveHours ? QStringLiteral("BB") : kTwelveHours;
}

bool Form1::watchShowsWesternDate() const { return isWesternDateLine(Label68.Caption()); }

// Like the watch mode, the form shown is the date label's own and leaves the layout item alone.
void Form1::Label68_MouseDown(int, int, double, double) {
    P.Beep();
    Label68.setForeColor(ui::vbBlack);
    Label111.setFontName(QStringLiteral("MS UI Gothic"));
    drawWatchDate(Weekday(P.services().clock->Date()), !watchShowsWesternDate());
    nameCalendarForm();
}

}  // namespace plovane
