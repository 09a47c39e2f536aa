// ABCGET: shows one record of the log table on the main window (card face, entry panel, own
// block, flags, presets, design and record navigation), in the order whose nested change
// handlers the window relies on.
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/card/presetrows.h"
#include "mainwin/entry/form5.h"
#include "mainwin/form1.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/modetags.h"

#include <initializer_list>

namespace plovane {

using namespace plat::text;

namespace {

constexpr ui::Color kBlack = 0x000000;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kRed = 0x0000FF;

// The name as its boxes show it: the whole name, without the delete mark and the blank before it
// (the card is addressed to this name).
QString shownName(const QString& nameCell) {
    return TrimWide(isDeletedCell(nameCell) ? Mid(nameCell, 2) : nameCell);
}

// A preset number from two characters of the presets cell, with the row's fallback.
int presetNumber(const QString& presets, int pos, int base, bool oneIsEmpty) {
    const int n = int(Val(Mid(presets, pos, 2)));
    return (n == 0 || (oneIsEmpty && n == 1)) ? base + 1 : n;
}

}  // namespace

void Form1::ABCGET(int& iNO, QString& sKORU) {
    if (sKORU == QLatin1String("SETUP")) return;
    ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    // Without a number the card is shown again. When it holds a stored record, that record is
    // what it shows again, read from its row and kept in hand: the work row carries besides what
    // other handlers leave in it (a design's code in the address cell, the last row a list or a
    // search went over, a name typed in the address window), none of it this contact's.
    const int inHand = iNO >= 1 ? iNO : shownRecord();
    const bool sameCard = inHand >= 1 && inHand == shownRecord();
    if (inHand >= 1) {
        // A number past the log's last row (a damaged or stale number) shows nothing new.
        if (inHand > M.iRECCNT || inHand >= log.Rows()) return;
        log.setCols(22);
        log.setRows(M.iRECCNT + 3);
        for (int c = 1; c <= 21; ++c) M.sREC[c] = log.TextMatrix(inHand, c);
    }
    // A banner left from another record (a search's count, a mark) does not stand over this one;
    // a message of the moment keeps its time, which the time box below would stop.
    if (bannerSpeaksOfARecord() && !recordBanner->records.contains(inHand)) takeDownEntryBanner();
    const bool momentRunning = Timer4.Enabled() && Label65.Visible() && !bannerSpeaksOfARecord();
    // The card shows this record now: what was opened or offered for the card before goes.
    leaveShownCard(inHand);
    const QslRow cell = M.sREC;
    // The detailed list's drawing held while the card fills; a list that is not open is not
    // created for it (closing the list shows a record).
    auto* list = static_cast<Form7*>(P.loadedForm(QString::fromUtf8(Form7::kName)));
    if (list) list->MSHFlexGrid1.setRedraw(false);

    if (M.sMODE == QLatin1String("HK") && cell[QslCol::NAME].startsWith(kDeleteMark)) {
        P.Beep();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Text6, &Text12, &Text35, &Text40, &Text41, &Label84, &Label85,
                                                                  &Label86, &Label87, &Label88, &Label89, &Label112})
            c->setForeColor(kBlack);
    }

    const QString call = bareCall(cell[QslCol::CALL]);
    M.sREC[QslCol::CALL] = call;
    Text12.setText(call);

    showRecordDate(cell[QslCol::DATE]);

    Text3.setText(Left(cell[QslCol::HRS], 3));
    Text4.setText(cell[QslCol::MHZ]);
    Text5.setText(cell[QslCol::MODE]);
    Text6.setText(cell[QslCol::CARDNO]);
    Text8.setText(cell[QslCol::POWER]);

    showOwnStationItems(sameCard);
    Picture3.setVisible(true);
    loadPostalFrame();
    Picture5.setVisible(true);

    // An empty band is shown empty too: the band of the record shown before must not stay in
    // the picker, where a save would store it into this record.
    const QString band = Trim(cell[QslCol::MHZ]);
    Combo1.setText(band.isEmpty() ? band : band.rightJustified(5, QLatin1Char(' ')));
    const QString mode = Trim(cell[QslCol::MODE]);
    Combo2.setText(mode.isEmpty() ? mode : QLatin1Char(' ') + mode);

    Check8.setValue(ui::vbUnchecked);

    // A 7N or 8N call is shown in the status label. Its card number is not put into the tag: the
    // tag holds the record a road comes back to, and a card number read there as a record number
    // would bring another station's record onto the card.
    if (call.startsWith(QLatin1String("7N")) || call.startsWith(QLatin1String("8N"))) {
        Label21.setVisible(true);
        setStatus(QLatin1Char(' ') + TrimWide(call) + QLatin1Char(' '));
    }

    ui::Label* boxes[] = {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89};
    for (int i = 0; i < 6; ++i) boxes[i]->setCaption(Mid(call, i + 1, 1));

    const bool twelveHours = M.sQSLI[kClockMode] == QLatin1String("12");
    const QString time = twelveHours ? cell[QslCol::TIME] : Left(cell[QslCol::TIME], 5);
    const QString shownTime = Format(time, twelveHours ? QStringLiteral("hh:mm AM/PM") : QStringLiteral("hh:mm"));
    Text2.setText(shownTime);
    Text29.setText(shownTime);
    if (momentRunning && Label65.Visible()) Timer4.setEnabled(true);

    showFlags(cell[QslCol::FLAGS], inHand);
    showPresets(cell[QslCol::PRESETS], sameCard);

    Label112.setCaption(Trim(cell[QslCol::CARDNO]));
    showDeleteMark(isDeletedCell(cell[QslCol::NAME]), inHand);
    Text12.setAlignment(ui::vbCenter);
    if (M.sMODE == QLatin1String("CR") || M.sMODE == QLatin1String("SK")) Text12.setText(call);
    if (Check8.Value() == ui::vbChecked)
        for (ui::CheckBox* c : {&Check9, &Check10, &Check11, &Check12}) c->setValue(ui::vbUnchecked);

    Text30.setText(Left(cell[QslCol::HRS], 3));
    Text31.setText(Left(cell[QslCol::MRS], 3));
    Text32.setText(cell[QslCol::POSTAL]);
    Text33.setText(cell[QslCol::QTH1]);
    Text34.setText(cell[QslCol::QTH2]);
    Text35.setText(call);
    Text36.setText(cell[QslCol::JCC]);
    Text37.setText(cell[QslCol::GL]);
    Text38.setText(cell[QslCol::MEMO1]);
    Text39.setText(cell[QslCol::MEMO2]);

    const QString nameCell = cell[QslCol::NAME];
    const QString name = shownName(nameCell);
    Text40.setText(name);
    Text41.setText(name);
    Text40.setAlignment(ui::vbCenter);
    Text41.setAlignment(ui::vbCenter);

    // The number box names the record shown, and the hit list highlights its line (or none): the
    // card, the box and the list never name three different contacts.
    auto* hits = static_cast<Form5*>(P.loadedForm(QString::fromUtf8(Form5::kName)));
    if (iNO >= 1) Text43.setText(sixDigits(iNO));
    else if (hits && hits->Visible()) Text43.setText(Format(M.sHITNO[1], QStringLiteral("00000#")));
    else Text43.setText(sixDigits(iNO));
    if (hits && inHand >= 1) hits->highlightRecord(inHand);
    Label27.setCaption(sixDigits(M.iRECCNT));
    Label33.setCaption(QString::number(iNO));
    const QString design = cell[QslCol::DESIGN];
    Label79.setCaption(Left(design, 1));
    Label112.setCaption(Trim(cell[QslCol::CARDNO]));
    static const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                      QStringLiteral("E")};
    int k = 1;
    for (int i = 0; i < 5; ++i)
        if (design == letters[i]) k = i + 1;
    // A missing picture leaves the box empty rather than showing another station's card.
    putSmallDesignPicture(k, sKORU);
    Label35.setCaption(letters[k - 1]);
    Label79.setCaption(letters[k - 1]);

    shown = {inHand, Text40.Text(), Text12.Text(), nameCell, cell[QslCol::CALL], cell[QslCol::CARDNO], cell[QslCol::FLAGS]};
    rememberShownDateAndTime(cell[QslCol::DATE], cell[QslCol::TIME]);
    keepContactTime(cell[QslCol::DATE], cell[QslCol::TIME], keptTimeInUtc);
    smallViewDesign = design;
    typedCardNumber.clear();
    shownBoxValues = recordBoxValues();
    // In a new card's issue the record shown is the model of the new contact.
    freshCardHeld = M.sMODE == tag::HK;
    // The detailed list highlights the record the card shows, as the hit list does.
    if (auto* open = static_cast<Form7*>(P.loadedForm(QString::fromUtf8(Form7::kName)))) {
        if (inHand >= 1) open->highlightRecord(inHand);
        open->MSHFlexGrid1.setRedraw(true);
    }
}

