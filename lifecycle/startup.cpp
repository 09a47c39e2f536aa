// The start-up's order of steps, its first-entry set-up, its checks and its closing steps.
#include "lifecycle/startup.h"

#include "jcc/form4.h"
#include "store/jcclistload.h"
#include "lifecycle/archiver.h"
#include "platform/ui/hourglass.h"
#include "store/items.h"
#include "lifecycle/restoreswitch.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/itemnumber.h"
#include "store/logfile.h"
#include "store/qslrec.h"
#include "store/stationset.h"

namespace plovane::lifecycle {

using namespace plat::text;

namespace {

// The screen must show at least 1024 by 768 pixels.
constexpr int kSmallestWidth = 1024, kSmallestHeight = 768;

}  // namespace

StartUp::StartUp(Form1& form) : f(form), P(static_cast<Plovane&>(form.app())), M(P.module1) {}

void StartUp::run()
{
    ui::Hourglass busy(P);
    try {
        steps();
    } catch (const StartUpStopped& stop) {
        endWith(startUpFailed(stop.reason));
    }
}

void StartUp::steps()
{
    firstEntry();
    // The watch never shows its design texts: the window is made anew on every way back to it,
    // in the era form of the start.
    f.drawWatchDate(Weekday(P.services().clock->Now()), false);
    completeRecordedRestore();
    if (M.sMODE2 == u"List8") {
        reEntry();
        closingSteps();
        return;
    }
    const bool inPlace = plat::fs::FileExists(settingsFilePath(M));
    // A start in place skips the normal start's checks, but the windows are laid out for the
    // screen: it is measured on every start.
    if (inPlace) checkScreen();
    if (inPlace || normalStart()) {
        if (loadSettings()) {
            checkWorkMarker();
            loadLog();
            showCurrentRecord();
            titleWindow();
            deriveFileNames();
            sideWindows();
            storeCounts();
            titleTexts();
            cardPicture();
            dateLine();
            showTitle();
        }
    }
    archiverOffer();
    closingSteps();
}

// Only the first load of the window in a process: later loads keep every table and value.
void StartUp::firstEntry()
{
    if (!M.sBITS.isEmpty()) return;
    M.sJCCA.fill(QString());
    M.sJCCC.fill(QString());
    M.sQSLI.fill(QString());
    M.sQSLSET.fill(QString());
    M.sQSLSETQ.fill(QString());
    M.sREC.fill(QString());
    M.sTODAY = today();
    M.sMODE = M.sMODE2 = QStringLiteral("ST");
    applyLayout(M, findLayout(MarkerSearch::InstallX86Only));
    M.sQSLI[kBits] = M.sBITS;
}

// The working files come back from the work folder and the machine is checked; false when the
// first-run set-up screen took over instead.
bool StartUp::normalStart()
{
    startArchiverInstall(true);
    M.sQSLI[kStartStamp] = M.sTODAY + u' ' + DateText(P.services().clock->Time());
    checkScreen();
    f.Move(itemNumber(kWindowLeft), itemNumber(kWindowTop));
    readTemplate();
    if (!plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kQslsetBak))) {
        checkInstallMarker();
        askAboutStationWithoutSettingsCopy();
        openSetUp();
        return false;
    }
    const QString betweenRun = M.sTMPDIR + QString::fromUtf16(kQslsetBak);
    require(readSettingsFile(betweenRun, M.sQSLSET, kQslsetItems), QStringLiteral("%1 を読めません").arg(betweenRun));
    M.sOWNCALL = M.sQSLSET[kPrefix];
    M.sMODE2 = QStringLiteral("BK");
    bringWorkingFilesIn(false);
    restorePictures();
    askToStart();
    checkJccLists();
    checkRuntime();
    return true;
}

// The set-up screen, on the first run and for a set-up begun and never saved ("SETUP" in the
// program settings): its "終　了" is off, for there is no station yet that the exit could write,
// copy or put away; it would only rewrite the unfinished settings file.
void StartUp::openSetUp()
{
    f.Command17.setEnabled(false);
    f.Label41.setCaption(M.sVER);
    M.iRECCNT = 1;
    f.ABCSET(M.iRECCNT);
}

