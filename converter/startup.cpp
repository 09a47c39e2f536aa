// Start-up of the converter window (each time it is loaded), its settings file and its timers.
#include "converter/form1.h"

#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brondaxel {

using plat::fs::FileExists;

namespace {

constexpr ui::Color kBlue = 0xFF0000;

}  // namespace

// The main program's working files left in the install folder come into the work folder, once
// the user says no run of it works on them, each replacing the older copy there: the install
// folder's file is the one the main program last worked on. "QSLSET.ini" goes last, as the main program's own moves take it: while it lies in
// the install folder, the main program's next start takes a station file or log found only in
// the work folder back in, so a run stopped between the moves loses nothing. A move that fails
// puts the ones made back and ends the program with the reason. Each file is checked first as the
// main program's start checks it: a log cut short or damaged, a settings or station file cut
// short, or one naming another station (or none, as a set-up never saved leaves it) would replace
// the whole copy in the work folder, the one the user can still bring back; then nothing moves.
void Form1::takeWorkingFilesIn()
{
    QString call;
    plovane::settingsFileProblems(settingsIniPath(M), &call);
    M.sOWNCALL = call;
    // The station whose settings the work folder keeps; a copy that is not whole names none.
    QString workCall;
    if (!FileExists(settingsBakPath(M)) || !plovane::settingsFileProblems(settingsBakPath(M), &workCall).isEmpty()
        || workCall == QStringView(plovane::kSetupPrefix))
        workCall.clear();
    const QString stationIn = stationIniPath(M);
    const int counted = plovane::countedContacts(!stationIn.isEmpty() && FileExists(stationIn) ? stationIn : stationBakPath(M));
    const plovane::Replacement moves[] = {
        {logDatPath(M), logBakPath(M), plovane::FileKind::Log, counted, {}},
        {stationIn, stationBakPath(M), plovane::FileKind::Station, -1, call},
        {settingsIniPath(M), settingsBakPath(M), plovane::FileKind::Settings, -1, workCall},
    };
    std::vector<plovane::Replacement> present;
    for (const plovane::Replacement& m : moves)
        if (m.kind == plovane::FileKind::Settings
            || (!m.from.isEmpty() && !m.to.isEmpty() && (FileExists(m.from) || plat::fs::DirExists(m.from))))
            present.push_back(m);
    // Files that would be moved may be those of a main program that runs: taken from under it, its
    // saves would find no log and a second run would start on them. Files that cannot be moved are
    // named below without a question.
    const bool fit = std::all_of(present.begin(), present.end(),
                                 [](const plovane::Replacement& r) { return plovane::sourceProblems(r).isEmpty(); });
    if (fit
        && P.MsgBox(mainProgramHoldsFilesText()
                        + QStringLiteral("PLOVANE が起動中なら「いいえ」を押し、PLOVANE を「終了」で終えてから Brondaxel を起動して下さい。"
                                         "作業ファイルはそのままにして終わります。\r"
                                         "PLOVANE が起動していなければ「はい」を押して下さい。作業ファイルを作業フォルダーに移して続けます。"),
                    ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2 + ui::vbMsgBoxSetForeground,
                    QStringLiteral("  ★PLOVANE"))
               != ui::vbYes)
        P.End();
    const plovane::ReplaceOutcome outcome = plovane::replaceChecked(present, plovane::ReplaceWay::Move);
    if (outcome.done()) return;
    // A moved file that could not go back is named by the text: the closing words never say none moved.
    const QString moved = outcome.notBack.isEmpty() ? QStringLiteral("作業ファイルは移さずに終わります。")
                                                    : QStringLiteral("作業ファイルは今ある場所のままにして終わります。");
    P.MsgBox(plovane::notReplacedText(outcome) + moved + QStringLiteral("PLOVANE を起動して確かめて下さい。"),
             ui::vbCritical + ui::vbOKOnly, QStringLiteral("  ★作業ファイル"));
    P.End();
}

