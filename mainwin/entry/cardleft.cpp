// The card the user leaves: whenever the card stops showing what it showed (another record shown,
// the card emptied), what was opened or offered for it goes with it. A save window left open
// would append whatever record the card shows next as a new card; a correction left offered would
// write over a record the user never changed, or claim a change the reload threw away.
#include "lists/detail/form7.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plovane {

void Form1::forgetShownRecord() {
    shown.recno = 0;
    freshCardHeld = false;
    leaveShownCard();
    // The delete mark was the record's: a new contact filled over it is not shown as deleted.
    showDeleteMark(false);
    // Nor does the detailed list go on highlighting, and offering to mark, a record the card
    // no longer shows.
    if (auto* open = static_cast<Form7*>(P.loadedForm(QString::fromUtf8(Form7::kName)))) open->highlightRecord(0);
}

void Form1::leaveShownCard(int next) {
    leaveIssuedCard();
    closeAddressWindowUnlessFor(next);
    // The calendar of the date heading puts the day picked on the card's date: opened for one
    // contact, it would date the next one shown. A shown contact editor owns the calendar then.
    // So does the JCC picker, whose pick would put the place of the contact it was opened for on
    // the next one.
    if (next == 0 || next != shownRecord()) {
        const ui::Form* editor = P.loadedForm(QStringLiteral("Form15"));
        if (!(editor && editor->Visible())) {
            P.Unload(QStringLiteral("Form16"));
            if (ui::Form* picker = P.loadedForm(QStringLiteral("Form4"))) picker->Hide();
        }
    }
    // The search modes show hit after hit for correction: their offer stands for the hit shown.
    if (M.sMODE != tag::SK && M.sMODE != tag::CR) withdrawCorrection();
}

void Form1::withdrawCorrection() {
    if (!Command14.Visible()) return;
    Command14.setVisible(false);
    hideCorrectionStatus();
}

namespace {

// The text boxes a save reads, in the order their values are kept.
std::array<const ui::TextBox*, 21> recordTextBoxes(const Form1& f) {
    return {&f.Text1,  &f.Text2,  &f.Text3,  &f.Text4,  &f.Text5,  &f.Text8,  &f.Text12,
            &f.Text28, &f.Text29, &f.Text30, &f.Text31, &f.Text32, &f.Text33, &f.Text34,
            &f.Text35, &f.Text36, &f.Text37, &f.Text38, &f.Text39, &f.Text40, &f.Text41};
}

// Where each of the boxes stands among the values kept.
std::vector<int> placesOf(const Form1& f, std::initializer_list<const ui::TextBox*> some) {
    const auto boxes = recordTextBoxes(f);
    std::vector<int> places;
    for (const ui::TextBox* box : some) {
        const auto place = int(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
        Q_ASSERT(place < int(boxes.size()));
        places.push_back(place);
    }
    return places;
}

}  // namespace

QStringList Form1::recordBoxValues() const {
    // A picker entered empties itself and its card-face box to offer a fresh choice; left with
    // nothing typed or picked it shows again what it held. Until then the card holds that value,
    // not an empty one: what leaving it gives back is no typing, and nothing of it is lost.
    const auto offeredOnly = [](const ui::ComboBox& combo, const PickerKept& kept) {
        return combo.hasFocus() && combo.Text().isEmpty() && !kept.changed;
    };
    const bool bandOffered = offeredOnly(Combo1, bandKept), modeOffered = offeredOnly(Combo2, modeKept);
    // The same for QTH1 and the JCC box while the JCC picker offers a place in their stead.
    const bool jccOffer = jccOffered();
    const auto shownOrKept = [&](const ui::TextBox* box) {
        if (bandOffered && box == &Text4) return bandKept.face;
        if (modeOffered && box == &Text5) return modeKept.face;
        if (jccOffer && box == &Text33) return jccKept.qth1;
        if (jccOffer && box == &Text36) return jccKept.jcc;
        return box->Text();
    };
    QStringList values;
    for (const ui::TextBox* box : recordTextBoxes(*this)) values << shownOrKept(box);
    values << (bandOffered ? bandKept.text : Combo1.Text()) << (modeOffered ? modeKept.text : Combo2.Text()) << typedCardNumber;
    for (const ui::CheckBox* box : {&Check1, &Check2, &Check5, &Check6, &Check7, &Check8, &Check9, &Check10, &Check11, &Check12})
        values << QString::number(box->Value());
    // The design and the preset numbers as the save reads them: a label the postal view rewrote
    // as "4" holds what ABCGET showed as " 4".
    for (const ui::Label* label : {&Label35, &Label59, &Label60, &Label61, &Label67}) values << label->Caption().trimmed();
    return values;
}

bool Form1::typingPending() const {
    return (correctableRecord() != 0 || freshCardHeld) && recordBoxValues() != shownBoxValues;
}

void Form1::holdFreshCard() {
    shownBoxValues = recordBoxValues();
    freshCardHeld = true;
}

Form1::CardBeforeFill Form1::cardBeforeFill() const { return {recordBoxValues(), correctableRecord() != 0 || freshCardHeld}; }

void Form1::holdProgramFill(const CardBeforeFill& before) {
    if (!before.held) return holdFreshCard();
    const QStringList now = recordBoxValues();
    for (qsizetype i = 0; i < now.size() && i < before.values.size() && i < shownBoxValues.size(); ++i)
        if (now[i] != before.values[i]) shownBoxValues[i] = now[i];
    freshCardHeld = true;
}

bool Form1::askToGiveUpTyping(const QString& step, const QString& title) {
    const int recno = correctableRecord();
    if (recno == 0) {
        // A new contact not saved yet: its save is "QSL保存".
        const QString prompt = QStringLiteral("入力中の新しい交信はまだ保存されていません。\n"
                                              "保存せずに%1？（いいえ：入力を続けます）")
                                   .arg(step);
        return P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes;
    }
    const QString prompt = QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。\n"
                                          "訂正を保存せずに%2？（いいえ：訂正を続けます）")
                               .arg(sixDigits(recno), step);
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) return true;
    // Kept: the correction goes on, with its save at hand.
    if (!Command14.Visible()) offerCorrectionSave(QStringLiteral(" 訂正/保存 "));
    return false;
}

