// "スタート" of the title screen (into the card view with the newest record, the mouse tool
// offered) and the tool-row toggle "D↓"/"D↑" with the converter button.
#include "mainwin/form1.h"

#include "jcc/form4.h"
#include "store/jcclistload.h"
#include "store/items.h"
#include "store/outsideprograms.h"
#include "lifecycle/setup.h"
#include "lifecycle/startup.h"
#include "store/stationset.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/settings.h"
#include "store/itemnumber.h"

namespace plovane {

using namespace plat::text;
using namespace lifecycle;

namespace {

constexpr int kListWindow = 500;

void setPointerBusy(Plovane& P, bool busy)
{
    if (P.services().pointer) P.services().pointer->setHourglass(busy);
}

// The JCC picker is made ready beside the card, hidden, so that it opens in place.
void placeJccPicker(Plovane& P, const Form1& main)
{
    Form4& picker = P.form<Form4>();
    picker.Move(main.Left() + main.Width() + 10, main.Top(), 2560, 6760);
    picker.Hide();
}

// The files "スタート" is about to read into its tables, checked first as the start checks them:
// a file cut short would be read with its lost items empty and written back whole (the presets,
// bands and modes gone from a file every later start takes as whole). The road stops, naming the
// file and where the whole copies lie, and changes nothing. True when it stopped. Pressed again
// after "TOP" the start reads no file, and a file is written from the whole table then.
bool settingsFilesNotTaken(Plovane& P, const Module1& M)
{
    const QString settings = settingsFilePath(M);
    if (M.itemsInUse || !plat::fs::FileExists(settings)) return false;
    QString call;
    QStringList problems = settingsFileProblems(settings, &call);
    const QString station = call.isEmpty() ? QString() : stationPath(M.sAPPDIR, call, QString::fromUtf16(kStationIniBase));
    const StationFiles files{settings, station, QString()};
    if (!files.station.isEmpty() && plat::fs::FileExists(files.station)) problems << stationFileProblems(files.station);
    if (problems.isEmpty()) return false;
    setPointerBusy(P, false);
    P.MsgBox(settingsFilesNotTakenText(problems, stationCopies(M.sPFDIR, M.sTMPDIR, call, files),
                                       QStringLiteral("ファイルは変更していません。「スタート」を中止します　Yes（OK) ")),
             ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground, QString::fromUtf16(kSettingsFilesNotTakenTitle));
    return true;
}

}  // namespace

void Form1::wireStartButton()
{
    Command15.onClick = [this] { Command15_Click(); };
    Command27.onClick = [this] { Command27_Click(); };
    onResize = [this] { nameToolRowButton(); };
}

void Form1::nameToolRowButton() { Command27.setCaption(toolRowShown() ? QStringLiteral("D↑") : QStringLiteral("D↓")); }

void Form1::Command15_Click()
{
    if (ui::Form* era = P.loadedForm(QStringLiteral("Form23"))) P.Unload(*era);
    setPointerBusy(P, true);
    const QString bits = findLayout(MarkerSearch::Install);
    if (applyLayout(M, bits)) M.sQSLI[kBits] = bits;
    if (settingsFilesNotTaken(P, M)) return;
    showWorkingScreen();
    placeJccPicker(P, *this);
    if (loadJccListsOrTell(P)) fillJccBlockList(P.form<Form4>(), M);
    offerMouseTool();
    setPointerBusy(P, false);
    QStringList unwritten;
    const int count = readStationForStart(unwritten);
    settleListWindow(count, unwritten);
    openWorkingWindow(count);
    showNewestRecord(count);
    lifecycle::endTitleBanner(*this);
    Show();
    M.sMODE = QStringLiteral("ST");
    M.sMODE2 = QStringLiteral("F0");
    setPointerBusy(P, false);
    // The card view works from the items in memory; the files take them at their next write.
    if (!unwritten.isEmpty())
        P.MsgBox(settingsFilesNotWrittenText(unwritten), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("スタート"));
}

void Form1::showWorkingScreen()
{
    M.sBANNER = QStringLiteral("O");
    Label79.setBackColor(0xFFFFFF);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label65, &Frame2, &Frame3, &Frame7}) c->setVisible(false);
    Frame1.setVisible(true);
    // "TOP" hid the card face's name box: the card shows its record with the name it is
    // addressed to.
    Text40.setVisible(true);
    Label57.setVisible(true);
    // "TOP" left whatever entry or search was running: the card browses, a new card can begin.
    Command5.setCaption(QStringLiteral("新規発行"));
    Command5.setEnabled(true);
    Command24.setEnabled(false);
    setBackColor(0xFFFFFF);
    Frame4.setLeft(Frame3.Width() - 80);
    Frame4.setVisible(true);
    // Layout "B" hides the no-card box with the title; the save reads it, so the card screen
    // shows it (and its label) in either layout.
    Check8.setVisible(true);
    Label63.setVisible(true);
    Picture2.setVisible(true);
    Command15.setEnabled(true);
    M.sSRCHST = QStringLiteral("XXXXX");
}

