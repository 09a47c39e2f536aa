// Tests of the flex grid: shape, texts, rows added and removed, rows from a source, shared rows,
// sorting, column moves, colours, redraw.
#include "platform/ui/flexgrid.h"

#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>

namespace ui {
namespace {

// Counts each controlChanged call by its Prop, so a test can see which kinds of change a grid told
// and how often; the other notifications are ignored.
class CountingObserver : public Observer {
public:
    void formLoaded(Form&) override {}
    void formUnloaded(Form&) override {}
    void formChanged(Form&, Prop) override {}
    void controlChanged(Control&, Prop p) override { ++count[p]; }
    void programEnded() override {}
    std::map<Prop, int> count;
    // The number of changes told, of every kind together.
    int total() const {
        int n = 0;
        for (const auto& [p, c] : count) n += c;
        return n;
    }
};

// Each test gets a fresh application, form and grid, so no state carries over from one test to the
// next.
class FlexGridTest : public ::testing::Test {
protected:
    // A grid of `rows` x `cols` whose cell (r, c) reads "r.c".
    void fill(int rows, int cols) {
        grid.setRows(rows);
        grid.setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
    // Column `col` of every row, joined by "|".
    QString column(int col) const {
        QStringList out;
        for (int r = 0; r < grid.Rows(); ++r) out << grid.TextMatrix(r, col);
        return out.join(QLatin1Char('|'));
    }
    // Every row as rowText gives it, cells tab-joined, with the rows joined by "|".
    QString rows() const {
        QStringList out;
        for (int r = 0; r < grid.Rows(); ++r) out << grid.rowText(r);
        return out.join(QLatin1Char('|'));
    }

    // Members are built in the order written: the form takes the application and the grid takes
    // the form, so this order must stay.
    Application app{Services{}};
    Form form{app, QStringLiteral("Form8")};
    FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
};

// Growing adds empty rows and shrinking drops the last ones. A dropped row's texts are gone, so
// row 2 reads empty after going from 3 rows to 2 and back to 3.
TEST_F(FlexGridTest, rows_growAndShrink_keepTextsAndAddEmptyCells) {
    fill(3, 2);
    grid.setRows(5);
    EXPECT_EQ(column(1), "0.1|1.1|2.1||");
    grid.setRows(2);
    EXPECT_EQ(column(1), "0.1|1.1");
    grid.setRows(3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "") << "a dropped row comes back empty";
}

// With 22 columns indexed 0 to 21, Cols = 21 drops index 21, and reading that index then gives "".
TEST_F(FlexGridTest, cols_setTo21_dropsColumn21) {
    fill(3, 22);
    grid.setCols(21);
    EXPECT_EQ(grid.Cols(), 21);
    EXPECT_EQ(grid.TextMatrix(1, 20), "1.20");
    EXPECT_EQ(grid.TextMatrix(1, 21), "");
    grid.setCols(22);
    EXPECT_EQ(column(21), "||") << "the column comes back empty";
}

// At 1 row by 2 columns FixedRows is still 1, and the current cell is pulled inside to row 0,
// column 1. At 0 rows FixedRows falls to 0 and Text reads empty.
TEST_F(FlexGridTest, shrinking_belowFixedAndCursor_pullsThemInside) {
    fill(6, 4);
    grid.setRow(5);
    grid.setCol(3);
    grid.setRows(1);
    grid.setCols(2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Text(), "");
}

// Any index outside the grid, negative or far past the end, is ignored on write and reads "". The
// final rows check shows no write landed elsewhere.
TEST_F(FlexGridTest, textMatrix_outsideTheGrid_readsEmptyAndIgnoresWrites) {
    fill(3, 3);
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {100000, 1}};
    for (auto [r, c] : outside) {
        grid.setTextMatrix(r, c, QStringLiteral("x"));
        EXPECT_EQ(grid.TextMatrix(r, c), "") << r << "," << c;
    }
    EXPECT_EQ(rows(), "0.0\t0.1\t0.2|1.0\t1.1\t1.2|2.0\t2.1\t2.2");
}

// AddItem splits the item at tabs, one part per column: parts past Cols are dropped ("p\tq\tr\ts"
// keeps p, q and r) and missing ones are left empty. Index -1 or an index equal to Rows appends,
// and a smaller index inserts before that row. An index past Rows or another negative one adds
// nothing. An empty item adds a row of empty cells.
TEST_F(FlexGridTest, addItem_splitsTabsAndInsertsAtIndex) {
    struct Case { QString item; int index; QString expected; } cases[] = {
        {"x\ty", -1, "H\t\t|a\t\t|b\t\t|x\ty\t"},
        {"x\ty", 1, "H\t\t|x\ty\t|a\t\t|b\t\t"},
        {"p\tq\tr\ts", 3, "H\t\t|a\t\t|b\t\t|p\tq\tr"},
        {"", -1, "H\t\t|a\t\t|b\t\t|\t\t"},
        {"x", 4, "H\t\t|a\t\t|b\t\t"},
        {"x", -2, "H\t\t|a\t\t|b\t\t"},
    };
    for (const Case& c : cases) {
        // Emptying the grid first drops the previous case's rows, so every case starts from the
        // same three rows.
        grid.setRows(0);
        grid.setCols(3);
        grid.setRows(3);
        grid.setTextMatrix(0, 0, "H");
        grid.setTextMatrix(1, 0, "a");
        grid.setTextMatrix(2, 0, "b");
        grid.AddItem(c.item, c.index);
        EXPECT_EQ(rows(), c.expected) << c.item.toStdString() << " at " << c.index;
    }
}

// Only a scrolling row inside the grid is removed. A fixed row, an index outside the grid and the
// last scrolling row all stay, so a grid of 2 rows keeps both.
TEST_F(FlexGridTest, removeItem_removesScrollingRowsButNeverTheLastOne) {
    struct Case { int rowsBefore; int index; QString expected; } cases[] = {
        {4, 2, "0.0|1.0|3.0"},
        {4, 3, "0.0|1.0|2.0"},
        {4, 0, "0.0|1.0|2.0|3.0"},   // fixed row
        {4, 4, "0.0|1.0|2.0|3.0"},   // outside
        {4, -1, "0.0|1.0|2.0|3.0"},
        {2, 1, "0.0|1.0"},           // the only scrolling row
    };
    for (const Case& c : cases) {
        fill(c.rowsBefore, 1);
        grid.RemoveItem(c.index);
        EXPECT_EQ(column(0), c.expected) << "remove " << c.index << " of " << c.rowsBefore;
    }
}

// After the removal Row is still 3, now on the empty row, so AddItem at Row puts the new record
// before it and the empty row stays last.
TEST_F(FlexGridTest, replacingTheLastRecordRow_keepsItInPlaceBeforeTheEmptyRow) {
    fill(5, 2);  // heading, records 1 to 3, one empty row
    grid.setTextMatrix(4, 0, "");
    grid.setTextMatrix(4, 1, "");
    grid.setRow(3);
    grid.RemoveItem(grid.Row());
    grid.AddItem(QStringLiteral("new\tN"), grid.Row());
    EXPECT_EQ(rows(), "0.0\t0.1|1.0\t1.1|2.0\t2.1|new\tN|\t");
}

// setRowTexts writes the cells left to right, empties the ones the list lacks and drops entries
// past Cols, so 5 texts in 4 columns keep p to s. A row outside the grid reads back as an empty
// list.
TEST_F(FlexGridTest, setRowTexts_replacesTheRowAndPadsMissingCells) {
    fill(3, 4);
    grid.setRowTexts(1, {"a", "b"});
    EXPECT_EQ(grid.rowText(1), "a\tb\t\t");
    grid.setRowTexts(2, {"p", "q", "r", "s", "t"});
    EXPECT_EQ(grid.rowTexts(2), (QStringList{"p", "q", "r", "s"}));
    EXPECT_TRUE(grid.rowTexts(3).isEmpty());
}

// The texts are moved in, which leaves each list entry empty but keeps the list at its size. For a
// row outside the grid the list is left untouched.
TEST_F(FlexGridTest, takeRowTexts_movesTheTextsInAndPadsMissingCells) {
    fill(3, 4);
    QStringList cells{"a", "b"};
    grid.takeRowTexts(1, cells);
    EXPECT_EQ(grid.rowText(1), "a\tb\t\t");
    EXPECT_EQ(cells, (QStringList{"", ""}));
    QStringList outside{"x"};
    grid.takeRowTexts(3, outside);
    EXPECT_EQ(outside, QStringList{"x"});
}

// A second grid on the same form, used as the copy in the sharing tests.
class CopiedGrid : public FlexGridTest {
protected:
    FlexGrid copy{form, QStringLiteral("MSHFlexGrid3")};
};

// The copy takes Rows, Cols and every text, but keeps the column widths it set itself.
TEST_F(CopiedGrid, copyTextsFrom_takesEveryTextAndTheShape_keepsItsOwnSettings) {
    fill(4, 3);
    copy.setColWidth(1, 1234);
    copy.copyTextsFrom(grid);
    EXPECT_EQ(copy.Rows(), 4);
    EXPECT_EQ(copy.Cols(), 3);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(copy.rowTexts(r), grid.rowTexts(r)) << r;
    EXPECT_EQ(copy.ColWidth(1), 1234);
}

// After copyTextsFrom the two grids share their texts, yet each write, removal, insertion and sort
// stays in the grid that made it. AddItem("new", 1) pushes the grid's rows down one, so "log" is
// read at row 2 and old row 2's texts at row 3.
TEST_F(CopiedGrid, afterACopy_changesToEitherGridStayInThatGrid) {
    fill(4, 3);
    copy.copyTextsFrom(grid);
    grid.setTextMatrix(1, 1, "log");
    copy.setTextMatrix(2, 2, "copy");
    copy.RemoveItem(3);
    grid.AddItem("new", 1);
    EXPECT_EQ(column(1), "0.1||log|2.1|3.1");  // the added row has no column 1
    EXPECT_EQ(copy.TextMatrix(1, 1), "1.1");
    EXPECT_EQ(copy.TextMatrix(2, 2), "copy");
    EXPECT_EQ(grid.TextMatrix(3, 2), "2.2");
    EXPECT_EQ(copy.Rows(), 3);
    grid.setSort(flexSortStringDescending);
    EXPECT_EQ(copy.TextMatrix(2, 1), "2.1");
}

// Rows cut and grown back read empty in the grid that cut them, while the grid sharing them keeps
// its texts. The same holds after copying a grid that was itself cut to 3 rows.
TEST_F(CopiedGrid, rowsDroppedAndAddedAgain_comeBackEmpty_alsoInASharedColumn) {
    fill(5, 2);
    copy.copyTextsFrom(grid);
    copy.setRows(2);
    copy.setRows(5);
    EXPECT_EQ(copy.rowText(4), "\t");
    EXPECT_EQ(grid.rowText(4), "4.0\t4.1");
    grid.setRows(3);
    copy.copyTextsFrom(grid);
    copy.setRows(4);
    EXPECT_EQ(copy.rowText(3), "\t");
}

// Clear on the copy empties only the copy.
TEST_F(CopiedGrid, clearOfACopy_leavesTheSourceAlone) {
    fill(3, 2);
    copy.copyTextsFrom(grid);
    copy.Clear();
    EXPECT_EQ(copy.rowText(1), "\t");
    EXPECT_EQ(grid.rowText(1), "1.0\t1.1");
}

// A source whose cell (r, c) reads "sr.c", counting the cells it is asked for.
class CountingSource : public CellSource {
public:
    CountingSource(int rows, int cols) : rows_(rows), cols_(cols) {}
    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    // Builds the cell and counts it in made, which is mutable because text is const.
    QString text(int row, int col) const override {
        ++made[{row, col}];
        return QStringLiteral("s%1.%2").arg(row).arg(col);
    }
    // As a log tells it from its records' bytes, without making cells.
    ColumnBits colsThatMayHold(int row, QStringView text) const override {
        // Sets bit c for each column whose text would contain the searched text. In row 1 "1.1"
        // matches only "s1.1", giving bit 1.
        ColumnBits cols = 0;
        for (int c = 0; c < cols_; ++c)
            if (QStringLiteral("s%1.%2").arg(row).arg(c).contains(text)) cols |= ColumnBits(1) << c;
        return cols;
    }
    mutable std::map<std::pair<int, int>, int> made;

private:
    int rows_, cols_;
};

class SourcedGrid : public CopiedGrid {
protected:
    // grid: 6 rows x 3 columns of "r.c"; rows 1 to 4 then taken from a source of 4 rows x 2 columns.
    void SetUp() override {
        fill(6, 3);
        // Grid rows 1 to 4 now show source rows 0 to 3. The source has two columns, so column 2 of
        // those rows reads empty, and rows 0 and 5 keep their own texts.
        grid.setRowsFrom(1, source);
    }
    // Held by a shared pointer, so the test can still read made while the grid holds the source
    // too.
    std::shared_ptr<CountingSource> source = std::make_shared<CountingSource>(4, 2);
};

// No cell is made until it is read. Reading all rows makes each of the 4 x 2 source cells once,
// and reading row 2 again makes nothing more. The 9-row source given at row 4 fills only rows 4
// and 5, so Rows stays 6 and column 2 gets s0.2 and s1.2 there. Rows 1 to 3 keep the first source,
// which has no column 2.
TEST_F(SourcedGrid, setRowsFrom_makesEachCellOnceWhenFirstRead_otherRowsKeepTheirTexts) {
    EXPECT_TRUE(source->made.empty());
    EXPECT_EQ(rows(), "0.0\t0.1\t0.2|s0.0\ts0.1\t|s1.0\ts1.1\t|s2.0\ts2.1\t|s3.0\ts3.1\t|5.0\t5.1\t5.2");
    EXPECT_EQ(grid.TextMatrix(2, 1), "s1.1");
    EXPECT_EQ(source->made.size(), 8u);
    for (const auto& [cell, times] : source->made) EXPECT_EQ(times, 1) << cell.first << "," << cell.second;
    // A source longer than the grid gives the rows that fit.
    grid.setRowsFrom(4, std::make_shared<CountingSource>(9, 3));
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(column(2), "0.2||||s0.2|s1.2");
}

// A write made before any read wins over the source cell; the other cells of that column and row
// still come from the source.
TEST_F(SourcedGrid, aCellWrittenBeforeItsColumnIsRead_keepsTheWrittenText) {
    grid.setTextMatrix(3, 1, "written");
    EXPECT_EQ(column(1), "0.1|s0.1|s1.1|written|s3.1|5.1");
    EXPECT_EQ(column(0), "0.0|s0.0|s1.0|s2.0|s3.0|5.0");
}

// A write to a shared sourced row gives the writer alone a row of its own. Column 2, which the
// source lacks, can be written too. The copy's RemoveItem and setRowTexts and the grid's sort each
// stay in their own grid, and through all this the source makes cell (0, 1) just once.
TEST_F(SourcedGrid, changesOfSourcedRows_stayInTheirGrid_copyOnWrite) {
    copy.copyTextsFrom(grid);
    grid.setTextMatrix(1, 0, "log");
    copy.setTextMatrix(2, 1, "copy");
    grid.setTextMatrix(2, 2, "third");  // a column the source lacks
    EXPECT_EQ(grid.rowText(1), "log\ts0.1\t");
    EXPECT_EQ(copy.rowText(1), "s0.0\ts0.1\t");
    EXPECT_EQ(copy.rowText(2), "s1.0\tcopy\t");
    EXPECT_EQ(grid.rowText(2), "s1.0\ts1.1\tthird");
    QStringList cells{"a", "b", "c"};
    copy.setRowTexts(3, cells);
    EXPECT_EQ(grid.rowText(3), "s2.0\ts2.1\t");
    copy.RemoveItem(1);
    grid.setSort(flexSortStringDescending);  // by column 1: s3.1, s2.1, s1.1, s0.1 before 5.1
    EXPECT_EQ(column(1), "0.1|s3.1|s2.1|s1.1|s0.1|5.1");
    EXPECT_EQ(copy.rowText(1), "s1.0\tcopy\t");
    EXPECT_EQ(copy.rowText(2), "a\tb\tc");
    EXPECT_EQ(source->made[std::make_pair(0, 1)], 1);
}

// A snapshot keeps the rows, columns and texts of the moment it was made, through a write, a
// removal, an insertion and Clear. A cell the source lacks, or one past the last row, reads "".
TEST_F(SourcedGrid, snapshot_keepsTheTextsOfItsMoment) {
    const FlexGrid::Snapshot before = grid.snapshot();
    grid.setTextMatrix(1, 0, "changed");
    grid.RemoveItem(2);
    grid.AddItem("new\trow", 1);
    grid.Clear();
    EXPECT_EQ(before.rows(), 6);
    EXPECT_EQ(before.cols(), 3);
    EXPECT_EQ(before.cell(1, 0), "s0.0");
    EXPECT_EQ(before.cell(2, 1), "s1.1");
    EXPECT_EQ(before.cell(5, 2), "5.2");
    EXPECT_EQ(before.cell(1, 2), "");
    EXPECT_EQ(before.cell(6, 0), "");
    EXPECT_EQ(grid.rowText(1), "\t\t");
}

// A source that gives one text, the same characters in memory, for every cell of column 0 (as the
// log gives a band or a mode that repeats down its column), and in column 1 a null text on even
// rows and an empty one on odd rows: a grid keeps such a text once for the cells of a block.
class RepeatingSource : public CellSource {
public:
    int rows() const override { return 600; }
    int cols() const override { return 2; }
    QString text(int row, int col) const override {
        if (col == 0) return band;
        // u""_qs is an empty QString that is not null, while QString() is a null one; odd rows get
        // the empty one.
        return row % 2 ? QString(u""_qs) : QString();
    }
    // A single string, returned for every column-0 cell.
    const QString band = QStringLiteral("144");
};

// 601 rows: the heading and the 600 source rows. The grid and the copy take turns writing cells of
// column 0 while they share it, and then the copy shares again. Every other cell of both grids
// must still read 144, and so must a reference taken before the writes.
TEST_F(CopiedGrid, aTextTheSourceGivesManyCells_writtenInOneCell_changesNoOtherCellNorGrid) {
    grid.setRows(601);
    grid.setCols(2);
    grid.setRowsFrom(1, std::make_shared<RepeatingSource>());
    // Taken before any write, and checked again at the end.
    const QString& held = grid.cell(300, 0);
    copy.copyTextsFrom(grid);
    grid.setTextMatrix(5, 0, "430");
    copy.setTextMatrix(6, 0, "7");
    grid.setTextMatrix(7, 0, "");
    copy.copyTextsFrom(grid);  // the copy's row given up: the grid writes row 5 in place now
    grid.setTextMatrix(5, 0, "1200");
    int others = 0;
    for (int r = 1; r <= 600; ++r)
        if (r != 5 && r != 7) others += grid.cell(r, 0) == u"144" && copy.cell(r, 0) == u"144";
    // 600 source rows less rows 5 and 7. Row 6 counts, because the second copy took the grid's row
    // 6 back into the copy.
    EXPECT_EQ(others, 598);
    EXPECT_EQ(grid.cell(5, 0), "1200");
    EXPECT_EQ(copy.cell(5, 0), "430");
    EXPECT_EQ(grid.cell(7, 0), "");
    EXPECT_EQ(held, "144");
    // A null text and an empty one stay what the source gave, in each cell.
    EXPECT_TRUE(grid.cell(3, 1).isNull());  // the source's row 2
    EXPECT_FALSE(grid.cell(2, 1).isNull());
    EXPECT_TRUE(grid.cell(2, 1).isEmpty());
}

// setColumnTexts(0, 2, list) writes column 0 from row 2 down, one text per row, and drops the
// texts past the last row (row 5 here). It changes no other column and makes no other cell, and
// the copy and the snapshot taken before keep the old column.
TEST_F(SourcedGrid, columnTexts_replaceTheRangeOnly_andReachNoOtherHolderOfTheRows) {
    copy.copyTextsFrom(grid);
    const FlexGrid::Snapshot before = grid.snapshot();
    grid.setColumnTexts(0, 2, {"n2", "n3", "n4", "n5", "past the grid"});
    // No row was copied for it: the source made no cell of the other columns.
    EXPECT_EQ(source->made.count(std::make_pair(1, 1)), 0u);
    EXPECT_EQ(column(0), "0.0|s0.0|n2|n3|n4|n5");
    EXPECT_EQ(column(1), "0.1|s0.1|s1.1|s2.1|s3.1|5.1");
    EXPECT_EQ(copy.TextMatrix(2, 0), "s1.0");
    EXPECT_EQ(before.cell(5, 0), "5.0");
    // A grid that copies the texts afterwards sees the new column; a change of either stays its own.
    copy.copyTextsFrom(grid);
    EXPECT_EQ(copy.TextMatrix(3, 0), "n3");
    copy.setTextMatrix(3, 0, "copy");
    grid.setColumnTexts(0, 3, {"again"});
    EXPECT_EQ(column(0), "0.0|s0.0|n2|again|n4|n5");
    EXPECT_EQ(copy.TextMatrix(3, 0), "copy");
    EXPECT_EQ(copy.TextMatrix(4, 0), "n4");
    // Empty rows (never written) take their text; the rows outside the range keep theirs.
    grid.setRows(8);
    // Rows 6 and 7, just added and never written, take "x" and ""; rows 1 to 5 keep their column
    // 2.
    grid.setColumnTexts(2, 6, {"x", ""});
    EXPECT_EQ(column(2), "0.2|||||5.2|x|");
}

// A number as "#n", in the form a column of numbers takes.
QStringView hashNumber(int n, char16_t* out) {
    const QString text = QStringLiteral("#%1").arg(n);
    std::copy(text.utf16(), text.utf16() + text.size(), out);
    // The view points into out, so it lasts only as long as the caller's buffer.
    return QStringView(out, text.size());
}

// setColumnNumbers(0, 2, 4, ...) gives rows 2 to 4 of column 0 the numbers 2 to 4, made into text
// only when read. cellsThatMayHold finds #3 in row 3, column bit 0, before any cell is made. A
// number survives a write to another column of its row but gives way to a write of its own cell.
TEST_F(SourcedGrid, columnNumbers_goWithTheirRows_giveWayToAWrittenCell_andReachNoOtherHolder) {
    copy.copyTextsFrom(grid);
    grid.setColumnNumbers(0, 2, 4, hashNumber);
    const auto named = grid.cellsThatMayHold(1, 4, u"#3");
    ASSERT_EQ(named.size(), 1u) << "looked at before any is made";
    EXPECT_EQ(named[0].row, 3);
    EXPECT_EQ(named[0].cols, ColumnBits(1)) << "the number's column alone";
    EXPECT_EQ(column(0), "0.0|s0.0|#2|#3|#4|5.0");
    EXPECT_EQ(copy.TextMatrix(2, 0), "s1.0");
    EXPECT_EQ(source->made.count(std::make_pair(1, 1)), 0u) << "no row copied for it";
    copy.copyTextsFrom(grid);
    copy.setTextMatrix(3, 0, "copy");
    grid.setTextMatrix(2, 1, "log");  // a shared row written: the grid's copy of it keeps its number
    // Rows 1 to 4 take old rows 4, 3, 2 and 1, so #4, #3 and #2 move up and source row 0 goes to
    // row 4.
    grid.applyRowOrder(1, {4, 3, 2, 1});
    EXPECT_EQ(column(0), "0.0|#4|#3|#2|s0.0|5.0");
    EXPECT_EQ(grid.TextMatrix(3, 1), "log");
    EXPECT_EQ(copy.TextMatrix(3, 0), "copy");
    EXPECT_EQ(copy.TextMatrix(4, 0), "#4");
    EXPECT_EQ(grid.snapshot().cell(1, 0), "#4");
    CellBuffer buf;
    EXPECT_EQ(grid.cellView(2, 0, buf), u"#3");
    // The number a cell is made from, for the cells that are made from one.
    int number = 0;
    // cellNumber returns the function and sets the number for a numbered cell. It returns null for
    // a cell that was never numbered or was written since.
    EXPECT_EQ(grid.cellNumber(2, 0, number), &hashNumber);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(grid.cellNumber(4, 0, number), nullptr) << "a row given no number";
    EXPECT_EQ(copy.cellNumber(3, 0, number), nullptr) << "a cell written";

    // A row removed lets its store row go; the row made next in it has no number.
    FlexGrid alone{form, QStringLiteral("MSHFlexGrid4")};
    alone.setRows(4);
    alone.setCols(2);
    // Numbers rows 1 to 3 of a grid that shares them with nothing.
    alone.setColumnNumbers(0, 1, 3, hashNumber);
    alone.setTextMatrix(1, 0, "typed");  // the only holder writes the cell in place
    EXPECT_EQ(alone.cellNumber(1, 0, number), nullptr);
    EXPECT_EQ(alone.cellNumber(2, 0, number), &hashNumber);
    EXPECT_EQ(number, 2);
    alone.RemoveItem(3);
    // The appended row is row 3 again, and it must not read #3 from the removed row.
    alone.AddItem("\tnew");
    EXPECT_EQ(alone.rowText(3), "\tnew");
    EXPECT_EQ(alone.rowText(2), "#2\t");
}

// Renumbered again and again, as the sort of a long log does at every save that moves a contact:
// each reader (the grid, its copy, a snapshot made in between) goes on reading its own numbers,
// and the columns nobody reads any more give their room to the new ones.
TEST_F(SourcedGrid, columnNumbers_renumberedAgainAndAgain_eachReaderKeepsItsOwn_andNoRoomGrows) {
    // One hundred thousand numbered rows, below a heading row.
    constexpr int n = 100000;
    FlexGrid log{form, QStringLiteral("MSHFlexGrid5")}, logCopy{form, QStringLiteral("MSHFlexGrid6")};
    log.setRows(n + 1);
    log.setCols(2);
    std::vector<int> rotated(n);  // row k takes the row below it, the last row the first
    // From row 1, place k takes old row k + 2 and the last place takes old row 1, so each row
    // moves up one and row 1 goes to the end.
    for (int k = 0; k < n; ++k) rotated[size_t(k)] = k + 2 <= n ? k + 2 : 1;
    // Each round reorders the rows and renumbers every row so it reads its own index again. The
    // copy then takes the texts, so only a snapshot still holds the numbers from before.
    const auto renumber = [&] {
        log.applyRowOrder(1, rotated);
        log.setColumnNumbers(0, 1, n, hashNumber);
        logCopy.copyTextsFrom(log);
    };
    // glibc's mallinfo2: bytes in allocated heap chunks plus bytes in mmapped blocks, the memory
    // in use.
    const auto inUse = [] { const struct mallinfo2 m = mallinfo2(); return m.uordblks + m.hblkhd; };
    renumber();
    const FlexGrid::Snapshot first = log.snapshot();
    renumber();
    log.applyRowOrder(1, rotated);  // the numbers go with their rows: row 1 reads #2
    // Measured after two rounds and a snapshot, so the baseline already holds what those readers
    // keep.
    const size_t before = inUse();
    for (int i = 0; i < 40; ++i) renumber();
    // 40 more rounds must add less than 4 MiB (4 << 20 bytes).
    EXPECT_LT(inUse(), before + (size_t(4) << 20)) << "40 renumberings of 100,000 rows kept";
    CellBuffer buf;
    // After the last renumbering each reader must see #k at row k, the snapshot from the first
    // round included.
    for (int k : {1, 2, 50000, n}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log.cellView(k, 0, buf), QStringLiteral("#%1").arg(k));
        EXPECT_EQ(logCopy.TextMatrix(k, 0), QStringLiteral("#%1").arg(k));
        EXPECT_EQ(first.cell(k, 0), QStringLiteral("#%1").arg(k));
    }
}

// sourceRow returns the source and sets at to the source row when every listed column of the grid
// row still reads from that source. Grid row 2 is source row 1, row 5 is the grid's own, and
// column 2 is one the source lacks. After the reorder, grid row 1 holds source row 3.
TEST_F(SourcedGrid, sourceRow_namesTheSourceRowWhileItsColumnsAreTheSources) {
    const std::vector<int> both{0, 1};
    int at = -1;
    EXPECT_EQ(grid.sourceRow(2, both, at), source.get());
    EXPECT_EQ(at, 1);
    EXPECT_EQ(grid.sourceRow(5, both, at), nullptr) << "a row of the grid's own";
    EXPECT_EQ(grid.sourceRow(2, {0, 2}, at), nullptr) << "a column the source lacks";
    copy.copyTextsFrom(grid);
    grid.applyRowOrder(1, {4, 3, 2, 1});
    EXPECT_EQ(grid.sourceRow(1, both, at), source.get());
    EXPECT_EQ(at, 3);
    // A column written anew leaves the other columns the source's; a cell written in a source
    // column does not (in the grid that wrote it, and in a grid that shared the row at the time).
    grid.setColumnTexts(0, 1, {"a", "b", "c", "d"});
    EXPECT_EQ(grid.sourceRow(1, {1}, at), source.get());
    EXPECT_EQ(grid.sourceRow(1, both, at), nullptr);
    grid.setTextMatrix(2, 1, "log");
    EXPECT_EQ(grid.sourceRow(2, {1}, at), nullptr);
    EXPECT_EQ(copy.sourceRow(3, both, at), source.get()) << "the copy wrote its own row";
    // A grid that alone holds the source rows writes them in place. Row 1 then stops being the
    // source's for every column, column 0 included, while row 2 is untouched.
    FlexGrid alone{form, QStringLiteral("MSHFlexGrid4")};
    alone.setRows(3);
    alone.setCols(2);
    alone.setRowsFrom(1, source);
    alone.setTextMatrix(1, 1, "in place");  // the only holder writes the source row itself
    EXPECT_EQ(alone.sourceRow(1, {0}, at), nullptr);
    EXPECT_EQ(alone.sourceRow(2, {0}, at), source.get());
    alone.setColPosition(0, 1);
    EXPECT_EQ(alone.sourceRow(2, {0}, at), source.get()) << "a column drawn elsewhere still holds its own cells";
}

// Rows first to first + size - 1 take the old rows listed: {3, 1, 2} from row 1 gives 3.0, 1.0,
// 2.0. The order must name each row of that range once. A repeat, a row outside the range or the
// grid, a negative first row or an empty order leaves the grid as it was.
TEST_F(FlexGridTest, applyRowOrder_movesTheRowsAsGiven_anythingButEachRowOnceMovesNothing) {
    struct Case { int first; std::vector<int> order; QString expected; } cases[] = {
        {1, {3, 1, 2}, "0.0|3.0|1.0|2.0|4.0"},
        {2, {3, 2}, "0.0|1.0|3.0|2.0|4.0"},
        {0, {}, "0.0|1.0|2.0|3.0|4.0"},
        {1, {3, 1, 1}, "0.0|1.0|2.0|3.0|4.0"},
        {1, {1, 2, 5}, "0.0|1.0|2.0|3.0|4.0"},
        {3, {3, 4, 5}, "0.0|1.0|2.0|3.0|4.0"},
        {-1, {0, -1}, "0.0|1.0|2.0|3.0|4.0"},
    };
    for (const Case& c : cases) {
        fill(5, 1);
        grid.applyRowOrder(c.first, c.order);
        EXPECT_EQ(column(0), c.expected) << c.first << " " << c.order.size();
    }
}

// applyRowOrder moves colours and heights with the texts, so old row 1, with its coloured cell and
// height 500, lands in row 2. applyRowOrderToTexts moves only the texts and leaves both in row 1.
// The last steps clear the colour and height so the second pass starts like the first.
TEST_F(FlexGridTest, applyRowOrder_coloursAndHeightsGoWithTheRows_orStayForATextsOnlyOrder) {
    for (bool textsOnly : {false, true}) {
        fill(4, 2);
        grid.setRow(1);
        grid.setCol(1);
        grid.setCellBackColor(0x00FF00);
        grid.setRowHeight(1, 500);
        if (textsOnly) grid.applyRowOrderToTexts(1, {3, 1, 2});
        else grid.applyRowOrder(1, {3, 1, 2});
        EXPECT_EQ(column(0), "0.0|3.0|1.0|2.0") << textsOnly;
        const int movedTo = textsOnly ? 1 : 2;
        // 3 - movedTo is the other of rows 1 and 2.
        EXPECT_EQ(grid.cellBackColor(movedTo, 1), 0x00FF00u) << textsOnly;
        EXPECT_EQ(grid.RowHeight(movedTo), 500) << textsOnly;
        EXPECT_EQ(grid.cellBackColor(3 - movedTo, 1), 0u) << textsOnly;
        grid.applyRowOrderToTexts(1, {1, 1, 2});
        EXPECT_EQ(column(0), "0.0|3.0|1.0|2.0") << "not each row once";
        grid.setRow(movedTo);
        grid.setCellBackColor(0);
        grid.setRowHeight(movedTo, -1);
    }
}

// Each round writes into rows that the next round removes or cuts away, and the rows made anew
// must read empty.
TEST_F(FlexGridTest, rowsWrittenRemovedAndAddedAgain_neverShowAnOldText) {
    fill(4, 2);
    for (int round = 0; round < 3; ++round) {
        grid.RemoveItem(1);
        grid.AddItem(QString(), 1);
        EXPECT_EQ(grid.rowText(1), "\t") << round;
        grid.setRows(2);
        grid.setRows(4);
        EXPECT_EQ(rows(), "0.0\t0.1|\t|\t|\t") << round;
        grid.setTextMatrix(2, 1, "x");
        grid.setTextMatrix(3, 0, "y");
    }
}

// Sort orders the scrolling rows by column Col and keeps rows with equal keys in their order:
// without case, "A" and "a" stay as 1 then 2, and "b" and "B" as 0 then 3. With case, capitals
// come first. Numeric sort puts "x" before any number and reads " 2" as 2. Generic sort puts
// numbers, in numeric order, before texts. None and Custom move nothing.
TEST_F(FlexGridTest, sort_ordersScrollingRowsByTheSettingAndKeepsEqualKeysInOrder) {
    struct Case { int how; QStringList keys; QString expected; } cases[] = {
        {flexSortStringNoCaseAscending, {"b", "A", "a", "B", "c"}, "A|a|b|B|c"},
        {flexSortStringNoCaseDescending, {"b", "A", "a", "B", "c"}, "c|b|B|A|a"},
        {flexSortStringAscending, {"b", "A", "a", "B", "c"}, "A|B|a|b|c"},
        {flexSortStringDescending, {"b", "A", "a", "B", "c"}, "c|b|a|B|A"},
        {flexSortNumericAscending, {"10", "9", "x", " 2", "9"}, "x| 2|9|9|10"},
        {flexSortGenericAscending, {"10", "b", "9", "A", "1.5"}, "1.5|9|10|A|b"},
        {flexSortNone, {"b", "a"}, "b|a"},
        {flexSortCustom, {"b", "a"}, "b|a"},
    };
    for (const Case& c : cases) {
        // The grid is reshaped for each case; the empty first part of the column 0 check is the
        // heading row.
        grid.setCols(2);
        grid.setRows(int(c.keys.size()) + 1);
        for (int i = 0; i < c.keys.size(); ++i) {
            grid.setTextMatrix(i + 1, 1, c.keys[i]);
            grid.setTextMatrix(i + 1, 0, QString::number(i));  // tells equal keys apart
        }
        // Row and Col name the key column; setting them also collapses the selection onto that one
        // cell.
        grid.setRow(1);
        grid.setCol(1);
        grid.setSort(c.how);
        QStringList got;
        for (int r = 1; r < grid.Rows(); ++r) got << grid.TextMatrix(r, 1);
        EXPECT_EQ(got.join('|'), c.expected) << "Sort = " << c.how;
        if (c.how == flexSortStringNoCaseAscending) {
            EXPECT_EQ(column(0), "|1|2|0|3|4") << "stable";
        }
    }
}

// The block runs from Row/Col to RowSel/ColSel whichever way round: rows 1 to 3, columns 1 and 2.
// Keys are taken left to right, so r2 (a) comes first and the two b rows go by column 2, r3 (1)
// before r1 (2). Rows 4 and 5 lie outside the block and do not move.
TEST_F(FlexGridTest, sort_withASelectedBlock_sortsOnlyThoseRowsByItsColumnsLeftToRight) {
    grid.setCols(3);
    grid.setRows(6);
    const char* data[][3] = {{"H", "", ""}, {"r1", "b", "2"}, {"r2", "a", "9"}, {"r3", "b", "1"}, {"r4", "", ""}, {"r5", "", ""}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, data[r][c]);
    grid.setRow(1);
    grid.setCol(2);
    grid.setRowSel(3);
    grid.setColSel(1);  // keys: column 1, then column 2
    grid.setSort(flexSortStringNoCaseAscending);
    EXPECT_EQ(column(0), "H|r2|r3|r1|r4|r5") << "the empty rows after the block stay last";
}

// The c row moves from row 1 to row 3 with its colour and height, and row 1 goes back to the
// default height.
TEST_F(FlexGridTest, sort_movesCellColoursAndRowHeightsWithTheirRows) {
    fill(4, 2);
    grid.setTextMatrix(1, 1, "c");
    grid.setTextMatrix(2, 1, "a");
    grid.setTextMatrix(3, 1, "b");
    grid.setRow(1);
    grid.setCellBackColor(0x123456);
    grid.setRowHeight(1, 500);
    grid.setCol(1);
    grid.setSort(flexSortStringAscending);
    EXPECT_EQ(grid.TextMatrix(3, 1), "c");
    EXPECT_EQ(grid.cellBackColor(3, 1), 0x123456u);
    EXPECT_EQ(grid.RowHeight(3), 500);
    EXPECT_EQ(grid.RowHeight(1), FlexGrid::kDefaultRowHeight);
}

// The first argument is the column's current drawing place, which equals its index here because
// each case starts from a fresh order. The column moves to the new place and the ones between
// shift by one. columnAt and placeOf map a place to a column and back, while TextMatrix and
// ColWidth go by column index and do not change. A place past the last column does nothing, and
// colsMoved is true only when the order differs from the plain one.
TEST_F(FlexGridTest, colPosition_movesTheColumnsDrawingPlace_cellsAndWidthsStayWithTheirColumn) {
    struct Case { int index, position; QString drawn; } cases[] = {
        {3, 1, "c0|c3|c1|c2|c4"},
        {1, 3, "c0|c2|c3|c1|c4"},
        {4, 0, "c4|c0|c1|c2|c3"},
        {2, 2, "c0|c1|c2|c3|c4"},
        {5, 1, "c0|c1|c2|c3|c4"},
    };
    for (const Case& c : cases) {
        // Cols 0 and then 5 drops every column with its place and texts, so each case starts
        // unmoved.
        grid.setCols(0);
        grid.setCols(5);
        for (int i = 0; i < 5; ++i) {
            grid.setTextMatrix(0, i, QStringLiteral("c%1").arg(i));
            grid.setColWidth(i, 100 * (i + 1));
        }
        grid.setColPosition(c.index, c.position);
        QStringList drawn;
        for (int p = 0; p < 5; ++p) {
            const int col = grid.columnAt(p);
            drawn << grid.TextMatrix(0, col);
            EXPECT_EQ(grid.placeOf(col), p);
            EXPECT_EQ(grid.TextMatrix(0, p), QStringLiteral("c%1").arg(p)) << "a column keeps its cells";
            EXPECT_EQ(grid.ColWidth(p), 100 * (p + 1)) << "and its width";
        }
        EXPECT_EQ(drawn.join('|'), c.drawn) << c.index << " -> " << c.position;
        EXPECT_EQ(grid.colsMoved(), c.drawn != "c0|c1|c2|c3|c4");
    }
}

// The first call puts 12 at place 1, pushing column 4 to place 5, which the second call then moves
// to place 1: columnAt(1) is 4 and columnAt(2) is 12. Moving place 1 to 5 and then place 1 to 12
// undoes both.
TEST_F(FlexGridTest, colPosition_movingToTheFrontAndBack_restoresTheOrder_theCellsNeverMove) {
    fill(2, 22);
    const auto cellsInPlace = [&] {
        for (int c = 0; c < 22; ++c) ASSERT_EQ(grid.TextMatrix(1, c), QStringLiteral("1.%1").arg(c));
    };
    grid.setColPosition(12, 1);
    grid.setColPosition(5, 1);
    EXPECT_EQ(grid.columnAt(1), 4);
    EXPECT_EQ(grid.columnAt(2), 12);
    cellsInPlace();
    grid.setColPosition(1, 5);
    grid.setColPosition(1, 12);
    cellsInPlace();
    EXPECT_FALSE(grid.colsMoved());
    grid.setColPosition(20, 3);
    grid.resetColPositions();
    EXPECT_FALSE(grid.colsMoved());
    // Dropping columns drops their places; new ones are drawn last.
    grid.setColPosition(21, 1);
    grid.setColPosition(grid.placeOf(10), 1);
    // Before this cut the places hold 0, 10, 21, 1 to 9 and 11 to 20. Dropping columns 12 to 21
    // leaves 0, 10, 1 to 9 and 11.
    grid.setCols(12);
    EXPECT_EQ(grid.columnAt(1), 10);
    EXPECT_EQ(grid.placeOf(11), 11);
    grid.setCols(14);
    EXPECT_EQ(grid.columnAt(12), 12);
    EXPECT_EQ(grid.columnAt(13), 13);
}

// With FillRepeat a colour fills every cell from Row/Col to RowSel/ColSel, here row 2, columns 1
// to 3. With FillSingle it fills only the current cell, (3, 2). Cells never coloured read 0.
TEST_F(FlexGridTest, cellBackColor_fillRepeat_coloursTheSelection_fillSingle_theCurrentCell) {
    fill(4, 4);
    grid.setRow(2);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(3);
    grid.setFillStyle(flexFillRepeat);
    grid.setCellBackColor(0x64E4FF);
    grid.setFillStyle(flexFillSingle);
    grid.setRow(3);
    grid.setCol(2);
    grid.setCellBackColor(0x0000FF);
    const Color expected[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0x64E4FF, 0x64E4FF, 0x64E4FF}, {0, 0, 0x0000FF, 0}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.cellBackColor(r, c), expected[r][c]) << r << "," << c;
}

