// Design values of the list window.
#include "lists/window/form8.h"

#include "mainwin/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kLightGrey = 0xE0E0E0;
constexpr ui::Color kPeach = 0xC0E0FF;
}  // namespace

Form8::Form8(ui::Application& app) : Window(app, kName) {
    // No title bar: the user drags the window by its handle.
    BorderStyle = 1;
    ControlBox = false;
    Move(120, 120, 15600, 2760);
    setBackColor(kLightGrey);

    set(Label9).at(120, 45, 795, 255).fore(kBlue).right().caption("label9");
    set(Label5).at(120, 285, 795, 255).fore(kBlue).right().caption("label5");
    set(Check1).at(1040, 120, 495, 255).caption("▲");
    set(Label4).at(2980, 165, 860, 270).fore(kBlue).back(kWhite).framed().caption("123456");
    set(Label2).at(3940, 160, 690, 270).fore(kWhite).back(kBlue).framed().caption("2015").tip(" 年以降表示 ");
    set(Label14).at(6840, 195, 765, 165).fore(kBlue).caption("Label14");
    set(Label13).at(10125, 120, 435, 285);
    set(Command3).at(14040, 120, 1095, 375).graphical().back(kPeach).disabled().caption("TOP/修正");
    set(MSHFlexGrid1).at(120, 600, 15015, 615);
    set(Label18).at(4800, 1560, 4395, 360).font(kPGothic, 18, true, true).fore(kRed).caption(" 交信歴DATA / 無し　");
    set(Frame1).at(0, 2040, 15000, 560).borderless();
    set(Label10).at(11040, 140, 645, 210).framed();
    set(MSHFlexGrid2).at(120, 2760, 2175, 615).hidden();
    set(MSHFlexGrid3).at(2640, 2760, 2175, 615).hidden();

    onLoad = [this] { Form_Load(); };
}

}  // namespace plovane
