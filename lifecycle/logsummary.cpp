// The derived items of a loaded log, worked out over the table in memory.
#include "lifecycle/logsummary.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

namespace plovane::lifecycle {

namespace {

// The number a card-number cell reads as: its digits when it is made of digits only (the usual
// "000012"), else the leading-number rule every reader uses.
double cardNumber(QStringView cell)
{
    if (cell.isEmpty() || cell.size() > 9) return plat::text::Val(cell);
    int n = 0;
    for (const QChar c : cell) {
        if (c < u'0' || c > u'9') return plat::text::Val(cell);
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

}  // namespace

// The cells are read as views: a freshly loaded log's cells are then read from its records'
// bytes without being made, which at the start would cost most of the load's time and memory.
LogSummary summariseLog(const ui::FlexGrid& log, int count)
{
    LogSummary s;
    double highest = 0;
    int highestRow = 0;  // its text is taken once, at the end: in a log in order every card is higher
    ui::CellBuffer buf;
    for (int n = 1; n <= count; ++n) {
        if (log.cellView(n, QslCol::NAME, buf).startsWith(kDeleteMark)) {
            ++s.deleted;
            s.deletedList += sixDigits(n) + u'/';
        }
        const double value = cardNumber(log.cellView(n, QslCol::CARDNO, buf));
        if (highest < value) {
            highest = value;
            highestRow = n;
        }
        const QStringView year = log.cellView(n, QslCol::DATE, buf).left(4);
        if (n == 1) {
            s.firstYear = s.oldestYear = plat::text::TrimWide(year.toString());
        } else if (year < QStringView(s.oldestYear)) {
            s.oldestYear = year.toString();
        }
    }
    if (highestRow > 0) s.lastCard = log.cellView(highestRow, QslCol::CARDNO, buf).toString();
    return s;
}

}  // namespace plovane::lifecycle
