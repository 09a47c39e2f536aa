// The in-memory log tables: the 22-cell row of a contact, its header, and the two hidden grids that hold the whole log.
#pragma once

#include "platform/ui/flexgrid.h"
#include "store/qslrec.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace plovane {

// One row of the log tables (and of the work row sREC): every cell is text.
inline constexpr int kQslRowCells = 22;
using QslRow = std::array<QString, kQslRowCells>;

// Column numbers of a row. The order differs from the record's: the design letter comes before
// the JCC code and the postal code, the grid locator after the address.
struct QslCol {
    enum : int {
        LISTNO,   // the row's number "00000#" (a list view may show its place in a hit list here)
        CALL,     // received mark ("↓", or a blank mark: two blanks or one "　"), then the call
        NAME,     // one blank then the name, or the name with its "*" delete mark
        CARDNO,
        DATE,     // "yyyy/mm/dd"
        TIME,     // "hh:mm" only: the zone letter of the record is not kept in the tables
        HRS,      // his report
        MRS,      // my report
        MHZ,      // trimmed
        MODE,
        POWER,
        DESIGN,   // one letter
        JCC,
        POSTAL,
        QTH1,
        QTH2,
        GL,
        MEMO1,
        MEMO2,
        FLAGS,
        PRESETS,
        RECNO,    // the record number, read by its numeric value ("000012" and " 12" are equal)
    };
};

inline constexpr char16_t kReceivedMark = u'↓';
inline constexpr char16_t kDeleteMark = u'*';

// A number as six digits with leading zeros, the form of list, card and record numbers.
QString sixDigits(int n);
// A number as the settings keep counts and the log tables' last column record numbers: one
// blank, then the digits, a negative number too (" -3", where the runtime's Str gives "-3").
QString blankNumber(int n);
// The same six digits written into out (room for six) without making a text; false, with
// nothing written, for a number that has no six-digit form.
bool sixDigitsInto(int n, char16_t* out);
// blankNumber's text written into out (room for twelve) without making a text.
QStringView blankNumberInto(int n, char16_t* out);
// A card number a card was issued under: digits only, not all zeros ("CardNO", "NoCard" and an
// empty cell are none).
bool isCardNumber(const QString& cell);
// The record of the log table (count records, row n = record n) other than `except` whose card
// cell holds the card number `number`; 0 when none does. No card number is stored twice: every
// save that stores a number the user chose asks this first.
int recordWithCardNumber(const ui::FlexGrid& log, int count, int number, int except = 0);
// The first card number after the last one issued (the LASTCARD item) that no record of the log
// table holds: a number typed into an older record past the last one is not issued again.
int nextFreeCardNumber(const ui::FlexGrid& log, int count, const QString& lastCard);

// "yyyy/mm/dd" of a real day and "hh:mm" of a real time: what formatting would give back, so
// the whole log's load keeps such texts as they are instead of reading and writing every date.
bool isPlainDate(QStringView text);
bool isPlainTime(QStringView text);

// The row of record recno as the whole-log load makes it: every field whole and trimmed,
// the received mark or two blanks before the call, the date as "yyyy/mm/dd" and the time as
// "hh:mm" when they read as such (other texts stay as stored), the reports split, the band
// trimmed, the first letter of the design, recno as "00000#" in columns 0 and 21.
QslRow rowFromRecord(const QslRec& rec, int recno);
// Cell col of that row alone: rec needs only the fields the cell is made of (the flags with the
// call, the report field for both reports).
QString logCell(const QslRec& rec, int recno, int col);

// The record a row stands for, as the whole-file rewrite builds it. Both blank marks and the
// received mark are taken off the call; the reports are written by rstField; the band is
// right-aligned in its four bytes and the power in its three by rightAlignedField (a cell too long
// for the field, or empty, leaves the field blank); the design letter
// is written twice; the time gets back its zone letter from the row's flags (J or U) when the
// cell holds "hh:mm" alone.
QslRec recordFromRow(const QslRow& row);

// Readers' rules for single cells.
bool isReceivedCell(const QString& callCell);  // first character is the received mark
QString callOfCell(const QString& callCell);   // from the second character on, trimmed
// The call of a cell with or without a mark: after "↓", else the whole cell without blank marks.
QString bareCall(const QString& callCell);
// The call cell of the log tables, one form whoever writes it (the load, the saves, the editors):
// "↓" and the call for a received card, else two blanks and the call. The lists' exact search
// compares cells by this form.
QString callCell(const QString& call, bool received);
bool isDeletedCell(const QString& nameCell);   // first character is the delete mark
int recnoOfCell(const QString& recnoCell);     // numeric value, 0 when not a number

// The station file's delete-mark items for rows 1 to count of the log table, as the start counts
// them: DELCOUNT the number of rows whose name cell carries the delete mark (blank-led, "0" for
// none), DELLIST and DELLIST2 their record numbers in order, each "00000#/". Every save that
// removes, adds or moves a record sets them again, so that they stay true of the log it writes.
// With `removed`, for a delete written before the tables change: that row is left out and the
// rows after it are numbered one lower.
void countDeleteMarks(const ui::FlexGrid& log, int count, std::array<QString, 201>& stationItems, int removed = 0);

// The header row (row 0) of the log tables; column 21 has none.
const QslRow& logHeaderRow();

// A table of the log has count + 2 rows: the header, the records and one empty row.
inline int logTableRows(int count) { return count + 2; }

