// ABCPUT: builds a record from the main window, puts its row into both log tables (and the
// detailed list when it shows the record) and writes it into the log file.
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/fieldbox.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"

namespace plovane {

using namespace plat::text;

namespace {

QString presetDigits(const ui::Label& index, int base, int& keep) {
    keep = CInt(Val(index.Caption()) + base);
    return QString::number(keep);
}

// A call shorter than this is no call a card is issued to: the call prompt refuses it too.
constexpr int kShortestCall = 5;

// The call a save of record iNO stores: the call box's, or the record's own call while the box
// shows it as loaded (the window shows a call of nine characters or more shortened). The save and
// the test of the call's length both read it here.
QString callToStore(const Form1& f, int iNO) {
    if (f.shown.recno == iNO && f.Text12.Text() == f.shown.callBox) return bareCall(f.shown.callCell);
    return TrimWide(f.Text12.Text());
}

}  // namespace

void Form1::rememberShownDateAndTime(const QString& dateCell, const QString& timeCell) {
    shown.dateBox = Text28.Text();
    shown.dateHeading = Label22.Caption();
    shown.timeBox = Text29.Text();
    shown.dateCell = dateCell;
    shown.timeCell = timeCell;
    shown.timeInUtc = contactTimeInUtc;
}

// One reading for every window: the date under the heading's century (or with its year written
// whole), the time as "hh:mm" (the 12-hour clock's marker read), as the editors store theirs.
std::optional<QString> Form1::dateToStore(int iNO) const {
    if (shown.recno == iNO && Text28.Text() == shown.dateBox && Label22.Caption() == shown.dateHeading)
        return shown.dateCell;
    return storedDate(Left(Label22.Caption(), 2), Text28.Text());
}

std::optional<QString> Form1::timeToStore(int iNO) const {
    if (shown.recno == iNO && Text29.Text() == shown.timeBox && contactTimeInUtc == shown.timeInUtc)
        return Left(shown.timeCell, 5);
    return storedClockTime(Text29.Text());
}

// The window shows record iNO as loaded while the log's row still holds the call and name cells it
// showed: a box left as it was shown keeps the record's own text.
bool Form1::showsRecordAsLoaded(int iNO) const {
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const QslRow stored = iNO < log.Rows() ? tableRow(log, iNO) : QslRow{};
    return shown.recno == iNO && stored[QslCol::CALL] == shown.callCell && stored[QslCol::NAME] == shown.nameCell;
}

QString Form1::nameCellToStore(int iNO, const QString& sTA) const {
    const bool asLoaded = showsRecordAsLoaded(iNO);
    QString name = TrimWide(Text40.Text());
    bool deleted = asLoaded && isDeletedCell(shown.nameCell);
    // A marked cell holds the stored name as it is after its mark ("*　花子"): kept whole.
    if (asLoaded && Text40.Text() == shown.nameBox)
        name = isDeletedCell(shown.nameCell) ? Mid(shown.nameCell, 2) : TrimWide(shown.nameCell);
    // "11" marks the record deleted and "00" takes the mark off; any other caller keeps the
    // mark the record has.
    if (sTA == QLatin1String("11")) deleted = true;
    else if (sTA == QLatin1String("00")) deleted = false;
    return (deleted ? QStringLiteral("*") : QStringLiteral(" ")) + name;
}

namespace {

// The delete mark takes the name field's first byte: a marked record's name has one byte less.
QString markedNameRefusal(const QString& nameCell) {
    if (!isDeletedCell(nameCell) || bytesOverField(nameCell, &QslRec::NAME) == 0) return QString();
    const int room = qslField(&QslRec::NAME).width - 1;
    return QStringLiteral("この記録には削除印（＊）が付いています。名前は印のあとに記録されるので %1 バイト（全角 %2 文字）までです。"
                          "名前「%3」は %4 バイトあります。名前を短くしてください。")
        .arg(room)
        .arg(room / 2)
        .arg(Mid(nameCell, 2))
        .arg(cp932Width(Mid(nameCell, 2)));
}

}  // namespace

QString Form1::refusalToStore(int iNO, const QString& sTA) const {
    // A name that begins with "*" (blanks before it aside) is stored as it is and reads back as the
    // delete mark: the contact would be listed as deleted. The "***" a card search without contacts
    // leaves in the name box is one such; a name typed with "*" in front another. The delete mark
    // is set by its own button. A record shown as loaded keeps its own name, whatever it is.
    const QString name = TrimWide(Text40.Text());
    const bool nameAsLoaded = shown.recno == iNO && Text40.Text() == shown.nameBox;
    if (!nameAsLoaded && name.startsWith(kDeleteMark))
        return name == kCardSearchNoName
                   ? QStringLiteral("名前が「%1」のままです。交信局の名前を入れるか、名前欄を空にしてください。").arg(name)
                   : QStringLiteral("名前「%1」は「*」で始まっています。「*」で始まる名前は削除印と読まれ、交信が削除扱いになります。"
                                    "名前の先頭の「*」を外してください。")
                         .arg(name);
    if (const QString why = markedNameRefusal(nameCellToStore(iNO, sTA)); !why.isEmpty()) return why;
    const QString call = TrimWide(callToStore(*this, iNO));
    if (call.isEmpty()) return QStringLiteral("コールサインが空です。コール欄にコールサインを入れてください。");
    if (call.size() < kShortestCall)
        return QStringLiteral("コールサイン「%1」は %2 文字に足りません。コール欄に %2 文字以上のコールサインを入れてください。")
            .arg(call)
            .arg(kShortestCall);
    // The six call boxes are the card's call: a call box retyped past them without Enter would be
    // stored under the call the card shows.
    if (callTypedPastCallBoxes())
        return QStringLiteral("コール欄の「%1」はまだ Enter で渡していません。カードのコールは「%2」のままです。\n"
                              "コール欄を「%2」に戻してください。コールを直すときは「コール訂正」欄に入れて Enter を押してください。")
            .arg(call, callBoxesText());
    const QString date = TrimWide(Text28.Text()), time = TrimWide(Text29.Text());
    if (const QString why = reportRefusal(Trim(NarrowAscii(Text30.Text())), Trim(NarrowAscii(Text31.Text()))); !why.isEmpty())
        return why;
    const QString band = Trim(NarrowAscii(Combo1.Text()));
    if (const int over = bytesOverField(band, &QslRec::MHZ); over > 0) {
        const int width = qslField(&QslRec::MHZ).width;
        return tooLongText(QStringLiteral("MHz"), width, width + over) + QStringLiteral("短くしてから保存してください。");
    }
    // The save dashes a code of seven characters as the postal box's Enter does, and refuses as
    // it does a code the dash pushes past the field.
    if (const QString why = postalCodeRefusal(Trim(NarrowAscii(Text32.Text()))); !why.isEmpty()) return why;
    if (!dateToStore(iNO))
        return date.isEmpty() ? QStringLiteral("日付が空です。日付を入れてください。")
                              : QStringLiteral("日付「%1」は日付として読めません。yy/mm/dd（例 99/12/31）で入れてください。").arg(date);
    if (!timeToStore(iNO))
        return time.isEmpty() ? QStringLiteral("時刻が空です。時刻を入れてください。")
                              : timeNotReadMessage(time);
    return QString();
}

bool Form1::ABCPUT(int& iNO, QString& sTA) {
    // Record numbers outside the log write nothing; the caller raises the count to append. A card
    // that cannot be stored whole is not written either: the callers say why first.
    if (iNO < 1 || iNO > M.iRECCNT || !refusalToStore(iNO, sTA).isEmpty()) {
        Command5.setEnabled(true);
        Command5.SetFocus();
        return false;
    }
    // The file names come from the own call the set-up chose: a call typed on the card face
    // changes only the own-station block, so a save never goes to another station's file.
    Form8& lists = P.form<Form8>();
    const bool sameRecord = showsRecordAsLoaded(iNO);

    // The window shows a call of nine characters or more, and a name, shortened: a box left as
    // it was shown keeps the record's own text.
    const QString call = sameRecord ? callToStore(*this, iNO) : TrimWide(Text12.Text());
    const QString callCell = plovane::callCell(call, Check7.Value() == ui::vbChecked);

    const QString nameCell = nameCellToStore(iNO, sTA);

    const QString card = Check8.Value() == ui::vbChecked ? QStringLiteral("CardNO") : Trim(foldedText(Text6));
    const QString date = *dateToStore(iNO);
    // The zone letter is that of the date and time shown: the zone boxes can both be unticked, or
    // ticked by a road that did not move the time, and the time heading reads "Utc" for UTC, whose
    // last letter would store a "c" no reader knows.
    const QChar zone = contactTimeInUtc ? u'U' : u'J';
    const QString time = *timeToStore(iNO) + zone;
    // The boxes of codes and numbers hold what the record stores, in half-width.
    const QString rst = rstField(Trim(foldedText(Text30)), Trim(foldedText(Text31)));
    const QString band = rightAlignedField(Trim(NarrowAscii(Combo1.Text())), qslField(&QslRec::MHZ).width);
    const QString mode = Trim(NarrowAscii(Combo2.Text()));
    // The postal code is stored as the box shows it: a code Enter already dashed is not dashed
    // again, and one dashed here is shown so.
    const QString postal = dashedPostalCode(Trim(foldedText(Text32)));
    if (postal != Trim(Text32.Text())) Text32.setText(postal);
    const QString dashedPostal = postal;
    const QString power = UCase(foldedText(Text8));
    const QString design = Trim(Label35.Caption());
    const QString qth2 = Trim(Text34.Text()) == QLatin1String("-") ? QString() : Trim(Text34.Text());

    // A contact without a card goes by no route: "X". With no route box ticked, the record keeps
    // a route letter that no box stands for, as it was stored.
    QString route = QStringLiteral("X");
    const std::pair<ui::CheckBox*, const char*> routes[] = {{&Check9, "I"}, {&Check10, "D"}, {&Check11, "J"}, {&Check12, "T"}};
    const QString storedRoute = sameRecord ? Mid(shown.flagsCell, 6, 1) : QString();
    if (Check8.Value() != ui::vbChecked && !storedRoute.isEmpty() && storedRoute != QLatin1String(" ") &&
        !QStringLiteral("IDJT").contains(storedRoute))
        route = storedRoute;
    if (Check8.Value() != ui::vbChecked)
        for (const auto& [box, letter] : routes)
            if (box->Value() == ui::vbChecked) route = QLatin1String(letter);
    const auto on = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked; };
    const QString flags = QString(on(Check7) ? u'U' : u'X') + (on(Check8) ? u'N' : u'X') + (on(Check1) ? u'C' : u'U') +
                          zone + (on(Check5) ? u'P' : u'T') + route;
    const QString presets = presetDigits(Label59, 30, M.iMROW) + presetDigits(Label60, 40, M.iANTNO) +
                            presetDigits(Label61, 50, M.iRMK1NO) + presetDigits(Label67, 60, M.iRMK2NO);

