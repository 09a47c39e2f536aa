// The signal reports of the entry panel: his report (mirrored on the card face) and mine, with
// "59" when left empty, and the heading that clears or fills both.
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {
const QString kUsualReport = QStringLiteral("59");
}

void Form1::wireReports() {
    Text30.onKeyPress = [this](int& k) { Text30_KeyPress(k); };
    Text31.onKeyPress = [this](int& k) { Text31_KeyPress(k); };
    Text30.onMouseDown = [this](int, int, double, double) { Text30_MouseDown(); };
    Text31.onMouseDown = [this](int, int, double, double) { Text31_MouseDown(); };
    Label25.onMouseDown = [this](int, int, double, double) { Label25_MouseDown(); };
    Label25.onMouseMove = [this](int, int, double, double) { Label25.setBackColor(0xFF80FF); };
}

// A report typed with the input method on goes in half-width, as the call boxes take theirs: in
// full-width its digits would fill the report's three bytes by the first and a half.
void Form1::Text30_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != 13) return;
    P.Beep();
    const QString his = Text30.Text().isEmpty() ? kUsualReport : TrimWide(NarrowAscii(Text30.Text()));
    Text3.setText(his);
    Text30.setText(his);
    Text30.setBackColor(kLightYellow);
    Text31.setBackColor(kWhite);
    Text31.setSelStart(int(Text31.Text().size()));
    Text31.SetFocus();
}

void Form1::Text31_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != 13) return;
    Text31.setText(NarrowAscii(Text31.Text()));
    if (TrimWide(Text31.Text()).isEmpty()) Text31.setText(kUsualReport);
    Text31.setBackColor(kLightYellow);
    Text32.setBackColor(kLightYellow);
    Text32.SetFocus();
}

void Form1::Text30_MouseDown() {
    Text30.setText(QString());
    Timer4.setEnabled(true);
}

void Form1::Text31_MouseDown() { Text31.setText(QString()); }

// The heading alternates: with his report filled in it clears all three report fields,
// otherwise it fills them with the usual report.
void Form1::Label25_MouseDown() {
    P.Beep();
    const QString value = Text30.Text().isEmpty() ? kUsualReport : QString();
    for (ui::TextBox* box : {&Text3, &Text30, &Text31}) box->setText(value);
    Text30.setBackColor(kWhite);
    Text31.setBackColor(kWhite);
    // The focus goes straight to his report: passing it over the band picker would run the
    // picker's fresh choice, which empties the band of the record shown.
    Show();
    Text30.SetFocus();
}

}  // namespace plovane
