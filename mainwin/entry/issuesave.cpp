// Issuing the new card: "QSL保存" stamps it and opens the save window; "保存" there writes it as
// the next record (or over the placeholder of an empty log) and stores the settings.
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/entry/form22.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "store/logfile.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "store/settings.h"

#include <QFile>
#include <initializer_list>

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {

constexpr int kMostRecords = 999999;  // record and list numbers are six digits
const QString kSaveTitle = QStringLiteral("QSL保存");
const QString kNoCardNumberLeft = noCardNumberLeftText();

void hourglass(ui::Application& app, bool busy) {
    if (app.services().pointer) app.services().pointer->setHourglass(busy);
}

// The log can take a record: its file opens for writing (it is not created here).
bool logIsWritable(const QString& winPath) {
    if (winPath.isEmpty()) return false;
    QFile file(plat::fs::hostPath(winPath));
    return file.exists() && file.open(QIODevice::ReadWrite);
}

}  // namespace

void Form1::wireIssueSave() {
    Command2.onClick = [this] { Command2_Click(); };
    Command2.onMouseMove = [this](int, int, double, double) { Text12.setBackColor(kWhite); };
}

bool Form1::issuingCard() const { return M.sMODE == tag::HK || M.sMODE == tag::CR || shown.startedAfresh; }

// On exactly where a press stores a card: a card issued or a call searched, the prompt closed and
// the call taken by the search (a press with the call boxes empty only empties the call box).
void Form1::allowIssueSave() {
    const ui::Form* prompt = P.loadedForm(QStringLiteral("Form6"));
    Command2.setEnabled(issuingCard() && !(prompt && prompt->Visible()) && !Label87.Caption().isEmpty());
}

void Form1::Command2_Click() {
    P.Beep();
    // Browsing, the card shows a stored contact: stamped and appended it would be a copy of that
    // contact under a new card number.
    if (!issuingCard()) {
        Command2.setEnabled(false);
        return;
    }
    // A place the JCC picker offers to replace, with nothing picked, is still the card's.
    giveBackJccOffer();
    for (const char* name : {"Form6", "Form9", "Form14", "Form20", "Form15", "Form16"}) P.Unload(QString::fromLatin1(name));
    hourglass(P, true);
    if (Label87.Caption().isEmpty()) {
        Text12.setText(QString());
        Text12.SetFocus();
        hourglass(P, false);
        return;
    }
    // A numbered card past 999999 would get a number cut to six digits or one already issued: it is
    // not stamped (a contact without a card still is).
    if (Check8.Value() != ui::vbChecked && !logHoldsOnlyPlaceholder() && !cardNumberLeft(M.sQSLI[kLastCard])) {
        hourglass(P, false);
        P.MsgBox(kNoCardNumberLeft, ui::vbOKOnly + ui::vbExclamation, kSaveTitle);
        return;
    }
    // The call box retyped without Enter names another station than the call boxes of the card:
    // stamped, the card would store the call typed under the call shown.
    if (callTypedPastCallBoxes()) {
        hourglass(P, false);
        P.MsgBox(QStringLiteral("コール欄の「%1」はまだ Enter で渡していません。カードのコールは「%2」のままです。\n"
                                "コール欄で Enter を押して検索するか、コールを「%2」に戻してから保存してください。")
                     .arg(TrimWide(Text12.Text()), callBoxesText()),
                 ui::vbOKOnly + ui::vbExclamation, kSaveTitle);
        putCaretAtEnd(Text12);
        return;
    }
    M.sFINDCALL = Text12.Text();
    const CardBeforeFill before = cardBeforeFill();
    // Stamped, the card is a new contact: the record it was filled from (a hit picked, a call
    // searched) is no longer what it shows, and no correction is offered or written over that
    // record until a stored record is shown again.
    shown.startedAfresh = true;
    withdrawCorrection();
    // A contact without a card is shown and stored as "CardNO" and takes no card number.
    const bool noCard = Check8.Value() == ui::vbChecked;
    QString card = sixDigits(nextCardNumber(M.sQSLI[kLastCard]));
    if (noCard) card = QStringLiteral("CardNO");
    else if (logHoldsOnlyPlaceholder()) card = QStringLiteral("000001");
    Text6.setText(card);
    Label112.setCaption(card);
    putContactDay(contactNow());
    Text2.setText(contactTimeNow());
    Text29.setText(contactTimeNow());
    Label27.setCaption(sixDigits(M.iRECCNT));
    Label33.setCaption(sixDigits(M.iRECCNT));
    Text43.setText(sixDigits(M.iRECCNT));
    Label21.setVisible(true);
    paintStatus(Label21, kBlue);
    setStatus(kIssuedCardStatus);
    Check7.setValue(ui::vbUnchecked);
    // A card goes by internet; a contact without a card goes by no route.
    Check9.setValue(noCard ? ui::vbUnchecked : ui::vbChecked);
    for (ui::CheckBox* route : {&Check10, &Check11, &Check12}) route->setValue(ui::vbUnchecked);
    // What was typed before the stamp is the new contact's, still to be saved.
    holdProgramFill(before);
    openSaveWindow();
    hourglass(P, false);
}

