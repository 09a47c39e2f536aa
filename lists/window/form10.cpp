// Design values of the list mode's bar.
#include "lists/window/form10.h"

#include "platform/ui/design.h"
#include "store/fieldbox.h"

namespace plovane {

using namespace design;

namespace {
// Used only as the background of the search result frame.
constexpr ui::Color kGrey = 0xE0E0E0;
}  // namespace

// design places the controls first. The two wire functions that follow then connect the list bar's
// and the list search's handlers.
Form10::Form10(ui::Application& app) : Window(app, kName) {
    // No title bar: the program alone places the bar at the top of the screen.
    BorderStyle = 1;
    // With BorderStyle 1 and no control box, the bar has no system menu. Hiding it from the
    // taskbar leaves only the list mode to show it.
    ControlBox = false;
    ShowInTaskbar = false;
    // These are only the design bounds. The list mode moves the bar to kBarWidth and 1700 high.
    Move(90, 90, 12225, 1860);
    setBackColor(kWhite);
    design();
    wireListBar();
    wireSearch();
}

// Children are placed relative to their frame. Frame3 starts at 9080, so a bar narrowed to
// kBarWidth can leave it off the visible part.
void Form10::design() {
    set(Frame1).at(120, 120, 5895, 1455).caption("Mirelka LIST(B)");
    set(Label2).at(480, 240, 975, 240).fore(kWhite).back(kBlue).centred().caption("CALL").tip(" 2文字以上 ");
    set(Label3).at(1560, 240, 855, 240).fore(kWhite).back(kBlue).centred().caption("JCC");
    set(Label4).at(2520, 240, 855, 240).fore(kWhite).back(kBlue).centred().caption("CARD");
    set(Label5).at(3480, 240, 855, 240).fore(kWhite).back(kBlue).centred().caption("MHｚ");
    set(Label6).at(4680, 240, 855, 240).fore(kWhite).back(kBlue).centred().caption("MODO");
    // The call box holds a call as long as the log's call field: a key cut shorter would find the
    // calls that only begin like it.
    set(Text1).at(480, 480, 975, 240).back(kWhite).centred().text("X").tip(" 2文字以上 ");
    set(Text2).at(1560, 480, 855, 240).back(kWhite).centred().text("X");
    // The call and JCC boxes take their length from the record's fields.
    holdField(Text1, &QslRec::CALL);
    holdField(Text2, &QslRec::JCC);
    set(Label9).at(2520, 480, 855, 255).back(kWhite).framed().centred().caption("X");
    set(Label10).at(3480, 480, 855, 255).back(kWhite).framed().centred().caption("X");
    set(Label11).at(4680, 480, 855, 255).back(kWhite).framed().centred().caption("X");
    set(VScroll1).at(4320, 240, 255, 495);
    set(VScroll2).at(5520, 240, 255, 495);
    set(Check1).at(120, 240, 255, 495).back(kBlue).caption("Check1").tip("単一検索");
    set(Command3).at(120, 960, 855, 375).caption("QSL 受");
    set(Command7).at(1200, 960, 855, 375).cancel().caption("PEINT").tip("先にPrint/ScreenKeyを投下");
    set(Command8).at(2280, 960, 855, 375).graphical().back(kLightRed).caption("削印").tip("10行表示中のみ");
    set(Command6).at(3480, 960, 855, 375).graphical().back(kLightCyan).caption("再 検 索");
    set(Label18).at(4560, 1000, 375, 285).framed().centred().caption("A").tip(" 行間 A-B ");
    set(Command5).at(5040, 960, 735, 375).caption("CLS X");

    set(Frame2).at(6120, 120, 1935, 1455).caption("検索エンジン");
    set(Label1).at(120, 240, 1695, 255).fore(kWhite).back(kBlue).framed().centred().caption("全 検 索 表 示");
    set(Check2).at(120, 600, 255, 285).caption("Check2").tip(" 全DATA ");
    set(Label17).at(360, 645, 375, 255).back(kWhite).caption("SP").tip("半DATD");
    set(Text3).at(720, 600, 735, 285).fore(kBlue).back(kLightYellow).centred().text("XXX").tip("小DATA");
    // Locked: the size is not typed. It changes through the stepper and the mouse handlers of
    // Text3 and Label17.
    Text3.Locked = true;
    set(VScroll3).at(1440, 520, 300, 440);
    // Both steps are 100, so each click or page of the stepper moves the list size by 100 records.
    // The list mode sets the stepper's range from 100 to the record count.
    VScroll3.SmallChange = 100;
    VScroll3.LargeChange = 100;
    set(Command2).at(160, 1040, 735, 300).caption("黄 帯").tip("縞模様");
    set(Command1).at(1020, 1040, 735, 300).caption("全List").tip("削除Fail除く");

    set(Frame3).at(9080, 120, 3015, 1455).back(kGrey).caption("検索結果");
    set(HitCountHeading).at(120, 300, 1200, 255).caption("検索数");
    set(Label7).at(1320, 300, 1575, 255).back(kWhite).framed().centred();
    set(LastContactHeading).at(120, 780, 1200, 255).caption("最終交信日");
    set(Label8).at(1320, 780, 1575, 255).back(kWhite).framed().centred();

    set(Command11).at(8160, 240, 735, 340).disabled().caption("TOP").tip("開始局");
    set(Command12).at(8160, 720, 735, 340).disabled().caption("LAST").tip("最終局");
    set(Command9).at(8160, 1200, 735, 340).caption("END").tip("QSL END");
    set(Timer1).every(20000).stopped();
}

}  // namespace plovane
