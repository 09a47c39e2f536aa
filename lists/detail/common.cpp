// The detailed list's shared steps and the forms of its rows.
#include "lists/detail/common.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/itemnumber.h"
#include "store/items.h"

#include <QStringList>
#include <algorithm>

namespace plovane::detail {

using namespace plat::text;

namespace {
// Rows of the list in view at its opened height.
constexpr int kRowsInView = 12;
}  // namespace

void setBusy(Plovane& P, bool busy)
{
    if (P.services().pointer) P.services().pointer->setHourglass(busy);
}

void unloadIfLoaded(Plovane& P, const char* name)
{
    if (ui::Form* f = P.loadedForm(QString::fromUtf8(name))) P.Unload(*f);
}

// Settings items, list cells and labels alike: a damaged number is held within bounds.
int num(QStringView text) { return itemNumber(text); }

QString today(Plovane& P) { return FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd")); }

void selectRow(ui::FlexGrid& list, int row)
{
    list.setRow(row);
    if (row < list.TopRow() || row >= list.TopRow() + kRowsInView)
        list.setTopRow(std::max(list.FixedRows(), row - kRowsInView + 1));
}

namespace {
using R = CellRule;
}  // namespace

const ListColumns kOpeningCells = {
    R::Number, R::Stored, R::NameMarked, R::Stored, R::DateCut, R::Trimmed, R::ReportCutTrimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::FirstLetter, R::Stored, R::Stored, R::Trimmed, R::Trimmed,
    R::Stored, R::Stored, R::Stored, R::None, R::None, R::RecordBlankLed,
};
const ListColumns kSearchCells = {
    R::Number, R::Stored, R::NameMarked, R::Stored, R::DateCut, R::TimeCut, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::FirstLetter, R::Stored, R::Stored, R::Trimmed, R::Trimmed,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::RecordBlankLed,
};

void writePagedRow(ui::FlexGrid& list, int row, const QslRec& rec, int recno)
{
    QStringList out(kQslRowCells);
    const bool received = rec.FLAGS.startsWith(u'U');
    out[0] = QString::number(recno);
    out[1] = (received ? QStringLiteral("↓") : QStringLiteral("　")) + rec.CALL;
    out[2] = rec.NAME;
    out[3] = Format(rec.CARDNO, QStringLiteral("00000#"));
    out[4] = Mid(rec.DATE, 3, 8);
    out[5] = Trim(rec.TIME);
    out[6] = rstHis(rec);
    out[7] = rstMine(rec);
    out[8] = Trim(rec.MHZ);
    out[9] = Trim(rec.MODE);
    out[10] = Trim(rec.POWER);
    out[11] = Left(rec.DESIGN, 1);
    out[12] = rec.JCC;
    out[13] = rec.POSTAL;
    out[14] = Trim(rec.QTH1);
    out[15] = Trim(rec.QTH2);
    // The record's own number, so that a pick or a save finds the record of a reused row.
    out[QslCol::RECNO] = Str(recno);
    list.setRowTexts(row, out);
}

}  // namespace plovane::detail
