// The user-input entry points: each performs one thing a user does, with the events in the order
// Windows delivers them. The Qt view and the test driver call these and nothing else.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace ui {

class FlexGrid;

// Key codes of the keys the entry points know (Windows virtual-key codes).
enum KeyCode {
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyHome = 36, vbKeyEnd = 35,
    vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyDelete = 46, vbKeySpace = 32, vbKeyF1 = 112
};

// Every method returns false, doing nothing, when the control does not take input now (hidden,
// disabled, on a hidden or disabled window, unloaded).
class UserInput {
public:
    explicit UserInput(Application& app) : app_(app) {}

    // A click with a button: left gives MouseDown, MouseUp, Click (a check box toggles or an
    // option turns on between MouseUp and Click, its Click being that change); other buttons
    // give MouseDown and MouseUp only.
    bool click(Control& c, int button = vbLeftButton);
    bool dblClick(Control& c);
    // The halves of a press. MouseUp goes to the control that took the MouseDown, even if it
    // was hidden meanwhile.
    bool mouseDown(Control& c, int button = vbLeftButton);
    bool mouseUp(Control& c, int button = vbLeftButton);
    bool mouseMove(Control& c, int button = 0);
    // The same on a window's background.
    bool clickForm(Form& f, int button = vbLeftButton);
    bool mouseDownForm(Form& f, int button = vbLeftButton);
    bool mouseMoveForm(Form& f, int button = 0);

    // Typing characters into a text or combo box (it takes the focus first). Each character
    // goes through KeyPress; a handler that sets KeyAscii to 0 swallows it.
    bool typeText(Control& c, const QString& text);
    // One key: Enter and Esc press the window's Default and Cancel buttons when it has them
    // (the focused button itself for Enter); Tab moves the focus; others go through
    // KeyDown, KeyPress (for character keys) and KeyUp.
    bool key(Control& c, int keyCode);

    // Picking list entry n: a list box selects it (Click on a change); a combo box's drop-down
    // pick shows it and raises Click only.
    bool pick(Control& c, int index);
    // A click on a grid cell: the cell under the mouse becomes MouseRow/MouseCol and, for a
    // data cell, the current cell and selection; then MouseDown, MouseUp, Click.
    bool clickCell(FlexGrid& g, int row, int col);
    bool dblClickCell(FlexGrid& g, int row, int col);
    // A click on a calendar day (a day count).
    bool clickDay(MonthView& m, double day);
    // Moving a scroll bar's thumb or arrows to a value: Change runs.
    bool scroll(ScrollBar& s, int value);
    // Closing a window with its close box: Unload runs.
    bool closeForm(Form& f);
    // A timer's interval has passed.
    void tick(Timer& t);

private:
    bool focusForInput(Control& c);
    void sendKeyPress(Control& c, int& keyAscii);
    void applyKey(Control& c, int keyCode);
    bool formTakesInput(const Form& f) const;

    Application& app_;
    // The control that took the last MouseDown, by form and name (the form may be gone).
    QString capturedForm_, capturedName_;
};

}  // namespace ui