void Form1::openSaveWindow() {
    Form22& save = P.form<Form22>();
    save.setTop(Height() - 2500);
    save.setLeft(Left() + 2800);
    save.namedCall = TrimWide(Text12.Text());
    save.Label4.setCaption(save.namedCall + QStringLiteral(" 局"));
    save.Show();
    save.Command1.SetFocus();
    issuedCardShown = true;
}

QString Form1::callBoxesText() const {
    QString shown;
    for (const ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) shown += box->Caption();
    return shown;
}

bool Form1::callTypedPastCallBoxes() const {
    if (!Text12.Modified()) return false;
    // The boxes as Enter fills them from the call: five for a five-letter call with a portable
    // suffix, the first six otherwise.
    const QString call = UCase(TrimWide(Text12.Text()));
    const QString boxed = Mid(call, 6, 1) == QLatin1String("/") ? Left(call, 5) : Left(call, 6);
    return boxed != UCase(callBoxesText());
}

// The card still on the window is the one the save window named, whichever road opened it (a
// new card, or a call searched in the call box): no road has left it since, it is still being
// issued, and the call box still holds that call.
bool Form1::cardIssuedFor(const QString& call) const {
    return issuedCardShown && issuingCard() && !call.isEmpty() && TrimWide(Text12.Text()) == call;
}

bool Form1::callRetypedSinceIssued(const QString& call) const {
    return issuedCardShown && issuingCard() && !call.isEmpty() && TrimWide(Text12.Text()) != call;
}

void Form1::tellCallRetyped(const QString& call) {
    P.MsgBox(QStringLiteral("コール欄が「%1」に書き換えられていて、保存の窓の「%2 局」と違います。保存しません。\n"
                            "コール欄を「%2」に戻すか、コール欄で Enter を押して検索し直してください。")
                 .arg(TrimWide(Text12.Text()), call),
             ui::vbOKOnly + ui::vbExclamation, kSaveTitle);
    putCaretAtEnd(Text12);
}

bool Form1::cardStillIssued(const QString& call) {
    if (cardIssuedFor(call)) return true;
    const QString named = call.isEmpty() ? QString() : QStringLiteral("（") + call + QStringLiteral("）");
    P.MsgBox(QStringLiteral("発行中のカード") + named + QStringLiteral("が画面にありません。保存しません。"), ui::vbOKOnly + ui::vbExclamation,
             kSaveTitle);
    return false;
}

