// The detailed list made from the log table in memory, one row a record, each cell when first read.
#include "lifecycle/detaillist.h"

#include "store/listfill.h"

namespace plovane::lifecycle {

using R = CellRule;

// Every cell trimmed, except column 0 (the record number as "00000#"), the date as "yy/mm/dd",
// his report's first three characters, the design's first character and column 21 (the record
// number blank-led).
const ListColumns kStartCells = {
    R::Number, R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::DateCutWide, R::TrimmedWide, R::ReportCutWide,
    R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::FirstLetterWide, R::TrimmedWide,
    R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::TrimmedWide, R::TrimmedWide,
    R::TrimmedWide, R::TrimmedWide, R::RecordBlankLed,
};

void fillDetailList(const ui::FlexGrid& log, ui::FlexGrid& detail, int count, QslRow& work)
{
    detail.setRedraw(false);
    detail.setCols(kQslRowCells);
    detail.setRows(logTableRows(count));
    listRecordRange(detail, 1, log, 1, count, kStartCells, {.byRecord = true});
    if (count >= 1)
        for (int c = 1; c < kQslRowCells; ++c) work[c] = listCell(CellRule::TrimmedWide, log.cell(count, c), count, count);
    // A list filled before (a start in place during a run) may hold a row in what is now the empty one.
    detail.setRowTexts(count + 1, {});
    detail.setRedraw(true);
}

}  // namespace plovane::lifecycle
