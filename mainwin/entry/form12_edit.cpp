// The band and mode registration window's handlers: Enter in a box, the press that empties a box,
// "保存" and "CLS".
#include "lists/stats/form9.h"
#include "mainwin/entry/bandlists.h"
#include "mainwin/entry/form12.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/folders.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr int kItemBeforeFirstBox = kBandFirst - 1;
constexpr int kBoxes = 17;
constexpr int kLastBandBox = 10;
constexpr int kLastBeepingBox = 6;
}  // namespace

void Form12::wireListEditing() {
    for (int n = 1; n <= kBoxes; ++n) {
        itemBox(n).onKeyPress = [this, n](int& k) { ItemBox_KeyPress(n, k); };
        itemBox(n).onMouseDown = [this, n](int, int, double, double) { ItemBox_MouseDown(n); };
    }
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

std::array<ui::TextBox*, 10> Form12::bandBoxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
}

std::array<ui::TextBox*, 7> Form12::modeBoxes() { return {&Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17}; }

ui::TextBox& Form12::itemBox(int n) {
    return n <= kLastBandBox ? *bandBoxes()[size_t(n - 1)] : *modeBoxes()[size_t(n - kLastBandBox - 1)];
}

// Enter keeps the box's text in its item (in memory only) and moves on. An empty first box empties
// its list's first item, so the list offers nothing; an empty later box leaves its item and ends
// on "保存". Modes are kept upper-cased, bands as typed. Bands and modes are half-width fields:
// letters and digits typed with the input method on go in half-width.
void Form12::ItemBox_KeyPress(int n, int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    if (n <= kLastBeepingBox) P.Beep();
    ui::TextBox& box = itemBox(n);
    QString t = TrimWide(box.Text());
    const bool firstOfList = n == 1 || n == kLastBandBox + 1;
    const bool lastOfList = n == kLastBandBox || n == kBoxes;
    if (t.isEmpty() && !firstOfList) {
        Command1.SetFocus();
        return;
    }
    if (n > kLastBandBox && !t.isEmpty()) {
        t = UCase(t);
        box.setText(t);
    }
    if (refusedTooLong(n)) return;
    QString& item = M.sQSLI[size_t(kItemBeforeFirstBox + n)];
    const bool changed = item != t;
    item = t;
    // The received-card table counts by the lists in memory: on screen, it follows them.
    if (changed) Form9::recountShown(P);
    if (lastOfList) {
        Command1.SetFocus();
        return;
    }
    ui::TextBox& next = itemBox(n + 1);
    next.setSelStart(int(next.Text().size()));
    next.SetFocus();
}

// Every save of a contact stores a band or mode in its record field: an entry longer than the field
// would be offered as one text and stored as another. It is told and kept in its box for the user
// to shorten; its item stays as it was.
bool Form12::refusedTooLong(int n) {
    ui::TextBox& box = itemBox(n);
    QString QslRec::*field = n <= kLastBandBox ? &QslRec::MHZ : &QslRec::MODE;
    if (bytesOverField(TrimWide(box.Text()), field) == 0) return false;
    P.MsgBox(tooLongEntryText(field), ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, listsWindowTitle());
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
    return true;
}

void Form12::ItemBox_MouseDown(int n) {
    itemBox(n).setText(QString());
    itemBox(n).SetFocus();
}

void Form12::takeListsAsFound() {
    for (int n = 1; n <= kBoxes; ++n) found[size_t(n - 1)] = M.sQSLI[size_t(kItemBeforeFirstBox + n)];
}

// "保存": the boxes as they stand become the items, and the station file is written whole. When it
// cannot be written the window stays, so that nothing typed is lost and the save can be tried again;
// the lists go back to what the window found, boxes kept by Enter among them: the next write of the
// station file by any other road (or the exit) would otherwise store lists the user was told were
// not changed. The boxes still show the typing, for the window to ask about before it goes.
void Form12::Command1_Click() {
    P.Beep();
    for (int n = 1; n <= kBoxes; ++n)
        if (refusedTooLong(n)) return;
    rebuildStationFileNames(M);
    for (int n = 1; n <= kBoxes; ++n) M.sQSLI[size_t(kItemBeforeFirstBox + n)] = itemBox(n).Text();
    if (!writeStationItemsTrimmed(M)) {
        for (int n = 1; n <= kBoxes; ++n) M.sQSLI[size_t(kItemBeforeFirstBox + n)] = found[size_t(n - 1)];
        Form9::recountShown(P);
        P.MsgBox(stationWriteFailedText(), ui::vbOKOnly + ui::vbExclamation, listsWindowTitle());
        return;
    }
    Form9::recountShown(P);
    P.Unload(*this);
}

// An item longer than its box shows cut there (the boxes count characters): that is no typing of
// the user's.
bool Form12::boxHoldsTyping(int n) {
    ui::TextBox& box = itemBox(n);
    return TrimWide(box.Text()) != TrimWide(Left(M.sQSLI[size_t(kItemBeforeFirstBox + n)], box.MaxLength()));
}

bool Form12::holdsTyping() {
    for (int n = 1; n <= kBoxes; ++n)
        if (boxHoldsTyping(n)) return true;
    return false;
}

// Closing the window drops typing only when the user says so.
bool Form12::mayClose() {
    return !holdsTyping() ||
           P.MsgBox(QStringLiteral("入力した一覧はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"),
                    ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, listsWindowTitle()) == ui::vbYes;
}

bool Form12::mayEmptyList(bool bands) {
    const int first = bands ? 1 : kLastBandBox + 1;
    const int last = bands ? kLastBandBox : kBoxes;
    bool typed = false;
    for (int n = first; n <= last && !typed; ++n) typed = boxHoldsTyping(n);
    return !typed ||
           P.MsgBox(QStringLiteral("入力した一覧はまだ保存されていません。\n入力を捨てて一覧を空にしますか？（いいえ：入力を続けます）"),
                    ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, listsWindowTitle()) == ui::vbYes;
}

// "CLS" closes the window; nothing is written. The contact on the main window keeps the band and
// mode it shows: the lists are offered again at the pickers' next focus.
void Form12::Command2_Click() {
    P.Beep();
    if (mayClose()) P.Unload(*this);
}

Form12* shownListsWindow(Plovane& P) {
    auto* window = static_cast<Form12*>(P.loadedForm(QString::fromLatin1(Form12::kName)));
    return window && window->Visible() ? window : nullptr;
}

bool closeListsWindowAsking(Plovane& P) {
    Form12* window = shownListsWindow(P);
    if (!window) return true;
    if (!window->mayClose()) return false;
    P.Unload(*window);
    return true;
}

bool listsWindowHoldsTyping(Plovane& P) {
    Form12* window = shownListsWindow(P);
    return window && window->holdsTyping();
}

}  // namespace plovane
