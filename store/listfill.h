// Lists made from a log table: each row of a list shows one record of the table, and each of its
// cells is made from the table's cell of the same column by that column's rule. Every list says
// how it shows the log by its table of rules; the filling is the same for all.
#pragma once

#include "platform/ui/flexgrid.h"
#include "store/logtables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plovane {

// How a list's cell is made from the log table's cell of its column.
enum class CellRule : std::uint8_t {
    Stored,            // as the table holds it
    Trimmed,           // without leading and trailing blanks
    TrimmedWide,       // without leading and trailing blanks and ideographic blanks
    None,              // empty
    Number,            // the row's number (ListNumbering) as "00000#"
    NumberBlankLed,    // the row's number as Str gives it: " 12"
    RecordBlankLed,    // the record's number as Str gives it: " 12"
    DateCut,           // characters 3 to 10: "yy/mm/dd" of "yyyy/mm/dd"
    DateCutWide,       // the same of the cell trimmed wide
    DateFormatted,     // characters 3 to 10 when they read "yy/mm/dd", else those formatted so
    TimeCut,           // the first five characters
    TimeCutTrimmed,    // the first five characters, trimmed
    TimeFormatted,     // the cell when it reads "hh:mm", else the cell formatted so
    ReportCutTrimmed,  // the first three characters, trimmed
    ReportCutWide,     // trimmed wide, then the first three characters
    FirstLetter,       // the first character
    FirstLetterWide,   // trimmed wide, then the first character
    NameMarked,        // trimmed, one blank before it unless it begins with the delete mark
    CallMarked,        // trimmed, two blanks before it unless it begins with the received mark
    RecordPlain,       // the record's number as plain digits: "12"
    CardFormatted,     // formatted "00000#": a number with leading zeros, any other text as it is
};

// A list's rule for each of the 22 columns of a row.
using ListColumns = std::array<CellRule, kQslRowCells>;

// The number a list gives a row in the columns whose rule is a number rule: the record's own
// number, or the row's place in the list (the first filled row 1) plus offset.
struct ListNumbering {
    bool byRecord = false;
    int offset = 0;
    // The number of the row at place (0 for the first filled row) showing record recno.
    int of(int place, int recno) const { return byRecord ? recno : place + 1 + offset; }
};

// The cell of a list row made by rule from the table's cell stored, for the row showing record
// recno with number number.
QString listCell(CellRule rule, const QString& stored, int recno, int number);

// Rows first, first + 1, ... of list (those inside it) show the given records of table, each cell
// made by its column's rule when first read, from the table as it holds them now: later changes
// of the table do not show in the list. The list's other rows keep their texts. Nothing happens
// for no records.
void listRecords(ui::FlexGrid& list, int first, const ui::FlexGrid& table, std::vector<int> records,
                 const ListColumns& columns, ListNumbering numbering);
// The same for the records from, from + 1, ..., from + count - 1 of table; with a count of 0 the
// list's rows are only written again into a new store of its own.
void listRecordRange(ui::FlexGrid& list, int first, const ui::FlexGrid& table, int from, int count,
                     const ListColumns& columns, ListNumbering numbering);

// Rows first, first + 1, ... of list show the records from, from + 1, ..., from + count - 1 as the
// log file holds them, each cell made by its column's rule when first read. records holds the
// file's whole records from record max(from, 1) on (readLogRecords); a number it holds no record
// for is listed with empty fields. The cells are made from a row laid out as the log tables' rows
// (QslCol), each field whole as stored: the call after its received mark ("↓", or "　" when the
// flags do not begin with "U"), the time with its zone letter, the reports split as the tables
// split them, columns 0 and 21 empty (the number rules give the record's number).
void listFileRecords(ui::FlexGrid& list, int first, std::shared_ptr<const LogRecords> records, int from, int count,
                     const ListColumns& columns);

// The cells of one row as listRecords makes them for record recno of table, and as
// listFileRecords makes them from records (readLogRecords from recno on): a row listed before is
// drawn again from its record after the record changed, so it reads as a fresh listing would.
// The number columns give the record's number.
QslRow listedRecordRow(const ui::FlexGrid& table, int recno, const ListColumns& columns);
QslRow listedFileRecordRow(std::shared_ptr<const LogRecords> records, int recno, const ListColumns& columns);

}  // namespace plovane
