// Where each column of the list mode's grid stands. A heading click moves a column next to the
// number column; every reader and writer of the list finds a column through this one map, by
// what the column holds, wherever the grid shows it.
#pragma once

#include "store/logtables.h"

#include <array>

namespace ui {
class FlexGrid;
}

namespace plovane {

struct Module1;

class ColumnPlaces {
public:
    ColumnPlaces() { reset(); }
    // The place column stands at, and the column standing at place (both themselves outside
    // the list's 22 columns).
    int place(int column) const;
    int column(int place) const;
    // The column at place from moved to place to, the columns between shifting one place towards
    // where it stood: the grid's own column move.
    void move(int from, int to);
    bool moved() const;
    void reset();

private:
    std::array<int, kQslRowCells> columnAt_{};
};

// The list's column at place from moved to place to, the map moved with it.
void moveListColumn(ColumnPlaces& places, ui::FlexGrid& list, int from, int to);

// For a handler that lays the list out, fills it or rewrites its rows by column number: while it
// lives every column stands at its own place; when it ends the columns the user moved stand
// where he moved them again, unless the handler emptied the stack of moves (then they stay at
// their own places and the map is empty).
class ListColumnsInOrder {
public:
    ListColumnsInOrder(Module1& M, ui::FlexGrid& list);
    ~ListColumnsInOrder();
    ListColumnsInOrder(const ListColumnsInOrder&) = delete;
    ListColumnsInOrder& operator=(const ListColumnsInOrder&) = delete;

private:
    Module1& M_;
    ui::FlexGrid& list_;
    ColumnPlaces moved_;
};

}  // namespace plovane
