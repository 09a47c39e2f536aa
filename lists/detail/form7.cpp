// Design values of the detailed list window.
#include "lists/detail/form7.h"

#include "platform/ui/design.h"
#include "store/fieldbox.h"

// Where a colour below is marked "chosen", the design gives none: opaque labels, the check box and
// the bar take the colour of what they lie on, so that the strip reads as one surface.

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kLightGrey = 0xE0E0E0;
constexpr ui::Color kPaleBlue = 0xFFC0C0;
}  // namespace

Form7::Form7(ui::Application& app) : Window(app, kName) {
    // No title bar, no control box and no task-bar entry: it is docked under the main window and
    // dragged by its "M" label. The opening places and sizes it each time; the size here is the
    // one the opening gives it.
    BorderStyle = 1;
    ShowInTaskbar = false;
    ControlBox = false;
    Move(0, 0, kDesignWidth, 4360);
    setBackColor(kLightYellow);

    // The opening lays the list out again (place, shape, headings, widths); its place here is that
    // one. It keeps the 22 cells of a log row.
    set(MSHFlexGrid1).at(120, 480, 11840, 3040);
    MSHFlexGrid1.setCols(22);

    designCriteriaBar();
    designTopStrip();

    set(Label20).at(4200, 1560, 2415, 375).font(kPGothic, 14.25, true).fore(kRed).centred().transparent().caption("該当なし");
    // Runs from the moment the window is loaded.
    set(Timer2).every(800);

    wireSearch();
    wireCriteriaBar();
    wirePaging();
    wireRowPick();
    wireStatistics();
    Command7.onClick = [this] { Command7_Click(); };
}

void Form7::designCriteriaBar() {
    set(Frame2).at(120, 2160, 12135, 795).back(kLightYellow).borderless();
    // The call and JCC boxes hold a key as long as the log's field (a shorter key finds more).
    set(Text1).at(4200, 360, 1095, 270).fore(kBlue).back(kWhite).centred().tip("2文字以上");
    set(Text2).at(5400, 360, 855, 270).fore(kBlue).back(kWhite).centred().tip("2文字以上");
    holdField(Text1, &QslRec::CALL);
    holdField(Text2, &QslRec::JCC);
    set(Label1).at(4200, 120, 1095, 255).fore(kWhite).back(kBlue).caption("CALL").tip("CLS");
    set(Label2).at(5400, 120, 855, 255).fore(kWhite).back(kBlue).caption("JCC").tip("CLS");
    set(Label5).at(6360, 120, 735, 255).fore(kWhite).back(kBlue).caption("Card").tip("↓/CLS");
    set(Label3).at(7200, 120, 735, 255).fore(kWhite).back(kBlue).caption("MHz ").tip("CLS");
    set(Label4).at(8280, 120, 735, 255).fore(kWhite).back(kBlue).caption("Mode").tip("CLS");
    set(Label8).at(6360, 360, 735, 255).fore(kBlue).back(kWhite).centred();
    set(Label6).at(7200, 360, 735, 255).fore(kBlue).back(kWhite).centred();
    set(Label7).at(8280, 360, 735, 255).fore(kBlue).back(kWhite).centred();
    // The pickers' values are the numbers of the band and mode items they show.
    set(VScroll1).at(7920, 120, 255, 495).range(70, 79, 70);
    set(VScroll2).at(9000, 120, 255, 495).range(80, 89, 80);
    set(Label10).at(3240, 165, 855, 435).fore(kBlue).back(kLightGrey).caption("全 検 索XXXXX");
    // Its back colour shows only on a graphical button.
    set(Command1).at(9360, 240, 615, 375).back(kLightGrey).graphical().caption("検索");
    set(Check1).at(9360, 0, 735, 255).back(kLightYellow).caption("E/2");  // colour chosen
    set(Command7).at(10080, 240, 855, 375).caption("List(B)");
    set(Command4).at(11040, 240, 615, 375).caption("CLS");
    set(Command3).at(1080, 20, 1095, 320).caption("QSL On/Off");
    set(Command6).at(2280, 120, 855, 555).caption("削印On/Off").disabled();
    set(Label11).at(0, 45, 735, 255).fore(kBlue).right().transparent().caption("label11");
    set(Label12).at(60, 400, 1935, 255).font(kPGothic, 9, true).fore(kBlue).back(kLightYellow);  // colour chosen
    set(Label19).at(720, 360, 615, 210).back(kLightYellow).caption("保存数").hidden();  // colour chosen
}

void Form7::designTopStrip() {
    set(Label18).at(75, 285, 810, 255).fore(kBlue).right().transparent().caption("label18");
    set(Label9).at(1440, 165, 1335, 255).fore(kPaleRed).transparent();
    set(Label16).at(3260, 165, 495, 255).fore(kBlue).transparent().caption("西暦").tip(" 登録日表示 ");
    // The tool tip begins with a full-width blank and ends with two half-width ones.
    set(Label14).at(3720, 120, 705, 255).fore(kWhite).back(kBlue).tip("　年以降表示  ");
    // The year picker gets its range when a year is first set; until then it keeps the default one.
    set(VScroll3).at(4440, 60, 255, 380);
    set(Label17).at(6720, 165, 3015, 255).font(kPGothic, 9, true).fore(kBlue).back(kLightYellow).caption("12345");  // colour chosen
    set(Label15).at(4800, 165, 1680, 285).back(kLightYellow).caption("1234").tip("行数 10/20").hidden();  // colour chosen
    set(Label13).at(960, 285, 255, 255).back(kLightYellow).caption("件").hidden();  // colour chosen
    set(Command2).at(9840, 120, 495, 280).caption("D↑").tip("DataDun");
    set(Command8).at(10440, 120, 495, 280).caption("U↓").tip("DataUp").disabled();
    set(Command5).at(11040, 120, 495, 280).caption("Mus").tip("マウス起動").cancel();
    set(Label22).at(11640, 120, 255, 255).back(kPaleBlue).caption("M").tip("移動");
}

}  // namespace plovane
