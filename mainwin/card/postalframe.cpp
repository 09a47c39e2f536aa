// The card face's two sides: the card view with the own-station block and the postal view with
// the sender lines, the upside-down postal-code frame and the stamp box; a press on the frame
// opens the postcard address window beside the main window, or closes it.
#include "mainwin/card/designs.h"
#include "mainwin/entry/form12.h"
#include "mainwin/card/form3.h"
#include "store/items.h"
#include "mainwin/card/groups.h"
#include "mainwin/form1.h"

#include "platform/fs/lookup.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/modetags.h"

#include <algorithm>
#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace card;

namespace {

const QString kPostalButton = QStringLiteral("郵便 ON/OFF");
const QString kPostalMark = QStringLiteral("〒");
constexpr int kScrollLimit = 32767;
constexpr int kEntryPanelPictureLimit = 5000;  // a higher picture is a large one, without the entry panel

bool addressWindowOpen(ui::Application& app) {
    const ui::Form* f = app.loadedForm(QString::fromLatin1(Form3::kName));
    return f && f->Visible();
}

// The record browser over the whole log, as far as its 16-bit range reaches. An empty log leaves
// it alone: there is no record for it to show.
void setBrowserRange(ui::HScrollBar& browser, int count) {
    if (count < 1) return;
    browser.setMin(1);
    browser.setMax(std::min(count, kScrollLimit));
}

// The contact's postal code, address lines and name, handed to the address window.
void readAddressHandOver(const Form1& f, Module1& m) {
    m.sWKE = f.Text32.Text();
    m.sWKF = f.Text33.Text();
    m.sADRNO = f.Text34.Text();
    m.sQRA = f.Text41.Text();
}

}  // namespace

void Form1::wirePostalFrame() {
    Command6.onClick = [this] { Command6_Click(); };
    Command6.onMouseMove = [this](int b, int s, double x, double y) { Command6_MouseMove(b, s, x, y); };
    Command26.onClick = [this] { Command26_Click(); };
    Frame9.onMouseDown = [this](int b, int s, double x, double y) { Frame9_MouseDown(b, s, x, y); };
    Picture5.onMouseDown = [this](int b, int s, double x, double y) { Picture5_MouseDown(b, s, x, y); };
    // The windows that work on the main window (the address window, the call search's hit list,
    // the era-name window, and the call prompt of a new card begun) go with it when it is unloaded
    // (the list mode, the statistics from the list bar). Left open, an Enter or a pick in them
    // would load the main window afresh, start-up and all, over the list mode. The prompt serves
    // the contact editor and the list bar too: only the new card's goes.
    onUnload = [this, before = onUnload](int& cancel) {
        if (before) before(cancel);
        if (cancel) return;
        for (const char* side : {Form3::kName, "Form5", "Form23"}) P.Unload(QString::fromLatin1(side));
        if (M.sMODE == tag::HK) P.Unload(QStringLiteral("Form6"));
    };
}

void Form1::Command6_Click() {
    P.Beep();
    // The card view closes the address window.
    if (!Frame3.Visible() && !Label105.Visible() && !mayDropAddressTyping(QStringLiteral("カード面に戻りますか"), QStringLiteral(" 郵便 ON/OFF")))
        return;
    // The postal view lends the Rmks2 line to the own address.
    // It hides the own-station block too, which the way back refills.
    if (!Frame3.Visible() && Label105.Visible() &&
        (!mayDropPresetTyping(QStringLiteral("郵便面に切り替えますか"), QStringLiteral(" 郵便 ON/OFF"), {3}) ||
         !mayDropOwnStationTyping(QStringLiteral("郵便面に切り替えますか"), QStringLiteral(" 郵便 ON/OFF"))))
        return;
    if (!Frame3.Visible()) {
        Command6.setCaption(kPostalButton);
        Frame1.setVisible(true);
        Command4.setEnabled(true);
        showAll({&Command26, &Command27}, true);
        if (Label105.Visible()) switchToPostalView();
        else switchToCardView();
    }
    if (Option4.Value()) showAll({&Line4, &Line6, &Line7}, true);
    else Line3.setVisible(false);
}

