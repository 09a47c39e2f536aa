// The call-sign prompt: the small window into which the call of the station worked is typed.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form6 : public Window {
public:
    static constexpr const char* kName = "Form6";
    explicit Form6(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label3{*this, "Label3"};
    ui::Timer Timer1{*this, "Timer1"};

    // The prompt's load, drag, Enter and timer (mainwin/entry/callprompt.cpp); the constructor
    // wires them.
    void wireCallSearch();
    void Form_Load();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Text1_KeyPress(int& KeyAscii);  // Enter hands the call to the window sMODE names
    void Timer1_Timer();
    void refuseShortCall();
    void refuseWideCall();
    void leaveWithoutCall();  // Esc
    void handToMainWindow();
    // The list windows' side of the hand-over: the list search bar's call key and the contact
    // editor's call box.
    void handToListSearchKey();
    void handToContactEditor(bool adding);
    void enableListBar();
};

}  // namespace plovane
