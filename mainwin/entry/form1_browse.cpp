// The record browser HScroll2: every change of its value shows that record on the main window.
#include "lists/window/form8.h"
#include "mainwin/entry/form12.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>
#include <utility>

namespace plovane {

using namespace plat::text;

namespace {

constexpr ui::Color kLightYellow = 0xC0FFFF;
constexpr ui::Color kLightGreen = 0xC0FFC0;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;

// One click beside the thumb moves further the longer the log is.
int largeStep(int count) {
    if (count < 500) return 1;
    if (count < 3000) return 10;
    if (count < 5000) return 100;
    if (count < 10000) return 200;
    if (count < 30000) return 300;
    return 500;
}

}  // namespace

void Form1::wireRecordBrowser() { HScroll2.onChange = [this] { HScroll2_Change(); }; }

void Form1::HScroll2_Change() {
    // A correction typed on the card is not dropped without a question; kept, the bar goes back
    // to the card's record.
    const int recno = HScroll2.Value();
    if (recno != shownRecord() &&
        !mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(recno)), QStringLiteral("訂正保存"))) {
        placeRecordBrowser(M.iRECCNT, shownRecord());
        return;
    }
    showBrowsedRecord(recno);
}

// The browser on the newest record. Within the bar's 16-bit range the value moves there and its
// change step shows the record (nothing when the value stands there already). On a longer log the
// thumb stands at the bar's end, and with `show` the same step shows the newest record, as the
// value's move would have.
void Form1::browseToNewest(bool show) {
    const int count = M.iRECCNT;
    if (count <= kBrowserLimit) {
        HScroll2.setMin(1);
        HScroll2.setMax(count);
        HScroll2.setValue(count);
        return;
    }
    placeRecordBrowser(count, count);
    if (show) showBrowsedRecord(count);
}

void Form1::showBrowsedRecord(int recno) {
    P.Beep();
    for (const char* side : {"Form4", "Form6"}) P.Unload(QString::fromLatin1(side));
    // The lists window, beside the card, stays while it shows typing not stored: the browser
    // moves too often to ask, and nothing here fills it afresh.
    if (!listsWindowHoldsTyping(P)) P.Unload(QStringLiteral("Form12"));
    HScroll2.LargeChange = largeStep(M.iRECCNT);
    Text12.setAlignment(ui::vbCenter);
    Command2.setEnabled(false);
    Text29.setBackColor(kLightYellow);
    Text30.setBackColor(kLightYellow);
    if (TrimWide(Tag) == QString::number(M.iRECCNT)) Tag.clear();
    // A new card in progress is left by browsing: the card now shows a stored record, which the
    // new card's "QSL保存" would append again under a new card number. The window browses.
    if (M.sMODE == tag::HK) {
        M.sMODE = tag::F0;
        applyButtonSet(*this, EntryState::Browse);
        // Its status ("追加保存") went with it: nothing is waiting to be added.
        Label21.setVisible(false);
    }
    // A call search's status ("交信歴無", "複数回交信") tells of the call searched, not of the record
    // browsed to; a correction offered keeps its own.
    if (M.sMODE == tag::CR && !Command14.Visible()) Label21.setVisible(false);

    M.iRECNO = recno;
    Option2.setValue(false);
    Option3.setValue(false);
    if (M.iRECNO == 1) Option2.setValue(true);
    if (M.iRECNO == M.iRECCNT) {
        Option3.setValue(true);
        Option2.setValue(false);
    }
    if (isDeletedCell(P.form<Form8>().MSHFlexGrid2.TextMatrix(M.iRECNO, QslCol::NAME))) {
        Label65.setVisible(true);
        Label65.setForeColor(kRed);
        Label65.setCaption(QStringLiteral("削除フアイル"));
        Timer4.setEnabled(true);
        bindBannerTo(recno);
    } else if (deleteBannerShown()) {
        // The banner of a marked record shown before (its timer may not have run yet, the delete
        // mark's has none) does not stay over an unmarked one.
        Label65.setVisible(false);
        Label65.setCaption(QString());
    }
    if (M.sMODE == QLatin1String("SK")) {
        paintStatus(Label21, kLightGreen);
        const ui::Form* hits = P.loadedForm(QString::fromUtf8(Form5::kName));
        if (hits && hits->Visible()) {
            setStatus(QStringLiteral(" QSL 一部訂正 "));
            P.form<Form5>().List1.setListIndex(-1);
        }
    }
    ABCGET(M.iRECNO, M.sOWNCALL);
    const QString card = Format(M.sREC[QslCol::CARDNO], QStringLiteral("00000#"));
    Text6.setText(card);
    Label112.setCaption(card);
    Text43.setText(sixDigits(M.iRECNO));
    Label33.setCaption(QString::number(M.iRECNO));
    Show();
}

// The bar's range and value are 16-bit, so it serves logs of up to 32767 records: a longer log
// is browsed with the bar over its first 32767 records, the thumb standing at the bar's end for
// any later record (the newest after the start-up, or one reached through "E" or a typed number).
void Form1::placeRecordBrowser(int count, int recno) {
    const int last = std::clamp(count, 1, kBrowserLimit);
    const auto change = std::exchange(HScroll2.onChange, nullptr);
    HScroll2.setEnabled(true);
    HScroll2.setMin(1);
    HScroll2.setMax(last);
    HScroll2.setValue(std::clamp(recno, 1, last));
    HScroll2.onChange = change;
}

}  // namespace plovane
