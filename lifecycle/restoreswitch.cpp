// The restore's recorded switch: the record written whole before the first move, the moves made
// in order, the record and the staging folder removed after the last.
#include "lifecycle/restoreswitch.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"

#include <QDir>
#include <QFile>

namespace plovane::lifecycle {

namespace {

constexpr char16_t kStagingFolder[] = u"QSLRESTORE\\";
constexpr char16_t kSwitchRecord[] = u"switch.txt";

QString recordPath(const Module1& M) { return restoreStagingFolder(M) + QString::fromUtf16(kSwitchRecord); }

QByteArray encode(const std::vector<SwitchMove>& moves)
{
    QString text;
    for (const SwitchMove& m : moves) text += m.from + u'\t' + m.to + QStringLiteral("\r\n");
    return text.toUtf8();
}

bool decode(const QByteArray& bytes, std::vector<SwitchMove>& moves)
{
    for (const QString& line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 2) return false;
        moves.push_back({parts[0], parts[1]});
    }
    return true;
}

bool removeStaging(const Module1& M)
{
    const QString folder = restoreStagingFolder(M);
    return !plat::fs::DirExists(folder) || QDir(plat::fs::hostPath(folder)).removeRecursively();
}

// Whether a later move has put a file at this move's source again (a working file moved aside
// and its restored one moved into its name): then the source seen now is that later file.
bool sourceRefilled(const std::vector<SwitchMove>& moves, size_t i)
{
    for (size_t j = i + 1; j < moves.size(); ++j)
        if (moves[j].to == moves[i].from) return !plat::fs::FileExists(moves[j].from) && plat::fs::FileExists(moves[j].to);
    return false;
}

// Each move once: one whose target is there and whose source is gone (or filled again by a later
// move) was made before the crash.
QString completeMoves(const std::vector<SwitchMove>& moves)
{
    for (size_t i = 0; i < moves.size(); ++i) {
        const SwitchMove& m = moves[i];
        const bool from = plat::fs::FileExists(m.from);
        const bool to = plat::fs::FileExists(m.to);
        if (to && (!from || sourceRefilled(moves, i))) continue;
        if (!from) return QStringLiteral("%1 がありません").arg(m.from);
        if (to) return QStringLiteral("%1 が既にあります").arg(m.to);
        if (!plat::fs::Name(m.from, m.to)) return QStringLiteral("%1 を %2 へ移せません").arg(m.from, m.to);
    }
    return QString();
}

}  // namespace

QString restoreStagingFolder(const Module1& M) { return M.sTMPDIR + QString::fromUtf16(kStagingFolder); }

bool makeRecordedSwitch(const Module1& M, const std::vector<SwitchMove>& moves, QString& problem, QStringList& notBack)
{
    if (!plat::fs::writeFileAtomic(recordPath(M), encode(moves))) {
        problem = QStringLiteral("%1 を書けません").arg(recordPath(M));
        return false;
    }
    std::vector<SwitchMove> made;
    for (const SwitchMove& m : moves) {
        if (!plat::fs::Name(m.from, m.to)) {
            problem = QStringLiteral("%1 を %2 へ移せません").arg(m.from, m.to);
            // A put-back that fails stops the rest: the files are then as a crash between two of
            // the moves leaves them, which the record lets the next start finish.
            for (auto it = made.rbegin(); it != made.rend(); ++it)
                if (!notBack.isEmpty() || !plat::fs::Name(it->to, it->from)) notBack << it->to;
            if (notBack.isEmpty()) plat::fs::Kill(recordPath(M));
            return false;
        }
        made.push_back(m);
    }
    // The record goes first: a staging folder without it is only removed by the next start.
    plat::fs::Kill(recordPath(M));
    removeStaging(M);
    return true;
}

QString settleInterruptedRestore(const Module1& M, FinishedRestore* finished)
{
    if (!plat::fs::DirExists(restoreStagingFolder(M))) return QString();
    const QString record = recordPath(M);
    if (plat::fs::FileExists(record)) {
        QFile file(plat::fs::hostPath(record));
        std::vector<SwitchMove> moves;
        if (!file.open(QIODevice::ReadOnly) || !decode(file.readAll(), moves))
            return QStringLiteral("%1 を読めません").arg(record);
        const QString problem = completeMoves(moves);
        if (!problem.isEmpty()) return problem;
        plat::fs::Kill(record);
        // The moves out of the staging folder bring the archive's files in; the others take the
        // working files they replace into the dated folder.
        const QString staging = restoreStagingFolder(M);
        for (const SwitchMove& m : moves) {
            if (!finished || m.from.startsWith(staging, Qt::CaseInsensitive)) continue;
            finished->keptIn = m.to.left(m.to.lastIndexOf(u'\\') + 1);
            if (m.to.endsWith(QString::fromUtf16(kLogDatBase), Qt::CaseInsensitive)) finished->keptLog = m.to;
        }
    }
    return removeStaging(M) ? QString() : QStringLiteral("%1 を消せません").arg(restoreStagingFolder(M));
}

}  // namespace plovane::lifecycle
