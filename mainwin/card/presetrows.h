// The card face's preset rows, as the record transfer fills them too.
#pragma once

#include <QString>

namespace plovane {
class Form1;
}

namespace plovane::card {

// The line of a preset row (0 Rig, 1 Ant, 2 Rmks1, 3 Rmks2) shows text; in the postal view the
// Rmks2 line is lent to the own address and keeps it.
void showPresetLine(Form1& f, int row, const QString& text);

}  // namespace plovane::card