// Each pass selects columns 1 to the last in rows 2 and 4 and toggles by the current cell's
// colour, so the first pass sets stripes and the second sets white. Column 0 and the odd rows are
// never selected and keep 0. RowSel and ColSel are set after Row and Col, which would otherwise
// collapse them.
TEST_F(FlexGridTest, stripesToggle_readsTheCurrentCellColour) {
    const Color stripe = 0x64E4FF, white = 0xFFFFFF;
    fill(6, 4);
    grid.setFillStyle(flexFillRepeat);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 2; i < grid.Rows(); i += 2) {
            grid.setRow(i);
            grid.setCol(1);
            grid.setRowSel(i);
            grid.setColSel(grid.Cols() - 1);
            grid.setCellBackColor(grid.CellBackColor() == stripe ? white : stripe);
        }
    EXPECT_EQ(grid.cellBackColor(2, 3), white);
    EXPECT_EQ(grid.cellBackColor(4, 1), white);
    EXPECT_EQ(grid.cellBackColor(4, 0), 0u);
    EXPECT_EQ(grid.cellBackColor(3, 1), 0u);
}

// With FillRepeat, setText writes every cell of the selection, rows 1 and 2, columns 1 and 2.
TEST_F(FlexGridTest, text_fillRepeat_fillsEverySelectedCell) {
    fill(3, 3);
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(2);
    grid.setFillStyle(flexFillRepeat);
    grid.setText("x");
    EXPECT_EQ(rows(), "0.0\t0.1\t0.2|1.0\tx\tx|2.0\tx\tx");
}

