// The grid's adapter: a QTableView over a table model that reads the grid's cells when they are
// painted (nothing copied per cell). Fixed rows and columns are the view's headers, so they stay in
// place while scrolling. Changes are gathered and shown once the event loop is idle.
#include "platform/ui/flexgrid.h"
#include "view/adapters.h"
#include "view/look.h"
#include "view/qtview.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace view {

namespace {

Qt::Alignment cellAlignment(int align, const QString& text) {
    if (align < 0 || align > ui::flexAlignRightBottom) {
        // General: numbers to the right, texts to the left.
        bool number = false;
        text.trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[align / 3] | down[align % 3];
}

class GridModel : public QAbstractTableModel {
public:
    GridModel(ui::FlexGrid* g, QObject* parent) : QAbstractTableModel(parent), g_(g) {}

    void detach() {
        beginResetModel();
        g_ = nullptr;
        endResetModel();
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }
    void cellsChanged() {
        if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return g_ && !parent.isValid() ? std::max(0, g_->Rows() - g_->FixedRows()) : 0;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return g_ && !parent.isValid() ? std::max(0, g_->Cols() - g_->FixedCols()) : 0;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    // The grid's row and column of a cell of the table.
    int gridRow(const QModelIndex& i) const { return i.row() + g_->FixedRows(); }
    int gridCol(const QModelIndex& i) const { return i.column() + g_->FixedCols(); }

    bool isCurrent(const QModelIndex& i) const {
        return g_ && gridRow(i) == g_->Row() && gridCol(i) == g_->Col() && g_->FocusRect() != ui::flexFocusNone;
    }
    int focusRect() const { return g_ ? g_->FocusRect() : ui::flexFocusNone; }

    QVariant data(const QModelIndex& i, int role) const override {
        if (!g_ || !i.isValid()) return {};
        const int r = gridRow(i), c = gridCol(i);
        switch (role) {
            case Qt::DisplayRole: return g_->TextMatrix(r, c);
            case Qt::TextAlignmentRole: return QVariant::fromValue(cellAlignment(g_->ColAlignment(c), g_->TextMatrix(r, c)));
            case Qt::BackgroundRole:
                if (highlighted(r, c)) return QApplication::palette().brush(QPalette::Highlight);
                if (const ui::Color back = g_->cellBackColor(r, c)) return QBrush(qtColor(back));
                return {};
            case Qt::ForegroundRole:
                if (highlighted(r, c)) return QApplication::palette().brush(QPalette::HighlightedText);
                return {};
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (!g_) return {};
        const bool across = o == Qt::Horizontal;
        const int r = across ? 0 : section + g_->FixedRows();
        const int c = across ? section + g_->FixedCols() : 0;
        switch (role) {
            case Qt::DisplayRole: return fixedText(across, r, c);
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(cellAlignment(g_->ColAlignmentFixed(c), g_->TextMatrix(r, c)));
            case Qt::BackgroundRole: {
                const ui::Color own = g_->cellBackColor(r, c);
                return QBrush(qtColor(own ? own : g_->BackColorFixed()));
            }
            case Qt::ForegroundRole: return QBrush(qtColor(g_->ForeColorFixed()));
            default: return {};
        }
    }

private:
    // Several fixed rows show as lines of one heading; several fixed columns side by side.
    QString fixedText(bool across, int r, int c) const {
        QStringList parts;
        const int count = across ? g_->FixedRows() : g_->FixedCols();
        for (int k = 0; k < count; ++k) parts << (across ? g_->TextMatrix(k, c) : g_->TextMatrix(r, k));
        return parts.join(across ? QStringLiteral("\n") : QStringLiteral("  "));
    }

    bool highlighted(int r, int c) const {
        const int how = g_->HighLight();
        if (how == ui::flexHighlightNever || (how == ui::flexHighlightWithFocus && !g_->hasFocus())) return false;
        int r0 = std::min(g_->Row(), g_->RowSel()), r1 = std::max(g_->Row(), g_->RowSel());
        int c0 = std::min(g_->Col(), g_->ColSel()), c1 = std::max(g_->Col(), g_->ColSel());
        if (g_->SelectionMode() == ui::flexSelectionByRow) c0 = g_->FixedCols(), c1 = g_->Cols() - 1;
        if (g_->SelectionMode() == ui::flexSelectionByColumn) r0 = g_->FixedRows(), r1 = g_->Rows() - 1;
        if (r < r0 || r > r1 || c < c0 || c > c1) return false;
        // The current cell keeps its colours under its focus rectangle.
        return !(r == g_->Row() && c == g_->Col() && g_->FocusRect() != ui::flexFocusNone);
    }

    ui::FlexGrid* g_;
};

// Draws the focus rectangle of the grid's current cell.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(GridModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The table's own current index is not the grid's: only the grid's focus rectangle shows.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(p, plain, index);
        if (!model_->isCurrent(index)) return;
        const bool heavy = model_->focusRect() == ui::flexFocusHeavy;
        p->save();
        p->setPen(QPen(option.palette.color(QPalette::Text), heavy ? 2 : 1, heavy ? Qt::SolidLine : Qt::DotLine));
        p->drawRect(option.rect.adjusted(heavy ? 1 : 0, heavy ? 1 : 0, -1, -1));
        p->restore();
    }

private:
    GridModel* model_;
};

// The grid's table scrolls by whole rows as the grid does: its top row always shows whole, so
// at the end of the rows the last one ends the rows in view with the room below it left empty
// (the toolkit's table would push the rows down to the bottom edge there, the top one cut). When
// the room changes (the grid made lower, a scroll bar coming), a current row that showed whole
// still does: checked once the table has measured its new room, as the rows that fit in it set
// how far it scrolls.
class GridTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        topRowWhole();
    }
    void updateGeometries() override {
        QTableView::updateGeometries();
        topRowWhole();
    }
    void resizeEvent(QResizeEvent* e) override {
        const bool wasWhole = currentRowWhole(e->oldSize().height());
        QTableView::resizeEvent(e);
        if (wasWhole && !currentRowWhole(viewport()->height()))
            scrollTo(model()->index(currentIndex().row(), std::max(0, columnAt(0))), EnsureVisible);
    }

private:
    void topRowWhole() {
        QHeaderView* rows = verticalHeader();
        const int offset = rows->offset();
        rows->setOffsetToSectionPosition(verticalScrollBar()->value());
        if (rows->offset() != offset) viewport()->update();
    }
    bool currentRowWhole(int roomHeight) const {
        const int row = currentIndex().row();
        if (row < 0 || isRowHidden(row)) return false;
        const int top = rowViewportPosition(row);
        return top >= 0 && top + rowHeight(row) <= roomHeight;
    }
};

