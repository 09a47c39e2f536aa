// The bulk rewrites: one group of fields given the editor's value in every contact the list
// shows, in the list, in both log tables and in the log file, and the two switches that arm them.
#include "editor/form15.h"
#include "lists/stats/form9.h"
#include "editor/recordcontrols.h"
#include "store/items.h"
#include "platform/ui/hourglass.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/cp932.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/checkedcopy.h"
#include "store/fieldbox.h"
#include "store/logtables.h"
#include "store/folders.h"
#include "store/modetags.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace plovane {

using namespace plat::text;

namespace {

const QString kRewriteTitle = QString(12, u' ') + QStringLiteral("  ＞＞＞ ★ 連続書換 ★ ＜＜＜");
const QString kRewriteQuestion = QStringLiteral("    連続書換保存します？ はい(Y) / いいえ(N)");
const QString kErrorTitle = QStringLiteral(" ★ 連続書換");

// One field of the rewrite: the list column that shows it, the record field that stores it,
// the name the user knows it by, and the new value, trimmed as the log's field is (blanks of
// both widths): the lists and tables show it as the file holds it.
struct FieldValue {
    int col;
    QString QslRec::*member;
    QString name;
    QString value;
};

// A listed row and the record it shows.
struct Listed {
    int row;
    int recno;
};

void tell(Plovane& P, const QString& what) {
    P.MsgBox(what, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, kErrorTitle);
}

// A rewrite over a list that shows no contact would be answered for nothing: it is said plainly
// and nothing is asked.
bool anyListed(Plovane& P, const std::vector<Listed>& rows) {
    if (!rows.empty()) return true;
    tell(P, QStringLiteral("　一覧に表示されている交信がありません。再検索で一覧を表示してから書き換えてください。"));
    return false;
}

bool confirmed(Plovane& P) {
    return P.MsgBox(kRewriteQuestion, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground, kRewriteTitle) == ui::vbYes;
}

// A value is never cut to its field nor carried into the next one: one that is too long is
// refused, with the field named, before anything is asked or written.
bool allFit(Plovane& P, const std::vector<FieldValue>& values) {
    for (const FieldValue& v : values) {
        const int width = qslField(v.member).width;
        const int bytes = cp932Width(TrimWide(v.value));
        if (bytes <= width) continue;
        tell(P, QStringLiteral("　%1 の「%2」は長すぎます（%3 バイト、入るのは %4 バイトまで）。どの記録も書き換えていません。")
                    .arg(v.name, v.value)
                    .arg(bytes)
                    .arg(width));
        return false;
    }
    return true;
}

// The rows the list shows with the record each shows. A row without a record number ends the
// walk where stopAtEmpty says so; otherwise it, like a number outside the log, is passed over:
// the header row of the tables is never written.
std::vector<Listed> listedRows(Plovane& P, bool stopAtEmpty, bool* stopped = nullptr) {
    const Module1& M = P.module1;
    const ui::FlexGrid& list = P.form<Form8>().MSHFlexGrid1;
    const int n = P.form<Form8>().shownListRows();
    std::vector<Listed> rows;
    rows.reserve(size_t(std::max(n, 0)));
    if (stopped) *stopped = false;
    for (int i = 1; i <= n; ++i) {
        const int recno = recnoOfCell(list.cell(i, QslCol::RECNO));
        if (recno == 0 && stopAtEmpty) {
            if (stopped) *stopped = true;
            break;
        }
        if (recno >= 1 && recno <= M.iRECCNT) rows.push_back({i, recno});
    }
    return rows;
}

// The log file with the named fields of the listed records changed and every other byte as it
// was, written whole in one replace. A field whose stored text already says the value keeps its
// bytes. False, after telling the user, when the file cannot be read, lacks a listed record or
// cannot be written; the file is then as it was.
bool writeFieldsIntoLog(Plovane& P, const std::vector<Listed>& rows, const std::vector<FieldValue>& values) {
    const QString path = logFilePath(P.module1);
    const std::unique_ptr<LogFileBytes> file = readLogFileBytes(path);
    if (!file) {
        tell(P, QStringLiteral("ログファイル %1 を読めません。どの記録も書き換えていません。").arg(path));
        return false;
    }
    char* const bytes = file->data();
    const int count = int(file->size() / kQslRecLength);
    struct Patch {
        int offset, width;
        QString trimmed;
        QByteArray field;
    };
    std::vector<Patch> patches;
    for (const FieldValue& v : values) {
        const QslField& f = qslField(v.member);
        QslRow row;
        row[v.col] = v.value;
        const QString text = recordFromRow(row).*(v.member);
        patches.push_back({f.offset, f.width, TrimWide(v.value), cp932Field(text, f.width)});
    }
    for (const Listed& l : rows) {
        if (l.recno > count) {
            tell(P, QStringLiteral("ログファイル %1 に %2 番の記録がありません。どの記録も書き換えていません。").arg(path).arg(l.recno));
            return false;
        }
        const qsizetype at = qsizetype(l.recno - 1) * kQslRecLength;
        for (const Patch& p : patches) {
            const QByteArrayView stored(bytes + at + p.offset, p.width);
            if (stored == p.field) continue;
            if (trimmedField(fromCp932(stored.toByteArray())) == p.trimmed) continue;
            std::copy(p.field.begin(), p.field.end(), bytes + at + p.offset);
        }
    }
    if (plat::fs::writeFileAtomic(path, file->whole())) return true;
    tell(P, QStringLiteral("ログファイル %1 に書き込めません。どの記録も書き換えていません。").arg(path));
    return false;
}

// The values go into the list rows and the records' rows of both log tables, drawn once.
void writeFieldsIntoTables(Plovane& P, const std::vector<Listed>& rows, const std::vector<FieldValue>& values) {
    Form8& lists = P.form<Form8>();
    ui::FlexGrid* grids[] = {&lists.MSHFlexGrid1, &lists.MSHFlexGrid2, &lists.MSHFlexGrid3};
    for (ui::FlexGrid* g : grids) g->setRedraw(false);
    for (const Listed& l : rows) {
        for (const FieldValue& v : values) {
            lists.MSHFlexGrid1.setTextMatrix(l.row, v.col, v.value);
            lists.MSHFlexGrid2.setTextMatrix(l.recno, v.col, v.value);
            lists.MSHFlexGrid3.setTextMatrix(l.recno, v.col, v.value);
        }
        P.module1.iRECNO = l.recno;
    }
    for (ui::FlexGrid* g : grids) g->setRedraw(true);
}

// The rewrite itself: the file first, whole, then the tables, so that a file that cannot be
// written leaves every table as it was.
bool rewriteListed(Plovane& P, const std::vector<Listed>& rows, const std::vector<FieldValue>& values) {
    if (rows.empty()) return true;
    if (!writeFieldsIntoLog(P, rows, values)) return false;
    writeFieldsIntoTables(P, rows, values);
    return true;
}

// Box n of the editor as a load of the row shows it.
QString boxAsLoaded(int n, const QslRow& row) {
    switch (n) {
    case 9: return row[QslCol::MODE];
    case 10: return row[QslCol::POWER];
    case 12: return jccBoxText(row[QslCol::JCC]);
    case 14: return row[QslCol::QTH1];
    case 15: return row[QslCol::QTH2];
    default: return presetBoxText(row[QslCol::PRESETS], n - 19);
    }
}

// When the rewrite reached the record in hand, the editor holds it as it now stands: its row takes
// the rewritten cells from the log table, and the boxes show them as a load of the record would
// (the blanks typed around a value are not stored) and count as saved, so that a row picked
// afterwards does not ask for them and a save keeps what the rewrite wrote. A record in hand that
// was not listed keeps its row, and the boxes stay typing over it.
void rewrittenBoxesStored(Plovane& P, Form15& e, const std::vector<Listed>& rows, const std::vector<FieldValue>& values,
                          std::initializer_list<int> boxes) {
    Form15::Loaded& held = e.loaded;
    if (held.recno <= 0 || std::none_of(rows.begin(), rows.end(), [&](const Listed& l) { return l.recno == held.recno; }))
        return;
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    for (const FieldValue& v : values) held.row[v.col] = log.TextMatrix(held.recno, v.col);
    const RecordControls c = recordControls(e);
    for (int n : boxes) {
        c.box(n).setText(boxAsLoaded(n, held.row));
        held.shown[size_t(n)] = c.box(n).Text();
    }
}

bool columnSearchOn(Plovane& P) {
    const auto* bar = static_cast<const Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)));
    return bar && bar->Check1.Value() == ui::vbChecked;
}

}  // namespace

