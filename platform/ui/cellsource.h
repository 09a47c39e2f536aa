// Texts a grid takes rows from without writing them in (the log file's records, decoded cell by
// cell), and the room a reader of such a text lends it.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace ui {

// Columns of a row, column c as bit c; columns from kColumnBits on have none and are always read.
using ColumnBits = std::uint64_t;
inline constexpr int kColumnBits = 64;
inline constexpr ColumnBits kAllColumns = ~ColumnBits(0);

// Room for the text of a cell that a reader compares and lets go, made without a text of its own.
struct CellBuffer {
    static constexpr int kRoom = 256;
    char16_t text[kRoom];
};

// The text of number n written into out (room for twelve), as a column of numbers shows it.
using NumberText = QStringView (*)(int n, char16_t* out);

// Texts a grid can take rows from without writing them in: cells are made when first read (the
// log file's records, decoded cell by cell), a block of rows of a column at a time, then kept.
// Read-only; grids share it.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    // The text of cell (row, col), 0 <= row < rows(), 0 <= col < cols().
    virtual QString text(int row, int col) const = 0;
    // The texts of rows first .. first + count - 1 of column col into out[0 .. count - 1]: the
    // grid makes a block of rows at once.
    virtual void texts(int first, int count, int col, QString* out) const {
        for (int i = 0; i < count; ++i) out[i] = text(first + i, col);
    }
    // The same text as text(row, col) for a reader that compares it at once and keeps nothing:
    // built in buf, or a view of text the source keeps, without making a text (a search over a
    // whole log then makes none). False when only text() can make it; out is then left as it was.
    virtual bool view(int row, int col, CellBuffer& buf, QStringView& out) const
    {
        (void)row, (void)col, (void)buf, (void)out;
        return false;
    }
    // The columns of the row whose cells may contain text, which a source may tell without
    // making its cells (the fields a cell is made of hold no piece of the text): a reader looking
    // for a text in many cells passes over the others. Every column when the source cannot tell.
    virtual ColumnBits colsThatMayHold(int row, QStringView text) const
    {
        (void)row, (void)text;
        return kAllColumns;
    }
    // Whether a cell of the row may hold a full-width letter, digit or sign or the ideographic
    // space (a character a narrowing to ASCII changes): a row that cannot is read narrowed as it
    // stands, and a reader looking for a narrowed text tells its cells by colsThatMayHold alone.
    // True when the source cannot tell.
    virtual bool mayHoldWideAscii(int row) const
    {
        (void)row;
        return true;
    }
    // The columns of the row whose cells, read narrowed to ASCII, may contain text (a text
    // already narrowed), told as colsThatMayHold tells. Every column when the source cannot tell.
    virtual ColumnBits colsThatMayHoldNarrowed(int row, QStringView text) const
    {
        return mayHoldWideAscii(row) ? kAllColumns : colsThatMayHold(row, text);
    }
};

}  // namespace ui
