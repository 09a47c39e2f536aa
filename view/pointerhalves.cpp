// Press and release apart: the release half of a click, the second press of a double click, the caret.
#include "view/pointerhalves.h"

#include "platform/ui/flexgrid.h"

namespace view {

// The names are taken before MouseUp because its handler may unload the form. The result is true
// as soon as MouseUp reached the model. The Click part runs only if the same control is found
// again, the button is the left one, the release was over the control, and the control still takes
// input.
bool PointerHalves::release(ui::Control& c, int button, bool overControl) {
    const QString formName = c.form().name(), name = c.name();
    if (!input_.mouseUp(c, button)) return false;
    // MouseUp may have unloaded the form: look the control up again before touching it.
    ui::Control* target = app_.findControl(formName + QLatin1Char('.') + name);
    if (target != &c || button != ui::vbLeftButton || !overControl) return true;
    if (!c.takesInput() || app_.ended()) return true;
    app_.runEvent([&] {
        // A check box goes from unchecked to checked, and from any other value to unchecked. An
        // option button is set on.
        if (auto* cb = dynamic_cast<ui::CheckBox*>(&c)) cb->setValue(cb->Value() == ui::vbUnchecked ? ui::vbChecked : ui::vbUnchecked);
        else if (auto* ob = dynamic_cast<ui::OptionButton*>(&c)) ob->setValue(true);
        else c.raiseClick();
    });
    return true;
}

bool PointerHalves::secondPress(ui::Control& c) {
    if (!c.takesInput() || app_.ended()) return false;
    app_.runEvent([&] { c.raiseDblClick(); });
    return true;
}

// The form must still be the one loaded under its name, not a stale instance, and it must be
// visible and enabled.
bool PointerHalves::formTakesInput(const ui::Form& f) const {
    return !app_.ended() && app_.loadedForm(f.name()) == &f && f.Visible() && f.Enabled();
}

bool PointerHalves::releaseForm(ui::Form& f, int button, bool overForm) {
    if (!formTakesInput(f)) return false;
    app_.runEvent([&] {
        // MouseUp gets zero for the shift state and position. Click follows in the same event only
        // for the left button over the form.
        if (f.onMouseUp) f.onMouseUp(button, 0, 0, 0);
        if (button == ui::vbLeftButton && overForm && f.onClick) f.onClick();
    });
    return true;
}

// Cells outside the grid are refused. In a grid with one fixed row, a left press on row 0 only
// sets MouseRow/MouseCol.
bool PointerHalves::pressCell(ui::FlexGrid& g, int row, int col, int button) {
    if (!g.takesInput() || app_.ended() || row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols()) return false;
    const QString formName = g.form().name(), name = g.name();
    app_.runEvent([&] {
        app_.setFocus(g);
        g.setMouseCell(row, col);
        if (button == ui::vbLeftButton && row >= g.FixedRows() && col >= g.FixedCols()) {
            g.setRow(row);
            g.setCol(col);
            g.setRowSel(row);
            g.setColSel(col);
        }
    });
    // Setting focus and the current cell can run handlers that unload the form, so the grid is
    // looked up again before MouseDown.
    if (app_.findControl(formName + QLatin1Char('.') + name) != &g) return false;
    return input_.mouseDown(g, button);
}

bool PointerHalves::moveOverCell(ui::FlexGrid& g, int row, int col, int buttons) {
    if (!g.takesInput() || app_.ended()) return false;
    // The mouse cell is set first, so a MouseMove handler reads the cell under the pointer.
    g.setMouseCell(row, col);
    return input_.mouseMove(g, buttons);
}

void PointerHalves::select(ui::Control& c, int start, int length) {
    if (!c.takesInput() || app_.ended()) return;
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
        // An unchanged selection returns early. SelStart is set before SelLength.
        if (t->SelStart() == start && t->SelLength() == length) return;
        t->setSelStart(start);
        t->setSelLength(length);
    } else if (auto* cb = dynamic_cast<ui::ComboBox*>(&c)) {
        // A combo box takes only the start of the selection.
        cb->SelStart = start;
    }
}

}  // namespace view
