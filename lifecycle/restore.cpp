// The working files and the station's pictures brought back from the work folder at start-up.
#include "lifecycle/startup.h"

#include "store/items.h"
#include "store/stationset.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "store/qslrec.h"
#include "platform/fs/drives.h"

#include <QFile>

namespace plovane::lifecycle {

using plat::text::TrimWide;

namespace {

struct Move {
    QString from, to;
};

// "QSLSET.bak", own call & "QSLI.bak", own call & "QSLD.bak" to their names in the install folder.
// An own call that cannot name a file gives empty paths.
std::vector<Move> workingTrio(const Module1& M)
{
    const QString call = M.sOWNCALL;
    return {
        {M.sTMPDIR + QString::fromUtf16(kQslsetBak), M.sAPPDIR + QString::fromUtf16(kQslsetIni)},
        {stationPath(M.sTMPDIR, call, QString::fromUtf16(kStationBakBase)),
         stationPath(M.sAPPDIR, call, QString::fromUtf16(kStationIniBase))},
        {stationPath(M.sTMPDIR, call, QString::fromUtf16(kLogBakBase)),
         stationPath(M.sAPPDIR, call, QString::fromUtf16(kLogDatBase))},
    };
}

// Where each file of the trio lies now, and the moves that bring the others in.
struct TrioPlan {
    StationFiles at;
    std::vector<Move> moves;
    QStringList problems;
};

// The settings file is the switch between the two places: the start moves it in first and the
// exit and the hand-off take it out last. So with "QSLSET.ini" in the install folder, a station
// file or log found only in the work folder is one that an interrupted exit, hand-off or start
// left there, and it is moved in; its between-run copy beside a working file is older and stays.
// Without "QSLSET.ini" the work folder's copies are the current ones; a file found in both
// places cannot be told apart and stops the start, unless both hold the same bytes (an exit that
// copied the file and could not delete it leaves it so): then the one in place is read and the
// copy stays as the between-run copy it is.
TrioPlan planTrio(const Module1& M, bool settingsInPlace)
{
    TrioPlan plan;
    if (TrimWide(M.sOWNCALL).isEmpty()) {
        const QString settings = settingsInPlace ? settingsFilePath(M) : M.sTMPDIR + QString::fromUtf16(kQslsetBak);
        plan.problems << QStringLiteral("%1 にコールサインがありません").arg(settings);
        return plan;
    }
    QString* places[] = {&plan.at.settings, &plan.at.station, &plan.at.log};
    const std::vector<Move> trio = workingTrio(M);
    for (size_t i = 0; i < trio.size(); ++i) {
        const Move& m = trio[i];
        if (m.from.isEmpty()) {
            plan.problems << QStringLiteral("コールサイン「%1」はファイル名に使えません").arg(M.sOWNCALL);
            return plan;
        }
        const bool inWork = plat::fs::FileExists(m.from);
        const bool inPlace = plat::fs::FileExists(m.to);
        // A file missing from both places is named where this start looks for it first.
        *places[i] = inPlace || (!inWork && settingsInPlace) ? m.to : m.from;
        if (inPlace && (settingsInPlace || !inWork || plat::fs::SameBytes(m.to, m.from))) continue;
        if (inPlace) plan.problems << QStringLiteral("%1 と %2 の両方があり、どちらが新しいか分かりません").arg(m.from, m.to);
        else if (inWork) plan.moves.push_back(m);
        else if (i == 0) plan.problems << QStringLiteral("%1 がありません").arg(m.from);
    }
    if (plan.problems.isEmpty()) plan.problems = stationSetProblems(plan.at, false);
    return plan;
}

// Another station whose three files lie whole in the work folder, while the install folder's
// settings name a station whose files are not there (a station left running and another one's
// settings put in its place): the user is told where the whole files lie, one line each; empty
// when the work folder holds no such station. A settings copy naming no station ("SETUP") names
// none here either.
QStringList wholeStationInWorkFolder(const Module1& M)
{
    const QString settingsCopy = M.sTMPDIR + QString::fromUtf16(kQslsetBak);
    QString call;
    if (!plat::fs::FileExists(settingsCopy) || !settingsFileProblems(settingsCopy, &call).isEmpty()
        || call == QStringView(kSetupPrefix) || call == TrimWide(M.sOWNCALL))
        return {};
    const QString station = stationPath(M.sTMPDIR, call, QString::fromUtf16(kStationBakBase));
    const QString log = stationPath(M.sTMPDIR, call, QString::fromUtf16(kLogBakBase));
    QString named;
    if (station.isEmpty() || log.isEmpty() || !stationFileProblems(station, &named).isEmpty() || named != call) return {};
    const Replacement logCheck{log, {}, FileKind::Log, countedContacts(station), {}};
    if (!sourceProblems(logCheck).isEmpty()) return {};
    return {QStringLiteral("作業フォルダには局 %1 のファイルがそろっていて、壊れていません（ログ %2 件）：")
                .arg(call)
                .arg(plat::fs::FileLen(log) / kQslRecLength),
            settingsCopy, station, log};
}

}  // namespace

// The three files are checked where they lie and moved only when all of them can be: a trio
// taken back in part would leave the settings of one run beside the log of another. A move that
// fails puts the ones made back, so the stop leaves the files as they were; one that cannot go
// back is named where it lies, and the next start plans the three from where they lie.
void StartUp::bringWorkingFilesIn(bool settingsInPlace)
{
    const TrioPlan plan = planTrio(M, settingsInPlace);
    if (!plan.problems.isEmpty())
        endWith(stationFilesUnusable(plan.problems + wholeStationInWorkFolder(M),
                                     stationCopies(M.sPFDIR, M.sTMPDIR, TrimWide(M.sOWNCALL), plan.at)));
    confirmLogWhole(plan.at);  // a log that is not whole is named before anything moves
    std::vector<Replacement> files;
    for (const Move& m : plan.moves) files.push_back({m.from, m.to, FileKind::Unchecked});
    const ReplaceOutcome outcome = replaceChecked(files, ReplaceWay::Move);
    if (outcome.done()) return;
    QString reason = outcome.failed + QStringLiteral("。フォルダに書き込めるか確かめて下さい");
    if (!outcome.notBack.isEmpty())
        reason += QStringLiteral("\r移したファイルのうち次のものを元の場所に戻せません：\r") + outcome.notBack.join(u'\r')
                  + QStringLiteral("\rファイルはそのままにして終了します。次の起動で移します");
    endWith(startUpFailed(reason));
}

// The station's twelve pictures come back when its start picture is missing in the install folder.
// A picture is never a reason to stop the start: one without a copy, or whose copy cannot be
// written, stays missing, and the title screen names the designs that are missing. A copy that
// cannot be read whole (cut short, emptied, garbled) comes back over nothing: the install folder's
// picture stays, and the damaged copy is named with where the good one lies.
void StartUp::restorePictures()
{
    const QString start = QString::fromUtf16(kStartPicture);
    if (plat::fs::FileExists(stationPath(M.sAPPDIR, M.sOWNCALL, start))) {
        f.Label75.setCaption(M.sQSLI[kLogBegun]);
        return;
    }
    QStringList names{start, QString::fromUtf16(kMarkerName)};
    for (int design = 1; design <= 5; ++design) names << cardSmallName(design);
    for (int design = 1; design <= 5; ++design) names << cardLargeName(design);
    QStringList damaged, kept;
    for (const QString& name : names) {
        const QString from = stationPath(M.sTMPDIR, M.sOWNCALL, name);
        const QString to = stationPath(M.sAPPDIR, M.sOWNCALL, name);
        if (from.isEmpty() || (!plat::fs::FileExists(from) && !plat::fs::DirExists(from))) continue;
        const Replacement picture{from, to, FileKind::Picture};
        const ReplaceOutcome outcome = replaceChecked({&picture, 1}, ReplaceWay::Copy);
        damaged << outcome.unfit;
        kept << outcome.kept;
    }
    if (damaged.isEmpty()) return;
    const Message m = pictureCopiesDamaged(damaged, kept);
    P.MsgBox(m.prompt, m.style, m.title);
}

}  // namespace plovane::lifecycle