void Form1::switchToPostalView() {
    const auto& item = M.sQSLI;
    // The record the card shows, not the number box: it may hold a typed number or a count.
    Tag = shownRecord() != 0 ? QString::number(shownRecord()) : Text43.Text();
    Line9.setVisible(true);
    Text11.BorderStyle = 0;
    Text11.setForeColor(kBlue);
    Text11.setText(kPostalMark + item[kOwnZip] + u' ' + item[kOwnQth]);
    Text13.setVisible(true);
    Text13.setBackColor(kWhite);
    showAll({&Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text44, &Text45, &Label29, &Label30, &Label32,
                &Label36, &Picture3, &Label105, &Label67},
               false);
    loadPostalFrame();
    showAll({&Frame9, &Shape8, &Picture5, &Picture6}, true);
    const QString sender = stationPath(M.sAPPDIR, M.sOWNCALL, QString::fromUtf16(kMarkerName));
    if (!sender.isEmpty() && plat::fs::FileExists(sender)) Picture6.setPicture(sender);
    Picture1.setVisible(true);
    for (ui::Control* c : Controls{&Label1, &Text12}) c->setLeft(720);
    Label1.setAlignment(ui::vbCenter);
    Text12.setAlignment(ui::vbCenter);
    Line1.setEnds(720, Line1.Y1(), 1920, Line1.Y2());
    VScroll4.setVisible(false);
    setBrowserRange(HScroll2, M.iRECCNT);
    const QString jcc = item[kOwnJcc].isEmpty() ? QString() : QStringLiteral("JCC#") + item[kOwnJcc] + QStringLiteral("  ");
    Text13.setText(item[kOwnName] + QStringLiteral("  ") + item[kOwnCall] + QStringLiteral("  ") + jcc
                   + QStringLiteral("GL:") + item[kOwnGridLocator]);
}

// The postal-code frame is a picture of the install set; the install folder is known only once
// the program has found it, so the picture is loaded when the frame is first shown.
void Form1::loadPostalFrame() {
    if (M.sAPPDIR.isEmpty()) return;
    const QString path = M.sAPPDIR + QStringLiteral("QSLyubin.jpg");
    if (Picture5.Picture() != path) Picture5.setPicture(path);
}

void Form1::switchToCardView() {
    const auto& item = M.sQSLI;
    Label105.setVisible(true);
    const int rmks2 = VScroll4.Value();
    Text11.setText(rmks2 >= 1 && rmks2 < int(item.size()) ? item[rmks2] : QString());
    Label67.setCaption(QString::number(rmks2 - 60));
    refillOwnStationBlock();
    if (addressWindowOpen(P)) {
        P.Unload(QString::fromLatin1(Form3::kName));
        P.Unload(QStringLiteral("Form11"));
        setWidth(12100);
        Command3.setEnabled(true);
    }
    Frame4.setVisible(Picture2.Height() <= kEntryPanelPictureLimit);
    showAll({&Line6, &Line7}, true);
    Line9.setVisible(false);
    Text11.setEnabled(true);
    Text11.BorderStyle = 1;
    Text11.setForeColor(0x000000);
    Text13.setVisible(false);
    showAll({&Text14, &Text15, &Text16, &Text17}, true);
    showAll({&Picture5, &Frame9}, false);
    Frame1.BorderStyle = 0;
    for (ui::TextBox* box : {&Text28, &Text29, &Text30, &Text31, &Text32, &Text35, &Text36, &Text37, &Text38, &Text39})
        box->setBackColor(kEntryYellow);
    // The call correction offers the call the card shows, not the work row's (after a search the
    // last row it read, another station).
    Text35.setText(TrimWide(Text12.Text()));
    HScroll2.setEnabled(true);
    setBrowserRange(HScroll2, M.iRECCNT);
    showAll({&Label59, &Label60, &Label61, &VScroll1, &VScroll2, &VScroll3, &VScroll4, &Label67, &Label80, &Text39,
                &Command30},
               true);
    // Judged on the boxes as they are, before the mail and home page are filled in again.
    const bool mail = !Text18.Text().isEmpty();
    const bool homePage = !Text19.Text().isEmpty();
    showAll({&Text18, &Label32}, mail);
    showAll({&Text19, &Label36}, homePage);
    showAll({&Picture6, &Picture5}, false);
    if (!item[kOwnJcc].isEmpty()) {
        Label29.setVisible(true);
        Label29.setCaption(QStringLiteral("JCC#"));
        Text44.setVisible(true);
        Text44.setText(item[kOwnJcc]);
    }
    if (!item[kOwnGridLocator].isEmpty()) {
        Label30.setVisible(true);
        Label30.setCaption(QStringLiteral("G.L:"));
        Text45.setVisible(true);
        Text45.setText(item[kOwnGridLocator]);
    }
    if (!item[kOwnMail].isEmpty()) {
        Text18.setText(item[kOwnMail]);
        Text19.setText(item[kOwnHomePage]);
    } else {
        showAll({&Label32, &Label36}, false);
    }
    // The current record is the one the card shows: the postal view browses too, so the tag taken
    // when it opened may name a record no longer shown.
    if (Picture2.Height() < 7800 && shownRecord() != 0) M.iRECNO = shownRecord();
}