// No install marker in either layout while a station lies in the "(x86)" folders: the start took
// layout "32" for want of the marker and finds no station there, but the station is not gone, the
// install set is incomplete. The set-up would begin another station beside it, so the user is told
// what is missing and how to lay the set out again, and the start ends with every file as it lies.
void StartUp::checkInstallMarker()
{
    if (!findLayout(MarkerSearch::Install).isEmpty()) return;
    const QString marker = QString::fromUtf16(kInstallMarker64);
    const QString installFolder = marker.left(marker.lastIndexOf(u'\\') + 1);
    const QString work = QString::fromUtf16(kWorkMarker64);
    const QString workFolder = work.left(work.lastIndexOf(u'\\') + 1);
    QStringList station;
    for (const QString& path : {installFolder + QString::fromUtf16(kQslsetIni), workFolder + QString::fromUtf16(kQslsetBak)})
        if (plat::fs::FileExists(path)) station << path;
    if (!station.isEmpty()) endWith(installSetIncomplete(marker, station));
}

// The work folder's marker is how the card-size button and Brondaxel find the folders; without it
// each would end the program. It is the install folder's marker copied (the set-up made it so), so
// a missing one is made again from that and the user told, before any card is worked on; one that
// cannot be made is named with what the user can do.
void StartUp::checkWorkMarker()
{
    const QString marker = M.sTMPDIR + QString::fromUtf16(kMarkerName);
    if (plat::fs::FileExists(marker)) return;
    const QString source = M.sAPPDIR + QString::fromUtf16(kMarkerName);
    const bool made = plat::fs::FileExists(source) && plat::fs::FileCopy(source, marker);
    const Message m = workMarkerMissing(marker, source, made);
    P.MsgBox(m.prompt, m.style, m.title);
}

// A station's own files found without the settings copy "QSLSET.bak" (deleted by the user or
// another program) make the start look like a first run, and the set-up would begin a new station
// and set this one aside. So before anything else the user is told what is missing, where the
// station's files and copies of the settings lie, and chooses: Yes goes on to the set-up of a new
// station, No ends the start with every file as it lies.
// A set-up's save writes the program settings last, so one that was killed or failed leaves the
// new station's files without them. Its log is then the install set's empty log as the set-up
// copies it: no contact of the user's lies among the files, and the set-up, which sets them aside
// and says where, is offered as on a first run without a question.
bool StartUp::leftByAnUnfinishedSetUp(const QStringList& found) const
{
    const QString emptyLog = M.sAPPDIR + QString::fromUtf16(kTemplateLog);
    for (const QString& path : found)
        if ((path.endsWith(QString::fromUtf16(kLogBakBase)) || path.endsWith(QString::fromUtf16(kLogDatBase))) &&
            !plat::fs::SameBytes(path, emptyLog))
            return false;
    return true;
}

QStringList StartUp::describedStationFiles(const QStringList& found) const
{
    QStringList described;
    for (const QString& path : found)
        described << (path.endsWith(QString::fromUtf16(kLogBakBase)) || path.endsWith(QString::fromUtf16(kLogDatBase))
                          ? QStringLiteral("%1（ログ、%2 件）").arg(path).arg(plat::fs::FileLen(path) / kQslRecLength)
                          : path);
    return described;
}

void StartUp::askAboutStationWithoutSettingsCopy()
{
    const QStringList found = stationFilesWithoutSettings(M.sAPPDIR, M.sTMPDIR);
    if (found.isEmpty() || leftByAnUnfinishedSetUp(found)) {
        askAboutLogsSetAside();
        return;
    }
    const QString settingsCopy = M.sTMPDIR + QString::fromUtf16(kQslsetBak);
    const Message m = stationWithoutSettingsCopy(settingsCopy, describedStationFiles(found),
                                                 stationCopies(M.sPFDIR, M.sTMPDIR, QString(), {}));
    if (P.MsgBox(m.prompt, m.style, m.title) != ui::vbYes) endProgram();
}