// The switches toggle on the press, whatever the option group would make of the click: a press
// on a switch that is on turns it off. The click that follows the press selects the button
// again, and is undone here.
void Form15::Option1_MouseDown(int, int, double, double) {
    const bool wasOn = Option1.Value();
    rewriteSwitchOn = {!wasOn, false};
    Option1.setCaption(wasOn ? QStringLiteral("OFF") : QStringLiteral("連 続"));
    Option1.setValue(!wasOn);
    Command12.SetFocus();
}

void Form15::Option2_MouseDown(int, int, double, double) {
    for (ui::TextBox* box : {&Text19, &Text20, &Text21, &Text22})
        if (box->Text().isEmpty()) box->setText(QStringLiteral("1"));
    const bool wasOn = Option2.Value();
    rewriteSwitchOn = {false, !wasOn};
    Option2.setCaption(wasOn ? QStringLiteral("OFF") : QStringLiteral("連続"));
    Option2.setValue(!wasOn);
    Command13.SetFocus();
}

void Form15::Option1_Click() {
    if (!rewriteSwitchOn[0]) Option1.setValue(false);
}

void Form15::Option2_Click() {
    if (!rewriteSwitchOn[1]) Option2.setValue(false);
}

// "開 始": the JCC code and both address lines over the listed contacts.
void Form15::Command12_Click() {
    if (!Option1.Value()) return;
    ui::Hourglass busy(P);
    M.sMODE = tag::F15;
    const std::vector<FieldValue> values = {
        {QslCol::JCC, &QslRec::JCC, QStringLiteral("JCC"), Trim(foldedText(Text12))},
        {QslCol::QTH1, &QslRec::QTH1, QStringLiteral("QTH1"), TrimWide(Text14.Text())},
        {QslCol::QTH2, &QslRec::QTH2, QStringLiteral("QTH2"), TrimWide(Text15.Text())},
    };
    const std::vector<Listed> rows = listedRows(P, false);
    if (!allFit(P, values) || !anyListed(P, rows) || !confirmed(P)) return;
    P.Beep();
    rewriteSwitchOn[0] = false;
    Option1.setValue(false);
    if (!rewriteListed(P, rows, values)) return;
    M.sMODE = tag::F15r;
    rewrittenBoxesStored(P, *this, rows, values, {12, 14, 15});
}