class GridAdapter : public Adapter {
public:
    GridAdapter(QtView& view, ui::FlexGrid& g, QWidget* parent)
        : Adapter(view, g, new GridTable(parent)), grid_(g), table_(static_cast<QTableView*>(widget_.data())),
          model_(new GridModel(&g, this)) {
        table_->setModel(model_);
        table_->setItemDelegate(new GridDelegate(model_, table_));
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setCornerButtonEnabled(false);
        table_->setWordWrap(false);
        table_->setTextElideMode(Qt::ElideNone);
        table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        table_->setAutoScroll(false);
        for (QHeaderView* h : {table_->horizontalHeader(), table_->verticalHeader()}) {
            h->setSectionResizeMode(QHeaderView::Fixed);
            h->setMinimumSectionSize(0);
            h->setHighlightSections(false);
            h->setSectionsClickable(false);
            h->viewport()->setMouseTracking(true);
            watch(h->viewport());
        }
        table_->viewport()->setMouseTracking(true);
        watch(table_->viewport());
        // The grid's TopRow follows every scroll (the wheel, the scroll bar, a row brought into
        // sight), so that what re-reads the grid puts back the rows the user is looking at.
        connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScroll(); });
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool sibling = watched != table_ && watched->isWidgetType() &&
                             static_cast<QWidget*>(watched)->parentWidget() == table_->parentWidget();
        switch (e->type()) {
            case QEvent::Move: case QEvent::Resize: case QEvent::Show: case QEvent::Hide:
                // The grid or a control over it moved: what it covers is measured again.
                if ((watched == table_ || sibling) && attached()) later(coverPending_);
                break;
            default: break;
        }
        return sibling ? false : Adapter::eventFilter(watched, e);
    }

    void detach() override {
        model_->detach();
        Adapter::detach();
    }

    void sync(ui::Prop p) override {
        if (!attached()) return;
        switch (p) {
            case ui::Prop::Grid: later(resetPending_); break;
            case ui::Prop::GridCells: later(cellsPending_); break;
            case ui::Prop::Selection: {
                // A TopRow the program sets stands; otherwise a moved current row comes into sight.
                const bool topMoved = grid_.TopRow() != shownTopRow_;
                repaint();
                showTopRow();
                if (topMoved && !resetPending_) shownRow_ = grid_.Row();
                else showCurrentRow();
                break;
            }
            case ui::Prop::Focus: Adapter::sync(p); repaint(); break;
            case ui::Prop::Geometry:
                Adapter::sync(p);
                designed_ = table_->geometry();
                later(coverPending_);
                break;
            default: Adapter::sync(p);
        }
    }

    void flush() override {
        if (!attached()) return;
        const bool wasReset = resetPending_, cells = cellsPending_, cover = coverPending_;
        resetPending_ = cellsPending_ = coverPending_ = false;
        if (cover) measureCover();
        if (wasReset) reset();
        else if (cells) model_->cellsChanged();
    }

