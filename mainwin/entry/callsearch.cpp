// The call search of the card's call box: a press begins a card search, Enter searches the whole
// log newest first, lists up to 50 earlier contacts in the hit list and fills the card with the
// newest of them, or prepares a new station's card when there is none.
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "mainwin/entry/form5.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/itemnumber.h"

#include <algorithm>
#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

constexpr int kHitLimit = 50;

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// What a row's call cell is compared by: after the received mark the six characters of the call
// (a longer call takes part with its first six), otherwise the cell without its blank mark. A
// view into the cell: the scan reads every row of the log and must not copy one.
QStringView comparedCall(QStringView callCell) {
    if (!callCell.isEmpty() && callCell.front() == kReceivedMark) return callCell.mid(1, 6);
    while (!callCell.isEmpty() && isBlank(callCell.front())) callCell = callCell.mid(1);
    while (!callCell.isEmpty() && isBlank(callCell.back())) callCell.chop(1);
    return callCell;
}

// Letters a-z and full-width ａ-ｚ in upper case, as UCase gives the key.
char16_t upperLetter(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ')) return char16_t(c - 0x20);
    return c;
}

// The upper-cased key anywhere in the text, the text's letters compared in upper case.
bool containsKey(QStringView text, QStringView key) {
    const qsizetype last = text.size() - key.size();
    for (qsizetype at = 0; at <= last; ++at) {
        qsizetype k = 0;
        while (k < key.size() && upperLetter(text[at + k].unicode()) == key[k].unicode()) ++k;
        if (k == key.size()) return true;
    }
    return false;
}

void caretToEnd(ui::TextBox& box) {
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
}

}  // namespace

void Form1::Text12_MouseDown(int, int, double, double) {
    P.Beep();
    // The search empties the card (the detailed list, when open, takes the call itself): a
    // correction typed on the card is not dropped without a question. The card is emptied right
    // here, not shown again as stored: the no-card box ticked goes on to the call searched.
    if (!P.form<Form7>().Visible() && !mayGiveUpTyping(QStringLiteral("コールを検索しますか"), QStringLiteral("CALL 検索")))
        return;
    for (const char* side : {"Form4", "Form5", "Form6"}) P.Unload(QString::fromLatin1(side));
    if (P.form<Form7>().Visible()) {
        // The detailed list is open: its own search takes the call.
        P.Unload(QStringLiteral("Form6"));
        P.Unload(QStringLiteral("Form13"));
        P.form<Form7>().Command1.SetFocus();
        return;
    }
    if (!smallViewForCallSearch()) return;
    beginEntry();
    M.sMODE = tag::CR;
    Text12.setBackColor(kWhite);
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text40, &Text12}) box->setText(QString());
    forgetShownRecord();
    Text12.setAlignment(ui::vbCenter);
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setCaption(QString());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Command5, &Command11, &HScroll2, &HScroll1})
        c->setEnabled(false);
    Command24.setEnabled(true);
    Text12.SetFocus();
}

// A call typed with the input method on goes in half-width, as the call prompt takes it: a call
// searched and stored in full-width is one that no later search finds.
void Form1::Text12_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    rebuildStationFileNames(M);
    M.sFINDCALL = UCase(TrimWide(NarrowAscii(Text12.Text())));
    if (M.sFINDCALL.isEmpty()) {
        Text12.SetFocus();
        return;
    }
    // The hit found replaces the card: what was changed beside the call is asked for.
    if (!mayLeaveTypingBeside({&Text12}, QStringLiteral("コールを検索しますか"), QStringLiteral("CALL 検索"))) return;
    if (!smallViewForCallSearch()) return;
    prepareCallSearch();
    const int hits = scanForCall();

    Label65.setVisible(true);
    Label65.setEnabled(true);
    Label65.setForeColor(kBlue);
    Label65.setCaption(QString::number(hits) + QStringLiteral("回交信 "));
    Timer4.setEnabled(true);
    // The count speaks of the hits (the card shows the first next), or of the new station's card.
    if (hits >= 1) bindBannerToHits(hits);
    else bindBannerTo(0);
    Option2.setVisible(false);
    Option3.setVisible(false);
    if (hits >= 2) openHitList(hits);

    if (M.sMODE == tag::HK) showNewCardSearchOutcome(hits);
    else showCardSearchOutcome(hits);
    if (hits == 0) prepareNewStation();
}

// The search is worked and ended on the entry panel (the boxes its hits fill, " 入 力   取 消"),
// and it turns the size button off: begun in the large view, it would leave the user on a card
// without a way back. The small view comes first, whether the search begins with a press in the
// call box or with Enter.
bool Form1::smallViewForCallSearch() {
    if (Frame4.Visible()) return true;
    const CardBeforeFill before = cardBeforeFill();
    switchView();
    if (before.held) holdProgramFill(before);
    return Frame4.Visible();
}

