// The list mode's handlers connected to the controls of the list window and the bar.
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/search/common.h"

namespace plovane {

#define ON_MOUSE(ctl, fn) ctl.fn = [this](int b, int s, double x, double y)

// Each assignment stores a lambda capturing this that passes the event's arguments unchanged to
// the Form8 handler of the same name, so none of these handlers runs until this method is called;
// calling it again overwrites the earlier callbacks.
void Form8::wireListWindow()
{
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    Frame1.onMouseMove = [this](int b, int s, double x, double y) { Frame1_MouseMove(b, s, x, y); };
    MSHFlexGrid1.onMouseMove = [this](int b, int s, double x, double y) { MSHFlexGrid1_MouseMove(b, s, x, y); };
    MSHFlexGrid1.onClick = [this] { MSHFlexGrid1_Click(); };
    MSHFlexGrid1.onKeyPress = [this](int& k) { MSHFlexGrid1_KeyPress(k); };
    MSHFlexGrid1.onKeyDown = [this](int& k, int s) { MSHFlexGrid1_KeyDown(k, s); };
    MSHFlexGrid1.onDblClick = [this] { MSHFlexGrid1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    // A press on the year label resets the filter to the log's first year and sets the picker's
    // range around it.
    Label2.onMouseDown = [this](int b, int s, double x, double y) { Label2_MouseDown(b, s, x, y); };
    // A change stores the picked year in the oldest-year settings item and shows the window again.
    VScroll1.onChange = [this] { VScroll1_Change(); };
    // A standing please-wait notice names the year the list is shown from.
    Label2.onChange = [this] { listsearch::keepNoticeTrue(P); };
    Option2.onClick = [this] { Option2_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    // Each tick rewrites the weekday and date-time labels, colouring both on Sunday and Saturday.
    Timer3.onTimer = [this] { Timer3_Timer(); };
    // The handle first asks whether the contact editor may hide; a refusal leaves every window
    // where it is.
    Label3.onMouseDown = [this](int b, int s, double x, double y) { Label3_MouseDown(b, s, x, y); };
    Label3.onMouseMove = [this](int b, int s, double x, double y) { Label3_MouseMove(b, s, x, y); };
    Picture1.onClick = [this] { Picture1_Click(); };
    // The button first tries to start the mouse tool; only when that fails does it install the
    // tool under the busy pointer.
    Command8.onClick = [this] { Command8_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
}

// The bar's controls forward to Form10's own handlers, distinct from the list window's buttons of
// the same names.
void Form10::wireListBar()
{
    Command5.onClick = [this] { Command5_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command8.onMouseDown = [this](int b, int s, double x, double y) { Command8_MouseDown(b, s, x, y); };
    Command8.onClick = [this] { Command8_Click(); };
    Label18.onMouseDown = [this](int b, int s, double x, double y) { Label18_MouseDown(b, s, x, y); };
    Label17.onMouseDown = [this](int b, int s, double x, double y) { Label17_MouseDown(b, s, x, y); };
    Text3.onMouseDown = [this](int b, int s, double x, double y) { Text3_MouseDown(b, s, x, y); };
    VScroll3.onChange = [this] { VScroll3_Change(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command3.onMouseDown = [this](int b, int s, double x, double y) { Command3_MouseDown(b, s, x, y); };
}

}  // namespace plovane
