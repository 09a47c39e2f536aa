// The list mode's bar: search criteria, list-size controls and display buttons, above the list window.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

// Holds the controls that the start-up, the list window and the backup window reach now;
// the list mode adds the rest of the bar.
class Form10 : public Window {
public:
    static constexpr const char* kName = "Form10";
    explicit Form10(ui::Application& app);

    // Criteria block.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label18{*this, "Label18", &Frame1};  // row spacing letter "A" or "B"
    ui::CommandButton Command5{*this, "Command5", &Frame1};
    // List-size block.
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text3{*this, "Text3", &Frame2};  // how many of the newest records are listed
    ui::VScrollBar VScroll3{*this, "VScroll3", &Frame2};
};

}  // namespace plovane
