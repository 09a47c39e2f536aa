// The list mode's map from column to place, and the list's columns moved along with it.
#include "store/listplaces.h"

#include "platform/ui/flexgrid.h"
#include "store/module1.h"

#include <algorithm>

namespace plovane {

namespace {
bool inList(int n) { return n >= 0 && n < kQslRowCells; }
}  // namespace

int ColumnPlaces::place(int column) const
{
    if (!inList(column)) return column;
    return int(std::find(columnAt_.begin(), columnAt_.end(), column) - columnAt_.begin());
}

int ColumnPlaces::column(int place) const { return inList(place) ? columnAt_[size_t(place)] : place; }

void ColumnPlaces::move(int from, int to)
{
    if (!inList(from) || !inList(to) || from == to) return;
    const auto at = columnAt_.begin();
    if (from < to) std::rotate(at + from, at + from + 1, at + to + 1);
    else std::rotate(at + to, at + from, at + from + 1);
}

bool ColumnPlaces::moved() const
{
    for (int p = 0; p < kQslRowCells; ++p)
        if (columnAt_[size_t(p)] != p) return true;
    return false;
}

void ColumnPlaces::reset()
{
    for (int p = 0; p < kQslRowCells; ++p) columnAt_[size_t(p)] = p;
}

void moveListColumn(ColumnPlaces& places, ui::FlexGrid& list, int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= list.Cols() || to >= list.Cols()) return;
    list.setColPosition(from, to);
    places.move(from, to);
}

namespace {

// Every column to the place order names (order.column(p) at place p), moving them one by one.
void arrange(ColumnPlaces& places, ui::FlexGrid& list, const ColumnPlaces& order)
{
    for (int p = 1; p < kQslRowCells; ++p) moveListColumn(places, list, places.place(order.column(p)), p);
}

}  // namespace

ListColumnsInOrder::ListColumnsInOrder(Module1& M, ui::FlexGrid& list) : M_(M), list_(list), moved_(M.listPlaces)
{
    arrange(M_.listPlaces, list_, ColumnPlaces());
}

ListColumnsInOrder::~ListColumnsInOrder()
{
    if (M_.iCOLSLEN > 0) arrange(M_.listPlaces, list_, moved_);
    else M_.listPlaces.reset();
}

}  // namespace plovane
