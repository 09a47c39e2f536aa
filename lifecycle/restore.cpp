// The working files and the station's pictures brought back from the work folder at start-up.
#include "lifecycle/startup.h"

#include "lifecycle/items.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"

namespace plovane::lifecycle {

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

// What would stop one of the moves, one line each; empty when all three can be made.
QStringList moveProblems(const std::vector<Move>& trio, const QString& call)
{
    QStringList problems;
    for (const Move& m : trio) {
        if (call.isEmpty()) {
            problems << QStringLiteral("QSLSET.bak にコールサインがありません");
            break;
        }
        if (m.from.isEmpty()) {
            problems << QStringLiteral("コールサイン「%1」はファイル名に使えません").arg(call);
            break;
        }
        if (!plat::fs::FileExists(m.from)) problems << QStringLiteral("%1 がありません").arg(m.from);
        else if (plat::fs::FileExists(m.to)) problems << QStringLiteral("%1 が既にあります").arg(m.to);
    }
    return problems;
}

}  // namespace

// The three moves are made only when all three can be: a trio taken back in part would leave the
// settings of one run beside the log of another.
void StartUp::restoreWorkingFiles()
{
    const std::vector<Move> trio = workingTrio(M);
    const QStringList problems = moveProblems(trio, M.sOWNCALL);
    if (!problems.isEmpty()) endWith(workingFilesIncomplete(problems));
    for (const Move& m : trio) require(plat::fs::Name(m.from, m.to));
}

// The station's twelve pictures come back when its start picture is missing in the install folder.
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
    for (const QString& name : names) {
        const QString from = stationPath(M.sTMPDIR, M.sOWNCALL, name);
        require(!from.isEmpty() && plat::fs::FileCopy(from, stationPath(M.sAPPDIR, M.sOWNCALL, name)));
    }
}

}  // namespace plovane::lifecycle