// "開 始": the four preset codes over the listed contacts, after a copy of the log into the
// work folder.
void Form15::Command13_Click() {
    ui::Hourglass busy(P);
    const auto disarm = [this] {
        rewriteSwitchOn[1] = false;
        Option2.setValue(false);
    };
    if (!Option2.Value()) return disarm();
    applyLayout(M, M.sQSLI[kBits]);
    // Only digits 1 to 9 name a preset line: anything else would store a code no card knows.
    QString code;
    for (auto [box, base, name] : {std::tuple{&Text19, 30, "Rig"}, {&Text20, 40, "Antn"}, {&Text21, 50, "Rmks1"}, {&Text22, 60, "Rmks2"}}) {
        const QString digit = TrimWide(foldedText(*box));
        if (digit.size() != 1 || digit[0] < u'1' || digit[0] > u'9') {
            tell(P, QStringLiteral("　%1 の「%2」は 1 から 9 の数字ではありません。どの記録も書き換えていません。")
                        .arg(QLatin1String(name), digit));
            return disarm();
        }
        code += QString::number(base + digit.toInt());
    }
    const std::vector<FieldValue> values = {{QslCol::PRESETS, &QslRec::PRESETS, QStringLiteral("Rig/Antn/Rmks"), code}};
    bool stopped = false;
    const std::vector<Listed> rows = listedRows(P, true, &stopped);
    if (!allFit(P, values) || !anyListed(P, rows) || !confirmed(P)) return disarm();
    P.Beep();
    M.sOWNCALL = TrimWide(M.sQSLI[kOwnCall]);
    rebuildStationFileNames(M);
    // The copy keeps the log as it was before the rewrite reaches it. It replaces the between-run
    // copy the next start falls back on, so a working log cut short, emptied or garbled never
    // replaces it: the rewrite then stops with the log named and nothing changed.
    const QString bak = stationPath(M.sTMPDIR, M.sOWNCALL, QString::fromUtf16(kLogBakBase));
    if (!stopped && bak.isEmpty()) {
        tell(P, QStringLiteral("作業フォルダへの控え %1 を作れません。どの記録も書き換えていません。").arg(bak));
        return disarm();
    }
    if (!stopped) {
        const Replacement copy{logFilePath(M), bak, FileKind::Log, M.iRECCNT, {}};
        const ReplaceOutcome outcome = replaceChecked({&copy, 1}, ReplaceWay::Copy);
        if (!outcome.unfit.isEmpty()) {
            tell(P, notReplacedText(outcome) + QStringLiteral("どの記録も書き換えていません。"));
            return disarm();
        }
        if (!outcome.done()) {
            tell(P, QStringLiteral("作業フォルダへの控え %1 を作れません。どの記録も書き換えていません。").arg(bak));
            return disarm();
        }
    }
    if (rewriteListed(P, rows, values)) rewrittenBoxesStored(P, *this, rows, values, {19, 20, 21, 22});
    disarm();
}

