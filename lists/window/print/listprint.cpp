// The printed list: title and column heading on every page, 41 rows a page, each cell fitted to
// its column in CP932 bytes, the ruled table drawn once a page is full.
#include "lists/window/print/form21.h"

#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"

namespace plovane {

namespace {

// The page is laid out in character cells: a half-width character of the 12-point font across,
// one line of it down.
constexpr double kUnitX = 120;  // twips
constexpr double kUnitY = 240;  // twips
constexpr int kRowsAPage = 41;

// The table's rules: pitch and lift in lines, the heading's line, the left edge of the cells.
constexpr float kPitch = 1.5f;
constexpr float kLift = 0.25f;
constexpr int kTableTop = 3;
constexpr int kTableLeft = 7;
constexpr double kRowStep = 1.5;

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kTitle = QStringLiteral("交　信　歴　一  覧　表 （ＱＳＬ発行禄）");
// 80 cells wide, from x = 7 to 87; its labels stand over the cells below.
const QString kHeading = QStringLiteral("　 No　  CALL　　Name  CardNo20交信日Time HrsYrs MHzModOutH JCC        QTH      ");

// One printed cell: where it starts, the grid column it shows, its width in bytes. The list
// number is right-justified; every other cell is fitted from the left.
struct PrintedCell {
    int x;
    int column;
    int width;
};
constexpr PrintedCell kListNumber{7, 0, 5};
constexpr PrintedCell kFittedCells[] = {
    {13, 1, 10}, {23, 2, 7}, {30, 3, 6}, {36, 4, 8}, {44, 5, 5}, {49, 6, 3}, {52, 7, 3},
    {56, 8, 4},  {59, 9, 3}, {63, 10, 3}, {65, 11, 1}, {66, 12, 6}, {72, 14, 14},
};
// The vertical rules, from the table's left edge (x = left - 1 is the first).
constexpr int kRuleOffsets[] = {6, 16, 23, 29, 37, 42, 45, 48, 52, 55, 58, 59, 65, 80};

// Title and column heading at the top of a page; returns the line where the first row prints.
double printPageHead(plat::sys::Printer& printer, float* h) {
    printer.setFont({kMincho, 16, true});
    printer.text(20 * kUnitX, 1 * kUnitY, kTitle);
    printer.setFont({kMincho, 12, false});
    // The rules of every page take their scale from the first page's line height.
    if (h) *h = float(printer.textHeight(QStringLiteral("あ")) / kUnitY);
    printer.text(kTableLeft * kUnitX, kTableTop * kUnitY, kHeading);
    return kTableTop + printer.textHeight(kHeading) / kUnitY + 0.5;
}

// The paper's heading is one fixed line: each cell prints under its own label there, wherever
// the list draws its column.
void printRow(plat::sys::Printer& printer, const ui::FlexGrid& grid, int row, double y) {
    const auto cell = [&](int column) { return grid.TextMatrix(row, column); };
    printer.text(kListNumber.x * kUnitX, y * kUnitY,
                 Form21::RJUST(cell(kListNumber.column), kListNumber.width, QStringLiteral(" ")));
    for (const PrintedCell& c : kFittedCells)
        printer.text(c.x * kUnitX, y * kUnitY, Form21::BFIT(cell(c.column), c.width));
}

}  // namespace

// The counters are as wide as the grid's row count: a list past 32,767 rows prints whole.
bool Form21::printList(const ui::FlexGrid& grid, plat::sys::Printer& printer) {
    const int rows = grid.Rows() - 1;  // row 0 is the grid's own heading
    const int pages = rows / kRowsAPage + (rows % kRowsAPage >= 1 ? 1 : 0);
    int page = 1;
    float h = 1;
    double y = printPageHead(printer, &h);
    for (int j = 1; j <= rows; ++j) {
        printRow(printer, grid, j, y);
        y += kRowStep;
        if (j % kRowsAPage == 0 && page < pages && j < rows) {
            RULETBL(printer, kPitch, kLift, kTableTop, kTableLeft, h, kRowsAPage);
            printer.newPage();
            ++page;
            y = printPageHead(printer, nullptr);
        }
        if (j == rows) {
            const int onLastPage = rows <= kRowsAPage ? rows : (rows % kRowsAPage == 0 ? kRowsAPage : rows % kRowsAPage);
            RULETBL(printer, kPitch, kLift, kTableTop, kTableLeft, h, onLastPage);
        }
    }
    return printer.endDoc();
}

// The top rule's end is not scaled by h, the others are: with h = 1 they frame the heading
// between 2.75 and 4.25 lines and each row 1.5 lines under the one before.
void Form21::RULETBL(plat::sys::Printer& printer, float pitch, float lift, int top, int left, float h, int rows) {
    const double yTop = (top - lift) * kUnitY;
    const double yBottom = (pitch * h * (top + rows) - lift) * kUnitY;
    printer.line((left - 1) * kUnitX, yTop, (left - 1) * kUnitX, yBottom);
    for (int offset : kRuleOffsets) printer.line((left + offset) * kUnitX, yTop, (left + offset) * kUnitX, yBottom);
    for (int k = top - 1; k <= top + rows; ++k) {
        const double y = (pitch * h * k - lift) * kUnitY;
        printer.line((left - 1) * kUnitX, y, (left + 80) * kUnitX, y);
    }
}

QString Form21::RJUST(const QString& text, int n, const QString& fill) {
    return plat::text::Right(QString(n, fill.isEmpty() ? QChar(' ') : fill[0]) + text, n);
}

// A cut inside a double-byte character keeps its first byte only, which the conversion back
// to text turns into nothing; the blank that pads the field takes its place.
QString Form21::BFIT(const QString& text, int w) {
    const int bytes = plat::text::cp932Width(text);
    if (bytes <= w) return text + plat::text::Space(w - bytes);
    return plat::text::fromCp932(plat::text::cp932Field(text, w));
}

}  // namespace plovane
