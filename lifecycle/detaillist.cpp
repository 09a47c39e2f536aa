// The detailed list filled from the log table in memory, one row a record.
#include "lifecycle/detaillist.h"

#include "platform/text/vbstring.h"

#include <QStringList>

namespace plovane::lifecycle {

using plat::text::Left;
using plat::text::Mid;
using plat::text::TrimWide;

void fillDetailList(const ui::FlexGrid& log, ui::FlexGrid& detail, int count, QslRow& work)
{
    detail.setRedraw(false);
    detail.setCols(kQslRowCells);
    detail.setRows(logTableRows(count));
    QStringList cells(kQslRowCells);
    for (int r = 1; r <= count; ++r) {
        for (int c = 1; c < kQslRowCells; ++c) work[c] = TrimWide(log.TextMatrix(r, c));
        cells[0] = sixDigits(r);
        for (int c = 1; c < kQslRowCells; ++c) cells[c] = work[c];
        cells[QslCol::DATE] = Mid(work[QslCol::DATE], 3, 8);
        cells[QslCol::HRS] = Left(work[QslCol::HRS], 3);
        cells[QslCol::DESIGN] = Left(work[QslCol::DESIGN], 1);
        cells[QslCol::RECNO] = u' ' + QString::number(r);
        detail.setRowTexts(r, cells);
    }
    // A list filled before (a start in place during a run) may hold a row in what is now the empty one.
    detail.setRowTexts(count + 1, {});
    detail.setRedraw(true);
}

}  // namespace plovane::lifecycle
