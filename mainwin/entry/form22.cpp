// Design values of the card-issue save window.
#include "mainwin/entry/form22.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

Form22::Form22(ui::Application& app) : Window(app, kName) {
    // No title bar and no control box, so that only its two buttons close it. "QSL保存" places it.
    BorderStyle = 1;
    ControlBox = false;
    Move(0, 0, 2415, 1800);

    set(Frame1).at(120, 120, 2175, 1455).font(kPMincho, 9, true).fore(kBlue).caption("ＱＳＬカ-ド発行保存");
    // Filled with the call and " 局" when the window opens.
    set(Label4).at(120, 480, 1935, 315).font(kGothic, 9.75, true).fore(kBlue).framed().centred();
    set(Command1).at(120, 1020, 735, 340).font(kPGothic, 9, true).caption("保存");
    set(Command3).at(840, 1020, 615, 340).caption("< >");
    set(Command2).at(1440, 1020, 615, 340).font(kPGothic, 9, true).caption("取消");
    wire();
}

}  // namespace plovane
