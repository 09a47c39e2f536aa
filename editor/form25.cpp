// Design values of the add dialog.
#include "editor/form25.h"

#include "platform/ui/design.h"

namespace plovane {

using namespace design;

// Lays out the add dialog kWidth wide and 3150 twips high, then hooks its save and cancel buttons;
// the call and value labels are left without text for the add to fill.
Form25::Form25(ui::Application& app) : Window(app, kName) {
    // A fixed border with its caption; no minimise or maximise button, no task-bar entry.
    BorderStyle = 1;
    ShowInTaskbar = false;
    setCaption(u8("追加交信登録"));
    // kWidth keeps the whole value column inside the window: left 1920 plus 1215 wide ends at
    // 3135, within 3255.
    Move(0, 0, kWidth, 3150);
    setBackColor(kLightCyan);

    set(Picture1).at(0, 0, 660, 660).borderless().back(kLightCyan).programIcon();
    set(Label1).at(960, 120, 2055, 255).font(kPMincho, 9.75, true).transparent().caption("<< 追 加 保 存 >>");
    set(Label13).at(1440, 400, 1575, 255).font(kPMincho, 9.75, true).transparent();
    // Each caption label pairs with a value label on one row, captions at left 240 and values at
    // 1920; the time and record-number values sit 10 twips above their captions (1200 against
    // 1210, 1440 against 1450).
    const struct { ui::Label& caption; ui::Label& value; const char* text; int top, valueTop; } pairs[] = {
        {Label5, Label10, "交 信 局 QRA ", 720, 720},   {Label3, Label8, "交 　信　 日 ", 980, 980},
        {Label4, Label9, "交信開始時間 ", 1210, 1200},  {Label2, Label7, "HD RecodNo   ", 1450, 1440},
        {Label11, Label12, "CardNo", 1680, 1680},
    };
    for (const auto& p : pairs) {
        set(p.caption).at(240, p.top, 1575, 240).font(kPGothic, 8.25).transparent().caption(p.text);
        set(p.value).at(1920, p.valueTop, 1215, 240).font(kPMincho, 9.75).transparent();
    }
    set(Label6).at(240, 2040, 2655, 240).font(kPGothic, 8.25).fore(kRed).transparent().centred().caption("追加保存します？>>  保存 / 取消");
    set(Command1).at(360, 2280, 855, 340).caption("保 存");
    set(Command2).at(1800, 2280, 855, 340).caption("取 消");

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

}  // namespace plovane
