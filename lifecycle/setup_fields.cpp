// The own-station set-up panel's fields: each Enter checks its field and moves on, the final
// check in the home-page field enables the save; clearing presses, "取 消" and "END".
#include "mainwin/form1.h"

#include "lifecycle/setup.h"
#include "store/fieldbox.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"

namespace plovane {

using namespace plat::text;
using namespace lifecycle;

namespace {
constexpr int kEnter = 13;

// A box of a field stored in ASCII (call, postal code, JCC, grid locator, mail, home page) takes
// what is typed with the input method on in half-width, as the main window's call boxes do: a
// call stored in full-width names files no search finds and is no call the start button knows.
// The text is folded again at Enter, for a converted word reaches the box without key presses.
QString asciiField(ui::TextBox& box)
{
    return foldedText(box);
}
}  // namespace

void Form1::wireSetupScreen()
{
    Text20.onKeyPress = [this](int& k) { Text20_KeyPress(k); };
    Text23.onKeyPress = [this](int& k) { Text23_KeyPress(k); };
    Text21.onKeyPress = [this](int& k) { Text21_KeyPress(k); };
    Text22.onKeyPress = [this](int& k) { Text22_KeyPress(k); };
    Text26.onKeyPress = [this](int& k) { Text26_KeyPress(k); };
    Text27.onKeyPress = [this](int& k) { Text27_KeyPress(k); };
    Text24.onKeyPress = [this](int& k) { Text24_KeyPress(k); };
    Text25.onKeyPress = [this](int& k) { Text25_KeyPress(k); };
    for (ui::TextBox* box : {&Text21, &Text22, &Text26, &Text27, &Text24, &Text25}) foldTypedWidth(*box);
    for (ui::TextBox* box : {&Text20, &Text21, &Text22, &Text26, &Text27})
        box->onMouseDown = [this, box](int, int, double, double) { setupField_MouseDown(*box); };
    const std::pair<ui::Label*, ui::TextBox*> rows[] = {{&Label38, &Text20}, {&Label39, &Text21}, {&Label42, &Text22},
                                                        {&Label43, &Text23}, {&Label53, &Text24}, {&Label90, &Text26},
                                                        {&Label96, &Text27}};
    for (const auto& [label, box] : rows) label->onClick = [this, box = box] { setupLabel_Clear(*box); };
    Label54.onMouseDown = [this](int, int, double, double) { setupLabel_Clear(Text25); };
    Command19.onClick = [this] { Command19_Click(); };
    Command20.onClick = [this] { Command20_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
}

// The field just accepted turns light yellow, the next one waits in white.
void Form1::acceptSetupField(ui::TextBox& done, ui::TextBox* next)
{
    done.setBackColor(kSetupAccepted);
    if (next) next->setBackColor(kSetupWaiting);
}

void Form1::Text20_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    M.sOWNNAME = Text20.Text();
    if (M.sOWNNAME.isEmpty()) {
        Text20.setText(QString());
        Text20.SetFocus();
        return;
    }
    acceptSetupField(Text20, &Text21);
    Text21.setText(QString());
    Text21.SetFocus();
}

// The call becomes the prefix of every file of the station, so it must be something a file
// name can begin with; anything else is refused here, where it was typed.
void Form1::Text21_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    P.Beep();
    M.sOWNCALL = asciiField(Text21);
    if (M.sOWNCALL.isEmpty()) {
        Text21.SetFocus();
        return;
    }
    M.sOWNCALL = UCase(M.sOWNCALL);
    const QString shown = TrimWide(M.sOWNCALL);
    if (const QString refusal = ownCallRefusal(shown); !shown.isEmpty() && !refusal.isEmpty()) {
        M.sOWNCALL.clear();
        refuseSetupField(Text21, refusal);
        return;
    }
    Text21.setText(shown);
    acceptSetupField(Text21, &Text22);
    Text22.SetFocus();
}

