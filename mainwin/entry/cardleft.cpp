// The card the user leaves: whenever the card stops showing what it showed (another record shown,
// the card emptied), what was opened or offered for it goes with it. A save window left open
// would append whatever record the card shows next as a new card; a correction left offered would
// write over a record the user never changed, or claim a change the reload threw away.
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "store/logtables.h"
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

namespace {

constexpr int kCallBoxValue = 6;  // Text12's place among the values below

}  // namespace

QStringList Form1::recordBoxValues() const {
    QStringList values;
    for (const ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text8, &Text12, &Text28, &Text29, &Text30,
                                   &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37, &Text38, &Text39, &Text40,
                                   &Text41})
        values << box->Text();
    Q_ASSERT(values[kCallBoxValue] == Text12.Text());
    values << Combo1.Text() << Combo2.Text() << typedCardNumber;
    for (const ui::CheckBox* box : {&Check1, &Check2, &Check5, &Check6, &Check7, &Check8, &Check9, &Check10, &Check11, &Check12})
        values << QString::number(box->Value());
    // The design and the preset numbers as the save reads them: a label the postal view rewrote
    // as "4" holds what ABCGET showed as " 4".
    for (const ui::Label* label : {&Label35, &Label59, &Label60, &Label61, &Label67}) values << label->Caption().trimmed();
    return values;
}

bool Form1::typingPending() const { return correctableRecord() != 0 && recordBoxValues() != shownBoxValues; }

bool Form1::mayLeaveCorrection(const QString& step, const QString& title) {
    // Whether "訂正/保存" is offered yet or not ("DATA入力" offers it at any time), what the user
    // changed on a stored record is a correction they may still save.
    if (!typingPending()) return true;
    const int recno = correctableRecord();
    const QString prompt = QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。\n"
                                          "訂正を保存せずに%2？（いいえ：訂正を続けます）")
                               .arg(sixDigits(recno), step);
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) != ui::vbYes) {
        // Kept: the correction goes on, with its save at hand.
        if (!Command14.Visible()) offerCorrectionSave(QStringLiteral(" 訂正/保存 "));
        return false;
    }
    // Given up: the steps the one asked for takes on its way (the browser it moves) do not ask again.
    shownBoxValues = recordBoxValues();
    return true;
}

bool Form1::maySearchOverTyping(const QString& step, const QString& title) {
    if (!typingPending()) return true;
    QStringList values = recordBoxValues();
    values[kCallBoxValue] = shownBoxValues.value(kCallBoxValue);
    if (values == shownBoxValues) return true;
    return mayLeaveCorrection(step, title);
}

void Form1::leaveIssuedCard() {
    // The status "QSL保存" put up says a save is pending: it goes with the card.
    if (issuedCardShown && Label21.Caption() == kIssuedCardStatus) Label21.setVisible(false);
    issuedCardShown = false;
    P.Unload(QStringLiteral("Form22"));
}

}  // namespace plovane
