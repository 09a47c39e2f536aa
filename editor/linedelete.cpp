// "削 除": the contact open in the editor taken out of the log after two questions; the records
// behind it move one place forward in the file and in both log tables.
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/stats/form9.h"
#include "store/items.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

// The log file without record n, written whole in one step. False, with the file as it was,
// when it cannot be read or replaced.
bool removeRecord(const QString& winPath, int n, int count) {
    const std::unique_ptr<LogFileBytes> file = readLogFileBytes(winPath);
    const qsizetype at = qsizetype(n - 1) * kQslRecLength;
    const qsizetype kept = qsizetype(count - 1) * kQslRecLength;
    if (!file || file->size() < qsizetype(count) * kQslRecLength) return false;
    char* const bytes = file->data();
    std::memmove(bytes + at, bytes + at + kQslRecLength, size_t(kept - at));
    return plat::fs::writeFileAtomic(winPath, QByteArray::fromRawData(bytes, kept));
}

}  // namespace

void Form15::Command7_Click() {
    M.sQSLIFILE = prefixedName(M.sOWNCALL, QString::fromUtf16(kStationIniBase));
    M.sQSLDFILE = prefixedName(M.sOWNCALL, QString::fromUtf16(kLogDatBase));
    // The record is the one the editor shows (its call is the one the questions name); after a
    // delete the editor has none until a row is picked again.
    const int n = loaded.recno;
    const int count = M.iRECCNT;
    // The newest record can be deleted like any other; a log keeps at least one record.
    const auto refuse = [&](const QString& why) {
        P.Beep();
        P.MsgBox(why + QStringLiteral("何も削除していません。"), ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground,
                 QStringLiteral(" ★ 一行削除"));
    };
    // Once the add dialog has stamped them, the boxes show the contact being added, not the record
    // that served as its model: that record is no contact the user picked to delete.
    if (boxesHoldAnAdd)
        return refuse(QStringLiteral("追加する交信の入力中です。削除する記録は一覧から選び直してください。"));
    if (n < 1 || n > count) return refuse(QStringLiteral("削除する記録がありません。一覧から記録を選んでください。"));
    if (count <= 1) return refuse(QStringLiteral("ログの記録が 1 件だけのときは削除できません。"));
    Form8& lists = P.form<Form8>();
    Form10& bar = P.form<Form10>();
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    ui::FlexGrid& log = lists.MSHFlexGrid2;
    ui::FlexGrid& copy = lists.MSHFlexGrid3;
    // What the list shows is read before anything changes; the list itself keeps its rows until
    // the delete is done (a No leaves it as it was).
    const ListedBefore listed = listedBefore(P);
    list.setHighLight(0);
    list.setFocusRect(1);
    log.setRedraw(false);
    log.setRows(logTableRows(count));
    log.setCols(kQslRowCells);
    log.setHighLight(0);
    log.setFocusRect(1);

    // The call named is the stored contact's, as the load showed it (its received mark or two
    // blanks before it): a call typed over the box names no contact the delete removes.
    const QString stored = TrimWide(loaded.row[QslCol::CALL]);
    const QString call = stored.startsWith(kReceivedMark) ? stored : QStringLiteral("  ") + stored;
    // The number named is that of the record shown and deleted, as the header names it, not the
    // list number of the row last clicked (a click that opened nothing, or a call search that
    // loaded another record, leaves another row's number there).
    const QString listNo = sixDigits(n);
    const QString text = QLatin1Char(' ') + call + QStringLiteral(" 局  ") + listNo + QStringLiteral(" 番を完全削除します？ はい(Y) / いいえ(N)");
    const int style = ui::vbYesNo + ui::vbCritical + ui::vbMsgBoxSetForeground;
    const QString first = QStringLiteral("   ") + call + QStringLiteral(" 局  ") + listNo + QStringLiteral(" 番を完全削除します");
    const QString second = QStringLiteral("  再度確認 ") + TrimWide(call) + QStringLiteral(" 局を完全削除します");
    if (P.MsgBox(text, style, first) != ui::vbYes || P.MsgBox(text, style, second) != ui::vbYes) {
        log.setRedraw(true);
        P.Beep();
        return;
    }
    // The count goes down in the settings files before the record leaves the log, the reverse of
    // an add, which writes its record before the count: the log never holds fewer records than
    // the station file counts, so a kill between the writes leaves a log the next start opens as
    // it lies (it counts the records the file holds). A write that fails puts back what was
    // written; the tables change only once the log is rewritten.
    const auto keptSettings = M.sQSLSET;
    const auto keptStation = M.sQSLI;
    M.sQSLSET[kLoadTo] = sixDigits(count - 1);
    M.sQSLSET[kRecordTotal] = sixDigits(count - 1);
    M.sQSLI[kRecordCount] = Str(count - 1);
    countDeleteMarks(log, count, M.sQSLI, n);
    // Refused: the items go back, and so do the files written with the new ones (global, station).
    const auto refused = [&](const QString& why, bool global, bool station) {
        M.sQSLSET = keptSettings;
        M.sQSLI = keptStation;
        const bool putBack = unwrittenSettings(M, global, station).isEmpty();
        log.setRedraw(true);
        P.MsgBox(why + QStringLiteral("ディスクの空きとフォルダに書き込めるかを確かめて下さい。何も削除していません。")
                     + (putBack ? QString() : QStringLiteral("\r（設定ファイルの件数は次の起動でログから数え直します）")),
                 ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 一行削除"));
        P.Beep();
    };
    if (const QStringList unwritten = unwrittenSettings(M, true, true); !unwritten.isEmpty())
        return refused(QStringLiteral("次の設定ファイルに書き込めません：\r") + unwritten.join(u'\r') + u'\r',
                       !unwritten.contains(settingsFilePath(M)), !unwritten.contains(stationFilePath(M)));
    if (!removeRecord(logFilePath(M), n, count))
        return refused(QStringLiteral("ログファイル %1 を書き換えられません。\r").arg(logFilePath(M)), true, true);
    for (ui::FlexGrid* t : {&log, &copy}) {
        t->setRows(logTableRows(count));
        t->RemoveItem(n);
        for (int i = n; i <= count - 1; ++i) {
            t->setTextMatrix(i, QslCol::RECNO, Str(i));
            t->setTextMatrix(i, QslCol::LISTNO, sixDigits(i));
        }
    }
    log.setRedraw(true);
    list.setHeight(340);
    lists.Label18.setCaption(call + QStringLiteral(" 局 削除　DATA 書　換 再 検 策　"));
    // The status line that names the marked records names them under their new numbers.
    lists.showMarkedRecords();
    // The totals are those of the log as it now is, without the deleted contact.
    bar.showLogTotal(count - 1);
    Frame1.setCaption(QStringLiteral(" 交信局 入力 / 訂正  総件数 ") + Str(count - 1) + QStringLiteral("件"));
    Label26.setCaption(QStringLiteral("全件数 ") + sixDigits(count - 1));

    M.iRECCNT = count - 1;
    Form9::recountShown(P);
    // The list goes on showing what it listed, without the deleted contact and under the new
    // numbers: a search's hits stay its hits, a listing the same run of records.
    dropListedRecord(P, n, listed);
    lists.Show();
    bar.Show();
    loaded.recno = 0;
    P.Beep();
    // The contact is gone: the editor does not go on showing it. The list names the delete and
    // answers; a row picked opens the editor again.
    P.Unload(*this);
}

}  // namespace plovane
