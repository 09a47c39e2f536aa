// The band and mode pickers of the entry panel: each focus offers the station's list afresh, Enter
// moves on, the "  MHz" and "MODE" headings open and close the lists window, the "C" labels empty
// a list in the station file at once.
#include "lists/stats/form9.h"
#include "mainwin/entry/bandlists.h"
#include "mainwin/entry/form12.h"
#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr ui::Color kPointedCaption = 0xFF80FF;  // a clickable caption under the pointer
}  // namespace

void Form1::wireBandMode() {
    Combo1.onGotFocus = [this] { Combo1_GotFocus(); };
    Combo2.onGotFocus = [this] { Combo2_GotFocus(); };
    Combo1.onLostFocus = [this] { leavePicker(Combo1, Text4, bandKept); };
    Combo2.onLostFocus = [this] { leavePicker(Combo2, Text5, modeKept); };
    Combo1.onKeyPress = [this](int& k) { Combo1_KeyPress(k); };
    Combo2.onKeyPress = [this](int& k) { Combo2_KeyPress(k); };
    Label5.onMouseDown = [this](int b, int s, double x, double y) { Label5_MouseDown(b, s, x, y); };
    Label16.onMouseDown = [this](int b, int s, double x, double y) { Label16_MouseDown(b, s, x, y); };
    Label5.onMouseMove = [this](int, int, double, double) { Label5.setBackColor(kPointedCaption); };
    Label16.onMouseMove = [this](int, int, double, double) { Label16.setBackColor(kPointedCaption); };
    Label103.onMouseDown = [this](int b, int s, double x, double y) { Label103_MouseDown(b, s, x, y); };
    Label104.onMouseDown = [this](int b, int s, double x, double y) { Label104_MouseDown(b, s, x, y); };
}

// Entering a picker starts a fresh choice: the list as the station's items hold it, the box and
// its card-face mirror empty. The items in memory are the station's own (every change of this
// run is there, the file gets them at its next write): reading the file over them would drop the
// clock form, the record kept and whatever else was changed since.
void Form1::offerStationList(ui::ComboBox& combo, ui::TextBox& face, int first, int last, int width, QString QslRec::*field) {
    P.Beep();
    combo.Clear();
    for (const QString& entry : pickerEntries(M, first, last, width, field)) combo.AddItem(entry);
    face.setText(TrimWide(combo.Text()));
}

void Form1::Combo1_GotFocus() {
    bandKept = {Combo1.Text(), Text4.Text(), false};
    offerStationList(Combo1, Text4, kBandFirst, kBandLast, kBandEntryWidth, &QslRec::MHZ);
}

void Form1::Combo2_GotFocus() {
    modeKept = {Combo2.Text(), Text5.Text(), false};
    offerStationList(Combo2, Text5, kModeFirst, kModeLast, kModeEntryWidth, &QslRec::MODE);
}

// The fresh choice is only offered: a picker left empty with nothing typed or picked shows again
// what it showed before (the record's band or mode, or the one typed earlier). What the user
// typed and rubbed out stays empty. A pick from the drop-down list, which the save stores, reaches
// the card face here at the latest: the picker is left without Enter.
void Form1::leavePicker(ui::ComboBox& combo, ui::TextBox& face, PickerKept& kept) {
    if (kept.changed || !combo.Text().isEmpty()) {
        face.setText(TrimWide(combo.Text()));
        return;
    }
    kept.changed = true;
    restoringPicker = true;
    combo.setText(kept.text);
    restoringPicker = false;
    face.setText(kept.face);
}

// A pick from the drop-down list reaches the card face here at the latest. Band and mode are kept
// in half-width: letters and digits typed with the input method on go in so, as in the report
// boxes.
void Form1::Combo1_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    Text4.setText(TrimWide(Combo1.Text()));
    Combo2.SetFocus();
}

void Form1::Combo2_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    Text5.setText(TrimWide(Combo2.Text()));
    Text32.SetFocus();
}

void Form1::Label5_MouseDown(int, int, double, double) { toggleListsWindow(true); }
void Form1::Label16_MouseDown(int, int, double, double) { toggleListsWindow(false); }

