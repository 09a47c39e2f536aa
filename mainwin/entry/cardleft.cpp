// The card the user leaves: whenever the card stops showing what it showed (another record shown,
// the card emptied), what was opened or offered for it goes with it. A save window left open
// would append whatever record the card shows next as a new card; a correction left offered would
// write over a record the user never changed, or claim a change the reload threw away.
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "store/modetags.h"

namespace plovane {

void Form1::forgetShownRecord() {
    shown.recno = 0;
    leaveShownCard();
}

void Form1::leaveShownCard() {
    leaveIssuedCard();
    // The search modes show hit after hit for correction: their offer stands for the hit shown.
    if (M.sMODE != tag::SK && M.sMODE != tag::CR) withdrawCorrection();
}

void Form1::withdrawCorrection() {
    if (!Command14.Visible()) return;
    Command14.setVisible(false);
    hideCorrectionStatus();
}

void Form1::leaveIssuedCard() {
    // The status "QSL保存" put up says a save is pending: it goes with the card.
    if (issuedCardShown && Label21.Caption() == kIssuedCardStatus) Label21.setVisible(false);
    issuedCardShown = false;
    P.Unload(QStringLiteral("Form22"));
}

}  // namespace plovane
