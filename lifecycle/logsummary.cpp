// The derived items of a loaded log, worked out over the table in memory.
#include "lifecycle/logsummary.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

namespace plovane::lifecycle {

using plat::text::Left;

LogSummary summariseLog(const ui::FlexGrid& log, int count)
{
    LogSummary s;
    double highest = 0;
    for (int n = 1; n <= count; ++n) {
        if (isDeletedCell(log.TextMatrix(n, QslCol::NAME))) {
            ++s.deleted;
            s.deletedList += sixDigits(n) + u'/';
        }
        const QString card = log.TextMatrix(n, QslCol::CARDNO);
        const double value = plat::text::Val(card);
        if (highest < value) {
            highest = value;
            s.lastCard = card;
        }
        const QString year = Left(log.TextMatrix(n, QslCol::DATE), 4);
        if (n == 1) {
            s.firstYear = s.oldestYear = plat::text::TrimWide(year);
        } else if (year < s.oldestYear) {
            s.oldestYear = year;
        }
    }
    return s;
}

}  // namespace plovane::lifecycle
