// The list window of the full-screen list mode, and the owner of the hidden log tables.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/plovane.h"

namespace plovane {

// Created at the start-up's first use of a log table and never closed; hidden outside the
// list mode. Holds the controls that the log store and the start-up reach now; the list mode
// adds the rest of the window.
class Form8 : public Window {
public:
    static constexpr const char* kName = "Form8";
    explicit Form8(ui::Application& app);

    ui::Label Label9{*this, "Label9"};  // first record number of the shown range
    ui::Label Label5{*this, "Label5"};  // last record number of the shown range
    ui::CheckBox Check1{*this, "Check1"};  // "▲": not ticked lists only the newest records
    ui::Label Label4{*this, "Label4"};
    ui::Label Label2{*this, "Label2"};  // the first year listed
    ui::Label Label14{*this, "Label14"};
    ui::Label Label13{*this, "Label13"};  // rows a page
    ui::CommandButton Command3{*this, "Command3"};  // "TOP/修正": back to the main window
    ui::FlexGrid MSHFlexGrid1{*this, "MSHFlexGrid1"};  // the list
    ui::Label Label18{*this, "Label18"};  // large status text over the list
    ui::Frame Frame1{*this, "Frame1"};  // bottom bar
    ui::Label Label10{*this, "Label10", &Frame1};  // time stamp of the last save
    ui::CommandButton Command11{*this, "Command11", &Frame1};  // "→": widen the memo columns
    // The log table (row n = record n) and its copy, never shown.
    ui::FlexGrid MSHFlexGrid2{*this, "MSHFlexGrid2"};
    ui::FlexGrid MSHFlexGrid3{*this, "MSHFlexGrid3"};

    void Form_Load();

private:
    void preloadContactEditor();
};

}  // namespace plovane
