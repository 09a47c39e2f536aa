// Design values of the main window's card face (Frame1), top to bottom.
#include "platform/ui/design.h"
#include "mainwin/form1.h"


namespace plovane {

using namespace design;

namespace {
// Shorthand for the platform's window background colour. It is kept local to this file and serves
// as the back colour of controls that follow the window scheme rather than the card's white, such
// as Label1, Label87 to Label89, Label29, Label30, Label105 and the picture boxes.
const ui::Color kWindow = ui::vbWindowBackground;
// Window text colour, paired with kWindow. It is the fore colour of the scheme-following labels
// and pictures, and also the pen colour of Line1 under the search call.
const ui::Color kWindowText = ui::vbWindowText;
}  // namespace

// Lays out the upper card face, with calls ordered by their second at() coordinate; Frame1 is 5295
// wide and 7935 tall. Each set() chain places a control with at(), or with ends() for lines, and
// then applies fonts, colours, captions, tips and flags. Controls ending in hidden() start
// invisible; these are Frame1, Label21, Command14, Label56 and Label44. The call-sign row pairs
// each red Shape with the Label of the same left edge: Shape2 sits at 2000,590 and is 510 high,
// while Label84 sits at 2000,615 and is 465 high, so the character stays inside its frame. Label85
// to Label89 follow at 2460, 2920, 3390, 3840 and 4320. The contact-row text boxes cap their input
// with max(): 10 for date and time, 3 for RST, 6 for MHz and 4 for mode. Text6 is set through its
// property after the chain because the chain has no call for HideSelection.
void Form1::designCardFaceTop() {
    set(Frame1).at(360, 120, 5295, 7935).back(kWhite).borderless().tip("マウス移動/List(CLS)").hidden();
    set(Label21).at(2925, 120, 225, 300).font(kMincho, 12, true).back(kWhite).centred().framed().autoSize().hidden();
    set(Command14).at(4080, 120, 975, 330).font(kPMincho, 9).caption("訂正/保存").hidden();
    set(Text40).at(640, 160, 1080, 300).font(kMincho, 9.75, true).fore(kBlue).back(kLightYellow).centred();
    set(Label56).at(1700, 225, 255, 255).font(kPGothic, 9.75).fore(kBlue).caption("様").centred().hidden();
    set(Label44).at(120, 240, 495, 255).font(kPMincho, 9.75).fore(kBlue).caption("QRA").centred().hidden();
    // The six red frames of the call-sign boxes.
    set(Shape2).at(2000, 590, 375, 510).back(kWhite).line(kRed, 2);
    set(Shape3).at(2460, 590, 375, 510).line(kRed, 2);
    set(Shape4).at(2920, 590, 375, 510).line(kRed, 2);
    set(Shape5).at(3390, 590, 375, 510).back(kBlack).line(kRed, 2);
    set(Shape6).at(3850, 590, 375, 510).line(kRed, 2);
    set(Shape7).at(4320, 590, 375, 510).line(kRed, 2);
    set(Picture1).at(0, 600, 630, 630).font(kPMincho, 9).fore(kWindowText).back(kWindow).programIcon().tip("CLS");
    set(Label1).at(720, 600, 1215, 255).font(kPMincho, 9).fore(kBlue).back(kWindow).caption("TO Rodio").centred();
    set(Label72).at(4800, 600, 255, 255).font(kPMincho, 9).fore(kBlue).back(kWhite).caption("受").tip("QSL受取");
    // The call-sign boxes CALLBOXES, one character each.
    set(Label85).at(2460, 610, 375, 480).font(kPGothic, 21.75).fore(kBlack).back(kWhite).centred().tip("コール検索On/Off");
    set(Label86).at(2920, 610, 375, 480).font(kPGothic, 21.75).fore(kBlack).back(kWhite).centred();
    set(Label87).at(3390, 610, 375, 480).font(kPGothic, 21.75).fore(kWindowText).back(kWindow).centred();
    set(Label88).at(3840, 610, 390, 480).font(kPGothic, 21.75).fore(kWindowText).back(kWindow).centred();
    set(Label89).at(4320, 610, 375, 480).font(kPGothic, 21.75).fore(kWindowText).back(kWindow).centred().tip(" 訂正 On/Off ");
    set(Label84).at(2000, 615, 375, 465).font(kPGothic, 21.75).fore(kBlack).back(kWhite).caption("J").centred().tip("コール検索On/Off");
    set(Text12).borderless().at(660, 840, 1260, 225).font(kMincho, 11.25, true).fore(kBlack).back(kWhite).text("zz0xyz")
        .centred().ime(ui::imeOff).tip("検索コール");
    set(Check7).at(4800, 840, 255, 255).font(kPMincho, 9).back(kWhite).tip("受取");
    set(Line1).ends(650, 1080, 1920, 1080).line(kWindowText, 2);
    set(Label2).at(120, 1320, 1095, 255).font(kGothic, 9.75).fore(kBlue).back(kWhite).caption("Confirming").centred();
    set(Check1).at(1320, 1320, 1095, 255).font(kGothic, 9.75).fore(kBlue).back(kWhite).caption("Our QSO").on();
    set(Check2).at(2740, 1320, 2055, 255).font(kPGothic, 9.75).fore(kBlue).back(kWhite).caption("Ur Reception Report");
    set(Line2).ends(0, 1680, 4800, 1680).line(kRed);

    // Contact row: date, time, report, MHz, mode.
    set(Label4).at(360, 1800, 1335, 255).font(kGothic, 9.75).fore(kBlue).caption("DATE").tip("CLS");
    set(Check3).at(1680, 1840, 705, 165).font(kGothic, 9).caption("24J").on();
    set(Check4).at(2400, 1840, 375, 180).font(kGothic, 9).fore(kBlue).back(kWhite).caption("U").tip("表示時間を -09:00 ");
    set(Label7).at(3360, 1840, 855, 255).font(kGothic, 9.75).fore(kBlue).caption("MHz").centred();
    set(Label8).at(4200, 1840, 615, 255).font(kGothic, 9.75).fore(kBlue).caption("MODE").centred();
    set(Label6).at(2880, 1845, 375, 180).font(kGothic, 9.75).fore(kBlue).caption("RST").centred();
    set(Text1).at(240, 2040, 1455, 255).font(kMincho, 9.75, true).fore(kBlack).back(kWhite).max(10).centred();
    set(Text2).at(1680, 2040, 1095, 255).font(kMincho, 9.75, true).fore(kBlack).back(kWhite).max(10).centred();
    set(Text3).at(2760, 2040, 615, 255).font(kPMincho, 9.75, true).fore(kBlack).back(kWhite).max(3).centred();
    set(Text4).at(3360, 2040, 855, 255).font(kPMincho, 9, true).fore(kBlack).back(kWhite).max(6).centred();
    set(Text5).at(4200, 2040, 615, 255).font(kPMincho, 9.75, true).fore(kBlack).back(kWhite).max(4).centred();
    set(Text6).at(2520, 2390, 900, 300).font(kGothic, 11.25, true).fore(kBlack).back(kWhite).centred()
        .ime(ui::imeOff).tip(" 訂正 ");
    // Its selection stays shown when it loses the focus.
    Text6.HideSelection = false;
    set(Check5).at(240, 2420, 1575, 255).font(kGothic, 9.75).fore(kBlue).back(kWhite).caption("Pse QSL Tnx").on();
    set(Check6).at(1680, 2420, 255, 180).font(kPGothic, 9).back(kWhite);
    set(Label3).at(2040, 2430, 480, 225).font(kGothic, 9.75).fore(kBlue).caption("QSL#").centred().tip(" #CLS ");
    set(Label12).at(3560, 2460, 615, 255).font(kGothic, 9.75).fore(kBlue).caption("Output");
    set(Text8).borderless().at(4180, 2460, 380, 195).font(kPMincho, 9.75, true).fore(kBlack).text("50").right()
        .ime(ui::imeOff).tip("CLS");
    set(Label34).at(4560, 2475, 255, 255).font(kPMincho, 9).fore(kBlue).caption("W");
    set(Line11).ends(3480, 2655, 4800, 2655).line(kBlue);
}

// Lays out the lower card face, from the preset rows down to the hidden panels. Each preset row
// has a 40-character Text, a " 1" index label, and a VScroll whose range(min, max, start) begins
// at its lower end. VScroll1 covers 31 to 39, so with base 30 it steps through settings items 31
// to 39. VScroll2 uses base 40 and VScroll3 uses base 50, each with nine items. The input limits
// for the own-station fields come from the kOwn…Typed constants and not from literals, so changing
// those constants changes what the user can type into the zip, QTH, name, mail and home-page
// boxes. IME modes follow the content: ime(ui::imeOff) for codes, mail and URLs, and
// ime(ui::imeHiragana) for address, name and remarks. The lowest rectangle is Picture5, whose
// bottom is 6600 + 1095 = 7695, which is still inside Frame1's height of 7935. The widest reach is
// VScroll1 to VScroll4, at 4920 + 255 = 5175, under Frame1's width of 5295. Frame9, Shape8,
// Picture5, Picture6 and Line9 all start hidden.
void Form1::designCardFaceBottom() {
    // Preset rows: line, index label, picker (settings items base + 1 .. base + 9), caption.
    set(Text7).at(720, 2760, 3975, 255).font(kPGothic, 9.75).fore(kBlack).back(kWhite).max(40).ime(ui::imeOff).tip("記入後（CR)");
    set(Label59).at(4680, 2760, 255, 255).font(kPGothic, 11.25).fore(kWindowText).caption(" 1").centred().framed().tip("Cls(1)");
    set(VScroll1).at(4920, 2760, 255, 255).range(31, 39, 31);
    set(Label10).at(240, 2805, 495, 170).font(kPGothic, 9).fore(kBlue).back(kWhite).caption("Rlg.").tip("CLS");
    set(Text9).at(720, 3120, 3975, 255).font(kPGothic, 9.75).fore(kBlack).back(kWhite).max(40).ime(ui::imeOff).tip("記入後（CR)");
    set(Label60).at(4680, 3120, 255, 255).font(kPGothic, 9.75).fore(kWindowText).caption(" 1").centred().framed().tip("Cls(1)");
    set(VScroll2).at(4920, 3120, 255, 255).range(41, 49, 41);
    set(Label11).at(240, 3165, 495, 170).font(kPGothic, 9).fore(kBlue).back(kWhite).caption("Ant.").tip("CLS");
    set(Text10).at(720, 3480, 3975, 255).font(kPMincho, 9.75).fore(kBlack).back(kWhite).max(40).ime(ui::imeOff).tip("記入後（CR)");
    set(Label61).at(4680, 3480, 255, 255).font(kPGothic, 9.75).fore(kWindowText).caption(" 1").centred().framed().tip("Cls(1)");
    set(VScroll3).at(4920, 3480, 255, 255).range(51, 59, 51);
    set(Label9).at(240, 3540, 495, 170).font(kPGothic, 8.25).fore(kBlue).back(kWhite).caption("Rmks1.").tip("CLS");
    set(Text11).borderless().at(720, 3840, 3975, 255).font(kPMincho, 9.75).fore(kBlack).back(kWhite).max(40).ime(ui::imeHiragana).tip("記入後（CR)");
    set(Label67).at(4680, 3840, 255, 255).font(kPGothic, 9.75).fore(kWindowText).caption(" 1").centred().framed().tip("Cls(1)");
    // Its range and value are set when a record is shown.
    set(VScroll4).at(4920, 3840, 255, 255);
    set(Label105).at(240, 3850, 495, 170).font(kPGothic, 8.25).fore(kBlue).back(kWindow).caption("Rmks2").tip("CLS");

    // Sender line of the postal view and the own-station block.
    set(Text13).borderless().at(720, 4200, 4095, 270).font(kPGothic, 9, true).fore(kBlue).back(kWhite).ime(ui::imeHiragana).tip("訂正");
    set(Label29).at(1440, 4560, 495, 255).font(kPGothic, 9.75).fore(kBlue).back(kWindow).caption("JCC# ").centred();
    set(Text44).borderless().at(1920, 4560, 735, 195).font(kPGothic, 9.75).fore(kBlue).text("yyy").max(10).tip("CLS");
    set(Label30).at(2640, 4560, 375, 255).font(kPGothic, 9.75).fore(kBlue).back(kWindow).caption("GL:").centred();
    set(Text45).borderless().at(3000, 4560, 855, 195).font(kPGothic, 9.75).fore(kBlue).text("xxxx").max(10).tip("CLS");
    set(Picture6).at(3120, 4560, 690, 630).font(kPMincho, 9).fore(kWindowText).back(kWindow).autoSize().tip("CLS").hidden();
    set(Text14).borderless().at(240, 4600, 1215, 195).font(kPMincho, 8.25).fore(kBlue).back(kWhite).max(kOwnZipTyped).ime(ui::imeOff).tip("〒番号");
    set(Text15).borderless().at(240, 4800, 3375, 225).font(kPMincho, 9).fore(kBlue).back(kWhite).max(kOwnQthTyped).ime(ui::imeHiragana).tip("住所（QTH)");
    set(Picture3).at(3840, 4800, 690, 630).font(kPMincho, 9).fore(kWindowText).back(kWindow).autoSize().tip("CLS");
    set(Text16).borderless().at(240, 5080, 1575, 315).font(kGyosho, 15.75).fore(kBlue).back(kWhite).max(kOwnNameTyped).ime(ui::imeHiragana).tip("名前");
    set(Text17).borderless().at(1920, 5080, 1335, 345).font(kMincho, 14.25, true).fore(kBlue).text("ZZ0XYZ");
    // Dotted in the design; lines of the window model are drawn solid.
    set(Line9).ends(120, 5400, 4560, 5400).line(kSilver).hidden();
    set(Text18).borderless().at(720, 5440, 4215, 270).font(kPMincho, 11.25).fore(kBlue).back(kWhite).max(kOwnMailTyped).ime(ui::imeOff).tip("E:メール");
    set(Label32).at(240, 5485, 375, 245).font(kPMincho, 9).fore(kBlue).caption("Mail:").right().tip("CLS");
    set(Text19).borderless().at(720, 5720, 4215, 255).font(kPMincho, 11.25).fore(kBlue).back(kWhite).max(kOwnHomePageTyped).ime(ui::imeOff).tip("HPアドレス");
    set(Label36).at(240, 5760, 375, 240).font(kPMincho, 9).fore(kBlue).caption("H P :").right().tip("CLS");
    set(Frame9).at(3600, 6360, 1215, 1335).font(kPGothic, 9.75).fore(kWindowText).back(kWindow).borderless().hidden();
    set(Shape8).at(120, 0, 855, 1095).line(kPaleRed).dotted().hidden();
    set(Picture5).at(240, 6600, 3375, 1095).font(kPGothic, 9.75).fore(kWindowText).back(kWindow).borderless()
        .tip("〒入力 ON/OFF ").hidden();
}

}  // namespace plovane
