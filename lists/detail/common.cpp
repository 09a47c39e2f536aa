// The detailed list's shared steps and the forms of its rows.
#include "lists/detail/common.h"
#include "mainwin/form1.h"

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

// The hourglass is shown or hidden only when a pointer service is present; without one the call
// does nothing.
void setBusy(Plovane& P, bool busy)
{
    if (P.services().pointer) P.services().pointer->setHourglass(busy);
}

// The window is looked up by name, so one that is not loaded is left alone rather than loaded just
// to be unloaded.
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
    // A row outside the 12 in view becomes the bottom row in view, never scrolling into the fixed
    // rows: with TopRow 1 and row 30, TopRow becomes max(FixedRows, 30 - 12 + 1) = 19; row 5 with
    // one fixed row gives max(1, -6) = 1.
    if (row < list.TopRow() || row >= list.TopRow() + kRowsInView)
        list.setTopRow(std::max(list.FixedRows(), row - kRowsInView + 1));
}

void browserOnCard(Form1& main, int count)
{
    // A shown record below 1 means the card holds no stored record, so the browser keeps its
    // place.
    const int onCard = main.shownRecord();
    if (main.HScroll2.Enabled() && onCard >= 1) main.placeRecordBrowser(count, onCard);
}

namespace {
using R = CellRule;
}  // namespace

const ListColumns kOpeningCells = {
    R::Number, R::Stored, R::NameMarked, R::Stored, R::DateCut, R::Trimmed, R::ReportCutTrimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::FirstLetter, R::Stored, R::Stored, R::Trimmed, R::Trimmed,
    R::Stored, R::Stored, R::Stored, R::None, R::None, R::RecordBlankLed,
};
// It differs from the opening form in cells 5, 6, 19 and 20: time cut, report trimmed, and the
// last two stored.
const ListColumns kSearchCells = {
    R::Number, R::Stored, R::NameMarked, R::Stored, R::DateCut, R::TimeCut, R::Trimmed, R::Trimmed,
    R::Trimmed, R::Trimmed, R::Trimmed, R::FirstLetter, R::Stored, R::Stored, R::Trimmed, R::Trimmed,
    R::Stored, R::Stored, R::Stored, R::Stored, R::Stored, R::RecordBlankLed,
};

const ListColumns kPagedCells = {
    R::RecordPlain, R::Stored, R::Stored, R::CardFormatted, R::DateCut, R::Trimmed, R::Stored, R::Stored,
    R::Trimmed, R::Trimmed, R::Trimmed, R::FirstLetter, R::Stored, R::Stored, R::Trimmed, R::Trimmed,
    R::None, R::None, R::None, R::None, R::None, R::RecordBlankLed,
};

}  // namespace plovane::detail