// The mouse tool is started when it is installed; otherwise its installer is copied and started
// only when it lies in the install folder, and the question that follows starts the tool only
// when it is there by then, else says that it is not available.
void Form1::offerMouseTool()
{
    if (startMouseTool(P)) return;
    installMouseTool(P);
    const int answer = P.MsgBox(QStringLiteral("Varnixを起動します？ はい(Y) / いいえ(N)\r\rVarnixを起動します??\r"),
                                ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground,
                                QStringLiteral("     Varnix解凍(Mus) "));
    if (answer == ui::vbYes && !startMouseTool(P)) tellMouseToolUnavailable(P);
}

// Both settings files read (when the program's is there) and the station file written back;
// gives the record count. A file not written is added to unwritten. Pressed again after "TOP",
// the start keeps the items the run holds: the files hold only what was written, not what the
// run keeps for its next write (the clock form) nor what a failed write left out (told then),
// whose older count and card number would have the next card written over the newest record
// under a number already given.
int Form1::readStationForStart(QStringList& unwritten)
{
    int count = M.iRECCNT;
    const bool fromFiles = !M.itemsInUse;
    if (plat::fs::FileExists(settingsFilePath(M))) {
        if (fromFiles) readSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems);
        M.sOWNCALL = TrimWide(M.sQSLSET[kPrefix]);
        M.sVER = Label49.Caption();
        count = recordNumberItem(M.sQSLSET[kRecordTotal]);
        rebuildStationFileNames(M);
        if (fromFiles && !M.sQSLIFILE.isEmpty()) readSettingsFile(M.sAPPDIR + M.sQSLIFILE, M.sQSLI, kStationItems);
        if (FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd")) >= u"2019-05-01")
            M.sQSLSET[kEraSetting] = M.sQSLI[kEraName] = QStringLiteral("令和");
        takeOwnStationItems(M);
        count = recordNumberItem(M.sQSLI[kRecordCount]);
        M.sCOUNT = blankNumber(count);
    }
    const QString station = M.sAPPDIR + M.sQSLIFILE;
    if (!M.sQSLIFILE.isEmpty() && !writeSettingsFile(station, M.sQSLI, kStationItems)) unwritten << station;
    M.iRECCNT = count;
    M.itemsInUse = true;
    return count;
}

void Form1::settleListWindow(int count, QStringList& unwritten)
{
    if (count <= kListWindow) {
        M.iLSTTO = count;
        M.iLSTFROM = 1;
        M.sQSLSET[kRecordTotal] = blankNumber(count);
    } else {
        M.sQSLSET[kListSize] = QStringLiteral("500");
        for (int item : {kLoadFrom, kF7From, kF8From}) M.sQSLSET[item] = blankNumber(count - kListWindow);
        for (int item : {kLoadTo, kF7To, kWinSize2, kF8To, kRecordTotal}) M.sQSLSET[item] = blankNumber(count);
        M.sQSLSET[kPageOne] = QStringLiteral("1");
        M.iLSTFROM = recordNumberItem(M.sQSLSET[kLoadFrom]);
        M.iLSTTO = recordNumberItem(M.sQSLSET[kLoadTo]);
    }
    if (!writeSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems)) unwritten << settingsFilePath(M);
}