// The own-station block from the station items; no call sign, no sender picture.
void Form1::refillOwnStationBlock() {
    const auto& item = M.sQSLI;
    Text14.setText(kPostalMark + item[kOwnZip]);
    Text15.setText(item[kOwnQth]);
    Text16.setText(item[kOwnName]);
    Text17.setText(item[kOwnCall]);
    const QString sender = stationPath(M.sAPPDIR, M.sOWNCALL, QString::fromUtf16(kMarkerName));
    Picture3.setVisible(!Text17.Text().isEmpty());
    if (Picture3.Visible() && !sender.isEmpty() && plat::fs::FileExists(sender)) Picture3.setPicture(sender);
}

// The editing marks leave the card face as the mouse comes to the postal switch.
void Form1::Command6_MouseMove(int, int, double, double) {
    if (Label59.Visible()) CAPTUREVIEW();
}

void Form1::Command26_Click() {
    P.Beep();
    if (!VScroll4.Visible() && !Text15.Visible()) {
        if (Picture5.Visible()) {
            showAll({&Picture5, &Frame9, &Line9}, false);
        } else {
            showAll({&Picture5, &Line9, &Frame9, &Shape8}, true);
        }
    }
    Command6.setEnabled(true);
    Command6.SetFocus();
}

void Form1::Frame9_MouseDown(int, int, double, double) {
    P.Beep();
    if (!Picture3.Visible()) showAll({&Frame9, &Line9, &Picture5}, false);
}

void Form1::Picture5_MouseDown(int, int, double, double) {
    P.Beep();
    // Beside the card face alone the lists window goes.
    if (!addressWindowOpen(P) && Frame4.Visible() && !closeListsWindowAsking(P)) return;
    hideIfLoaded(P, "Form7");
    hideIfLoaded(P, "Form13");
    if (addressWindowOpen(P)) {
        Frame4.setVisible(true);
        P.Unload(QString::fromLatin1(Form3::kName));
        returnToTaggedRecord();
        return;
    }
    if (Frame4.Visible()) {
        // Beside the card face alone, the main window at its saved height and the address window
        // under it, at the left of the screen when the main window stands near it.
        // The number label holds a hit's number while a hit is on the card.
        Tag = QString::number(shownOrLabelledRecord());
        P.Beep();
        P.Unload(QStringLiteral("Form12"));
        hideJccPicker();
        hideIfLoaded(P, "Form5");
        holdLayoutForAddressWindow();
        setWidth(5600);
        hideForAddressWindow();
        readAddressHandOver(*this, M);
        Command27.setCaption(QStringLiteral("D↓"));
        const int oldLeft = Left();
        Form3& address = P.form<Form3>();
        setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
        setLeft(address.Width() + 300);
        setHeight(9140);
        address.setTop(Top() + 5200);
        address.setLeft(oldLeft >= 5560 ? Left() - 5600 : 300);
        openAddressWindow(false);
        P.form<Form3>().cardRecord = correctableRecord();
        return;
    }
    P.Unload(QStringLiteral("Form11"));
    holdLayoutForAddressWindow();
    setWidth(Picture2.Height() > kEntryPanelPictureLimit ? 11280 : 5880);
    Form3& address = P.form<Form3>();
    address.setTop(Top() + 5200);
    address.setLeft(Left() >= 5560 ? Left() - 5600 : 300);
    openAddressWindow(true);
    hideJccPicker();
    hideIfLoaded(P, "Form5");
    setLeft(address.Width() + 300);
    Command27.setCaption(QStringLiteral("D↓"));
    hideForAddressWindow();
    address.Text9.SetFocus();
    returnToTaggedRecord();
    address.cardRecord = correctableRecord();
}

