// Design values of the hit list window.
#include "mainwin/entry/form5.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

Form5::Form5(ui::Application& app) : Window(app, kName) {
    // No title bar and no control box: "CLS" and the program's own steps close it. The searches
    // place and size it each time; the size here is the one the call search gives it.
    BorderStyle = 1;
    ShowInTaskbar = false;
    ControlBox = false;
    Move(0, 0, 2560, 2400);
    setBackColor(kLightCyan);

    // Chosen: the opaque labels take the window's colour.
    set(Label1).at(120, 120, 1335, 255).font(kPGothic, 9, true).back(kLightCyan);
    set(Label2).at(1785, 120, 675, 180).font(kPGothic, 9, true).back(kLightCyan).caption("2000年");
    // The column heading of the hit lines (the fourth character is a full-width blank).
    set(Label3).at(120, 480, 2295, 255).back(kLightCyan).caption("  枚　 RecdNo    交信日");
    set(List1).at(120, 680, 2380, 1035).font(kPGothic, 9.75).fore(kBlue).back(kWhite);
    // The hit count, which is also the hit stepper's maximum.
    set(Label4).at(120, 1680, 495, 255).fore(kRed).back(kLightYellow).framed().centred();
    set(Label5).at(660, 1800, 1860, 180).font(kPGothic, 8.25).transparent();
    set(Command1).at(1080, 2040, 735, 255).caption("CLS");

    wireCallSearch();
}

}  // namespace plovane
