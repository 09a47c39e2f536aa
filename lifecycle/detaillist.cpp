// The detailed list filled from the log table in memory, one row a record.
#include "lifecycle/detaillist.h"

#include "platform/text/vbstring.h"

#include <QStringList>

namespace plovane::lifecycle {

using plat::text::Left;
using plat::text::Mid;
using plat::text::TrimWide;

namespace {

// True when text is n written as "00000#": the log table's own number cell can then stand in
// the list as it is, shared instead of written again.
bool isSixDigitsOf(const QString& text, int n)
{
    if (text.size() != 6 || n < 0 || n > 999999) return false;
    for (int i = 5; i >= 0; --i, n /= 10)
        if (text[i] != QChar(u'0' + n % 10)) return false;
    return true;
}

// " 123" for a row number (1 and up): made in one piece, as the list takes one a row.
QString blankLedNumber(int n)
{
    char16_t text[12];
    int at = 12;
    do {
        text[--at] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    text[--at] = u' ';
    return QString(reinterpret_cast<const QChar*>(text + at), 12 - at);
}

bool isWideBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// Most cells of the log table are stored trimmed already: those are shared as they are.
QString trimmed(const QString& text)
{
    if (text.isEmpty() || (!isWideBlank(text.front()) && !isWideBlank(text.back()))) return text;
    return TrimWide(text);
}

}  // namespace

void fillDetailList(const ui::FlexGrid& log, ui::FlexGrid& detail, int count, QslRow& work)
{
    detail.setRedraw(false);
    detail.setCols(kQslRowCells);
    detail.setRows(logTableRows(count));
    QStringList cells(kQslRowCells);
    // Consecutive records share their date more often than not: its short form is made once a run.
    QString date, shortDate;
    for (int r = 1; r <= count; ++r) {
        for (int c = 1; c < kQslRowCells; ++c) cells[c] = trimmed(log.cell(r, c));
        const QString& number = log.cell(r, QslCol::LISTNO);
        cells[0] = isSixDigitsOf(number, r) ? number : sixDigits(r);
        if (cells[QslCol::DATE] != date) {
            date = cells[QslCol::DATE];
            shortDate = Mid(date, 3, 8);
        }
        if (r == count)
            for (int c = 1; c < kQslRowCells; ++c) work[c] = cells[c];
        cells[QslCol::DATE] = shortDate;
        cells[QslCol::HRS] = Left(cells[QslCol::HRS], 3);
        cells[QslCol::DESIGN] = Left(cells[QslCol::DESIGN], 1);
        cells[QslCol::RECNO] = blankLedNumber(r);
        detail.takeRowTexts(r, cells);
    }
    // A list filled before (a start in place during a run) may hold a row in what is now the empty one.
    detail.setRowTexts(count + 1, {});
    detail.setRedraw(true);
}

}  // namespace plovane::lifecycle
