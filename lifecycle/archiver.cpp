// The archiver's install offer and the pack and unpack batches, shared by the start-up, the exit
// and the backup window.
#include "lifecycle/archiver.h"

#include "lifecycle/messages.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/fs/drives.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"

#include <QFile>

#include <algorithm>

namespace plovane::lifecycle {

namespace {

// How long a pack or unpack batch may take before it is given up and stopped.
constexpr int kBatchTimeoutMs = 120000;

QString layoutBatch(const Module1& M, const char* base)
{
    return M.sAPPDIR + QString::fromLatin1(base) + (M.sBITS == u"64" ? QStringLiteral("64.bat") : QStringLiteral("32.bat"));
}

QString batchProblem(int result, const QString& what)
{
    if (result == plat::sys::Shell::kNotStarted) return what + QStringLiteral("バッチを起動できません");
    if (result == plat::sys::Shell::kTimedOut) return what + QStringLiteral("バッチが終わりません");
    if (result != 0) return what + QStringLiteral("バッチの終了コード %1").arg(result);
    return QString();
}

}  // namespace

QString archiverPath(const Module1& M) { return M.sPFDIR + QString::fromUtf16(kArchiver); }

QString archiverInstallBatch(const Module1& M) { return layoutBatch(M, "Q7ZIP"); }

bool offerArchiverInstall(Plovane& P)
{
    const Module1& M = P.module1;
    if (plat::fs::FileExists(archiverPath(M))) return true;
    const Message m = archiverMissing();
    P.MsgBox(m.prompt, m.style, m.title);
    return P.services().shell->start(archiverInstallBatch(M), QString(), plat::sys::vbMinimizedFocus);
}

ReplaceOutcome stageWorkingFiles(const Module1& M)
{
    const QString call = plat::text::TrimWide(M.sOWNCALL);
    const Replacement copies[] = {
        {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kStageQslset), FileKind::Settings, -1, call},
        {stationFilePath(M), M.sTMPDIR + QString::fromUtf16(kStageStation), FileKind::Station, -1, call},
        {logFilePath(M), M.sTMPDIR + QString::fromUtf16(kStageLog), FileKind::Log, M.iRECCNT, {}},
    };
    return replaceChecked(copies, ReplaceWay::Copy);
}

QString runPackBatch(Plovane& P)
{
    const Module1& M = P.module1;
    const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
    const QString aside = M.sTMPDIR + QString::fromUtf16(kArchiveAside);
    // The earlier archive is set aside while the batch runs: an archive in place afterwards is then
    // this pack's own, never the earlier one taken for it. A rename keeps it whole on the disk.
    const bool hadArchive = plat::fs::FileExists(archive);
    const QString earlierFault = hadArchive ? archiveFault(archive) : QString();
    if (hadArchive && !plat::fs::Name(archive, aside, plat::fs::ReplacePolicy::Replace))
        return QStringLiteral("今までの圧縮ファイルを %1 に移せません").arg(aside);
    const int result = P.services().shell->runAndWait(layoutBatch(M, "QSLDIBK"), QString(), kBatchTimeoutMs);
    QString problem = batchProblem(result, QStringLiteral("圧縮"));
    if (problem.isEmpty())
        problem = plat::fs::FileExists(archive) ? archiveFault(archive) : QStringLiteral("圧縮ファイルがありません");
    // Once the new archive is whole in place, an earlier one set aside (by this pack, or by one
    // whose put-back failed) is an older backup that the next pack's setting aside would replace.
    if (problem.isEmpty()) {
        plat::fs::Kill(aside);
        return QString();
    }
    // An earlier archive that is not whole is what goes back in place: the user learns it is no backup.
    if (!earlierFault.isEmpty())
        problem += QStringLiteral("。今までの %1 も壊れています（%2）").arg(QString::fromUtf16(kArchiveName), earlierFault);
    // A file the batch left in its place is no whole archive: the earlier one goes back over it,
    // whichever pack set it aside. One that cannot stays where setAsideArchiveLine names it.
    putBackSetAsideArchive(M);
    return problem;
}

