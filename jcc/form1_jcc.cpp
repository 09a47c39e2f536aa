// The main window's JCC lookup: "JCC#" and its label open or close the picker, and Enter in the
// JCC box takes a typed number or toggles the picker while the box is empty.
#include "jcc/form4.h"
#include "mainwin/entry/form12.h"
#include "jcc/lookup.h"
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {
constexpr ui::Color kPink = 0xFF80FF;
constexpr int kPickerBesideEntryPanel = 11840;  // left of the picker opened from the JCC box

bool formShown(const Plovane& P, const char* name) {
    const ui::Form* f = P.loadedForm(QString::fromLatin1(name));
    return f && f->Visible();
}

void hideIfLoaded(Plovane& P, const char* name) {
    if (ui::Form* f = P.loadedForm(QString::fromLatin1(name))) f->Hide();
}
}  // namespace

void Form1::wireJccLookup() {
    Command29.onMouseDown = [this](int b, int s, double x, double y) { Command29_MouseDown(b, s, x, y); };
    Command29.onClick = [this] { Command29_Click(); };
    Label91.onMouseDown = [this](int b, int s, double x, double y) { Label91_MouseDown(b, s, x, y); };
    Label91.onClick = [this] { Label91_Click(); };
    Label91.onMouseMove = [this](int b, int s, double x, double y) { Label91_MouseMove(b, s, x, y); };
    Text36.onKeyPress = [this](int& k) { Text36_KeyPress(k); };
}

void Form1::Command29_MouseDown(int, int, double, double) { pressJccButton(false); }

void Form1::Label91_MouseDown(int, int, double, double) { pressJccButton(true); }

// The click follows the press: the picker then writes into this window. A lists window still
// showing typing was kept by the user's answer at the press.
void Form1::Command29_Click() {
    M.sMODE2 = tag::F0;
    if (!listsWindowHoldsTyping(P)) P.Unload(QStringLiteral("Form12"));
}

void Form1::Label91_Click() {
    P.Beep();
    M.sMODE2 = tag::F0;
    if (!listsWindowHoldsTyping(P)) P.Unload(QStringLiteral("Form12"));
}

void Form1::Label91_MouseMove(int, int, double, double) { Label91.setBackColor(kPink); }

void Form1::pressJccButton(bool fromLabel) {
    P.Beep();
    if (jccPickerShown(P)) {
        // Closing shows the stored record again: what was typed beside the place and its number
        // (which the press emptied) is asked for first, and on No the picker stays. A city picked
        // or typed into them since is the user's correction too, asked for with the rest. A new
        // contact stays as it is.
        // Left without a pick, the place and its number come back first, so that a correction
        // typed in them before the press is asked for with the rest.
        giveBackJccOffer();
        if (correctableRecord() != 0 && !mayLeaveCorrection(QStringLiteral("JCC の選択を閉じますか"), QStringLiteral("JCC")))
            return;
        closeJccPicker(fromLabel);
        return;
    }
    if (!closeListsWindowAsking(P)) return;
    jccKept = {Text33.Text(), Text36.Text(), true};
    Text33.setText(QString());
    Text36.setText(QString());
    Label91.setBackColor(kWhite);
    Label21.setVisible(true);
    if (M.sMODE != tag::HK) {
        offerCorrection();
        Label21.setBackColor(kLightYellow);
        setStatus(QStringLiteral(" JCC 訂正 "));
    } else {
        Label21.setBackColor(kBlue);
        setStatus(QStringLiteral("追加保存"));
        allowIssueSave();
    }
    enableRecordButtonsUnlessNumbered();
    const QString call = Trim(Text12.Text());
    const AreaDigit area = areaDigitOf(call, AreaDigitRule::LastOfPortableCall);
    if (area.emptiesJccBox) Text36.setText(QString());
    openJccPicker(P, {Top(), Left() + Width() + 10, QStringLiteral("地名の訂正が必要な箇所有"),
                      QStringLiteral("  ") + call + QStringLiteral("  "), area.digit},
                  JccPickTarget::MainWindow);
}

