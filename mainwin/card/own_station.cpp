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

}  // namespace

namespace {

// Each own-station box: the item it shows (the postal code after its mark), what a question calls
// it, how many characters it takes typed (0: the box's own limit), and whether its Enter stores an
// empty box empty rather than showing the item again.
struct OwnBox {
    ui::TextBox Form1::*box;
    int item;
    const char* name;
    int typed;
    bool emptyStored;
};
constexpr OwnBox kOwnBoxes[] = {
    {&Form1::Text14, kOwnZip, "郵便番号", Form1::kOwnZipTyped, false},
    {&Form1::Text15, kOwnQth, "住所", Form1::kOwnQthTyped, false},
    {&Form1::Text16, kOwnName, "名前", Form1::kOwnNameTyped, false},
    {&Form1::Text17, kOwnCall, "コールサイン", 0, false},
    {&Form1::Text18, kOwnMail, "メール", Form1::kOwnMailTyped, false},
    {&Form1::Text19, kOwnHomePage, "ホームページ", Form1::kOwnHomePageTyped, false},
    {&Form1::Text44, kOwnJcc, "JCC", 0, true},
    {&Form1::Text45, kOwnGridLocator, "GL", 0, true},
};

QString shownItem(const Module1& M, const OwnBox& b) { return b.item == kOwnZip ? kPostalMark + M.sQSLI[kOwnZip] : M.sQSLI[size_t(b.item)]; }

bool typedOver(const Module1& M, const ui::TextBox& box, const OwnBox& b) {
    return box.Modified() && box.Text() != shownItem(M, b) && (b.emptyStored || !box.Text().isEmpty());
}

}  // namespace

void Form1::showOwnStationItems(bool keepTyped) {
    for (const OwnBox& b : kOwnBoxes) {
        ui::TextBox& box = this->*b.box;
        if (keepTyped && typedOver(M, box, b)) continue;
        if (b.typed > 0) showWhole(box, b.typed, shownItem(M, b));
        else box.setText(shownItem(M, b));
    }
}

QStringList Form1::ownStationTyping() {
    QStringList names;
    for (const OwnBox& b : kOwnBoxes)
        if (typedOver(M, this->*b.box, b)) names << QString::fromUtf8(b.name);
    return names;
}

// An own-station box is stored only by its Enter: typed in and left, it would go without a word
// when the next record refills the block.
bool Form1::mayDropOwnStationTyping(const QString& step, const QString& title) {
    const QStringList names = ownStationTyping();
    if (names.isEmpty()) return true;
    const QString prompt = QStringLiteral("自局の%1に入力した文字は、まだ Enter で保存していません。\n"
                                          "保存せずに%2？（いいえ：入力を続けます）")
                               .arg(names.join(QStringLiteral("、")), step);
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) {
        showOwnStationItems();
        return true;
    }
    for (const OwnBox& b : kOwnBoxes) {
        ui::TextBox& box = this->*b.box;
        if (!typedOver(M, box, b)) continue;
        box.setSelStart(int(box.Text().size()));
        box.SetFocus();
        break;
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
    storeStationItems(P, before);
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
    storeStationItems(P, before);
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
    storeStationItems(P, before);
    Command3.SetFocus();
}

// As the JCC box: an empty grid-locator box empties the item.
void Form1::Text45_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const StationItems before = M.sQSLI;
    const QString locator = UCase(Text45.Text());
    Text45.setText(locator);
    M.sQSLI[kOwnGridLocator] = locator;
    if (storeStationItems(P, before)) M.sOWNGL = locator;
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
