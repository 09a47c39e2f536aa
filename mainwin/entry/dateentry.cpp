// The contact's date and time boxes of the entry panel: Enter fills in today and now, re-formats
// the typed time and moves on; a press in the time box settles a placeholder date first.
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/items.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace design;

void Form1::wireDateEntry() {
    Text28.onKeyPress = [this](int& k) { Text28_KeyPress(k); };
    Text28.onMouseDown = [this](int, int, double, double) { Text28_MouseDown(); };
    Text29.onKeyPress = [this](int& k) { Text29_KeyPress(k); };
    Text29.onMouseDown = [this](int, int, double, double) { Text29_MouseDown(); };
    Label22.onMouseMove = [this](int, int, double, double) { Label22.setBackColor(0xFF80FF); };
}

// A contact marked UTC (the "U" box ticked) takes its date and time as UTC, nine hours behind
// the computer's local time, date and time together. Every caller puts the moment into the date
// or time boxes, which from then on show that zone's date and time.
double Form1::contactNow() {
    const double now = P.services().clock->Now();
    contactTimeInUtc = Check4.Value() == ui::vbChecked;
    return contactTimeInUtc ? now - 0.375 : now;
}

QString Form1::contactTimeNow() { return FormatDate(contactNow(), QStringLiteral("hh:mm")); }

void Form1::putContactDate(const QString& date) {
    Text28.setText(date);
    Text1.setText(date);
}

// The day a date typed on the card names: a two-digit year lies nearest to the contact's stored
// date (a contact of 1999 corrected to 00/01/01 is of 2000; one of 2030 keeps 2030), or to today
// on a card of no stored contact, and never in a year still to come (75/01/01 typed in 2026 is of
// 1975). Nothing when the text names no day. The entry panel's box and the card face's read so.
std::optional<double> Form1::typedDay(const QString& typed) {
    const double today = P.services().clock->Now();
    double near = today;
    if (correctableRecord() != 0)
        if (const auto stored = DateValue(shown.dateCell)) near = *stored;
    return dayNear(typed, near, today);
}

// A date typed is read once, with its century: the boxes show it "yy/mm/dd" and the heading, whose
// century the save puts before it, names that century. Another text read as a date keeps the
// heading's century; one that is no date stays as typed for the save to refuse.
void Form1::takeTypedDate(const QString& typed) {
    if (const auto day = typedDay(typed)) putContactDay(*day);
    else if (const auto read = CDate(typed)) putContactDate(FormatDate(*read, QStringLiteral("yy/mm/dd")));
    else putContactDate(typed);
}

// The date boxes hold "yy/mm/dd" under the century of the date heading, which the save puts before
// them. In the large view the card face's box shows the year whole under a heading without one.
void Form1::putContactDay(double day) {
    const bool largeView = Label4.Caption() == kLargeViewDateHeading;
    Text28.setText(FormatDate(day, QStringLiteral("yy/mm/dd")));
    Text1.setText(FormatDate(day, largeView ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("yy/mm/dd")));
    const QString heading = centuryOf(day) + QStringLiteral("'  DATE");
    Label22.setCaption(heading);
    if (!largeView) Label4.setCaption(heading);
}

void Form1::Text28_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    P.Unload(QStringLiteral("Form16"));
    setHeight(9100);
    if (Text28.Text() == kDatePlaceholder) putContactDay(contactNow());
    const QString typed = TrimWide(Text28.Text());
    if (!typed.isEmpty()) {
        takeTypedDate(typed);
    } else {
        putContactDay(contactNow());
        Text2.setText(contactTimeNow());
        Text28.setBackColor(kLightYellow);
    }
    // A new card's time is typed next (Enter alone takes the time now), as after a date box
    // emptied for today; otherwise a stored contact shown keeps its own time until the user types
    // another.
    if (correctableRecord() == 0 || typed.isEmpty()) Text29.setText(QString());
    Text29.setBackColor(kWhite);
    Text29.SetFocus();
    allowIssueSave();
    Command3.setEnabled(true);
    Option2.setVisible(true);
    Option3.setVisible(true);
    Option2.setValue(false);
    Option3.setValue(true);
}

