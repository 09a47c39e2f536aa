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
    ui::TextBox Text1{*this, "Text1", &Frame1};  // call-sign criterion
    ui::TextBox Text2{*this, "Text2", &Frame1};  // JCC criterion
    ui::Label Label9{*this, "Label9", &Frame1};  // card-received criterion
    ui::Label Label10{*this, "Label10", &Frame1};  // band criterion
    ui::Label Label11{*this, "Label11", &Frame1};  // mode criterion
    ui::CommandButton Command6{*this, "Command6", &Frame1};  // "再 検 索": run the search
    ui::Label Label18{*this, "Label18", &Frame1};  // row spacing letter "A" or "B"
    ui::CommandButton Command5{*this, "Command5", &Frame1};
    // List-size block.
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text3{*this, "Text3", &Frame2};  // how many of the newest records are listed
    ui::VScrollBar VScroll3{*this, "VScroll3", &Frame2};

    // The contact editor's load and save (store/transfer/): GETF15 shows record iNO in Form15
    // (0 only shows the editor); PUTF15 writes the editor's contact as record iNO (iNA is not
    // read) and returns false when nothing was written.
    void GETF15(int& iNO);
    bool PUTF15(int& iNO, int& iNA);
};

}  // namespace plovane
