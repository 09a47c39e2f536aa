// The borderless main window moved by the system's own move from the card face, the title panel
// and "M"; its place kept in the station items; the title screen's layouts "A" and "B".
#include "mainwin/card/groups.h"
#include "store/items.h"
#include "mainwin/form1.h"

#include "platform/text/vbnumber.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace card;

namespace {

constexpr int kTitleHeight = 8160;
constexpr ui::Color kDarkGrey = 0x404040;

bool leftButtonAlone(int Button) { return Button == ui::vbLeftButton; }

}  // namespace

void Form1::wireWindowPlace() {
    Frame1.onMouseDown = [this](int b, int s, double x, double y) { Frame1_MouseDown(b, s, x, y); };
    Frame1.onMouseMove = [this](int b, int s, double x, double y) { Frame1_MouseMove(b, s, x, y); };
    Frame2.onMouseMove = [this](int b, int s, double x, double y) { Frame2_MouseMove(b, s, x, y); };
    Frame3.onMouseMove = [this](int b, int s, double x, double y) { Frame3_MouseMove(b, s, x, y); };
    Label107.onMouseDown = [this](int b, int s, double x, double y) { Label107_MouseDown(b, s, x, y); };
    onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Label45.onClick = [this] { Label45_Click(); };
    Option4.onMouseDown = [this](int b, int s, double x, double y) { Option4_MouseDown(b, s, x, y); };
    Option5.onMouseDown = [this](int b, int s, double x, double y) { Option5_MouseDown(b, s, x, y); };
}

// Top and Left in twips; the timer writes them as Str does (a leading blank when not negative),
// the mouse handlers as the digits alone. Both read back alike.
void Form1::storeWindowPlace(bool asStr) {
    const auto text = [asStr](int n) { return asStr ? Str(n) : QString::number(n); };
    M.sQSLI[kWindowTop] = text(Top());
    M.sQSLI[kWindowLeft] = text(Left());
}

// Any press on the card face folds the bottom tool row away and closes the detailed list. The
// press that drags the window is no step of the entry: a card being issued stays in its mode, or
// its "QSL保存" and save window would store nothing and the card would be offered as a correction
// of the record it was searched from.
void Form1::Frame1_MouseDown(int Button, int, double, double) {
    P.Unload(QStringLiteral("Form7"));
    if (leftButtonAlone(Button)) DragMove();
    setHeight(9150);
    Command27.setEnabled(true);
    nameToolRowButton();
    Line13.setVisible(false);
    Show();
    if (!issuingCard()) M.sMODE = QStringLiteral("ST");
}

void Form1::Frame1_MouseMove(int, int, double, double) {
    storeWindowPlace(false);
    Label89.setBackColor(0xFFFFFF);
}

void Form1::Frame2_MouseMove(int, int, double, double) { storeWindowPlace(false); }

void Form1::Frame3_MouseMove(int Button, int, double, double) {
    if (leftButtonAlone(Button)) DragMove();
    storeWindowPlace(false);
}

// The place is kept by the next timer tick or mouse-over.
void Form1::Label107_MouseDown(int Button, int, double, double) {
    if (leftButtonAlone(Button)) DragMove();
}

void Form1::Form_MouseDown(int, int, double, double) { storeWindowPlace(false); }

void Form1::Timer1_Timer() { storeWindowPlace(true); }

void Form1::Label45_Click() { Label45.setCaption(QStringLiteral("アマチュア無線 Mirelka")); }

// Layout "A": the title panel with the running watch beside it on a dark window.
void Form1::Option4_MouseDown(int, int, double, double) {
    P.Beep();
    setWidth(11880);
    setHeight(kTitleHeight);
    Shape1.setLeft(380);
    Shape1.setWidth(5000);
    setBackColor(kDarkGrey);
    Frame4.setVisible(false);
    Frame7.setVisible(true);
    Timer5.setEnabled(true);
    Option4.setValue(true);
    Option5.setValue(false);
    showAll({&Line3, &Line4, &Line6, &Line7, &Label63, &Check8}, true);
}

// Layout "B": the title panel alone, the watch stopped.
void Form1::Option5_MouseDown(int, int, double, double) {
    P.Beep();
    setWidth(5780);
    setHeight(kTitleHeight);
    Shape1.setLeft(380);
    Shape1.setWidth(5000);
    Timer5.setEnabled(false);
    Option4.setValue(false);
    Option5.setValue(true);
    showAll({&Line3, &Line4, &Label63, &Check8}, false);
}

}  // namespace plovane