    // The last card number is not raised here: only issuing a card raises it, so a correction
    // or a delete mark never leaves a gap in the card numbers.

    QslRow row;
    row[QslCol::LISTNO] = sixDigits(iNO);
    row[QslCol::CALL] = callCell;
    row[QslCol::NAME] = nameCell;
    row[QslCol::CARDNO] = card;
    row[QslCol::DATE] = date;
    row[QslCol::TIME] = Left(time, 5);
    row[QslCol::HRS] = Left(rst, 3);
    row[QslCol::MRS] = Trim(Right(rst, 3));
    row[QslCol::MHZ] = Trim(band);
    row[QslCol::MODE] = mode;
    row[QslCol::POWER] = power;
    row[QslCol::DESIGN] = design;
    row[QslCol::JCC] = Trim(foldedText(Text36));
    row[QslCol::POSTAL] = dashedPostal;
    row[QslCol::QTH1] = Trim(Text33.Text());
    row[QslCol::QTH2] = qth2;
    row[QslCol::GL] = Trim(foldedText(Text37));
    row[QslCol::MEMO1] = Trim(Text38.Text());
    row[QslCol::MEMO2] = Trim(Text39.Text());
    row[QslCol::FLAGS] = flags;
    row[QslCol::PRESETS] = presets;
    row[QslCol::RECNO] = Str(iNO);