void Form1::openWorkingWindow(int count)
{
    const bool few = count < 11;
    if (few) Command27.setEnabled(true);
    Command11.setEnabled(!few);
    Command28.setEnabled(!few);
    Move(Left(), Top(), 11960, 9120);
    Picture2.Move(6160, 260);
    Picture2.setVisible(true);
    Timer5.setEnabled(false);
    Timer6.setEnabled(true);
    Show();
    nameToolRowButton();
    const QString call = M.sOWNCALL;
    const bool ownPrefix = call.startsWith(u'7') || call.startsWith(u'J') || call.startsWith(u'8');
    if ((Len(call) == 5 || Len(call) == 6) && ownPrefix && count > 2)
        for (ui::CommandButton* b : {&Command11, &Command21, &Command22, &Command28}) b->setEnabled(true);
    Label65.setVisible(true);
    Label65.setEnabled(true);
}

// The placeholder of a new log is shown as record 1 with a new card's flags; a log with
// contacts shows its newest.
void Form1::showNewestRecord(int count)
{
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const bool placeholder = log.Rows() > 1 && TrimWide(log.TextMatrix(1, QslCol::CALL)) == QStringView(kPlaceholderCall);
    if (placeholder) {
        M.iRECNO = 1;
        for (ui::CheckBox* c : {&Check1, &Check3, &Check5}) c->setValue(ui::vbChecked);
        for (ui::CheckBox* c : {&Check2, &Check4, &Check6}) c->setValue(ui::vbUnchecked);
    } else {
        M.iRECNO = count;
    }
    ABCGET(M.iRECNO, M.sOWNCALL);
    Text43.setText(sixDigits(count));
    Label27.setCaption(sixDigits(count));
    Label33.setCaption(QString::number(count));
    // The record number is the record shown, never the bar's value: the bar holds at most 32767,
    // and on a longer log its value names another record than the newest.
    if (count > kBrowserLimit) {
        placeRecordBrowser(count, M.iRECNO);
        return;
    }
    HScroll2.setEnabled(true);
    HScroll2.setMin(1);
    HScroll2.setMax(std::max(count, 1));
    HScroll2.setValue(count);
}

// The bottom tool row opened (height 10040) or closed (9150), as the window shows it now: many
// roads set the window's height, and a press must never be spent on a row already so.
void Form1::Command27_Click()
{
    P.Beep();
    M.sPKREC = Text43.Text();
    if (!toolRowShown()) {
        setHeight(kToolRowOpenHeight);
        Line13.setVisible(true);
        Timer6.setEnabled(true);
    } else {
        setHeight(kToolRowClosedHeight);
        Command27.setEnabled(true);
        Line13.setVisible(false);
    }
    nameToolRowButton();
    const QString ampm = UCase(Right(Text29.Text(), 2));
    if (ampm == u"PM" || ampm == u"AM") {
        M.sCLOCK = M.sQSLI[kClockMode];
        const bool twelve = M.sCLOCK == u"12";
        Check14.setValue(twelve ? ui::vbChecked : ui::vbUnchecked);
        Check13.setValue(twelve ? ui::vbUnchecked : ui::vbChecked);
    }
    M.sVER = Label49.Caption();
    Label95.setCaption(M.sVER);
    if (plat::fs::FileExists(M.sAPPDIR + QStringLiteral("LogList.csv"))) Command31.setEnabled(true);
    Form7& detail = P.form<Form7>();
    detail.MSHFlexGrid1.setFocusRect(ui::flexFocusNone);
    detail.MSHFlexGrid1.setHighLight(ui::flexHighlightAlways);
    detail.MSHFlexGrid1.setSelectionMode(ui::flexSelectionByRow);
    detail.Frame2.setEnabled(true);
    Show();
    Command28.setEnabled(true);
    Command28.SetFocus();
}

}  // namespace plovane
