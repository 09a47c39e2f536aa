// The list search's engine: criteria, year and single-column tests over the search copy of the
// log, and the list fill from the whole-log table.
#include "lists/search/scan.h"

#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

#include <algorithm>
#include <memory>

namespace plovane::listsearch {

using plat::text::Trim;
using plat::text::TrimView;

namespace {

// The largest window the list mode keeps to when the bar's size box holds no number.
constexpr int kDefaultWindow = 500;
// Logs up to this size are always scanned whole.
constexpr int kShortLog = 500;

bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "yy/mm/dd" of a plain date, as the hit fill's date format gives it back.
QString shortDate(const QString& dateCell)
{
    const QString piece = plat::text::Mid(dateCell, 3, 8);
    if (piece.size() == 8 && piece[2] == u'/' && piece[5] == u'/') return piece;
    return plat::text::Format(piece, QStringLiteral("yy/mm/dd"));
}

QString shortTime(const QString& timeCell)
{
    if (timeCell.size() == 5 && timeCell[2] == u':') return timeCell;
    return plat::text::Format(timeCell, QStringLiteral("hh:nn"));
}

}  // namespace

bool Criteria::anyInUse() const
{
    return call != kUnused || jcc != kUnused || card != kUnused || mhz != kUnused || mode != kUnused;
}

YearFilter yearFilterOf(bool optionOn, const QString& caption)
{
    const QString year = Trim(caption);
    if (!optionOn || year.size() != 4 || !isDigits(year)) return {};
    return {true, year.toInt()};
}

int scanSizeOf(const QString& sizeBox)
{
    const auto value = plat::text::CDbl(sizeBox);
    return value ? plat::text::CInt(*value) : kDefaultWindow;
}

ScanRange scanRangeOf(int count, int windowSize, bool sorted, bool wholeLog)
{
    ScanRange r{1, count};
    if (!sorted) r.from = std::max(1, count - windowSize - 1);
    if (wholeLog || count <= kShortLog) r.from = 1;
    return r;
}

// The cells are read as views (ui::FlexGrid::cellView): a search over the whole log makes none.
bool passesYear(const ui::FlexGrid& copy, int n, const YearFilter& year)
{
    if (!year.on) return true;
    ui::CellBuffer buf;
    const QStringView y = TrimView(copy.cellView(n, QslCol::DATE, buf)).left(4);
    return y.isEmpty() || year.year <= plat::text::Val(y);
}

bool meetsCriteria(const ui::FlexGrid& copy, int n, const Criteria& c)
{
    ui::CellBuffer buf;
    const auto cell = [&](int col) { return TrimView(copy.cellView(n, col, buf)); };
    if (c.jcc != kUnused && cell(QslCol::JCC) != c.jcc) return false;
    if (c.mhz != kUnused && cell(QslCol::MHZ) != c.mhz) return false;
    if (c.mode != kUnused && cell(QslCol::MODE) != c.mode) return false;
    if (c.card != kUnused) {
        if (c.card != u"U") return false;
        if (cell(QslCol::FLAGS).left(1) != c.card) return false;
    }
    if (c.call != kUnused) {
        // Calls are compared as the log writes them, whatever case the criterion was typed in
        // (the bar capitalises it only on Enter).
        const QStringView call = cell(QslCol::CALL);
        if (call.isEmpty()) return false;
        if (!call.contains(c.call, Qt::CaseInsensitive)) return false;
    }
    return true;
}

ColumnRule columnRule(int col)
{
    switch (col) {
        case QslCol::CALL: case QslCol::NAME: case QslCol::MHZ: case QslCol::POWER: case QslCol::DESIGN:
        case QslCol::JCC: case QslCol::QTH1: case QslCol::QTH2: case QslCol::GL: case QslCol::MEMO1:
        case QslCol::MEMO2:
            return ColumnRule::Compared;
        case QslCol::HRS: case QslCol::MRS:
            return ColumnRule::Empty;
        case QslCol::CARDNO: case QslCol::DATE: case QslCol::TIME: case QslCol::MODE: case QslCol::POSTAL:
            return ColumnRule::NotSearched;
        default:
            return ColumnRule::Refused;
    }
}

bool meetsColumn(const ui::FlexGrid& copy, int n, const ColumnSearch& s)
{
    if (!s.any) return false;
    ui::CellBuffer buf;
    QStringView value;
    switch (columnRule(s.col)) {
        case ColumnRule::Compared: value = TrimView(copy.cellView(n, s.col, buf)); break;
        case ColumnRule::Empty: break;
        default: return false;
    }
    if (s.exact) return value == s.text;
    return value.contains(s.text, Qt::CaseInsensitive);
}

std::vector<int> criteriaHits(const ui::FlexGrid& copy, ScanRange range, const Criteria& c, const YearFilter& year,
                              int* passedOverByYear)
{
    std::vector<int> hits;
    int passedOver = 0;
    for (int n = range.from; n <= range.to; ++n) {
        if (!passesYear(copy, n, year)) {
            ++passedOver;
            continue;
        }
        if (meetsCriteria(copy, n, c)) hits.push_back(n);
    }
    if (passedOverByYear) *passedOverByYear = passedOver;
    return hits;
}

std::vector<int> columnHits(const ui::FlexGrid& copy, ScanRange range, const ColumnSearch& s)
{
    std::vector<int> hits;
    for (int n = range.from; n <= range.to; ++n)
        if (meetsColumn(copy, n, s)) hits.push_back(n);
    return hits;
}

namespace {

// The list's rows of the given records of a table, each cell made when first read, from the
// table as it stood when the list was filled.
class ListedRecords : public ui::CellSource {
public:
    ListedRecords(ui::FlexGrid::Snapshot log, std::vector<int> records, RowStyle style, bool numberByRecord)
        : log_(std::move(log)), records_(std::move(records)), style_(style), numberByRecord_(numberByRecord) {}
    int rows() const override { return int(records_.size()); }
    int cols() const override { return kQslRowCells; }
    QString text(int row, int col) const override
    {
        const int n = records_[size_t(row)];
        const QString& stored = log_.cell(n, col);
        switch (col) {
            case QslCol::LISTNO: return sixDigits(numberByRecord_ ? n : row + 1);
            case QslCol::CALL:
            case QslCol::NAME:
            case QslCol::CARDNO: return stored;
            case QslCol::DATE: return style_ == RowStyle::Hit ? shortDate(stored) : plat::text::Mid(stored, 3, 8);
            case QslCol::TIME: return style_ == RowStyle::Hit ? shortTime(stored) : plat::text::Left(stored, 5);
            default: return Trim(stored);
        }
    }

