// The calendar window's design and its day pick.
#include "editor/form16.h"

#include "editor/form15.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"

#include "platform/text/vbdate.h"

namespace plovane {

Form16::Form16(ui::Application& app) : Window(app, kName) {
    BorderStyle = 1;
    ControlBox = false;
    setWidth(2940);
    setHeight(2385);
    MonthView1.Move(0, 0, 2850, 2310);
    MonthView1.onDateClick = [this](double day) { MonthView1_DateClick(day); };
    onUnload = [this](int& cancel) {
        if (cancel || !greyedTheList) return;
        greyedTheList = false;
        if (auto* lists = static_cast<Form8*>(P.loadedForm(QString::fromUtf8(Form8::kName)))) {
            lists->MSHFlexGrid1.setEnabled(true);
            lists->Command11.setEnabled(true);
        }
    };
}

// A shown contact editor takes the pick into its date box; otherwise the calendar was opened from
// the main window's date heading, whose date boxes take it.
void Form16::MonthView1_DateClick(double day) {
    M.sWKB = plat::text::FormatDate(day, QStringLiteral("yyyy/mm/dd"));
    P.Unload(*this);
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (editor && editor->Visible()) editor->takePickedDate(M.sWKB);
    else if (auto* main = static_cast<Form1*>(P.loadedForm(QString::fromUtf8(Form1::kName))); main && main->Visible())
        main->takeCalendarDay(day);
}

}  // namespace plovane