// A row of a grid as the 22 cells, and back. Cells beyond the grid's columns read as "".
QslRow tableRow(const ui::FlexGrid& table, int row);
void setTableRow(ui::FlexGrid& table, int row, const QslRow& cells);

// The reader's copy into the work row: cells 1 to 21 of the table's row; cell 0 is left as it was.
void copyRowToWork(const ui::FlexGrid& table, int row, QslRow& work);

// Shapes a hidden log table: 22 columns, count + 2 rows, one fixed row and one fixed column,
// the header in row 0. Cells already in rows 1.. stay.
void prepareLogTable(ui::FlexGrid& table, int count);

// Puts the row of record n into both tables (the log table and its copy): each gets count + 2
// rows, row n becomes the current row, is removed, and the new row is inserted in its place.
// The caller raises count before it appends a record. False, with nothing changed, unless
// 1 <= n <= count.
bool replaceLogRow(ui::FlexGrid& log, ui::FlexGrid& copy, int count, int n, const QslRow& row);

// Reads every whole record of the log file (a Windows path) into both tables: header, row n =
// record n, count + 2 rows; a cut-off last record is not loaded. The file is read once; each
// cell is decoded when it is first read, and both tables share the rows until either changes
// one. The tables' redrawing is off while they are filled. Returns the number of records loaded
// (0 for a missing or empty file).
int loadLogTables(const QString& logPath, ui::FlexGrid& log, ui::FlexGrid& copy);

// The log file's whole records read as loadLogTables reads them (the same memory, the same
// read), handed to use; the memory is then let go as a load lets it go (kept for the next). For
// a measure of what that read costs.
void readLogAsLoaded(const QString& logPath, const std::function<void(QByteArrayView records)>& use);

// Records first .. last of the log file (first at least 1, whole records only, as many as the file
// holds), read in one read into memory taken as loadLogTables takes the log's: a list of many
// records read from the file pays no fresh page for every 4 kB, and the memory let go is kept for
// the next read. Empty when the file cannot be read.
class LogRecords {
public:
    virtual ~LogRecords() = default;
    virtual QByteArrayView bytes() const = 0;
};
std::shared_ptr<const LogRecords> readLogRecords(const QString& logPath, int first, int last);

// Every byte of the log file (a cut-off last record too), read in one read into memory taken as
// loadLogTables takes the log's, to be changed in place and written back whole: a rewrite of a
// few records reads tens of MB, and fresh memory for them costs more than the read itself.
class LogFileBytes {
public:
    virtual ~LogFileBytes() = default;
    virtual char* data() = 0;
    virtual qsizetype size() const = 0;
    // The bytes as they now are, without a copy, for the whole-file write; valid while this lives.
    QByteArray whole() { return QByteArray::fromRawData(data(), size()); }
};
// Null when the file cannot be opened or is not read to its end.
std::unique_ptr<LogFileBytes> readLogFileBytes(const QString& logPath);

// The bytes of the record loadLogTables made row `row` of table from, while the row's cells 1 to
// 20 (all a record is built from) are still the ones made from them; empty otherwise (a row
// written since, or one that came from no log file).
QByteArrayView loadedRecord(const ui::FlexGrid& table, int row);
// The same for many rows of a table that does not change meanwhile (a rewrite of the whole log):
// what does not depend on the row, whether the record's columns are still the load's, found once.
class LoadedRecords {
public:
    explicit LoadedRecords(const ui::FlexGrid& table) : table_(table) {}
    QByteArrayView operator()(int row) const;
    // The records of rows first .. first + count - 1 into out, each as operator() gives it, the
    // bytes of field of each asked of memory at once: a pass over rows in an order other than the
    // file's (a log just sorted) then waits for one record at a time no longer.
    void records(int first, int count, const QslField& field, QByteArrayView* out) const;
    // The number the list-number cell of row shows as the load made it (the place of its record
    // in the file), while that column and the row are still the load's; 0 otherwise.
    int listNumber(int row) const;

private:
    // The load's records row was read from (sourceRow: its place among them), while the row and
    // the columns cols are still the load's (whether the columns are, found once a table, in
    // known); null otherwise.
    const void* loadOf(int row, const std::vector<int>& cols, int& known, int& sourceRow) const;

    const ui::FlexGrid& table_;
    mutable int loadsColumns_ = -1;  // -1: not known yet, 0: a column was written anew, 1: all the load's
    mutable int loadsListNumbers_ = -1;  // the same for the list-number column
    mutable const ui::CellSource* seen_ = nullptr;
    mutable const void* records_ = nullptr;  // seen_ as the load's records, or null
};

// Cells of a row as loaded read from the record's bytes, where the bytes are the very text the
// cell is made as (a pass over the whole log then decodes nothing). Each takes the field's bytes
// and tells what logCell makes of the decoded field; what it cannot tell without the decoder is
// left to the cell.
// The date cell's digits yyyymmdd when the cell is the field itself, a plain date in ASCII; -1
// otherwise.
int plainDateOfField(QByteArrayView dateField);
// The time cell's digits hhmm when the cell is the field's first five bytes, a plain time, and
// the field is ASCII; -1 otherwise.
int plainTimeOfField(QByteArrayView timeField);
// Whether the name cell starts with the delete mark: 1 or 0, or -1 when the first byte that is
// no blank is not a printable ASCII character.
int deleteMarkOfField(QByteArrayView nameField);

}  // namespace plovane
