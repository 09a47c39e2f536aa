// The exit from the main window and the list mode's "END" buttons: settings written, the working
// files copied into the work folder and packed when no whole archive exists, the station's
// working files removed, the program ended.
#include "mainwin/form1.h"

#include "lifecycle/archiver.h"
#include "lifecycle/editortyping.h"
#include "lifecycle/exit.h"
#include "store/items.h"
#include "lifecycle/messages.h"
#include "lifecycle/setup.h"
#include "lifecycle/startup.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/stationset.h"
#include "store/itemnumber.h"

namespace plovane {

namespace lifecycle {

using namespace plat::text;

namespace {

class ExitSequence {
public:
    explicit ExitSequence(Plovane& program, ExitButton from = ExitButton::MainWindow)
        : P(program), M(P.module1), from_(from) {}

    [[noreturn]] void run()
    {
        P.Beep();
        // Without its station file the exit writes the program settings only and ends.
        const bool found = applyLayout(M, findLayout(MarkerSearch::Install));
        if (found && !saveAndPutAway()) {
            tellUnwritten();
            P.End();
        }
        cleanUpInstaller();
        if (from_ != ExitButton::MainWindow && (packed_ || !found)) removeListStage();
        P.End();
    }

private:
    // False when the station file is missing: nothing is copied, packed or deleted then.
    bool saveAndPutAway()
    {
        if (!takeSettingsWhenUnknown()) return false;
        // Program settings that were never read (and are not on disk to be read) are not written.
        if (!namesStation(M.sQSLSET, kPrefix)) return false;
        rebuildStationFileNames(M);
        const QString station = stationFilePath(M);
        const bool readStation = !stationTableRead(M) && !station.isEmpty() && plat::fs::FileExists(station);
        if (readStation && notTaken(stationFileProblems(station))) return false;
        M.sCOUNT = blankNumber(M.iRECCNT);
        setProgramItems();
        write(settingsFilePath(M), M.sQSLSET, kQslsetItems);
        if (station.isEmpty() || !plat::fs::FileExists(station)) return false;
        if (readStation && !readSettingsFile(station, M.sQSLI, kStationItems)) return false;
        setStationItems();
        write(station, M.sQSLI, kStationItems);
        tellUnwritten();
        const bool copied = copyForNextStart();
        if (plat::fs::FileExists(M.sAPPDIR + QString::fromUtf16(kTemplateQslset))) plat::fs::Kill(M.sAPPDIR + QStringLiteral("*.qsl"));
        const bool packed = wholeArchiveInPlace() || (!workingFilesUnfit_ && stageAndPack());
        packed_ = packed;
        if (copied) removeWorkingFiles();
        if (plat::fs::FileExists(M.sAPPDIR + cardSmallName(1))) {
            plat::fs::Kill(M.sAPPDIR + QStringLiteral("qsl352y*.jpg"));
            plat::fs::Kill(M.sAPPDIR + QStringLiteral("QSL522T*.JPG"));
        }
        if (from_ == ExitButton::MainWindow && packed && plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kStageQslset)))
            removeStage();
        return true;
    }

    // The program settings are read when the run never loaded them: the whole write that follows
    // would otherwise replace the file's own call and lists with empty items (after a set-up, the
    // table stays empty until the start button reads the file). False, said, when the file is
    // not whole: nothing is written, copied or deleted then.
    bool takeSettingsWhenUnknown()
    {
        const bool tableEmpty = M.sQSLSET[kPrefix].isEmpty();
        if ((!M.sOWNCALL.isEmpty() && !tableEmpty) || !plat::fs::FileExists(settingsFilePath(M))) return true;
        if (notTaken(settingsFileProblems(settingsFilePath(M)))) return false;
        readSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems);
        if (!M.sOWNCALL.isEmpty()) return true;
        M.sOWNCALL = TrimWide(M.sQSLSET[kPrefix]);
        M.sVER = M.sQSLSET[kSetVersion];
        M.iRECCNT = recordNumberItem(M.sQSLSET[kRecordTotal]);
        return true;
    }

    // A settings file the exit would read into its table and write back is taken only whole: one
    // cut short would be written with its lost items empty and copied over the work folder's
    // whole copy. True, after naming the file and where its copies lie, when it is not; the
    // working files then stay in the install folder as they are, where the next start names them.
    bool notTaken(const QStringList& problems)
    {
        if (problems.isEmpty()) return false;
        const StationFiles files{settingsFilePath(M), stationFilePath(M), logFilePath(M)};
        const QString call = TrimWide(M.sOWNCALL.isEmpty() ? M.sQSLSET[kPrefix] : M.sOWNCALL);
        P.MsgBox(settingsFilesNotTakenText(problems, stationCopies(M.sPFDIR, M.sTMPDIR, call, files),
                                           QStringLiteral("設定ファイルは書き戻さず、作業ファイルはインストールフォルダに残して終了します　Yes（OK) ")),
                 ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground, QString::fromUtf16(kSettingsFilesNotTakenTitle));
        return true;
    }

