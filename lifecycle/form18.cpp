// The backup window's design, its set-up beside the contact editor, the rewrite option and the
// cancel, and the editor's button that opens and closes it.
#include "lifecycle/form18.h"

#include "editor/form15.h"
#include "editor/form26.h"
#include "lifecycle/archiver.h"
#include "lifecycle/messages.h"
#include "store/items.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/ui/design.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "store/checkedcopy.h"
#include "store/folders.h"

namespace plovane {

using namespace design;

namespace {
constexpr char16_t kSortedNotice[] = u"　SOUT OK 再表示　";
}

Form18::Form18(ui::Application& app) : Window(app, kName) {
    setCaption(QStringLiteral("Data Sot"));
    BorderStyle = 1;
    ShowInTaskbar = false;
    Move(0, 0, 2295, 1640);
    setBackColor(kLightCyan);

    set(Label1).at(240, 120, 1695, 255).font(kPGothic, 9, true).fore(kBlue).centred().caption("QSL Data BacUP");
    set(Option1).at(360, 360, 1575, 255).fore(kBlue).caption("Hdisk 書換保存");
    set(Command1).at(120, 720, 975, 375).caption("Data圧縮");
    set(Command2).at(1200, 720, 855, 375).caption("QSL解凍");
    set(Command3).at(1200, 1320, 855, 375).caption("取 消").hidden();
    set(Command4).at(120, 1320, 975, 375).caption("SOT OK");

    Option1.onClick = [this] { Option1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

void Form18::setUpForBackup(int editorTop, int editorLeft, int editorWidth) {
    Move(editorLeft + editorWidth, editorTop, 2295, 1640);
    Command1.setVisible(true);
    Command1.setCaption(QStringLiteral("QSL圧縮"));
    Command2.setVisible(true);
    Command2.Move(1200, 720);
    Command2.setCaption(QStringLiteral("QSL解凍"));
    Command3.setVisible(false);
    Command4.setVisible(false);
}

void Form18::setUpForSort(int editorTop, int editorLeft) {
    Move(editorLeft + 3000, editorTop, 2295, 1640);
    Command1.setVisible(false);
    Command2.setVisible(false);
    Label1.setCaption(QStringLiteral("Hdisk保存 "));
    Command3.setVisible(true);
    Command3.Move(1200, 720);
    Command3.setCaption(QStringLiteral("取 消"));
    Command4.setVisible(true);
    Command4.setEnabled(true);
    Command4.Move(120, 720);
    Command4.setCaption(QStringLiteral("D/T SOT"));
    Option1.setValue(false);
}

// The caption the date-time sort reads as "rewrite the log file too"; the option stays set
// while the window is open.
void Form18::Option1_Click() { Command4.setCaption(QStringLiteral(" 記 録 ")); }

// The sort is made once: a confirmation after "SOT" only closes the window and sets the lists.
void Form18::Command4_Click() {
    Form8& lists = P.form<Form8>();
    Form10& bar = P.form<Form10>();
    Form15* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)));
    if (M.sSORTST != u"SOT") {
        if (editor) editor->Label16.setCaption(QStringLiteral("OFF"));
        bar.Command6.setEnabled(false);
        setCaption(QStringLiteral("DataSot"));
        M.sCOUNT = M.sQSLI[kRecordCount];
        if (!Form15::F15SC(P, M.iRECCNT)) {
            // Refused and told: the log stays in the file's order, nothing is marked sorted and
            // the window stays for another try or "取 消".
            bar.Command6.setEnabled(true);
            return;
        }
        lists.MSHFlexGrid1.setHeight(300);
        lists.Label18.setCaption(QString::fromUtf16(kSortedNotice));
        M.sQSLI[kOldestYear] = plat::text::Trim(Left(lists.MSHFlexGrid2.TextMatrix(1, QslCol::DATE), 4));
        bar.Command6.setEnabled(true);
        M.sSORTST = QStringLiteral("SOT");
    }
    P.Unload(*this);
    // After a confirmed sort the call box's "CLS" and "新規追加" stay off until the editor is loaded anew.
    if (editor) {
        editor->Command9.setEnabled(false);
        editor->Command11.setEnabled(false);
    }
    lists.Label18.setCaption(QString::fromUtf16(kSortedNotice));
    // The sorted log is searched whole: the all-data switch runs its handling when it was off.
    bar.Check2.setValue(ui::vbChecked);
    bar.Command6.setEnabled(true);
    bar.Text3.setBackColor(0xFFFF80);
    bar.Text3.setText(QStringLiteral("SOT"));
}

