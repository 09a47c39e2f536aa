// The JCC picker window: its design, the block click, the entry click and its small handlers.
#include "jcc/form4.h"

#include "editor/form15.h"
#include "editor/form26.h"

#include "jcc/cityentry.h"
#include "jcc/placename.h"
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"
#include "store/modetags.h"
#include "store/qslrec.h"

#include <algorithm>

namespace plovane {

using namespace design;
using plat::text::cp932Width;
using plat::text::cutToCp932Width;

namespace {
constexpr ui::Color kPaleGreen = 0xC0FFC0;
constexpr int kCodeWidthInEntry = 7;   // the entry's code part, its blanks included
}  // namespace

Form4::Form4(ui::Application& app) : Window(app, kName) {
    // No title bar and no buttons on its border: dragged by "M", closed by "CLS".
    BorderStyle = 1;
    ControlBox = false;
    Move(13500, 1650, 2550, 6690);
    setBackColor(kPaleGreen);

    set(Frame7).at(0, 120, 2535, 6975).back(kPaleGreen).borderless().caption("JCC");  // colour chosen
    set(Label103).at(435, 120, 1665, 270).back(kPaleGreen).caption(" QSL JCC No ");  // colour chosen
    set(Line8).ends(120, 600, 2400, 600).line(kRed);
    set(Label104).at(1155, 870, 1095, 225).font(kMincho, 11.25, true).back(kPaleGreen).autoSize();  // colour chosen
    set(Line9).ends(120, 1440, 2400, 1440).line(kRed);
    set(Label99).at(600, 1680, 1335, 180).back(kPaleGreen).caption("JCC＃府県市");  // colour chosen
    // As wide as the rules above and below it: a block entry ("新潟県 区 (0550-0557)") shows whole.
    set(List2).at(120, 2040, 2280, 1035).font(kPMincho, 9.75).fore(kBlue).back(kLightYellow);
    set(Label2).at(2160, 3120, 255, 255).framed().caption("M").tip("マウス移動");
    // The rule stops short of the "M" handle beside the block list, which it would run through.
    set(Line15).ends(120, 3240, 2100, 3240).line(kRed);
    set(Label94).at(120, 3480, 2295, 255).font(kPMincho, 9.75, true).back(kPaleGreen).caption("ＪＣＣ＃検索表示")
        .tip("List CLS");  // colour chosen
    set(Label98).at(120, 3840, 2235, 240).back(kPaleGreen).caption("JCC No      市区群  ");  // colour chosen
    set(List1).at(100, 4110, 2295, 2010).font(kPMincho, 9.75).fore(kBlue).back(kLightYellow);
    set(Label1).at(80, 6240, 2055, 195).font("MS UI Gothic", 8.25).fore(kRed).back(kPaleGreen);  // colour chosen
    set(Command1).at(2010, 6240, 420, 220).caption("CLS");
    wire();
}

void Form4::wire() {
    List2.onClick = [this] { List2_Click(); };
    // An entry is picked by a click on it or by Enter; the arrow keys only move the selection
    // (which raises the list's Click), so the user can go down the list by keys.
    List1.onMouseUp = [this](int button, int, double, double) {
        if (button == ui::vbLeftButton && List1.ListIndex() >= 0) List1_Click();
    };
    List1.onKeyPress = [this](int& key) {
        if (key != ui::vbKeyReturn) return;
        key = 0;
        if (List1.ListIndex() >= 0) List1_Click();
    };
    Command1.onClick = [this] { Command1_Click(); };
    Label94.onMouseDown = [this](int b, int s, double x, double y) { Label94_MouseDown(b, s, x, y); };
    Label2.onMouseDown = [this](int b, int s, double x, double y) { Label2_MouseDown(b, s, x, y); };
    Frame7.onMouseMove = [this](int b, int s, double x, double y) { Frame7_MouseMove(b, s, x, y); };
    List2.onMouseMove = [this](int b, int s, double x, double y) { List2_MouseMove(b, s, x, y); };
}

void Form4::List2_Click() {
    P.Beep();
    const JccBlockRange block = jccBlockRange(List2.Text());
    // A range outside the city list reads only the lines the table holds.
    const int first = std::max(block.first, 0);
    const int last = std::min(block.last, int(M.sJCCA.size()) - 1);
    sJCCLIST.assign(size_t(std::max(last - first + 4, 1)), QString());
    List1.Clear();
    size_t k = 0;
    for (int line = first; line <= last; ++line) {
        const QString& text = M.sJCCA[size_t(line)];
        if (isJccHeading(text)) continue;
        const JccCityEntry entry = jccCityEntry(text);
        sJCCLIST[++k] = entry.code;
        if (entry.code.size() >= kShortestListedCode) List1.AddItem(jccPickerEntry(entry));
    }
}

void Form4::List1_Click() {
    P.Beep();
    const QString entry = List1.Text();
    const QString code = Left(entry, kCodeWidthInEntry).remove(QLatin1Char(' '));
    // The whole name after the code: the asking box holds what it can of the composed place.
    const QString name = entry.mid(kCodeWidthInEntry).remove(QLatin1Char(' '));
    const QString whole = composePlaceName(code, name);
    // QTH1 keeps what its record field keeps: the whole characters that fit. A longer name is
    // never cut without a word.
    const QString place = cutToCp932Width(whole, qslField(&QslRec::QTH1).width);
    // The pick goes to the window that opened the picker: the mode tag it used to follow is
    // rewritten meanwhile by windows that have nothing to do with the pick (the list bar's size
    // stepper empties it), and the pick then went nowhere or into another window.
    bool written = false;
    switch (asker) {
    case JccPickTarget::MainWindow:
        written = putPickIntoMainWindow(code, place);
        break;
    case JccPickTarget::ContactEditor:
        written = putPickIntoContactEditor(code, place);
        break;
    case JccPickTarget::Ignored:
        break;
    }
    if (written && place != whole) tellPlaceCut(P, whole, place);
}

// The place name picked is longer than QTH1 keeps: said, with what the box took.
void Form4::tellPlaceCut(Plovane& P, const QString& whole, const QString& kept) {
    const int width = qslField(&QslRec::QTH1).width;
    P.MsgBox(QStringLiteral("地名「%1」は %2 バイトあり、QTH1 には %3 バイト（全角 %4 文字）までしか記録できません。"
                            "QTH1 には入る分「%5」だけを入れました。必要なら書き直してください。")
                 .arg(whole)
                 .arg(cp932Width(whole))
                 .arg(width)
                 .arg(width / 2)
                 .arg(kept),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ JCC 地名"));
}

// The picker stays open, so that the user can pick again.
bool Form4::putPickIntoMainWindow(const QString& code, const QString& place) {
    // The main window's Load is the program's start-up: a pick never creates it.
    auto* main = static_cast<Form1*>(P.loadedForm(QString::fromLatin1(Form1::kName)));
    if (!main) return false;
    main->allowIssueSave();
    main->Text33.setText(place);
    main->Text36.setText(code);
    main->Text37.setBackColor(kWhite);
    main->Text37.setSelStart(int(main->Text37.Text().size()));
    main->Text37.SetFocus();
    return true;
}

// The picker closes first. While the contact editor waits disabled beside the pop-up editor, the
// pick goes into the pop-up editor, without the blank before the code.
bool Form4::putPickIntoContactEditor(const QString& code, const QString& place) {
    P.Unload(*this);
    auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromLatin1(Form15::kName)));
    if (!editor) return false;
    if (editor->Enabled()) {
        putPickInto(editor->Text12, editor->Text14, editor->Text15, QLatin1Char(' ') + code, place, true);
        return true;
    }
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromLatin1(Form26::kName)))) {
        putPickInto(popup->Text12, popup->Text14, popup->Text15, code, place, popup->Visible());
        return true;
    }
    return false;
}

