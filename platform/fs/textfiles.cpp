// CP932 text files: value-by-value items, quoted lines, plain lines.
#include "platform/fs/textfiles.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/cp932.h"

#include <QFile>

namespace plat::fs {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A refused path leaves the file name empty, and a missing or unreadable file fails to open; both
// give empty text, so every reader built on this returns an empty list.
QString readDecoded(const QString& winPath)
{
    QFile file(hostPath(winPath));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return plat::text::fromCp932(file.readAll());
}

void skipBlanks(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
}

// Takes CR, LF or CRLF as one line end; "\n\r" is two line ends, the second left for the next
// call.
void skipLineEnd(const QString& text, qsizetype& pos)
{
    if (pos < text.size() && text[pos] == u'\r')
        ++pos;
    if (pos < text.size() && text[pos] == u'\n')
        ++pos;
}

// Passes over one comma, or else one line end.
void skipDelimiter(const QString& text, qsizetype& pos)
{
    if (pos < text.size() && text[pos] == u',')
        ++pos;
    else
        skipLineEnd(text, pos);
}

qsizetype findFirstOf(const QString& text, qsizetype from, const QString& stops)
{
    while (from < text.size() && !stops.contains(text[from]))
        ++from;
    return from;
}

// pos is on the opening quote. The item stops at the closing quote or at a line end if the quote
// stays open. For `"a,b" , c` it returns `a,b` and leaves pos on the blank before `c`.
QString readQuotedItem(const QString& text, qsizetype& pos)
{
    const qsizetype end = findFirstOf(text, pos + 1, QStringLiteral("\"\r\n"));
    const QString item = text.mid(pos + 1, end - pos - 1);
    pos = end;
    if (pos < text.size() && text[pos] == u'"')
        ++pos;
    skipBlanks(text, pos);
    skipDelimiter(text, pos);
    return item;
}

// The caller has already skipped leading blanks, so only trailing ones are cut here. For `x  ,y`
// it returns `x` and leaves pos on `y`.
QString readBareItem(const QString& text, qsizetype& pos)
{
    const qsizetype end = findFirstOf(text, pos, QStringLiteral(",\r\n"));
    qsizetype last = end;
    while (last > pos && isBlank(text[last - 1]))
        --last;
    const QString item = text.mid(pos, last - pos);
    pos = end;
    skipDelimiter(text, pos);
    return item;
}

QString trimBlanks(const QString& line)
{
    qsizetype first = 0, last = line.size();
    while (first < last && isBlank(line[first]))
        ++first;
    while (last > first && isBlank(line[last - 1]))
        --last;
    return line.mid(first, last - first);
}

// For `  "a"b"  ` the result is `a"b`: the first and last quotes bound the item, and any inner
// quotes stay in it.
QString quotedPart(const QString& line)
{
    const qsizetype first = line.indexOf(u'"');
    const qsizetype last = line.lastIndexOf(u'"');
    if (first < 0)
        return trimBlanks(line);
    if (first == last)
        return line.mid(first + 1);
    return line.mid(first + 1, last - first - 1);
}

// A CRLF becomes two blanks, which keeps the item's length unchanged.
QString oneLine(QString item)
{
    return item.replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype pos = 0;
    // The loop stops at the end of the text, so a final line end adds no line. An empty line
    // between two line ends still gives "": "a\r\n\r\nb" gives "a", "", "b".
    while (pos < text.size()) {
        const qsizetype end = findFirstOf(text, pos, QStringLiteral("\r\n"));
        lines.append(text.mid(pos, end - pos));
        pos = end;
        skipLineEnd(text, pos);
    }
    return lines;
}

QStringList readItems(const QString& winPath, int maxItems)
{
    return splitItems(readDecoded(winPath), maxItems);
}

QStringList splitItems(const QString& text, int maxItems, QList<int>* lineOfItem)
{
    QStringList items;
    qsizetype pos = 0;
    qsizetype counted = 0;  // line ends are counted up to here
    int line = 1;
    // Each pass moves pos forward, since even an empty bare item passes its comma or line end. An
    // empty line therefore reads as one empty item.
    while (items.size() < maxItems) {
        skipBlanks(text, pos);
        if (pos >= text.size())
            break;
        // Line ends are counted only up to the current item's start, continuing from where the
        // last count stopped. A CR counts only when no LF follows, so a CRLF counts once.
        if (lineOfItem) {
            for (; counted < pos; ++counted)
                if (text[counted] == u'\n' || (text[counted] == u'\r' && (counted + 1 >= text.size() || text[counted + 1] != u'\n')))
                    ++line;
            lineOfItem->append(line);
        }
        items.append(text[pos] == u'"' ? readQuotedItem(text, pos) : readBareItem(text, pos));
    }
    return items;
}

QStringList readQuotedLines(const QString& winPath)
{
    QStringList items;
    for (const QString& line : splitLines(readDecoded(winPath)))
        items.append(quotedPart(line));
    return items;
}

bool writeQuotedLines(const QString& winPath, const QStringList& items)
{
    QString text;
    for (const QString& item : items)
        text += u'"' + oneLine(item) + QStringLiteral("\"\r\n");
    // The whole text is encoded before the write, so a failed write leaves the old file unchanged.
    return writeFileAtomic(winPath, plat::text::toCp932(text));
}

QStringList readTextLines(const QString& winPath)
{
    return splitLines(readDecoded(winPath));
}

bool writeTextLines(const QString& winPath, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // Each line gets a CRLF, the last one included, which splitLines reads back without adding an
    // empty line.
    return writeFileAtomic(winPath, plat::text::toCp932(text));
}

}  // namespace plat::fs