    // A run that never read the station file (the start stopped before it) holds only the
    // layout and the start stamp in its table: written whole, it would replace the station's
    // own name, QTH, call, start date and last card number with empty items.
    static bool stationTableRead(const Module1& M) { return namesStation(M.sQSLI, kOwnCall); }

    void setProgramItems()
    {
        const int n = M.iRECCNT;
        if (n >= 500) {
            const QString from = blankNumber(n - itemNumber(M.sQSLSET[kListSize]));
            const QString values[] = {from, M.sCOUNT, from, M.sCOUNT, QStringLiteral("1"), M.sCOUNT, from, M.sCOUNT};
            for (int i = 0; i < 8; ++i) M.sQSLSET[kLoadFrom + i] = values[i];
        }
        M.sQSLSET[kSetVersion] = M.sVER;
        M.sQSLSET[kRecordTotal] = n < 500 ? Format(double(n), QStringLiteral("00000#")) : M.sCOUNT;
        M.sQSLSET[kEraSetting] = QStringLiteral("令 和");
    }

    void setStationItems()
    {
        M.sQSLI[kBits] = M.sBITS;
        M.sQSLI[kVersionText] = M.sVER;
        M.sQSLI[kRecordCount] = M.sCOUNT;
        M.sQSLI[kDeletedCount] = QStringLiteral("0");
        for (int item : {kDeletedList, kDeletedList2, 100, kPickNo, kPickRec}) M.sQSLI[item] = QString();
        for (int item = kCopyRecord; item <= kCopyListNo; ++item) M.sQSLI[item] = QString();
        // The list bar's exit keeps the date the program last took.
        if (from_ != ExitButton::ListBar || M.sTODAY.isEmpty())
            M.sTODAY = FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
        if (Val(M.sQSLI[kF8Year]) < 2010) M.sQSLI[kF8Year] = QString::number(int(Val(Left(M.sTODAY, 4))) - 5);
        M.sQSLI[kLastCard] = QStringLiteral("1");
        M.sQSLI[kExitMark] = QStringLiteral("XX");
    }

