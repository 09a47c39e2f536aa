// The main window's entry panel: the time box's typing help, the band and mode boxes mirrored onto
// the card face, and the one-shot timers that tidy the banner and the status label.
#include "mainwin/entry/bandlists.h"
#include "mainwin/form1.h"
#include "store/contactdate.h"
#include "store/fieldbox.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"

#include <utility>

namespace plovane {

using namespace plat::text;

void Form1::wireEntryPanel() {
    Text29.onChange = [this] { Text29_Change(); };
    Combo1.onChange = [this] { Combo1_Change(); };
    Combo2.onChange = [this] { Combo2_Change(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
}

namespace {
bool allDigits(const QString& t) {
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return !t.isEmpty();
}
}  // namespace

// Hours from "24" up and minutes from "60" up are refused while typing; the colon comes by itself,
// and a colon typed right after the one it put is taken as that one ("21:45" typed stays "21:45").
// The colon rubbed out with Backspace stays out, so that a time typed wrong can be rubbed out and
// typed again; it comes again when the hours are typed anew.
void Form1::Text29_Change() {
    const QString t = Text29.Text();
    const QString before = std::exchange(timeBoxBefore, t);
    if (t >= QLatin1String("24")) {
        Text29.setText(QString());
        return;
    }
    if (t.size() == 4 && t.mid(2) == QLatin1String("::")) {
        Text29.setText(Left(t, 3));
        Text29.setSelStart(int(Text29.Text().size()));
        return;
    }
    if (t.size() == 2 && before != t + QLatin1Char(':')) {
        Text29.setText(t + QLatin1Char(':'));
        Text29.setSelStart(int(Text29.Text().size()));
        return;
    }
    if (t.size() > 5) {
        showTypedTimeOnCard(t);
        return;
    }
    if (t.size() != 5) return;
    if (Right(t, 2) >= QLatin1String("60")) {
        Text29.setText(Left(t, 3));
        Text29.setSelStart(int(Text29.Text().size()));
        Text29.SetFocus();
        return;
    }
    // A time that is not made of digits is left as it stands.
    if (!allDigits(Left(t, 2)) || !allDigits(Right(t, 2)) || t[2] != QLatin1Char(':')) return;
    const auto value = TimeValue(t);
    if (!value) return;
    const QString hhmm = FormatDate(*value, QStringLiteral("hh:mm"));
    Text2.setText(hhmm);
    Text29.setText(hhmm);
    Timer4.setEnabled(false);
}

// Typed on after its minutes (the 12-hour clock's "PM", say), the time box holds a time the card
// face still shows as its first five characters: the card shows the time the save reads, in the
// form typed. A text that reads as no time is left to the save to refuse.
void Form1::showTypedTimeOnCard(const QString& typed) {
    const auto hhmm = storedClockTime(typed);
    if (!hhmm) return;
    const bool twelve = typed.contains(QLatin1Char('M'), Qt::CaseInsensitive);
    Text2.setText(FormatDate(TimeValue(*hhmm).value_or(0), twelve ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("hh:mm")));
}

// The pickers hold a band or mode as the log stores it: typing stops where the record's field
// ends, and an item of an older settings file longer than the field shows cut as it will be
// stored, so the card face and the save never differ from what the picker shows.
void Form1::Combo1_Change() {
    if (restoringPicker) return;
    if (bytesOverField(TrimWide(Combo1.Text()), &QslRec::MHZ) > 0) {
        Combo1.setText(storedForm(Combo1.Text(), &QslRec::MHZ));
        return;
    }
    bandKept.changed = true;
    P.Beep();
    Text4.setText(TrimWide(Combo1.Text()));
}

void Form1::Combo2_Change() {
    if (restoringPicker) return;
    modeKept.changed = true;
    P.Beep();
    const QString trimmed = storedForm(Combo2.Text(), &QslRec::MODE);
    if (Combo2.Text() != trimmed) Combo2.setText(trimmed);
    Text5.setText(TrimWide(Combo2.Text()));
}

void Form1::Timer3_Timer() {
    Timer3.setEnabled(false);
    // The timer clears what the save window's cancel left; a correction offered since, with its
    // status, is the user's and stays at hand.
    if (!(Command14.Visible() && Command14.Enabled())) {
        Label21.setVisible(false);
        Command14.setVisible(false);
    }
    P.Beep();
}

void Form1::Timer4_Timer() {
    Timer4.setEnabled(false);
    Label65.setCaption(QString());
    Label65.setVisible(false);
}

}  // namespace plovane
