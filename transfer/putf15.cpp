// PUTF15: writes the contact shown in the contact editor as one record of the log file and
// keeps the log tables, the list, the settings files and the work-folder copies in step; and the
// steps of it that the pop-up record editor's save shares.
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "editor/colours.h"
#include "store/items.h"
#include "store/logsort.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/folders.h"
#include "store/itemnumber.h"
#include "store/logfile.h"
#include "store/modetags.h"
#include "transfer/editorrecord.h"

namespace plovane {

using namespace plat::text;
using namespace editor;
using namespace transfer;

namespace {

QString flagLetters(const RecordControls& e) {
    QString route = QStringLiteral("X");
    if (e.on(8)) {
        for (int n : {9, 10, 11, 12}) e.flag(n).setValue(ui::vbUnchecked);
        e.Label3->setCaption(QStringLiteral("NOCard"));
    } else {
        const std::pair<int, const char*> routes[] = {{9, "I"}, {10, "D"}, {11, "J"}, {12, "T"}};
        for (const auto& [box, letter] : routes)
            if (e.on(box)) { route = QLatin1String(letter); break; }
    }
    QString flags;
    flags += e.on(7) ? u'U' : u'X';
    flags += e.on(8) ? u'N' : u'X';
    flags += e.on(1) ? u'C' : u'U';
    flags += e.on(3) ? u'J' : u'U';
    flags += e.on(5) ? u'P' : u'T';
    return flags + route;
}

// The record's preset field from the four digit boxes: each digit 1 to 9 gives its preset line
// (digit + 31, 41, 51, 61 less one); a box holding anything else keeps the record's own two
// characters there. Only the pop-up editor keeps the digits as the station's last chosen lines.
QString presetField(const RecordControls& e, Module1& M, const QString& stored, bool keepChosen) {
    QString out;
    for (int i = 0; i < 4; ++i) {
        const int base = kRigSel + 10 * i;
        const int n = CInt(Val(e.box(19 + i).Text()));
        if (n >= 1 && n <= 9) {
            out += QString::number(base + n);
            if (keepChosen) M.sQSLI[base] = QString::number(base + n);
        } else {
            out += Mid(stored, 2 * i + 1, 2).leftJustified(2, QLatin1Char(' '));
        }
    }
    return TrimWide(out).isEmpty() ? QString() : out;
}

// The stored date and time for the shown ones. A record holds its time in the zone its letter
// names, so the date and time shown in the chosen zone are stored as the window shows them: the
// date under the heading's century (or as typed with its four-digit year), the time as "hh:mm".
// A box left as the load showed it, in the zone it was loaded in, keeps the record's own text; the
// date box only under the century the load showed (a day picked a hundred years off shows the
// same "yy/mm/dd"). Nothing for a box that names no real day or no time of day.
struct StoredDateTime {
    std::optional<QString> date, time;
};
StoredDateTime storedDateTime(const RecordControls& e, const Form15::Loaded& l, bool jst) {
    const bool asLoaded = l.recno > 0 && jst == l.zoneJst;
    const bool dateAsLoaded = asLoaded && e.box(4).Text() == l.shown[4] && e.Label4->Caption() == l.dateHeading;
    StoredDateTime out;
    out.date = dateAsLoaded ? l.row[QslCol::DATE] : shownDate(e);
    out.time = asLoaded && e.box(5).Text() == l.shown[5] ? l.row[QslCol::TIME] : storedClockTime(e.box(5).Text());
    return out;
}

const QString kNoContactsName = QStringLiteral("交信無");

// Why the boxes cannot be stored, for the message; empty when they can. A call box emptied, or a
// name box holding the placeholder a search without contacts puts there, names no station to
// store (a stored record shown as loaded keeps what it holds); a date or time box must name a
// real day and time of day.
QString boxRefusal(const RecordControls& e, const QslRec& rec, bool callTyped, bool nameTyped, const StoredDateTime& stored) {
    if (callTyped && rec.CALL.isEmpty()) return QStringLiteral("CALL が空です。交信局のコールサインを入れてください。");
    if (nameTyped && rec.NAME == kNoContactsName)
        return QStringLiteral("NAME が「%1」のままです。交信局の名前を入れてください。").arg(kNoContactsName);
    if (!stored.date)
        return QStringLiteral("DATE「%1」は日付として読めません。yy/mm/dd（例 99/12/31）か、年を 4 桁にして "
                              "yyyy/mm/dd（例 1999/12/31）で入れてください。")
            .arg(TrimWide(e.box(4).Text()));
    if (!stored.time)
        return QStringLiteral("Time「%1」は時刻として読めません。hh:mm（例 19:05）か、コロンなしの 4 桁（例 1905）で入れてください。").arg(TrimWide(e.box(5).Text()));
    return QString();
}

// A preset box names one line of its list by a digit 1 to 9; anything else typed there has no
// line to store, and keeping the record's own line instead would drop the typing unasked. An
// empty box is refused only over a stored contact: a new one may be saved without lines.
QString presetRefusal(const RecordControls& e, const Form15::Loaded& l) {
    static const char* const headings[] = {"Rig", "Antn", "Rmks1", "Rmks2"};
    for (int i = 0; i < 4; ++i) {
        const int n = 19 + i;
        if (l.recno > 0 && e.box(n).Text() == l.shown[size_t(n)]) continue;
        const QString text = TrimWide(e.box(n).Text());
        if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'9') continue;
        const QString heading = QString::fromUtf8(headings[i]);
        if (text.isEmpty()) {
            if (l.recno == 0) continue;
            return heading + QStringLiteral(" が空です。1 から 9 の数字 1 桁で入れてください。");
        }
        return heading + QStringLiteral("「%1」は記録できません。1 から 9 の数字 1 桁で入れてください。").arg(text);
    }
    return QString();
}

bool earlier(const QslRow& a, const QslRow& b) {
    for (int c : {int(QslCol::DATE), int(QslCol::TIME), int(QslCol::LISTNO)}) {
        const int order = a[c].compare(b[c], Qt::CaseInsensitive);
        if (order != 0) return order < 0;
    }
    return false;
}

}  // namespace