// A set-up's save sets the earlier station's files aside in a dated folder before it makes the
// new station's: one killed or stopped between leaves a first run whose earlier log lies only
// there, never named again (the save that would have said so did not end). Such logs holding
// contacts are named with their counts before the set-up: No ends the start with every file as
// it lies.
void StartUp::askAboutLogsSetAside()
{
    const QString emptyLog = M.sAPPDIR + QString::fromUtf16(kTemplateLog);
    QStringList logs;
    for (const QString& path : logsInDatedFolders(M.sPFDIR, M.sTMPDIR))
        if (!plat::fs::SameBytes(path, emptyLog))
            logs << QStringLiteral("%1（ログ、%2 件）").arg(path).arg(plat::fs::FileLen(path) / kQslRecLength);
    if (logs.isEmpty()) return;
    const Message m = earlierLogsSetAside(logs, M.sTMPDIR);
    if (P.MsgBox(m.prompt, m.style, m.title) != ui::vbYes) endProgram();
}

// Program settings naming no station ("SETUP") in the install folder are a set-up begun and never
// saved, or a file put there by hand or by a copy; a station the work folder holds (its settings
// copy naming it, or its own files) would be set aside by the set-up's save without a word, so it
// is named first, as for a lost settings copy: Yes goes on to the set-up, No ends the start with
// every file as it lies.
void StartUp::askAboutStationBesideUnsavedSetUp(const QString& setUpFile)
{
    const QString settingsCopy = M.sTMPDIR + QString::fromUtf16(kQslsetBak);
    QString call;
    if (!plat::fs::FileExists(settingsCopy) || !settingsFileProblems(settingsCopy, &call).isEmpty()
        || call == QStringView(kSetupPrefix))
        call.clear();
    const QStringList found = stationFilesWithoutSettings(M.sAPPDIR, M.sTMPDIR);
    if (call.isEmpty() && (found.isEmpty() || leftByAnUnfinishedSetUp(found))) return;
    QStringList described = describedStationFiles(found);
    if (!call.isEmpty()) described.prepend(settingsCopy);
    // Without the settings copy, the files themselves say where they lie and whose they are.
    bool inWork = !call.isEmpty(), inInstall = false;
    QStringList calls;
    for (const QString& path : found) {
        (path.startsWith(M.sAPPDIR, Qt::CaseInsensitive) ? inInstall : inWork) = true;
        if (!call.isEmpty()) continue;
        const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
        for (const char16_t* base : {kLogBakBase, kLogDatBase, kStationBakBase, kStationIniBase})
            if (name.endsWith(QString::fromUtf16(base), Qt::CaseInsensitive)) {
                const QString owner = name.chopped(QStringView(base).size());
                if (!owner.isEmpty() && !calls.contains(owner)) calls << owner;
            }
    }
    if (call.isEmpty()) call = calls.join(QStringLiteral("・"));
    const QString folder = inWork && inInstall ? QStringLiteral("作業フォルダとインストールフォルダ")
                           : inInstall          ? QStringLiteral("インストールフォルダ")
                                                : QStringLiteral("作業フォルダ");
    const Message m = stationBesideUnsavedSetUp(setUpFile, call, folder, described,
                                                stationCopies(M.sPFDIR, M.sTMPDIR, QString(), {settingsCopy, {}, {}}));
    if (P.MsgBox(m.prompt, m.style, m.title) != ui::vbYes) endProgram();
}

// The archiver's install batch when the archiver is missing; at the start only when the batch is
// there, at the offer after the load whatever happens.
void StartUp::startArchiverInstall(bool onlyWhenPresent)
{
    if (plat::fs::FileExists(archiverPath(M))) return;
    const QString batch = archiverInstallBatch(M);
    if (onlyWhenPresent && !plat::fs::FileExists(batch)) return;
    require(P.services().shell->start(batch, QString(), plat::sys::vbMinimizedFocus),
            QStringLiteral("%1 を起動できません").arg(batch));
}

// The size is kept as its text "W X H" for the windows' layouts; the check compares the numbers
// (as text, 1280 X 1024 would sort below 1024 X 768 and 800 X 600 above it).
void StartUp::checkScreen()
{
    plat::sys::Screen& screen = *P.services().screen;
    M.sSCREEN = screen.sizeText();
    if (screen.width() < kSmallestWidth || screen.height() < kSmallestHeight) endWith(screenTooSmall());
}