void Form1::closeAddressWindowUnlessFor(int next) {
    auto* address = static_cast<Form3*>(P.loadedForm(QString::fromLatin1(Form3::kName)));
    if (!address || address->cardRecord < 0) return;
    if (next >= 1 && next == address->cardRecord) return;
    // A new contact's card, filled with the window's help, has just been stored as that record:
    // the same contact, so the window goes on with it.
    if (next >= 1 && address->cardRecord == 0 && next == shownRecord()) {
        address->cardRecord = next;
        return;
    }
    P.Unload(*address);
}

// The window closes with the card it serves: a code or a name typed there and not yet handed to
// the card by Enter is not dropped without a question. Its own "CLS" and the press on the frame
// close it by the user's own hand and ask nothing.
bool Form1::mayDropAddressTyping(const QString& step, const QString& title) {
    auto* address = static_cast<Form3*>(P.loadedForm(QString::fromLatin1(Form3::kName)));
    if (!address || !address->typingPending()) return true;
    const QString prompt = QStringLiteral("郵便番号入力の窓に入力した%1は、まだ Enter でカードに渡していません。\n"
                                          "渡さずに%2？（いいえ：入力を続けます）")
                               .arg(address->pendingWhat(), step);
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) {
        address->giveUpTyping();
        return true;
    }
    address->focusTyping();
    return false;
}

namespace {

std::vector<ui::Control*> hiddenForAddressWindow(Form1& f) {
    return {&f.Frame4, &f.VScroll1, &f.VScroll2, &f.VScroll3, &f.VScroll4, &f.Line13, &f.Label13, &f.Label21,
            &f.Label30, &f.Label44, &f.Label56, &f.Label59, &f.Label60, &f.Label61, &f.Label67, &f.Label72,
            &f.Label80, &f.Text39, &f.Text40, &f.Check7};
}

}  // namespace

void Form1::hideForAddressWindow() {
    for (ui::Control* c : hiddenForAddressWindow(*this)) c->setVisible(false);
}

void Form1::holdLayoutForAddressWindow() {
    if (addressLayout.held) return;
    addressLayout.held = true;
    addressLayout.width = Width();
    addressLayout.shown.clear();
    for (ui::Control* c : hiddenForAddressWindow(*this)) addressLayout.shown.emplace_back(c, c->Visible());
}

// Run by the address window's unload, whatever closed it (its "CLS", a second press on the
// postal frame, "TOP", the switch to the card view): the main window does not stay halved.
void Form1::restoreLayoutAfterAddressWindow() {
    if (!addressLayout.held) return;
    addressLayout.held = false;
    setWidth(addressLayout.width);
    for (const auto& [c, visible] : addressLayout.shown) c->setVisible(visible);
}

// The address window at its design state, filled from the hand-over texts; with
// readAddressAfterShow they are taken from the entry panel once it is shown.
void Form1::openAddressWindow(bool readAddressAfterShow) {
    Form3& address = P.form<Form3>();
    address.cardRecord = -1;  // tied to the card once it stands
    address.setWidth(5560);
    address.setHeight(3920);
    address.Show();
    if (readAddressAfterShow) readAddressHandOver(*this, M);
    address.Text9.setText(M.sWKE);
    address.Text1.setText(M.sWKF);
    address.Text10.setText(M.sADRNO);
    address.Text11.setText(M.sQRA);
    address.Text9.setText(Trim(M.sWKE));
    address.Text9.setSelStart(address.Text9.Text().size());
    address.holdFilledTexts();
    address.Text9.SetFocus();
}

// The record kept in the tag goes back on the card through the record browser; a number the
// browser cannot hold (an empty tag, or outside the log) leaves the browser where it was. A card
// that shows no stored record (a new card, a new station) stays as it is: the tag's record would
// replace it, and the card's save would store that record's contents.
void Form1::returnToTaggedRecord() {
    Command6.setCaption(kPostalButton);
    if (correctableRecord() == 0) return;
    HScroll2.setEnabled(true);
    setBrowserRange(HScroll2, M.iRECCNT);
    const int recno = CInt(Val(Tag));
    // The card still showing that record (a hit of a call search, the browser left elsewhere) keeps
    // what was typed on it: the browser only comes to stand on it.
    if (recno == shownRecord()) placeRecordBrowser(M.iRECCNT, recno);
    else if (recno >= 1 && recno <= std::min(M.iRECCNT, kScrollLimit)) HScroll2.setValue(recno);
}

}  // namespace plovane
