// The detailed list's rows made from the log table at start-up.
#pragma once

#include "platform/ui/flexgrid.h"
#include "store/listfill.h"
#include "store/logtables.h"

namespace plovane::lifecycle {

// Fills the detailed list with rows 1 to count of the log table, redrawing off meanwhile:
// 22 columns, count + 2 rows; row r holds the table's row r with every cell trimmed, except
// column 0 (r as "00000#"), column 4 (the date as "yy/mm/dd"), column 6 (its first three
// characters), column 11 (its first character) and column 21 (r blank-led). work (sREC) is
// left holding cells 1 to 21 of the last row, trimmed. Each cell is made when it is first read,
// from the table as it stands at the fill.
void fillDetailList(const ui::FlexGrid& log, ui::FlexGrid& detail, int count, QslRow& work);
// The rules of those rows' cells.
extern const ListColumns kStartCells;

}  // namespace plovane::lifecycle
