// Tidying around the entry panel: the pointer over the panel's background resets highlighted
// captions and box colours and closes windows no longer needed; the two correction toggles; the
// pointer over the card picture empties its banner.
#include "platform/ui/design.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"

#include <initializer_list>

namespace plovane {

using namespace design;
using plat::text::TrimWide;

namespace {

constexpr ui::Color kHover = 0xFF80FF;
constexpr ui::Color kLightOrange = 0xC0E0FF;
constexpr ui::Color kOrange = 0x80C0FF;
constexpr int kLargePictureHeight = 9000;
constexpr int kListedRecordsForBlue = 6;

void setBack(std::initializer_list<ui::Control*> controls, ui::Color colour) {
    for (ui::Control* c : controls) c->setBackColor(colour);
}

}  // namespace

void Form1::wireHousekeeping() {
    Frame4.onMouseMove = [this](int, int, double, double) { Frame4_MouseMove(); };
    Label31.onMouseDown = [this](int, int, double, double) { Label31_MouseDown(); };
    Label31.onMouseMove = [this](int, int, double, double) { Label31.setBackColor(kHover); };
    Label89.onMouseDown = [this](int, int, double, double) { Label89_MouseDown(); };
    Label89.onMouseMove = [this](int, int, double, double) { Label89.setBackColor(kHover); };
    Picture2.onMouseMove = [this](int, int, double, double) { Label65.setCaption(QString()); };
}

// Only a window that is loaded can be showing: asking a window that is not loaded would create
// it, and the prompt's load marks the list search as having criteria.
bool Form1::sideWindowShowing(const char* name) {
    const ui::Form* w = P.loadedForm(QString::fromLatin1(name));
    return w && w->Visible();
}

void Form1::Frame4_MouseMove() {
    P.Unload(QStringLiteral("Form13"));
    if (!sideWindowShowing("Form5") && !sideWindowShowing("Form6")) {
        // A band or mode typed on the card face and not entered yet is the user's: it stays, to be
        // entered or asked about when the card is left, and is not replaced by the picker's.
        if (!Text4.Modified()) Text4.setText(TrimWide(Combo1.Text()));
        if (!Text5.Modified()) Text5.setText(TrimWide(Combo2.Text()));
        if (M.sMODE2.isEmpty()) {
            P.Unload(QStringLiteral("Form9"));
            P.Unload(QStringLiteral("Form11"));
        }
        if (Picture2.Height() > kLargePictureHeight) return;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Label44, &Label56, &Text40, &Label59, &Label60, &Label61,
                                                                  &Label67, &Check7, &Label72, &VScroll1, &VScroll2,
                                                                  &VScroll3, &VScroll4})
            c->setVisible(true);
    }
    resetEntryColours();
}

// The boxes to their resting colours, the captions highlighted under the pointer back to white.
void Form1::resetEntryColours() {
    setBack({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11}, kWhite);
    setBack({&Text29, &Text30, &Text31, &Text32, &Text33, &Text35, &Text36, &Text37, &Text38, &Text39}, kLightYellow);
    setBack({&Label5, &Label9, &Label10, &Label11, &Label14, &Label18, &Label19, &Label20, &Label22, &Label24, &Label25,
             &Label31, &Label91, &Label92, &Label102, &Label16},
            kWhite);
    Label112.setBackColor(kLightYellow);
    if (M.iRECCNT >= kListedRecordsForBlue && M.sMODE.isEmpty()) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Label27, &Label33, &Text43}) {
            c->setBackColor(kWhite);
            c->setForeColor(kBlue);
        }
    }
}

// "DATA入力": the correction-save button shown or hidden, with its status label.
void Form1::Label31_MouseDown() {
    P.Unload(QStringLiteral("Form16"));
    P.Beep();
    if (Command14.Visible()) {
        Command14.setVisible(false);
        Command14.setEnabled(false);
        hideCorrectionStatus();
        return;
    }
    if (!offerCorrection()) return;
    paintStatus(Label21, kLightOrange);
    setStatus(QStringLiteral(" 訂正/保存 "));
    Label21.setVisible(true);
}

// Call box 6: the same toggle without a beep; hiding leaves the button's enabled state.
void Form1::Label89_MouseDown() {
    if (Command14.Visible()) {
        Command14.setVisible(false);
        hideCorrectionStatus();
        Label89.setBackColor(kWhite);
        return;
    }
    if (!offerCorrection()) return;
    Label21.setVisible(true);
    paintStatus(Label21, kOrange);
    setStatus(QStringLiteral(" 訂正/保存 "));
}

void Form1::hideCorrectionStatus() {
    setStatus(QString());
    Label21.setVisible(false);
}

// A road gives the status label its back colour first and its caption last. The text colour is
// never the road's: left as an earlier road set it (white after the card was stamped on blue), it
// would be drawn white on light yellow or light orange. It is the one that reads on the back.
void Form1::setStatus(const QString& caption) {
    Label21.setCaption(caption);
    Label21.setForeColor(statusTextColourOn(Label21.BackColor()));
}

}  // namespace plovane
