// The list search's engine: which rows of the search copy of the log match the five criteria or
// one column, and how a matched record is written into the shown list.
#pragma once

#include "platform/ui/flexgrid.h"
#include "store/listfill.h"

#include <QString>
#include <vector>

namespace plovane {
class Form8;
}

namespace plovane::listsearch {

// "X" marks a criterion that is not in use.
inline const QString kUnused = QStringLiteral("X");

// The five criteria as the scan compares them: the call as typed (trimmed), the
// JCC code, band and mode trimmed, and the card letter "U" when only received cards count.
struct Criteria {
    QString call = kUnused;
    QString jcc = kUnused;
    QString card = kUnused;
    QString mhz = kUnused;
    QString mode = kUnused;
    bool anyInUse() const;
};

// Records dated before the year are passed over; a record without a date is kept.
struct YearFilter {
    bool on = false;
    int year = 0;
};

// The year a filter caption names: four digits, or nothing (no filter) for any other text.
YearFilter yearFilterOf(bool optionOn, const QString& caption);

// The window size of the bar's size box: its number, or the design's 500 newest records when
// the box holds no number (a marker such as "XXX").
int scanSizeOf(const QString& sizeBox);

// The records scanned: the whole log for a short log, a requested sort or the single-column
// search, else the newest window + 2 records.
struct ScanRange {
    int from = 1;
    int to = 0;
};
ScanRange scanRangeOf(int count, int windowSize, bool sorted, bool wholeLog);

// Row n of the search copy passes the year filter.
bool passesYear(const ui::FlexGrid& copy, int n, const YearFilter& year);
// Row n of the search copy meets every criterion in use. The call cell contains the call,
// letter case ignored; the other criteria equal their cells exactly. Every text is taken
// literally, never as a pattern.
bool meetsCriteria(const ui::FlexGrid& copy, int n, const Criteria& c);

// The single-column search: how one column of the list is compared. Only compared columns are
// searched; the search refuses the others with a message.
enum class ColumnRule {
    Compared,      // the trimmed cell is compared
    Empty,         // the two report halves: an empty value, which no text equals
    NotSearched,   // card number, date, time, mode, postal code: not read
    Refused,       // column 0 and the flag, preset and record-number columns: no data of a contact
};
ColumnRule columnRule(int col);

struct ColumnSearch {
    int col = 0;
    QString text;
    bool exact = true;   // "同文字" equal, letter case counts; else "含文字" contained, case ignored
    bool any = true;     // false when neither match kind is selected: nothing is found
};
bool meetsColumn(const ui::FlexGrid& copy, int n, const ColumnSearch& s);

// The record numbers in range that meet the criteria and pass the year filter, oldest first.
std::vector<int> criteriaHits(const ui::FlexGrid& copy, ScanRange range, const Criteria& c, const YearFilter& year,
                              int* passedOverByYear = nullptr);
std::vector<int> columnHits(const ui::FlexGrid& copy, ScanRange range, const ColumnSearch& s);

// How a listed record's cells are written.
enum class RowStyle {
    Hit,      // a search hit: date "yy/mm/dd" and time "hh:mm" formatted, columns 6 to 21 trimmed
    Listing,  // the plain and newest-first listings: date characters 3 to 10, time cut to five
};

// The list gets exactly the heading row and one row a record, filled from the whole-log table
// in the order given; column 0 holds the record number or the row's place in the list. Rows
// and cell colours of an earlier fill are dropped first, so nothing of it shows.
void fillList(ui::FlexGrid& list, const ui::FlexGrid& log, const std::vector<int>& records, RowStyle style,
              ListNumbering numbering);
// The same for the list window's list, which keeps the rules its rows were made by: a row drawn
// again after a save reads as this listing drew it.
void fillList(Form8& window, const ui::FlexGrid& log, const std::vector<int>& records, RowStyle style,
              ListNumbering numbering);

// The highest card number among the records, or over a range of them (0 when none is a number).
int highestCard(const ui::FlexGrid& copy, const std::vector<int>& records);
int highestCard(const ui::FlexGrid& copy, ScanRange range);

}  // namespace plovane::listsearch
