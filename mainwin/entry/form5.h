// The hit list window: the earlier contacts with one station, one line each, newest first.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form5 : public Window {
public:
    static constexpr const char* kName = "Form5";
    explicit Form5(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::CommandButton Command1{*this, "Command1"};

    // Picking a hit and closing the list (mainwin/entry/hitlist.cpp); the constructor wires them.
    void wireCallSearch();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Command1_Click();  // "CLS"
    void List1_MouseDown(int Button, int Shift, double X, double Y);  // loads the selected hit
    void List1_KeyUp(int& KeyCode, int Shift);  // Up/Down moved the selection: its hit is loaded
    void loadHitLine(const QString& line);
    // The card shows record recno (transfer/abcget.cpp): its line highlighted, or none.
    void highlightRecord(int recno);
    bool holdsRecord(int recno) const;
};

}  // namespace plovane