void Form1::Form_Load()
{
    M.sQLIST.fill(QString());
    M.sQSLSET.fill(QString());
    M.sJCCA.fill(QString());
    if (!setLayoutByWorkMarkerOrEnd(P, M)) return;
    if (mainProgramHoldsFiles(M)) {
        takeWorkingFilesIn();
    } else if (!FileExists(settingsBakPath(M))) {
        P.MsgBox(QStringLiteral("DATA無しです　（OK) "), ui::vbCritical + ui::vbOKOnly, QStringLiteral("  ★DATA無し"));
        P.End();
    }
    plovane::readSettingsFile(settingsBakPath(M), M.sQSLSET, plovane::kQslsetItems);
    M.sOWNCALL = plat::text::Trim(M.sQSLSET[plovane::kPrefix]);
    Timer1.setEnabled(true);
    setTop(2000);
    setLeft(3000);
    setHeight(6800);
    showStartTexts();
    Label20.setCaption(plat::text::Left(M.sOWNCALL, 6));
    // Without the file the boxes keep their first values; the first save creates it.
    if (readQlist()) {
        const auto boxes = settingsBoxes();
        for (int k = 1; k <= 20; ++k) boxes[size_t(k - 1)]->setText(M.sQLIST[size_t(k)]);
    }
    keepSettingsShown();
    Show();
    Command1.SetFocus();
}

bool Form1::readQlist()
{
    const QString path = qlistPath(M);
    if (!FileExists(path)) return false;
    std::array<QString, 21> read;
    plovane::readSettingsFile(path, read, 20);
    // Every save writes each item quoted on its own line: a last line whose quote does not close
    // is an item cut inside it, and lines missing are items the file lost.
    const QStringList lines = plat::fs::readTextLines(path);
    qsizetype whole = std::min<qsizetype>(lines.size(), 20);
    if (whole > 0 && plovane::settingsItemLineCut(lines[whole - 1])) --whole;
    for (int k = 1; k <= 20; ++k) M.sQLIST[size_t(k)] = k <= whole ? read[size_t(k)] : QString::fromUtf8(firstSettings()[size_t(k - 1)]);
    return true;
}

void Form1::keepSettingsShown()
{
    const auto boxes = settingsBoxes();
    for (size_t k = 0; k < boxes.size(); ++k) settingsKept[k] = boxes[k]->Text();
}

bool Form1::mayDropSettingsTyped()
{
    const auto boxes = settingsBoxes();
    bool typed = false;
    for (size_t k = 0; k < boxes.size() && !typed; ++k) typed = boxes[k]->Text() != settingsKept[k];
    return !typed ||
           P.MsgBox(QStringLiteral("入力した設定はまだ保存されていません（「MirelkaOn」で保存します）。\n"
                                   "保存せずに終了しますか？（いいえ：入力を続けます）"),
                    ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, QStringLiteral("  ★終 了")) == ui::vbYes;
}

// The status lines as the window starts; the suffix options bring them back.
void Form1::showStartTexts()
{
    Label2.setForeColor(kBlue);
    Label2.setCaption(QStringLiteral(" 変 換 開 始 "));
    Label3.setForeColor(kBlue);
    Label3.setCaption(QStringLiteral(" >  C://\\Tubo HAMLOG\\LogList.csv"));
    Label18.setForeColor(kBlue);
    Label18.setCaption(QStringLiteral(" >  保存 C://\\QSLTMP\\QSLD.bak"));
}

// Saves the twenty boxes into "Qlist.txt", unless the first route box or the first band box is
// empty; iNO is not read. A write that fails is told, and the file stays as it was.
Form1::QlistSave Form1::QLISTPUT(int& iNO, const QString& next)
{
    (void)iNO;
    M.sQLIST[1] = Text1.Text();
    if (M.sQLIST[1].isEmpty()) {
        refuseSettingsSave(QStringLiteral("J 変 換 無 "));
        return QlistSave::Refused;
    }
    M.sQLIST[11] = Text11.Text();
    if (M.sQLIST[11].isEmpty()) {
        refuseSettingsSave(QStringLiteral("M 変 換 無 "));
        return QlistSave::Refused;
    }
    const auto boxes = settingsBoxes();
    for (int k = 1; k <= 20; ++k) M.sQLIST[size_t(k)] = boxes[size_t(k - 1)]->Text();
    if (plovane::writeSettingsFile(qlistPath(M), M.sQLIST, 20)) {
        keepSettingsShown();
        return QlistSave::Saved;
    }
    P.MsgBox(QStringLiteral("設定ファイル %1 に書き込めません。設定は保存されていません。").arg(qlistPath(M)) + next,
             ui::vbExclamation + ui::vbOKOnly, QStringLiteral("  ★Qlist保存"));
    return QlistSave::Failed;
}

// The status line says which column's first box is empty, for a short while.
void Form1::refuseSettingsSave(const QString& status)
{
    Label2.setCaption(status);
    Timer1.setInterval(1500);
    Timer1.setEnabled(true);
}

void Form1::Timer1_Timer() { Timer1.setEnabled(false); }

void Form1::Timer2_Timer() { Timer2.setEnabled(false); }

}  // namespace brondaxel
