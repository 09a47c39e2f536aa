// Design values of the contact editor, and the wiring of its handlers.
#include "editor/form15.h"

#include "mainwin/design.h"

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kLightGrey = 0xE0E0E0;
}

Form15::Form15(ui::Application& app) : Window(app, kName) {
    design();
    wire();
}

void Form15::design() {
    // No title bar, no control box, no task-bar entry; placed under the list window, 3645 high
    // whenever placed (the designed 4095 never shows).
    BorderStyle = 0;
    ControlBox = false;
    ShowInTaskbar = false;
    setWidth(9540);
    setHeight(4095);
    setBackColor(kLightGrey);

    set(Frame1).at(120, 120, 9300, 2985).font(kPMincho, 11.25, true, true).back(kLightGrey).fore(kBlue);
    set(Label26).at(7680, 0, 1500, 255).font(kPGothic, 9).transparent().caption("全件数 ");

    // Headings of the first row at top 240, boxes at 600; bordered, bold, centred except the
    // call, time and JCC headings. The call and card headings are opaque: their colours are
    // the add-mode mark.
    struct Field {
        ui::Label& heading;
        ui::TextBox& box;
        const char* caption;
        int width, maxLength, left, top;
    };
    Field fields[] = {
        {Label1, Text1, "↓  CALL", 1215, 0, 120, 600},    {Label2, Text2, "*NAME", 975, 6, 1320, 600},
        {Label3, Text3, "CardNo", 1000, 6, 2280, 600},     {Label4, Text4, "DATE", 1080, 10, 3250, 600},
        {Label5, Text5, "Time J", 825, 5, 4320, 600},      {Label6, Text6, "His", 510, 3, 5160, 600},
        {Label7, Text7, "My", 510, 3, 5640, 600},          {Label8, Text8, "MHz", 735, 0, 6120, 600},
        {Label9, Text9, "Mod", 615, 0, 6840, 600},         {Label10, Text10, "Out", 495, 3, 7440, 600},
        {Label11, Text11, "H", 375, 1, 7920, 600},         {Label12, Text12, "  JCC", 920, 7, 8280, 600},
        {Label13, Text13, "〒", 1095, 8, 120, 1560},       {Label14, Text14, "QTH1", 1910, 10, 1320, 1560},
        {Label15, Text15, "QTH2", 1335, 10, 3120, 1560},   {Label16, Text16, "G.L#", 855, 6, 4440, 1560},
        {Label17, Text17, "Memo1", 2055, 40, 5280, 1560},  {Label18, Text18, "Memo2", 1815, 40, 7320, 1560},
    };
    for (Field& f : fields) {
        const int headingTop = f.top == 600 ? 240 : 1320;
        set(f.heading).at(f.left, headingTop, f.width, 300).font(kPGothic, 9.75, true).framed().centred().transparent().caption(f.caption);
        set(f.box).at(f.left, f.top, f.width, 300).font(kGothic, 9.75).back(kWhite).max(f.maxLength);
    }
    set(Label1).back(kWhite).tip("交信局追加");
    Label1.BackStyle = 1;
    Label1.setAlignment(ui::vbLeftJustify);
    Label3.BackStyle = 1;
    set(Label3).back(kWhite);
    set(Label4).font(kGothic, 9.75, true);
    set(Label5).font(kPMincho, 9.75, true).tip(" TIME ");
    Label5.setAlignment(ui::vbLeftJustify);
    set(Label6).font(kPGothic, 9, true);
    set(Label7).font(kPGothic, 9, true);
    set(Label12).tip(" JCC On/Off ");
    Label12.setAlignment(ui::vbLeftJustify);
    set(Label2).tip(" CLS ");
    set(Label4).tip("  カレンダー  ");
    for (ui::Label* l : {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18}) l->setToolTipText(QStringLiteral("CLS"));
    set(Text1).tip(" 検索２字以上 ");
    set(Text12).tip("CLS");

    // Preset digits, headings left of them.
    struct Preset {
        ui::Label& heading;
        ui::TextBox& box;
        const char* caption;
        int top;
    };
    Preset presets[] = {{Label19, Text19, "Rig", 1920}, {Label20, Text20, "Antn", 2160},
                        {Label21, Text21, "Rmks1", 2400}, {Label22, Text22, "Rmks2", 2640}};
    for (Preset& p : presets) {
        set(p.heading).at(7320, p.top, 600, 240).font(kPGothic, 8.25, true).framed().centred().transparent().caption(p.caption);
        set(p.box).at(7920, p.top, 380, 240).font(kPGothic, 9.75).back(kWhite).centred();
    }

    set(Command6).at(90, 840, 375, 255).caption("↓").tip(" 受On/Off ");
    set(Command9).at(600, 840, 495, 255).caption("CLS");
    set(Command5).at(1320, 840, 390, 255).caption(" * ").tip(" 削(*) No/Off ");
    set(Label24).at(5480, 880, 495, 240).font(kPGothic, 9, true).transparent().caption("RST").tip(" RST ");
    set(HScroll1).at(6200, 840, 615, 240).range(70, 79, 70);
    set(HScroll2).at(6900, 840, 495, 240).range(80, 87, 80);
    set(Check13).at(8400, 960, 855, 240).caption("SCopy").tip(" セル取込 ");

    // The flag area below the second row.
    set(Check1).at(120, 1920, 1590, 240).caption("Confirming Our OSO").on();
    set(Check2).at(120, 2160, 1575, 240).caption("UrPeception Repot");
    set(Check3).at(1740, 1920, 615, 240).caption("J24").on();
    set(Check4).at(1740, 2160, 615, 240).caption("UTC");
    set(Check5).at(2400, 1920, 1095, 240).caption("Pse QSO").on();
    set(Check6).at(2400, 2160, 1095, 240).caption("Tnx");
    set(Check7).at(120, 2580, 855, 240).caption(" 受 取");
    set(Check8).at(960, 2580, 900, 240).caption("Card NO").tip("NoCard");
    set(Label30).at(1860, 2580, 120, 240).transparent().caption(">");
    set(Check9).at(1980, 2580, 400, 240).caption("I").tip("Wev").on();
    set(Check10).at(2380, 2580, 400, 240).caption("D").tip("郵送");
    set(Check11).at(2780, 2580, 400, 240).caption("J").tip("JARL");
    set(Check12).at(3180, 2580, 400, 240).caption("T").tip("手渡し");
    set(Line1).ends(120, 1890, 3570, 1890).line(kBlack);
    set(Line2).ends(120, 2440, 3570, 2440).line(kBlack);
    set(Line3).ends(120, 2850, 3570, 2850).line(kBlack);
    set(Line4).ends(1710, 1890, 1710, 2440).line(kBlack);
    set(Line5).ends(2370, 1890, 2370, 2440).line(kBlack);
    set(Line6).ends(3570, 1890, 3570, 2440).line(kBlack);
    set(Command8).at(3600, 2320, 1275, 390).caption("圧縮/解凍BucUP").tip("バックUP保存");
    set(Label25).at(4920, 2320, 735, 240).transparent().centred().caption("一 行");
    set(Command7).at(4920, 2560, 735, 260).caption("削 除").tip("一行削除");

    // The bulk rewrites and the date/time sort.
    set(Command12).at(5700, 1920, 855, 300).caption("開 始").tip(" バックアップOKですか ");
    set(Option1).at(5760, 2200, 735, 240).caption("連 続").tip(" JCC/QTH1-2 連書換");
    set(Command13).at(6600, 1920, 675, 300).caption("開 始");
    set(Option2).at(6540, 2200, 735, 240).caption("OFF").tip("Rig/Aiten 連書換");
    set(Command14).at(5760, 2520, 495, 300).caption("ST").tip(" OutPut 連書換 ");
    set(Command15).at(6300, 2520, 495, 300).caption("ST").tip(" Mod 連書換");
    set(Command16).at(6840, 2520, 540, 390).caption("DT/Sot").tip("Date Tim並替");
    set(Check14).at(5760, 2700, 735, 240).caption("範囲").hidden();
    set(Text23).at(6540, 2700, 735, 240).hidden();
    set(Text24).at(7320, 2700, 555, 240).hidden();

    set(Command3).at(240, 3180, 975, 380).graphical().back(kWhite).caption("追加保存").tip(" 交信局保存 ").disabled();
    set(Command11).at(1320, 3180, 975, 380).caption("新規追加");
    set(Label27).at(1680, 3240, 855, 255).transparent();
    set(Label23).at(2640, 3240, 3375, 255).font(kPGothic, 9.75, true).fore(kBlue).transparent();
    set(Command4).at(6360, 3180, 375, 380).caption("M").tip("Mus移動");
    set(Command1).at(6960, 3180, 975, 380).graphical().caption("訂正保存");
    set(Command2).at(8640, 3180, 735, 380).caption("CLS");
}

void Form15::wire() {
    onLoad = [this] { Form_Load(); };
    Command4.onMouseDown = [this](int b, int s, double x, double y) { Command4_MouseDown(b, s, x, y); };
    Command4.onMouseMove = [this](int b, int s, double x, double y) { Command4_MouseMove(b, s, x, y); };
    Command9.onClick = [this] { Command9_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command5.onMouseDown = [this](int b, int s, double x, double y) { Command5_MouseDown(b, s, x, y); };
    Command6.onClick = [this] { Command6_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command1.onMouseMove = [this](int b, int s, double x, double y) { Command1_MouseMove(b, s, x, y); };
    Command1.onClick = [this] { Command1_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command16.onClick = [this] { Command16_Click(); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    wireFieldEntry();
    wireHeadings();
    wireFlagBoxes();
    wireJcc();
    wireBulkRewrites();
    wireCellCopy();
}

}  // namespace plovane
