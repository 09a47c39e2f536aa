// The backup window's pack: the working files staged in the work folder, packed into the archive
// by the pack batch, the dated copy and the between-run copies made, the stage removed.
#include "lifecycle/form18.h"

#include "editor/form15.h"
#include "lifecycle/archiver.h"
#include "platform/ui/hourglass.h"
#include "store/items.h"
#include "lifecycle/startup.h"
#include "lifecycle/messages.h"
#include "lists/window/form10.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"

namespace plovane {

using namespace lifecycle;

namespace {

int ask(Plovane& P, const Message& m) { return P.MsgBox(m.prompt, m.style, m.title); }

void removeStage(const Module1& M) { plat::fs::Kill(M.sTMPDIR + QString::fromUtf16(kStagePattern)); }

}  // namespace

void Form18::Command1_Click() {
    ui::Hourglass busy(P);
    M.sOWNCALL = plat::text::TrimWide(M.sQSLI[kOwnCall]);
    rebuildStationFileNames(M);
    M.sMODE2 = QStringLiteral("List8");
    enableListWindows(P, false);
    setCaption(QStringLiteral("Data圧縮"));
    if (ask(P, packQuestion()) == ui::vbYes) packWorkingFiles();
    // The rewrite follows the copies, so the archive holds the file as it was before it.
    if (Option1.Value()) {
        M.sCOUNT = blankNumber(M.iRECCNT);
        Form15::HDISK(P, M.sCOUNT, M.sOWNCALL);
    }
    P.Unload(*this);
    P.Beep();
    enableListWindows(P, true);
    Form10& bar = P.form<Form10>();
    bar.Command6.setEnabled(true);
    bar.Command6.SetFocus();
}

// The program waits for the pack batch, so the question after it is asked once the archive is
// made; a batch that fails is reported and the old archive stays as it was.
bool Form18::packWorkingFiles() {
    const bool hadArchive = earlierArchiveKept(M);
    const ReplaceOutcome staged = stageWorkingFiles(M);
    if (!staged.unfit.isEmpty()) {
        ask(P, workingFilesNotWhole(notReplacedText(staged),
                                    QStringLiteral("圧縮も控えの更新もしません。") + untouchedBackups(M, hadArchive, true)));
        return false;
    }
    QString problem = staged.done() ? runPackBatch(P) : staged.failed;
    if (!problem.isEmpty()) {
        removeStage(M);
        ask(P, packFailed(problem, untouchedBackups(M, hadArchive, false)));
        return false;
    }
    if (ask(P, packDone()) != ui::vbYes) {
        removeStage(M);
        return true;
    }
    copyArchiveForToday(P);
    if (plat::fs::FileExists(M.sTMPDIR + QString::fromUtf16(kStageQslset))) removeStage(M);
    const QString notCopied = refreshBetweenRunCopies(M);
    if (!notCopied.isEmpty()) ask(P, betweenRunCopyFailed(notCopied));
    return true;
}

}  // namespace plovane