// setRow and setCol move RowSel and ColSel back onto the current cell, so a selection must be set
// after the cursor.
TEST_F(FlexGridTest, settingRowOrCol_collapsesTheSelectionOntoTheCurrentCell) {
    fill(5, 5);
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(4);
    grid.setColSel(4);
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 1);
    grid.setRowSel(4);
    grid.setColSel(3);
    grid.setCol(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 2);
}

// Clear empties texts and colours but keeps Rows, Cols and the column widths.
TEST_F(FlexGridTest, clear_emptiesTextsAndColoursButKeepsTheShape) {
    fill(3, 3);
    grid.setColWidth(1, 0);
    grid.setRow(1);
    grid.setCellBackColor(0xFF);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(rows(), "\t\t|\t\t|\t\t");
    EXPECT_EQ(grid.cellBackColor(1, 1), 0u);
    EXPECT_EQ(grid.ColWidth(1), 0);
}

// 0 is a width like any other, a hidden column; only -1 restores the default.
TEST_F(FlexGridTest, colWidthAndRowHeight_minusOneGivesTheDefaultBack) {
    fill(3, 3);
    grid.setColWidth(2, 0);
    grid.setRowHeight(0, 300);
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_EQ(grid.RowHeight(0), 300);
    grid.setColWidth(2, -1);
    grid.setRowHeight(0, -1);
    EXPECT_EQ(grid.ColWidth(2), FlexGrid::kDefaultColWidth);
    EXPECT_EQ(grid.RowHeight(0), FlexGrid::kDefaultRowHeight);
}

