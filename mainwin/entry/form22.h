// The card-issue save window: names the station and offers "保存" and "取消" for the new card.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form22 : public Window {
public:
    static constexpr const char* kName = "Form22";
    explicit Form22(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label4{*this, "Label4", &Frame1};
    ui::CommandButton Command1{*this, "Command1", &Frame1};
    ui::CommandButton Command3{*this, "Command3", &Frame1};
    ui::CommandButton Command2{*this, "Command2", &Frame1};

    // Saving the issued card (mainwin/entry/issuesave.cpp): "保存", "取消" and "< >".
    QString namedCall;  // the call the window names; "保存" saves only a card that still holds it
    void wire();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

}  // namespace plovane
