// The calendar window: a month view whose day pick is kept as a date text.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form16 : public Window {
public:
    static constexpr const char* kName = "Form16";
    explicit Form16(ui::Application& app);

    ui::MonthView MonthView1{*this, "MonthView1"};

    // A day picked: kept in sWKB as "yyyy/mm/dd", then the calendar closes.
    void MonthView1_DateClick(double day);

    // Set while the calendar, opened from the contact editor, keeps the list from opening another
    // contact: whatever closes it gives the list back.
    bool greyedTheList = false;
};

}  // namespace plovane
