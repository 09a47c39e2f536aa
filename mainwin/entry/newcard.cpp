// "新規発行" on the main window: a new card opens the call prompt over a blanked card; the same
// button, reading "新規取消" while the prompt shows, abandons the card and shows a record again.
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/entry/form6.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/qslrec.h"
#include "store/itemnumber.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

// The log's own first record is asked, not the work row: a call typed into the correction box
// stays there when the correction is given up, and a log of many contacts read as an empty one
// would count one contact and give the next card the number 000001.
bool Form1::logHoldsOnlyPlaceholder() {
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    return M.iRECCNT <= 1 && log.Rows() > 1 && isPlaceholderCall(TrimWide(bareCall(log.TextMatrix(1, QslCol::CALL))));
}

void Form1::wireCallSearch() {
    Command5.onClick = [this] { Command5_Click(); };
    Text12.onMouseDown = [this](int b, int s, double x, double y) { Text12_MouseDown(b, s, x, y); };
    Text12.onKeyPress = [this](int& k) { Text12_KeyPress(k); };
    HScroll1.onChange = [this] { HScroll1_Change(); };
}

void Form1::Command5_Click() {
    // A new card empties the card: a correction typed on it is not dropped without a question.
    // "新規取消" is the user's own giving up of the card begun, as the entry cancel is.
    const ui::Form* shownPrompt = P.loadedForm(QStringLiteral("Form6"));
    const bool givingUp = shownPrompt && shownPrompt->Visible();
    if (!givingUp && !mayLeaveCorrection(QStringLiteral("新しい交信を入力しますか"), QStringLiteral("新規発行"))) return;
    P.Unload(QStringLiteral("Form7"));
    setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
    setLeft(windowPlaceItem(M.sQSLI[kWindowLeft]));
    Tag = Label33.Caption();
    M.sFINDCALL = Text12.Text();
    // Looking at the prompt creates it hidden (its load runs) when it is not there yet.
    const bool abandon = P.form<Form6>().Visible();
    // A new card begins: the record shown is the one its cancel comes back to.
    if (!abandon) keepEntryReturn();
    M.sMODE = tag::HK;
    M.sQSLI[kSavedRec] = Label33.Caption();
    if (abandon) abandonNewCard();
    else startNewCard();
}

