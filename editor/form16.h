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
};

}  // namespace plovane
