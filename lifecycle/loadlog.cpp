// The whole log read into both log tables and the detailed list with the derived items (at the
// start-up and after a restore), and the record the main window shows first.
#include "lifecycle/startup.h"

#include "lifecycle/detaillist.h"
#include "store/items.h"
#include "lifecycle/logsummary.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "platform/fs/lookup.h"
#include "platform/fs/recordfile.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/logcheck.h"
#include "store/logfile.h"
#include "store/logtables.h"
#include "store/settings.h"
#include "store/stationset.h"

#include <algorithm>
#include <array>

namespace plovane::lifecycle {

namespace {

// Palette colours 11 and 0 of the basic sixteen: light cyan headings, black heading text.
constexpr ui::Color kLightCyan = 0xFFFF00;
constexpr ui::Color kBlack = 0x000000;

constexpr int kColumnWidths[kQslRowCells] = {800, 1200, 800, 840, 1200, 740, 450, 450, 600, 420, 450,
                                             300, 750, 400, 1580, 600, 500, 1600, 1600, 1500, 1500, 1500};

void alignColumns(ui::FlexGrid& g)
{
    for (int c = 0; c <= 20; ++c) {
        const bool right = c == 0 || c == 8 || c == 10;
        const bool heading = c == 1 || c == 2;
        const bool centred = c == 3 || c == 4 || c == 11;
        if (c <= 19)
            g.setColAlignmentFixed(c, right ? ui::flexAlignRightCenter
                                            : heading ? ui::flexAlignLeftCenter : ui::flexAlignCenterCenter);
        g.setColAlignment(c, right ? ui::flexAlignRightCenter : centred ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    }
}

// The hidden tables' presentation, as the list mode shows them later.
void prepareLogTable(ui::FlexGrid& table, int rows, int dateWidth, int listWidth)
{
    table.setRedraw(false);
    table.Move(200, 510, listWidth - 420, 3600);
    table.setCols(kQslRowCells);
    table.setRows(rows);
    table.setFixedRows(1);
    table.setFixedCols(1);
    table.setRowHeight(0, 300);
    table.setBackColorFixed(kLightCyan);
    table.setForeColorFixed(kBlack);
    table.setScrollBars(ui::flexScrollVertical);
    table.setFocusRect(ui::flexFocusNone);
    table.setAllowUserResizing(ui::flexResizeBoth);
    table.setSelectionMode(ui::flexSelectionByRow);
    for (int c = 0; c < kQslRowCells; ++c) table.setColWidth(c, kColumnWidths[c]);
    table.setColWidth(QslCol::DATE, dateWidth);
    alignColumns(table);
}

}  // namespace

QString loadWholeLog(Plovane& P, int& loaded)
{
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();  // its load runs here, before the log is read
    const QString logPath = M.sAPPDIR + M.sQSLDFILE;
    const QString unreadable = QStringLiteral("ログファイル %1 を読めません").arg(logPath);
    if (M.sQSLDFILE.isEmpty()) return unreadable;
    // The log table is sized for the whole file at once (with the row it gets after the load), so
    // that it is not copied while it grows; its copy takes the log table's texts, shared, so it
    // is given no rows of its own first.
    const int records = int(std::max<qint64>(plat::fs::FileLen(logPath), 0) / kQslRecLength);
    prepareLogTable(lists.MSHFlexGrid2, std::max(M.iRECCNT, records) + 3, 1200, lists.Width());
    prepareLogTable(lists.MSHFlexGrid3, lists.MSHFlexGrid3.Rows(), 1000, lists.Width());
    M.sQSLI[kDeletedCount] = QStringLiteral("0");
    M.sQSLI[kDeletedList] = M.sQSLI[kDeletedList2] = QString();
    M.sQSLI[kLastCard] = QStringLiteral("0");

    // A missing log is never replaced by an empty one: the records belong somewhere else.
    if (!plat::fs::FileExists(logPath) || !plat::fs::RecordFile(logPath, kQslRecLength).isOpen()) return unreadable;
    loaded = loadLogTables(logPath, lists.MSHFlexGrid2, lists.MSHFlexGrid3);
    lists.MSHFlexGrid2.setRedraw(true);
    lists.MSHFlexGrid3.setRedraw(true);

    const LogSummary summary = summariseLog(lists.MSHFlexGrid2, loaded);
    if (summary.deleted > 0) {
        M.sQSLI[kDeletedCount] = blankNumber(summary.deleted);
        M.sQSLI[kDeletedList] = M.sQSLI[kDeletedList2] = summary.deletedList;
    }
    // The list window's mark label is told from the log just read, so a log read in place of
    // another (a restore) never leaves the marks of the one it replaced on screen.
    lists.showMarkedRecords();
    M.sQSLI[kLastCard] = summary.lastCard;
    if (loaded > 0) {
        M.sQSLI[kOldestYear] = summary.oldestYear;
        M.sQSLI[kFirstRecordYear] = M.sQSLI[kFirstYear] = summary.firstYear;
        P.form<Form7>().Label14.setCaption(summary.firstYear);
    }

    M.iRECCNT = loaded;
    M.sCOUNT = blankNumber(loaded);
    M.sQSLI[kRecordCount] = M.sQSLSET[kRecordTotal] = M.sCOUNT;
    lists.MSHFlexGrid2.setRows(M.iRECCNT + 3);
    fillDetailList(lists.MSHFlexGrid2, P.form<Form7>().MSHFlexGrid1, M.iRECCNT, M.sREC);
    P.form<Form7>().rowForm = {&kStartCells, false};
    // The tables and the list follow the log read, written or not: only the station file's
    // copy of what was taken from it lags.
    if (!writeSettingsFile(stationFilePath(M), M.sQSLI, kStationItems))
        return QStringLiteral("局の設定ファイル %1 に書き込めません（ディスクの空きとフォルダに書き込めるかを確かめて下さい）")
            .arg(stationFilePath(M));
    return QString();
}

void StartUp::loadLog()
{
    P.form<Form8>();  // its load settles the log's name from the station file
    keepCutOffTail();
    const QString problem = loadWholeLog(P, loaded_);
    require(problem.isEmpty(), problem);
}

// A log that cannot be the one the station file counts (no whole record, whatever the count, as
// every copy refuses it; records that hold no contact, fewer records than counted: a full disk, a
// crash, a copy that failed) is named before
// any file is moved or written, with where copies lie. Yes starts on it as it is, whose writes and
// exit would put it over the copies; No ends the start with every file as it lies. Asked once a
// start, where the log lies (the work folder's copy on a normal start).
void StartUp::confirmLogWhole(const StationFiles& at)
{
    if (logConfirmed_ || at.log.isEmpty()) return;
    logConfirmed_ = true;
    std::array<QString, kStationItems + 1> station;
    if (!readSettingsFile(at.station, station, kStationItems)) return;  // the station's own check names it
    const int counted = recordNumberItem(station[kRecordCount]);
    const LogCheck log = checkLog(at.log);
    const QStringList damage = logDamage(at.log, log, counted);
    if (!holdsNoRecord(log) && damage.isEmpty()) return;
    const QStringList copies = stationCopies(M.sPFDIR, M.sTMPDIR, plat::text::TrimWide(M.sOWNCALL), at);
    const Message m = holdsNoRecord(log) ? emptyLogQuestion(at.log, log.bytes, counted, copies)
                                         : damagedLogQuestion(damage, log.unreadable > 0, copies);
    if (P.MsgBox(m.prompt, m.style, m.title) != ui::vbYes) endProgram();
}

// A last record cut off by a crash or a full disk is said, and its bytes go into a side file
// before anything could write over them; the log is read without them.
void StartUp::keepCutOffTail()
{
    if (M.sQSLDFILE.isEmpty()) return;
    const LogFile log(M.sAPPDIR + M.sQSLDFILE);
    const QString text = log.cutOffTailMessage(log.keepCutOffTail());
    if (text.isEmpty()) return;
    const Message m = logTailFound(text);
    P.MsgBox(m.prompt, m.style, m.title);
}

// The newest record is shown (record 1 of a new log), and the record browser is placed on it
// without running its change step: the record is shown already, and a log beyond the bar's
// reach keeps the newest record shown while the thumb stands at the bar's end.
void StartUp::showCurrentRecord()
{
    const QString firstCall = plat::text::TrimWide(P.form<Form8>().MSHFlexGrid2.TextMatrix(1, QslCol::CALL));
    if (firstCall.startsWith(QStringView(kPlaceholderCall))) M.iRECNO = M.iRECCNT = 1;
    else M.iRECNO = M.iRECCNT;
    f.ABCGET(M.iRECNO, M.sOWNCALL);
    const QString shownCount = sixDigits(count());
    f.Text43.setText(shownCount);
    f.Label27.setCaption(shownCount);
    f.Label33.setCaption(shownCount);
    f.placeRecordBrowser(count(), M.iRECNO);
}

}  // namespace plovane::lifecycle
