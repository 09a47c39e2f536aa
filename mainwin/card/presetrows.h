// The card face's preset rows, as the record transfer fills them too.
#pragma once

#include "mainwin/form1.h"

#include <QString>

namespace plovane {

// One row: its station items, its line, picker and index label, and the module-wide number it keeps.
struct Form1::PresetRow {
    int base;                 // items base + 1 .. base + 9
    const char* name;         // in the question
    ui::TextBox& line;
    ui::VScrollBar& picker;
    ui::Label& index;
    int& kept;                // the module-wide number of the row
};

}  // namespace plovane

namespace plovane::card {

// The line of a preset row (0 Rig, 1 Ant, 2 Rmks1, 3 Rmks2) shows text; in the postal view the
// Rmks2 line is lent to the own address and keeps it.
void showPresetLine(Form1& f, int row, const QString& text);

}  // namespace plovane::card