// A hidden window takes no focus; its boxes are written all the same.
void Form4::putPickInto(ui::TextBox& jcc, ui::TextBox& qth1, ui::TextBox& qth2, const QString& code,
                        const QString& place, bool focus) {
    jcc.setBackColor(kWhite);
    jcc.setText(code);
    qth1.setText(place);
    jcc.setSelStart(int(jcc.Text().size()));
    qth1.setSelStart(int(qth1.Text().size()));
    qth2.setBackColor(kLightCyan);
    if (focus) qth2.SetFocus();
}

// Left without a pick: the main window's boxes the lookup emptied show again what they held.
void Form4::giveBackMainWindowOffer() {
    if (auto* main = static_cast<Form1*>(P.loadedForm(QString::fromLatin1(Form1::kName)))) main->giveBackJccOffer();
}

void Form4::Command1_Click() {
    giveBackMainWindowOffer();
    P.Unload(*this);
}

// Hidden, its lists kept.
void Form4::Label94_MouseDown(int, int, double, double) {
    giveBackMainWindowOffer();
    Hide();
}

void Form4::Label2_MouseDown(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
}

void Form4::Frame7_MouseMove(int, int, double, double) { List1.SetFocus(); }

void Form4::List2_MouseMove(int, int, double, double) { List2.SetFocus(); }

void fillJccBlockList(Form4& picker, const Module1& m) {
    picker.List2.Clear();
    for (int i = 1; i <= 65; ++i) picker.List2.AddItem(QLatin1Char(' ') + m.sJCCC[i]);
}

}  // namespace plovane
