// Design values of the main window's title panel and own-station set-up panel.
#include "platform/ui/design.h"
#include "mainwin/form1.h"

namespace plovane {

using namespace design;

void Form1::designTitlePanel() {
    // The caption is the version text as designed, the one Label49 holds.
    set(Frame3).at(0, 0, 5775, 8300).back(kBlack).caption("Ver 5.00").tip("Mouseドラグ");
    // Top and height not given; the frame runs round the panel's contents.
    set(Shape1).at(380, 240, 5000, 7800).rounded();
    set(Label45).at(480, 360, 4935, 375).caption("アマチュア無線 Mirelka").font(kPMincho, 14.25, true)
        .fore(kWhite).back(kBlack).centred();
    // Places of the record count and the log start date not given; centred under the title.
    set(Label73).at(1680, 4800, 2415, 300).centred();
    set(Label75).at(1680, 5280, 2415, 300).centred();
    set(Frame5).at(1200, 6200, 1095, 735).caption("大小").back(kBlack).borderless();
    // Option sizes not given; each fills the frame's width from its left edge.
    set(Option4).at(240, 0, 735, 255).caption("A").on();
    set(Option5).at(240, 480, 735, 255).caption("B");
    // Places of the three buttons, the version and the credit not given; laid out beside Frame5.
    set(Command15).at(2520, 6200, 1335, 495).caption("スタート").disabled();
    set(Command17).at(3960, 6200, 1095, 495).caption("終　了");
    set(Command25).at(2520, 6800, 1335, 375).caption("西 暦").tip("年号").disabled();
    set(Label49).at(3960, 6860, 1095, 255).caption("Ver 5.00").centred();
    set(Label94).at(480, 7680, 4935, 255).centred();
}

void Form1::designSetupPanel() {
    // Heading over the panel; place not given, laid out just above the panel and no wider than
    // the card picture, which covers it wholly where the title screen shows it with no caption.
    set(Label70).at(6240, 1080, 5040, 375).centred();
    // Design place not given: the first-run screen's place. Hidden until the set-up screen shows it.
    set(Frame2).at(5840, 1560, 5895, 4815).caption("QSL CARD").back(kLightGreen).hidden();
    set(Picture7).at(120, 200, 660, 660).programIcon();
    set(Label37).at(1680, 240, 2775, 375).caption("Mirelka");
    set(Label41).at(4440, 360, 975, 255);
    set(Label93).at(840, 840, 1455, 255).caption("自局DATA入力");
    set(Label83).at(2520, 840, 1095, 255).caption("記録開始日");
    set(Label74).at(2520, 1080, 2895, 375);
    set(Label38).at(120, 1200, 615, 255).caption("名  前");
    set(Text20).at(840, 1080, 1335, 330).back(kLightYellow).centred();
    set(Label39).at(120, 1560, 615, 240).caption("CALL");
    set(Text21).at(840, 1440, 1335, 330).back(kLightYellow).max(8).text("J?3???");
    set(Label42).at(240, 2130, 495, 255).caption("〒 番");
    set(Text22).at(840, 2040, 1335, 330).back(kLightYellow).max(10);
    set(Label90).at(3000, 1800, 360, 195).caption("JCC#      ");
    set(Text26).at(2760, 2040, 975, 315).back(kLightYellow).max(6).centred();
    set(Label96).at(4320, 1800, 375, 255).caption("GL:");
    set(Text27).at(3960, 2040, 1095, 315).back(kLightYellow).max(6).centred();
    set(Label43).at(240, 2520, 495, 255).caption("QTH");
    set(Text23).at(840, 2400, 4815, 330).back(kLightYellow).max(20);
    set(Label53).at(240, 2880, 495, 255).caption("Meil");
    set(Text24).at(840, 2760, 4815, 330).back(kLightYellow).max(50);
    set(Label54).at(360, 3240, 375, 255).caption("H P");
    // Starts with the eleven-character web address prefix.
    set(Text25).at(840, 3120, 4815, 330).back(kLightYellow).max(50).text("http://www.");
    set(Command20).at(1080, 3720, 975, 375).caption("END");
    set(Command19).at(2520, 3720, 975, 375).caption("取 消");
    set(Command12).at(3960, 3720, 975, 375).caption("保 存").disabled();
    set(Label40).at(120, 4440, 5655, 255);
}

}  // namespace plovane
