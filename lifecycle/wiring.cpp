// Connects the main window's load, its exit button, its record browser, the set-up panel, the
// start button, the era window's presses and the converter button to their handlers.
#include "mainwin/form1.h"

#include "lifecycle/startup.h"

namespace plovane {

void Form1::wireLifecycle() {
    onLoad = [this] { Form_Load(); };
    Command17.onClick = [this] { Command17_Click(); };
    Command17.onMouseDown = [this](int Button, int Shift, double X, double Y) { Command17_MouseDown(Button, Shift, X, Y); };
    Label98.onMouseDown = [this](int Button, int Shift, double X, double Y) { Label98_MouseDown(Button, Shift, X, Y); };
    Frame3.onMouseDown = [this](int Button, int Shift, double X, double Y) { Frame3_MouseDown(Button, Shift, X, Y); };
    Command31.onClick = [this] { Command31_Click(); };
    wireRecordBrowser();
    wireSetupScreen();
    wireStartButton();
}

void Form1::Form_Load() { lifecycle::StartUp(*this).run(); }

}  // namespace plovane
