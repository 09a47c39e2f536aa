// Design values of the text search window.
#include "lists/search/form14.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kGrey = 0xE0E0E0;
}

// Each control gets its design values first, and the handlers are wired only at the end.
Form14::Form14(ui::Application& app) : Window(app, kName) {
    // No caption and no control box, so no title bar; dragged by its background or its "M".
    BorderStyle = 1;
    // With BorderStyle 1, no control box and no caption, the window has no title bar, so it is
    // moved by its background or the "M" label.
    ControlBox = false;
    ShowInTaskbar = false;
    // Opening at kClosedHeight (2400, the y of Line1) cuts off the hit-list heading, List1 and
    // Label4 below the line; kOpenHeight (4100) brings them into view.
    Move(0, 0, 3750, kClosedHeight);
    setBackColor(kGrey);

    set(Label3).at(840, 120, 2055, 345).back(kGrey).centred().caption("表示セル全帯検索");
    set(Label12).at(3240, 120, 255, 255).back(kGrey).centred().tip(" 移動 ").caption("M");
    set(Label5).at(120, 540, 795, 255).back(kGrey).caption("検索文字");
    set(Text1).at(960, 480, 2655, 320).fore(kBlue).back(kLightYellow).max(40).centred().tip("検索文字");
    set(Label6).at(120, 1010, 795, 255).back(kGrey).caption("同文件数");
    set(Label1).at(960, 960, 2655, 300).back(kWhite).framed().centred().tip("検索数？？");
    set(Label7).at(120, 1480, 795, 255).back(kGrey).caption("最終局番");
    set(Label9).at(960, 1700, 1215, 255).back(kGrey).caption("Rcod No");
    set(Label10).at(2400, 1700, 1215, 255).back(kGrey).caption("Card No");
    set(Label2).at(960, 1380, 1215, 300).back(kWhite).framed().centred();
    set(Label8).at(2400, 1380, 1215, 300).back(kWhite).framed().centred();
    set(Command2).at(200, 2000, 700, 280).tip("On/Off").caption("LIST");
    set(Command1).at(1080, 2000, 700, 280).graphical().back(kLightCyan).tip("完全文字検索").caption("同検索");
    set(Command3).at(1960, 2000, 700, 280).graphical().back(kLightGreen).tip("含む文字列").caption("含検索");
    set(Command4).at(3120, 2000, 465, 280).caption("CLS");
    set(Line1).ends(120, 2400, 3600, 2400).line(kBlue);
    set(Label11).at(280, 2520, 3015, 255).fore(kBlue).transparent();
    set(List1).at(120, 2760, 3495, 1035).font(kGothic, 9.75).back(kLightYellow);
    set(Label4).at(120, 3840, 3495, 375).back(kGrey).centred();

    wire();
}

}  // namespace plovane
