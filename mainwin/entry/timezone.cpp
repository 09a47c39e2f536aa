// The contact's time zone and clock form: presses on the JST and UTC boxes, on the 24- and
// 12-hour boxes and on the time heading, which convert or re-write the date and time fields.
#include "mainwin/card/station_file.h"
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/items.h"
#include "store/settings.h"

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

constexpr double kUtcBehindJst = 0.375;  // nine hours
constexpr ui::Color kHover = 0xFF80FF;
const QString kShortDate = QStringLiteral("yy/mm/dd");
const QString kLongDate = QStringLiteral("yyyy/mm/dd");

bool twelveHours(const QString& clock) { return TrimWide(clock) == u"12"; }
QString timePattern(bool twelve) { return twelve ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("hh:mm"); }
QString clockPrefix(bool twelve) { return twelve ? QStringLiteral("12") : QStringLiteral("24"); }
bool ticked(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

}  // namespace

void Form1::wireTimeZone() {
    const std::pair<ui::Control*, void (Form1::*)()> presses[] = {
        {&Check3, &Form1::Check3_MouseDown},   {&Check4, &Form1::Check4_MouseDown},
        {&Check13, &Form1::Check13_MouseDown}, {&Check14, &Form1::Check14_MouseDown},
        {&Label24, &Form1::Label24_MouseDown}};
    for (const auto& [control, handler] : presses)
        control->onMouseDown = [this, h = handler](int, int, double, double) { (this->*h)(); };
    Label24.onMouseMove = [this](int, int, double, double) { Label24.setBackColor(kHover); };
}

void Form1::showContactTime(const QString& time) {
    Text2.setText(time);
    Text29.setText(time);
}

// JST: the date and time kept by the record display or the last UTC press come back as they
// were, in JST (a UTC record's kept values are nine hours later); the station file is written at
// once so the clock form is kept.
void Form1::Check3_MouseDown() {
    P.Beep();
    rebuildStationFileNames(M);
    Check4.setValue(ui::vbUnchecked);
    Command5.setEnabled(true);
    M.sCLOCK = M.sQSLI[kClockMode];
    const bool twelve = twelveHours(M.sCLOCK);
    const QString caption = clockPrefix(twelve) + u'J';
    Check3.setCaption(caption);
    Label24.setCaption(caption);
    // A date or time typed and not entered yet is the user's: shown in JST from what was typed
    // (moved back nine hours when typed over a UTC time), never replaced by the kept values.
    if (!contactTimeTyped()) showKeptTimeIn(false, twelve);
    else if (contactTimeInUtc) showTypedTimeIn(false, twelve);
    writeStationFileForZone();
}

// UTC: the shown JST date and time are kept, then shown nine hours earlier, date and time
// together. Date and time already shown in UTC (a UTC record, a second press) are not moved
// again. A date or time that does not read (an empty box, the new card's placeholder) is left as
// it stands: there is nothing to convert.
void Form1::Check4_MouseDown() {
    P.Beep();
    Check3.setValue(ui::vbUnchecked);
    rebuildStationFileNames(M);
    M.sCLOCK = M.sQSLI[kClockMode];
    const bool twelve = twelveHours(M.sCLOCK);
    Check3.setCaption(clockPrefix(twelve) + u'U');
    Label24.setCaption(QStringLiteral("UTC"));
    if (!contactTimeInUtc) {
        // The date with the century of the date heading: nine hours earlier can be the day
        // before in another century (2000/01/01 05:00 JST is 1999/12/31 20:00 UTC). A date or
        // time typed in the entry panel and not entered yet is what the save would store: it is
        // the one kept and moved, not the card face's copy.
        const bool panelTyped = panelTimeChanged();
        const QString shownDate = TrimWide((panelTyped ? Text28 : Text1).Text());
        keepContactTime(shownDate.size() == 8 ? Left(Label22.Caption(), 2) + shownDate : shownDate,
                        TrimWide((panelTyped ? Text29 : Text2).Text()), false);
        showKeptTimeIn(true, twelve);
    }
    if (twelve) Command5.setEnabled(true);
    writeStationFileForZone();
}

// The zone presses keep the clock form on disk at once. A failed write is told; the items stay in
// memory and reach the file with its next whole write.
void Form1::writeStationFileForZone() {
    const QString station = stationFilePath(M);
    if (station.isEmpty() || rewriteStationFile(M)) return;
    P.MsgBox(settingsFilesNotWrittenText({station}), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("時間表示"));
}

// The work row's cells get them as well, as other handlers read the row.
void Form1::keepContactTime(const QString& date, const QString& time, bool inUtc) {
    keptDate = M.sREC[QslCol::DATE] = date;
    keptTime = M.sREC[QslCol::TIME] = time;
    keptTimeInUtc = inUtc;
}