void Form1::bindBannerTo(int recno) { recordBanner = RecordBanner{Label65.Caption(), {recno}}; }

void Form1::bindBannerToHits(int hits) {
    QList<int> records;
    for (int hit = 1; hit <= hits && hit < int(M.sHITNO.size()); ++hit) records << int(Val(M.sHITNO[hit]));
    recordBanner = RecordBanner{Label65.Caption(), records};
}

// Another caption put up since is not the one bound.
bool Form1::bannerSpeaksOfARecord() const {
    return recordBanner && Label65.Visible() && Label65.Caption() == recordBanner->caption;
}

bool Form1::deleteBannerShown() const {
    const QString& c = Label65.Caption();
    return c == u"削 除 フアイル" || c == u"削除フアイル" || c == u"削除ファイル";
}

void Form1::showDeleteMark(bool marked, int recno) {
    // The call correction's "*" puts up a banner of its own spelling without marking the texts: a
    // record shown without the mark takes it down as well.
    const bool deleteBanner = deleteBannerShown();
    if (!marked && !deleteMarkShown && !deleteBanner) return;
    if (marked || deleteMarkShown) {
        const std::pair<ui::Control*, ui::Color> texts[] = {
            {&Text6, kBlack}, {&Text12, kBlack}, {&Text35, kBlack}, {&Text40, kBlue}, {&Text41, kBlue}, {&Label112, kBlue},
        };
        for (const auto& [control, own] : texts) control->setForeColor(marked ? kRed : own);
    }
    deleteMarkShown = marked;
    if (marked) {
        // The browser's own banner for the record ("削除フアイル", with its timer) stays.
        Label65.setVisible(true);
        if (!deleteBanner) Label65.setCaption(QStringLiteral("削 除 フアイル"));
        bindBannerTo(recno >= 0 ? recno : shown.recno);
    } else if (deleteBanner) {
        Label65.setVisible(false);
        Label65.setCaption(QString());
    }
}

