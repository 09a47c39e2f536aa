// The demonstration program: design values of its window and handlers that log their events.
#include "demo_program.h"

namespace testing_support {

// Sets every design value first and then installs the handlers. Each handler appends one entry to
// the program's log through log(), so a test reads back the order of the events the window saw.
DemoForm::DemoForm(ui::Application& app) : ui::Form(app, kName) {
    setCaption(QStringLiteral("デモ"));
    Move(0, 0, 9000, 7200);
    Text1.Move(120, 120, 2000, 360);
    // Text1 holds at most five characters.
    Text1.setMaxLength(5);
    Label1.Move(2300, 120, 2000, 360);
    Label1.setCaption(QStringLiteral("ラベル"));
    Command1.Move(120, 600, 1200, 400);
    Command1.setCaption(QStringLiteral("保存"));
    // Default and Cancel are plain fields set directly, unlike the other values, which go through
    // setters.
    Command1.Default = true;
    Command2.Move(1440, 600, 1200, 400);
    Command2.setCaption(QStringLiteral("取消"));
    Command2.Cancel = true;
    Check1.Move(2800, 600, 1500, 300);
    Check1.setCaption(QStringLiteral("チェック"));
    Option1.Move(120, 1100, 1200, 300);
    Option1.setCaption(QStringLiteral("一"));
    // Option1 starts selected among the options outside the frame.
    Option1.setValue(true);
    Option2.Move(1440, 1100, 1200, 300);
    Option2.setCaption(QStringLiteral("二"));
    Frame1.Move(120, 1500, 3000, 900);
    Frame1.setCaption(QStringLiteral("枠"));
    // Option3 and Option4 are placed inside Frame1, so their positions count from the frame's
    // corner. Option4 spans 1440 to 2640 across and 300 to 600 down, within the frame's 3000 by
    // 900, which expectControlsWithinTheirContainers checks.
    Option3.Move(120, 300, 1200, 300);
    Option3.setCaption(QStringLiteral("三"));
    Option4.Move(1440, 300, 1200, 300);
    Option4.setCaption(QStringLiteral("四"));
    List1.Move(3300, 1500, 1500, 900);
    // Items keep their order, so ListIndex 0 is "430" and 2 is "1200".
    for (const char* s : {"430", "144", "1200"}) List1.AddItem(QString::fromUtf8(s));
    Combo1.Move(5000, 1500, 1500, 360);
    for (const char* s : {"FM", "SSB", "CW"}) Combo1.AddItem(QString::fromUtf8(s));
    Picture1.Move(120, 2600, 2000, 1500);
    Picture1.setBackColor(0xC0FFFF);
    Image1.Move(2300, 2600, 1000, 1000);
    Shape1.Move(3500, 2600, 1000, 1000);
    Shape1.setBorderColor(0xFF0000);
    // A line has end points instead of a Move rectangle; the container check uses the normalized
    // rectangle between them.
    Line1.setEnds(4700, 2600, 6000, 3600);
    HScroll1.Move(120, 4300, 3000, 255);
    HScroll1.setMin(1);
    HScroll1.setMax(10);
    VScroll1.Move(3300, 4300, 255, 1200);
    // The timer is disabled at design. Once enabled it fires after 500, and its handler disables
    // it again, so it fires once per enabling.
    Timer1.setInterval(500);
    Timer1.setEnabled(false);
    Grid1.Move(3800, 4300, 4000, 1500);
    Grid1.setCols(3);
    Grid1.setRows(4);
    MonthView1.Move(120, 4700, 3000, 2300);

    // loads counts every Load of this window, and variable("loads") reports it.
    onLoad = [this] { ++program().loads; log(QStringLiteral("Load")); };
    // cancel becomes 1 when the window's Tag is "keep" and 0 otherwise.
    onUnload = [this](int& cancel) { log(QStringLiteral("Unload")); cancel = Tag == QLatin1String("keep"); };
    Text1.onChange = [this] { log(QStringLiteral("Text1.Change ") + Text1.Text()); };
    // The key arrives by reference and is logged before it is changed. Typing 'a' logs 97 and
    // passes 'A' on, while 'x' is logged and replaced by 0.
    Text1.onKeyPress = [this](int& k) {
        log(QStringLiteral("Text1.KeyPress %1").arg(k));
        if (k == 'x') k = 0;                  // swallowed
        if (k == 'a') k = 'A';                // changed
    };
    Text1.onGotFocus = [this] { log(QStringLiteral("Text1.GotFocus")); };
    Text1.onLostFocus = [this] { log(QStringLiteral("Text1.LostFocus")); };
    // The press is logged before the label hides itself, which it does only when its Tag is
    // "hide".
    Label1.onMouseDown = [this](int b, int, double, double) {
        log(QStringLiteral("Label1.MouseDown %1").arg(b));
        if (Label1.Tag == QLatin1String("hide")) Label1.setVisible(false);
    };
    Label1.onMouseUp = [this](int b, int, double, double) { log(QStringLiteral("Label1.MouseUp %1").arg(b)); };
    Label1.onClick = [this] { log(QStringLiteral("Label1.Click")); };
    Label1.onDblClick = [this] { log(QStringLiteral("Label1.DblClick")); };
    Command1.onClick = [this] { log(QStringLiteral("Command1.Click")); };
    Command2.onClick = [this] { log(QStringLiteral("Command2.Click")); };
    // Check1's value is logged at MouseDown and again at Click, so a test can compare the two.
    Check1.onMouseDown = [this](int b, int, double, double) { log(QStringLiteral("Check1.MouseDown %1 value %2").arg(b).arg(Check1.Value())); };
    Check1.onMouseUp = [this](int b, int, double, double) { log(QStringLiteral("Check1.MouseUp %1").arg(b)); };
    Check1.onClick = [this] { log(QStringLiteral("Check1.Click %1").arg(Check1.Value())); };
    // Each lambda captures its own button pointer by value, so every option's Click logs that
    // option's name.
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4})
        o->onClick = [this, o] { log(o->name() + QStringLiteral(".Click")); };
    List1.onClick = [this] { log(QStringLiteral("List1.Click %1").arg(List1.ListIndex())); };
    List1.onMouseDown = [this](int b, int, double, double) { log(QStringLiteral("List1.MouseDown %1 index %2").arg(b).arg(List1.ListIndex())); };
    List1.onMouseUp = [this](int b, int, double, double) { log(QStringLiteral("List1.MouseUp %1").arg(b)); };
    Combo1.onClick = [this] { log(QStringLiteral("Combo1.Click ") + Combo1.Text()); };
    Combo1.onChange = [this] { log(QStringLiteral("Combo1.Change ") + Combo1.Text()); };
    HScroll1.onChange = [this] { log(QStringLiteral("HScroll1.Change %1").arg(HScroll1.Value())); };
    Timer1.onTimer = [this] {
        log(QStringLiteral("Timer1.Timer"));
        Timer1.setEnabled(false);  // one-shot
    };
    // Logs the row first, then the column, under the mouse.
    Grid1.onClick = [this] { log(QStringLiteral("Grid1.Click %1 %2").arg(Grid1.MouseRow()).arg(Grid1.MouseCol())); };
    MonthView1.onDateClick = [this](double d) { log(QStringLiteral("MonthView1.DateClick %1").arg(d)); };
}

// Treats the form's application as a DemoProgram.
DemoProgram& DemoForm::program() { return static_cast<DemoProgram&>(app()); }
void DemoForm::log(const QString& event) { program().log << event; }

DemoOther::DemoOther(ui::Application& app) : ui::Form(app, kName) {
    setCaption(QStringLiteral("別窓"));
    Text1.Move(120, 120, 2000, 360);
}

DemoProgram::DemoProgram(ui::Services s) : ui::Application(s) {
    registerForm<DemoForm>();
    registerForm<DemoOther>();
}

void DemoProgram::start() { form<DemoForm>().Show(); }

// A known name fills value and returns true. "log" joins the entries with '|', as in
// "Load|Text1.GotFocus", and "loads" gives the count in decimal. Any other name returns false and
// leaves value untouched.
bool DemoProgram::variable(const QString& name, QString& value) const {
    if (name == QLatin1String("log")) value = log.join(QLatin1Char('|'));
    else if (name == QLatin1String("loads")) value = QString::number(loads);
    else return false;
    return true;
}

}  // namespace testing_support