// The sort made before the window opened stays in the tables; the editor's sort button is
// offered again as "Date Time" (the button shows it on two lines).
void Form18::Command3_Click() {
    if (auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)))) {
        editor->Command16.setCaption(QStringLiteral("Date Time"));
        editor->Command16.setEnabled(true);
    }
    P.Unload(*this);
    P.form<Form10>().Command6.setEnabled(true);
}

namespace lifecycle {

void toggleBackupWindow(Plovane& P) {
    ui::Form* shown = P.loadedForm(QString::fromUtf8(Form18::kName));
    if (shown && shown->Visible()) {
        P.Unload(*shown);
    } else {
        const Form15& editor = P.form<Form15>();
        Form18& window = P.form<Form18>();
        window.setUpForBackup(editor.Top(), editor.Left(), editor.Width());
        window.Show();
        window.Command1.SetFocus();
        if (!plat::fs::FileExists(archiverPath(P.module1))) {
            offerArchiverInstall(P);
            P.form<Form10>().Command6.SetFocus();
        }
    }
    // A pack the program did not live to finish leaves the earlier archive set aside.
    putBackSetAsideArchive(P.module1);
    copyArchiveForToday(P);
    plat::fs::Kill(P.module1.sTMPDIR + QString::fromUtf16(kStagePattern));
    // A sort confirmed in the sort window stands: the list search goes on covering the whole log
    // (put back to "OFF", it would cover only the newest records and miss older contacts).
    if (P.module1.sSORTST != u"SOT") P.module1.sSORTST = QStringLiteral("OFF");
}

void enableListWindows(Plovane& P, bool enabled) {
    if (ui::Form* f = P.loadedForm(QString::fromLatin1(Form8::kName))) f->setEnabled(enabled);
    // A contact editor waiting on the pop-up editor's record stays greyed until the pop-up closes.
    if (enabled && Form26::holdsEditorsRecord(P)) return;
    if (ui::Form* f = P.loadedForm(QString::fromLatin1(Form15::kName))) f->setEnabled(enabled);
}

// A copy made earlier the same day is replaced: it is an older state of the same archive.
bool copyArchiveForToday(Plovane& P) {
    const Module1& M = P.module1;
    const QString archive = M.sTMPDIR + QString::fromUtf16(kArchiveName);
    if (!plat::fs::FileExists(archive)) return true;
    const QString today = plat::text::FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd"));
    const QString dated = M.sPFDIR + datedArchiveName(today);
    // A damaged archive (a pack cut short by a full disk or a kill) never replaces the day's copy.
    if (const QString fault = archiveFault(archive); !fault.isEmpty()) {
        const Message m = archiveNotWhole(archive, fault, dated);
        P.MsgBox(m.prompt, m.style, m.title);
        return false;
    }
    if (plat::fs::FileCopy(archive, dated)) return true;
    const Message m = datedArchiveCopyFailed(dated);
    P.MsgBox(m.prompt, m.style, m.title);
    return false;
}

QString refreshBetweenRunCopies(const Module1& M) {
    const QString call = plat::text::TrimWide(M.sOWNCALL);
    const Replacement copies[] = {
        {settingsFilePath(M), M.sTMPDIR + QString::fromUtf16(kQslsetBak), FileKind::Settings, -1, call},
        {stationFilePath(M), stationPath(M.sTMPDIR, call, QString::fromUtf16(kStationBakBase)), FileKind::Station, -1, call},
        {logFilePath(M), stationPath(M.sTMPDIR, call, QString::fromUtf16(kLogBakBase)), FileKind::Log, M.iRECCNT, {}},
    };
    const ReplaceOutcome outcome = replaceChecked(copies, ReplaceWay::Copy);
    return outcome.done() ? QString() : notReplacedText(outcome).chopped(1);
}

}  // namespace lifecycle

}  // namespace plovane
