// The JCC picker window: its list of cities and its list of blocks, chosen by call area.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form4 : public Window {
public:
    static constexpr const char* kName = "Form4";
    explicit Form4(ui::Application& app);

    ui::ListBox List1{*this, "List1"};  // the cities of the chosen block
    ui::ListBox List2{*this, "List2"};  // the blocks of the block list
};

// Fills the picker's block list from the loaded block table: " " & sJCCC(i) for i = 1 to 65.
void fillJccBlockList(Form4& picker, const Module1& m);

}  // namespace plovane