bool Form1::jccOffered() const {
    return jccKept.offered && jccPickerShown(P) && Text33.Text().isEmpty() && Text36.Text().isEmpty();
}

// A pick or typing since has replaced the emptied boxes: what they hold stays.
void Form1::giveBackJccOffer() {
    if (jccOffered()) {
        Text33.setText(jccKept.qth1);
        Text36.setText(jccKept.jcc);
    }
    jccKept.offered = false;
}

void Form1::hideJccPicker() {
    giveBackJccOffer();
    hideIfLoaded(P, Form4::kName);
}

// A stored record the card shows is shown again from the log, its QTH1 and JCC with it. A card
// that shows none (a new card, a new station) is left as it is: no record of the log stands for
// it, and the number label's record would put another station on the card.
void Form1::closeJccPicker(bool fromLabel) {
    P.Unload(QString::fromLatin1(Form4::kName));
    if (fromLabel) {
        Command14.setVisible(false);
        Label21.setVisible(false);
    }
    const int recno = correctableRecord();
    if (recno == 0) return;
    M.iRECNO = recno;
    ABCGET(M.iRECNO, M.sOWNCALL);
}

// "TOP", "文面印刷" and "Help B" stay off while the hidden record-number label is shown.
void Form1::enableRecordButtonsUnlessNumbered() {
    const bool on = !Label55.Visible();
    for (ui::CommandButton* b : {&Command3, &Command4, &Command30}) b->setEnabled(on);
}

void Form1::Text36_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    allowIssueSave();
    takeTypedJcc();
    // A box of blanks counts as typed: it neither opens nor closes the picker.
    if (Text36.Text().isEmpty()) toggleJccPickerFromBox();
    M.sMODE2 = tag::F0;
}

// A typed number is taken as typed, with no place name; an empty box marks QTH1 undecided.
void Form1::takeTypedJcc() {
    if (Trim(Text36.Text()).isEmpty()) {
        Text33.setText(QStringLiteral(" 未定 "));
        Text36.SetFocus();
        return;
    }
    hideIfLoaded(P, Form4::kName);
    Text36.setBackColor(kLightYellow);
    Text37.setBackColor(kWhite);
    Text37.setSelStart(Len(Trim(Text37.Text())));
    Text37.SetFocus();
    hideIfLoaded(P, "Form5");
    if (M.sMODE == tag::HK) {
        Label21.setVisible(true);
        setStatus(QStringLiteral("Card 追加保存"));
        allowIssueSave();
    } else if (M.sMODE == tag::CR) {
        Label21.setVisible(true);
        setStatus(QStringLiteral("QSL 一部訂正"));
    }
}

void Form1::toggleJccPickerFromBox() {
    const bool shown = jccPickerShown(P);
    if (M.sMODE != tag::HK && shown) {
        Command14.setVisible(false);
        Label21.setVisible(false);
        setStatus(QStringLiteral("QSL CARD CK"));
    } else if (M.sMODE != tag::HK) {
        offerCorrection();
        Label21.setVisible(true);
        Label21.setBackColor(kLightYellow);
        setStatus(QStringLiteral(" JCC 訂正 "));
    }
    enableRecordButtonsUnlessNumbered();
    if (shown) {
        if (!formShown(P, "Form5")) Command3.setEnabled(true);
        P.Unload(QString::fromLatin1(Form4::kName));
        Command4.setEnabled(true);
        return;
    }
    const AreaDigit area = areaDigitOf(Trim(Text12.Text()), AreaDigitRule::PortableOrNineLong);
    if (area.emptiesJccBox) Text36.setText(QString());
    openJccPicker(P, {Top(), Left() + kPickerBesideEntryPanel, QStringLiteral("地名は訂正が必要な箇所有り"),
                      Text12.Text(), area.digit},
                  JccPickTarget::MainWindow);
}

}  // namespace plovane
