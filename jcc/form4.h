// The JCC picker window: blocks of the city list for one call area, the entries of the block
// clicked, and the pick that writes a code and its place name into the window that asked.
#pragma once

#include "platform/ui/controls.h"
#include "store/modetags.h"
#include "store/plovane.h"

#include <vector>

namespace plovane {

class Form4 : public Window {
public:
    static constexpr const char* kName = "Form4";
    explicit Form4(ui::Application& app);

    ui::Frame Frame7{*this, "Frame7"};
    ui::Label Label103{*this, "Label103", &Frame7};
    ui::Line Line8{*this, "Line8", &Frame7};
    ui::Label Label104{*this, "Label104", &Frame7};  // the call sign of the lookup
    ui::Line Line9{*this, "Line9", &Frame7};
    ui::Label Label99{*this, "Label99", &Frame7};
    ui::ListBox List2{*this, "List2", &Frame7};  // blocks: " " & a block-list line
    ui::Label Label2{*this, "Label2", &Frame7};  // drag handle "M"
    ui::Line Line15{*this, "Line15", &Frame7};
    ui::Label Label94{*this, "Label94", &Frame7};
    ui::Label Label98{*this, "Label98", &Frame7};
    ui::ListBox List1{*this, "List1", &Frame7};  // entries of the block: " " & code, blanks, name
    ui::Label Label1{*this, "Label1", &Frame7};  // note line
    ui::CommandButton Command1{*this, "Command1", &Frame7};

    // Codes of the block shown, entry k (from 1) for its k-th entry line, listed or not.
    std::vector<QString> sJCCLIST;
    // The window that opened the picker, which its picks go to.
    JccPickTarget asker = JccPickTarget::Ignored;

    void List2_Click();  // the block click: the block's entries into List1
    void List1_Click();  // the entry picked (a click or Enter): code and place name to the asking window
    void Command1_Click();
    void Label94_MouseDown(int Button, int Shift, double X, double Y);
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void Frame7_MouseMove(int Button, int Shift, double X, double Y);
    void List2_MouseMove(int Button, int Shift, double X, double Y);

private:
    void wire();
    // True when the pick was written into a window.
    void giveBackMainWindowOffer();
    bool putPickIntoMainWindow(const QString& code, const QString& place);
    bool putPickIntoContactEditor(const QString& code, const QString& place);
    static void tellPlaceCut(Plovane& P, const QString& whole, const QString& kept);
    void putPickInto(ui::TextBox& jcc, ui::TextBox& qth1, ui::TextBox& qth2, const QString& code, const QString& place,
                     bool focus);
};

// Fills the picker's block list from the loaded block table: " " & sJCCC(i) for i = 1 to 65.
void fillJccBlockList(Form4& picker, const Module1& m);

}  // namespace plovane
