// The please-wait notice: from which year the list shows records, the criteria in use, and that
// the contact file is being searched.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

// No title bar and no input: the windows that put it up also take it down.
class Form13 : public Window {
public:
    static constexpr const char* kName = "Form13";
    explicit Form13(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1"};  // product title
    ui::Label Label2{*this, "Label2"};  // line 1: the first year shown
    ui::Label Label3{*this, "Label3"};  // line 2: the criteria
    ui::Label Label4{*this, "Label4"};  // line 3: please wait

    // Put up by the list bar's card criterion: its lines then name what the bar holds.
    bool namesBarCriteria = false;
};

}  // namespace plovane
