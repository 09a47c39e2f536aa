// The postcard address window's design values: the postcard outline, the seven postal-code boxes,
// the stamp box, the address lines and the instruction lines.
#include "mainwin/card/form3.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {

constexpr ui::Color kPaleRedLine = 0x8080FF;  // RGB(255,128,128)
constexpr const char* kUiGothic = "MS UI Gothic";

}  // namespace

void Form3::design() {
    // No border, no title bar and no task-bar entry: the window is dragged by its background.
    BorderStyle = 0;
    ControlBox = false;
    ShowInTaskbar = false;
    setCaption(u8("郵便番号入力"));
    // The size lasts only until openAddressWindow, which sets 5560 by 3920 each time it shows the
    // window.
    Move(0, 0, 5550, 3780);
    setBackColor(kWhite);

    set(Shape1).at(120, 360, 5295, 2535).line(kPaleRedLine);
    set(Frame1).at(1800, 480, 3495, 1095).back(kWhite).borderless();
    set(Label1).at(120, 240, 1455, 255).caption("郵  便  は  が  き").fore(kRed).back(kWhite);
    // Boxes sit at a 390 pitch in two groups: the third ends at 1720 and the fourth starts at
    // 1790, and the dash Line1 crosses that gap at y 840. The first three boxes are drawn with a
    // thicker line.
    const int boxLefts[] = {600, 990, 1380, 1790, 2180, 2570, 2960};
    ui::Shape* boxes[] = {&Shape8, &Shape9, &Shape10, &Shape11, &Shape12, &Shape13, &Shape14};
    for (int i = 0; i < 7; ++i) {
        set(*boxes[i]).at(boxLefts[i], 600, 340, 460).line(kRed, i < 3 ? 2 : 1);
        // An opaque back style, so each box is filled white instead of showing what lies beneath
        // it.
        boxes[i]->BackStyle = 1;
        boxes[i]->setBackColor(kWhite);
    }
    set(Line1).ends(1690, 840, 1780, 840).line(kRed, 2);
    // Each digit box sits inside its drawn box. The fourth starts at 1830, 40 in from 1790, and at
    // 270 wide ends at 2100, short of the box's edge at 2130.
    const int digitLefts[] = {650, 1040, 1430, 1830, 2220, 2610, 3000};
    const int digitWidths[] = {220, 220, 230, 270, 270, 270, 270};
    // The digit boxes follow the drawn boxes' order, each taking one centred character.
    ui::TextBox* digits[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < 7; ++i) {
        set(*digits[i]).at(digitLefts[i], 650, digitWidths[i], 360).max(1).centred().font(kUiGothic, 18, true)
            .back(kWhite);
        // With no border, only the shape's red outline frames the digit.
        digits[i]->BorderStyle = 0;
    }

    set(Frame2).at(360, 720, 1095, 1695).back(kWhite).borderless().tip("CLS");
    set(Shape15).at(120, 360, 855, 1095).line(kPaleRedLine).dotted();
    set(Label6).at(120, 840, 855, 255).caption("68円切手").fore(kPaleRedLine).centred().transparent();

    set(Label4).at(1560, 1680, 255, 255).caption("〒").centred().back(kWhite);
    set(Text9).at(1800, 1660, 1455, 270).back(kLightYellow).font(kPMincho, 12);
    set(Text1).at(1600, 1920, 3615, 270).text("QTH").max(14).back(kLightYellow).font(kMincho, 11.25, true);
    set(Text10).at(3000, 2160, 2220, 270).text("番地").max(10).back(kLightYellow).font(kMincho, 9.75, true);
    set(Text11).at(1680, 2520, 2655, 270).text("QRA").back(kLightYellow).font(kPGothic, 11.25, true);
    // The address and name boxes lose their borders too, leaving the light yellow fill to show
    // where to type.
    for (ui::TextBox* box : {&Text9, &Text1, &Text10, &Text11}) box->BorderStyle = 0;
    set(Label3).at(1440, 3000, 2535, 255).caption("郵便番号入力枠（宛先）").fore(kBlue).font(kPGothic, 9, true)
        .centred().transparent();
    set(Command1).at(4560, 3000, 735, 255).caption("CLS");
    set(Label8).at(120, 3360, 5295, 255).font(kPMincho, 9).back(kWhite);
    set(Label5).at(120, 3600, 5295, 255).transparent();
    set(Label2).at(480, 0, 15, 375);
}

}  // namespace plovane
