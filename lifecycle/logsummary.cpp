// The derived items of a loaded log, worked out over the table in memory.
#include "lifecycle/logsummary.h"

#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

namespace plovane::lifecycle {

namespace {

// The number a card-number cell reads as: its digits when it is made of digits only (the usual
// "000012"), else the leading-number rule every reader uses.
double cardNumber(const QString& cell)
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

LogSummary summariseLog(const ui::FlexGrid& log, int count)
{
    LogSummary s;
    double highest = 0;
    for (int n = 1; n <= count; ++n) {
        if (isDeletedCell(log.cell(n, QslCol::NAME))) {
            ++s.deleted;
            s.deletedList += sixDigits(n) + u'/';
        }
        const QString& card = log.cell(n, QslCol::CARDNO);
        const double value = cardNumber(card);
        if (highest < value) {
            highest = value;
            s.lastCard = card;
        }
        const QStringView year = QStringView(log.cell(n, QslCol::DATE)).left(4);
        if (n == 1) {
            s.firstYear = s.oldestYear = plat::text::TrimWide(year.toString());
        } else if (year < QStringView(s.oldestYear)) {
            s.oldestYear = year.toString();
        }
    }
    return s;
}

}  // namespace plovane::lifecycle
