// The archiver's install offer and the pack and unpack batches, shared by the start-up, the exit
// and the backup window.
#include "lifecycle/archiver.h"

#include "lifecycle/messages.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"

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

QString runPackBatch(Plovane& P)
{
    const Module1& M = P.module1;
    const int result = P.services().shell->runAndWait(layoutBatch(M, "QSLDIBK"), QString(), kBatchTimeoutMs);
    const QString problem = batchProblem(result, QStringLiteral("圧縮"));
    if (!problem.isEmpty()) return problem;
    return plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kArchiveName)) ? QString()
                                                                              : QStringLiteral("圧縮ファイルがありません");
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

}  // namespace plovane::lifecycle