void Form1::Text22_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    const QString t = TrimWide(asciiField(Text22));
    // The code is kept as its first three characters, the dash and its last four: a longer text
    // would lose the characters between them, so it is told and stays in its box to be corrected.
    if (Len(t) > 8 || (Len(t) == 8 && t[3] != u'-')) {
        Label40.setForeColor(kSetupRed);
        Label40.setCaption(QStringLiteral("＊ 郵便番号「%1」は記録できません。7 桁か 123-4567 の形で入れてください ＊").arg(t));
        Text22.SetFocus();
        return;
    }
    M.sOWNZIP = plat::text::Left(t, 3) + u'-' + Right(t, 4);
    if (Len(M.sOWNZIP) == 8) {
        Text22.setText(M.sOWNZIP);
        acceptSetupField(Text22, nullptr);
        Text26.setText(QString());
    } else {
        Text22.setText(QString());
    }
    Text26.setBackColor(kSetupWaiting);
    Text26.SetFocus();
}

void Form1::Text26_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    M.sOWNJCC = asciiField(Text26);
    Text44.setText(M.sOWNJCC);
    acceptSetupField(Text26, &Text27);
    Text27.SetFocus();
}

void Form1::Text27_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    const QString v = UCase(asciiField(Text27));
    Text45.setText(v);
    Text27.setText(v);
    acceptSetupField(Text27, &Text23);
    Text23.SetFocus();
}

void Form1::Text23_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    M.sOWNQTH = Text23.Text();
    if (M.sOWNQTH.isEmpty()) {
        Text23.SetFocus();
        return;
    }
    acceptSetupField(Text23, &Text24);
    Text24.SetFocus();
}

void Form1::Text24_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    M.sOWNMAIL = asciiField(Text24);
    acceptSetupField(Text24, &Text25);
    // The prefix goes only into an empty home-page box: an address typed there already stays.
    if (Text25.Text().isEmpty()) Text25.setText(QString::fromUtf16(kHomePagePrefix));
    Text25.setSelStart(Len(Text25.Text()));
    Text25.SetFocus();
}

// The final check: a name, and a call of more than four characters; then the save is offered.
void Form1::Text25_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    if (Text20.Text().isEmpty()) return refuseSetupField(Text20, QStringLiteral("＊ 入力DATD無し ＊"));
    if (!setupCallLongEnough()) return refuseSetupField(Text21, QStringLiteral("＊ 入力DATD異常です ＊"));
    M.sOWNHP = asciiField(Text25);
    if (Len(M.sOWNHP) <= Len(QString::fromUtf16(kHomePagePrefix))) Text25.setText(QString());
    acceptSetupField(Text25, nullptr);
    Label40.setForeColor(kSetupBlue);
    Label40.setCaption(QStringLiteral("＊ 入力DATAの確認して下さい、以後保存です ＊"));
    Command12.setEnabled(true);
    Command12.SetFocus();
}

// The red line says what is wrong, and the box is emptied for the value to be typed again.
void Form1::refuseSetupField(ui::TextBox& box, const QString& why)
{
    Label40.setForeColor(kSetupRed);
    Label40.setCaption(why);
    box.setText(QString());
    box.SetFocus();
}

// The call as the final check measures it, as typed: more than four characters.
bool Form1::setupCallLongEnough() const { return Len(Text21.Text()) > 4; }

void Form1::setupField_MouseDown(ui::TextBox& box)
{
    box.setText(QString());
    box.setAlignment(ui::vbLeftJustify);
    if (&box == &Text22) box.SetFocus();
}

void Form1::setupLabel_Clear(ui::TextBox& box)
{
    box.setText(QString());
    box.SetFocus();
}

// "取 消": the fields emptied; the save button and the message line keep their state.
void Form1::Command19_Click()
{
    P.Beep();
    for (ui::TextBox* box : {&Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27})
        box->setText(QString());
    Frame1.setVisible(false);
    Frame3.setVisible(true);
    Command15.setEnabled(false);
    Command17.setEnabled(false);
    Text20.SetFocus();
}

// "END": nothing is written.
void Form1::Command20_Click()
{
    P.Beep();
    P.Unload(*this);
    P.End();
}

}  // namespace plovane
