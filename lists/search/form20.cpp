// Design values of the single-column search box.
#include "lists/search/form20.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kGrey = 0xE0E0E0;
}

Form20::Form20(ui::Application& app) : Window(app, kName) {
    // A fixed border without caption or control box: no title bar, so the red line at the
    // bottom of its design stays inside (the heading is its Label1).
    BorderStyle = 1;
    ControlBox = false;
    Move(0, 0, 4215, 1815);
    setBackColor(kGrey);

    set(Picture1).at(240, 240, 735, 495).borderless().back(kGrey).programIcon(true);
    Picture1.AutoSize = true;
    set(Label1).at(1200, 240, 2055, 255).font(kPGothic, 9, true).fore(kWhite).back(kBlue).framed().centred().caption("単一検索エンジン");
    // The two match kinds exclude each other on their borderless panel.
    set(Frame1).at(1080, 600, 2415, 420).borderless().back(kGrey);
    set(Option1).at(120, 180, 1215, 255).fore(kBlue).back(kGrey).caption("同文字").on();
    set(Option2).at(1440, 120, 975, 375).fore(kBlue).back(kGrey).caption("含文字");
    set(Command1).at(3600, 720, 495, 375).caption("CLS");
    set(Text1).at(120, 1200, 3975, 285).font(kMincho, 11.25).fore(kBlue).back(kWhite).centred().tip(" セルコピー＆入力 ");
    Text1.setText(prompt());
    set(Label2).at(120, 1560, 3975, 255).fore(kRed).back(kGrey).caption("列確認して再検索して下さい、");

    wire();
}

}  // namespace plovane
