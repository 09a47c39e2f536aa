// "画保存" and "画戻し": the station's card pictures copied from the install folder into the work
// folder and back, each after two questions, with the outcome in the banner over the picture.
#include "platform/ui/hourglass.h"
#include "mainwin/card/designs.h"
#include "mainwin/form1.h"

#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/checkedcopy.h"
#include "store/folders.h"

#include <vector>

namespace plovane {

using namespace card;

namespace {

const QString kSaveTitle = QStringLiteral("   QSLTMP\\ へ画像を保存します?");
const QString kSaveTitleAgain = QStringLiteral("   再度確認 QSLTMP\\ へ画像を保存します?");
const QString kSavePrompt = QStringLiteral(" 画像 & DATAを保存します？ はい(Y) / いいえ(N)");
const QString kRestoreTitle = QStringLiteral("  PLOVANE\\ へ画像を転送します？");
const QString kRestoreTitleAgain = QStringLiteral(" 再度確認 PLOVANE\\ へ画像を転送します？");
const QString kRestorePrompt = QStringLiteral(" 画像を上書き転送します？ はい(Y) / いいえ(N)");
const QString kRestorePromptAgain = QStringLiteral(" 画像を戻します？ はい(Y) / いいえ(N)");
const QString kDone = QStringLiteral("転 送 完 了");
const QString kFailed = QStringLiteral("転 送 失 敗");
const QString kCopyFailedTitle = QStringLiteral(" ★ 画像転送 ★ ");

// The station's pictures with the own call in front, in the order they are copied.
QStringList prefixedPictures(const QString& call, bool startPictureFirst) {
    QStringList bases = stationPictureBases();  // marker, start picture, small, large
    if (startPictureFirst) bases.swapItemsAt(0, 1);
    QStringList names;
    for (const QString& base : bases) names << prefixedName(call, base);
    return names;
}

// Nothing is copied while a picture of the set is missing; the user is told which and where.
void tellMissingPicture(ui::Application& app, const QString& name, const QString& folder) {
    app.MsgBox(QStringLiteral("画像 %1 が %2 にありません。何も転送しません。").arg(name, folder),
               ui::vbOKOnly + ui::vbExclamation, kCopyFailedTitle);
}

bool askTwice(ui::Application& app, const QString& prompt1, const QString& title1, const QString& prompt2,
              const QString& title2) {
    const int style = ui::vbYesNo + ui::vbQuestion;
    return app.MsgBox(prompt1, style, title1) == ui::vbYes && app.MsgBox(prompt2, style, title2) == ui::vbYes;
}

}  // namespace

void Form1::wirePictureCopies() {
    Command21.onClick = [this] { Command21_Click(); };
    Command22.onClick = [this] { Command22_Click(); };
}

void Form1::reportInBanner(const QString& text, ui::Color colour) {
    Label65.setVisible(true);
    Label65.setForeColor(colour);
    Timer4.setEnabled(true);
    Label65.setCaption(text);
}

// Every picture is checked before the first is copied, so a set is never half replaced because a
// source was missing, and a picture that cannot be read whole (cut short, emptied, garbled) never
// replaces its good copy: then nothing is copied and the damaged one is named with where the good
// ones lie. The set goes in place whole: a picture that cannot be put in place leaves every one
// as it was, and the message names it.
bool Form1::copyStationPictures(const QString& from, const QString& to, const QStringList& names) {
    std::vector<Replacement> pictures;
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        if (!plat::fs::FileExists(from + name) && !plat::fs::DirExists(from + name)) {
            tellMissingPicture(P, name, from);
            return false;
        }
        pictures.push_back({from + name, to + name, FileKind::Picture});
    }
    const ReplaceOutcome outcome = replaceChecked(pictures, ReplaceWay::Copy);
    if (outcome.done()) return true;
    if (!outcome.unfit.isEmpty())
        P.MsgBox(notReplacedText(outcome) + QStringLiteral("何も転送しません。"), ui::vbOKOnly + ui::vbExclamation, kCopyFailedTitle);
    else if (outcome.notBack.isEmpty())
        P.MsgBox(QStringLiteral("%1。画像はどれも元のままです。何も転送しません。").arg(outcome.failed), ui::vbOKOnly + ui::vbExclamation,
                 kCopyFailedTitle);
    else
        P.MsgBox(QStringLiteral("%1。次の画像は転送したものから元に戻せません（元の画像は名前の後に .replaced を付けて残してあります）：\r%2")
                     .arg(outcome.failed, outcome.notBack.join(u'\r')),
                 ui::vbOKOnly + ui::vbExclamation, kCopyFailedTitle);
    return false;
}

void Form1::Command21_Click() {
    P.Beep();
    ui::Hourglass busy(P);
    if (!findFoldersOrTell(false)) return;
    rebuildStationFileNames(M);
    const QString start = stationPath(M.sAPPDIR, M.sOWNCALL, QString::fromUtf16(kStartPicture));
    if (start.isEmpty() || !plat::fs::FileExists(start)) {
        reportInBanner(QStringLiteral("初 期 画 像 無 し"), kBlue);
    } else if (!askTwice(P, kSavePrompt, kSaveTitle, kSavePrompt, kSaveTitleAgain)) {
        reportInBanner(QStringLiteral("転送 キャンセル"), kRed);
    } else if (!plat::fs::FileExists(stationPath(M.sAPPDIR, M.sOWNCALL, cardSmallName(1)))) {
        // The banner only changes its text here, and is often hidden (a pointer over the picture
        // hides it): after two Yes the user would take the silence for a save.
        Label65.setCaption(QStringLiteral("転送 キャンセル"));
        tellMissingPicture(P, prefixedName(M.sOWNCALL, cardSmallName(1)), M.sAPPDIR);
    } else {
        const QStringList names = QStringList{QString::fromUtf16(kMarkerName)} + prefixedPictures(M.sOWNCALL, false);
        const bool copied = copyStationPictures(M.sAPPDIR, M.sTMPDIR, names);
        reportInBanner(copied ? kDone : kFailed, copied ? kBlue : kRed);
    }
    Command22.setEnabled(true);
    Command1.SetFocus();
}

// The folders are those of the last detection; the call sign is the current one.
void Form1::Command22_Click() {
    P.Beep();
    rebuildStationFileNames(M);
    const QString start = stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kStartPicture));
    if (start.isEmpty() || !plat::fs::FileExists(start)) {
        reportInBanner(QStringLiteral(" 画像無し未転送"), kRed);
    } else if (!askTwice(P, kRestorePrompt, kRestoreTitle, kRestorePromptAgain, kRestoreTitleAgain)) {
        reportInBanner(QStringLiteral("転 送 キャンセル"), kRed);
    } else {
        const bool copied = copyStationPictures(M.sTMPDIR, M.sAPPDIR, prefixedPictures(M.sOWNCALL, true));
        reportInBanner(copied ? kDone : kFailed, copied ? kBlue : kRed);
    }
    Command1.SetFocus();
}

}  // namespace plovane