bool Form1::mayLeaveCorrection(const QString& step, const QString& title) {
    const QStringList heldBefore = shownBoxValues;
    if (!mayGiveUpTyping(step, title)) return false;
    // The typing let go goes at once: a step that then leaves the card where it is (a search
    // that finds nothing, a window opened beside it) would go on showing it as if the record held
    // it, and a later save would store it.
    if (int recno = correctableRecord(); recno != 0 && shownBoxValues != heldBefore) ABCGET(recno, M.sOWNCALL);
    return true;
}

bool Form1::mayGiveUpTyping(const QString& step, const QString& title) {
    // Whether "訂正/保存" is offered yet or not ("DATA入力" offers it at any time), what the user
    // changed on a stored record is a correction they may still save.
    if (!mayDropAddressTyping(step, title) || !mayDropPresetTyping(step, title)) return false;
    if (!typingPending()) return true;
    if (!askToGiveUpTyping(step, title)) return false;
    // Given up: the steps the one asked for takes on its way (the browser it moves) do not ask again.
    shownBoxValues = recordBoxValues();
    return true;
}

bool Form1::mayLeaveTypingBeside(std::initializer_list<const ui::TextBox*> keys, const QString& step, const QString& title) {
    if (!mayDropAddressTyping(step, title) || !mayDropPresetTyping(step, title)) return false;
    if (!typingPending()) return true;
    QStringList values = recordBoxValues();
    for (int i : placesOf(*this, keys)) values[i] = shownBoxValues.value(i);
    if (values == shownBoxValues) return true;
    return mayGiveUpTyping(step, title);
}

bool Form1::mayOverwriteTypingIn(std::initializer_list<const ui::TextBox*> overwritten, const QString& step, const QString& title) {
    if (!typingPending()) return true;
    const QStringList values = recordBoxValues();
    const std::vector<int> places = placesOf(*this, overwritten);
    if (std::all_of(places.begin(), places.end(), [&](int i) { return values[i] == shownBoxValues.value(i); })) return true;
    if (!askToGiveUpTyping(step, title)) return false;
    // Given up there; what was typed in the boxes the step keeps stays typed.
    for (int i : places) shownBoxValues[i] = values[i];
    return true;
}

bool Form1::dateTypedOnCard() const {
    if (Text28.Modified() || Text1.Modified()) return true;
    if (plat::text::TrimWide(Text28.Text()).isEmpty() || Text28.Text() == kDatePlaceholder) return false;
    if (correctableRecord() == 0 && !freshCardHeld) return false;
    const QStringList now = recordBoxValues();
    const auto places = placesOf(*this, {&Text1, &Text28});
    return std::any_of(places.begin(), places.end(), [&](int i) { return now[i] != shownBoxValues.value(i); });
}