protected:
    void applyColors() override {
        setColor(QPalette::Base, grid_.BackColor(), false);
        setColor(QPalette::Text, grid_.ForeColor(), true);
    }

    bool mouseEvent(QObject* watched, QMouseEvent* e) override;

private:
    // Many changes in one handler (a log table filled row by row) make one update.
    void later(bool& flag) {
        const bool idle = !resetPending_ && !cellsPending_ && !coverPending_;
        flag = true;
        if (idle) QTimer::singleShot(0, this, [this] { flush(); });
    }

    void repaint() {
        table_->viewport()->update();
        table_->horizontalHeader()->viewport()->update();
        table_->verticalHeader()->viewport()->update();
    }

    void reset();
    void measureCover();
    void followScroll();
    void showTopRow();
    void showCurrentRow();
    // The cell under pos: its row, and the place its column is drawn at.
    bool cellAt(QObject* watched, QPoint pos, int& row, int& col) const;

    ui::FlexGrid& grid_;
    QTableView* table_;
    GridModel* model_;
    bool resetPending_ = false, cellsPending_ = false, coverPending_ = false;
    bool watchingSiblings_ = false;
    QRect designed_;  // where the design puts the grid, before a control laid over its lower edge
    bool resetting_ = false;  // the table is being re-read: its passing scroll positions mean nothing
    int shownTopRow_ = -1;
    int shownRow_ = -1;
    bool pressed_ = false, secondPress_ = false;
};

void GridAdapter::reset() {
    const bool was = resetting_;
    resetting_ = true;
    model_->reset();
    const ui::FlexGrid& g = grid_;
    const int fixedRows = g.FixedRows(), fixedCols = g.FixedCols();
    QHeaderView* across = table_->horizontalHeader();
    QHeaderView* down = table_->verticalHeader();
    for (int c = fixedCols; c < g.Cols(); ++c) {
        const int width = g.ColWidth(c);  // 0 hides the column
        table_->setColumnHidden(c - fixedCols, width == 0);
        if (width > 0) across->resizeSection(c - fixedCols, px(width));
    }
    // The table's columns are the grid's; the header draws them in the grid's order of places.
    for (int p = fixedCols; p < g.Cols(); ++p) {
        const int section = g.columnAt(p) - fixedCols;
        if (section >= 0 && across->visualIndex(section) != p - fixedCols) across->moveSection(across->visualIndex(section), p - fixedCols);
    }
    down->setDefaultSectionSize(px(ui::FlexGrid::kDefaultRowHeight));
    for (int r = fixedRows; r < g.Rows(); ++r) {
        const int height = g.RowHeight(r);
        if (height == ui::FlexGrid::kDefaultRowHeight) continue;
        if (height == 0) table_->setRowHidden(r - fixedRows, true);
        else down->resizeSection(r - fixedRows, px(height));
    }
    int headingHeight = 0, headingWidth = 0;
    for (int r = 0; r < fixedRows; ++r) headingHeight += px(g.RowHeight(r));
    for (int c = 0; c < fixedCols; ++c) headingWidth += px(g.ColWidth(c));
    across->setVisible(fixedRows > 0);
    across->setFixedHeight(headingHeight);
    down->setVisible(fixedCols > 0);
    down->setFixedWidth(headingWidth);
    const int bars = g.ScrollBars();
    table_->setHorizontalScrollBarPolicy(bars & ui::flexScrollHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(bars & ui::flexScrollVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The rows in sight stay: the grid's TopRow is the top row the user last saw.
    shownTopRow_ = -1;
    showTopRow();
    shownRow_ = -1;
    showCurrentRow();
    resetting_ = was;
    followScroll();
}

void GridAdapter::measureCover() {
    QWidget* parent = table_->parentWidget();
    if (!parent) return;
    const QObjectList& siblings = parent->children();
    if (!watchingSiblings_) {
        watchingSiblings_ = true;
        for (QObject* s : siblings)
            if (s != table_ && s->isWidgetType()) s->installEventFilter(this);
    }
    // A later sibling is drawn over the grid: one lying across most of its width over its lower
    // edge (the list window's bottom bar) would hide the rows there and the scroll bar's end. The
    // grid ends where it begins, so that its last row and its scroll bar show whole above it.
    const QRect r = designed_.isValid() ? designed_ : table_->geometry();
    int covered = 0;
    for (qsizetype i = siblings.indexOf(table_) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<QWidget*>(siblings[i]);
        if (!s || s->isWindow() || !s->isVisible() || !s->geometry().intersects(r)) continue;
        const QRect over = s->geometry() & r;
        if (over.bottom() != r.bottom() || 2 * over.width() < r.width() || 2 * over.height() > r.height()) continue;
        covered = std::max(covered, over.height());
    }
    const QRect shown = r.adjusted(0, 0, 0, -covered);
    if (table_->geometry() != shown) table_->setGeometry(shown);
}

void GridAdapter::followScroll() {
    if (resetting_ || resetPending_ || !attached() || model_->rowCount() == 0) return;
    // The table's top row, always whole.
    const int inSight = table_->rowAt(0);
    if (inSight < 0) return;
    const int top = inSight + grid_.FixedRows();
    if (top == grid_.TopRow()) return;
    shownTopRow_ = top;
    view_.input().scrollGrid(grid_, top);
}

void GridAdapter::showCurrentRow() {
    // A current row that the program or the keys moved is brought into sight, as the list opens
    // on the record the card shows; the user's own scrolling is left alone otherwise.
    if (grid_.Row() == shownRow_ || resetPending_) return;
    shownRow_ = grid_.Row();
    const int row = shownRow_ - grid_.FixedRows();
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) return;
    const QModelIndex cell = model_->index(row, std::max(0, std::min(grid_.Col() - grid_.FixedCols(), model_->columnCount() - 1)));
    // The table's own current index follows, so that its keyboard and focus never start elsewhere.
    table_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    const QRect shown = table_->viewport()->rect();
    const QRect at = table_->visualRect(cell);
    if (at.isValid() && at.top() >= 0 && at.bottom() <= shown.bottom()) return;
    table_->scrollTo(model_->index(row, std::max(0, table_->columnAt(0))), QAbstractItemView::EnsureVisible);
}

void GridAdapter::showTopRow() {
    // Only a TopRow set by the program scrolls; the user's own scrolling is left alone.
    if (grid_.TopRow() == shownTopRow_ || resetPending_) return;
    shownTopRow_ = grid_.TopRow();
    const int row = shownTopRow_ - grid_.FixedRows();
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) return;
    const int col = std::max(0, table_->columnAt(0));
    table_->scrollTo(model_->index(row, col), QAbstractItemView::PositionAtTop);
}