void Form1::Text28_MouseDown() {
    Text28.setSelStart(int(Text28.Text().size()));
    Text28.SetFocus();
    Text28.setBackColor(kWhite);
    if (Command14.Visible()) Command2.setEnabled(false);
    else allowIssueSave();
}

void Form1::Text29_MouseDown() {
    if (Text28.Text() == kDatePlaceholder) putContactDay(contactNow());
    Text29.setBackColor(kWhite);
    Text29.setSelStart(int(Text29.Text().size()));
    Text29.SetFocus();
}

void Form1::Text29_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    P.Unload(QStringLiteral("Form16"));
    allowIssueSave();
    if (M.sMODE == tag::HK) {
        Label21.setVisible(true);
        setStatus(QStringLiteral(" Card 追加保存 "));
    } else if (M.sMODE == tag::CR && offerCorrection()) {
        Label21.setVisible(true);
        setStatus(QStringLiteral(" QSL 一部訂正 "));
    }
    const QString t = Text29.Text();
    const bool done = Text28.Text() == kDatePlaceholder ? timeAfterPlaceholderDate(t) : timeAfterTypedDate(t);
    if (!done) return;
    Text29.setBackColor(kLightYellow);
    Text30.setBackColor(kWhite);
    Text30.setSelStart(int(Text30.Text().size()));
    Text30.SetFocus();
}

void Form1::putCurrentTime() {
    Command24.setEnabled(true);
    const QString now = contactTimeNow();
    Text2.setText(now);
    Text29.setText(now);
    Text29.setBackColor(kLightYellow);
    Text28.setBackColor(kLightYellow);
}

bool Form1::timeAfterTypedDate(const QString& t) {
    // A date typed is the contact's, on a new card as on a stored one: read as a date and written
    // "yy/mm/dd", or kept as typed for the save to refuse. Only a new card's empty date box takes
    // today.
    const QString date = Text28.Text();
    if (M.sMODE == tag::HK && TrimWide(date).isEmpty()) putContactDay(contactNow());
    else takeTypedDate(date);
    M.sCLOCK = QStringLiteral("24");
    if (t.isEmpty()) {
        putCurrentTime();
        return true;
    }
    // Read as the save reads it, whatever its length ("15:30", "03:30PM", "03:30 PM", "1530"): a
    // time the save would store is taken here alike, and a text that is no time ("12:3P", "12:3")
    // is told, never taken for another time nor left for the save to refuse.
    const auto hhmm = storedClockTime(t);
    if (!hhmm) {
        tellTimeNotRead(Text29);
        return false;
    }
    const double value = TimeValue(*hhmm).value_or(0);
    const QString pattern = M.sQSLI[kClockMode] == QLatin1String("12") ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("hh:mm");
    const QString shown = FormatDate(value, pattern);
    Text2.setText(shown);
    Text29.setText(shown);
    Check13.setValue(ui::vbChecked);
    Check14.setValue(ui::vbUnchecked);
    Text2.setBackColor(kWhite);
    return true;
}

bool Form1::timeAfterPlaceholderDate(const QString& t) {
    putContactDay(contactNow());
    Command24.setEnabled(true);
    if (t.isEmpty()) {
        putCurrentTime();
        return true;
    }
    const bool fiveOrSeven = t.size() == 5 || t.size() == 7;
    if (fiveOrSeven && Val(Left(t, 2)) >= 24) {
        Text29.setText(QString());
        return false;
    }
    if (fiveOrSeven && Val(Right(t, 2)) >= 60) {
        Text29.setText(Left(t, 5));
        Text29.setSelStart(int(Text29.Text().size()));
        return false;
    }
    if (!storedClockTime(t)) {
        tellTimeNotRead(Text29);
        return false;
    }
    // The box keeps the time as typed; the card face shows the time the save reads from it.
    const QString marker = UCase(Right(TrimWide(t), 2));
    const bool twelve = marker == QLatin1String("AM") || marker == QLatin1String("PM");
    M.sCLOCK = twelve ? QStringLiteral("12") : QStringLiteral("24");
    showTypedTimeOnCard(t);
    Check13.setValue(ui::vbChecked);
    Check14.setValue(ui::vbUnchecked);
    Text2.setBackColor(kWhite);
    return true;
}

}  // namespace plovane
