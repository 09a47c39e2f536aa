// The card face made fit for a screen capture, the window narrowed to the card for it, and the
// system's paint program started to cut the capture out and keep it.
#include "mainwin/card/designs.h"
#include "store/outsideprograms.h"
#include "store/items.h"
#include "mainwin/form1.h"

#include "platform/text/vbstring.h"
#include "store/itemnumber.h"

#include <algorithm>
#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace card;

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWideLayout = 11000;  // a wider window shows the entry panel beside the card
const QString kCaptureButton = QStringLiteral("文面印刷");
const QString kPaint64 = QStringLiteral("C:\\Windows\\SysWOW64\\mspaint.exe");
const QString kPaint32 = QStringLiteral("C:\\windows\\system32\\mspaint.exe");
const QString kPaintOfUser = QStringLiteral("C:\\users\\tovel\\appdata\\local\\microsoft\\windowsapps\\mspaint.exe");

// The capture takes the card face from the screen: a window moved partly off it (a place kept
// near the screen's left edge, less the 1000 twips) would lose the card's edge from the capture.
void keepWhollyOnScreen(ui::Form& window, plat::sys::Screen& screen) {
    const int right = screen.width() * kTwipsPerPixel - window.Width();
    const int bottom = screen.height() * kTwipsPerPixel - window.Height();
    window.setLeft(std::max(0, std::min(window.Left(), right)));
    window.setTop(std::max(0, std::min(window.Top(), bottom)));
}

}  // namespace

void Form1::wirePaintCapture() {
    Command4.onMouseMove = [this](int b, int s, double x, double y) { Command4_MouseMove(b, s, x, y); };
    Command4.onClick = [this] { Command4_Click(); };
    Command18.onMouseMove = [this](int b, int s, double x, double y) { Command18_MouseMove(b, s, x, y); };
    Command18.onMouseDown = [this](int b, int s, double x, double y) { Command18_MouseDown(b, s, x, y); };
}

// White boxes and no editing aids; the entry panel's mouse-over brings the aids back.
void Form1::CAPTUREVIEW() {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11})
        box->setBackColor(kWhite);
    Text6.setForeColor(ui::vbBlack);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text40, &VScroll1, &VScroll2, &VScroll3, &VScroll4,
                                                               &Label21, &Label44, &Label56, &Label59, &Label60,
                                                               &Label61, &Label67, &Label72, &Check7})
        c->setVisible(false);
}

// The place and the width are kept here for the click that follows.
void Form1::Command4_MouseMove(int, int, double, double) {
    storeWindowPlace(true);
    captureWidth = Width();
    if (Label59.Visible()) CAPTUREVIEW();
}

// From the wide window: narrowed to the card face, a question, and Paint on yes. From the narrow
// window (or after no): the wide size again. With the address window open: the entry panel only.
void Form1::Command4_Click() {
    P.Beep();
    const ui::Form* address = P.loadedForm(QStringLiteral("Form3"));
    if (address && address->Visible()) {
        Frame4.setVisible(true);
        Command4.setCaption(kCaptureButton);
        return;
    }
    bool yes = false;
    if (captureWidth > kWideLayout) {
        setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
        setLeft(3300);
        narrowToCardFace();
        Command4.setCaption(QStringLiteral("PeintOn"));
        const QString prompt = QStringLiteral("   先にPrintScreen Key投下後  はい(Y) / いいえ(N)\r\r   Peintで葉書面のみコーピ（交信局CALLで保存）です");
        const int answer = P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground,
                                    QString(20, u' ') + QStringLiteral("★ 葉書面Peintへ保存 ★"));
        Show();
        yes = answer == ui::vbYes;
    }
    if (yes) {
        setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
        setLeft(windowPlaceItem(M.sQSLI[kWindowLeft]) - 1000);
        narrowToCardFace();
        keepWhollyOnScreen(*this, *P.services().screen);
        Show();
        startPaintProgram(P, {M.sBITS == u"64" ? kPaint64 : kPaint32});
    } else {
        setWidth(12040);
        setHeight(9120);
    }
    Command4.setCaption(kCaptureButton);
}

void Form1::narrowToCardFace() {
    setWidth(5620);
    setHeight(9120);
    Frame1.setWidth(5200);
    Frame1.setHeight(7935);
}

void Form1::Command18_MouseMove(int, int, double, double) { CAPTUREVIEW(); }

// The system's Paint, else (layout "64") the user's own copy; a Paint that is not there is told.
void Form1::Command18_MouseDown(int, int, double, double) {
    if (M.sBITS == u"64") startPaintProgram(P, {kPaint64, kPaintOfUser});
    else startPaintProgram(P, {kPaint32});
}

}  // namespace plovane
