// The list's sizing for the rows a page: the list height value and the heights of the list and
// the list window, by row spacing and screen size.
#pragma once

#include <QString>

namespace plovane::listsearch {

// The row height of a spacing letter: 260 twips for "A", 300 for "B", else the height kept.
int rowHeightOf(const QString& spacing, int kept);

struct ListSize {
    int height = 0;   // the list height value L
    int list = -1;    // the list's height; -1 leaves it as it is
    int window = -1;  // the list window's height; -1 leaves it as it is
};

// The screen sizes are compared as texts, character by character ("1366 X 768" sorts between
// "1024 X 768" and "1440 X 900"). Rows a page other than 10 to 50 keep L and are sized as 10.
// With 50 rows, spacing "A" counts 52 row heights and any other spacing fiftyRowsB of them.
ListSize listSizeFor(int rowsPerPage, bool spacingA, int rowHeight, const QString& screen, int fiftyRowsB, int keptHeight);

}  // namespace plovane::listsearch