// The kept date and time shown in the zone asked for, moved by nine hours when they were kept in
// the other one. Texts that do not read are shown as they are, unmoved.
void Form1::showKeptTimeIn(bool utc, bool twelve) {
    const QString& date = keptDate;
    const QString& time = keptTime;
    const auto day = DateValue(date);
    const auto clock = TimeValue(time);
    const double shift = utc == keptTimeInUtc ? 0 : (utc ? -kUtcBehindJst : kUtcBehindJst);
    if (day && clock) {
        const double at = DateAddDays(*day, *clock + shift);
        // The save puts the heading's century before the short date: it moves with the date.
        putContactDay(at);
        showContactTime(FormatDate(at, timePattern(twelve)));
    } else if (shift == 0) {
        putContactDate(Format(date, kShortDate));
        showContactTime(Format(time, timePattern(twelve)));
    }
    contactTimeInUtc = utc;
}

// The entry panel's date or time changed from what the record showed: typed (its time box
// re-writes itself as the typing completes, so the edit flag alone does not tell) or entered.
bool Form1::panelTimeChanged() const {
    return Text28.Modified() || Text29.Modified() || Text28.Text() != shown.dateBox || Text29.Text() != shown.timeBox;
}

bool Form1::contactTimeTyped() const { return Text1.Modified() || Text2.Modified() || panelTimeChanged(); }

// The date and time typed in the entry panel shown in the zone asked for, nine hours moved;
// texts that do not read stay as they are.
void Form1::showTypedTimeIn(bool utc, bool twelve) {
    const auto whole = storedDate(Left(Label22.Caption(), 2), Text28.Text());
    const auto day = whole ? DateValue(*whole) : std::nullopt;
    const auto clock = TimeValue(Text29.Text());
    if (day && clock && utc != contactTimeInUtc) {
        const double at = DateAddDays(*day, *clock + (utc ? -kUtcBehindJst : kUtcBehindJst));
        putContactDay(at);
        showContactTime(FormatDate(at, timePattern(twelve)));
        contactTimeInUtc = utc;
    }
}

void Form1::Check13_MouseDown() { pressClockBox(false); }
void Form1::Check14_MouseDown() { pressClockBox(true); }

// Both clock boxes are cleared; a left click's own toggle then ticks the pressed one. The new
// form is kept in memory and reaches the station file with its next whole write.
void Form1::pressClockBox(bool twelve) {
    P.Beep();
    Check13.setValue(ui::vbUnchecked);
    Check14.setValue(ui::vbUnchecked);
    M.sQSLI[kClockMode] = clockPrefix(twelve);
    M.sCLOCK = clockPrefix(twelve);
    // The clock form only shows the same date and time anew: a card the user had not changed
    // still holds its record unchanged.
    const bool untouched = !typingPending();
    rewriteInClockForm(twelve);
    if (untouched) shownBoxValues = recordBoxValues();
}

// A JST contact shows its date with the century on the card face and short in the entry panel;
// a UTC one keeps the dates the UTC press wrote. Texts that do not read stay as they are. The short
// date lies in the century of the date heading, as the save reads it (29/12/31 under "19'" is
// 1929/12/31, never 2029).
void Form1::rewriteInClockForm(bool twelve) {
    const bool jst = ticked(Check3);
    const QString caption = clockPrefix(twelve) + (jst ? u'J' : u'U');
    Check3.setCaption(caption);
    Label24.setCaption(jst ? caption : QStringLiteral("UTC"));
    const auto whole = storedDate(Left(Label22.Caption(), 2), Text28.Text());
    const auto day = whole ? DateValue(*whole) : std::nullopt;
    if (jst && day) {
        Text1.setText(FormatDate(*day, kLongDate));
        Text28.setText(FormatDate(*day, kShortDate));
    }
    if (const auto time = TimeValue(Text29.Text())) showContactTime(FormatDate(*time, timePattern(twelve)));
}

// The time heading starts a new time of the same contact: both time boxes emptied, the 24-hour box
// ticked for the typing (the lasting clock form is not changed). The card face shows the date the
// entry panel holds, the one a save stores with the new time; a new card's placeholder becomes
// today on both.
void Form1::Label24_MouseDown() {
    P.Beep();
    if (Frame3.Visible()) return;
    Label24.setCaption(QStringLiteral("JT24 Input"));
    if (Text28.Text() == kDatePlaceholder) putContactDay(contactNow());
    else Text1.setText(Text28.Text());
    showContactTime(QString());
    Text29.setBackColor(kWhite);
    Check14.setValue(ui::vbUnchecked);
    Check13.setValue(ui::vbChecked);
    Command3.setEnabled(true);
    Text29.SetFocus();
}

// Every road that resets the flag boxes while a contact's time stays on the card comes here, so
// that the boxes never name another zone than the time's.
void Form1::showZoneOfTimeShown() {
    Check3.setValue(contactTimeInUtc ? ui::vbUnchecked : ui::vbChecked);
    Check4.setValue(contactTimeInUtc ? ui::vbChecked : ui::vbUnchecked);
    Label24.setCaption(contactTimeInUtc ? QStringLiteral("Utc") : Trim(Check3.Caption()));
}

}  // namespace plovane
