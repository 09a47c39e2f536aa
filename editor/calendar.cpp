// The calendar beside the contact editor: its date heading opens and closes it, and a day
// picked goes with its century into the editor's date box.
#include "editor/form15.h"
#include "editor/form16.h"
#include "editor/colours.h"
#include "lists/window/form8.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

// The list cannot open another contact while the calendar writes into the editor.
void enableList(Plovane& P, bool enabled) {
    Form8& lists = P.form<Form8>();
    lists.MSHFlexGrid1.setEnabled(enabled);
    lists.Command11.setEnabled(enabled);
}

}  // namespace

void Form15::Label4_Click() {
    ui::Form* open = P.loadedForm(QString::fromUtf8(Form16::kName));
    if (open && open->Visible()) {
        P.Unload(*open);
        enableList(P, true);
    } else {
        Form16& calendar = P.form<Form16>();
        calendar.Move(Left() + 2900, Top() - 2360);
        calendar.MonthView1.setVisible(true);
        calendar.MonthView1.setValue(P.services().clock->Date());
        calendar.Show();
        calendar.greyedTheList = true;
        enableList(P, false);
    }
    // Today only fills a box left empty: a date typed shorter than "yy/mm/dd" is the user's,
    // for the save to store or refuse.
    if (TrimWide(Text4.Text()).isEmpty()) {
        showDate(nowInZone());
        Text4.setSelStart(int(Text4.Text().size()));
        Text4.SetFocus();
    }
}

// Called by the calendar after a day was picked and the calendar closed; only a shown editor
// takes the date.
void Form15::takePickedDate(const QString& date) {
    if (!Visible()) return;
    Form8& lists = P.form<Form8>();
    lists.Show();
    enableList(P, true);
    if (const auto day = dayWithItsCentury(date)) showDate(*day);
    Text4.setBackColor(kLightCyan);
    Text5.setSelStart(int(Text5.Text().size()));
    Text5.SetFocus();
}

}  // namespace plovane
