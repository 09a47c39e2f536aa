// "削印On/Off": the delete mark of the picked record set or cleared after two confirmations, then
// the deleted-record bookkeeping rebuilt from the log file. No record is ever removed.
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/settings.h"

namespace plovane {

using namespace plat::text;
using namespace detail;

namespace {

// The card shows the mark as the record now stores it: a marked record in red under the banner,
// a cleared one in the card's own colours without it.
void showMarkOnCard(Form1& main, bool marked)
{
    const std::pair<ui::Control*, ui::Color> texts[] = {
        {&main.Text6, kBlack}, {&main.Text12, kBlack}, {&main.Text35, kBlack},
        {&main.Text40, kBlue}, {&main.Text41, kBlue},  {&main.Label112, kBlue},
    };
    for (const auto& [control, own] : texts) control->setForeColor(marked ? kRed : own);
    if (marked) {
        main.Label65.setVisible(true);
        main.Label65.setCaption(QStringLiteral("削 除 フアイル"));
    } else if (main.Label65.Caption() == u"削 除 フアイル" || main.Label65.Caption() == u"削除フアイル") {
        main.Label65.setVisible(false);
        main.Label65.setCaption(QString());
    }
}

}  // namespace

void Form7::Command6_Click()
{
    setBusy(P, true);
    rebuildStationFileNames(M);
    Form1& main = P.form<Form1>();
    const QString name = Trim(main.Text40.Text());
    const QString heading = Trim(MSHFlexGrid1.TextMatrix(0, 0));
    // The questions name the current record, whose card the window shows: that is the record
    // written, even when the row picked last was another one.
    const int recno = M.iRECNO;
    if (recno >= 1 && recno <= M.iRECCNT) {
        const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
        const QString nameCell = log.TextMatrix(recno, QslCol::NAME);
        const bool clear = Trim(nameCell).startsWith(kDeleteMark);
        if (!clear && !deleteMarkFits(nameCell)) {
            tellDeleteMarkDoesNotFit(P, nameCell);
        } else if (confirmMark(clear, heading, log.TextMatrix(recno, QslCol::RECNO), name) && writeMark(recno, clear)) {
            MSHFlexGrid1.setFocusRect(ui::flexFocusNone);
            MSHFlexGrid1.setHighLight(ui::flexHighlightWithFocus);
            MSHFlexGrid1.setSelectionMode(ui::flexSelectionByRow);
            Show();
            MSHFlexGrid1.SetFocus();
            rebuildMarksFromFile();
            recountMarks();
            Label9.setCaption(QStringLiteral("削除(*) ") + Trim(M.sQSLI[kDeletedCount]) + QStringLiteral(" 件"));
            main.Command27.setCaption(QStringLiteral("D↓"));
            storeMarkBookkeeping();
        }
    }
    Show();
    setBusy(P, false);
}

// The record written with its mark set or cleared, and nothing else of it: the stored record is
// read back and only its name's mark changes, so what the card shows and was never saved (a date
// typed, a field changed) stays out of the log. Only a record that reached the log file is shown
// as marked: when the read or the write fails the card, the list and the tables stay as they were.
bool Form7::writeMark(int recno, bool clear)
{
    Form1& main = P.form<Form1>();
    M.iRECNO = recno;
    const QString path = logFilePath(M);
    bool whole = false;
    QslRec rec = path.isEmpty() ? QslRec{} : LogFile(path).read(recno, &whole);
    const QString name = trimmedField(rec.NAME);
    // The file may hold a longer name than the table was given: the mark is refused on it too.
    if (whole && !clear && !isDeletedCell(name) && !deleteMarkFits(name)) {
        setBusy(P, false);
        tellDeleteMarkDoesNotFit(P, name);
        return false;
    }
    rec.NAME = clear ? (isDeletedCell(name) ? name.mid(1) : name) : (isDeletedCell(name) ? name : QString(kDeleteMark) + name);
    if (!whole || !LogFile(path).write(recno, rec)) {
        setBusy(P, false);
        P.MsgBox(QStringLiteral("ログファイル ") + path + QStringLiteral(" に書き込めませんでした。\r削除印は") +
                     (clear ? QStringLiteral("解除されていません。") : QStringLiteral("付いていません。")),
                 ui::vbOKOnly + ui::vbCritical, QStringLiteral("削印On/Off"));
        return false;
    }
    const QString nameCell = logCell(rec, recno, QslCol::NAME);
    Form8& tables = P.form<Form8>();
    for (ui::FlexGrid* table : {&tables.MSHFlexGrid2, &tables.MSHFlexGrid3})
        if (recno < table->Rows()) table->setTextMatrix(recno, QslCol::NAME, nameCell);
    for (int r = MSHFlexGrid1.FixedRows(); r < MSHFlexGrid1.Rows(); ++r)
        if (recnoOfCell(MSHFlexGrid1.TextMatrix(r, QslCol::RECNO)) == recno) {
            MSHFlexGrid1.setTextMatrix(r, QslCol::NAME, nameCell);
            break;
        }
    // The card's record now carries the mark as stored, so that its next save keeps it.
    if (main.shown.recno == recno) main.shown.nameCell = nameCell;
    main.Command5.setEnabled(true);
    main.Command5.SetFocus();
    showMarkOnCard(main, isDeletedCell(nameCell));
    return true;
}

// The deleted-record items reach the station file; the mark itself is in the log already.
void Form7::storeMarkBookkeeping()
{
    const QString station = stationFilePath(M);
    if (!station.isEmpty() && writeSettingsFile(station, M.sQSLI, kStationItems)) return;
    P.MsgBox(QStringLiteral("局設定ファイルに書き込めませんでした。\r削除印はログに書き込み済みです（削除件数は次の起動で数え直されます）。"),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral("削印On/Off"));
}

// Two questions; the second asks again ("再確認"). True when both were answered Yes.
bool Form7::confirmMark(bool clear, const QString& heading, const QString& recno, const QString& name)
{
    const QString head = QStringLiteral("     ") + heading + recno;
    const QString lead = QStringLiteral("  ") + name;
    struct Box {
        QString title, prompt;
        int style;
    };
    const int asked = ui::vbYesNo + ui::vbQuestion;
    const Box boxes[2] = {
        clear ? Box{head + QStringLiteral("番 ") + name + QStringLiteral("様 削除印（＊）を解除しますか？"),
                    lead + QStringLiteral("様を解除します？ はい(Y) / いいえ(N)\r"), asked + ui::vbMsgBoxSetForeground}
              : Box{head + QStringLiteral("番 ") + name + QStringLiteral("様 削除印（＊）印字?します？"),
                    lead + QStringLiteral("様を削除印（＊）印字？ はい(Y) / いいえ(N)"), asked},
        clear ? Box{head + QStringLiteral("番  ＞＞＞ 再確認です削除印（＊）を解除します？"),
                    lead + QStringLiteral("様を削除印(*)解除？ はい(Y) / いいえ(N)\r"), asked + ui::vbMsgBoxSetForeground}
              : Box{head + QStringLiteral("番  ＞＞＞ 再確認です削除印（＊）を付けます？"),
                    lead + QStringLiteral("様を削除印（＊）印字？ はい(Y) / いいえ(N)\r"), ui::vbYesNo + ui::vbCritical},
    };
    for (const Box& box : boxes)
        if (P.MsgBox(box.prompt, box.style, box.title) != ui::vbYes) return false;
    return true;
}

// The first cells of every row of the log tables from the log file, the marked records listed
// and the highest card number found. The cells are written as the whole-log load writes them,
// so that a name is never shortened in the tables a later save reads.
void Form7::rebuildMarksFromFile()
{
    Form8& tables = P.form<Form8>();
    ui::FlexGrid& log = tables.MSHFlexGrid2;
    log.setEnabled(true);
    log.setRedraw(false);
    log.setCols(kQslRowCells);
    log.setRows(logTableRows(M.iRECCNT));
    log.Move(200, 510, log.Width(), 3080);
    M.iROWH = 240;
    M.sQSLI[kDeletedCount] = QStringLiteral("1");
    M.sQSLI[kDeletedList] = M.sQSLI[kDeletedList2] = QString();
    M.sQSLI[kLastCard] = QStringLiteral("0");
    M.iRECCNT = recordNumberItem(M.sQSLI[kRecordCount]);
    const LogFile file(logFilePath(M));
    int marked = 0;
    for (int n = 1; n <= M.iRECCNT; ++n) {
        const QslRec rec = file.read(n);
        const QslRow row = rowFromRecord(rec, n);
        for (ui::FlexGrid* table : {&log, &tables.MSHFlexGrid3})
            for (int c : {QslCol::LISTNO, QslCol::CALL, QslCol::NAME}) table->setTextMatrix(n, c, row[c]);
        if (isDeletedCell(row[QslCol::NAME])) {
            M.sQSLI[kDeletedCount] = Str(++marked);
            M.sQSLI[kDeletedList] += sixDigits(n) + u'/';
            M.sQSLI[kDeletedList2] += sixDigits(n) + u'/';
        }
        if (num(rec.CARDNO) > num(M.sQSLI[kLastCard])) M.sQSLI[kLastCard] = rec.CARDNO;
    }
    P.form<Form1>().Show();
    M.sQSLI[kDelMemo].clear();
}

// The count and both lists of marked records from the log table, a record number an entry.
void Form7::recountMarks()
{
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    M.sQSLI[kDeletedCount] = M.sQSLI[kDeletedList] = M.sQSLI[kDeletedList2] = QString();
    int marked = 0;
    for (int n = 1; n <= M.iRECCNT; ++n) {
        if (!isDeletedCell(log.TextMatrix(n, QslCol::NAME))) continue;
        M.sQSLI[kDeletedCount] = Str(++marked);
        M.sQSLI[kDeletedList] += sixDigits(n) + u'/';
        M.sQSLI[kDeletedList2] += sixDigits(n) + u'/';
    }
}

}  // namespace plovane
