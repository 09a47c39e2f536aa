// The hand-off to the converter: the working files moved into the work folder under their .bak
// names, the converter started, the program ended.
#include "mainwin/form1.h"

#include "lifecycle/messages.h"
#include "mainwin/entry/form12.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/settings.h"

namespace plovane {

namespace {

struct FileMove {
    QString from, to;
};

std::vector<FileMove> handOffMoves(const Module1& M)
{
    // The settings file goes last, and is put back first: while it lies in the install folder the
    // next start takes the files from there and brings back any that a crash left moved out.
    return {
        {stationFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kStationBakBase))},
        {logFilePath(M), stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kLogBakBase))},
        {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kQslsetBak)},
    };
}

QString converterPath(const QString& bits)
{
    return bits == u"64" ? QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\Brondaxel.exe")
                         : QStringLiteral("C:\\Program Files\\PLOVANE\\Brondaxel.exe");
}

void show(Plovane& P, const lifecycle::Message& m) { P.MsgBox(m.prompt, m.style, m.title); }

}  // namespace

// The station file is written from the run's items first: after the
// hand-off only the files are read, and the items the run keeps for its next whole write (the
// clock form, the window's place) would be lost. A converter that cannot be started gets the
// files back into the install folder, and the program goes on; when one cannot go back, the
// program ends with it named.
void Form1::Command31_Click()
{
    const QString bits = M.sBITS;
    if (!applyLayout(M, bits)) return;
    if (!plat::fs::FileExists(settingsFilePath(M))) return;
    // The card and the band and mode lists close with the program: a correction or a new contact
    // typed on the card, and lists typed and not saved, are asked for before anything is written
    // or moved.
    const QStringList heldBefore = shownBoxValues;
    if (!mayLeaveCorrection(QStringLiteral("TuboHAMLOG 変換へ移りますか"), QStringLiteral("TuboHAMLOG Mirelka"))) return;
    // The typing given up goes at once: a hand-off that then cannot go on leaves the card showing
    // its record as stored, not the typing let go as if the record held it.
    if (shownBoxValues != heldBefore && shownRecord() != 0) {
        int recno = shownRecord();
        ABCGET(recno, M.sOWNCALL);
    }
    if (!closeListsWindowAsking(P)) return;
    const QString station = stationFilePath(M);
    const bool stationRead = namesStation(M.sQSLI, kOwnCall);
    if (stationRead && !station.isEmpty() && plat::fs::FileExists(station) && !writeSettingsFile(station, M.sQSLI, kStationItems)) {
        show(P, lifecycle::handOffRefused({station}));
        return;
    }
    if (!handFilesToConverter()) return;
    P.Unload(*this);
    P.End();
}

// The working files moved into the work folder and the converter started: all three or none. A
// station file or log missing (or an own call that cannot name a file) stops the hand-off before
// anything moves; a move that fails, or a converter that cannot be started, puts the moved ones
// back over the between-run copies as they were (one that cannot go back is named and the
// program ends). True when the converter was started. A
// working file that is not whole (a log cut short, emptied or garbled during the run) would
// replace its between-run copy, the one the user can still bring back: it is named, nothing
// moves, and the program goes on.
bool Form1::handFilesToConverter()
{
    const std::vector<FileMove> moves = handOffMoves(M);
    QStringList missing;
    for (const FileMove& m : moves)
        if (m.from.isEmpty() || m.to.isEmpty() || !plat::fs::FileExists(m.from))
            missing << (m.from.isEmpty() ? M.sOWNCALL : m.from);
    if (!missing.isEmpty()) {
        show(P, lifecycle::handOffRefused(missing));
        return false;
    }
    const QString call = plat::text::TrimWide(M.sOWNCALL);
    const Replacement checked[] = {
        {moves[0].from, moves[0].to, FileKind::Station, -1, call},
        {moves[1].from, moves[1].to, FileKind::Log, M.iRECCNT, {}},
        {moves[2].from, moves[2].to, FileKind::Settings, -1, call},
    };
    // The converter is started once the files lie in the work folder; one that cannot be
    // started gets them back, the between-run copies they replaced included.
    const QString converter = converterPath(M.sBITS);
    const ReplaceOutcome outcome = replaceChecked(checked, ReplaceWay::Move, [&] {
        return P.services().shell->start(converter, QString(), plat::sys::vbNormalFocus);
    });
    if (outcome.done()) return true;
    if (outcome.thenFailed)
        show(P, lifecycle::converterNotStarted(converter, outcome.notBack));
    else if (!outcome.unfit.isEmpty())
        show(P, lifecycle::workingFilesNotWhole(notReplacedText(outcome),
                                                QStringLiteral("作業ファイルは変換ソフトへ渡さず、インストールフォルダに残します")));
    else
        show(P, lifecycle::handOffRefused({outcome.failed}, outcome.notBack));
    // The run cannot go on without its files; they lie where the next start takes them in.
    if (!outcome.notBack.isEmpty()) {
        P.Unload(*this);
        P.End();
    }
    return false;
}

}  // namespace plovane
