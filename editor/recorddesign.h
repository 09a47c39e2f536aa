// The design of the record area that the contact editor and the pop-up record editor share: the
// frame, the headings and record boxes, the preset digits, the first row's buttons and pickers,
// and the flag boxes with their lines.
#pragma once

#include "platform/ui/design.h"
#include "platform/ui/controls.h"
#include "store/fieldbox.h"

namespace plovane {

template <class F>
void designRecordArea(F& f) {
    using namespace design;
    constexpr ui::Color kRecordAreaGrey = 0xE0E0E0;
    set(f.Frame1).at(120, 120, 9300, 2985).font(kPMincho, 11.25, true, true).back(kRecordAreaGrey).fore(kBlue);
    set(f.Label26).at(7680, 0, 1500, 255).font(kPGothic, 9).transparent().caption("全件数 ");

    // Headings of the first row at top 240, boxes at 600; bordered, bold, centred except the
    // call, time and JCC headings. The call and card headings are opaque: their colours are
    // the add-mode mark.
    struct Field {
        ui::Label& heading;
        ui::TextBox& box;
        const char* caption;
        int width, left, top;
        QString QslRec::*field;  // the record field the box holds, or none for a box of its own length
        int length;              // the mark places before the field, or the box's own length
    };
    // Each box holds what its record field holds, counted in CP932 bytes as the field is: the call
    // and name boxes the two places of their mark in front of the field, the JCC box its leading
    // blank. Nothing the box takes is cut when stored, and a stored value shows whole. The time
    // and report boxes show parts of their fields ("hh:mm", one report) and the design box its
    // letter: they keep their own lengths.
    Field fields[] = {
        {f.Label1, f.Text1, "↓  CALL", 1215, 120, 600, &QslRec::CALL, 2},   {f.Label2, f.Text2, "*NAME", 975, 1320, 600, &QslRec::NAME, 2},
        {f.Label3, f.Text3, "CardNo", 1000, 2280, 600, &QslRec::CARDNO, 0}, {f.Label4, f.Text4, "DATE", 1080, 3250, 600, &QslRec::DATE, 0},
        {f.Label5, f.Text5, "Time J", 825, 4320, 600, nullptr, 5},          {f.Label6, f.Text6, "His", 510, 5160, 600, nullptr, 3},
        {f.Label7, f.Text7, "My", 510, 5640, 600, nullptr, 3},              {f.Label8, f.Text8, "MHz", 735, 6120, 600, &QslRec::MHZ, 0},
        {f.Label9, f.Text9, "Mod", 615, 6840, 600, &QslRec::MODE, 0},       {f.Label10, f.Text10, "Out", 495, 7440, 600, &QslRec::POWER, 0},
        {f.Label11, f.Text11, "H", 375, 7920, 600, nullptr, 1},             {f.Label12, f.Text12, "  JCC", 920, 8280, 600, &QslRec::JCC, 1},
        {f.Label13, f.Text13, "〒", 1095, 120, 1560, &QslRec::POSTAL, 0},    {f.Label14, f.Text14, "QTH1", 1910, 1320, 1560, &QslRec::QTH1, 0},
        {f.Label15, f.Text15, "QTH2", 1335, 3120, 1560, &QslRec::QTH2, 0},  {f.Label16, f.Text16, "G.L#", 855, 4440, 1560, &QslRec::GL, 0},
        {f.Label17, f.Text17, "Memo1", 2055, 5280, 1560, &QslRec::MEMO1, 0}, {f.Label18, f.Text18, "Memo2", 1815, 7320, 1560, &QslRec::MEMO2, 0},
    };
    for (Field& field : fields) {
        const int headingTop = field.top == 600 ? 240 : 1320;
        set(field.heading).at(field.left, headingTop, field.width, 300).font(kPGothic, 9.75, true).framed().centred().transparent().caption(field.caption);
        set(field.box).at(field.left, field.top, field.width, 300).font(kGothic, 9.75).back(kWhite);
        if (field.field) {
            holdField(field.box, field.field, field.length);
        } else {
            field.box.setMaxLengthInBytes(true);
            field.box.setMaxLength(field.length);
        }
    }
    set(f.Label1).back(kWhite).tip("交信局追加");
    f.Label1.BackStyle = 1;
    f.Label1.setAlignment(ui::vbLeftJustify);
    f.Label3.BackStyle = 1;
    set(f.Label3).back(kWhite);
    set(f.Label4).font(kGothic, 9.75, true);
    set(f.Label5).font(kPMincho, 9.75, true).tip(" TIME ");
    f.Label5.setAlignment(ui::vbLeftJustify);
    set(f.Label6).font(kPGothic, 9, true);
    set(f.Label7).font(kPGothic, 9, true);
    set(f.Label12).tip(" JCC On/Off ");
    f.Label12.setAlignment(ui::vbLeftJustify);
    set(f.Label2).tip(" CLS ");
    set(f.Label4).tip("  カレンダー  ");
    for (ui::Label* l : {&f.Label13, &f.Label14, &f.Label15, &f.Label16, &f.Label17, &f.Label18}) l->setToolTipText(QStringLiteral("CLS"));
    set(f.Text1).tip(" 検索２字以上 ");
    set(f.Text12).tip("CLS");

    // Preset digits, headings left of them.
    struct Preset {
        ui::Label& heading;
        ui::TextBox& box;
        const char* caption;
        int top;
    };
    Preset presets[] = {{f.Label19, f.Text19, "Rig", 1920}, {f.Label20, f.Text20, "Antn", 2160},
                        {f.Label21, f.Text21, "Rmks1", 2400}, {f.Label22, f.Text22, "Rmks2", 2640}};
    for (Preset& p : presets) {
        set(p.heading).at(7320, p.top, 600, 240).font(kPGothic, 8.25, true).framed().centred().transparent().caption(p.caption);
        set(p.box).at(7920, p.top, 380, 240).font(kPGothic, 9.75).back(kWhite).centred();
    }

    set(f.Command6).at(90, 840, 375, 255).caption("↓").tip(" 受On/Off ");
    set(f.Command9).at(600, 840, 495, 255).caption("CLS");
    set(f.Command5).at(1320, 840, 390, 255).caption(" * ").tip(" 削(*) No/Off ");
    set(f.Label24).at(5480, 880, 495, 240).font(kPGothic, 9, true).transparent().caption("RST").tip(" RST ");
    set(f.HScroll1).at(6200, 840, 615, 240).range(70, 79, 70);
    set(f.HScroll2).at(6900, 840, 495, 240).range(80, 87, 80);
    // The flag area below the second row.
    set(f.Check1).at(120, 1920, 1590, 240).caption("Confirming Our OSO").on();
    set(f.Check2).at(120, 2160, 1575, 240).caption("UrPeception Repot");
    set(f.Check3).at(1740, 1920, 615, 240).caption("J24").on();
    set(f.Check4).at(1740, 2160, 615, 240).caption("UTC");
    set(f.Check5).at(2400, 1920, 1095, 240).caption("Pse QSO").on();
    set(f.Check6).at(2400, 2160, 1095, 240).caption("Tnx");
    set(f.Check7).at(120, 2580, 855, 240).caption(" 受 取");
    set(f.Check8).at(960, 2580, 900, 240).caption("Card NO").tip("NoCard");
    set(f.Label30).at(1860, 2580, 120, 240).transparent().caption(">");
    set(f.Check9).at(1980, 2580, 400, 240).caption("I").tip("Wev").on();
    set(f.Check10).at(2380, 2580, 400, 240).caption("D").tip("郵送");
    set(f.Check11).at(2780, 2580, 400, 240).caption("J").tip("JARL");
    set(f.Check12).at(3180, 2580, 400, 240).caption("T").tip("手渡し");
    set(f.Line1).ends(120, 1890, 3570, 1890).line(kBlack);
    set(f.Line2).ends(120, 2440, 3570, 2440).line(kBlack);
    set(f.Line3).ends(120, 2850, 3570, 2850).line(kBlack);
    set(f.Line4).ends(1710, 1890, 1710, 2440).line(kBlack);
    set(f.Line5).ends(2370, 1890, 2370, 2440).line(kBlack);
    set(f.Line6).ends(3570, 1890, 3570, 2440).line(kBlack);
}

}  // namespace plovane
