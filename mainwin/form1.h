// The main window: the card face, the entry panel and the tool rows. Its controls are declared here
// in the order of the window's design; the subsystems define their handlers in their own folders.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form1 : public Window {
public:
    static constexpr const char* kName = "Form1";
    explicit Form1(ui::Application& app);
};

}  // namespace plovane
