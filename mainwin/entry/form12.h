// The band and mode registration window: ten band boxes and seven mode boxes over the station's lists.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

#include <array>

namespace plovane {

class Form12 : public Window {
public:
    static constexpr const char* kName = "Form12";
    explicit Form12(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    // Band boxes, one a band list item.
    ui::TextBox Text1{*this, "Text1", &Frame1};
    ui::TextBox Text2{*this, "Text2", &Frame1};
    ui::TextBox Text3{*this, "Text3", &Frame1};
    ui::TextBox Text4{*this, "Text4", &Frame1};
    ui::TextBox Text5{*this, "Text5", &Frame1};
    ui::TextBox Text6{*this, "Text6", &Frame1};
    ui::TextBox Text7{*this, "Text7", &Frame1};
    ui::TextBox Text8{*this, "Text8", &Frame1};
    ui::TextBox Text9{*this, "Text9", &Frame1};
    ui::TextBox Text10{*this, "Text10", &Frame1};
    // Mode boxes, one a mode list item.
    ui::TextBox Text11{*this, "Text11", &Frame1};
    ui::TextBox Text12{*this, "Text12", &Frame1};
    ui::TextBox Text13{*this, "Text13", &Frame1};
    ui::TextBox Text14{*this, "Text14", &Frame1};
    ui::TextBox Text15{*this, "Text15", &Frame1};
    ui::TextBox Text16{*this, "Text16", &Frame1};
    ui::TextBox Text17{*this, "Text17", &Frame1};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // Editing the lists (mainwin/entry/form12_edit.cpp): Enter keeps a box's text in its item, a
    // press empties the box, "保存" writes the station file, "CLS" closes the window and leaves
    // the main window's band and mode as they are.
    void wireListEditing();
    ui::TextBox& itemBox(int n);  // Text1 .. Text17, editing station item 69 + n
    std::array<ui::TextBox*, 10> bandBoxes();
    std::array<ui::TextBox*, 7> modeBoxes();
    void ItemBox_KeyPress(int n, int& KeyAscii);
    void ItemBox_MouseDown(int n);
    // True, after telling the user, when box n holds more than the log's band or mode field keeps.
    bool refusedTooLong(int n);
    // A box holds what its item does not: typed over, or emptied by a press, and neither kept by
    // Enter nor stored by "保存".
    bool holdsTyping();
    bool boxHoldsTyping(int n);  // box n (1 .. 17) shows other than its item
    // True when the window may go: no box holds typing, or the user lets it go.
    bool mayClose();
    // True when the boxes of one list (bands, or modes) may be emptied: none of them holds typing,
    // or the user lets it go.
    bool mayEmptyList(bool bands);
    void Command1_Click();
    void Command2_Click();
    // The lists as memory holds them when the window is filled with them: what a "保存" that
    // cannot write leaves in memory, undoing the window's Enter too.
    void takeListsAsFound();

private:
    void designBandBoxes();
    void designModeBoxes();
    std::array<QString, 17> found;  // items 70 to 86 as the window found them
};

// The lists window as it shows, or null: one loaded and hidden is filled afresh at its next showing.
Form12* shownListsWindow(Plovane& P);
// The steps that change the task close the lists window. One that shows typing not stored is
// asked about first (Form12::mayClose) and closed on Yes; false on No, when the step is not taken.
bool closeListsWindowAsking(Plovane& P);
// Whether the lists window shows typing not stored, which a step that need not close it leaves open.
bool listsWindowHoldsTyping(Plovane& P);

}  // namespace plovane