void Form1::saveIssuedCard(const QString& call) {
    M.sQSLIFILE = M.sOWNCALL + QStringLiteral("QSLI.ini");
    M.sQSLDFILE = M.sOWNCALL + QStringLiteral("QSLD.dat");
    if (!cardStillIssued(call)) return;
    const QString log = logFilePath(M);
    const bool overPlaceholder = M.iRECCNT == 1 && placeholderOnly(log);
    // The save window leaves the main window usable: its date and time may have been retyped since
    // "QSL保存" stamped them.
    if (const QString why = refusalToStore(overPlaceholder ? 1 : M.iRECCNT + 1); !why.isEmpty()) {
        reportSaveFailure(why);
        return;
    }
    const bool saved = overPlaceholder ? saveOverPlaceholder(log) : appendIssuedCard(log);
    if (!saved) return;
    finishIssueSave();
}

bool Form1::placeholderOnly(const QString& log) {
    const QslRec first = LogFile(log).read(1);
    M.sREC[QslCol::CALL] = first.CALL;
    return isPlaceholderCall(TrimWide(first.CALL));
}

bool Form1::reportSaveFailure(const QString& why) {
    P.MsgBox(why + QStringLiteral("\nカードは保存されていません。"), ui::vbOKOnly + ui::vbCritical, kSaveTitle);
    return false;
}

bool Form1::appendIssuedCard(const QString& log) {
    // What can fail is checked before the count or the card number moves.
    if (M.iRECCNT >= kMostRecords) return reportSaveFailure(QStringLiteral("記録数が上限（999999）に達しています。"));
    if (Check8.Value() != ui::vbChecked && !cardNumberLeft(M.sQSLI[kLastCard])) return reportSaveFailure(kNoCardNumberLeft);
    if (!logIsWritable(log)) return reportSaveFailure(QStringLiteral("ログファイルに書き込めません。"));
    const int before = M.iRECCNT;
    const QString countBefore = M.sQSLI[kRecordCount], lastCardBefore = M.sQSLI[kLastCard];

    M.iRECCNT = before + 1;
    M.sQSLI[kRecordCount] = Str(M.iRECCNT);
    if (Check8.Value() != ui::vbChecked) {
        M.sQSLI[kLastCard] = sixDigits(nextCardNumber(M.sQSLI[kLastCard]));
        Text6.setText(M.sQSLI[kLastCard]);
        Label112.setCaption(M.sQSLI[kLastCard]);
    }
    M.iRECNO = M.iRECCNT;
    QString scratch = TrimWide(Left(Text12.Text(), 6));
    if (!ABCPUT(M.iRECNO, scratch)) {
        M.iRECCNT = before;
        M.iRECNO = before;
        M.sQSLI[kRecordCount] = countBefore;
        M.sQSLI[kLastCard] = lastCardBefore;
        Form8& tables = P.form<Form8>();
        for (ui::FlexGrid* t : {&tables.MSHFlexGrid2, &tables.MSHFlexGrid3}) t->setRows(logTableRows(before));
        return reportSaveFailure(QStringLiteral("ログファイルに書き込めませんでした。"));
    }
    // The record block and the status say the card is stored only once it is.
    Text43.setText(sixDigits(M.iRECCNT));
    Label33.setCaption(QString::number(M.iRECCNT));
    Label27.setCaption(QString::number(M.iRECCNT));
    Text43.setBackColor(kWhite);
    Label33.setBackColor(kWhite);
    paintStatus(Label21, 0xFF80FF);
    setStatus(QStringLiteral(" 追加保存OK "));
    for (const char* name : {"Form4", "Form5", "Form22"}) P.Unload(QString::fromLatin1(name));
    showSavedCardWindow();
    browseToNewest(true);
    Command5.setEnabled(true);
    Command5.SetFocus();
    Command27.setEnabled(true);
    Command24.setEnabled(false);
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kWhite);
    storeSettingsAfterAppend();
    return true;
}

void Form1::showSavedCardWindow() {
    setHeight(9150);
    setBackColor(kWhite);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame3, &Frame2, &Frame7, &Label21}) c->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Frame4, &Picture2}) c->setVisible(true);
    HScroll2.setEnabled(true);
    blackenEntryTexts();
}

