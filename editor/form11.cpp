// Design values of the cell-copy window, and the wiring of its handlers.
#include "editor/form11.h"

#include "editor/recordcontrols.h"
#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kPaleYellow = 0xC0FFFF;
}

Form11::Form11(ui::Application& app) : Window(app, kName) {
    design();
    wire();
}

std::array<ui::TextBox*, Form11::kBoxes> Form11::boxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
}

std::array<ui::Label*, Form11::kBoxes> Form11::headings() {
    return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14};
}

void Form11::design() {
    // A fixed single border without a title bar, no control box, no task-bar entry.
    BorderStyle = 1;
    ControlBox = false;
    ShowInTaskbar = false;
    Move(0, 0, 9510, 1785);
    setBackColor(kPaleYellow);

    set(Image1).at(240, 120, 480, 480);
    set(Picture1).at(240, 120, 480, 480).borderless().back(kPaleYellow);
    set(Label15).at(2040, 240, 1455, 300).font(kPMincho, 12, true, true).fore(kBlue).transparent().caption("SEL Copy");

    // Each box under its heading: the first row from left 5280, the second from left 1080.
    struct Field {
        ui::Label& heading;
        ui::TextBox& box;
        const char* caption;
        int left, width, top;
    };
    const Field fields[] = {
        {Label1, Text1, "RSh", 5280, 480, 120},      {Label2, Text2, "RSy", 5760, 480, 120},
        {Label3, Text3, "MHz", 6240, 600, 120},      {Label4, Text4, "Mod", 6840, 600, 120},
        {Label5, Text5, "Out", 7440, 480, 120},      {Label6, Text6, "H", 7920, 360, 120},
        {Label7, Text7, "JCC", 8280, 1040, 120},     {Label9, Text8, "〒番号", 1080, 960, 840},
        {Label10, Text9, "QTH1", 2040, 1800, 840},   {Label11, Text10, "QTH2", 3840, 1320, 840},
        {Label12, Text11, "G.L", 5160, 840, 840},    {Label13, Text12, "Memo1", 6000, 1680, 840},
        {Label14, Text13, "Memo2", 7680, 1620, 840},
    };
    for (const Field& f : fields) {
        set(f.heading).at(f.left, f.top, f.width, 240).font(kPGothic, 9, true).framed().centred().transparent().caption(f.caption).tip("CLS");
        set(f.box).at(f.left, f.top + 240, f.width, 300).font(kGothic, 9.75).back(kWhite);
    }
    set(Option1).at(120, 840, 900, 240).back(kPaleYellow).caption("単セル").on();
    set(Option2).at(120, 1080, 900, 240).back(kPaleYellow).caption("全セル");

    set(Label17).at(240, 1460, 1455, 240).font(kPGothic, 9).transparent();
    set(Label18).at(1800, 1460, 3255, 240).font(kPGothic, 9, true).fore(kRed).transparent().caption("セル複写後 確認転送して下さい");
    set(Command2).at(6840, 1420, 975, 300).caption("転 送");
    set(Label16).at(7920, 1460, 375, 240).font(kPGothic, 9, true).framed().centred().transparent().caption("M").tip("Mus移動");
    set(Command1).at(8520, 1420, 735, 300).caption("CLS");
}

void Form11::wire() {
    onLoad = [this] { Form_Load(); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Label16.onMouseDown = [this](int b, int s, double x, double y) { Label16_MouseDown(b, s, x, y); };
    // A press on a heading or in a box drops that box's value: the boxes are not for typing.
    for (int k = 0; k < kBoxes; ++k) {
        ui::TextBox* box = boxes()[size_t(k)];
        headings()[size_t(k)]->onClick = [box] { box->setText(QString()); };
        box->onMouseDown = [box](int, int, double, double) { box->setText(QString()); };
    }
    // Typed into, the boxes of ASCII fields fold full-width letters and digits as the editor's
    // boxes do: "ＣＷ" would not fit the mode's three bytes.
    for (int n : kCodeBoxes) {
        if (n >= kFirstColumn && n < kFirstColumn + kBoxes) foldTypedWidth(*boxes()[size_t(n - kFirstColumn)]);
    }
}

}  // namespace plovane
