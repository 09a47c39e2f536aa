// The JCC picker window's design and its block list fill.
#include "jcc/form4.h"

namespace plovane {

Form4::Form4(ui::Application& app) : Window(app, kName) {
    // The start button places the picker beside the main window in this size.
    setWidth(2560);
    setHeight(6760);
    List1.Move(0, 0, 2440, 3600);
    List2.Move(0, 3660, 2440, 2600);
}

void fillJccBlockList(Form4& picker, const Module1& m) {
    picker.List2.Clear();
    for (int i = 1; i <= 65; ++i) picker.List2.AddItem(QLatin1Char(' ') + m.sJCCC[i]);
}

}  // namespace plovane
