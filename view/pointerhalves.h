// The halves of mouse actions that ui::UserInput does not offer yet, built from the model's public
// calls in the same event order: the view sees a real press and a real release apart.
#pragma once

#include "platform/ui/input.h"

namespace view {

// Meant to move into ui::UserInput; until then the view keeps them here, in one place.
class PointerHalves {
public:
    PointerHalves(ui::Application& app, ui::UserInput& input) : app_(app), input_(input) {}

    // The release of a press that UserInput::mouseDown delivered: MouseUp (to the pressed control),
    // then, for the left button released over the control, the Click part of UserInput::click.
    // False when nothing reached the model. The control may be gone afterwards.
    bool release(ui::Control& c, int button, bool overControl);
    // The second press of a double click: DblClick. Its release gives MouseUp only.
    bool secondPress(ui::Control& c);
    // The release of a press on a window's background: MouseUp, then Click for the left button.
    bool releaseForm(ui::Form& f, int button, bool overForm);
    // A press on a grid cell: the cell becomes MouseRow/MouseCol and, for the left button on a
    // data cell, the current cell and selection (as UserInput::clickCell does); then MouseDown.
    bool pressCell(ui::FlexGrid& g, int row, int col, int button);
    // The mouse moving over a grid cell: MouseRow/MouseCol follow, then MouseMove.
    bool moveOverCell(ui::FlexGrid& g, int row, int col, int buttons);
    // The caret placed or text selected with the mouse: SelStart and SelLength follow; no event.
    void select(ui::Control& c, int start, int length);

private:
    bool formTakesInput(const ui::Form& f) const;

    ui::Application& app_;
    ui::UserInput& input_;
};

}  // namespace view
