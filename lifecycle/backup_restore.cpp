// The backup window's restore: the archive unpacked by the unpack batch, the unpacked files put
// in place of the working files (the replaced ones kept in a dated folder), settings and log
// reloaded.
#include "lifecycle/form18.h"

#include "lifecycle/archiver.h"
#include "lifecycle/editortyping.h"
#include "platform/ui/hourglass.h"
#include "store/items.h"
#include "lifecycle/messages.h"
#include "lifecycle/restoreswitch.h"
#include "lifecycle/setup.h"
#include "lifecycle/startup.h"
#include "store/stationset.h"
#include "lists/stats/form9.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"
#include "store/itemnumber.h"
#include "store/logcheck.h"
#include "store/logfile.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace plovane {

using namespace lifecycle;
using namespace plat::text;

namespace {

constexpr ui::Color kLightCyanFixed = 0xFFFF00;  // palette colour 11, the list's headings

int ask(Plovane& P, const Message& m) { return P.MsgBox(m.prompt, m.style, m.title); }

QString today(Plovane& P) { return FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd")); }

struct Put {
    QString unpacked, working;
};

std::array<Put, 3> unpackedTrio(const Module1& M) {
    return {{
        {M.sTMPDIR + QString::fromUtf16(kQslsetBak), settingsFilePath(M)},
        {M.sTMPDIR + QString::fromUtf16(kStageStation), stationFilePath(M)},
        {M.sTMPDIR + QString::fromUtf16(kStageLog), logFilePath(M)},
    }};
}

// The archive must be this station's: another call's settings would name files this run does
// not have, and its log would be written under this station's name. Settings that are not whole
// name no station: they are told as what they are, and their bytes are never shown as a call.
QString otherStation(const Module1& M) {
    const QString settings = M.sTMPDIR + QString::fromUtf16(kQslsetBak);
    if (!plat::fs::FileExists(settings)) return QStringLiteral("QSLSET.bak を読めません");
    QString call;
    if (const QStringList problems = settingsFileProblems(settings, &call); !problems.isEmpty())
        return problems.join(QStringLiteral("、"));
    if (call == M.sOWNCALL) return QString();
    return QStringLiteral("保存DATAは別の局 %1 のものです").arg(call);
}

// The unpacked log must hold whole records only, at least one: an empty or cut archive put in
// place would leave the user without his log (and the count at 0). "" when it can be used.
QString unpackedLogProblem(const QString& path) {
    const LogFile log(path);
    const qint64 size = std::max<qint64>(plat::fs::FileLen(path), 0);
    if (log.count() == 0)
        return QStringLiteral("解凍したログ %1 に交信の記録が 1 件もありません（%2 バイト）。保存DATAが空か壊れています")
            .arg(path)
            .arg(size);
    if (log.strayBytes() > 0)
        return QStringLiteral("解凍したログ %1 の最後の記録が途中で切れています（%2 件と %3 バイト）。保存DATAが壊れています")
            .arg(path)
            .arg(log.count())
            .arg(log.strayBytes());
    return QString();
}

}  // namespace

void Form18::Command2_Click() {
    P.Unload(*this);
    ui::Hourglass busy(P);
    M.sOWNCALL = TrimWide(M.sQSLI[kOwnCall]);
    rebuildStationFileNames(M);
    M.sMODE2 = QStringLiteral("ListS");
    M.sSORTST.clear();
    restoreFromArchive();
    M.sSORTST.clear();
    P.Beep();
}

// The program waits for the unpack batch, so the question after it is asked once the files are
// there. Whatever stops the restore leaves the working files as they were and says so.
void Form18::restoreFromArchive() {
    if (!earlierArchiveKept(M)) {
        ask(P, noArchive());
        return;
    }
    // The unpack batch reads the archive in place only: one a pack left set aside goes back
    // first, and one that still cannot is named where it lies, never taken for no archive.
    const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
    if (!putBackSetAsideArchive(M) || !plat::fs::FileExists(archive)) {
        ask(P, restoreFailed(QStringLiteral("%1 を %2 に戻せません").arg(M.sTMPDIR + QString::fromUtf16(kArchiveAside), archive)));
        return;
    }
    // An archive cut short (a pack stopped by a full disk or a kill) is told as damaged before
    // anything is asked or unpacked: the unpack would only fail with the archiver's code.
    if (const QString fault = archiveFault(archive); !fault.isEmpty()) {
        ask(P, archiveNotRestored(archive, fault));
        return;
    }
    // The restore closes the contact editor: what was typed there is asked for before anything
    // is unpacked.
    if (!mayDropEditorTyping(P, QStringLiteral("保存せずに保存DATAを戻しますか？（いいえ：入力を続けます）"))) return;
    if (ask(P, unpackQuestion()) != ui::vbYes) {
        Form10& bar = P.form<Form10>();
        bar.Command6.setEnabled(true);
        bar.Command6.SetFocus();
        return;
    }
    // A batch that fails may have laid the archive's settings over the between-run copy already:
    // it goes the way of a No below, which makes that copy again.
    QString problem = runUnpackBatch(P);
    const bool use = problem.isEmpty() && ask(P, useUnpacked()) == ui::vbYes;
    if (use) problem = otherStation(M);
    QString keptIn;
    if (use && problem.isEmpty() && putUnpackedInPlace(problem, keptIn)) {
        plat::fs::Kill(M.sTMPDIR + QString::fromUtf16(kStagePattern));
        // The data the restore replaced may be newer than the archive: the user learns where it
        // lies, so that a restore made by mistake can be undone.
        if (!keptIn.isEmpty()) {
            const QString log = logFilePath(M);
            ask(P, restoredKeepingReplaced(keptIn, LogFile(keptIn + log.mid(log.lastIndexOf(u'\\') + 1)).count()));
        }
        reloadRestoredData();
        showRestoredLog();
        return;
    }
    // The unpack laid the archive's settings over the between-run copy; it is made again.
    const QString notCopied = refreshBetweenRunCopies(M);
    if (!problem.isEmpty()) ask(P, restoreFailed(problem));
    if (!notCopied.isEmpty()) ask(P, betweenRunCopyFailed(notCopied));
}

// The unpacked set is checked, then copied into a staging folder under the working names; the
// working files it replaces go into a dated folder. The moves are recorded before the first is
// made, so a crash part way leaves a switch that the next start completes: the working files are
// either all restored or all as they were.
bool Form18::putUnpackedInPlace(QString& problem, QString& keptIn) {
    const std::array<Put, 3> trio = unpackedTrio(M);
    for (const Put& p : trio) {
        if (p.working.isEmpty()) {
            problem = QStringLiteral("コールサイン %1 はファイル名に使えません").arg(M.sOWNCALL);
            return false;
        }
    }
    const QStringList unusable = stationSetProblems({trio[0].unpacked, trio[1].unpacked, trio[2].unpacked});
    if (!unusable.isEmpty()) {
        problem = unusable.join(QStringLiteral("、"));
        return false;
    }
    problem = unpackedLogProblem(trio[2].unpacked);
    if (!problem.isEmpty()) return false;
    if (!unpackedLogTaken(trio[1].unpacked, trio[2].unpacked, problem)) return false;
    const QString staging = restoreStagingFolder(M);
    if ((plat::fs::DirExists(staging) && !QDir(plat::fs::hostPath(staging)).removeRecursively())
        || !plat::fs::MkDir(staging.chopped(1))) {
        problem = QStringLiteral("%1 を作れません").arg(staging);
        return false;
    }
    // Whatever stops the switch, the copies made so far are of no use without the rest: none
    // is left behind (the unpacked files and the working ones stay where they were).
    struct DropStaging {
        QString folder;
        bool keep = false;
        ~DropStaging() {
            if (!keep && plat::fs::DirExists(folder)) QDir(plat::fs::hostPath(folder)).removeRecursively();
        }
    } dropStaging{staging};
    std::vector<SwitchMove> moves;
    QString kept;
    // All three copies first: the folder that keeps the working files is made only for a switch
    // that has its whole set.
    for (const Put& p : trio) {
        const QString name = p.working.mid(p.working.lastIndexOf(u'\\') + 1);
        if (!plat::fs::FileCopy(p.unpacked, staging + name)) {
            problem = p.unpacked + QStringLiteral(" を写せません");
            return false;
        }
    }
    for (const Put& p : trio) {
        const QString name = p.working.mid(p.working.lastIndexOf(u'\\') + 1);
        if (!plat::fs::FileExists(p.working)) continue;
        if (kept.isEmpty()) kept = makeDatedFolder(M, today(P));
        if (kept.isEmpty()) {
            problem = QStringLiteral("今の DATA を退避できません");
            return false;
        }
        moves.push_back({p.working, kept + name});
    }
    for (const Put& p : trio) moves.push_back({staging + p.working.mid(p.working.lastIndexOf(u'\\') + 1), p.working});
    QStringList notBack;
    dropStaging.keep = makeRecordedSwitch(M, moves, problem, notBack);
    if (dropStaging.keep) keptIn = kept;
    if (notBack.isEmpty()) return dropStaging.keep;
    // Half switched: the run's files are no longer all in place, so it ends at once (no exit
    // writes), and the record kept in the staging folder lets the next start finish the switch.
    dropStaging.keep = true;
    ask(P, restoreLeftHalfMade(problem, notBack));
    P.End();
}

// The unpacked log looked over as the start looks over a log before it takes it: records that hold
// no contact (a log of zero bytes), fewer records than the unpacked station file counts. Such a
// log put in place would lose contacts without a word, or be named as damaged by the next start:
// what is wrong is said first, and only Yes puts it in place as it is; No keeps the working files.
bool Form18::unpackedLogTaken(const QString& station, const QString& log, QString& problem) {
    std::array<QString, kStationItems + 1> items;
    if (!readSettingsFile(station, items, kStationItems)) {
        problem = station + QStringLiteral(" を読めません");
        return false;
    }
    const LogCheck check = checkLog(log);
    const QStringList damage = logDamage(log, check, recordNumberItem(items[kRecordCount]));
    return damage.isEmpty() || ask(P, unpackedLogQuestion(damage, check.unreadable > 0)) == ui::vbYes;
}

// Both settings files and the whole log are read again as the start-up reads them, so the
// tables, the detailed list, the items taken from the log and the received-card table on screen
// all follow the restored data.
void Form18::reloadRestoredData() {
    readSettingsFile(settingsFilePath(M), M.sQSLSET, kQslsetItems);
    M.sOWNCALL = M.sQSLSET[kPrefix];
    rebuildStationFileNames(M);
    readSettingsFile(stationFilePath(M), M.sQSLI, kStationItems);
    if (today(P) >= u"2019-05-01") M.sQSLSET[kEraSetting] = M.sQSLI[kEraName] = QStringLiteral("令和");
    takeOwnStationItems(M);
    for (int item = kCopyRecord; item <= kCopyListNo; ++item) M.sQSLI[item].clear();
    M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
    M.sCOUNT = blankNumber(M.iRECCNT);
    int loaded = 0;
    const QString problem = loadWholeLog(P, loaded);
    if (!problem.isEmpty()) ask(P, restoredNotReloaded(problem));
    Form9::recountShown(P);
    forgetOldLogsRecords();
    resetListGrid();
}

// Every record number picked or kept in the log from before the restore names a record of a log
// that is gone (or another contact under its number): "TOP/修正" would open it, beyond the
// restored count. The picks are forgotten, so the main window opens on the newest record as after
// a start, and the record the windows take as shown is that newest one. The station items that
// hold picks were read again from the restored station file.
void Form18::forgetOldLogsRecords() {
    M.sPKREC.clear();
    M.sCELL21.clear();
    M.sCELL0.clear();
    M.sLISTNO.clear();
    M.sHITNO.fill(QString());
    M.iMROW = 0;
    M.iRECNO = M.iRECCNT;
}

// No window goes on with a record of the log from before the restore: those that hold one (the
// editors, the add dialog, the cell copy, the text search's hits) are closed, and the list is
// searched again over the restored log with the bar's criteria, as "再 検 索" does.
void Form18::showRestoredLog() {
    for (const char* name : {"Form11", "Form14", "Form15", "Form25", "Form26"}) P.Unload(QString::fromLatin1(name));
    P.form<Form10>().Command6_Click();
}

// The list's size and look are reset; its rows are filled again by the search that follows.
void Form18::resetListGrid() {
    ui::FlexGrid& list = P.form<Form8>().MSHFlexGrid1;
    Form10& bar = P.form<Form10>();
    list.setRedraw(false);
    list.setHeight(300);
    // The bar's scroll bar shows the size and holds at most 32,767, as the system's scroll bars do.
    const int size = itemNumber(M.sQSLSET[kListSize], 0, 32767);
    if (size >= 100) {
        list.setRows(size + 1);
        bar.Text3.setText(TrimWide(M.sQSLSET[kListSize]));
        bar.VScroll3.setValue(size);
    } else {
        list.setRows(501);
        bar.Text3.setText(QStringLiteral("XXX"));
    }
    list.setFixedRows(1);
    list.setFixedCols(1);
    list.setFocusRect(ui::flexFocusNone);
    list.setHighLight(ui::flexHighlightAlways);
    list.setSelectionMode(ui::flexSelectionByRow);
    list.setAllowUserResizing(ui::flexResizeBoth);
    list.setBackColorFixed(kLightCyanFixed);
    list.setForeColorFixed(0x000000);
    list.setRedraw(true);
}

}  // namespace plovane
