// Makers of the control adapters, one per control kind; each lives in the file of its family.
#pragma once

#include "view/adapter.h"

namespace ui {
class FlexGrid;
}

namespace view {

// The adapter of a control, its widget made a child of parent; null for a kind the view does not know.
Adapter* makeAdapter(QtView& view, ui::Control& c, QWidget* parent);

// Typing controls (textadapters.cpp).
Adapter* makeTextBoxAdapter(QtView& view, ui::TextBox& c, QWidget* parent);
Adapter* makeComboBoxAdapter(QtView& view, ui::ComboBox& c, QWidget* parent);
Adapter* makeListBoxAdapter(QtView& view, ui::ListBox& c, QWidget* parent);
// Captions and buttons (buttonadapters.cpp).
Adapter* makeLabelAdapter(QtView& view, ui::Label& c, QWidget* parent);
Adapter* makeCommandButtonAdapter(QtView& view, ui::CommandButton& c, QWidget* parent);
Adapter* makeCheckBoxAdapter(QtView& view, ui::CheckBox& c, QWidget* parent);
Adapter* makeOptionButtonAdapter(QtView& view, ui::OptionButton& c, QWidget* parent);
Adapter* makeFrameAdapter(QtView& view, ui::Frame& c, QWidget* parent);
// Painted controls (paintedadapters.cpp).
Adapter* makePictureBoxAdapter(QtView& view, ui::PictureBox& c, QWidget* parent);
Adapter* makeImageAdapter(QtView& view, ui::Image& c, QWidget* parent);
Adapter* makeShapeAdapter(QtView& view, ui::Shape& c, QWidget* parent);
Adapter* makeLineAdapter(QtView& view, ui::Line& c, QWidget* parent);
// Scroll bars, the calendar and timers (valueadapters.cpp).
Adapter* makeScrollBarAdapter(QtView& view, ui::ScrollBar& c, QWidget* parent);
Adapter* makeMonthViewAdapter(QtView& view, ui::MonthView& c, QWidget* parent);
Adapter* makeTimerAdapter(QtView& view, ui::Timer& c, QWidget* parent);
// The grid (gridadapter.cpp).
Adapter* makeFlexGridAdapter(QtView& view, ui::FlexGrid& c, QWidget* parent);

}  // namespace view
