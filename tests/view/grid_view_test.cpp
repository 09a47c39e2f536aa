// The grid's table view reads the grid's cells: headings from the fixed cells, hidden columns,
// cell colours, clicks on cells, and a 100,000-row table without copying.
#include "platform/ui/flexgrid.h"
#include "view_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace view_testing {
namespace {

// A fixture over DemoView for Grid1. Each test changes the grid inside program.runEvent, then
// calls flush so the view renders the form again before the table is read.
class GridView : public DemoView {
protected:
    // The QTableView the view made for Grid1. It is fetched again on every call rather than held,
    // so each read sees the widget as it is after the last flush.
    QTableView* table() { return widget<QTableView>(form().Grid1); }
    // Renders the whole form from the model. The tests call it after their runEvent changes and
    // before any assertion on the table, header or model.
    void flush() { view.renderForm(form()); }
};

// The fixture's grid has one fixed row and one fixed column around three data rows and two data
// columns. Grid cell (r, c) is model cell (r-1, c-1): fixed row 0 gives the horizontal headings,
// fixed column 0 gives the vertical ones, and grid (2,2) holding "430" is model (1,1).
TEST_F(GridView, fixedCells_areHeadings_andDataCellsTheTable) {
    ui::FlexGrid& g = form().Grid1;
    program.runEvent([&] {
        g.setTextMatrix(0, 1, QStringLiteral("呼出符号"));
        g.setTextMatrix(2, 0, QStringLiteral("2"));
        g.setTextMatrix(2, 2, QStringLiteral("430"));
    });
    flush();
    QAbstractItemModel* m = table()->model();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("呼出符号"));
    EXPECT_EQ(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("430"));
    EXPECT_EQ(table()->horizontalHeader()->height(), 16);
}