void Form1::blackenEntryTexts() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text6, &Text12, &Text35, &Text40, &Text41, &Label84, &Label85,
                                                              &Label86, &Label87, &Label88, &Label89, &Label112})
        c->setForeColor(kBlack);
}

void Form1::storeSettingsAfterAppend() {
    // The record display has refilled the own-station block, so this keeps the stored values.
    M.sQSLI[kOwnZip] = Mid(Text14.Text(), 2, 8);
    M.sQSLI[kOwnQth] = Text15.Text();
    M.sQSLI[kOwnName] = TrimWide(Text16.Text());
    M.sQSLI[kOwnCall] = TrimWide(Text17.Text());
    M.sQSLI[kOwnMail] = Text18.Text();
    M.sQSLI[kOwnHomePage] = Text19.Text();
    M.sQSLI[kOwnJcc] = Text44.Text();
    M.sQSLI[kOwnGridLocator] = Text45.Text();
    const double now = P.services().clock->Now();
    M.sQSLI[kStartStamp] = FormatDate(now, QStringLiteral("yyyy/mm/dd")) + QLatin1Char(' ') + FormatDate(now, QStringLiteral("hh:mm:ss"));
    const QString station = stationFilePath(M);
    const bool stationWritten = !station.isEmpty() && writeSettingsFile(station, M.sQSLI, kStationItems);
    const int n = M.iRECCNT;
    if (n >= 500) {
        const QString from = QString::number(n - 500), to = Str(n), fromBlank = Str(n - 500);
        const std::pair<int, QString> items[] = {{5, QStringLiteral("500")}, {10, from}, {11, to},     {12, fromBlank}, {13, to},
                                                 {14, QStringLiteral("1")},   {15, QStringLiteral("500")}, {16, fromBlank}, {17, to}};
        for (const auto& [item, value] : items) M.sQSLSET[size_t(item)] = value;
    }
    M.sQSLSET[kPrefix] = M.sOWNCALL;
    M.sQSLSET[kOpName] = M.sOWNNAME;
    M.sQSLSET[kSetVersion] = M.sVER;
    M.sQSLSET[kRecordTotal] = sixDigits(n);
    const bool setWritten = writeSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems);
    if (!stationWritten || !setWritten)
        P.MsgBox(QStringLiteral("設定ファイルに書き込めませんでした。カードは保存されています。"), ui::vbOKOnly + ui::vbExclamation, kSaveTitle);
}

// An empty log's placeholder record becomes the first card; the count stays 1.
bool Form1::saveOverPlaceholder(const QString& log) {
    if (!logIsWritable(log)) return reportSaveFailure(QStringLiteral("ログファイルに書き込めません。"));
    const std::array<QString, 201> itemsBefore = M.sQSLI;
    const QString totalBefore = M.sQSLSET[kRecordTotal];
    M.sQSLI[kLastRecNo] = QStringLiteral("000001");
    M.sQSLI[kFirstYear] = QStringLiteral("000001");
    M.sQSLSET[kRecordTotal] = QStringLiteral("000001");
    if (Check8.Value() != ui::vbChecked) {
        M.sQSLI[kLastCard] = QStringLiteral("000001");
        Text6.setText(QStringLiteral("000001"));
        Label112.setCaption(QStringLiteral("000001"));
    }
    Text43.setText(QStringLiteral("1"));
    Label33.setCaption(QStringLiteral("1"));
    M.iRECCNT = 1;
    M.iRECNO = 1;
    QString scratch;
    if (!ABCPUT(M.iRECNO, scratch)) {
        M.sQSLI = itemsBefore;
        M.sQSLSET[kRecordTotal] = totalBefore;
        return reportSaveFailure(QStringLiteral("ログファイルに書き込めませんでした。"));
    }
    // The last card number reaches the station file at once: other handlers read the file whole
    // and would otherwise hand out "000001" a second time.
    const QString station = stationFilePath(M);
    if (station.isEmpty() || !writeSettingsFile(station, M.sQSLI, kStationItems))
        P.MsgBox(QStringLiteral("設定ファイルに書き込めませんでした。カードは保存されています。"), ui::vbOKOnly + ui::vbExclamation, kSaveTitle);
    M.iRECNO = M.iRECCNT;
    ABCGET(M.iRECNO, M.sOWNCALL);
    return true;
}