namespace transfer {

SavedRecord readBoxes(Plovane& P, const RecordControls& e, const Form15::Loaded& l, int iNO, CallBox call) {
    Module1& M = P.module1;
    SavedRecord out;
    out.keptQslI = M.sQSLI;
    out.keptQslSet = M.sQSLSET;
    M.sQSLI[kLastCard] = Format(Val(M.sQSLI[kLastCard]), QStringLiteral("00000#"));
    const auto unchanged = [&](int n) { return l.recno > 0 && e.box(n).Text() == l.shown[size_t(n)]; };
    // A code box edited holds what its field stores, in half-width; the call box's marks stay.
    for (int n : kCodeBoxes)
        if (n != 1 && !unchanged(n)) foldedText(e.box(n));
    const bool callUnchanged = unchanged(1);
    // The call box: the received mark ticks the received box. The last card number is not
    // raised here: a card number is given only when a card is issued.
    // A call left as loaded keeps the letters the record holds, on screen as in the file.
    if (call == CallBox::UpperCased) {
        M.sKEYCALL = e.box(1).Text();
        const QString upper = UCase(e.box(1).Text());
        const bool received = upper.startsWith(kReceivedMark);
        if (!callUnchanged) e.box(1).setText(received ? TrimWide(upper) : upper);
        e.flag(7).setValue(received ? ui::vbChecked : ui::vbUnchecked);
    } else {
        // The received box's own reaction puts its mark in front of the call.
        e.flag(7).setValue(TrimWide(e.box(1).Text()).startsWith(kReceivedMark) ? ui::vbChecked : ui::vbUnchecked);
    }

    QslRow& row = out.row;
    // The box shows the call after "↓" or a full-width blank; the table keeps the load's form.
    const QString typedCall = TrimWide(e.box(1).Text());
    row[QslCol::CALL] = callUnchanged ? l.row[QslCol::CALL] : callCell(bareCall(typedCall), typedCall.startsWith(kReceivedMark));
    const QString name = TrimWide(e.box(2).Text());
    row[QslCol::NAME] = unchanged(2) ? l.row[QslCol::NAME] : (name.startsWith(kDeleteMark) ? name : QLatin1Char(' ') + name);
    row[QslCol::CARDNO] = unchanged(3) ? l.row[QslCol::CARDNO] : TrimWide(e.box(3).Text());
    const bool jstLabel = e.Label5->Caption().endsWith(u'J');
    const StoredDateTime stored = storedDateTime(e, l, e.on(3));
    const QString time = stored.time.value_or(QString());
    row[QslCol::DATE] = stored.date.value_or(QString());
    row[QslCol::TIME] = Left(time, 5);
    out.timeAsLoaded = unchanged(5) && e.on(3) == l.zoneJst && jstLabel == l.zoneJst;
    row[QslCol::HRS] = unchanged(6) ? l.row[QslCol::HRS] : TrimWide(e.box(6).Text());
    row[QslCol::MRS] = unchanged(7) ? l.row[QslCol::MRS] : TrimWide(e.box(7).Text());
    const int plainCols[] = {QslCol::MHZ, QslCol::MODE, QslCol::POWER, QslCol::DESIGN, QslCol::JCC, QslCol::POSTAL,
                             QslCol::QTH1, QslCol::QTH2, QslCol::GL, QslCol::MEMO1, QslCol::MEMO2};
    for (int i = 0; i < 11; ++i) row[plainCols[i]] = unchanged(8 + i) ? l.row[plainCols[i]] : TrimWide(e.box(8 + i).Text());
    // A code the dash would push past its field is refused below and stays in its box as typed.
    const QString postalRefusal = unchanged(13) ? QString() : postalCodeRefusal(row[QslCol::POSTAL]);
    if (!unchanged(13) && postalRefusal.isEmpty() && dashedPostalCode(row[QslCol::POSTAL]) != row[QslCol::POSTAL]) {
        // Dashed here, shown so: the box says what the record holds.
        row[QslCol::POSTAL] = dashedPostalCode(row[QslCol::POSTAL]);
        e.box(13).setText(row[QslCol::POSTAL]);
    }
    // Flag boxes as the load set them keep the record's letters (the boxes cannot show every
    // combination of letters a record may hold).
    const bool flagsUnchanged = l.recno > 0 && e.flagValues() == l.checks;
    row[QslCol::FLAGS] = flagLetters(e);
    if (flagsUnchanged) row[QslCol::FLAGS] = l.row[QslCol::FLAGS];
    e.Label5->setCaption(e.on(3) ? QStringLiteral("Time J") : QStringLiteral("Time U"));
    row[QslCol::PRESETS] = presetField(e, M, l.recno > 0 ? l.row[QslCol::PRESETS] : QString(), call == CallBox::AsTyped);
    if (l.recno > 0 && e.box(19).Text() == l.shown[19] && e.box(20).Text() == l.shown[20] &&
        e.box(21).Text() == l.shown[21] && e.box(22).Text() == l.shown[22])
        row[QslCol::PRESETS] = l.row[QslCol::PRESETS];
    row[QslCol::RECNO] = Str(iNO);
    row[QslCol::LISTNO] = M.sNUMHEAD == QLatin1String("RecdNo") ? sixDigits(iNO) : Format(M.sLISTNO, QStringLiteral("00000#"));

    QslRec& rec = out.rec;
    const QString callCell = row[QslCol::CALL];
    rec.CALL = callCell.startsWith(kReceivedMark) ? TrimWide(Mid(callCell, 2)) : TrimWide(callCell);
    rec.NAME = TrimWide(row[QslCol::NAME]);
    rec.CARDNO = row[QslCol::CARDNO];
    rec.DATE = row[QslCol::DATE];
    rec.TIME = TrimWide(time) + (jstLabel ? QStringLiteral("J") : QStringLiteral("U"));
    rec.RST = rstField(row[QslCol::HRS], row[QslCol::MRS]);
    rec.MHZ = rightAlignedField(row[QslCol::MHZ], 4);
    rec.MODE = row[QslCol::MODE];
    rec.POWER = rightAlignedField(row[QslCol::POWER], 3);
    rec.DESIGN = row[QslCol::DESIGN] + row[QslCol::DESIGN];
    rec.JCC = row[QslCol::JCC];
    rec.POSTAL = row[QslCol::POSTAL];
    rec.QTH1 = row[QslCol::QTH1];
    rec.QTH2 = row[QslCol::QTH2];
    rec.GL = row[QslCol::GL];
    rec.MEMO1 = row[QslCol::MEMO1];
    rec.MEMO2 = row[QslCol::MEMO2];
    rec.FLAGS = row[QslCol::FLAGS];
    rec.PRESETS = row[QslCol::PRESETS];
    out.refusal = boxRefusal(e, rec, !callUnchanged, !unchanged(2), stored);
    if (out.refusal.isEmpty() && !(unchanged(6) && unchanged(7)))
        out.refusal = reportRefusal(row[QslCol::HRS], row[QslCol::MRS]);
    if (out.refusal.isEmpty()) out.refusal = postalRefusal;
    if (out.refusal.isEmpty()) out.refusal = presetRefusal(e, l);
    return out;
}

void putItemsBack(Plovane& P, const SavedRecord& saved) {
    P.module1.sQSLI = saved.keptQslI;
    P.module1.sQSLSET = saved.keptQslSet;
}

bool fitsItsFields(Plovane& P, const SavedRecord& saved) {
    const QslRec& rec = saved.rec;
    const QslRow& row = saved.row;
    // The band and power are right-aligned into their fields: their box texts are measured.
    const struct {
        const QString& text;
        QString QslRec::*field;
        const char* box;
    } checks[] = {
        {rec.CALL, &QslRec::CALL, "CALL"},      {rec.NAME, &QslRec::NAME, "NAME"},      {rec.CARDNO, &QslRec::CARDNO, "CardNo"},
        {rec.DATE, &QslRec::DATE, "DATE"},      {rec.TIME, &QslRec::TIME, "Time"},      {row[QslCol::MHZ], &QslRec::MHZ, "MHz"},
        {rec.MODE, &QslRec::MODE, "Mod"},       {row[QslCol::POWER], &QslRec::POWER, "Out"}, {rec.JCC, &QslRec::JCC, "JCC"},
        {rec.POSTAL, &QslRec::POSTAL, "〒"},     {rec.QTH1, &QslRec::QTH1, "QTH1"},     {rec.QTH2, &QslRec::QTH2, "QTH2"},
        {rec.GL, &QslRec::GL, "G.L#"},          {rec.MEMO1, &QslRec::MEMO1, "Memo1"},   {rec.MEMO2, &QslRec::MEMO2, "Memo2"},
    };
    for (const auto& c : checks) {
        const int width = qslField(c.field).width;
        const int used = cp932Width(c.text);
        if (used <= width) continue;
        tellTooLong(P, QString::fromUtf8(c.box), width, used);
        return false;
    }
    return true;
}

bool readBoxesThatFit(Plovane& P, const RecordControls& e, const Form15::Loaded& loaded, int iNO, CallBox call,
                      SavedRecord& saved) {
    saved = readBoxes(P, e, loaded, iNO, call);
    if (!saved.refusal.isEmpty())
        P.MsgBox(saved.refusal + QStringLiteral("何も保存していません。"), ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground,
                 QStringLiteral(" ★ 保存できません"));
    else if (fitsItsFields(P, saved))
        return true;
    putItemsBack(P, saved);
    return false;
}

bool settleCorrectedCardNumber(Plovane& P, SavedRecord& saved, int iNO) {
    Module1& M = P.module1;
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const QString card = TrimWide(saved.row[QslCol::CARDNO]);
    const QString own = TrimWide(log.TextMatrix(iNO, QslCol::CARDNO));
    if (!isCardNumber(card)) return true;
    const int wanted = itemNumber(card, 0, kMostCardNumber);
    // The log keeps a card number as six digits: one typed without its zeros is stored in that form
    // (the record's own number in the form it is stored).
    const auto store = [&](const QString& number) {
        saved.row[QslCol::CARDNO] = number;
        saved.rec.CARDNO = number;
    };
    if (isCardNumber(own) && itemNumber(own, 0, kMostCardNumber) == wanted) {
        store(own);
        return true;
    }
    const int holder = recordWithCardNumber(log, M.iRECCNT, wanted, iNO);
    if (holder == 0) {
        store(sixDigits(wanted));
        if (wanted > itemNumber(M.sQSLI[kLastCard], 0, kMostCardNumber)) M.sQSLI[kLastCard] = sixDigits(wanted);
        return true;
    }
    // As the main window reads the letters: a route letter means a card is sent, no-card mark or not.
    const QString flags = saved.row[QslCol::FLAGS];
    const bool noCard = Mid(flags, 2, 1) == QLatin1String("N") && !QStringLiteral("IDJT").contains(Mid(flags, 6, 1));
    QString kept = own;
    QString ending = QStringLiteral("この記録はカード番号 %1 のまま保存します。").arg(own);
    if (!isCardNumber(own) && !noCard) {
        const int next = nextFreeCardNumber(log, M.iRECCNT, M.sQSLI[kLastCard]);
        if (recordWithCardNumber(log, M.iRECCNT, next, iNO)) {
            P.MsgBox(noCardNumberLeftForCorrectionText(),
                     ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 訂正保存"));
            return false;
        }
        kept = sixDigits(next);
        M.sQSLI[kLastCard] = kept;
        ending = QStringLiteral("この記録には次のカード番号 %1 を付けて保存します。").arg(kept);
    }
    P.MsgBox(QStringLiteral("カード番号 %1 は記録番号 %2 のカードに使われています。\n").arg(sixDigits(wanted), sixDigits(holder)) + ending,
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ 訂正保存"));
    store(kept);
    return true;
}

QString editStamp(Plovane& P, const QString& heading) {
    const double now = P.services().clock->Now();
    return heading + FormatDate(now, QStringLiteral("yyyy/mm/dd")) + QLatin1Char(' ') +
           FormatDate(now, QStringLiteral("hh:mm:ss"));
}

namespace {

int writeRecord(Plovane& P, SavedRecord& saved, int iNO, bool adding, bool listRowToo) {
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    QslRec rec = saved.rec;
    const LogFile file(logFilePath(M));
    if (file.path().isEmpty()) {
        reportLogWriteFailure(P, file.path());
        return 0;
    }
    if (!adding) {
        bool whole = false;
        const QslRec stored = file.read(iNO, &whole);
        if (whole) {
            rec = keepStoredForms(stored, rec);
            // A time the user did not touch keeps its stored bytes, zone letter and all.
            if (saved.timeAsLoaded && timeHhMm(stored) == Left(saved.row[QslCol::TIME], 5)) rec.TIME = stored.TIME;
        }
    }

    ui::FlexGrid& log = lists.MSHFlexGrid2;
    ui::FlexGrid& copy = lists.MSHFlexGrid3;
    QslRow tableRowCells = saved.row;
    tableRowCells[QslCol::DATE] = TrimWide(saved.row[QslCol::DATE]);
    // The log tables number their rows by record, whatever numbering the list shows: the number
    // also orders contacts of one date and time, so a hit's place in a search must not move it.
    tableRowCells[QslCol::LISTNO] = sixDigits(iNO);
    const int keptCount = M.iRECCNT;
    const int count = adding ? iNO : keptCount;
    for (ui::FlexGrid* t : {&log, &copy}) {
        if (t->Rows() != logTableRows(keptCount)) t->setRows(logTableRows(keptCount));
        if (t->Cols() != kQslRowCells) t->setCols(kQslRowCells);
    }
    const bool fitsBefore = iNO == 1 || !earlier(tableRowCells, tableRow(log, iNO - 1));
    const bool fitsAfter = iNO == count || !earlier(tableRow(log, iNO + 1), tableRowCells);
    const bool moves = !(fitsBefore && fitsAfter);
    // A contact that keeps its place is one record written where it stands. One that moves in
    // the date-and-time order goes into the log with the rest in one replace of the whole file
    // (the sorted log written beside it and renamed over it), so a kill or a refusal leaves the
    // log as it was or as it becomes, never the record at its old place.
    if (!moves && !file.write(iNO, rec)) {
        reportLogWriteFailure(P, file.path());
        return 0;
    }
    const QslRow keptRows[] = {tableRow(log, iNO), tableRow(copy, iNO)};
    M.iRECCNT = count;
    // The row is replaced where it stands: removing and inserting it would move every row after
    // it in both tables.
    for (ui::FlexGrid* t : {&log, &copy}) {
        if (t->Rows() != logTableRows(count)) t->setRows(logTableRows(count));
        setTableRow(*t, iNO, tableRowCells);
    }
    int at = iNO;
    const ListedBefore listed = !adding ? listedBefore(P) : ListedBefore{};
    if (moves) {
        FileRecord placed{iNO, encodeQslRec(rec)};
        int sortCount = count;
        if (!Form15::F15SC(P, sortCount, &placed)) {
            // Refused: the file is as it was, and so are the tables.
            reportLogWriteFailure(P, file.path());
            M.iRECCNT = keptCount;
            if (adding) {
                log.setRows(logTableRows(keptCount));
                copy.setRows(logTableRows(keptCount));
            } else {
                setTableRow(log, iNO, keptRows[0]);
                setTableRow(copy, iNO, keptRows[1]);
            }
            return 0;
        }
        at = placed.at;
    }
    ui::FlexGrid& list = lists.MSHFlexGrid1;
    if (moves && adding) {
        // An added contact is listed with the newest records, where the user looks for it; the
        // range labels name them, for the correction save and the paging read the range there.
        listNewest(P, M.iLSTFROM > 0 ? std::min(M.iLSTFROM, at) : 1, M.iRECCNT);
        showListedRange(P);
        for (int r = 1; r < list.Rows(); ++r)
            if (recnoOfCell(list.cell(r, QslCol::RECNO)) == at) list.setRow(r);
    } else if (moves) {
        // A corrected contact: the list goes on showing what it listed, in the new order; a
        // search's hits stay its hits.
        keepListedContacts(P, at, listed);
    } else if (!adding && listRowToo) {
        for (int r = list.FixedRows(); r < list.Rows(); ++r) {
            if (recnoOfCell(list.cell(r, QslCol::RECNO)) != iNO) continue;
            setTableRow(list, r, listedRowAgain(P, iNO, tableRow(list, r)));
        }
        showBarHits(P, listed);
    }
    M.sREC = tableRow(log, at);
    return at;
}

}  // namespace

int storeRecord(Plovane& P, SavedRecord& saved, int iNO, bool adding, bool listRowToo) {
    const int at = writeRecord(P, saved, iNO, adding, listRowToo);
    if (at == 0) putItemsBack(P, saved);
    // An added record, or a name given or cleared of its delete mark, changes the marked
    // records the station file lists.
    else {
        countDeleteMarks(P.form<Form8>().MSHFlexGrid2, P.module1.iRECCNT, P.module1.sQSLI);
        P.form<Form8>().showMarkedRecords();
    }
    return at;
}

}  // namespace transfer

bool Form10::PUTF15(int& iNO, int& iNA, bool settingsToo) {
    (void)iNA;
    Form15& e = P.form<Form15>();
    Form8& lists = P.form<Form8>();
    const RecordControls c = recordControls(e);
    SavedRecord saved;
    if (!readBoxesThatFit(P, c, e.loaded, iNO, CallBox::UpperCased, saved)) return false;
    // An add is the record after the last; a correction one of the records. Anything else (0
    // included), or an add tag on a stored record, writes nothing and never changes the count:
    // the items the reading set go back.
    const bool adding = M.sMODE == tag::F15HK && iNO == M.iRECCNT + 1;
    if (!adding && (iNO < 1 || iNO > M.iRECCNT)) {
        putItemsBack(P, saved);
        return false;
    }
    // The callers pass iRECNO itself, which the sort moves with the contact: an add's count is
    // the number the record was written as.
    const int recno = iNO;
    if (!adding && !settleCorrectedCardNumber(P, saved, iNO)) {
        putItemsBack(P, saved);
        return false;
    }
    const int at = storeRecord(P, saved, iNO, adding, true);
    if (at == 0) return false;
    // The list window's stamp names an edit that was stored.
    lists.Label10.setCaption(editStamp(P, QStringLiteral("編集日時 ")));

    e.Text3.setText(saved.row[QslCol::CARDNO]);
    e.Label1.setBackColor(kWhite);
    e.Label3.setBackColor(kWhite);
    if (adding) {
        e.Label23.setForeColor(kMagenta);
        e.Label23.setCaption(QStringLiteral("交信局追加完了"));
        M.sQSLSET[kRecordTotal] = Str(recno);
        M.sQSLI[kRecordCount] = Str(recno);
        M.sMODE2 = tag::F15;
        e.Command3.setEnabled(false);
        e.Command1.setEnabled(true);
    } else {
        e.Label23.setForeColor(kBlack);
        e.Label23.setCaption(Str(at) + QStringLiteral("番　訂 正 完 了"));
    }
    lists.Show();
    // The editor now shows the saved record, under its number after the sort.
    e.rememberLoaded(at);

    // The record is stored: a settings file or copy not written is told in one box, not as a failure of the save.
    if (settingsToo) storeSettingsAndCopiesAfter(P, (adding ? QStringLiteral("追加（%1 番）") : QStringLiteral("訂正（%1 番）")).arg(at));
    return true;
}

}  // namespace plovane