bool Form1::mayStoreOverFaceTyping(int iNO, const QString& title) {
    using namespace plat::text;
    const auto sameText = [](const QString& face, const QString& panel, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
        return Trim(NarrowAscii(face)).compare(Trim(NarrowAscii(panel)), cs) == 0;
    };
    const auto wholeDay = [](std::optional<double> day) { return day ? std::optional<double>(std::floor(*day)) : std::nullopt; };
    const std::optional<QString> date = dateToStore(iNO);
    const auto dayStored = wholeDay(date ? DateValue(*date) : std::nullopt);
    // The card's date read as Enter reads it, or under the heading's century as the save reads
    // the panel's: either naming the day stored is that day.
    const auto dayShown = wholeDay(typedDay(Text1.Text()));
    const bool dateAgrees = (dayShown && dayShown == dayStored) || (date && storedDate(Left(Label22.Caption(), 2), Text1.Text()) == date);
    const std::optional<QString> timeShown = storedClockTime(Text2.Text());
    // The call correction's Enter puts the call, upper-cased and without a leading "*", into the
    // call box the save reads; the panel's name Enter puts the name into the card's name box.
    const QString callTyped = UCase(TrimWide(NarrowAscii(Text35.Text())));
    const QString callEntered = callTyped.startsWith(QLatin1Char('*')) ? Mid(callTyped, 2) : callTyped;
    // Each box beside what Enter would make of it where the save reads it; the mode goes there
    // upper-cased. The card face's contact row first, then the entry panel's corrections.
    const struct {
        ui::TextBox* box;
        const char* name;
        bool agrees;
        bool onTheCard;
    } row[] = {
        {&Text1, "DATE", dateAgrees, true},
        {&Text2, "TIME", timeShown && timeShown == timeToStore(iNO), true},
        {&Text3, "RST", sameText(Text3.Text(), Text30.Text()), true},
        {&Text4, "MHz", sameText(Text4.Text(), Combo1.Text()), true},
        {&Text5, "MODE", sameText(Text5.Text(), Combo2.Text(), Qt::CaseInsensitive), true},
        {&Text35, "コール訂正", callEntered == TrimWide(Text12.Text()), false},
        {&Text41, "名前訂正", TrimWide(Text41.Text()) == TrimWide(Text40.Text()), false},
    };
    QStringList onTheCard, inThePanel;
    ui::TextBox* first = nullptr;
    for (const auto& [boxOf, name, agrees, card] : row) {
        ui::TextBox& box = *boxOf;
        // Only the user's typing counts: what the program wrote there (the record shown, the
        // panel's mirror) is no value the user gave. An empty box is filled by Enter with the
        // value held.
        if (!box.Modified() || agrees || TrimWide(box.Text()).isEmpty()) continue;
        (card ? onTheCard : inThePanel) << QString::fromUtf8(name) + QStringLiteral("「") + TrimWide(box.Text()) + QStringLiteral("」");
        if (!first) first = &box;
    }
    if (!first) return mayStoreWithoutDeleteMark(iNO, title);
    QStringList named = inThePanel;
    if (!onTheCard.isEmpty()) named.prepend(QStringLiteral("カードの ") + onTheCard.join(QStringLiteral("、")));
    const QString prompt = QStringLiteral("%1はまだ Enter で渡していません。\n渡さずに保存しますか？（いいえ：入力を続けます）")
                               .arg(named.join(QStringLiteral("、")));
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) return mayStoreWithoutDeleteMark(iNO, title);
    first->setSelStart(int(first->Text().size()));
    first->SetFocus();
    return false;
}

bool Form1::mayStoreWithoutDeleteMark(int iNO, const QString& title) {
    using namespace plat::text;
    // The "*" before a corrected call puts up the delete banner, but the call is stored without it
    // and no save of this window sets the delete mark: a record not marked already would be stored
    // as a contact that is not deleted, whatever the banner said.
    const QString typed = UCase(TrimWide(NarrowAscii(Text35.Text())));
    if (!typed.startsWith(QLatin1Char('*')) || isDeletedCell(nameCellToStore(iNO, QString()))) return true;
    const QString prompt = QStringLiteral("コール訂正「%1」の「*」では削除印は付きません。交信は削除扱いにならず、コール %2 で保存されます。\n"
                                          "このまま保存しますか？（いいえ：保存しません）")
                               .arg(typed, TrimWide(Text12.Text()));
    if (P.MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, title) == ui::vbYes) return true;
    putCaretAtEnd(Text35);
    return false;
}

void Form1::leaveIssuedCard() {
    // The status "QSL保存" put up says a save is pending: it goes with the card.
    if (issuedCardShown && Label21.Caption() == kIssuedCardStatus) Label21.setVisible(false);
    issuedCardShown = false;
    P.Unload(QStringLiteral("Form22"));
}

}  // namespace plovane
