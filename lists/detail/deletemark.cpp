// "削印On/Off": the delete mark of the picked record set or cleared after two confirmations, then
// the deleted-record bookkeeping rebuilt from the log file. No record is ever removed.
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"
#include "platform/text/vbnumber.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <memory>
#include <optional>

namespace plovane {

using namespace plat::text;
using namespace detail;

namespace {

// The stored name field with the mark put in front of it, or taken off it, and nothing else of
// it changed: a name stored after a blank keeps its blank, so a mark set and cleared again gives
// the field back byte for byte. Only where the field has no room for the mark beside the name are
// blanks before the name given up for it; nullopt when even the bare name leaves no room.
std::optional<QString> nameWithMark(const QString& field, bool clear)
{
    QString name = field;
    while (name.endsWith(u' ')) name.chop(1);  // the field's padding
    qsizetype lead = 0;
    const auto blank = [](QChar c) { return c == u' ' || c == QChar(0x3000); };
    while (lead < name.size() && blank(name[lead])) ++lead;
    const bool marked = lead < name.size() && name[lead] == kDeleteMark;
    if (clear) return marked ? name.remove(lead, 1) : name;
    if (marked) return name;
    name.prepend(kDeleteMark);
    while (bytesOverField(name, &QslRec::NAME) > 0 && name.size() > 1 && blank(name[1])) name.remove(1, 1);
    if (bytesOverField(name, &QslRec::NAME) > 0) return std::nullopt;
    return name;
}

QByteArrayView fieldBytes(QByteArrayView record, QString QslRec::*member)
{
    const QslField& field = qslField(member);
    return record.sliced(field.offset, field.width);
}

// The log-table cells that follow record n of the file (its number, given as six digits or
// empty when it has none, its call with the received
// mark, its name with the delete mark), written into row n of table where they differ from it. A
// row whose call and name are still made from these very bytes by the load holds them already.
void followRecord(ui::FlexGrid& table, int n, QStringView number, QByteArrayView record)
{
    if (n >= table.Rows()) return;
    ui::CellBuffer buf;
    if (number.isEmpty() || table.cellView(n, QslCol::LISTNO, buf) != number)
        table.setTextMatrix(n, QslCol::LISTNO, sixDigits(n));
    if (loadedRecord(table, n) == record) return;
    const QslRec rec = decodeQslRec(record.toByteArray());
    for (int c : {QslCol::CALL, QslCol::NAME}) {
        const QString cell = logCell(rec, n, c);
        if (table.cellView(n, c, buf) != cell) table.setTextMatrix(n, c, cell);
    }
}

// The card number a record holds, read as a settings item is; six digits (almost every record)
// are read without decoding the field.
int cardNumberOf(QByteArrayView record)
{
    const QByteArrayView bytes = fieldBytes(record, &QslRec::CARDNO);
    int value = 0;
    for (char b : bytes) {
        if (b < '0' || b > '9') return num(plat::text::fromCp932(bytes.toByteArray()));
        value = value * 10 + (b - '0');
    }
    return value;
}

// Whether the record's name carries the delete mark; only a name holding a "*" is decoded.
bool nameIsMarked(QByteArrayView record)
{
    const QByteArrayView bytes = fieldBytes(record, &QslRec::NAME);
    return bytes.contains('*') && trimmedField(plat::text::fromCp932(bytes.toByteArray())).startsWith(kDeleteMark);
}

}  // namespace

void Form7::Command6_Click()
{
    setBusy(P, true);
    rebuildStationFileNames(M);
    Form1& main = P.form<Form1>();
    // The questions name the record the card shows, the one its row highlights, by its stored
    // name (not a name typed over it on the card) and its record number: that is the record
    // written. The number is always the record's own, so it is always headed "RecdNo", also over a
    // list of hits, whose number column counts the hits.
    const int recno = main.shownRecord();
    if (recno >= 1 && recno <= M.iRECCNT) {
        const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
        const QString nameCell = log.TextMatrix(recno, QslCol::NAME);
        const QString name = TrimWide(isDeletedCell(nameCell) ? Mid(nameCell, 2) : nameCell);
        const bool clear = Trim(nameCell).startsWith(kDeleteMark);
        if (!clear && !deleteMarkFits(nameCell)) {
            tellDeleteMarkDoesNotFit(P, nameCell);
        } else if (confirmMark(clear, log.TextMatrix(recno, QslCol::RECNO), name) && writeMark(recno, clear)) {
            MSHFlexGrid1.setFocusRect(ui::flexFocusNone);
            MSHFlexGrid1.setHighLight(ui::flexHighlightWithFocus);
            MSHFlexGrid1.setSelectionMode(ui::flexSelectionByRow);
            Show();
            MSHFlexGrid1.SetFocus();
            rebuildMarksFromFile();
            recountMarks();
            Label9.setCaption(QStringLiteral("削除(*) ") + Trim(M.sQSLI[kDeletedCount]) + QStringLiteral(" 件"));
            main.nameToolRowButton();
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
    // The file may hold a longer name than the table was given: the mark is refused on it too.
    const std::optional<QString> marked = nameWithMark(rec.NAME, clear);
    if (whole && !marked) {
        setBusy(P, false);
        tellDeleteMarkDoesNotFit(P, trimmedField(rec.NAME));
        return false;
    }
    if (marked) rec.NAME = *marked;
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
    redrawRecordRow(recno);
    // The card's record now carries the mark as stored, so that its next save keeps it and the
    // size button keeps the view for it.
    if (main.shown.recno == recno) main.shown.nameCell = nameCell;
    main.Command5.setEnabled(true);
    main.Command5.SetFocus();
    main.showDeleteMark(isDeletedCell(nameCell));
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
bool Form7::confirmMark(bool clear, const QString& recno, const QString& name)
{
    const QString head = QStringLiteral("     RecdNo") + recno;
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
// and the highest card number found. The file is read once, in one pass; the cells are written as
// the whole-log load writes them, so that a name is never shortened in the tables a later save
// reads. Rows the file no longer holds whole (a log cut short since) keep their cells: an empty
// record is no contact to show.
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
    // Read into the memory the load and the paging read the log into, kept between reads: fresh
    // memory for 20 MB, page by page, was most of a first mark's time.
    const std::shared_ptr<const LogRecords> read = readLogRecords(logFilePath(M), 1, M.iRECCNT);
    const QByteArrayView records = read->bytes();
    const int whole = int(records.size() / kQslRecLength);
    int marked = 0, lastCard = 0, lastCardRecord = 0;
    for (int n = 1; n <= whole; ++n) {
        const QByteArrayView record(records.constData() + qsizetype(n - 1) * kQslRecLength, kQslRecLength);
        char16_t digits[6];
        const QStringView number = sixDigitsInto(n, digits) ? QStringView(digits, 6) : QStringView();
        for (ui::FlexGrid* table : {&log, &tables.MSHFlexGrid3}) followRecord(*table, n, number, record);
        if (nameIsMarked(record)) {
            M.sQSLI[kDeletedCount] = Str(++marked);
            M.sQSLI[kDeletedList] += sixDigits(n) + u'/';
            M.sQSLI[kDeletedList2] += sixDigits(n) + u'/';
        }
        if (const int number = cardNumberOf(record); number > lastCard) {
            lastCard = number;
            lastCardRecord = n;
        }
    }
    if (lastCardRecord > 0) {
        const QByteArrayView record(records.constData() + qsizetype(lastCardRecord - 1) * kQslRecLength, kQslRecLength);
        M.sQSLI[kLastCard] = plat::text::fromCp932(fieldBytes(record, &QslRec::CARDNO).toByteArray());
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
        if (!isDeletedCell(log.cell(n, QslCol::NAME))) continue;
        M.sQSLI[kDeletedCount] = Str(++marked);
        M.sQSLI[kDeletedList] += sixDigits(n) + u'/';
        M.sQSLI[kDeletedList2] += sixDigits(n) + u'/';
    }
}

}  // namespace plovane
