// Design values of the band and mode registration window.
#include "mainwin/entry/form12.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {

// Every box is 615 x 270, bands in the left column, modes in the right one.
constexpr int kBandLeft = 360;
constexpr int kModeLeft = 1440;
constexpr int kBoxWidth = 615;
constexpr int kBoxHeight = 270;

Set<ui::TextBox> box(ui::TextBox& b, int left, int top, int maxLength) {
    return set(b).at(left, top, kBoxWidth, kBoxHeight).font(kPGothic, 9.75, true).max(maxLength);
}

}  // namespace

Form12::Form12(ui::Application& app) : Window(app, kName) {
    // No title bar and no control box: only its own two buttons and the program close it.
    BorderStyle = 1;
    ControlBox = false;
    Move(0, 0, 2445, 3720);
    setBackColor(kLightYellow);

    // Chosen: the title's size spans the frame below it; title and frame take the window's colour.
    set(Label1).at(240, 120, 1935, 255).font(kPGothic, 9, true).fore(kBlue).back(kLightYellow).centred().caption("MHz / Mode 登録");
    set(Frame1).at(120, 360, 2175, 2775).fore(kBlue).back(kLightYellow).caption("----MHz--------Mode");
    designBandBoxes();
    designModeBoxes();
    set(Command1).at(240, 3240, 855, 375).caption("保存");
    set(Command2).at(1320, 3240, 855, 375).caption("CLS");
    wireListEditing();
}

// What a freshly loaded window shows until a filler replaces it.
void Form12::designBandBoxes() {
    box(Text1, kBandLeft, 240, 5).right().text("430");
    box(Text2, kBandLeft, 480, 5).right().text("144");
    box(Text3, kBandLeft, 720, 5).right().text("1200");
    box(Text4, kBandLeft, 960, 5).right().text("7");
    box(Text5, kBandLeft, 1200, 5).right().text("21");
    box(Text6, kBandLeft, 1440, 5).right().text("50");
    box(Text7, kBandLeft, 1680, 5).right();
    box(Text8, kBandLeft, 1920, 5).right();
    box(Text9, kBandLeft, 2160, 5).right();
    box(Text10, kBandLeft, 2400, 5).right();
}

void Form12::designModeBoxes() {
    box(Text11, kModeLeft, 240, 4).text("FM");
    box(Text12, kModeLeft, 600, 4).text("SSB");
    box(Text13, kModeLeft, 960, 4).text("AM");
    box(Text14, kModeLeft, 1320, 4).right();
    box(Text15, kModeLeft, 1680, 4).right();
    box(Text16, kModeLeft, 2040, 4).right();
    box(Text17, kModeLeft, 2400, 4).right();
}

}  // namespace plovane
