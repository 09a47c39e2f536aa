// The outside programs the windows start: Paint for a screen capture, and the mouse tool.
#include "store/outsideprograms.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"

#include <algorithm>

namespace plovane {

namespace {

// Joined to sAPPDIR for the install folder's copy and to kMouseToolFolder for the copy that is
// started.
constexpr char16_t kMouseToolInstaller[] = u"ruvok37.exe";
constexpr char16_t kMouseToolFolder[] = u"C:\\Program Files\\";
const QString kPaintName = QStringLiteral("mspaint.exe");

// A path counts only when Dir gives exactly "mspaint.exe", compared case-sensitively.
bool paintFound(const QString& path) { return plat::fs::Dir(path) == kPaintName; }

}  // namespace

// Paint runs on its own; the program goes on whatever happens, and the user learns why no
// Paint came up.
bool startPaintProgram(Plovane& P, const QStringList& paths) {
    // One title and one style serve all three failure boxes.
    const QString title = QStringLiteral(" ★ Paint 起動 ★ ");
    const int style = ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground;
    // The first path in list order that is found is the only one tried; if it cannot be started,
    // later paths are not attempted.
    const auto found = std::find_if(paths.begin(), paths.end(), paintFound);
    if (found == paths.end()) {
        P.MsgBox(QStringLiteral("Paint（%1）が見つかりません。").arg(paths.join(QStringLiteral(" / "))), style, title);
        return false;
    }
    plat::sys::Shell& shell = *P.services().shell;
    // A non-empty text names what the host lacks and is shown after a carriage return in the box.
    const QString missing = shell.missingHostProgram(*found);
    if (!missing.isEmpty()) {
        P.MsgBox(QStringLiteral("Paint（%1）を起動できません。\r").arg(*found) + missing, style, title);
        return false;
    }
    if (shell.start(*found, QString(), plat::sys::vbNormalFocus)) return true;
    P.MsgBox(QStringLiteral("Paint（%1）を起動できません。").arg(*found), style, title);
    return false;
}

bool startMouseTool(Plovane& P)
{
    // kMouseTool is the full path from the header.
    const QString tool = QString::fromUtf16(kMouseTool);
    if (!plat::fs::FileExists(tool)) return false;
    // Whatever start returns is not checked, so true only means the file exists.
    P.services().shell->start(tool, QString(), plat::sys::vbMinimizedFocus);
    return true;
}

bool installMouseTool(Plovane& P)
{
    const QString installer = P.module1.sAPPDIR + QString::fromUtf16(kMouseToolInstaller);
    const QString copied = QString::fromUtf16(kMouseToolFolder) + QString::fromUtf16(kMouseToolInstaller);
    // The copy is attempted only when the installer exists; either failure returns before anything
    // is started.
    if (!plat::fs::FileExists(installer) || !plat::fs::FileCopy(installer, copied)) return false;
    // The installer starts with the program-files folder as the current folder. The current folder
    // is then set back to sAPPDIR, whether or not the start succeeded.
    plat::fs::ChDir(QString::fromUtf16(kMouseToolFolder));
    P.services().shell->start(copied, QString(), plat::sys::vbMinimizedFocus);
    plat::fs::ChDir(P.module1.sAPPDIR);
    return true;
}

// Only informs; nothing is checked or started.
void tellMouseToolUnavailable(Plovane& P)
{
    P.MsgBox(QStringLiteral("マウスツール Varnix はこのシステムでは使えません（Windows 専用です）。"),
             ui::vbOKOnly + ui::vbInformation + ui::vbMsgBoxSetForeground, QStringLiteral("     Varnix(Mus) "));
}

}  // namespace plovane
