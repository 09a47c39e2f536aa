// Picks the adapter of a control by its kind.
#include "view/adapters.h"

#include "platform/ui/flexgrid.h"

namespace view {

namespace {
// If c's dynamic type is T or derives from it, the maker builds the adapter into out and true ends
// the caller's chain.
template <class T, class Make>
bool tryMake(QtView& view, ui::Control& c, QWidget* parent, Make make, Adapter*& out) {
    if (auto* t = dynamic_cast<T*>(&c)) {
        out = make(view, *t, parent);
        return true;
    }
    return false;
}
}  // namespace

// The || chain stops at the first kind that c's dynamic type matches, so a control matching two
// kinds gets the earlier one's adapter. A control matching none leaves a null, which is returned.
Adapter* makeAdapter(QtView& view, ui::Control& c, QWidget* parent) {
    Adapter* a = nullptr;
    tryMake<ui::TextBox>(view, c, parent, makeTextBoxAdapter, a) ||
        tryMake<ui::ComboBox>(view, c, parent, makeComboBoxAdapter, a) ||
        tryMake<ui::ListBox>(view, c, parent, makeListBoxAdapter, a) ||
        tryMake<ui::Label>(view, c, parent, makeLabelAdapter, a) ||
        tryMake<ui::CommandButton>(view, c, parent, makeCommandButtonAdapter, a) ||
        tryMake<ui::CheckBox>(view, c, parent, makeCheckBoxAdapter, a) ||
        tryMake<ui::OptionButton>(view, c, parent, makeOptionButtonAdapter, a) ||
        tryMake<ui::Frame>(view, c, parent, makeFrameAdapter, a) ||
        tryMake<ui::PictureBox>(view, c, parent, makePictureBoxAdapter, a) ||
        tryMake<ui::Image>(view, c, parent, makeImageAdapter, a) ||
        tryMake<ui::Shape>(view, c, parent, makeShapeAdapter, a) ||
        tryMake<ui::Line>(view, c, parent, makeLineAdapter, a) ||
        tryMake<ui::ScrollBar>(view, c, parent, makeScrollBarAdapter, a) ||
        tryMake<ui::MonthView>(view, c, parent, makeMonthViewAdapter, a) ||
        tryMake<ui::Timer>(view, c, parent, makeTimerAdapter, a) ||
        tryMake<ui::FlexGrid>(view, c, parent, makeFlexGridAdapter, a);
    return a;
}

}  // namespace view
