// The call-box search: a press on call box 1 or 2 empties the card for a call to search and keeps
// the record shown; a second press before the search brings that record back.
#include "platform/ui/design.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbnumber.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/itemnumber.h"
#include "store/items.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

// Items of the station settings table.

}  // namespace

void Form1::wireCallBoxSearch() {
    Label84.onMouseDown = [this](int, int, double, double) { Label84_MouseDown(); };
    Label85.onMouseDown = [this](int, int, double, double) { Label85_MouseDown(); };
}

void Form1::Label84_MouseDown() { pressCallBox(true); }

void Form1::Label85_MouseDown() { pressCallBox(false); }

void Form1::pressCallBox(bool firstBox) {
    P.Beep();
    // Either way another card takes the boxes: a correction typed on the card is asked about first.
    if (!mayLeaveCorrection(QStringLiteral("コールを検索しますか"), QStringLiteral("CALL 検索"))) return;
    // The new card's prompt hands its call to a card waiting for it: the box takes the card for
    // a search of its own, so the new card is given up first, as "新規取消" gives it up. Left
    // open, the prompt would take a call and hand it to nothing.
    if (const ui::Form* prompt = P.loadedForm(QStringLiteral("Form6")); prompt && prompt->Visible() && M.sMODE == tag::HK)
        abandonNewCard();
    // A record jump leaves the mode tag of the call-box search too; the press then brings back
    // the record kept by a switching-on, and when none kept one in this run (the station item
    // still holds another run's or the template's value) it switches the search on.
    if (M.sMODE == tag::F1 && (callBoxSearchActive || callBoxRecordKept)) callBoxSearchOff(firstBox);
    else callBoxSearchOn(firstBox);

    showBrowseRecordBlock();
    Command27.setEnabled(true);
    M.sMODE2.clear();
}

void Form1::callBoxSearchOn(bool firstBox) {
    // Pressed again after a search within the same entry, the card is emptied anew but the record
    // to come back to stays the one the entry began on.
    beginEntry();
    Tag = QString::number(entryReturn);
    M.sQSLI[kCallSearchRec] = Tag;
    M.sMODE = tag::F1;
    callBoxSearchActive = true;
    callBoxRecordKept = true;
    forgetShownRecord();
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->setText(QString());
    const QString nextCard = sixDigits(M.iRECCNT + 1);
    if (firstBox) Text6.setText(nextCard);
    Text12.setAlignment(ui::vbCenter);
    Text12.setText(QString());
    for (ui::TextBox* box : {&Text28, &Text29, &Text30, &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37,
                             &Text38, &Text39, &Text40})
        box->setText(QString());
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setCaption(QString());
    if (firstBox) Label112.setCaption(nextCard);
    Command24.setEnabled(true);
    Text12.SetFocus();
}

void Form1::callBoxSearchOff(bool firstBox) {
    P.Beep();
    M.sMODE.clear();
    callBoxSearchActive = false;
    endSearchOnBrowser();
    Command1.setEnabled(true);
    Command2.setEnabled(false);
    for (ui::CommandButton* b : {&Command3, &Command4, &Command5}) b->setEnabled(true);
    if (!firstBox) Command5.setCaption(QStringLiteral("QSL発行"));
    Command14.setVisible(false);
    Command24.setEnabled(false);
    paintStatus(Label21, kWhite);
    setStatus(QString());
    Label21.setVisible(false);
    for (ui::Label* l : {&Label27, &Label33}) {
        l->setBackColor(kWhite);
        l->setForeColor(kBlue);
    }
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kWhite);
    P.form<Form5>().Hide();

    const int kept = recordNumberItem(M.sQSLI[kCallSearchRec]);
    M.iRECNO = kept;
    if (kept == 0) return;
    // A kept number past the log (records removed since, or an older run's value) brings back
    // the newest record rather than an empty card.
    if (kept < 1 || kept > M.iRECCNT) M.iRECNO = M.iRECCNT;
    ABCGET(M.iRECNO, M.sOWNCALL);
    moveRecordBrowser(M.iRECNO);
    Command28.setEnabled(true);
    if (!firstBox) Command5.SetFocus();
}

}  // namespace plovane
