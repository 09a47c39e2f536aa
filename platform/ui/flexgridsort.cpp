// The flex grid's reordering: sorting rows by key columns, row orders found by callers, column moves.
#include "platform/ui/flexgrid.h"

#include "platform/text/vbnumber.h"

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Reorders rows and columns without touching the texts in the store. Rows move by permuting
// rowIds_ and the per-row lists kept beside it. Columns move by permuting places_, which holds the
// column drawn at each place. setSort picks rows and key columns from the selection for sortRows,
// which builds an order for applyRowOrder; isRowOrder checks every order before anything moves.
template <class List>
void moveRange(List& v, int first, const std::vector<int>& order) {
    if (v.empty()) return;
    // Every moved item is taken out first, so no entry is overwritten before it is read. Example:
    // first 2 and order {4, 2, 3} give v[2] = old v[4], v[3] = old v[2] and v[4] = old v[3].
    std::vector<typename List::value_type> moved;
    moved.reserve(order.size());
    for (int from : order) moved.push_back(std::move(v[from]));
    std::move(moved.begin(), moved.end(), v.begin() + first);
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

}  // namespace

void FlexGrid::setSort(int how) {
    int first = std::min(row_, rowSel_), last = std::max(row_, rowSel_);
    // With a single row selected, every non-fixed row is sorted. Example: with 10 rows, 1 fixed,
    // and row_ and rowSel_ both 3, rows 1 to 9 are sorted.
    if (row_ == rowSel_) {
        first = fixedRows_;
        last = rows_ - 1;
    }
    std::vector<int> keys;
    for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) keys.push_back(c);
    sortRows(first, last, keys, how);
}

void FlexGrid::sortRows(int first, int last, const std::vector<int>& keyCols, int how) {
    if (how < flexSortGenericAscending || how > flexSortStringDescending) return;
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    std::vector<int> keys;
    for (int c : keyCols)
        if (inCols(c)) keys.push_back(c);
    if (last <= first || keys.empty()) return;

    // Even codes sort descending. Codes from flexSortStringAscending up compare texts with case,
    // and the others without.
    const bool descending = how % 2 == 0;
    const bool numeric = how == flexSortNumericAscending || how == flexSortNumericDescending;
    const bool generic = how == flexSortGenericAscending || how == flexSortGenericDescending;
    const Qt::CaseSensitivity cs = how >= flexSortStringAscending ? Qt::CaseSensitive : Qt::CaseInsensitive;

    // Numbers are read once per cell, not once per comparison.
    std::vector<std::vector<std::optional<double>>> nums(keys.size());
    if (numeric || generic) {
        for (size_t k = 0; k < keys.size(); ++k)
            for (int r = first; r <= last; ++r) {
                const QString& t = at(r, keys[k]);
                // Val is wrapped, so every cell has a number in numeric sorts. In generic sorts a
                // cell has a number only where CDbl gives one, and otherwise it is compared as
                // text.
                nums[k].push_back(numeric ? std::optional<double>(plat::text::Val(t)) : plat::text::CDbl(t));
            }
    }
    auto compareKey = [&](size_t k, int a, int b) {
        if (numeric || generic) {
            const auto& na = nums[k][a - first];
            const auto& nb = nums[k][b - first];
            if (na && nb) return sign(*na - *nb);
            // Descending flips every comparison, so in descending sorts numbers come after texts.
            if (na || nb) return na ? -1 : 1;  // numbers before other texts
        }
        return QString::compare(at(a, keys[k]), at(b, keys[k]), cs);
    };
    auto before = [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k)
            if (const int c = compareKey(k, a, b)) return descending ? c > 0 : c < 0;
        return false;
    };
    std::vector<int> order(last - first + 1);
    for (int i = 0; i < int(order.size()); ++i) order[i] = first + i;
    std::stable_sort(order.begin(), order.end(), before);
    applyRowOrder(first, order);
}

bool FlexGrid::isRowOrder(int first, const std::vector<int>& order) const {
    // Example in a grid of 5 or more rows: first 2 with order {3, 2, 4} passes, while {3, 3, 4} or
    // {1, 2, 3} fail, because a row repeats or lies outside rows 2 to 4.
    if (first < 0 || first + qsizetype(order.size()) > rows_) return false;
    // Anything but each of the rows once would lose a row or show one twice.
    std::vector<bool> seen(order.size(), false);
    for (int from : order) {
        const int i = from - first;
        if (i < 0 || i >= int(order.size()) || seen[size_t(i)]) return false;
        seen[size_t(i)] = true;
    }
    return true;
}

void FlexGrid::applyRowOrder(int first, const std::vector<int>& order) {
    if (!isRowOrder(first, order)) return;
    moveRange(rowIds_, first, order);
    for (Column& c : cols_) moveRange(c.back, first, order);
    moveRange(rowHeights_, first, order);
    // Moving row heights changes the layout, so a full Grid notice is sent only when heights are
    // kept.
    notify(rowHeights_.empty() ? Prop::GridCells : Prop::Grid);
}

void FlexGrid::applyRowOrderToTexts(int first, const std::vector<int>& order) {
    if (!isRowOrder(first, order)) return;
    moveRange(rowIds_, first, order);
    notify(Prop::GridCells);
}

void FlexGrid::setColPosition(int index, int position) {
    if (!inCols(index) || !inCols(position) || index == position) return;
    // Moves the entry at place index to place position, and those between shift by one. Example:
    // {0, 1, 2, 3} with index 1 and position 3 becomes {0, 2, 3, 1}; with index 3 and position 1
    // it becomes {0, 3, 1, 2}.
    const auto at = places_.begin();
    if (index < position)
        std::rotate(at + index, at + index + 1, at + position + 1);
    else
        std::rotate(at + position, at + index, at + index + 1);
    notify(Prop::Grid);
}

int FlexGrid::placeOf(int col) const {
    if (!inCols(col)) return col;
    return int(std::find(places_.begin(), places_.end(), col) - places_.begin());
}

void FlexGrid::resetColPositions() {
    if (!colsMoved()) return;
    for (size_t p = 0; p < places_.size(); ++p) places_[p] = int(p);
    notify(Prop::Grid);
}

bool FlexGrid::colsMoved() const {
    for (size_t p = 0; p < places_.size(); ++p)
        if (places_[p] != int(p)) return true;
    return false;
}

void FlexGrid::fitPlaces() {
    // Drops the places of removed columns and appends new ones at the end, keeping the moved order
    // of the rest. Example: {2, 0, 1} becomes {0, 1} for 2 columns and {2, 0, 1, 3} for 4.
    const int n = Cols();
    std::erase_if(places_, [n](int c) { return c >= n; });
    for (int c = int(places_.size()); c < n; ++c) places_.push_back(c);
}

}  // namespace ui
