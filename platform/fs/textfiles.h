// CP932 text files: settings-style quoted items, and plain lines; every write is atomic.
#pragma once

#include <QString>
#include <QStringList>

namespace plat::fs {

// Reads up to maxItems items value by value, the way Windows' sequential "Input #" reads:
// blanks (spaces, tabs) before an item are skipped; an item that starts with a double quote
// runs to the next double quote (a quote left open ends at the line end), and after it the
// blanks and one comma or one line end are passed over; any other item runs to the next comma
// or line end and loses its trailing blanks. Line ends are CRLF, LF or CR. An item holding a
// double quote therefore ends early and its rest becomes the next item, shifting every later
// one; readQuotedLines() is the reader that survives that. Fewer items than asked come back
// when the file ends first; none when it is missing.
QStringList readItems(const QString& winPath, int maxItems);

// The same item reader over a text already decoded. lineOfItem, when given, receives the line
// (counted from 1) on which each item begins.
QStringList splitItems(const QString& text, int maxItems, QList<int>* lineOfItem = nullptr);

// Reads one item a line: the text between the first and the last double quote of the line,
// so a double quote inside an item stays in it and later items keep their lines. A line with
// one double quote gives the text after it; a line without any is taken as it stands, with
// blanks trimmed at both ends. Empty when the file is missing.
QStringList readQuotedLines(const QString& winPath);

// Writes each item as a double quote, the text, a double quote and CRLF, in CP932, replacing
// the file atomically. A line break inside an item is written as a blank: the format has one
// item a line, and a break would shift every later item.
bool writeQuotedLines(const QString& winPath, const QStringList& items);

// The lines of a text already decoded, split at CRLF, LF or CR; a line end after the last line
// adds no empty line.
QStringList splitLines(const QString& text);

// The file's lines (CP932; CRLF, LF or CR); a line end after the last line adds no empty line.
QStringList readTextLines(const QString& winPath);

// Writes each line followed by CRLF, in CP932, replacing the file atomically.
bool writeTextLines(const QString& winPath, const QStringList& lines);

}  // namespace plat::fs