    // The same from the table's cell as the reader's view of it: a date or time that has to be
    // formatted is left to text().
    bool view(int row, int col, ui::CellBuffer& buf, QStringView& out) const override
    {
        const int n = records_[size_t(row)];
        if (col == QslCol::LISTNO) {
            if (!sixDigitsInto(numberByRecord_ ? n : row + 1, buf.text)) return false;
            out = QStringView(buf.text, 6);
            return true;
        }
        const QStringView stored = log_.cellView(n, col, buf);
        switch (col) {
            case QslCol::CALL:
            case QslCol::NAME:
            case QslCol::CARDNO: out = stored; return true;
            case QslCol::DATE: {
                const QStringView piece = stored.size() < 3 ? QStringView() : stored.sliced(2).left(8);
                if (style_ == RowStyle::Hit && !(piece.size() == 8 && piece[2] == u'/' && piece[5] == u'/')) return false;
                out = piece;
                return true;
            }
            case QslCol::TIME:
                if (style_ == RowStyle::Hit && !(stored.size() == 5 && stored[2] == u':')) return false;
                out = stored.left(5);
                return true;
            default: out = TrimView(stored); return true;
        }
    }

    // The dates and times a hit row formats are made of digits, "/" and ":", which the table's
    // source never rules out (see LogSource): only the row's number is made here.
    bool mayHold(int row, QStringView text) const override
    {
        const int n = records_[size_t(row)];
        char16_t number[6];
        if (!sixDigitsInto(numberByRecord_ ? n : row + 1, number) || QStringView(number, 6).contains(text)) return true;
        return log_.mayHold(n, text);
    }

private:
    const ui::FlexGrid::Snapshot log_;
    const std::vector<int> records_;
    const RowStyle style_;
    const bool numberByRecord_;
};

}  // namespace

void fillList(ui::FlexGrid& list, const ui::FlexGrid& log, const std::vector<int>& records, RowStyle style,
              bool numberByRecord)
{
    const bool redraw = list.Redraw();
    list.setRedraw(false);
    list.setRows(1);
    list.setCols(kQslRowCells);
    list.setRows(int(records.size()) + 1);
    if (!records.empty())
        list.setRowsFrom(1, std::make_shared<ListedRecords>(log.snapshot(), records, style, numberByRecord));
    list.setRedraw(redraw);
}

int highestCard(const ui::FlexGrid& copy, const std::vector<int>& records)
{
    int best = 0;
    for (int n : records) best = std::max(best, plat::text::CInt(plat::text::Val(copy.cell(n, QslCol::CARDNO))));
    return best;
}

int highestCard(const ui::FlexGrid& copy, ScanRange range)
{
    int best = 0;
    ui::CellBuffer buf;
    for (int n = range.from; n <= range.to; ++n)
        best = std::max(best, plat::text::CInt(plat::text::Val(copy.cellView(n, QslCol::CARDNO, buf))));
    return best;
}

}  // namespace plovane::listsearch