// With Redraw off, changes are held back. Switching it on sends one notification for each kind
// that changed, here Grid, GridCells and Selection, however many changes there were. Switching it
// on again sends nothing new. The observer is removed at the end because seen ends with the test.
TEST_F(FlexGridTest, redrawOff_holdsNotificationsAndSendsEachKindOnceWhenSwitchedOn) {
    CountingObserver seen;
    app.setObserver(&seen);
    grid.setRedraw(false);
    fill(50, 5);
    grid.setRow(3);
    grid.setCellBackColor(0xFF);
    EXPECT_EQ(seen.total(), 0);
    grid.setRedraw(true);
    EXPECT_EQ(seen.count[Prop::Grid], 1);
    EXPECT_EQ(seen.count[Prop::GridCells], 1);
    EXPECT_EQ(seen.count[Prop::Selection], 1);
    grid.setRedraw(true);
    EXPECT_EQ(seen.total(), 3) << "nothing new to tell";
    grid.setTextMatrix(1, 1, "changed");
    EXPECT_EQ(seen.count[Prop::GridCells], 2) << "with Redraw on each change is told at once";
    app.setObserver(nullptr);
}

// Each property is set by name and read back. The shape changes come first, so Rows 8 and Cols 21
// are in place when Row 5, RowSel 7 or TextMatrix(2, 3) is set. Booleans read as True and False.
TEST_F(FlexGridTest, properties_byName_roundTrip) {
    fill(10, 22);
    struct Case { const char* prop; const char* value; } cases[] = {
        {"Rows", "8"}, {"Cols", "21"}, {"FixedRows", "1"}, {"FixedCols", "0"}, {"Row", "5"}, {"Col", "4"},
        {"RowSel", "7"}, {"ColSel", "6"}, {"TopRow", "3"}, {"MouseRow", "2"}, {"MouseCol", "9"},
        {"Redraw", "False"}, {"BackColorFixed", "65535"}, {"ForeColorFixed", "16777215"}, {"HighLight", "2"},
        {"FocusRect", "0"}, {"SelectionMode", "1"}, {"FillStyle", "1"}, {"MergeCells", "2"}, {"Text", "hello"},
        {"TextMatrix(2, 3)", "cell"}, {"ColWidth(4)", "0"}, {"RowHeight(0)", "300"}, {"ColAlignment(1)", "7"},
        {"ColAlignmentFixed(1)", "4"}, {"MergeCol(1)", "True"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(grid.setProperty(c.prop, c.value)) << c.prop;
        QString v;
        ASSERT_TRUE(grid.getProperty(c.prop, v)) << c.prop;
        EXPECT_EQ(v, c.value) << c.prop;
    }
    QString v;
    // Rows 8 still holds row 7 from fill, and the index list may leave out the blank after the
    // comma.
    EXPECT_TRUE(grid.getProperty("TextMatrix(7,2)", v));
    EXPECT_EQ(v, "7.2");
    // A value that is no number, an index list of the wrong length and an unknown name all fail.
    EXPECT_FALSE(grid.setProperty("Rows", "many"));
    EXPECT_FALSE(grid.getProperty("TextMatrix(1)", v));
    EXPECT_FALSE(grid.getProperty("Caption", v));
}

// The heading line gives the name, rows, columns, fixed rows and columns, and the current cell;
// each row follows with its index and its tab-joined cells.
TEST_F(FlexGridTest, dump_listsTheShapeAndEveryRowTabJoined) {
    fill(2, 2);
    EXPECT_EQ(grid.dump(), "MSHFlexGrid1 (2 rows, 2 cols, fixed 1/1, row 1, col 1)\n0: 0.0\t0.1\n1: 1.0\t1.1");
}

// 100002 rows: the heading, 100000 records and one spare empty row. The sort block is rows 1 to
// 100000 with keys in columns 4 and 5, so the spare row lies outside it.
TEST_F(FlexGridTest, logTableOf100000Rows_fillsAndSortsQuickly) {
    QElapsedTimer timer;
    timer.start();
    grid.setRedraw(false);
    grid.setCols(22);
    grid.setRows(100002);
    // (r * 7919 + c) % 100003 spreads the values across the rows, so the sort has real reordering
    // to do.
    for (int r = 1; r <= 100000; ++r)
        for (int c = 0; c < 22; ++c) grid.setTextMatrix(r, c, QString::number((r * 7919 + c) % 100003));
    const qint64 fillMs = timer.restart();
    grid.setCol(4);
    grid.setRow(1);
    grid.setRowSel(100000);
    grid.setColSel(5);
    grid.setSort(flexSortStringNoCaseAscending);
    const qint64 sortMs = timer.elapsed();
    std::printf("100000 x 22 fill: %lld ms, sort: %lld ms\n", (long long)fillMs, (long long)sortMs);
    // Generous bounds: they catch a per-cell cost blow-up, not a slow or busy machine
    // (the suite runs in parallel; a quiet machine takes well under a second for each).
    EXPECT_LT(fillMs, 10000);
    EXPECT_LT(sortMs, 10000);
    EXPECT_EQ(grid.TextMatrix(100001, 4), "") << "the spare row stays last";
    // Every 997th neighbouring pair is checked for case-insensitive order, the same order the sort
    // used.
    for (int r = 2; r <= 100000; r += 997)
        EXPECT_LE(QString::compare(grid.TextMatrix(r - 1, 4), grid.TextMatrix(r, 4), Qt::CaseInsensitive), 0);
}

}  // namespace
}  // namespace ui
