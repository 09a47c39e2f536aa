// Design values of the please-wait notice.
#include "lists/search/form13.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

Form13::Form13(ui::Application& app) : Window(app, kName) {
    // A fixed dialog frame without caption or control box, kept out of the task bar; disabled,
    // so that neither the mouse nor the keyboard reaches it.
    BorderStyle = 3;
    ControlBox = false;
    ShowInTaskbar = false;
    Move(0, 0, 4395, 1680);
    setBackColor(kLightYellow);
    setEnabled(false);

    set(Picture1).at(120, 120, 660, 660).borderless().back(kLightYellow).programIcon();
    set(Label1).at(840, 120, 2415, 375).font(kMincho, 14.25, true).fore(kBlue).transparent().centred().caption("Mirelka");
    set(Label2).at(840, 600, 2415, 300).font(kPGothic, 12, true).fore(kRed).back(kLightYellow).centred();
    set(Label3).at(120, 960, 4215, 375).font(kPGothic, 11.25, true).fore(kBlue).back(kLightYellow).centred();
    set(Label4).at(240, 1320, 3855, 375).font(kPGothic, 11.25, true).fore(kRed).back(kLightYellow).centred().caption("   ");
}

}  // namespace plovane
