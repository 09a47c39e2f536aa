// Design values of the contact editor.
#include "editor/form15.h"

#include "mainwin/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kLightGrey = 0xE0E0E0;
}

Form15::Form15(ui::Application& app) : Window(app, kName) {
    // No title bar and no control box; the window is placed under the list window.
    BorderStyle = 1;
    ControlBox = false;
    setWidth(9540);
    setHeight(4095);
    setBackColor(kLightGrey);

    set(Frame1).at(120, 120, 9300, 2985).font(kPMincho, 11.25, true, true);
    // The heading stands above the card-number box (left 2280, 1000 wide); it is opaque, so the
    // colour the saves give it shows.
    set(Label3).at(2280, 240, 1000, 300).font(kPGothic, 9.75, true).framed().centred().caption("CardNo");
    set(Command3).at(240, 3180, 975, 380).graphical().caption("追加保存").tip(" 交信局保存 ");
}

}  // namespace plovane
