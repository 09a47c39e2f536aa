// "MirelkaOn" hands the work folder back to the main program; "終 了" ends; "全CLS" clears the boxes.
#include "converter/form1.h"

#include "converter/loglist.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/folders.h"
#include "store/settings.h"

#include <array>

namespace brondaxel {

using plat::fs::FileExists;

namespace {

constexpr ui::Color kRed = 0x0000FF;

void deleteIfPresent(const QString& path)
{
    if (!path.isEmpty() && FileExists(path)) plat::fs::Kill(path);
}

// The export is deleted only when its contacts were converted and stored in the log: an export
// the user saved again since, or one never converted, stays.
void deleteConvertedExport(const Module1& M)
{
    const QString path = logListPath(M);
    if (M.convertedExport.isEmpty() || !FileExists(path)) return;
    if (fileFingerprint(path) == M.convertedExport) plat::fs::Kill(path);
}

// The main program's working files left in the install folder are removed so that it restores
// the station from the work folder; only while the work folder holds all three copies, so the
// station's only files are never the ones deleted.
void removeInstallWorkingFiles(const Module1& M)
{
    if (logDatPath(M).isEmpty() || !FileExists(logDatPath(M))) return;
    if (!FileExists(settingsBakPath(M)) || !FileExists(stationBakPath(M)) || !FileExists(logBakPath(M))) return;
    deleteIfPresent(settingsIniPath(M));
    deleteIfPresent(stationIniPath(M));
    deleteIfPresent(logDatPath(M));
}

}  // namespace

// The window closes and loads again, which runs the start-up anew. The boxes then show
// "Qlist.txt" again; what the user typed into them since the last save is put back, for this
// is the save that keeps them: those values are tested and saved before the main program starts.
// The power and the suffix come back too: a hand-back that stops leaves the window as the user
// set it for the next conversion.
void Form1::Command2_Click()
{
    // The window's start-up would pull the files away from under the main program, and a second
    // main program would start on them; the user ends that run first, and its exit brings them.
    // The station's files in the install folder were put there after the window's start-up took
    // them in: the main program was started meanwhile and works on them (or was stopped without
    // its exit). They are its newest files, newer than any copy in the work folder.
    if (mainProgramHoldsFiles(M)) {
        P.MsgBox(mainProgramHoldsFilesText()
                     + QStringLiteral("PLOVANE を（起動していなければ起動して）「終了」で終えてから、もう一度「MirelkaOn」を押して下さい。"),
                 ui::vbExclamation + ui::vbOKOnly, QStringLiteral("  ★PLOVANE"));
        return;
    }
    Brondaxel& program = P;
    Module1& state = M;
    std::array<QString, 20> typed;
    const auto shown = settingsBoxes();
    for (size_t k = 0; k < typed.size(); ++k) typed[k] = shown[k]->Text();
    const QString power = Text21.Text();
    ui::OptionButton Form1::*const suffix = Option3.Value() ? &Form1::Option3 : Option2.Value() ? &Form1::Option2 : &Form1::Option1;
    program.Unload(*this);  // this window is gone from here on: only `program` and `state` are used
    if (!setLayoutByWorkMarkerOrEnd(program, state)) return;
    Form1& f = program.form<Form1>();
    const auto boxes = f.settingsBoxes();
    for (size_t k = 0; k < typed.size(); ++k) boxes[k]->setText(typed[k]);
    f.Text21.setText(power);
    // Chosen before the status lines are set below: a choice in code sets them back to their start.
    (f.*suffix).setValue(true);
    state.sQLIST[1] = f.Text1.Text();
    if (state.sQLIST[1].isEmpty()) {
        f.Label2.setForeColor(kRed);
        f.Label2.setCaption(QStringLiteral("JCC 記録無し "));
        f.Show();
        f.Timer1.setInterval(1500);
        f.Timer1.setEnabled(true);
        f.Command3.SetFocus();
        return;
    }
    state.sQLIST[11] = f.Text11.Text();
    if (state.sQLIST[11].isEmpty()) {
        f.Label2.setForeColor(kRed);
        f.Label2.setCaption(QStringLiteral("MHz 記録無し "));
        f.Timer1.setEnabled(true);
        return;
    }
    int items = 20;
    // The main program is started only with the settings saved.
    if (f.QLISTPUT(items, QStringLiteral("\rPLOVANE は起動していません。作業フォルダーのファイルはそのままです。"))
        != Form1::QlistSave::Saved)
        return;
    deleteConvertedExport(state);
    removeInstallWorkingFiles(state);
    if (f.Visible()) program.Unload(f);
    const QString plovaneExe = state.sAPPDIR + QStringLiteral("PLOVANE.exe");
    if (!program.services().shell->start(plovaneExe, QString(), plat::sys::vbNormalNoFocus))
        program.MsgBox(QStringLiteral("%1 を起動できません。").arg(plovaneExe), ui::vbExclamation + ui::vbOKOnly,
                       QStringLiteral("  ★PLOVANE"));
}

void Form1::Command3_Click()
{
    if (!mayDropSettingsTyped()) return;
    if (!mainProgramHoldsFiles(M)) removeInstallWorkingFiles(M);
    deleteConvertedExport(M);
    P.End();
}

// Each column is emptied when its first box holds text, else filled again from "Qlist.txt", or
// with the values the window starts with while no settings were ever saved.
void Form1::Command4_Click()
{
    const auto boxes = settingsBoxes();
    for (int first : {1, 11}) {
        const bool filled = !boxes[size_t(first - 1)]->Text().isEmpty();
        const bool saved = !filled && readQlist();
        for (int k = first; k < first + 10; ++k) {
            const QString refill = saved ? M.sQLIST[size_t(k)] : QString::fromUtf8(firstSettings()[size_t(k - 1)]);
            boxes[size_t(k - 1)]->setText(filled ? QString() : refill);
        }
    }
}

}  // namespace brondaxel