// The date boxes hold "yy/mm/dd"; the heading's first two characters are the century a save puts
// before them.
void Form1::showRecordDate(const QString& dateCell) {
    Text1.setText(Mid(dateCell, 3, 8));
    Text28.setText(Mid(dateCell, 3, 8));
    const QString heading = Left(dateCell, 2) + QStringLiteral("'  DATE");
    Label22.setCaption(heading);
    Label4.setCaption(heading);
}

void Form1::showFlags(const QString& flags, int recno) {
    Check7.setValue(Mid(flags, 1, 1) == QLatin1String("U") ? ui::vbChecked : ui::vbUnchecked);
    // The route's box, and none for "X" or a letter no box stands for: such a letter is kept by
    // the save as long as no route box is ticked. A route ticked takes the no-card box off.
    const QString route = Mid(flags, 6, 1);
    const std::pair<const char*, ui::CheckBox*> routes[] = {{"I", &Check9}, {"D", &Check10}, {"J", &Check11}, {"T", &Check12}};
    bool routed = false;
    for (const auto& [letter, box] : routes) {
        const bool on = route == QLatin1String(letter);
        box->setValue(on ? ui::vbChecked : ui::vbUnchecked);
        routed = routed || on;
    }
    // Otherwise the no-card box follows the no-card letter alone: a card whose route was dropped
    // (route "X") still has its number, and shown as a no-card contact its next save would lose it.
    const bool noCard = !routed && Mid(flags, 2, 1) == QLatin1String("N");
    Check8.setValue(noCard ? ui::vbChecked : ui::vbUnchecked);
    Label69.setForeColor(noCard ? kRed : kBlue);
    if (noCard && M.sBANNER != QLatin1String("N")) {
        Label65.setVisible(true);
        Label65.setEnabled(true);
        Label65.setForeColor(kRed);
        Label65.setCaption(QStringLiteral("QSL NO Card"));
        Timer4.setEnabled(true);
        bindBannerTo(recno);
    } else if (Label65.Caption().compare(QLatin1String("QSL NO Card"), Qt::CaseInsensitive) == 0) {
        // The banner of a no-card record shown before (or of the view switch's, in capitals): this
        // record's time box has stopped the timer that would have taken it down, and it would
        // stand over this record.
        Label65.setVisible(false);
        Label65.setCaption(QString());
    }
    const bool confirm = Mid(flags, 3, 1) == QLatin1String("C");
    Check1.setValue(confirm ? ui::vbChecked : ui::vbUnchecked);
    Check2.setValue(confirm ? ui::vbUnchecked : ui::vbChecked);
    // The date and time shown, and kept for the zone presses, are in the record's own zone.
    contactTimeInUtc = keptTimeInUtc = Mid(flags, 4, 1) != QLatin1String("J");
    showZoneOfTimeShown();
    const bool pse = Mid(flags, 5, 1) == QLatin1String("P");
    Check5.setValue(pse ? ui::vbChecked : ui::vbUnchecked);
    Check6.setValue(pse ? ui::vbUnchecked : ui::vbChecked);
}

void Form1::showPresets(const QString& presets, bool sameCard) {
    for (int r = 0; r < 4; ++r) {
        const PresetRow row = presetRow(r);
        // A pair of 0 gives the row's first item; for every row but Rig a pair of 1 does too.
        M.iSLOT = presetNumber(presets, 1 + 2 * r, row.base, r != 0);
        // A damaged record's number outside the row's items shows the row's first item.
        if (M.iSLOT < row.base + 1 || M.iSLOT > row.base + 9) M.iSLOT = row.base + 1;
        // The card's own record shown again after its save: a preset being typed over stays for
        // its Enter, as the rest of the card stays as saved.
        const bool keepTyped = sameCard && row.picker.Value() == M.iSLOT && presetLineTyped(r);
        if (!keepTyped) card::showPresetLine(*this, r, M.sQSLI[M.iSLOT]);
        row.picker.setMin(row.base + 1);
        row.picker.setMax(row.base + 9);
        row.picker.setValue(M.iSLOT);
        row.index.setCaption(Str(M.iSLOT - row.base));
    }
}

}  // namespace plovane