// The headings show the lists window filled from the station's items, or hide it when it shows.
// Opening the window is no choice of a band or mode: the pickers and the card face keep what
// they show, and only a pick or typing in a picker changes them.
void Form1::toggleListsWindow(bool bands) {
    P.Beep();
    giveBackJccOffer();
    P.Unload(QStringLiteral("Form4"));
    P.Unload(QStringLiteral("Form5"));
    // Hidden, the window is filled afresh at its next showing: typing in it is asked about first.
    if (Form12* lists = shownListsWindow(P)) {
        if (lists->mayClose()) lists->Hide();
        return;
    }
    if (bands && M.sOWNCALL.isEmpty()) return;
    if (bands) fillListsForBands();
    else fillListsForModes();
    Form12& lists = P.form<Form12>();
    lists.setTop(Top() + 4000);
    lists.setLeft(Left() + Width());
    lists.Show();
    ui::TextBox& first = bands ? lists.Text1 : lists.Text11;
    first.setSelStart(int(first.Text().size()));
    first.SetFocus();
}

// Both headings show the station's own lists: "保存" stores every box, and band boxes left with a
// freshly loaded window's texts would replace the station's band list with bands nobody chose.
// From "  MHz" the mode boxes take each mode with two blanks behind it, as far as the box's limit
// lets them.
void Form1::fillListsForBands() {
    fillListsForModes();
    const auto modes = P.form<Form12>().modeBoxes();
    for (size_t i = 0; i < modes.size(); ++i) modes[i]->setText(M.sQSLI[kModeFirst + i] + QStringLiteral("  "));
}

void Form1::fillListsForModes() {
    Form12& lists = P.form<Form12>();
    const auto bands = lists.bandBoxes();
    for (size_t i = 0; i < bands.size(); ++i) bands[i]->setText(M.sQSLI[kBandFirst + i]);
    const auto modes = lists.modeBoxes();
    for (size_t i = 0; i < modes.size(); ++i) modes[i]->setText(M.sQSLI[kModeFirst + i]);
    lists.takeListsAsFound();
}

void Form1::Label103_MouseDown(int, int, double, double) { emptyStationList(Combo1, Text4, kBandFirst, kBandLast); }
void Form1::Label104_MouseDown(int, int, double, double) { emptyStationList(Combo2, Text5, kModeFirst, kModeAreaLast); }

// The list is emptied in the station file at once; the picker's focus then offers the empty list.
// When the file cannot be written the list stays, in memory and in the picker: emptied in memory
// only, it would reach the file at the next write of it by any other road.
void Form1::emptyStationList(ui::ComboBox& combo, ui::TextBox& face, int first, int last) {
    P.Beep();
    // The lists window shows the list emptied: typing in its boxes of that list goes with it only
    // when the user says so.
    if (Form12* lists = shownListsWindow(P); lists && !lists->mayEmptyList(&combo == &Combo1)) return;
    // The list goes, the value shown stays for the picker to give back when left without a choice.
    PickerKept& kept = &combo == &Combo1 ? bandKept : modeKept;
    const PickerKept before = combo.hasFocus() ? kept : PickerKept{combo.Text(), face.Text(), false};
    const auto items = M.sQSLI;
    for (int n = first; n <= last; ++n) M.sQSLI[size_t(n)].clear();
    if (!writeStationItemsTrimmed(M)) {
        M.sQSLI = items;
        P.MsgBox(stationWriteFailedText(), ui::vbOKOnly + ui::vbExclamation, listsWindowTitle());
        return;
    }
    Form9::recountShown(P);
    combo.Clear();
    // The lists window, when it shows, shows the list emptied: its boxes would otherwise offer the
    // old list to its "保存" as typing.
    if (Form12* lists = shownListsWindow(P)) {
        if (&combo == &Combo1)
            for (ui::TextBox* box : lists->bandBoxes()) box->setText(QString());
        else
            for (ui::TextBox* box : lists->modeBoxes()) box->setText(QString());
        lists->takeListsAsFound();  // the file holds the lists now as memory does
    }
    combo.SetFocus();
    kept = before;
    // A picker that had the focus already gets no focus event: the card face follows it here.
    face.setText(TrimWide(combo.Text()));
}

}  // namespace plovane