void Form1::startNewCard() {
    Form6& prompt = P.form<Form6>();
    prompt.setTop(Top() + 6500);
    prompt.setLeft(Left() + 3600);
    prompt.Show();
    M.sMODE = tag::HK;
    prompt.Text1.setText(QString());
    prompt.Text1.IMEMode = ui::imeAlpha;
    prompt.Text1.SetFocus();
    P.Unload(QStringLiteral("Form5"));

    Label33.setCaption(QString::number(M.iRECCNT));
    Text43.setText(sixDigits(M.iRECCNT));
    Label21.setVisible(true);
    paintStatus(Label21, kLightCyan);
    setStatus(QStringLiteral(" 追 加 保 存 "));
    setHeight(9160);
    applyButtonSet(*this, EntryState::NewCardPrompt);
    Picture5.setVisible(false);
    if (ui::Form* picker = P.loadedForm(QStringLiteral("Form4"))) picker->Hide();
    M.sQSLI[kSavedRec] = Text43.Text();
    setTop(windowPlaceItem(M.sQSLI[kWindowTop]));
    setLeft(windowPlaceItem(M.sQSLI[kWindowLeft]));

    if (logHoldsOnlyPlaceholder()) {
        prompt.Label5.setCaption(QStringLiteral("000001"));
    } else {
        prompt.Label1.setCaption(QStringLiteral("交信局追加登録"));
        prompt.Label4.setCaption(QStringLiteral("HD Recod No"));
        prompt.Label5.setForeColor(kWhite);
        prompt.Label5.setBackColor(kBlack);
        prompt.Label5.setCaption(Format(double(M.iRECCNT + 1), QStringLiteral("000000#")));
    }
    prompt.Text1.SetFocus();

    // The record-number block turns blue, its number unreadable, while the prompt is open.
    Label27.setForeColor(kWhite);
    Label27.setBackColor(kBlue);
    Label33.setBackColor(kBlue);
    Label33.setForeColor(kBlue);
    Text43.setBackColor(kBlue);
    Text43.setForeColor(kWhite);
    P.Unload(QStringLiteral("Form22"));
    M.sMODE2 = tag::BB;

    // Band, mode, power, card number, presets and design stay those of the last record.
    M.iRECNO = M.iRECCNT;
    ABCGET(M.iRECNO, M.sOWNCALL);
    const std::pair<ui::CheckBox*, int> flags[] = {
        {&Check1, ui::vbChecked}, {&Check2, ui::vbUnchecked}, {&Check3, ui::vbChecked},   {&Check4, ui::vbUnchecked},
        {&Check5, ui::vbChecked}, {&Check6, ui::vbUnchecked}, {&Check7, ui::vbUnchecked}, {&Check8, ui::vbChecked},
        {&Check9, ui::vbUnchecked}, {&Check10, ui::vbUnchecked}, {&Check11, ui::vbUnchecked}, {&Check12, ui::vbUnchecked}};
    for (const auto& [box, value] : flags) box->setValue(value);
    contactTimeInUtc = false;  // a new card is dated in JST
    clearContactFields();
    forgetShownRecord();
    // The emptied card is the new contact's: what the user types on it while the call is still
    // to come (the prompt is modeless) is asked for before the call search fills the card.
    holdFreshCard();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text12, &Label84, &Label85, &Label86, &Label87, &Label88, &Label89})
        c->setBackColor(kLightCyan);
    prompt.Text1.SetFocus();
}

void Form1::clearContactFields() {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text12, &Text28, &Text29, &Text30, &Text31, &Text32,
                             &Text33, &Text34, &Text35, &Text36, &Text37, &Text38, &Text39})
        box->setText(QString());
    for (ui::TextBox* name : {&Text40, &Text41}) {
        name->setAlignment(ui::vbCenter);
        name->setText(QString());
    }
    Text43.setText(QString());
    Label65.setCaption(QString());
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setCaption(QString());
}

void Form1::abandonNewCard() {
    P.Unload(QStringLiteral("Form6"));
    M.iLSTFROM = M.iRECCNT >= 500 ? M.iRECCNT - 500 : 1;
    M.iLSTTO = M.iRECCNT;
    M.iRECNO = M.iRECCNT;
    ABCGET(M.iRECNO, M.sOWNCALL);
    const int back = int(Val(Tag));
    if (back == M.iRECCNT) {
        browseToNewest(false);
    } else {
        const QString card = sixDigits(itemNumber(M.sQSLI[kLastCard], 0, kMostCardNumber));
        Text6.setText(card);
        Label112.setCaption(card);
        Text43.setText(Format(Tag, QStringLiteral("00000#")));
        Label33.setCaption(TrimWide(Tag));
    }
    M.sMODE = tag::F0;

    applyButtonSet(*this, EntryState::Browse);
    nameToolRowButton();
    Text12.setText(TrimWide(M.sREC[QslCol::CALL]));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text6, &Text12, &Text35, &Text40, &Text41, &Label84, &Label85,
                                                              &Label86, &Label87, &Label88, &Label89, &Label112})
        c->setForeColor(kBlack);
    Text29.setBackColor(kLightYellow);
    Label33.setCaption(QString::number(M.iRECCNT));
    Label65.setVisible(false);
    Label21.setVisible(false);

    // A kept number that is no record of this log (a stale or damaged value) leaves the last
    // record on the card instead of showing nothing.
    if (back >= 1 && back <= M.iRECCNT) {
        M.iRECNO = back;
        ABCGET(M.iRECNO, M.sOWNCALL);
        if (Picture6.Visible()) Picture5.setVisible(true);
    }
}

}  // namespace plovane
