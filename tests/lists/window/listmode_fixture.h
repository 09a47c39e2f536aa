// A started station whose detailed list is open, for the list mode's tests: "List(B)" enters the
// full-screen list mode on a log of the given records.
#pragma once

#include "detail_fixture.h"

#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"

namespace listmode_testing {

class ListMode : public detail_testing::DetailList {
protected:
    void enter(const std::vector<plovane::QslRec>& records, const std::map<int, QString>& stationItems = {})
    {
        startWith(records, {}, stationItems);
        openList();
        ASSERT_TRUE(input->click(d().Command7));
    }
    void enter(int count) { enter(lifecycle_testing::contacts(count)); }

    plovane::Form8& w() { return form<plovane::Form8>(); }
    plovane::Form10& bar() { return form<plovane::Form10>(); }
    ui::FlexGrid& grid() { return w().MSHFlexGrid1; }
    QString at(int row, int col) { return grid().TextMatrix(row, col); }
    // The cell drawn at a place of the row, as the user sees it.
    QString drawn(int row, int place) { return grid().TextMatrix(row, grid().columnAt(place)); }
    // The record numbers of the first and the last listed row.
    std::pair<int, int> listedRange() { return {at(1, 0).toInt(), at(grid().Rows() - 1, 0).toInt()}; }
    void pick(int row, int col = 1) { ASSERT_TRUE(input->clickCell(grid(), row, col)); }
};

}  // namespace listmode_testing
