// Enter in the card face's own-station block and in the sender line of the postal view.
#include "store/items.h"
#include "mainwin/card/station_file.h"
#include "mainwin/form1.h"

#include "store/fieldbox.h"
#include "store/stationset.h"

#include "platform/text/vbstring.h"

namespace plovane {

using namespace plat::text;

namespace {

const QString kPostalMark = QString::fromUtf8("〒");

// Enter in an own-station box: typed text becomes the item, an empty box shows the item again.
void takeOrShow(ui::TextBox& box, int typed, QString& item) {
    if (box.Text().isEmpty()) showWhole(box, typed, item);
    else item = box.Text();
}

// The postal-code item holds the code alone; the box shows the mark in front of it, so a mark
// typed with the code is not stored (it would be shown twice with the next record).
QString withoutPostalMark(const QString& typed) {
    return typed.startsWith(kPostalMark) ? typed.mid(kPostalMark.size()) : typed;
}

// The call the station's files are named by: the program settings' prefix, or before they are
// read the call the windows hold.
QString stationCall(const Module1& M) {
    const QString prefix = TrimWide(M.sQSLSET[kPrefix]);
    return prefix.isEmpty() ? stationFileCall(M.sOWNCALL) : prefix;
}

// The station file rewritten with the items, or (told) the items as they were: the box's text is
// then typing still to be stored, which leaving the card asks for.
bool storeOrKeepTyping(Plovane& P, const StationItems& before, ui::TextBox& box) {
    if (storeStationItems(P, before)) return true;
    box.setModified(true);
    return false;
}

}  // namespace

void Form1::showOwnStationItems(bool keepTyped) {
    const auto show = [&](ui::TextBox& box, int typed, const QString& item) {
        if (keepTyped && ownLineTyped(box)) return;
        if (typed) showWhole(box, typed, item);
        else box.setText(item);
    };
    show(Text14, kOwnZipTyped, kPostalMark + M.sQSLI[kOwnZip]);
    show(Text15, kOwnQthTyped, M.sQSLI[kOwnQth]);
    show(Text16, kOwnNameTyped, M.sQSLI[kOwnName]);
    show(Text17, 0, M.sQSLI[kOwnCall]);
    show(Text18, kOwnMailTyped, M.sQSLI[kOwnMail]);
    show(Text19, kOwnHomePageTyped, M.sQSLI[kOwnHomePage]);
    show(Text44, 0, M.sQSLI[kOwnJcc]);
    show(Text45, 0, M.sQSLI[kOwnGridLocator]);
}

void Form1::showOwnItem(ui::TextBox& box, const QString& text) {
    if (!ownLineTyped(box)) box.setText(text);
}

std::vector<std::pair<QString, ui::TextBox*>> Form1::ownLines() {
    return {{QStringLiteral("自局の〒番号"), &Text14}, {QStringLiteral("自局の住所"), &Text15},
            {QStringLiteral("自局の名前"), &Text16},   {QStringLiteral("自局コール"), &Text17},
            {QStringLiteral("自局のメール"), &Text18}, {QStringLiteral("自局のHP"), &Text19},
            {QStringLiteral("自局のJCC#"), &Text44},   {QStringLiteral("自局のG.L"), &Text45}};
}

// The postal code is shown after its mark, and without it after an Enter in the empty box.
bool Form1::ownLineTyped(const ui::TextBox& box) const {
    if (!box.Modified()) return false;
    const std::pair<const ui::TextBox*, int> items[] = {{&Text14, kOwnZip},  {&Text15, kOwnQth},  {&Text16, kOwnName},
                                                        {&Text17, kOwnCall}, {&Text18, kOwnMail}, {&Text19, kOwnHomePage},
                                                        {&Text44, kOwnJcc},  {&Text45, kOwnGridLocator}};
    for (const auto& [own, item] : items) {
        if (own != &box) continue;
        const QString& stored = M.sQSLI[size_t(item)];
        return box.Text() != stored && !(item == kOwnZip && box.Text() == kPostalMark + stored);
    }
    return false;
}

void Form1::Text14_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    if (Text14.Text().isEmpty()) {
        showWhole(Text14, kOwnZipTyped, M.sQSLI[kOwnZip]);
    } else {
        const QString code = withoutPostalMark(Text14.Text());
        M.sQSLI[kOwnZip] = code;
        M.sOWNZIP = code;
        showWhole(Text14, kOwnZipTyped, kPostalMark + code);
    }
    Text15.SetFocus();
}

void Form1::Text15_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    takeOrShow(Text15, kOwnQthTyped, M.sQSLI[kOwnQth]);
    Text16.SetFocus();
}

void Form1::Text16_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const StationItems before = M.sQSLI;
    takeOrShow(Text16, kOwnNameTyped, M.sQSLI[kOwnName]);
    storeOrKeepTyping(P, before, Text16);
    Text17.SetFocus();
}

// The call sign is kept in capitals. It names the station's log and settings files, which every
// window rebuilds from it, so another call typed here would leave the log behind under the old
// name: only the station's own call is taken (typed again), and it is held trimmed, as the
// files are named by it.
void Form1::Text17_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const StationItems before = M.sQSLI;
    const QString typed = TrimWide(UCase(Text17.Text()));
    const QString station = stationCall(M);
    if (!typed.isEmpty() && !station.isEmpty() && stationFileCall(typed) != station) {
        Text17.setText(M.sQSLI[kOwnCall]);
        P.MsgBox(QStringLiteral("自局コールサイン %1 はログと設定ファイルの名前です（%1QSLD.dat など）。\r"
                                "ここでは %2 に変えられません。別のコールサインの局は、初期設定で新しい局として作ります。　Yes（OK) ")
                     .arg(station, typed),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" ★自局コールサイン"));
        Text17.SetFocus();
        return;
    }
    if (!typed.isEmpty()) Text17.setText(typed);
    takeOrShow(Text17, 0, M.sQSLI[kOwnCall]);
    storeOrKeepTyping(P, before, Text17);
    Command3.SetFocus();
}

void Form1::Text18_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    takeOrShow(Text18, kOwnMailTyped, M.sQSLI[kOwnMail]);
    Text19.SetFocus();
}

void Form1::Text19_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    takeOrShow(Text19, kOwnHomePageTyped, M.sQSLI[kOwnHomePage]);
}

// An empty JCC box is stored as it is: that is how the number is taken off the card.
void Form1::Text44_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const StationItems before = M.sQSLI;
    M.sQSLI[kOwnJcc] = Text44.Text();
    storeOrKeepTyping(P, before, Text44);
    Command3.SetFocus();
}

// As the JCC box: an empty grid-locator box empties the item.
void Form1::Text45_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const StationItems before = M.sQSLI;
    const QString locator = UCase(Text45.Text());
    Text45.setText(locator);
    M.sQSLI[kOwnGridLocator] = locator;
    if (storeOrKeepTyping(P, before, Text45)) M.sOWNGL = locator;
    Command3.SetFocus();
}

// The sender line of the postal view. Its text is shown in the own-name box but is not stored
// as the own name; with the own picture hidden it is also kept for an empty Enter, apart from
// the work row, whose cells are the record's fields.
void Form1::Text13_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    QString& kept = keptSenderLine;
    if (Picture6.Visible()) {
        if (Text13.Text().isEmpty()) Text13.setText(kept);
        else Text16.setText(Text13.Text());
    } else {
        if (!Text13.Text().isEmpty()) kept = Text13.Text();
        Text16.setText(kept);
        Text13.setText(kept);
    }
    Text29.setBackColor(ui::vbWhite);
    Text29.SetFocus();
}

}  // namespace plovane
