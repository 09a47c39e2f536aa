// The list search's engine: criteria, year and single-column tests over the search copy of the
// log, and the list fill from the whole-log table.
#include "lists/search/scan.h"

#include "lists/window/form8.h"

#include "platform/text/narrow.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/listfill.h"
#include "store/logtables.h"

#include <algorithm>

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
    // The text reaches the search narrowed (full-width letters, digits and signs as their ASCII
    // forms): the cell is read narrowed too, so that a name or an address written in full-width is
    // found by the text a click on its cell put into the box.
    // A cell with no such form is its own narrowed text (most are: read without a copy).
    QString narrowed;
    if (plat::text::HoldsWideAscii(value)) value = narrowed = plat::text::NarrowAscii(value.toString());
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

using R = CellRule;

// Columns 6 to 21 trimmed; the date "yy/mm/dd" and the time "hh:mm" formatted.
const ListColumns kHitCells = {
    R::Number, R::Stored, R::Stored, R::Stored, R::DateFormatted, R::TimeFormatted, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
};
// The date's characters 3 to 10, the time cut to five.
const ListColumns kListingCells = {
    R::Number, R::Stored, R::Stored, R::Stored, R::DateCut, R::TimeCut, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed, R::Trimmed,
};

}  // namespace

void fillList(ui::FlexGrid& list, const ui::FlexGrid& log, const std::vector<int>& records, RowStyle style,
              ListNumbering numbering)
{
    const bool redraw = list.Redraw();
    list.setRedraw(false);
    list.setRows(1);
    list.setCols(kQslRowCells);
    list.setRows(int(records.size()) + 1);
    listRecords(list, 1, log, records, style == RowStyle::Hit ? kHitCells : kListingCells, numbering);
    list.setRedraw(redraw);
}

void fillList(Form8& window, const ui::FlexGrid& log, const std::vector<int>& records, RowStyle style,
              ListNumbering numbering)
{
    fillList(window.MSHFlexGrid1, log, records, style, numbering);
    window.rowCells = style == RowStyle::Hit ? &kHitCells : &kListingCells;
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
