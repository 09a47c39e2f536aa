// The era name window: its design, Enter previewing the name on the main window, "OK" storing it
// in both settings files.
#include "lifecycle/form23.h"

#include "store/items.h"
#include "lifecycle/startup.h"
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <QFile>

namespace plovane {

using namespace design;
using namespace lifecycle;

Form23::Form23(ui::Application& app) : Window(app, kName) {
    BorderStyle = 1;
    ControlBox = false;
    setWidth(1350);
    setHeight(1350);
    setBackColor(kLightCyan);

    // Width and height of the heading are not part of the design; it fits the box below it.
    set(Label1).at(120, 120, 1095, 255).font(kPGothic, 9.75, true).fore(kBlue).transparent().caption("和 名 変 更");
    set(Text1).at(120, 480, 1095, 285).font(kMincho, 9.75, true).back(kLightYellow).fore(0xFF8080);
    set(Command1).at(360, 840, 615, 375).caption("OK");

    onLoad = [this] { Form_Load(); };
    onUnload = [this](int&) { withdrawPreview(); };
    Text1.onMouseDown = [this](int Button, int Shift, double X, double Y) { Text1_MouseDown(Button, Shift, X, Y); };
    Text1.onKeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form23::Form_Load() {
    Form1& main = P.form<Form1>();
    setTop(main.Top() + 4560);
    setLeft(main.Left() + main.Width() - 1100);
}

void Form23::Text1_MouseDown(int, int, double, double) { Text1.setText(QString()); }

// Enter shows the name as typed, blanks included, without storing it.
void Form23::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    previewOnMainWindow(Text1.Text());
    Command1.SetFocus();
    Text1.setAlignment(ui::vbCenter);
}

// The name goes into both settings tables. A table that holds its file is written whole: it is
// not read from the file first, for an item changed in this run and not yet written (an address
// typed on the card, the clock form) would go back to its old value. A table that does not hold
// its file (the program settings from the own-station save until "スタート") leaves the file
// whole: the two items are changed in the file as it stands. Before a station exists (the first
// run's set-up screen) there is no file to change: the name stays in the tables, and the set-up's
// save puts it into the station's files. The name is stored in both files or in neither: when
// the station file cannot be written, the program's file gets its earlier bytes back. A failure
// is reported, memory and the main window keep the stored name, and the window stays open.
void Form23::Command1_Click() {
    const QString name = plat::text::TrimWide(Text1.Text());
    // An empty box (a press into it clears it) names no era: the button would lose its caption and
    // the date line its era. Nothing is stored, and the box waits for the name.
    if (name.isEmpty()) {
        P.MsgBox(QStringLiteral("和名が入力されていません。和名（例　令和）を入力してから OK を押してください。"),
                 ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 和名変更"));
        Text1.SetFocus();
        return;
    }
    P.form<Form1>().Command25.setCaption(name);
    const QString program = settingsFilePath(M);
    const QString station = stationFilePath(M);
    const QString settingBefore = M.sQSLSET[kEraSetting], nameBefore = M.sQSLI[kEraName];
    M.sQSLSET[kEraSetting] = name;
    M.sQSLI[kEraName] = name;
    showEraOnMainWindow(M.sQSLI[kEraName]);
    QFile programFile(plat::fs::hostPath(program));
    const bool programExisted = programFile.exists();
    const bool programRead = !programExisted || programFile.open(QIODevice::ReadOnly);
    const QByteArray programBefore = programExisted && programRead ? programFile.readAll() : QByteArray();
    programFile.close();
    QString failed = programRead ? storeEraItem(program, M.sQSLSET, kQslsetItems, kEraSetting)
                                 : QStringLiteral("設定ファイル %1 を読めません").arg(program);
    const bool programWritten = failed.isEmpty();
    if (failed.isEmpty())
        failed = station.isEmpty() ? QStringLiteral("自局のコールサインが無いため、局の設定ファイル（コールサイン＋QSLI.ini）が決まりません")
                                   : storeEraItem(station, M.sQSLI, kStationItems, kEraName);
    if (!failed.isEmpty()) {
        M.sQSLSET[kEraSetting] = settingBefore;
        M.sQSLI[kEraName] = nameBefore;
        if (programWritten) putBack(program, programExisted, programBefore);
        showEraOnMainWindow(nameBefore);
        P.MsgBox(failed + QStringLiteral("。\r和名を保存できませんでした　Yes（OK) "),
                 ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 和名変更"));
        return;
    }
    beforePreview.reset();
    P.Unload(*this);
}

// The era item stored where the settings file stands: the whole table written when it holds the
// file, the item changed in the file when only the file holds the station, nothing to write when
// neither does (no station yet). What kept the item from the file, the file named; empty when the
// item is stored.
QString Form23::storeEraItem(const QString& path, std::span<const QString> table, int count, int item) {
    const QString notWritten =
        QStringLiteral("設定ファイル %1 に書き込めません。ディスクの空きとフォルダに書き込めるかを確かめて下さい").arg(path);
    const int callItem = stationCallItem(path);
    if (namesStation(table, callItem)) return writeSettingsFile(path, table, count) ? QString() : notWritten;
    if (!plat::fs::FileExists(path)) return {};
    // A file cut short is left as it is: written whole, its lost items would come back empty.
    const int whole = wholeSettingsLines(path, count);
    if (whole < count) return QStringLiteral("設定ファイル %1 が途中で切れています（%2 行／%3 行）").arg(path).arg(whole).arg(count);
    return changeSettingsItem(path, count, item, table[size_t(item)]) ? QString() : notWritten;
}

// The program's settings file as it was before a store that could not be finished.
void Form23::putBack(const QString& program, bool existed, const QByteArray& before) {
    const bool back = existed ? plat::fs::writeFileAtomic(program, before) : QFile::remove(plat::fs::hostPath(program));
    if (!back) storeEraItem(program, M.sQSLSET, kQslsetItems, kEraSetting);  // at least the stored name again
}

void Form23::previewOnMainWindow(const QString& eraName) {
    const Form1& main = P.form<Form1>();
    if (!beforePreview) beforePreview = MainWindowEra{main.Label68.Caption(), main.Command25.Caption(), {}};
    showEraOnMainWindow(eraName);
    beforePreview->previewLine = main.Label68.Caption();
}

// Closed without a stored name (a second press on the main window's label, the title panel,
// "スタート"): a name only previewed is not the era name, and the main window says so again. Only
// the preview is taken back. A date the user switched to the Western form meanwhile stays as it
// is. A line the watch drew afresh meanwhile, at the start of a new day, is today's: the date is
// drawn again for today, in the form shown before the preview, and not replaced by yesterday's.
void Form23::withdrawPreview() {
    if (!beforePreview) return;
    auto* main = static_cast<Form1*>(P.loadedForm(QStringLiteral("Form1")));
    if (main && !main->watchShowsWesternDate()) {
        if (main->Label68.Caption() == beforePreview->previewLine) {
            main->Label68.setCaption(beforePreview->dateLine);
        } else {
            const double today = P.services().clock->Date();
            main->drawWatchDate(plat::text::Weekday(today), isWesternDateLine(beforePreview->dateLine));
        }
        main->Command25.setCaption(beforePreview->button);
    }
    beforePreview.reset();
}

void Form23::showEraOnMainWindow(const QString& eraName) {
    Form1& main = P.form<Form1>();
    main.Label68.setCaption(eraDateLine(eraName, P.services().clock->Date()));
    main.Command25.setCaption(eraName);
}

}  // namespace plovane

// The main window's presses that open and close the era window.
namespace plovane {

void Form1::Label98_MouseDown(int, int, double, double) {
    ui::Form* era = P.loadedForm(QString::fromUtf8(Form23::kName));
    if (era && era->Visible()) P.Unload(*era);
    else P.form<Form23>().Show();
}

void Form1::Frame3_MouseDown(int, int, double, double) { P.Unload(QString::fromUtf8(Form23::kName)); }

}  // namespace plovane