bool GridAdapter::cellAt(QObject* watched, QPoint pos, int& row, int& col) const {
    const ui::FlexGrid& g = grid_;
    // The position inside the fixed rows (or columns) whose sizes add up to the heading's.
    auto fixedIndex = [](int at, int count, const std::function<int(int)>& size) {
        for (int k = 0, edge = 0; k < count; ++k)
            if (at < (edge += size(k))) return k;
        return count - 1;
    };
    if (watched == table_->viewport()) {
        const QModelIndex i = table_->indexAt(pos);
        if (!i.isValid()) return false;
        row = model_->gridRow(i);
        col = table_->horizontalHeader()->visualIndex(i.column()) + g.FixedCols();
    } else if (watched == table_->horizontalHeader()->viewport()) {
        const int s = table_->horizontalHeader()->visualIndexAt(pos.x());
        if (s < 0) return false;
        col = s + g.FixedCols();
        row = fixedIndex(pos.y(), g.FixedRows(), [&](int r) { return px(g.RowHeight(r)); });
    } else {
        const int s = table_->verticalHeader()->logicalIndexAt(pos.y());
        if (s < 0) return false;
        row = s + g.FixedRows();
        col = fixedIndex(pos.x(), g.FixedCols(), [&](int c) { return px(g.ColWidth(c)); });
    }
    return row >= 0 && col >= 0;
}

bool GridAdapter::mouseEvent(QObject* watched, QMouseEvent* e) {
    ui::UserInput& input = view_.input();
    int row = -1, col = -1;
    const bool onCell = cellAt(watched, e->position().toPoint(), row, col);
    const int button = vbButton(e->button());
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (!button) break;
            secondPress_ = false;
            pressed_ = onCell ? view_.input().mouseDownCell(grid_, row, col, button) : input.mouseDown(grid_, button);
            break;
        case QEvent::MouseButtonDblClick:
            if (button) secondPress_ = view_.input().secondPress(grid_);
            break;
        case QEvent::MouseButtonRelease: {
            if (!button) break;
            auto* w = qobject_cast<QWidget*>(watched);
            const bool over = w && w->rect().contains(e->position().toPoint());
            if (secondPress_) input.mouseUp(grid_, button);
            else if (pressed_) view_.input().release(grid_, button, over);
            pressed_ = secondPress_ = false;
            break;
        }
        default:
            if (onCell) view_.input().mouseMoveCell(grid_, row, col, vbButtons(e->buttons()));
            else input.mouseMove(grid_, vbButtons(e->buttons()));
    }
    return true;
}

}  // namespace

Adapter* makeFlexGridAdapter(QtView& view, ui::FlexGrid& c, QWidget* parent) { return new GridAdapter(view, c, parent); }

}  // namespace view
