// Design values of the main window's card picture, watch panel, rules, bottom row and tool row.
#include "platform/ui/design.h"
#include "mainwin/form1.h"

namespace plovane {

using namespace design;

void Form1::designPictureAndWatch() {
    // The picture box takes the size of each picture it loads.
    set(Picture2).at(6240, 240, 5295, 3675).autoSize().hidden();
    set(Label65).at(0, 1560, 5295, 735).font(kPGothic, 26.25, true).caption("Mirelka").centred().wrap().transparent();

    set(Frame7).at(7000, 4560, 3615, 1815).back(kLavender).borderless().hidden();
    // Date and weekday size themselves to their text.
    set(Label68).at(1530, 165, 2055, 300).font(kMincho, 12, true).fore(kBlack).back(kLavender).caption("2022").autoSize().tip("表示切換");
    set(Label111).at(1545, 480, 1335, 285).font(kMincho, 11.25, true).fore(kBlack).back(kLavender).caption("YOUB").autoSize().tip("表示切換");
    set(Label62).at(600, 840, 2445, 465).font(kMincho, 20.25, true).fore(kWhite).back(kBlack).framed().centred().tip("表示切換");
    set(Label101).at(240, 1560, 1455, 255).font(kPGothic, 9.75, true).fore(0xFF8080).back(kLavender).centred();
    set(Timer5).every(300).stopped();
    // Sizes itself to its text.
    set(Label98).at(6960, 7080, 2895, 495).font(kPMincho, 18, true, true).fore(0x80FFFF).back(kDarkGrey)
        .caption(" HAM Mirelka ").autoSize().tip("和名変更On/Off");
}

void Form1::designBottomRows() {
    // Laid out: Line3 parts the card panels from the picture area; Line4 and Line8 rule the
    // large picture from below and above and show only with it.
    set(Line3).ends(5715, 120, 5715, 8280);
    set(Line4).ends(240, 8280, 5640, 8280);
    set(Line8).ends(240, 80, 11200, 80).hidden();

    // Bottom row under the card. Places of Command2, Command1, Command28, Command29, the design
    // heading, the design buttons, the design letter and Command27 are not given; they are laid
    // out along the same row, left to right.
    set(Command3).at(120, 8400, 615, 495).caption("TOP");
    set(Command4).at(840, 8400, 975, 495).caption("文面印刷").tip("先にPrint/ScreenKeyを投下");
    set(Command18).at(1920, 8400, 975, 495).caption("Painｔ 起動")
        .tip(" 先にWin11はFn＋PrtScr　Win10以下はPrint/ScreenKeyを投下後   ").disabled();
    // Its back colour shows only on a graphical button.
    set(Command2).at(2940, 8400, 1095, 495).caption("QSL保存").back(kLightRed).graphical().disabled();
    set(Command6).at(4080, 8400, 855, 495).caption("郵便 ON/OFF");
    set(Command26).at(5040, 8400, 495, 495).caption("〒").tip("郵便枠ON/OFF").cancel();
    set(Command1).at(5760, 8400, 855, 495).caption("画大/小");
    set(Command28).at(6660, 8400, 975, 495).caption("詳細 List");
    set(Command29).at(7680, 8400, 735, 495).caption("JCC#");
    set(Label106).at(8520, 8400, 1875, 210).caption("画 像 選 択").centred();
    set(Command7).at(8520, 8640, 375, 255).caption("A");
    set(Command8).at(8895, 8640, 375, 255).caption("B");
    set(Command9).at(9270, 8640, 375, 255).caption("C");
    set(Command10).at(9645, 8640, 375, 255).caption("D");
    set(Command16).at(10020, 8640, 375, 255).caption("E");
    set(Label35).at(10440, 8400, 375, 495).centred().framed();
    set(Command27).at(10920, 8400, 735, 495).caption("D↑");

    // Tool row. Given places: Label81, Check14, Check13, Label99, Label107, Command30; the others
    // are laid out in the gaps between them.
    set(Line13).ends(0, 9180, 11880, 9180).line(kBlue);
    set(Command31).at(120, 9480, 1695, 375).caption("TuboHAMLOG Mirelka").tip("Tubo HAMLOG 変換").disabled();
    set(Label95).at(1920, 9480, 1815, 255);
    set(Label78).at(1920, 9750, 1815, 210);
    set(Label100).at(3840, 9240, 1330, 240).caption("Watch").centred();
    set(Label99).at(3840, 9480, 1330, 270).font(kPGothic, 11.25).back(0xE0E0E0).framed().centred();
    set(Timer6).every(500);
    set(Command21).at(5280, 9480, 975, 375).caption("画保存").tip("画像保存");
    set(Command22).at(6360, 9480, 975, 375).caption("画戻し").tip("画像を戻す").disabled();
    set(Label81).at(7440, 9240, 855, 255).caption("時間表示");
    set(Check14).at(7440, 9480, 615, 255).caption("12");
    set(Check13).at(8040, 9480, 615, 255).caption("24").on();
    set(Label107).at(8880, 9600, 255, 255).caption("M").framed().centred().tip(" 移動 ");
    set(Command23).at(10080, 9480, 735, 375).caption("Help A").tip("画像Help");
    set(Command30).at(10920, 9480, 735, 375).font(kPGothic, 9.75).caption("Help B").tip("画像Help");
}

}  // namespace plovane
