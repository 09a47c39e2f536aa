// Design values of the list window.
#include "lists/window/form8.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {
// The window's background, the same grey as the bar's result frame.
constexpr ui::Color kLightGrey = 0xE0E0E0;
// Background of the "TOP/修正" button.
constexpr ui::Color kPeach = 0xC0E0FF;
}  // namespace

// design and the three wire functions run at construction. Form_Load is only stored in onLoad and
// runs when the window is loaded.
Form8::Form8(ui::Application& app) : Window(app, kName) {
    // No title bar: the user drags the window by its handle.
    BorderStyle = 1;
    ControlBox = false;
    ShowInTaskbar = false;
    // Design bounds only. The list mode sets the width to kBaseWidth and the height to the list
    // height plus 980.
    Move(120, 120, 15600, 2760);
    setBackColor(kLightGrey);
    design();
    wireListWindow();
    wireTextSearch();
    wirePrint();
    onLoad = [this] { Form_Load(); };
}

// The two log tables are placed at top 2760, the window's design height, so they start below the
// visible area as well as hidden. The bottom frame at 2040 is moved under the list by the list
// mode.
void Form8::design() {
    set(Label9).at(120, 45, 795, 255).fore(kBlue).right().caption("label9");
    set(Label5).at(120, 285, 795, 255).fore(kBlue).right().caption("label5");
    set(Check1).at(1040, 120, 495, 255).caption("▲");
    set(Label6).at(1560, 300, 735, 255).caption("Label6");
    set(Label12).at(2320, 180, 615, 200).caption("Card#");
    set(Label4).at(2980, 165, 860, 270).fore(kBlue).back(kWhite).framed().caption("123456");
    set(Label2).at(3940, 160, 690, 270).fore(kWhite).back(kBlue).framed().caption("2015").tip(" 年以降表示 ");
    set(VScroll1).at(4620, 100, 255, 380);
    set(Option2).at(4920, 240, 255, 255).disabled();
    set(Label1).at(5400, 120, 1455, 285).fore(kBlue).back(kLightYellow).framed().caption(" 交信List(B）");
    set(Label14).at(6840, 195, 765, 165).fore(kBlue).caption("Label14");
    set(Picture1).at(7680, -60, 600, 580).borderless().programIcon(true);
    set(Command1).at(8400, 100, 975, 375).caption("QSL検索").tip("検索On/Off");
    set(Command2).at(9460, 120, 700, 360).caption("表↓").tip("+10 列");
    // The count's box runs under both buttons beside it: centred, its text stays between them.
    set(Label13).at(10125, 120, 435, 285).centred();
    set(Command6).at(10510, 100, 700, 360).caption("↑表").tip("-10 列");
    set(Label3).at(11280, 120, 375, 270).framed().centred().caption("M").tip("Mus移動");
    set(Command7).at(11880, 120, 500, 375).disabled().caption("▲-").tip("ー表示範囲");
    set(Command9).at(12360, 120, 500, 375).disabled().caption("+▼").tip("＋表示範囲");
    set(Command10).at(13080, 120, 735, 375).graphical().back(kWhite).caption("S検索").tip("　表示内検索　");
    set(Command3).at(14040, 120, 1095, 375).graphical().back(kPeach).disabled().caption("TOP/修正");
    set(MSHFlexGrid1).at(120, 600, 15015, 615);
    set(Label18).at(4800, 1560, 4395, 360).font(kPGothic, 18, true, true).fore(kRed).caption(" 交信歴DATA / 無し　");

    set(Frame1).at(0, 2040, 15000, 560).borderless();
    set(Label7).at(10, 130, 2595, 240).caption("Label7");
    set(Label8).at(2640, 135, 495, 240).centred().caption("Lab");
    set(Command4).at(3240, 120, 735, 300).caption("ListPrin");
    set(Label15).at(4200, 160, 810, 180).fore(kBlue).caption("削除(*) 件").autoSize();  // the status on one line
    set(Command8).at(10200, 100, 615, 300).caption("Mus").tip("マウス起動");
    set(Label10).at(11040, 140, 645, 210).framed();
    set(Command5).at(13440, 120, 495, 300).caption("END");
    set(Command11).at(14280, 120, 480, 300).caption("→");
    set(Timer3).every(500);

    set(MSHFlexGrid2).at(120, 2760, 2175, 615).hidden();
    set(MSHFlexGrid3).at(2640, 2760, 2175, 615).hidden();
}

}  // namespace plovane