void Form1::finishIssueSave() {
    setHeight(9150);
    for (ui::CommandButton* b : {&Command1, &Command3, &Command4, &Command5, &Command6, &Command18, &Command26, &Command27, &Command28})
        b->setEnabled(true);
    Command5.setCaption(QStringLiteral("QSL発行"));
    Command14.setEnabled(false);
    Command24.setEnabled(false);
    Label21.setVisible(false);
    Label55.setVisible(false);
    if (Check8.Value() != ui::vbChecked) Label65.setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &Frame3, &Frame7}) c->setVisible(false);
    setBackColor(kWhite);
    Frame4.setVisible(true);
    HScroll1.setEnabled(false);
    HScroll2.setEnabled(true);
    browseToNewest(false);
    giveBackBrowseTools();
    blackenEntryTexts();
    Command5.SetFocus();
    Show();
    M.sMODE = tag::F0;
    M.sMODE2 = tag::F0;
    allowIssueSave();
}

void Form1::cancelIssuedCard() {
    for (const char* name : {"Form5", "Form6", "Form22"}) P.Unload(QString::fromLatin1(name));
    Text12.setBackColor(kWhite);
    for (ui::Label* box : {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89}) box->setBackColor(kWhite);
    Command5.setEnabled(true);
    Command5.setCaption(QStringLiteral("QSL発行"));
    Command14.setEnabled(false);
    Label21.setVisible(false);
    Command24.setEnabled(false);
    M.iRECNO = M.iRECCNT;
    ABCGET(M.iRECNO, M.sOWNCALL);
    Text43.setBackColor(kWhite);
    Text43.setForeColor(kBlue);
    Label27.setBackColor(kWhite);
    Label27.setForeColor(kBlue);
    Label27.setCaption(QString::number(M.iRECCNT));
    Label33.setBackColor(kWhite);
    Label33.setForeColor(kBlue);
    Label55.setVisible(false);
    blackenEntryTexts();
    HScroll1.setEnabled(false);
    HScroll2.setEnabled(true);
    browseToNewest(false);
    giveBackBrowseTools();
    P.Unload(QStringLiteral("Form4"));
    Timer3.setEnabled(true);
    for (ui::CommandButton* b : {&Command1, &Command3, &Command4, &Command5, &Command6, &Command18, &Command26, &Command27, &Command28})
        b->setEnabled(true);
    Show();
    M.sMODE = tag::F0;
    M.sMODE2 = tag::F0;
    // Nothing is issued any more: the window browses the newest record.
    allowIssueSave();
}

// The save window's buttons.
void Form22::wire() {
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Frame1.onMouseMove = [this](int, int, double, double) { Show(); };
}

void Form22::Command1_Click() {
    // The window goes first; the save runs with it closed, so nothing of it is used after.
    Plovane& app = P;
    Form1& main = app.form<Form1>();
    const QString call = namedCall;
    // The card is still on the window under another call typed in its call box: the window stays
    // for the call to be put back or searched.
    if (main.callRetypedSinceIssued(call)) return main.tellCallRetyped(call);
    // Asked with the window still open: kept, the typing is handed over and "保存" pressed again.
    if (main.cardIssuedFor(call) && !main.mayStoreOverFaceTyping(M.iRECCNT + 1, kSaveTitle)) return;
    app.Unload(*this);
    main.saveIssuedCard(call);
}

void Form22::Command2_Click() { P.form<Form1>().cancelIssuedCard(); }

// Only one of the two buttons is usable after a press, so a slip cannot hit the wrong one.
void Form22::Command3_Click() {
    const bool saveOn = !Command1.Enabled();
    Command1.setEnabled(saveOn);
    Command2.setEnabled(!saveOn);
}

}  // namespace plovane
