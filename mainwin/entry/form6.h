// The call-sign prompt: the small window into which the call of the station worked is typed.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form6 : public Window {
public:
    static constexpr const char* kName = "Form6";
    explicit Form6(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label3{*this, "Label3"};
    ui::Timer Timer1{*this, "Timer1"};
};

}  // namespace plovane
