// The detailed list made from the log table in memory, one row a record, each cell when first read.
#include "lifecycle/detaillist.h"

#include "platform/text/vbstring.h"

#include <QStringList>
#include <memory>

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

// The list's cells, each made from the log table's cell when first read. The table is read as
// it was when the list was filled: later changes of the table do not show in the list.
class DetailSource : public ui::CellSource {
public:
    DetailSource(ui::FlexGrid::Snapshot log, int count) : log_(std::move(log)), count_(count) {}

    int rows() const override { return count_; }
    int cols() const override { return kQslRowCells; }

    QString text(int row, int col) const override
    {
        const int r = row + 1;
        switch (col) {
            case QslCol::LISTNO: {
                const QString& number = log_.cell(r, QslCol::LISTNO);
                return isSixDigitsOf(number, r) ? number : sixDigits(r);
            }
            case QslCol::DATE: return Mid(trimmed(log_.cell(r, col)), 3, 8);
            case QslCol::HRS: return Left(trimmed(log_.cell(r, col)), 3);
            case QslCol::DESIGN: return Left(trimmed(log_.cell(r, col)), 1);
            case QslCol::RECNO: return blankLedNumber(r);
            default: return trimmed(log_.cell(r, col));
        }
    }

private:
    const ui::FlexGrid::Snapshot log_;
    const int count_;
};

}  // namespace

void fillDetailList(const ui::FlexGrid& log, ui::FlexGrid& detail, int count, QslRow& work)
{
    detail.setRedraw(false);
    detail.setCols(kQslRowCells);
    detail.setRows(logTableRows(count));
    detail.setRowsFrom(1, std::make_shared<DetailSource>(log.snapshot(), count));
    if (count >= 1)
        for (int c = 1; c < kQslRowCells; ++c) work[c] = trimmed(log.cell(count, c));
    // A list filled before (a start in place during a run) may hold a row in what is now the empty one.
    detail.setRowTexts(count + 1, {});
    detail.setRedraw(true);
}

}  // namespace plovane::lifecycle
