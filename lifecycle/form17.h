// The list sort notice: orders the list window's rows by date and time, or closes.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form17 : public Window {
public:
    static constexpr const char* kName = "Form17";
    explicit Form17(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Command1_Click();
    void Command2_MouseDown(int Button, int Shift, double X, double Y);
};

}  // namespace plovane
