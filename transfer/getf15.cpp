// GETF15: fills the contact editor from one row of the log table and shows it.
#include "editor/form15.h"
#include "editor/colours.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/logtables.h"
#include "store/modetags.h"
#include "transfer/editorrecord.h"

namespace plovane {

using namespace plat::text;
using namespace editor;
using namespace transfer;

namespace {

void showCall(const RecordControls& e, const QString& cell) {
    const bool received = cell.startsWith(kReceivedMark);
    e.box(1).setText(received ? TrimWide(cell) : QStringLiteral("  ") + TrimWide(cell));
    e.box(1).setBackColor(received ? kPink : kWhite);
}

void showName(const RecordControls& e, const QString& cell) {
    const QString name = TrimWide(cell);
    const bool deleted = name.startsWith(kDeleteMark);
    e.box(2).setText((deleted ? QStringLiteral(" ") : QStringLiteral("  ")) + name);
    e.box(2).setBackColor(deleted ? kPink : kWhite);
}

// The flag letters into the twelve boxes; the boxes that react to being set react.
void showFlags(const RecordControls& e, const QString& flags, const QString& card) {
    const auto letter = [&](int n) { return Mid(flags, n, 1); };
    const auto set = [](ui::CheckBox& c, bool on) { c.setValue(on ? ui::vbChecked : ui::vbUnchecked); };
    const auto bureauOnly = [&] {
        for (int n : {8, 9, 10, 12}) set(e.flag(n), false);
        set(e.flag(11), true);
    };
    if (card == QLatin1String("THMDNo")) {
        set(e.flag(7), letter(1) == QLatin1String("U"));
        bureauOnly();
    }
    if (letter(1) == QLatin1String("U")) {
        set(e.flag(7), true);
        bureauOnly();
    }
    if (letter(1) == QLatin1String("X")) set(e.flag(7), false);
    if (letter(2) == QLatin1String("N")) {
        set(e.flag(8), true);
        for (int n : {9, 10, 11, 12}) set(e.flag(n), false);
    } else {
        bureauOnly();
    }
    const auto pair = [&](int first, int second, bool firstOn) {
        if (firstOn) { set(e.flag(first), true); set(e.flag(second), false); }
        else { set(e.flag(second), true); set(e.flag(first), false); }
    };
    pair(1, 2, letter(3) == QLatin1String("C"));
    pair(3, 4, letter(4) == QLatin1String("J"));
    pair(5, 6, letter(5) == QLatin1String("P"));
    const std::pair<const char*, ui::CheckBox*> routes[] = {
        {"I", &e.flag(9)}, {"D", &e.flag(10)}, {"J", &e.flag(11)}, {"T", &e.flag(12)}, {"N", &e.flag(8)}};
    for (const auto& [l, box] : routes) {
        if (letter(6) != QLatin1String(l)) continue;
        for (const auto& [other, otherBox] : routes) set(*otherBox, otherBox == box);
    }
}

}  // namespace

namespace transfer {

void beginLoad(Plovane& P, Form15::Loaded& loaded, int iNO) {
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    for (ui::FlexGrid* t : {&lists.MSHFlexGrid2, &lists.MSHFlexGrid3}) {
        t->setRedraw(false);
        t->setRows(logTableRows(M.iRECCNT));
        t->setCols(kQslRowCells);
    }
    const ui::FlexGrid& log = lists.MSHFlexGrid2;
    for (int c = 1; c <= 21; ++c) M.sREC[c] = c == QslCol::CALL ? log.TextMatrix(iNO, c) : TrimWide(log.TextMatrix(iNO, c));
    loaded = {};
    loaded.row = tableRow(log, iNO);
}

void rememberShown(Plovane& P, const RecordControls& e, Form15::Loaded& loaded, int recno) {
    loaded.recno = recno;
    if (recno > 0) loaded.row = tableRow(P.form<Form8>().MSHFlexGrid2, recno);
    for (int n = 1; n <= 22; ++n) loaded.shown[size_t(n)] = e.box(n).Text();
    loaded.dateHeading = e.Label4->Caption();
    loaded.zoneJst = e.on(3);
    loaded.checks = e.flagValues();
    loaded.held = true;
}

void showCallAndName(const RecordControls& e, const QslRow& row, bool cardHeading) {
    showCall(e, row[QslCol::CALL]);
    showName(e, row[QslCol::NAME]);
    e.box(3).setBackColor(Val(row[QslCol::CARDNO]) >= 1 ? kWhite : kPink);
    if (cardHeading) e.Label3->setCaption(QStringLiteral("CardNo"));
    e.box(3).setText(row[QslCol::CARDNO]);
}

void showRestOfRecord(Plovane& P, const RecordControls& e, const QslRow& row, const QString& cardCell) {
    Module1& M = P.module1;
    // A stored day goes into the date box under its own century; a text that is no day is
    // shown as it is stored, under the century its first two characters suggest.
    const QString date = row[QslCol::DATE];
    if (const auto day = dayWithItsCentury(date)) {
        showContactDate(e, *day);
    } else {
        e.Label4->setCaption(Val(Left(date, 2)) > 19 ? QStringLiteral("20' DATE") : QStringLiteral("19' DATE"));
        e.box(4).setText(Val(Left(date, 2)) > 19 ? Mid(date, 3, 8) : Trim(Mid(date, 3, 8)));
    }
    // The date column's heading names the century shown, wherever the column stands.
    P.form<Form8>().MSHFlexGrid1.setTextMatrix(0, QslCol::DATE, e.Label4->Caption());
    e.Label5->setCaption(e.on(3) ? QStringLiteral(" Time J") : QStringLiteral(" Time U"));

    e.box(5).setText(row[QslCol::TIME]);
    const int cols[] = {QslCol::HRS, QslCol::MRS, QslCol::MHZ, QslCol::MODE, QslCol::POWER};
    for (int i = 0; i < 5; ++i) e.box(6 + i).setText(row[cols[i]]);
    e.box(11).setText(Left(row[QslCol::DESIGN], 1));
    e.box(12).setText(jccBoxText(row[QslCol::JCC]));
    for (int n = 13; n <= 18; ++n) e.box(n).setText(row[QslCol::POSTAL + (n - 13)]);

    for (int n = 1; n <= 6; ++n) e.flag(n).setValue(n % 2 == 1 ? ui::vbChecked : ui::vbUnchecked);
    e.Label26->setCaption(QStringLiteral("全件数 ") + sixDigits(M.iRECCNT));
    showFlags(e, row[QslCol::FLAGS], cardCell);

    const QString presets = row[QslCol::PRESETS];
    M.iMROW = int(Val(Mid(presets, 1, 2)));
    M.iANTNO = int(Val(Mid(presets, 3, 2)));
    M.iRMK1NO = int(Val(Mid(presets, 5, 2)));
    M.iRMK2NO = int(Val(Mid(presets, 7, 2)));
    for (int i = 0; i < 4; ++i) e.box(19 + i).setText(presetBoxText(presets, i));
}

}  // namespace transfer

void Form15::rememberLoaded(int recno) {
    rememberShown(P, recordControls(*this), loaded, recno);
    recnoBeforeAdd = 0;
    boxesHoldAnAdd = false;
    showHeader();
}

// What the boxes hold: a stored record by its number (while adding, the record that serves as the
// new contact's model), a contact being added by the number it will take; the defaults of a call
// without contacts are no record, and the header gives the log's count instead of the number of
// the record shown before.
void Form15::showHeader() {
    if (loaded.recno > 0 && addUnderWay()) {
        Frame1.setForeColor(kBlue);
        Frame1.setCaption(QStringLiteral("交信局 入力 / 新規") + QStringLiteral("   RecdNo") + Str(loaded.recno));
    } else if (loaded.recno > 0) {
        Frame1.setForeColor(kBlue);
        Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正     ") + QStringLiteral("RecdNo ") + sixDigits(loaded.recno));
    } else if (M.sMODE == tag::F15HK) {
        Frame1.setForeColor(kRed);
        Frame1.setCaption(QStringLiteral(" 交信局入力 / 追加登録  RecdNo ") + Str(M.iRECCNT + 1));
    } else {
        Frame1.setForeColor(kBlue);
        Frame1.setCaption(QStringLiteral(" 交信局 入力 / 訂正  ") + Str(M.iRECCNT) + QStringLiteral("件"));
    }
}

void Form15::showPickedHeader(int blanks) {
    if (loaded.recno < 1 || addUnderWay()) return showHeader();
    Frame1.setForeColor(kBlue);
    Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正") + QString(blanks, u' ') + QStringLiteral("RecdNo ") + sixDigits(loaded.recno));
}

void Form10::GETF15(int& iNO) {
    Form15& e = P.form<Form15>();
    if (iNO == 0) {
        e.Label3.setCaption(QStringLiteral("CardNo"));
        e.Show();
        return;
    }
    Form8& lists = P.form<Form8>();
    if (lists.Top() == 0) {
        e.Show();
        return;
    }
    ui::FlexGrid& log = lists.MSHFlexGrid2;
    // A number that is no record of the table loads nothing: the editor would otherwise show
    // (and a save write) the header row or the spare row.
    if (iNO < 1 || iNO > M.iRECCNT || iNO >= log.Rows()) {
        e.Show();
        return;
    }
    if (!e.Visible()) {
        e.setTop(lists.Height() + 1710);
        e.setLeft(lists.Left() + 10);
        e.setHeight(3645);
        e.Command3.setEnabled(false);
    }
    // Another record in hand (or the same one afresh): the add dialog, which names what the boxes
    // held, goes with them.
    e.closeWindowsOfRecord();
    // The editor's own record: a zone box re-shows the date and time of this row.
    beginLoad(P, e.loaded, iNO);
    const RecordControls c = recordControls(e);
    showCallAndName(c, M.sREC, true);
    showRestOfRecord(P, c, M.sREC, TrimWide(log.TextMatrix(iNO, QslCol::CARDNO)));

    // The pickers stand on the record's band and mode on every load, the first one included,
    // so that one step reaches the neighbour of this record's band. They only move: their
    // change rules would replace the contact's band, mode and presets just loaded.
    e.placePickers(M.sREC[QslCol::MHZ], M.sREC[QslCol::MODE]);
    if (e.Visible()) e.Label3.setCaption(QStringLiteral("CardNo"));
    e.rememberLoaded(iNO);
    // The save buttons for the record loaded: while a contact is being added the record is the
    // model of the new one and only the add saves; otherwise the record is corrected, and an add
    // mark left by an earlier action goes (it would switch the buttons back on the next key).
    if (M.sMODE == tag::F15HK) {
        e.Command1.setEnabled(false);
        e.Command3.setEnabled(true);
    } else {
        if (e.addMarkOn()) e.Label1.setBackColor(kWhite);
        e.Command1.setEnabled(true);
        e.Command3.setEnabled(false);
    }
    e.Show();
}

}  // namespace plovane