void StartUp::readTemplate()
{
    const QString path = M.sAPPDIR + QString::fromUtf16(kTemplateQslset);
    if (!plat::fs::FileExists(path)) {
        M.sMODE2 = QStringLiteral("F0");
        return;
    }
    require(readSettingsFile(path, M.sQSLSETQ, kQslsetItems), QStringLiteral("%1 を読めません").arg(path));
    M.sOWNCALL = M.sQSLSETQ[kPrefix];
    M.sMODE2 = QStringLiteral("UP");
}

void StartUp::askToStart()
{
    if (M.sMODE == u"SK") return;
    const Message m = startQuestion(M.sVER);
    if (P.MsgBox(m.prompt, m.style, m.title) != ui::vbYes) endProgram();
    if (!plat::fs::FileExists(settingsFilePath(M))) bringWorkingFilesIn(false);
    f.Hide();  // the title screen shows it again
}

// A list that is missing, does not fit its table or is not whole (cut short, garbled) stops the
// start with the reason: the picker would offer empty or wrong blocks.
void StartUp::checkJccLists()
{
    if (const QString why = loadJccListsOrSayWhy(M); !why.isEmpty()) endWith(jccListsUnusable(why));
    fillJccBlockList(P.form<Form4>(), M);
}

// The grid and the window parts are built into the program; what it takes from the system at
// run time is the Japanese calendar of the date line, so that is the part checked here.
void StartUp::checkRuntime()
{
    if (M.sBITS == u"64") M.sSYSDIR = QStringLiteral("c:\\Windows\\sysWow64\\");
    else if (M.sBITS == u"32") M.sSYSDIR = QStringLiteral("c:\\Windows\\system32\\");
    else endWith(runtimeMissing(QStringLiteral("フォルダ配置 ") + M.sBITS));
    if (EraName(DateSerial(2019, 5, 1)) != u"令和") endWith(runtimeMissing(QStringLiteral("和暦の暦データ")));
}

void StartUp::archiverOffer()
{
    require(offerArchiverInstall(P), QStringLiteral("%1 を起動できません").arg(archiverInstallBatch(M)));
}

void StartUp::closingSteps()
{
    if (f.Top() < 0 || f.Left() < 0) f.Move(0, 0);
    else f.Move(itemNumber(kWindowLeft), itemNumber(kWindowTop));
    M.sMODE = QStringLiteral("ST");
    M.sMODE2 = QStringLiteral("F0");
    // No record picked yet: the newest, so that the first detailed list lists the newest records.
    if (CInt(Val(M.sPKREC)) == 0) M.sPKREC = Str(M.iRECCNT);
    M.sSORTST = QStringLiteral("OFF");
    M.sQSLI[kExitMark] = QStringLiteral("XX");
}

// A restore that a crash interrupted is finished (or, never recorded, undone) before any path
// reads the working files.
void StartUp::completeRecordedRestore()
{
    if (M.sTMPDIR.isEmpty()) return;
    FinishedRestore finished;
    const QString problem = settleInterruptedRestore(M, &finished);
    if (!problem.isEmpty()) endWith(restoreSwitchUnfinished(problem));
    // The user asked for the restore before the crash; he learns that it stands, and where the
    // data it replaced lies, as after a restore that was not interrupted.
    if (!finished.keptIn.isEmpty()) {
        const Message m = restoredKeepingReplaced(finished.keptIn, LogFile(finished.keptLog).count(), true);
        P.MsgBox(m.prompt, m.style, m.title);
    }
}

void StartUp::endWith(const Message& m)
{
    P.MsgBox(m.prompt, m.style, m.title);
    endProgram();
}

// Ends at once, without the exit's file handling: the working files stay where they are.
void StartUp::endProgram()
{
    P.Unload(f);
    P.End();
}

int StartUp::itemNumber(int item) const { return windowPlaceItem(M.sQSLI[item]); }

QString StartUp::today() const { return FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd")); }

}  // namespace plovane::lifecycle
