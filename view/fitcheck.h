// Measures a shown window against its design: each visible caption and text against the room its
// widget gives it, with the fonts the view chose, and the window's inside against the design's.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class Form;
}

namespace view {

class QtView;

// What does not fit in one window, one line each ("Form1.Label3: caption "Rig" needs 24x13 px,
// has 20x13"; "Form8.Command5 (CommandButton): 40x20 px at 700,430 cut to 40x12 px" for a control
// that reaches beyond the window's inside or its container's); empty when everything fits.
// Hidden controls and hidden windows are skipped.
QStringList misfits(QtView& view, ui::Form& form);

}  // namespace view
