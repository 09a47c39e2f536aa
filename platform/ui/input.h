// The user-input entry points: each performs one thing a user does, with the events in the order
// Windows delivers them. The Qt view and the test driver call these and nothing else.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <functional>

namespace ui {

class FlexGrid;

// Key codes of the keys the entry points know (Windows virtual-key codes).
enum KeyCode {
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyHome = 36, vbKeyEnd = 35,
    vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyDelete = 46, vbKeyInsert = 45, vbKeySpace = 32, vbKeyF1 = 112
};
// The Shift argument of the key events.
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Every method returns false, doing nothing, when the control does not take input now (hidden,
// disabled, on a hidden or disabled window, unloaded).
class UserInput {
public:
    explicit UserInput(Application& app) : app_(app) {}

    // The system clipboard as the text boxes' Ctrl+C, Ctrl+X and Ctrl+V use it (the view sets it
    // to the toolkit's; without it the commands keep their own text, as a private clipboard).
    std::function<QString()> readClipboard;
    std::function<void(const QString&)> writeClipboard;

    // A click with a button: the press, then the release over the control (see release()).
    bool click(Control& c, int button = vbLeftButton);
    // A double click as Windows delivers it: MouseDown, MouseUp, Click, DblClick, MouseUp.
    bool dblClick(Control& c);
    // The press: the control takes the focus, then MouseDown.
    bool mouseDown(Control& c, int button = vbLeftButton);
    // The release: MouseUp goes to the control that took the MouseDown, even if it was hidden
    // meanwhile. A left button released over a control that still takes input completes the
    // click: a check box toggles or an option turns on (its Click being that change), any other
    // control gets Click. Other buttons give MouseUp only.
    bool release(Control& c, int button = vbLeftButton, bool overControl = true);
    // The release alone: MouseUp, never Click.
    bool mouseUp(Control& c, int button = vbLeftButton);
    // The second press of a double click: DblClick (its release gives MouseUp only).
    bool secondPress(Control& c);
    bool mouseMove(Control& c, int button = 0);
    // The same on a window's background.
    bool clickForm(Form& f, int button = vbLeftButton);
    bool mouseDownForm(Form& f, int button = vbLeftButton);
    bool mouseUpForm(Form& f, int button = vbLeftButton, bool overForm = true);
    bool mouseMoveForm(Form& f, int button = 0);
    // The caret placed or text selected with the mouse in a text or combo box; no event.
    void select(Control& c, int start, int length);

    // Typing characters into a text or combo box (it takes the focus first). Each character
    // goes through KeyPress; a handler that sets KeyAscii to 0 swallows it.
    bool typeText(Control& c, const QString& text);
    // One key: Enter and Esc press the window's Default and Cancel buttons when it has them
    // (the focused button itself for Enter); Tab moves the focus; others go through
    // KeyDown, KeyPress (for character keys) and KeyUp.
    bool key(Control& c, int keyCode);
    // The same with Shift, Ctrl or Alt held (ShiftMask bits), as the key events report them. In a
    // text box Shift with Left, Right, Home or End extends the selection and Ctrl+A selects the
    // whole text; in a grid Up, Down, PageUp, PageDown, Home and End move the current row and
    // keep it in sight; in a month calendar Left and Right move the day by a day, Up and Down by a
    // week, PageUp and PageDown by a month (to the month's last day when it is shorter), Home and
    // End to the month's first and last day, with no event (the program takes no selection
    // change), and Enter picks the day as a click on it does. Ctrl with a letter goes through
    // KeyDown, KeyPress (the control character) and KeyUp. held: the key's repeat while it is
    // held down; Space presses a button, check box or option button once, not on each repeat.
    bool key(Control& c, int keyCode, int shift, bool held = false);
    // The edit commands of a text box (a cut's removal, the context menu's delete): the selected
    // text goes, with the Change event; nothing happens without a selection or when locked.
    bool deleteSelection(Control& c);
    // The context menu's commands: copy, cut and paste in a text box, as their keys do once the
    // key events have let them through. A paste is typed: each character goes through KeyPress,
    // within MaxLength, with the Change events; a single-line box takes the first line.
    bool copy(Control& c);
    bool cut(Control& c);
    bool paste(Control& c);

    // Picking list entry n: a left press on a list box's line selects it (Click on a change),
    // then raises MouseDown and MouseUp, so the press's handlers read the line pressed; a combo
    // box's drop-down pick shows it and raises Click only.
    bool pick(Control& c, int index);
    // The user points at a cell where it is drawn: place is the column's place on screen, and
    // the grid's column drawn there is the one the events name (MouseCol, Col).
    // A click on a grid cell: the press (mouseDownCell), then the release.
    bool clickCell(FlexGrid& g, int row, int place);
    bool dblClickCell(FlexGrid& g, int row, int place);
    // A press on a grid cell: the cell becomes MouseRow/MouseCol and, for the left button on a
    // data cell, the current cell and selection; then MouseDown.
    bool mouseDownCell(FlexGrid& g, int row, int place, int button = vbLeftButton);
    // The mouse over a grid cell: MouseRow/MouseCol follow, then MouseMove.
    bool mouseMoveCell(FlexGrid& g, int row, int place, int buttons = 0);
    // A click on a calendar day (a day count).
    bool clickDay(MonthView& m, double day);
    // The user turned a month calendar's page to another month (its month arrows, its year box,
    // its month menu, the wheel): the day moves to the same day of that month (to the month's last
    // day when it is shorter), with no event, as the keys move it. So the day the page shows
    // selected is the day Enter picks. False when the page already showed the day's month.
    bool turnPage(MonthView& m, int year, int month);
    // Moving a scroll bar's thumb or arrows to a value: Change runs.
    bool scroll(ScrollBar& s, int value);
    // The user scrolled a grid (its wheel or scroll bar): the row now at the top is its TopRow.
    bool scrollGrid(FlexGrid& g, int topRow);
    // Closing a window with its close box: Unload runs.
    bool closeForm(Form& f);
    // A timer's interval has passed.
    void tick(Timer& t);

private:
    bool focusForInput(Control& c);
    void sendKeyPress(Control& c, int& keyAscii);
    void typeChars(Control& c, const QString& text);
    void clipboardCommand(TextBox& t, int letter);
    bool menuClipboardCommand(Control& c, int letter);  // copy, cut, paste from the context menu
    void applyKey(Control& c, int keyCode, int shift);
    void extendSelection(TextBox& t, int keyCode);
    void moveGridRow(FlexGrid& g, int keyCode);
    void moveDay(MonthView& m, int keyCode);
    bool formTakesInput(const Form& f) const;
    // The control that took the last MouseDown, or c when none did; null when it is gone.
    Control* takeCaptured(Control& c);
    void completeClick(Control& c);

    Application& app_;
    // The control that took the last MouseDown, by form and name (the form may be gone).
    QString capturedForm_, capturedName_;
    // The fixed end of a selection made with Shift and the arrows, and the end that moves.
    const TextBox* selecting_ = nullptr;
    int anchor_ = 0, caret_ = 0;
    QString ownClipboard_;
};

}  // namespace ui
