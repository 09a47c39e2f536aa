// Design values of the main window's entry panel (Frame4).
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "store/fieldbox.h"

#include <utility>

// Where a place below is marked "laid out", the design gives none: it is chosen to fit the rows
// whose places are given (the name row at 3960, the headings at 4320, the combos at 4560, the
// address rows from 5160, the hit stepper at 7320), keeping clear of the card picture that
// covers the panel's top right.

namespace plovane {

using namespace design;

void Form1::designEntryPanel() {
    set(Frame4).at(5760, 240, 6135, 8055).back(kWhite).borderless().hidden();
    // Laid out: Line6 on the left edge, Line7 along the bottom edge.
    set(Line6).ends(15, 0, 15, 8040);
    set(Line7).ends(0, 8040, 6120, 8040);
    // Laid out: the two labels stacked over the no-card box.
    set(Label63).at(60, 480, 435, 210).caption("Card");
    set(Label69).at(120, 720, 375, 210).caption("NO ");
    set(Check8).at(120, 940, 255, 255).tip("NO CARD");
    set(Check9).captionLeft().at(10, 1560, 375, 255).caption("I").tip("インターネット");
    set(Check10).captionLeft().at(10, 1800, 375, 255).caption("D").tip("郵便ハガキ");
    set(Check11).captionLeft().at(10, 2040, 375, 255).caption("J").tip("JARL");
    set(Check12).captionLeft().at(10, 2280, 375, 255).caption("T").tip("手渡し");
    // Laid out: under the route boxes.
    set(Label79).at(60, 2760, 375, 375).centred().framed().tip("写真/切替");

    set(Text41).at(360, 3960, 1215, 270).font(kMincho, 9.75, true).fore(kBlue).back(kLightYellow).centred().tip("訂正");
    // Laid out: beside the name box.
    set(Label57).at(1620, 3960, 255, 255).caption("様").hidden();
    set(Label31).at(2520, 3960, 1215, 255).font(kPGothic, 9, true).fore(kBlue).caption("DATA入力").tip("訂正On/Off");
    // Laid out: date heading and box left of the time, reports between time and MHz.
    set(Label22).at(360, 4320, 1455, 210).caption("20'  DATE ").tip("Date Set");
    set(Text28).at(360, 4560, 1455, 315).back(kLightYellow).max(8).centred().tip("Date Set");
    set(Label24).at(1920, 4320, 855, 210).caption("24J").tip("TIME");
    set(Text29).at(1920, 4560, 855, 315).back(kLightYellow).max(8).centred().tip("Time");
    set(Label25).at(2880, 4320, 1095, 210).caption("Hi RST My").tip("RST");
    set(Text30).at(2880, 4560, 495, 315).back(kLightYellow).max(3).centred().tip("RS");
    set(Text31).at(3480, 4560, 495, 315).back(kLightYellow).max(3).centred().tip("RS");
    set(Label5).at(4110, 4320, 700, 210).caption("  MHz").tip("MHz");
    set(Label103).at(4810, 4320, 195, 195).back(kLightYellow).caption("C").tip("CLS");
    set(Label16).at(5100, 4320, 495, 210).caption("MODE").tip("Mode");
    set(Label104).at(5650, 4320, 195, 195).back(kLightYellow).caption("C").tip("CLS");
    set(Combo1).at(4080, 4560, 975, 315).font(kGothic, 9.75, true).back(kLightYellow).tip("選択").items({"430", "144", "1200"});
    set(Combo2).at(5040, 4560, 855, 315).font(kGothic, 9.75, true).back(kLightYellow).tip("選択").items({"430", "144", "1200"});

    // Clear labels (sizes laid out to their captions) and the address, call, JCC and memo boxes.
    set(Label14).at(480, 5200, 375, 210).fore(kBlue).back(kWhite).caption(" 〒").tip("削除");
    set(Text32).at(960, 5160, 1215, 270).font(kMincho, 9.75, true).back(kLightYellow).centred().tip("訂正");
    set(Label102).at(2280, 5200, 495, 210).fore(kBlue).back(kWhite).caption("QTH1").tip("CLS");
    set(Text33).at(2880, 5160, 1815, 270).font(kPMincho, 9.75, true).back(kLightYellow).tip("訂正");
    set(Text34).at(4800, 5160, 1095, 270).font(kPMincho, 9).back(kLightYellow);
    set(Label19).at(360, 5580, 495, 210).fore(kBlue).back(kWhite).caption("CALL").tip("CLS");
    set(Text35).at(960, 5520, 1215, 260).font(kGothic, 9.75, true).back(kLightYellow).centred().tip("コール訂正");
    // Laid out: the JCC label and box between the call correction and the grid locator.
    set(Label91).at(2280, 5570, 495, 210).caption("JCC#").tip("JCC検索");
    set(Text36).at(2880, 5520, 975, 260).back(kLightYellow).centred().tip("JCC#");
    set(Label92).at(4200, 5570, 375, 210).fore(kBlue).back(kWhite).caption("G.L").tip("CLS");
    set(Text37).at(4560, 5520, 1095, 260).font(kGothic, 9.75, true).back(kLightYellow).centred().tip("G.L");
    set(Label18).at(360, 5950, 555, 210).fore(kBlue).back(kWhite).caption("Memo1").tip("削除");
    set(Text38).at(960, 5880, 4240, 285).font(kGothic, 9.75).back(kLightYellow).tip("Memo");
    set(Label20).at(360, 6300, 555, 210).fore(kBlue).back(kWhite).caption("Memo2").tip("削除");
    set(Text39).at(960, 6240, 4240, 285).font(kGothic, 9.75).back(kLightYellow).tip("Memo");
    // Laid out: after Memo2.
    set(Label80).at(5280, 6240, 735, 255);
}

// Every box of the card face and the entry panel that a save stores or a record fills holds what
// its record field holds, counted in the field's CP932 bytes: a stored value shows whole, and
// nothing typed is cut in the log file while the log table and the lists keep it whole. The date,
// time and report boxes show parts of their fields and keep their own lengths. The card face's
// band and mode boxes keep theirs too (longer than the fields): a band or mode typed there is
// seen whole and refused at Enter when the field cannot keep it.
void Form1::holdRecordFields() {
    const std::pair<ui::TextBox*, QString QslRec::*> boxes[] = {
        {&Text12, &QslRec::CALL},  {&Text35, &QslRec::CALL}, {&Text40, &QslRec::NAME},   {&Text41, &QslRec::NAME},
        {&Text6, &QslRec::CARDNO}, {&Text8, &QslRec::POWER},
        {&Text32, &QslRec::POSTAL}, {&Text33, &QslRec::QTH1}, {&Text34, &QslRec::QTH2},  {&Text36, &QslRec::JCC},
        {&Text37, &QslRec::GL},    {&Text38, &QslRec::MEMO1}, {&Text39, &QslRec::MEMO2},
    };
    for (const auto& [box, field] : boxes) holdField(*box, field);
    // The reports share one field of three bytes each: their boxes count bytes too.
    for (ui::TextBox* box : {&Text3, &Text30, &Text31}) box->setMaxLengthInBytes(true);
}

void Form1::designRecordBlock() {
    // Laid out: the record block fills the rows between Memo2 and the hit stepper, the entry
    // buttons the row under the record browser.
    set(Label58).at(960, 6570, 4240, 195).caption("-------- QSL Rcod 選択 ---------").hidden();
    // Label27 and Label33 carry the browse colours of the record block.
    set(Label13).at(120, 6780, 975, 240).caption("記 録 数").centred();
    set(Label27).at(120, 7020, 975, 255).fore(kBlue).back(kWhite).caption("0").centred();
    set(Label17).at(1140, 6780, 975, 240).caption("発行枚数").centred();
    set(Label112).at(1140, 7020, 975, 255).fore(kBlue).back(kLightYellow).framed().centred();
    set(Option2).at(2160, 6780, 255, 240);
    set(Label28).at(2415, 6780, 2175, 240).caption("T     Recod No     E").centred();
    set(Option3).at(4590, 6780, 255, 240).on();
    set(Text43).at(2415, 7000, 1215, 285).fore(kBlue).back(kWhite).centred().tip("Recod No");
    set(Label33).at(3690, 7020, 900, 255).fore(kBlue).back(kWhite).centred();
    set(Label15).at(4920, 6780, 1095, 240).caption("番号JP").centred();
    set(Label55).at(4920, 7020, 1095, 255).centred().hidden();
    set(HScroll2).at(120, 7320, 3360, 350).largeChange(10);
    set(HScroll1).at(3600, 7320, 1220, 350).largeChange(10).disabled();
    set(Command11).at(4920, 7320, 1095, 500).caption("検索/訂正").tip("ON/OFF");
    set(Command5).at(120, 7700, 1335, 330).caption("新規発行").tip(" QSL発行/取消 ");
    set(Command24).at(1560, 7700, 1335, 330).caption(" 入 力   取 消").tip("QSL入力取消").disabled();
    // One-shot clean-ups of the status label and the banner; the window place; the card face.
    set(Timer3).every(1500).stopped();
    set(Timer4).every(1500).stopped();
    set(Timer1).every(500).stopped();
    set(Timer7).every(500).stopped();
}

}  // namespace plovane