    // The working trio copied over the between-run copies. False, after saying so, when one
    // could not be copied: the working files then stay in the install folder, where the next
    // start reads them in place, instead of being deleted without a copy. A working file that is
    // not whole (a log cut short, emptied or garbled during the run, a settings file of another
    // station) replaces nothing: every copy, the archive among them, stays as it is, and the next
    // start names the file and asks.
    bool copyForNextStart()
    {
        const QString call = TrimWide(M.sOWNCALL);
        const Replacement copies[] = {
            {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kQslsetBak), FileKind::Settings, -1, call},
            {stationFilePath(M), stationPath(M.sTMPDIR, call, QString::fromUtf16(kStationBakBase)), FileKind::Station, -1, call},
            {logFilePath(M), stationPath(M.sTMPDIR, call, QString::fromUtf16(kLogBakBase)), FileKind::Log, M.iRECCNT, {}},
        };
        const ReplaceOutcome outcome = replaceChecked(copies, ReplaceWay::Copy);
        if (outcome.done()) return true;
        if (!outcome.unfit.isEmpty()) {
            workingFilesUnfit_ = true;
            const QString kept = untouchedBackups(M, earlierArchiveKept(M), true);
            show(workingFilesNotWhole(notReplacedText(outcome),
                                      QStringLiteral("作業ファイルはインストールフォルダに残して終了します。")
                                          + (kept.isEmpty() ? QString() : kept + u'。')
                                          + QStringLiteral("次の起動でこのファイルを確かめます")));
            return false;
        }
        show(workingFilesKept({outcome.failed}));
        return false;
    }

    // Only a whole archive is a backup the exit may leave as it is. One cut short (by a pack the
    // program did not live to finish, or left so by the batch) counts as none: the pack sets it
    // aside while it runs, drops it for a whole archive and puts it back when it makes none, so
    // the next exit packs again. A whole archive such a pack set aside comes back in place first:
    // it is the backup, and setting the cut one aside would go over it.
    bool wholeArchiveInPlace()
    {
        const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
        if (!putBackSetAsideArchive(M)) {
            cannotPack_ = QStringLiteral("作業フォルダの %1 を %2 に戻せません")
                              .arg(QString::fromUtf16(kArchiveAside), QString::fromUtf16(kArchiveName));
            return false;
        }
        return plat::fs::FileExists(archive) && archiveFault(archive).isEmpty();
    }

    // The stage of unprefixed copies is packed into the archive by the pack batch. True when the
    // batch ended well and the archive is there; otherwise the stage is kept and the user told.
    // A stage copy that fails stops the backup before the batch: the stage would hold an older
    // run's copy (or none), and the archive would be made from it as a good backup. The stage
    // stays a set that belongs together: a copy that cannot be written replaces none of it, and
    // one that could not be put in place after others were drops the stage, whose files would
    // otherwise be this run's settings beside an older log.
    bool stageAndPack()
    {
        if (!cannotPack_.isEmpty()) return tellNotPacked(cannotPack_, true);
        const ReplaceOutcome staged = stageWorkingFiles(M);
        if (!staged.done()) {
            if (staged.replaced > 0) removeStage();
            return tellNotPacked(staged.unfit.isEmpty() ? staged.failed : staged.unfit.join(u'\r'), staged.replaced == 0);
        }
        show(backupReady());
        const QString problem = runPackBatch(P);
        if (problem.isEmpty()) return true;
        const QString aside = setAsideArchiveLine(M);
        return tellNotPacked(aside.isEmpty() ? problem : problem + u'。' + aside, false);
    }

    // False, after saying why no archive was made and which stage files stay (an earlier exit's
    // set when this one replaced none of it).
    bool tellNotPacked(const QString& problem, bool earlierSet)
    {
        QStringList kept;
        for (const char16_t* name : {kStageQslset, kStageStation, kStageLog})
            if (plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(name))) kept << QString::fromUtf16(name);
        show(backupFailed(problem, kept, earlierSet));
        return false;
    }

    void removeStage() { plat::fs::Kill(M.sTMPDIR + QString::fromUtf16(kStagePattern)); }

    // Only this station's working files: another call sign's files lying in the install folder
    // belong to a log this run never copied, so they are left where they are. The settings file
    // goes last: while it is there, the next start reads the files in place and takes back from
    // the work folder any that a crash left deleted. So a file that cannot be deleted (marked
    // read-only, or held by another program) stops the deletes there, with the settings file in
    // place, and the user is told: the work folder's copies would otherwise meet the file left
    // behind at the next start, which could not tell which of the two is the station's.
    void removeWorkingFiles()
    {
        for (const QString& path : {logFilePath(M), stationFilePath(M), settingsFilePath(M)}) {
            if (path.isEmpty() || !plat::fs::FileExists(path)) continue;
            plat::fs::Kill(path);
            if (plat::fs::FileExists(path)) return show(workingFileNotRemoved(path));
        }
    }

    void cleanUpInstaller()
    {
        if (plat::fs::FileExists(QStringLiteral("C:\\TEMP\\CARD\\setup.exe"))) plat::fs::Kill(QStringLiteral("C:\\TEMP\\CARD\\*.*"));
        if (plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kTemplateQslset))) plat::fs::Kill(M.sTMPDIR + QStringLiteral("*.qsl"));
    }

    // The list mode's stage: the unprefixed settings, station and log copies; the program
    // settings' between-run copy stays.
    void removeListStage()
    {
        if (plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kStageStation))) removeStage();
    }

    void write(const QString& path, std::span<const QString> table, int count)
    {
        if (!writeSettingsFile(path, table, count)) unwritten_ << path;
    }

    // Said once, after the writes and before anything is copied or packed: the exit goes on, for
    // the user asked to end and the log is not touched by these files.
    void tellUnwritten()
    {
        if (unwritten_.isEmpty()) return;
        show(settingsNotWrittenAtExit(unwritten_));
        unwritten_.clear();
    }

    void show(const Message& m) { P.MsgBox(m.prompt, m.style, m.title); }

    Plovane& P;
    Module1& M;
    ExitButton from_;
    bool packed_ = false;
    QString cannotPack_;              // why no pack may run: a whole set-aside archive could not go back
    bool workingFilesUnfit_ = false;  // a working file is not whole: nothing is copied or packed
    QStringList unwritten_;
};

}  // namespace

void runExit(Plovane& P, ExitButton from) { ExitSequence(P, from).run(); }

// The program ends over the contact editors' boxes: what the user typed there and has not saved
// is asked for first, before anything is written.
void exitAsking(Plovane& P, ExitButton from)
{
    if (mayDropEditorTyping(P, QStringLiteral("保存せずに終了しますか？（いいえ：入力を続けます）"))) runExit(P, from);
}

}  // namespace lifecycle

void Form1::Command17_Click() { lifecycle::exitAsking(P, lifecycle::ExitButton::MainWindow); }

void Form8::Command5_Click() { lifecycle::exitAsking(P, lifecycle::ExitButton::ListWindow); }

void Form10::Command9_Click() { lifecycle::exitAsking(P, lifecycle::ExitButton::ListBar); }

// The press comes before the click, so the window's place is on disk before the exit starts.
void Form1::Command17_MouseDown(int Button, int Shift, double X, double Y) {
    M.sQSLI[kWindowTop] = QString::number(Top());
    M.sQSLI[kWindowLeft] = QString::number(Left());
    // A station table that was never read is not written (the settings files' own rule).
    const QString station = stationFilePath(M);
    if (!station.isEmpty()) writeSettingsFile(station, M.sQSLI, kStationItems);
}

}  // namespace plovane
