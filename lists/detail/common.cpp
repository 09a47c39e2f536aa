// The detailed list's shared steps and the forms of its rows.
#include "lists/detail/common.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/itemnumber.h"

#include <QStringList>
#include <algorithm>
#include <memory>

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

QString blankLed(int n) { return Str(n); }

void takeStationCopies(Module1& M)
{
    M.sCLOCK = M.sQSLI[kClockMode];
    M.sOWNZIP = M.sQSLI[kOwnZip];
    M.sOWNQTH = M.sQSLI[15];
    M.sOWNNAME = M.sQSLI[16];
    M.sOWNCALL = M.sQSLI[kOwnCall];
    M.sOWNMAIL = M.sQSLI[18];
    M.sOWNHP = M.sQSLI[kOwnHomePage];
    M.sPRTHOFS = M.sQSLI[kPrintOffset];
    M.sOWNJCC = M.sQSLI[kOwnJcc];
}

QString today(Plovane& P) { return FormatDate(P.services().clock->Date(), QStringLiteral("yyyy-mm-dd")); }

void selectRow(ui::FlexGrid& list, int row)
{
    list.setRow(row);
    if (row < list.TopRow() || row >= list.TopRow() + kRowsInView)
        list.setTopRow(std::max(list.FixedRows(), row - kRowsInView + 1));
}

namespace {

class ListedLogRecords : public ui::CellSource {
public:
    ListedLogRecords(ui::FlexGrid::Snapshot log, std::vector<int> records, RowForm form, RowNumbering numbering)
        : log_(std::move(log)), records_(std::move(records)), form_(form), numbering_(numbering) {}
    int rows() const override { return int(records_.size()); }
    int cols() const override { return kQslRowCells; }
    QString text(int row, int col) const override
    {
        const int recno = records_[size_t(row)];
        const QString& cell = log_.cell(recno, col);
        const bool search = form_ == RowForm::Search;
        switch (col) {
            case QslCol::LISTNO: return sixDigits(numbering_.byRecord ? recno : row + 1 + numbering_.offset);
            case QslCol::NAME: {
                const QString name = Trim(cell);
                return isDeletedCell(name) ? name : u' ' + name;
            }
            case QslCol::DATE: return Mid(cell, 3, 8);
            case QslCol::TIME: return search ? Left(cell, 5) : Trim(cell);
            case QslCol::HRS: return Trim(search ? cell : Left(cell, 3));
            case QslCol::MRS:
            case QslCol::MHZ:
            case QslCol::MODE:
            case QslCol::POWER:
            case QslCol::QTH1:
            case QslCol::QTH2: return Trim(cell);
            case QslCol::DESIGN: return Left(cell, 1);
            case QslCol::FLAGS:
            case QslCol::PRESETS: return search ? cell : QString();
            case QslCol::RECNO: return blankLed(recno);
            default: return cell;  // call, card number, JCC, postal code, locator, memos
        }
    }

private:
    const ui::FlexGrid::Snapshot log_;
    const std::vector<int> records_;
    const RowForm form_;
    const RowNumbering numbering_;
};

}  // namespace

void listLogRecords(ui::FlexGrid& list, int first, const ui::FlexGrid& log, std::vector<int> records, RowForm form,
                    RowNumbering numbering)
{
    if (records.empty()) return;
    list.setRowsFrom(first, std::make_shared<ListedLogRecords>(log.snapshot(), std::move(records), form, numbering));
}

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
    out[QslCol::RECNO] = blankLed(recno);
    list.setRowTexts(row, out);
}

}  // namespace plovane::detail