void Form1::prepareCallSearch() {
    // A search again within the same entry (a call retyped, a hit picked) keeps the record the
    // entry goes back to.
    beginEntry();
    if (M.sMODE != tag::HK) M.sMODE = tag::CR;
    else Command5.setEnabled(false);
    Command11.setEnabled(false);
    P.Unload(QStringLiteral("Form6"));

    Text40.setAlignment(ui::vbCenter);
    Text41.setAlignment(ui::vbCenter);
    Text3.setText(QStringLiteral("59"));
    Text12.setForeColor(kBlack);
    ui::Label* boxes[] = {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89};
    for (int i = 0; i < 6; ++i) {
        boxes[i]->setForeColor(kBlack);
        boxes[i]->setCaption(Mid(M.sFINDCALL, i + 1, 1));
    }
    // A five-letter call with a portable suffix ("ZZ1AB/1") fills five boxes only.
    if (Label89.Caption() == u"/") Label89.setCaption(QString());

    HScroll1.setEnabled(false);
    HScroll2.setEnabled(false);
    setHeight(9120);
    Label21.setVisible(true);

    // The new card's number until a loaded hit shows its own: the next of an empty log, else
    // the highest issued so far.
    QString card;
    if (logHoldsOnlyPlaceholder()) {
        M.iRECCNT = 1;
        card = QStringLiteral("000001");
    } else {
        card = sixDigits(itemNumber(M.sQSLI[kLastCard], 0, kMostCardNumber));
    }
    Text6.setText(card);
    Label112.setCaption(card);

    Label15.setCaption(QStringLiteral("Recod No"));
    Label28.setCaption(QStringLiteral(" No "));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text12, &Text21, &Text43, &Label33}) c->setBackColor(kLightCyan);
    Text43.setForeColor(kBlue);
    Label33.setForeColor(kBlue);
    if (Check8.Value() == ui::vbChecked) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Text6, &Label112}) c->setBackColor(kLightRed);
        Text6.setText(QStringLiteral("CardNO"));
        Label112.setCaption(QStringLiteral("CardNO"));
    }
    Command5.setEnabled(false);
    Command28.setEnabled(false);
    Command24.setEnabled(true);
    Command12.setEnabled(true);

    // The hit list of the search before goes with its lines: left on screen it would tell that
    // search's count beside this one's hits. This search opens its own when it finds two or more.
    P.Unload(QStringLiteral("Form5"));
    ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    log.setVisible(true);
    P.form<Form7>().MSHFlexGrid1.setVisible(true);
    log.setCols(kQslRowCells);
    log.setRows(logTableRows(M.iRECCNT));
    log.setFixedRows(1);
    log.setFixedCols(1);
    log.setFocusRect(ui::flexFocusNone);
}

int Form1::scanForCall() {
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    ui::ListBox& lines = P.form<Form5>().List1;
    int hits = 0;
    int row = M.iRECCNT;
    // Each call is compared as its record holds it, no cell made and kept for it: the first
    // search after the load would otherwise make a cell for every row of the log.
    ui::CellBuffer buf;
    for (; row >= 1; --row) {
        if (!containsKey(comparedCall(log.cellView(row, QslCol::CALL, buf)), M.sFINDCALL)) continue;
        if (++hits > kHitLimit) {
            hits = kHitLimit;
            break;
        }
        M.sHITNO[hits] = sixDigits(row);
        lines.AddItem(Form5::callSearchLine(hits, row, log.TextMatrix(row, QslCol::DATE)));
    }
    // The work row ends on the last row the scan looked at (row 1 after a whole scan), with its
    // call as compared; only that row is copied, the others would be overwritten unread.
    const int last = std::max(row, 1);
    if (last <= M.iRECCNT) {
        copyRowToWork(log, last, M.sREC);
        M.sREC[QslCol::CALL] = comparedCall(log.TextMatrix(last, QslCol::CALL)).toString();
    }
    return hits;
}

void Form1::openHitList(int hits) {
    Form5& list = P.form<Form5>();
    list.Move(windowPlaceItem(M.sQSLI[kWindowLeft]) + Width(), Top() + 6740, 2560, 2400);
    list.List1.setWidth(hits > 5 ? 2440 : 2200);
    list.List1.setVisible(true);
    list.List1.setListIndex(-1);
    list.Label1.setCaption(QStringLiteral("QSL Card発行"));
    const QString firstDate = TrimWide(P.form<Form8>().MSHFlexGrid2.TextMatrix(int(Val(M.sHITNO[1])), QslCol::DATE));
    list.Label2.setCaption(Left(firstDate, 4) + QStringLiteral("年"));
    list.Label3.setCaption(QStringLiteral("  枚　 RecdNo    交信日"));
    list.Label4.setCaption(QString::number(hits));
    list.Show();
    showHit(1);
    Text28.SetFocus();
}

