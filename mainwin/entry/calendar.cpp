// The date heading's calendar: the first click opens it beside the entry panel with today's date
// on the card, the second closes it and moves on to the time box.
#include "editor/form16.h"
#include "mainwin/form1.h"

namespace plovane {

void Form1::wireCalendar() { Label22.onClick = [this] { Label22_Click(); }; }

// Today goes on the card at each click, but not over a date the user typed (entered or not, in
// the entry panel or on the card face): the calendar's day, or the box emptied, brings today then.
void Form1::putTodayUnlessDateTyped() {
    if (!dateTypedOnCard()) putContactDay(P.services().clock->Date());
}

void Form1::Label22_Click() {
    P.Beep();
    if (Frame3.Visible()) return;
    ui::Form* open = P.loadedForm(QStringLiteral("Form16"));
    if (open && open->Visible()) {
        P.Unload(*open);
        putTodayUnlessDateTyped();
        Text29.setSelStart(int(Text29.Text().size()));
        Text29.SetFocus();
        Command3.setEnabled(true);
        Command4.setEnabled(true);
        return;
    }
    Form16& calendar = P.form<Form16>();
    calendar.Move(Left() + 6180, Top() + 1660);
    calendar.MonthView1.setEnabled(true);
    calendar.MonthView1.setVisible(true);
    calendar.MonthView1.setValue(P.services().clock->Date());
    calendar.Show();
    putTodayUnlessDateTyped();
    Command4.setEnabled(false);
    Text28.setBackColor(0xFFFFFF);
}

// A day picked in the calendar goes into both date boxes and its century into the date headings
// the save reads it from, as today does on the heading's clicks; the time box takes the focus as
// after the heading's second click.
void Form1::takeCalendarDay(double day) {
    putContactDay(day);
    Text29.setSelStart(int(Text29.Text().size()));
    Text29.SetFocus();
    Command3.setEnabled(true);
    Command4.setEnabled(true);
}

}  // namespace plovane
