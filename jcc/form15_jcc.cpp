// The contact editor's JCC lookup: the "  JCC" heading and the JCC box open or close the picker on
// the blocks of the call's area; Enter takes a typed number.
#include "editor/form15.h"
#include "jcc/form4.h"
#include "jcc/lookup.h"
#include "lists/window/form8.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/modetags.h"
#include "store/itemnumber.h"

namespace plovane {

using namespace plat::text;

namespace {

constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kLightCyan = 0xFFFFC0;
constexpr ui::Color kRed = 0x0000FF;
const QString kNote = QStringLiteral("地名は訂正が必要な箇所有り");

// The call without its received mark, at most ten characters.
QString lookupCall(const Form15& e) {
    QString call = TrimWide(e.Text1.Text());
    if (call.startsWith(kReceivedMark)) call = Left(Mid(call, 2), 10);
    return call;
}

JccLookup editorLookup(Plovane& P, Form15& e, int top, int left) {
    const QString call = lookupCall(e);
    return {top, left, kNote, QLatin1Char(' ') + call + QLatin1Char(' '), areaDigitOf(call, AreaDigitRule::PortableAsNumber).digit};
}

}  // namespace

void Form15::wireJcc() {
    Label12.onMouseDown = [this](int b, int s, double x, double y) { Label12_MouseDown(b, s, x, y); };
    Text12.onMouseDown = [this](int b, int s, double x, double y) { Text12_MouseDown(b, s, x, y); };
    Text12.onKeyPress = [this](int& k) { Text12_KeyPress(k); };
}

void Form15::Text12_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    M.sMODE2 = M.sMODE2 == tag::F15 ? QString(tag::F15) : QString(tag::F15HK);
    if (RTrim(Text12.Text()).isEmpty()) {
        if (jccPickerShown(P)) {
            P.Unload(QString::fromLatin1(Form4::kName));
        } else {
            Show();
            Form8& lists = P.form<Form8>();
            openJccPicker(P, editorLookup(P, *this, lists.Top() + 1840, Left() + Width() + 20));
        }
    } else {
        if (ui::Form* picker = P.loadedForm(QString::fromLatin1(Form4::kName))) picker->Hide();
        if (ui::Form* hits = P.loadedForm(QStringLiteral("Form5"))) hits->Hide();
    }
    Text12.setBackColor(kWhite);
    ui::TextBox& next = Text12.Text().isEmpty() ? Text12 : Text13;
    next.setBackColor(kLightCyan);
    next.SetFocus();
    if (M.sMODE2 != tag::F15HK) {
        Command3.setEnabled(false);
        Command1.setEnabled(true);
        M.sMODE2 = tag::F15;
    } else {
        if (Label1.BackColor() == kRed) M.sMODE = tag::F15HK;
        Command1.setEnabled(false);
        Command3.setEnabled(true);
    }
}

void Form15::Text12_MouseDown(int, int, double, double) {
    Text12.setText(QString());
    int enter = ui::vbKeyReturn;
    Text12_KeyPress(enter);
}

void Form15::Label12_MouseDown(int, int, double, double) {
    for (ui::TextBox* t : {&Text12, &Text14, &Text15, &Text16}) t->setText(QString());
    Text12.SetFocus();
    Text11.setText(UCase(RTrim(Text11.Text())));
    M.sSORTST = QString();
    if (jccPickerShown(P)) {
        P.Unload(QString::fromLatin1(Form4::kName));
    } else {
        Show();
        Form8& lists = P.form<Form8>();
        const int top = lists.Top() + 200 * CInt(Val(lists.Label13.Caption()));
        openJccPicker(P, editorLookup(P, *this, top, windowPlaceItem(M.sQSLI[29]) + Width() + 40));
    }
    Text12.setBackColor(kWhite);
    Text12.setBackColor(kLightCyan);
    Text12.SetFocus();
    M.sMODE2 = tag::F15;
}

}  // namespace plovane