void Form1::showHit(int hit) {
    const int recno = int(Val(M.sHITNO[hit]));
    if (recno == 0) return;
    M.iRECNO = recno;
    ABCGET(M.iRECNO, M.sOWNCALL);
}

void Form1::showCardSearchOutcome(int hits) {
    Label55.setVisible(false);
    Text12.setBackColor(kWhite);
    Text35.setText(Text12.Text());
    caretToEnd(Text38);
    Label21.setVisible(true);
    setStatus(QStringLiteral(" Card 検索 "));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label27, &Label33}) {
        c->setBackColor(kWhite);
        c->setForeColor(kBlue);
    }
    Command11.setEnabled(false);

    if (hits == 1) {
        setStatus(QStringLiteral(" 1 回交信 "));
        showHit(1);
        caretToEnd(Text28);
        Show();
    } else if (hits >= 2) {
        setStatus(QStringLiteral(" 複数回交信 "));
        Label65.setVisible(true);
        Label65.setEnabled(true);
        Timer4.setEnabled(true);
        HScroll1.setEnabled(false);
        HScroll2.setEnabled(false);
    } else {
        Text40.setText(kCardSearchNoName);
        Text41.setText(kCardSearchNoName);
    }
}

void Form1::showNewCardSearchOutcome(int hits) {
    Label55.setVisible(false);
    Command5.setEnabled(false);
    HScroll2.setEnabled(false);
    Label21.setVisible(true);
    paintStatus(Label21, kLightCyan);

    if (hits == 1) {
        setStatus(QStringLiteral(" 1 回交信 "));
        showHit(1);
        caretToEnd(Text29);
        Show();
        Command5.setEnabled(false);
    } else if (hits >= 2) {
        setStatus(u' ' + Str(hits) + QStringLiteral("回交信 "));
        Label58.setCaption(QStringLiteral("-------- QSL Rcod 選択 ---------"));
        showHit(1);
        Label65.setCaption(u' ' + QStringLiteral(" 複数回交信 "));
        Label65.setVisible(true);
        Label65.setEnabled(true);
        Timer4.setEnabled(true);
        bindBannerToHits(hits);
        caretToEnd(Text29);
        HScroll1.setEnabled(false);
        HScroll2.setEnabled(false);
    } else {
        Text40.setText(kNewStationName);
        Text41.setText(kNewStationName);
        setStatus(QStringLiteral(" 交 信 歴 無 "));
    }
}

// A station never worked before: today's date and time, the usual reports, band and mode, and
// design A.
void Form1::prepareNewStation() {
    // The card is a new station's, no stored record: nothing on it can be corrected.
    forgetShownRecord();
    plat::sys::Clock& clock = *P.services().clock;
    const QString now = FormatDate(clock.Now(), QStringLiteral("hh:mm"));
    Text8.setText(QStringLiteral("20"));
    Text12.setText(M.sFINDCALL);
    Text2.setText(now);
    putContactDay(clock.Date());
    Text29.setText(now);
    Text3.setText(QStringLiteral("59"));
    Text30.setText(QStringLiteral("59"));
    Text31.setText(QStringLiteral("59"));
    Combo1.setText(QStringLiteral(" 430"));
    Combo2.setText(QStringLiteral(" FM"));
    for (ui::TextBox* box : {&Text32, &Text33, &Text34}) box->setText(QString());
    Text35.setText(TrimWide(Text12.Text()));
    for (ui::TextBox* box : {&Text36, &Text37, &Text38, &Text39}) box->setText(QString());
    Text43.setText(sixDigits(M.iRECCNT));
    Label33.setCaption(Str(M.iRECCNT));
    Command15.setVisible(false);
    for (ui::TextBox* name : {&Text40, &Text41}) {
        name->setEnabled(true);
        name->IMEMode = ui::imeHiragana;
        name->setAlignment(ui::vbCenter);
    }
    Label27.setCaption(QString::number(M.iRECCNT));
    Picture2.setPicture(stationPath(M.sAPPDIR, M.sOWNCALL, cardSmallName(1)));
    Label21.setVisible(true);
    Label21.setAlignment(ui::vbCenter);
    setStatus(QStringLiteral(" 交 信 歴 無 "));
    Label35.setCaption(QStringLiteral("A"));
    Label79.setCaption(QStringLiteral("A"));
    Label65.setVisible(true);
    Label65.setEnabled(true);
    Label65.setCaption(QStringLiteral(" 該 当 無 "));
    Timer4.setEnabled(true);
    // It speaks of the new station's card, which no stored record is.
    bindBannerTo(0);
    caretToEnd(Text41);
    holdFreshCard();
}

}  // namespace plovane