bool earlierArchiveKept(const Module1& M)
{
    return plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kArchiveName))
           || plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kArchiveAside));
}

// Beside a whole archive in place the set-aside one is an older backup, as the put-back takes it.
QString setAsideArchiveLine(const Module1& M)
{
    const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
    const QString aside = M.sTMPDIR + QString::fromUtf16(kArchiveAside);
    if (!plat::fs::FileExists(aside) || (plat::fs::FileExists(archive) && archiveFault(archive).isEmpty())) return QString();
    return QStringLiteral("今までの圧縮ファイルは %1 にあります").arg(aside);
}

bool putBackSetAsideArchive(const Module1& M)
{
    const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
    const QString aside = M.sTMPDIR + QString::fromUtf16(kArchiveAside);
    if (!plat::fs::FileExists(aside)) return true;
    if (plat::fs::FileExists(archive) && archiveFault(archive).isEmpty()) return true;
    return plat::fs::Name(aside, archive, plat::fs::ReplacePolicy::Replace);
}

QString untouchedBackups(const Module1& M, bool hadArchive, bool copies)
{
    const QString noArchive = QStringLiteral("保存された圧縮ファイルはまだありません");
    const bool copiesThere = copies && plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kQslsetBak));
    // An archive left set aside is named where it lies (a reason that names it comes only from a
    // pack that ran, and a step that replaced nothing may have run none).
    if (const QString aside = setAsideArchiveLine(M); !aside.isEmpty())
        return copiesThere ? aside + QStringLiteral("。作業フォルダの控えはそのままです") : aside;
    if (hadArchive)
        return copiesThere ? QStringLiteral("QSLIDSBK.zip と作業フォルダの控えはそのままです")
                           : QStringLiteral("今までの QSLIDSBK.zip はそのままです");
    return copiesThere ? QStringLiteral("作業フォルダの控えはそのままです。") + noArchive : noArchive;
}

QString runUnpackBatch(Plovane& P)
{
    const Module1& M = P.module1;
    const int result = P.services().shell->runAndWait(layoutBatch(M, "QSLDIFF"), QString(), kBatchTimeoutMs);
    const QString problem = batchProblem(result, QStringLiteral("解凍"));
    if (!problem.isEmpty()) return problem;
    for (const char16_t* name : {kQslsetBak, kStageStation, kStageLog})
        if (!plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(name)))
            return QString::fromUtf16(name) + QStringLiteral(" が解凍されていません");
    return QString();
}

QString archiveFault(const QString& winPath)
{
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("読めません");
    const qint64 size = file.size();
    if (size == 0) return QStringLiteral("0 バイトです");
    // The end record is 22 bytes and may be followed by a comment of up to 65,535 bytes.
    constexpr qint64 kEndRecord = 22;
    const qint64 tail = std::min<qint64>(size, kEndRecord + 65535);
    if (!file.seek(size - tail)) return QStringLiteral("読めません");
    const QByteArray bytes = file.read(tail);
    if (bytes.size() != tail) return QStringLiteral("読めません");
    const auto u16 = [&](qsizetype at) { return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8; };
    const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    for (qsizetype at = bytes.size() - kEndRecord; at >= 0; --at) {
        if (bytes[at] != 'P' || bytes[at + 1] != 'K' || bytes[at + 2] != 5 || bytes[at + 3] != 6) continue;
        const qint64 endAt = size - tail + at;
        const qint64 dirSize = u32(at + 12), dirAt = u32(at + 16), comment = u16(at + 20);
        // A zip64 archive keeps the directory's place in its own record; the end record says 0xFFFFFFFF.
        const bool zip64 = dirSize == 0xFFFFFFFFu || dirAt == 0xFFFFFFFFu;
        if (at + kEndRecord + comment == bytes.size() && (zip64 || dirAt + dirSize <= endAt)) return QString();
    }
    return QStringLiteral("%1 バイトで、終わりの部分がありません（途中で切れています）").arg(size);
}

}  // namespace plovane::lifecycle