    QslRec rec;
    rec.CALL = call;
    rec.NAME = Trim(nameCell);
    rec.CARDNO = card;
    rec.DATE = Trim(date);
    rec.TIME = time;
    rec.RST = rst;
    rec.MHZ = band;
    rec.MODE = mode;
    rec.POWER = power;
    rec.JCC = row[QslCol::JCC];
    rec.GL = row[QslCol::GL];
    rec.FLAGS = flags;
    rec.PRESETS = presets;
    rec.DESIGN = design + QLatin1Char(' ');
    rec.POSTAL = postal;
    rec.QTH1 = row[QslCol::QTH1];
    rec.QTH2 = qth2;
    rec.MEMO1 = row[QslCol::MEMO1];
    rec.MEMO2 = row[QslCol::MEMO2];
    const QString path = logFilePath(M);
    bool whole = false;
    const QslRec before = path.isEmpty() ? QslRec{} : LogFile(path).read(iNO, &whole);
    if (whole) rec = keepStoredForms(before, rec);
    // The file first: a record that could not be written leaves the tables, the list and the
    // window as they were.
    if (path.isEmpty() || !LogFile(path).write(iNO, rec)) return false;
    // The tables hold what the file now holds: presets kept blank stay blank there too, so a
    // later rewrite of the whole log from the tables leaves this record's bytes alone.
    row[QslCol::PRESETS] = logCell(rec, iNO, QslCol::PRESETS);

