// The file work the contact editor's saves share: the settings files, the work-folder copies,
// and the list rows kept in step with the log table.
#pragma once

#include "store/listfill.h"
#include "store/logtables.h"
#include "store/plovane.h"

namespace plovane::editor {

// Writes "QSLSET.ini" and the station's "QSLI.ini" (each only when asked) from the item tables,
// saying nothing; the paths of those not written.
QStringList unwrittenSettings(Module1& M, bool global, bool station);

// After a record was stored in the log: both settings files rewritten and the three work-folder
// copies made. Whatever could not be written is told in one box, which says what was stored
// (stored: "訂正（12 番）"), which files were not written and what to do. False when any failed.
bool storeSettingsAndCopiesAfter(Plovane& P, const QString& stored);

// Tells the user that the log file could not be written; nothing was changed.
void reportLogWriteFailure(Plovane& P, const QString& path);

// The list grid's row as the list shows a log-table row: the date without the century, the
// time's first five characters, the reports trimmed.
QslRow listRowOf(const QslRow& logRow);
// The list's row of record recno drawn again from the log table after the record changed, by
// the rules its listing drew the list with (the editors' own form for a list they made), so it
// reads as a fresh listing of the record; its list number (column 0) is the one it had, before.
QslRow listedRowAgain(Plovane& P, int recno, const QslRow& before);

// Fills the list grid with records from..to of the log table, numbered by record, the last
// one current, and sets the list range. The rows are drawn by the given rules (those of the
// listing the list keeps), or without them in the editors' own form.
void listNewest(Plovane& P, int from, int to, const ListColumns* cells = nullptr);

// The list window's range labels name the first and last record listed (iLSTFROM, iLSTTO).
void showListedRange(Plovane& P);
// What the call search says in the list window when the log holds no contact with the call; the
// list then shows its heading row only.
inline const QString kNoContacts = QStringLiteral(" 交 信 歴 無 ");
// The list filled with rows again after that: a grid showing its heading row only gets the list's
// own size back, and the word that there were no contacts goes.
void showListedRows(Plovane& P);

// What the list showed before a save moved a contact in time: whether it listed a run of records
// numbered by record (from first to last, none left out), and whether its range labels named its
// first and last record.
struct ListedBefore {
    bool run = false;
    int first = 0, last = 0;
    bool labelsNameRecords = false;
    // The rows' record numbers rise (1) or fall (-1) down the list; 0 in any other order.
    int order = 0;
    // The list window's labels count the rows (000001 and their number) and the bar's result
    // counts them too: a single-column search's hits, whose count and last date the bar shows.
    bool barCountsHits = false;
};
ListedBefore listedBefore(Plovane& P);

// After the log's sort moved a contact (the list's rows already renumbered to follow their
// records) the list shows only what its labels say. A run of records is listed again as the run
// from its first record, or the saved one's new number when lower, to its last (or that number
// when higher). Any other list (a search's hits) keeps the contacts it listed, the saved one (now
// record at) as the log table holds it, in the order of their new numbers when the list was in
// record order; a list numbered by place keeps its numbers on the places. Range labels that named
// records go on naming the first and last listed.
void keepListedContacts(Plovane& P, int at, const ListedBefore& before);

// After the date-and-time sort (the list's rows already renumbered to follow their records) the
// list shows only what its labels say. A run of records whose contacts still fill it keeps them on
// their rows; a run that a contact left or entered is listed again as the same run, now in time
// order, the record current still current. Any other list keeps its contacts under their new
// numbers, put in the order of those numbers when it was in record order. Range labels that named
// records go on naming the first and last listed.
void relistAfterSort(Plovane& P, const ListedBefore& before, int current);

// After record n left the log (the log tables already without it) the list shows what it listed
// but that contact: a run of records is listed again as the run without it (one that held only
// the deleted newest record lists the new newest one), any other list keeps its other contacts,
// in their order under their new numbers, numbered by place where it was. Range labels that named
// records go on naming the first and last listed; labels that counted the rows count them.
void dropListedRecord(Plovane& P, int n, const ListedBefore& before);

// The bar's count of a single-column search's hits and the date of its last hit, as the list now
// holds them, when they counted the list before (before.barCountsHits).
void showBarHits(Plovane& P, const ListedBefore& before);

// The row of the log table that holds cells 1 to 20 of row, searched from near; 0 when none.
int findLogRow(const ui::FlexGrid& log, int count, const QslRow& row, int near);

}  // namespace plovane::editor
