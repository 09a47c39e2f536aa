// The calendar window's design and its day pick.
#include "editor/form16.h"

#include "editor/form15.h"

#include "platform/text/vbdate.h"

namespace plovane {

Form16::Form16(ui::Application& app) : Window(app, kName) {
    BorderStyle = 1;
    ControlBox = false;
    setWidth(2940);
    setHeight(2385);
    MonthView1.Move(0, 0, 2850, 2310);
    MonthView1.onDateClick = [this](double day) { MonthView1_DateClick(day); };
}

// Only a shown contact editor takes the pick into its date box; a calendar opened from the main
// window only closes.
void Form16::MonthView1_DateClick(double day) {
    M.sWKB = plat::text::FormatDate(day, QStringLiteral("yyyy/mm/dd"));
    P.Unload(*this);
    if (auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)))) editor->takePickedDate(M.sWKB);
}

}  // namespace plovane