// "ST": the output power over the listed contacts; an empty box gets "10" first.
void Form15::Command14_Click() {
    if (columnSearchOn(P)) return;
    const QString power = Trim(foldedText(Text10));
    if (power.isEmpty()) {
        Text10.setText(QStringLiteral("10"));
        return;
    }
    const std::vector<FieldValue> values = {{QslCol::POWER, &QslRec::POWER, QStringLiteral("Out"), power}};
    const std::vector<Listed> rows = listedRows(P, false);
    if (!allFit(P, values) || !anyListed(P, rows) || !confirmed(P)) return;
    P.Beep();
    if (rewriteListed(P, rows, values)) rewrittenBoxesStored(P, *this, rows, values, {10});
    P.form<Form8>().Show();
}

// "ST": the mode over the listed contacts; an empty box empties it.
void Form15::Command15_Click() {
    if (columnSearchOn(P)) return;
    const std::vector<FieldValue> values = {{QslCol::MODE, &QslRec::MODE, QStringLiteral("Mod"), Trim(foldedText(Text9))}};
    const std::vector<Listed> rows = listedRows(P, false);
    if (!allFit(P, values) || !anyListed(P, rows) || !confirmed(P)) return;
    P.Beep();
    if (rewriteListed(P, rows, values)) {
        rewrittenBoxesStored(P, *this, rows, values, {9});
        Form9::recountShown(P);
    }
    P.Beep();
    P.form<Form8>().Show();
}

void Form15::wireBulkRewrites() {
    Option1.onMouseDown = [this](int b, int s, double x, double y) { Option1_MouseDown(b, s, x, y); };
    Option2.onMouseDown = [this](int b, int s, double x, double y) { Option2_MouseDown(b, s, x, y); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
    Command15.onClick = [this] { Command15_Click(); };
}

}  // namespace plovane
