// Record navigation beside the browser: "T" and "E" jump to the first and the last record, the
// record-number box jumps to a typed number.
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/vbnumber.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>

namespace plovane {

using namespace plat::text;
using namespace design;

void Form1::wireRecordNavigation() {
    Option2.onMouseDown = [this](int, int, double, double) { Option2_MouseDown(); };
    Option3.onMouseDown = [this](int, int, double, double) { Option3_MouseDown(); };
    Text43.onKeyPress = [this](int& k) { Text43_KeyPress(k); };
    Text43.onMouseDown = [this](int, int, double, double) { Text43_MouseDown(); };
}

// The browser on record recno, range 1 to the count: its change step shows the record when the
// value moves. The bar's 16-bit range holds 32767 records; a later record leaves the thumb at
// the end, and the caller shows the record itself.
void Form1::moveRecordBrowser(int recno) {
    HScroll2.setMin(1);
    HScroll2.setMax(std::clamp(M.iRECCNT, 1, kBrowserLimit));
    HScroll2.setValue(std::min(recno, kBrowserLimit));
}

// The browser on record recno and the record shown by the browser's own change step, also when
// the value stood there already (or the record lies past the bar's range): a jump shows the
// record as browsing does, and leaves a new card in progress as browsing does. Shown by the
// record display alone, a new card's "QSL保存" would append the record shown as a new contact.
void Form1::browseToRecord(int recno) {
    const int before = HScroll2.Value();
    moveRecordBrowser(recno);
    if (HScroll2.Value() == before || HScroll2.Value() != recno) showBrowsedRecord(recno);
}

void Form1::Option2_MouseDown() { jumpToEnd(1); }

void Form1::Option3_MouseDown() { jumpToEnd(M.iRECCNT); }

void Form1::jumpToEnd(int recno) {
    P.Beep();
    if (!mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(recno)), QStringLiteral("訂正保存")))
        return;
    // As the number box's jump: the record shown is only shown.
    withdrawCorrection();
    // Hiding a window that is not there would only create it hidden.
    for (const char* side : {"Form7", "Form13"})
        if (ui::Form* w = P.loadedForm(QString::fromLatin1(side))) w->Hide();
    // Shown again also when the browser stood there already.
    browseToRecord(recno);
}

void Form1::Text43_MouseDown() {
    P.Beep();
    Text43.setText(QString());
}

void Form1::Text43_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    // No number, 0, a negative number or one past the log all mean the last record.
    const double typed = RoundHalfEven(Val(Text43.Text()));
    int recno = M.iRECCNT;
    if (typed >= 1 && typed <= M.iRECCNT) recno = int(typed);
    // A correction typed on the card is not dropped without a question; kept, the box names the
    // card's record again.
    if (!mayLeaveCorrection(QStringLiteral("記録番号 %1 を表示しますか").arg(sixDigits(recno)), QStringLiteral("訂正保存"))) {
        // A new contact kept is no record yet: the box shows the count, as when it began.
        Text43.setText(sixDigits(shownRecord() != 0 ? shownRecord() : M.iRECCNT));
        return;
    }
    // The jump leaves a search for browsing: the record it shows is only shown, and no correction
    // stays offered for it until the user changes it.
    withdrawCorrection();
    P.Unload(QStringLiteral("Form7"));
    setHeight(9150);
    if (typed < 1 || typed > M.iRECCNT) P.Beep();
    browseToRecord(recno);
    HScroll2.SetFocus();
    M.sMODE = tag::F1;
    callBoxSearchActive = false;
}

// The record block and its hint as browsing shows them, after a search or a return from one.
void Form1::showBrowseRecordBlock() {
    Text28.setBackColor(kLightYellow);
    Text40.setAlignment(ui::vbCenter);
    Text41.setAlignment(ui::vbCenter);
    Label27.setBackColor(kWhite);
    Label27.setCaption(QString::number(M.iRECCNT));
    Label55.setVisible(false);
    Label58.setVisible(true);
    Label58.setCaption(QStringLiteral("-------- QSL Rcod 選択 ---------"));
    Command11.setEnabled(true);
}

// A search or an entry given up: its side windows closed, the browser on, the call box empty.
void Form1::endSearchOnBrowser() {
    P.Unload(QStringLiteral("Form4"));
    P.Unload(QStringLiteral("Form5"));
    leaveIssuedCard();
    HScroll1.setEnabled(false);
    HScroll2.setEnabled(true);
    Text12.setText(QString());
    Text12.setBackColor(kWhite);
    Text43.setForeColor(kBlue);
    Text43.setBackColor(kWhite);
}

}  // namespace plovane
