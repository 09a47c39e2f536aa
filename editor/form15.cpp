// Design values of the contact editor, and the wiring of its handlers.
#include "editor/form15.h"
#include "editor/recordcontrols.h"

#include "editor/recorddesign.h"
#include "platform/ui/design.h"

namespace plovane {

using namespace design;

namespace {
// Background colour of the whole editor, applied in design() below.
constexpr ui::Color kLightGrey = 0xE0E0E0;
}

// Lays out every control first and only then attaches the handlers; both steps run once, when the
// window is built.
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

    // The record's boxes, headings and flag boxes come from designRecordArea; the lines after it
    // place only the editor's own buttons, options and the hidden range boxes.
    designRecordArea(*this);
    set(Check13).at(8400, 960, 855, 240).caption("SCopy").tip(" セル取込 ");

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
    // Tall enough for "Date Time", the caption it takes after a cancelled sort, on two lines.
    set(Command16).at(6840, 2460, 540, 450).font(kPGothic, 8.25).caption("DT/Sot").tip("Date Tim並替");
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

// Each event below goes to its named handler, and the wireXxx calls after them add the per-box
// Enter, press and flag rules; handlers are assigned, so an event wired twice keeps the later
// assignment.
void Form15::wire() {
    onLoad = [this] { Form_Load(); };
    // Command4, the "M" button whose tip reads "Mus移動", takes both the press and the move events.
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
    Label4.onClick = [this] { Label4_Click(); };
    // Text1, the call box, is wired here; Check7's press in wireFlagBoxes also rewrites its
    // received mark and its background.
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text1.onMouseDown = [this](int b, int s, double x, double y) { Text1_MouseDown(b, s, x, y); };
    wireFieldEntry();
    wireHeadings();
    // Check3 and Check4 re-show the date and time in the other zone through zoneBoxClick, and each
    // paired box sets its partner on press.
    wireFlagBoxes();
    wireJcc();
    wireBulkRewrites();
    wireCellCopy();
    wireClose();
    // Boxes of the ASCII fields fold full-width letters and digits as they are typed, the same
    // rule the cell-copy window applies to its boxes of those fields.
    const RecordControls boxes = recordControls(*this);
    for (int n : kCodeBoxes) foldTypedWidth(boxes.box(n));
}

}  // namespace plovane
