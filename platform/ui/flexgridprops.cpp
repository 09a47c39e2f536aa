// The flex grid's properties by name, for the view and the test driver, and its dump.
#include "platform/ui/flexgrid.h"

namespace ui {

namespace {

// Maps property names to the flex grid's getters and setters so callers can read and write it by
// text, and renders its state as text. getProperty and setProperty try the plain names in the
// tables first, then the colors, Redraw and Text, then bracketed names such as "ColWidth(2)" read
// by callArgs. Anything else goes to Control. Values travel as text: integers through
// QString::number and toInt, colors as unsigned numbers, and flags through boolText and textBool.
bool is(const QString& a, const char* b) { return a == QLatin1String(b); }

// "Name(1, 2)" -> the numbers in the brackets, when the name matches and they are all numbers.
bool callArgs(const QString& p, const char* name, int count, int* out) {
    // The name must be followed directly by "(", so "ColAlignmentFixed(1)" never matches
    // "ColAlignment" and the order of tries does not matter. Example: "TextMatrix(2, 3)" with
    // count 2 takes the inner "2, 3", splits it into "2" and " 3", and stores 2 and 3.
    const QLatin1String n(name);
    if (!p.startsWith(n) || p.size() < n.size() + 2 || p[n.size()] != QLatin1Char('(') || !p.endsWith(QLatin1Char(')')))
        return false;
    const QStringList parts = p.mid(n.size() + 1, p.size() - n.size() - 2).split(QLatin1Char(','));
    // Empty brackets give one empty part, which fails toInt, so "Rows()" is rejected; a wrong
    // number of commas fails before any parse.
    if (parts.size() != count) return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    return true;
}

using IntGetter = int (*)(const FlexGrid&);
using IntSetter = void (*)(FlexGrid&, int);

// Readable integer properties by exact name; getProperty scans this table before any other name.
const std::pair<const char*, IntGetter> kIntGetters[] = {
    {"Rows", [](const FlexGrid& g) { return g.Rows(); }},
    {"Cols", [](const FlexGrid& g) { return g.Cols(); }},
    {"FixedRows", [](const FlexGrid& g) { return g.FixedRows(); }},
    {"FixedCols", [](const FlexGrid& g) { return g.FixedCols(); }},
    {"Row", [](const FlexGrid& g) { return g.Row(); }},
    {"Col", [](const FlexGrid& g) { return g.Col(); }},
    {"RowSel", [](const FlexGrid& g) { return g.RowSel(); }},
    {"ColSel", [](const FlexGrid& g) { return g.ColSel(); }},
    {"TopRow", [](const FlexGrid& g) { return g.TopRow(); }},
    {"MouseRow", [](const FlexGrid& g) { return g.MouseRow(); }},
    {"MouseCol", [](const FlexGrid& g) { return g.MouseCol(); }},
    {"FillStyle", [](const FlexGrid& g) { return g.FillStyle(); }},
    {"HighLight", [](const FlexGrid& g) { return g.HighLight(); }},
    {"FocusRect", [](const FlexGrid& g) { return g.FocusRect(); }},
    {"SelectionMode", [](const FlexGrid& g) { return g.SelectionMode(); }},
    {"MergeCells", [](const FlexGrid& g) { return g.MergeCells(); }},
    {"ScrollBars", [](const FlexGrid& g) { return g.ScrollBars(); }},
    {"AllowUserResizing", [](const FlexGrid& g) { return g.AllowUserResizing(); }},
};

// Writable integer properties. "Sort" appears only here, because it is an action with nothing to
// read back. MouseRow and MouseCol each keep the other coordinate of the mouse cell as it was.
const std::pair<const char*, IntSetter> kIntSetters[] = {
    {"Rows", [](FlexGrid& g, int n) { g.setRows(n); }},
    {"Cols", [](FlexGrid& g, int n) { g.setCols(n); }},
    {"FixedRows", [](FlexGrid& g, int n) { g.setFixedRows(n); }},
    {"FixedCols", [](FlexGrid& g, int n) { g.setFixedCols(n); }},
    {"Row", [](FlexGrid& g, int n) { g.setRow(n); }},
    {"Col", [](FlexGrid& g, int n) { g.setCol(n); }},
    {"RowSel", [](FlexGrid& g, int n) { g.setRowSel(n); }},
    {"ColSel", [](FlexGrid& g, int n) { g.setColSel(n); }},
    {"TopRow", [](FlexGrid& g, int n) { g.setTopRow(n); }},
    {"MouseRow", [](FlexGrid& g, int n) { g.setMouseCell(n, g.MouseCol()); }},
    {"MouseCol", [](FlexGrid& g, int n) { g.setMouseCell(g.MouseRow(), n); }},
    {"FillStyle", [](FlexGrid& g, int n) { g.setFillStyle(n); }},
    {"HighLight", [](FlexGrid& g, int n) { g.setHighLight(n); }},
    {"FocusRect", [](FlexGrid& g, int n) { g.setFocusRect(n); }},
    {"SelectionMode", [](FlexGrid& g, int n) { g.setSelectionMode(n); }},
    {"MergeCells", [](FlexGrid& g, int n) { g.setMergeCells(n); }},
    {"ScrollBars", [](FlexGrid& g, int n) { g.setScrollBars(n); }},
    {"AllowUserResizing", [](FlexGrid& g, int n) { g.setAllowUserResizing(n); }},
    {"Sort", [](FlexGrid& g, int n) { g.setSort(n); }},
};

}  // namespace

bool FlexGrid::getIndexed(const QString& p, QString& v) const {
    int a[2];
    if (callArgs(p, "TextMatrix", 2, a)) v = TextMatrix(a[0], a[1]);
    else if (callArgs(p, "ColWidth", 1, a)) v = QString::number(ColWidth(a[0]));
    else if (callArgs(p, "RowHeight", 1, a)) v = QString::number(RowHeight(a[0]));
    else if (callArgs(p, "ColAlignment", 1, a)) v = QString::number(ColAlignment(a[0]));
    else if (callArgs(p, "ColAlignmentFixed", 1, a)) v = QString::number(ColAlignmentFixed(a[0]));
    else if (callArgs(p, "MergeCol", 1, a)) v = boolText(MergeCol(a[0]));
    else if (callArgs(p, "ColAt", 1, a)) v = QString::number(columnAt(a[0]));  // the column drawn at a place
    else return false;
    return true;
}

// Plain names win over bracketed ones. A name matched nowhere here falls back to Control, and the
// result says whether any layer knew it.
bool FlexGrid::getProperty(const QString& p, QString& v) const {
    for (const auto& [name, get] : kIntGetters)
        if (is(p, name)) { v = QString::number(get(*this)); return true; }
    if (is(p, "BackColorFixed")) v = QString::number(backColorFixed_);
    else if (is(p, "ForeColorFixed")) v = QString::number(foreColorFixed_);
    else if (is(p, "CellBackColor")) v = QString::number(CellBackColor());
    else if (is(p, "Redraw")) v = boolText(redraw_);
    else if (is(p, "Text")) v = Text();
    else return getIndexed(p, v) || Control::getProperty(p, v);
    return true;
}

// The result says whether the name was indexed, and ok says whether the value parsed. TextMatrix
// and MergeCol take the value as text or as a flag, so they return before the integer parse.
bool FlexGrid::setIndexed(const QString& p, const QString& v, bool& ok) {
    int a[2];
    if (callArgs(p, "TextMatrix", 2, a)) { setTextMatrix(a[0], a[1], v); return true; }
    if (callArgs(p, "MergeCol", 1, a)) { setMergeCol(a[0], textBool(v, &ok)); return true; }
    const int n = v.trimmed().toInt(&ok);
    if (callArgs(p, "ColWidth", 1, a)) setColWidth(a[0], n);
    else if (callArgs(p, "RowHeight", 1, a)) setRowHeight(a[0], n);
    else if (callArgs(p, "ColAlignment", 1, a)) setColAlignment(a[0], n);
    else if (callArgs(p, "ColAlignmentFixed", 1, a)) setColAlignmentFixed(a[0], n);
    else { ok = true; return false; }
    return true;
}

// Returns false when the value does not parse, and then a table setter is not called. Example:
// "Rows" with " 12 " trims the value and sets 12 rows, while "Rows" with "x" changes nothing.
bool FlexGrid::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    for (const auto& [name, set] : kIntSetters)
        if (is(p, name)) {
            const int n = v.trimmed().toInt(&ok);
            if (ok) set(*this, n);
            return ok;
        }
    if (is(p, "Text")) setText(v);
    else if (is(p, "Redraw")) setRedraw(textBool(v, &ok));
    else if (is(p, "BackColorFixed")) setBackColorFixed(v.trimmed().toUInt(&ok));
    else if (is(p, "ForeColorFixed")) setForeColorFixed(v.trimmed().toUInt(&ok));
    else if (is(p, "CellBackColor")) setCellBackColor(v.trimmed().toUInt(&ok));
    else if (!setIndexed(p, v, ok)) return Control::setProperty(p, v);
    return ok;
}

// Writes one header line, then a "drawn:" line with the column at each place (only when columns
// have moved), then one line per row with its index and its tab-joined texts. Example header: "g
// (3 rows, 2 cols, fixed 1/0, row 1, col 0)".
QString FlexGrid::dump() const {
    QString out = QStringLiteral("%1 (%2 rows, %3 cols, fixed %4/%5, row %6, col %7)")
                      .arg(name()).arg(rows_).arg(Cols()).arg(fixedRows_).arg(fixedCols_).arg(row_).arg(col_);
    if (colsMoved()) {
        QStringList order;
        for (int c : places_) order << QString::number(c);
        out += QStringLiteral("\ndrawn: ") + order.join(QLatin1Char(' '));
    }
    for (int r = 0; r < rows_; ++r) out += QStringLiteral("\n%1: %2").arg(r).arg(rowText(r));
    return out;
}

}  // namespace ui