    for (ui::FlexGrid* table : {&lists.MSHFlexGrid2, &lists.MSHFlexGrid3}) {
        table->setCols(22);
        table->setRows(logTableRows(M.iRECCNT));
        table->setHighLight(2);
        table->setFocusRect(1);
    }

    replaceLogRow(lists.MSHFlexGrid2, lists.MSHFlexGrid3, M.iRECCNT, iNO, row);
    // The detailed list: the row of this record, wherever it stands (not the current row).
    Form7& detailed = P.form<Form7>();
    if (detailed.Visible()) detailed.redrawRecordRow(iNO);

    const QString keep21 = M.sREC[21];
    M.sREC = {row[QslCol::LISTNO], callCell, nameCell, card, date, time, rst, band, mode, dashedPostal, power,
              design, row[QslCol::JCC], postal, row[QslCol::QTH1], qth2, row[QslCol::GL], row[QslCol::MEMO1],
              row[QslCol::MEMO2], flags, row[QslCol::PRESETS], keep21};
    shown = {iNO, Text40.Text(), Text12.Text(), nameCell, callCell, card, flags};
    rememberShownDateAndTime(date, row[QslCol::TIME]);
    // Kept as the tables hold them, in the zone they were stored in.
    keepContactTime(date, row[QslCol::TIME], contactTimeInUtc);
    smallViewDesign = design;
    shownBoxValues = recordBoxValues();
    freshCardHeld = false;

    Command5.setEnabled(true);
    Command5.SetFocus();
    return true;
}

}  // namespace plovane
