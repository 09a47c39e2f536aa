// Design values of the list mode's bar.
#include "lists/window/form10.h"

#include "mainwin/design.h"

namespace plovane {

using namespace design;

Form10::Form10(ui::Application& app) : Window(app, kName) {
    // No title bar: the program alone places the bar at the top of the screen.
    BorderStyle = 1;
    ControlBox = false;
    Move(90, 90, 12225, 1860);
    setBackColor(kWhite);

    set(Frame1).at(120, 120, 5895, 1455).caption("Mirelka LIST(B)");
    set(Label18).at(4560, 1000, 375, 285).framed().caption("A").tip(" 行間 A-B ");
    set(Command5).at(5040, 960, 735, 375).caption("CLS X");

    set(Frame2).at(6120, 120, 1935, 1455).caption("検索エンジン");
    set(Text3).at(720, 600, 735, 285).fore(kBlue).back(kLightYellow).text("XXX").tip("小DATA");
    Text3.Locked = true;
    set(VScroll3).at(1440, 520, 300, 440);
    VScroll3.SmallChange = 100;
}

}  // namespace plovane
