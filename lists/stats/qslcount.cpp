// The received-card count: one pass over the log file, counted into the statistics table.
#include "lists/stats/qslcount.h"

#include "lists/detail/form7.h"
#include "lists/stats/form9.h"
#include "lists/window/form10.h"
#include "platform/fs/lookup.h"
#include "platform/text/cp932.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/ui/hourglass.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/qslrec.h"
#include "store/itemnumber.h"
#include "store/items.h"

#include <algorithm>
#include <array>

namespace plovane {

using plat::text::Trim;

namespace {

constexpr int kBands = Form9::kBands;
constexpr int kModes = Form9::kModes;
constexpr int kBandItem0 = kBandFirst - 1;  // band column b is station item 69 + b
constexpr int kModeItem0 = kModeFirst - 1;  // mode row k is station item 79 + k
constexpr int kMainHeightBesideTable = 7560;
constexpr int kPlacedWidth = 4590;
constexpr int kPlacedHeight = 2450;
// How far above the detailed list the table sits, by the rows it shows (3 to 7).
constexpr int kTopAboveDetailedList[] = {2460, 2790, 3170, 3530, 3890};

// The station's band and mode lists: the keys, each item as a record's field stores it, and the
// mode rows' headings. An item of an older settings file longer than its field is headed and
// counted as the pickers offer it and the saves store it.
struct Lists {
    std::array<QString, kBands> bandKeys;
    std::array<QString, kModes> modeItems, modeKeys;
};

// Counters by mode row k and band column b, both from 1.
using Counts = std::array<std::array<int, kBands + 1>, kModes + 1>;

Lists listsOf(const Module1& M) {
    Lists lists;
    for (int b = 1; b <= kBands; ++b) lists.bandKeys[size_t(b - 1)] = storedForm(M.sQSLI[size_t(kBandItem0 + b)], &QslRec::MHZ);
    for (int k = 1; k <= kModes; ++k) {
        const QString& item = M.sQSLI[size_t(kModeItem0 + k)];
        const QString key = storedForm(item, &QslRec::MODE);
        lists.modeItems[size_t(k - 1)] = key == Trim(item) ? item : key;
        lists.modeKeys[size_t(k - 1)] = key;
    }
    return lists;
}

QString fieldText(QByteArrayView record, const QslField& field) {
    return Trim(plat::text::fromCp932(record.sliced(field.offset, field.width).toByteArray()));
}

// Every received record is tested against all 70 cells, so a band or mode listed twice, or an
// empty item meeting a blank field, counts it in each such cell. The log is read in one pass.
Counts countReceivedCards(const QString& logPath, int recordCount, const Lists& lists) {
    Counts counts{};
    const QByteArray log = LogFile(logPath).readRecords(1, recordCount);
    const QslField& mhzField = qslField(&QslRec::MHZ);
    const QslField& modeField = qslField(&QslRec::MODE);
    const int flagsAt = qslField(&QslRec::FLAGS).offset;
    for (qsizetype at = 0; at + kQslRecLength <= log.size(); at += kQslRecLength) {
        const QByteArrayView record(log.constData() + at, kQslRecLength);
        if (record.at(flagsAt) != 'U') continue;
        const QString mhz = fieldText(record, mhzField);
        const QString mode = fieldText(record, modeField);
        for (int b = 1; b <= kBands; ++b)
            for (int k = 1; k <= kModes; ++k)
                if (mode == lists.modeKeys[size_t(k - 1)] && mhz == lists.bandKeys[size_t(b - 1)]) ++counts[k][b];
    }
    return counts;
}

// Items of a list before its first empty one.
int leadingItems(const Module1& M, int item0, int count, bool trimmed) {
    int n = 0;
    while (n < count) {
        const QString& item = M.sQSLI[size_t(item0 + n + 1)];
        if ((trimmed ? Trim(item) : item).isEmpty()) break;
        ++n;
    }
    return n;
}

void place(Plovane& P, Form9& table, StatsRun run) {
    if (run == StatsRun::ListBar) {
        // Right of the bar wherever it stands: the list mode opens the bar at WINLEFT, but a drag
        // of the list takes it elsewhere, and the table must not cover its buttons.
        const Form10& bar = P.form<Form10>();
        table.Move(bar.Left() + bar.Width(), bar.Top(), kPlacedWidth, kPlacedHeight);
    } else {
        if (ui::Form* main = P.loadedForm(QStringLiteral("Form1"))) main->setHeight(kMainHeightBesideTable);
        table.Move(P.form<Form7>().Left(), table.Top(), kPlacedWidth, kPlacedHeight);
    }
}

void fill(Form9& table, const Lists& lists, const Counts& counts) {
    int grand = 0;
    for (int b = 1; b <= kBands; ++b) {
        if (!lists.bandKeys[size_t(b - 1)].isEmpty()) table.bandHeading(b).setCaption(lists.bandKeys[size_t(b - 1)]);
        int column = 0;
        for (int k = 1; k <= kModes; ++k) {
            table.cell(k, b).setCaption(QString::number(counts[k][b]));
            column += counts[k][b];
        }
        table.bandTotal(b).setCaption(QString::number(column));
        grand += column;
    }
    table.Label102.setCaption(QString::number(grand));
}

// The table filled from the log file as it now stands and laid out by the station's lists, as the
// run that shows it reads them; the rows the mode list shows.
int countInto(Plovane& P, Form9& table, const QString& logPath, StatsRun run) {
    const Module1& M = P.module1;
    const bool listBar = run == StatsRun::ListBar;
    const Lists lists = listsOf(M);
    const Counts counts = countReceivedCards(logPath, M.iRECCNT, lists);
    const int nm = leadingItems(M, kModeItem0, kModes, true);
    const bool thirdModeEmpty = (listBar ? M.sQSLI[kModeThird] : Trim(M.sQSLI[kModeThird])).isEmpty();
    table.layOut(leadingItems(M, kBandItem0, kBands, !listBar), nm, lists.modeItems, thirdModeEmpty);
    fill(table, lists, counts);
    table.countedRun = run;
    return nm;
}

bool logThere(const Module1& M) { return !M.sQSLDFILE.isEmpty() && plat::fs::FileExists(M.sAPPDIR + M.sQSLDFILE); }

}  // namespace

void runQslStatistics(Plovane& P, StatsRun run) {
    Module1& M = P.module1;
    const bool listBar = run == StatsRun::ListBar;
    if (listBar) P.Beep();
    const ui::Hourglass busy(P);  // the pointer returns to the default however the run ends
    if (ui::Form* shown = P.loadedForm(QString::fromLatin1(Form9::kName)); shown && shown->Visible()) {
        P.Unload(*shown);
        return;
    }
    // The band and mode lists are the items in memory, also from the detailed list: a re-read of
    // the station file would lose a setting changed in this run and not yet written.
    if (listBar) P.Unload(QStringLiteral("Form1"));
    else rebuildStationFileNames(M);

    const QString logPath = M.sAPPDIR + M.sQSLDFILE;
    if (!logThere(M)) {
        P.MsgBox(QStringLiteral("ログ ファイル ") + logPath + QStringLiteral(" がありません。受取 Card は数えられません。"),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("QSL 受取統計"));
        return;
    }
    Form9& table = P.form<Form9>();
    place(P, table, run);
    const int nm = countInto(P, table, logPath, run);
    if (!listBar) {
        const int rows = std::clamp(nm, 3, kModes);
        table.setTop(P.form<Form7>().Top() - kTopAboveDetailedList[rows - 3]);
    }
    table.Show();
}

void Form9::recountShown(Plovane& P) {
    auto* table = static_cast<Form9*>(P.loadedForm(QString::fromLatin1(Form9::kName)));
    if (!table || !table->Visible()) return;
    const Module1& M = P.module1;
    // Without the log there is nothing to count: the table would go on showing the old counts.
    if (!logThere(M)) return P.Unload(*table);
    // Counted again, the table shows what a fresh count would: the layout leaves the width and the
    // first headings as they are without a band item, and they must not go on naming the bands
    // of the count before.
    table->setWidth(kPlacedWidth);
    table->showHeadingsAtDesign();
    // Above the detailed list the table grows and shrinks upwards, as a fresh count places it: its
    // bottom stays where it stood (wherever the user dragged it), clear of the list's top.
    const int bottom = table->Top() + table->Height();
    countInto(P, *table, M.sAPPDIR + M.sQSLDFILE, table->countedRun);
    if (table->countedRun == StatsRun::DetailedList) table->setTop(bottom - table->Height());
}

}  // namespace plovane
