// The converter window's design values and the wiring of its handlers.
#include "converter/form1.h"

#include "platform/ui/design.h"

namespace brondaxel {

using namespace plovane::design;

namespace {
constexpr ui::Color kDarkBlue = 0xC00000;
constexpr ui::Color kGrey = 0xE0E0E0;
constexpr ui::Color kInactiveBorder = 0x8000000B;  // the system's inactive-border colour
constexpr int kFirstBoxTop = 2280;
constexpr int kBoxStep = 360;
}  // namespace

Form1::Form1(ui::Application& app)
    : ui::Form(app, kName), P(static_cast<Brondaxel&>(app)), M(P.module1) {
    setCaption(QStringLiteral("Mirelka"));
    BorderStyle = 1;  // fixed single, close box only
    StartUpPosition = ui::vbStartUpScreen;  // over the place its load gives it
    Move(0, 0, 2910 + 120, 6795 + 465);  // an inside of 2910 x 6795 within the border and title bar
    setBackColor(kInactiveBorder);

    set(Label1).at(0, 80, 2895, 255).font(kPGothic, 9.75, true).fore(kBlue).centred().caption("TubHAM > Mirelka");
    set(Label2).at(0, 360, 2895, 255).font(kPGothic, 9.75, true).fore(kRed).centred().caption("変 換 開 始");
    set(Label3).at(0, 660, 2895, 255).font(kPGothic, 8.25).transparent();
    set(Label18).at(0, 860, 2895, 255).font(kPGothic, 8.25).fore(kBlue).centred().transparent();
    set(Label21).at(0, 1080, 615, 255).font(kPGothic, 8.25).fore(kBlue).right().caption("局名>");
    set(Label20).at(720, 1080, 615, 255).fore(kBlue).right().caption("CALL");
    set(Label17).at(2055, 1095, 720, 240).font(kPGothic, 8.25).fore(kBlue).caption("Ver1.55");
    set(Command2).at(240, 1320, 975, 375).caption("MirelkaOn");
    set(Command1).at(1680, 1320, 855, 375).caption("開  始");
    set(Option1).at(120, 1800, 495, 255).fore(kBlue).caption("区").on();
    set(Option2).at(720, 1800, 495, 255).fore(kBlue).caption("郡");
    set(Option3).at(1320, 1800, 495, 255).fore(kBlue).caption("市");
    set(Label16).at(1990, 1860, 375, 255).fore(kBlue).caption("Inp");
    set(Text21).at(2240, 1800, 440, 285).font(kPGothic, 9.75).fore(kBlue).right().max(3).tip(" OutPut On/Off ").text("10");
    set(Label19).at(2670, 1870, 135, 255).font(kPGothic, 8.25, true).centred().caption("W");
    set(Label14).at(480, 2040, 615, 255).font(kPGothic, 9.75).fore(kDarkBlue).centred().caption("JCC");
    // Between the output box above it and the first band box below: at the JCC heading's height
    // the output box would cover the top of its letters.
    set(Label15).at(2160, 2085, 495, 195).font(kPGothic, 9.75).fore(kDarkBlue).centred().caption("MHz");

    ui::Label* rowLabels[20] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,  &Label10,
                                &Label11, &Label12, &Label13, &Label26, &Label27, &Label28, &Label29,
                                &Label30, &Label31, &Label32, &Label33, &Label34, &Label35};
    const auto boxes = settingsBoxes();
    for (int k = 0; k < 20; ++k) {
        const int row = k % 10;
        const int top = kFirstBoxTop + row * kBoxStep;
        if (k < 10) {
            set(*boxes[size_t(k)]).at(480, top, 855, 270).text(firstSettings()[size_t(k)]);
            if (k >= 5) boxes[size_t(k)]->setBackColor(kGrey);
            set(*rowLabels[k]).at(0, top, 435, 255).right();
            rowLabels[k]->setCaption(QStringLiteral("%1)").arg(row + 1, 2));
        } else {
            set(*boxes[size_t(k)]).at(1920, top, 615, 270).right().text(firstSettings()[size_t(k)]);
            set(*rowLabels[k]).at(1560, top, 330, 255).right();
            rowLabels[k]->setCaption(QStringLiteral("%1)").arg(row + 1));
        }
    }
    set(Command3).at(360, 5880, 855, 375).caption("終 了");
    set(Command4).at(1800, 5880, 855, 375).caption("全CLS");
    set(Timer1).every(3000).stopped();
    set(Timer2).every(1000).stopped();

    wireHandlers();
}

const std::array<const char*, 20>& Form1::firstSettings() {
    // The route codes, then the same codes marked, then the bands.
    static const std::array<const char*, 20> values = {"J", "D", "T", "I", "N", "J*", "D*", "T*", "I*", "N*",
                                                       "7", "14", "28", "50", "144", "430", "1200", "5000", "", "tub"};
    return values;
}

std::array<ui::TextBox*, 20> Form1::settingsBoxes() {
    return {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
            &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20};
}

void Form1::wireHandlers() {
    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    // The close box ends the program as "終 了" does not: without its deletions, and after the
    // same question over settings typed and not saved.
    onQueryUnload = [this](int& cancel, int unloadMode) {
        if (unloadMode == ui::vbFormControlMenu && !mayDropSettingsTyped()) cancel = 1;
    };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    wireFieldEditing();
}

}  // namespace brondaxel