// A width of 0 hides the column: grid column 1 is model column 0. A width of 1500 becomes 100
// pixels, 15 grid units to a pixel. The colour 0x00FFFF is read with red in the low byte, so it
// gives red 255, green 255, blue 0. The final setRow(1) moves the current cell away, which shows
// the colour stays on cell (2,2).
TEST_F(GridView, columnWidthsAndCellColours_followTheGrid) {
    ui::FlexGrid& g = form().Grid1;
    program.runEvent([&] {
        g.setColWidth(1, 0);
        g.setColWidth(2, 1500);
        g.setRow(2);
        g.setCol(2);
        g.setCellBackColor(0x00FFFF);
        g.setRow(1);
    });
    flush();
    EXPECT_TRUE(table()->isColumnHidden(0));
    EXPECT_EQ(table()->columnWidth(1), 100);
    EXPECT_EQ(table()->model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
}

// Model cell (1,1) is grid row 2, column 2, so the click reports "2 2". A click 4 pixels into
// heading section 0 reports row 0, column 1, but leaves Row at 2.
TEST_F(GridView, cellClick_setsTheCurrentCellAndRaisesClick) {
    ui::FlexGrid& g = form().Grid1;
    flush();
    const QRect cell = table()->visualRect(table()->model()->index(1, 1));  // grid row 2, col 2
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(program.log.last(), QStringLiteral("Grid1.Click 2 2"));
    const int heading = table()->horizontalHeader()->sectionViewportPosition(0) + 4;
    QTest::mouseClick(table()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(heading, 4));
    EXPECT_EQ(program.log.last(), QStringLiteral("Grid1.Click 0 1"));
    EXPECT_EQ(g.Row(), 2);  // a heading leaves the current cell
}

// A moved column is drawn at its new place with its own cells; a click there names that column.
TEST_F(GridView, movedColumn_isDrawnAtItsPlace_andAClickThereNamesItsColumn) {
    // setColPosition(2, 1) moves grid column 2 to the first data place. The header only reorders
    // its sections: visual section 0 shows logical column 1 (grid column 2), and the model keeps
    // its own order, so "b1" is still at model (0,1). Its 100-pixel width follows the section, and
    // both the cell click and the heading click at the left edge name column 2.
    ui::FlexGrid& g = form().Grid1;
    program.runEvent([&] {
        g.setTextMatrix(0, 1, QStringLiteral("A"));
        g.setTextMatrix(0, 2, QStringLiteral("B"));
        g.setTextMatrix(1, 2, QStringLiteral("b1"));
        g.setColWidth(2, 1500);
        g.setColPosition(2, 1);
    });
    flush();
    QHeaderView* across = table()->horizontalHeader();
    EXPECT_EQ(across->logicalIndex(0), 1) << "column 2 drawn first";
    EXPECT_EQ(across->logicalIndex(1), 0);
    EXPECT_EQ(table()->model()->index(0, 1).data().toString(), QStringLiteral("b1"));
    EXPECT_EQ(across->sectionSize(1), 100) << "the width goes with its column";
    const QRect first = table()->visualRect(table()->model()->index(0, 1));
    EXPECT_EQ(first.left(), 0);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    QTest::mouseClick(across->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(g.MouseCol(), 2);
    program.runEvent([&] { g.resetColPositions(); });
    flush();
    EXPECT_EQ(across->logicalIndex(0), 0);
}

// 201 rows are the fixed row plus 200 data rows. shown() checks that a grid row's rectangle lies
// inside the viewport. With this fixture's height a page key moves 4 rows: Down from 1 lands on 2,
// PageDown then lands on 6, and from 199 PageUp lands on 195. SetFocus inside runEvent puts the
// grid's focus on the table so the keys reach it.
TEST_F(GridView, currentRowSetByTheProgram_isInSightWhenTheGridIsShown_andTheKeysMoveIt) {
    ui::FlexGrid& g = form().Grid1;
    program.runEvent([&] {
        g.setRows(201);
        for (int r = 1; r <= 200; ++r) g.setTextMatrix(r, 1, QString::number(r));
        g.setRow(200);
    });
    flush();
    const auto shown = [&](int gridRow) {
        const QRect at = table()->visualRect(table()->model()->index(gridRow - 1, 0));
        return at.top() >= 0 && at.bottom() <= table()->viewport()->height();
    };
    EXPECT_TRUE(shown(200));
    // The grid's current row is the only one marked: the table's own current cell is kept on it.
    EXPECT_EQ(table()->currentIndex().row(), 199);
    struct KeyCase { Qt::Key key; int row; } cases[] = {
        {Qt::Key_Home, 1}, {Qt::Key_Down, 2}, {Qt::Key_PageDown, 2 + 4}, {Qt::Key_End, 200}, {Qt::Key_Up, 199},
        {Qt::Key_PageUp, 199 - 4},
    };
    program.runEvent([&] { g.SetFocus(); });
    for (const KeyCase& c : cases) {
        QTest::keyClick(table(), c.key);
        EXPECT_EQ(g.Row(), c.row) << c.key;
        EXPECT_TRUE(shown(c.row)) << c.key;
    }
}

// The 100,000 rows are filled with redraw off. The clock then covers the first render, a change to
// the last row, a TopRow move and a second render, all within 1.5 seconds. TopRow 50,000 is model
// row 49,999, which is why rowAt(0) is kRows/2 - 1.
TEST_F(GridView, hundredThousandRows_areShownWithoutDelay) {
    ui::FlexGrid& g = form().Grid1;
    constexpr int kRows = 100000;
    program.runEvent([&] {
        g.setRedraw(false);
        g.setRows(kRows + 1);
        for (int r = 1; r <= kRows; ++r) g.setTextMatrix(r, 1, QString::number(r));
        g.setRedraw(true);
    });
    QElapsedTimer clock;
    clock.start();
    flush();
    program.runEvent([&] { g.setTextMatrix(kRows, 2, QStringLiteral("end")); });
    program.runEvent([&] { g.setTopRow(kRows / 2); });
    flush();
    EXPECT_LT(clock.elapsed(), 1500);
    QAbstractItemModel* m = table()->model();
    EXPECT_EQ(m->rowCount(), kRows);
    EXPECT_EQ(m->index(kRows - 1, 0).data().toString(), QString::number(kRows));
    EXPECT_EQ(m->index(kRows - 1, 1).data().toString(), QStringLiteral("end"));
    EXPECT_EQ(table()->rowAt(0), kRows / 2 - 1);  // the program's TopRow is at the top
}

}  // namespace
}  // namespace view_testing
