// The contact editor: one contact of the log field by field, for correction or for adding a contact.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

// Holds the controls that the list window and the start-up reach now; the editor's own work
// adds the rest of the window.
class Form15 : public Window {
public:
    static constexpr const char* kName = "Form15";
    explicit Form15(ui::Application& app);

    // The frame round the fields; its caption is the editor's header.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label3{*this, "Label3", &Frame1};  // heading of the card number
    ui::CommandButton Command3{*this, "Command3"};  // "追加保存", add-save
};

}  // namespace plovane
