// Rows of the log tables built from records and back, the header, the tables' shape and row replacement.
#include "store/logtables.h"

#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/itemnumber.h"
#include "store/items.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

namespace plovane {

using plat::text::TrimWide;

bool isCardNumber(const QString& cell)
{
    bool nonZero = false;
    for (QChar c : cell) {
        if (c < u'0' || c > u'9') return false;
        nonZero = nonZero || c != u'0';
    }
    return nonZero;
}

int recordWithCardNumber(const ui::FlexGrid& log, int count, int number, int except)
{
    for (int r = 1; r <= count && r < log.Rows(); ++r) {
        if (r == except) continue;
        const QString cell = TrimWide(log.TextMatrix(r, QslCol::CARDNO));
        if (isCardNumber(cell) && itemNumber(cell, 0, kMostCardNumber) == number) return r;
    }
    return 0;
}

int nextFreeCardNumber(const ui::FlexGrid& log, int count, const QString& lastCard)
{
    int number = nextCardNumber(lastCard);
    while (number < kMostCardNumber && recordWithCardNumber(log, count, number)) ++number;
    return number;
}

QString sixDigits(int n)
{
    if (n < 0 || n > 999999) return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    QString text(6, Qt::Uninitialized);
    sixDigitsInto(n, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

QString blankNumber(int n)
{
    char16_t text[12];
    return blankNumberInto(n, text).toString();
}

QStringView blankNumberInto(int n, char16_t* out)
{
    char16_t digits[10];
    int count = 0;
    unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do digits[count++] = char16_t(u'0' + magnitude % 10);
    while ((magnitude /= 10) != 0);
    qsizetype size = 0;
    out[size++] = u' ';
    if (n < 0) out[size++] = u'-';
    while (count > 0) out[size++] = digits[--count];
    return QStringView(out, size);
}

bool sixDigitsInto(int n, char16_t* out)
{
    if (n < 0 || n > 999999) return false;
    for (int i = 5; i >= 0; --i, n /= 10) out[i] = char16_t(u'0' + n % 10);
    return true;
}

namespace {

// A date or time cell: the text in the given pattern when it reads as a date or time, else as it
// stands. A text that is only a number ("0905") is not taken for a day count, so it is kept.
QString asDateText(const QString& text, const QString& pattern)
{
    const auto value = plat::text::CDate(text);
    return value ? plat::text::FormatDate(*value, pattern) : text;
}

// A field of ASCII bytes alone is decoded as it stands, a byte a character.
bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One character of a text of characters or of ASCII bytes.
char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return char16_t(static_cast<unsigned char>(c)); }

// The number of `count` digits at text[from], or -1 when one of them is no digit.
template <class Text>
int digitsAt(const Text& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

template <class Text>
bool plainDate(const Text& text)
{
    if (text.size() != 10 || unit(text[4]) != u'/' || unit(text[7]) != u'/') return false;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    return year >= 1000 && QDate::isValid(year, month, day);
}

template <class Text>
bool plainTime(const Text& text)
{
    if (text.size() != 5 || unit(text[2]) != u':') return false;
    const int hour = digitsAt(text, 0, 2), minute = digitsAt(text, 3, 2);
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

}  // namespace

bool isPlainDate(QStringView text) { return plainDate(text); }

bool isPlainTime(QStringView text) { return plainTime(text); }

namespace {

QString dateCell(const QString& field)
{
    static const QString pattern = QStringLiteral("yyyy/mm/dd");
    return isPlainDate(field) ? field : asDateText(field, pattern);
}

QString timeCell(const QString& field)
{
    static const QString pattern = QStringLiteral("hh:mm");
    const QString time = field.left(5);
    return isPlainTime(time) ? time : asDateText(time, pattern);
}

// The time field: the cell's first six characters; "hh:mm" alone gets the zone letter of the
// flags back, the character the contact editors store there.
QString timeField(const QString& timeCell, const QString& flagsCell)
{
    QString time = timeCell.left(6);
    const QChar zone = QslFlags::fromText(flagsCell).TZ;
    if (time.size() == 5 && (zone == u'J' || zone == u'U')) time += zone;
    return time;
}

}  // namespace

int plainDateOfField(QByteArrayView dateField)
{
    if (!plainDate(dateField)) return -1;  // digits and slashes only: ASCII
    return (digitsAt(dateField, 0, 4) * 100 + digitsAt(dateField, 5, 2)) * 100 + digitsAt(dateField, 8, 2);
}

int plainTimeOfField(QByteArrayView timeField)
{
    if (timeField.size() < 5 || !isAscii(timeField) || !plainTime(timeField.first(5))) return -1;
    return digitsAt(timeField, 0, 2) * 100 + digitsAt(timeField, 3, 2);
}

int deleteMarkOfField(QByteArrayView nameField)
{
    // Blanks before the name are trimmed; a printable ASCII byte is that character whatever
    // follows it, and the name's first.
    for (char c : nameField) {
        if (c == ' ') continue;
        if (c < '!' || c > '~') return -1;
        return c == char(kDeleteMark);
    }
    return 0;
}

QString logCell(const QslRec& rec, int recno, int col)
{
    switch (col) {
        case QslCol::LISTNO:
        case QslCol::RECNO: return sixDigits(recno);
        case QslCol::CALL:
            return callCell(TrimWide(rec.CALL), QslFlags::fromText(rec.FLAGS).received());
        case QslCol::NAME: {
            const QString name = TrimWide(rec.NAME);
            return name.startsWith(kDeleteMark) ? name : u' ' + name;
        }
        case QslCol::CARDNO: return rec.CARDNO;
        case QslCol::DATE: return dateCell(rec.DATE);
        case QslCol::TIME: return timeCell(rec.TIME);
        case QslCol::HRS: return rstHis(rec);
        case QslCol::MRS: return rstMine(rec);
        case QslCol::MHZ: return TrimWide(rec.MHZ);
        case QslCol::MODE: return TrimWide(rec.MODE);
        case QslCol::POWER: return TrimWide(rec.POWER);
        case QslCol::DESIGN: return designLetter(rec);
        case QslCol::JCC: return TrimWide(rec.JCC);
        case QslCol::POSTAL: return TrimWide(rec.POSTAL);
        case QslCol::QTH1: return TrimWide(rec.QTH1);
        case QslCol::QTH2: return TrimWide(rec.QTH2);
        case QslCol::GL: return TrimWide(rec.GL);
        case QslCol::MEMO1: return TrimWide(rec.MEMO1);
        case QslCol::MEMO2: return TrimWide(rec.MEMO2);
        case QslCol::FLAGS: return TrimWide(rec.FLAGS);
        case QslCol::PRESETS: return TrimWide(rec.PRESETS);
        default: return QString();
    }
}

QslRow rowFromRecord(const QslRec& rec, int recno)
{
    QslRow row;
    for (int c = 0; c < kQslRowCells; ++c) row[c] = c == QslCol::RECNO ? row[QslCol::LISTNO] : logCell(rec, recno, c);
    return row;
}

QslRec recordFromRow(const QslRow& row)
{
    const auto cell = [&row](int c) { return TrimWide(row[c]); };
    const QString design = cell(QslCol::DESIGN);
    QslRec rec;
    rec.CALL = callOfCell(row[QslCol::CALL]);
    rec.NAME = cell(QslCol::NAME);
    rec.CARDNO = cell(QslCol::CARDNO);
    rec.DATE = TrimWide(row[QslCol::DATE].left(10));
    rec.TIME = timeField(row[QslCol::TIME], row[QslCol::FLAGS]);
    rec.RST = rstField(cell(QslCol::HRS), cell(QslCol::MRS));
    rec.MHZ = rightAlignedField(cell(QslCol::MHZ), 4);
    rec.MODE = cell(QslCol::MODE);
    rec.POWER = rightAlignedField(cell(QslCol::POWER), 3);
    rec.JCC = cell(QslCol::JCC);
    rec.GL = cell(QslCol::GL);
    rec.FLAGS = cell(QslCol::FLAGS);
    rec.PRESETS = cell(QslCol::PRESETS);
    rec.DESIGN = design + design;
    rec.POSTAL = cell(QslCol::POSTAL);
    rec.QTH1 = cell(QslCol::QTH1);
    rec.QTH2 = cell(QslCol::QTH2);
    rec.MEMO1 = cell(QslCol::MEMO1);
    rec.MEMO2 = cell(QslCol::MEMO2);
    return rec;
}

bool isReceivedCell(const QString& callCell)
{
    return callCell.startsWith(kReceivedMark);
}

// The whole call is kept; the record's field cuts it at its width when it is written.
QString callOfCell(const QString& callCell)
{
    return TrimWide(callCell.mid(1));
}

QString bareCall(const QString& callCell)
{
    return callCell.startsWith(kReceivedMark) ? callOfCell(callCell) : TrimWide(callCell);
}

QString callCell(const QString& call, bool received)
{
    return (received ? QString(kReceivedMark) : QStringLiteral("  ")) + call;
}

bool isDeletedCell(const QString& nameCell)
{
    return nameCell.startsWith(kDeleteMark);
}

void countDeleteMarks(const ui::FlexGrid& log, int count, std::array<QString, 201>& stationItems, int removed)
{
    int marked = 0;
    QString list;
    ui::CellBuffer buf;
    // A row as loaded is read from its name field's bytes, the rows a block at a time: after a
    // sort the records lie all over the log, and asked for together they come in together.
    static const QslField& name = qslField(&QslRec::NAME);
    const LoadedRecords loaded(log);
    constexpr int kBlock = 64;
    QByteArrayView records[kBlock];
    const int last = std::min(count, log.Rows() - 1);
    for (int first = 1; first <= last; first += kBlock) {
        const int rows = std::min(kBlock, last - first + 1);
        loaded.records(first, rows, name, records);
        for (int i = 0; i < rows; ++i) {
            const int n = first + i;
            if (n == removed) continue;
            int mark = records[i].isEmpty() ? -1 : deleteMarkOfField(records[i].sliced(name.offset, name.width));
            if (mark < 0) mark = log.cellView(n, QslCol::NAME, buf).startsWith(kDeleteMark);
            if (!mark) continue;
            ++marked;
            list += sixDigits(removed > 0 && n > removed ? n - 1 : n) + u'/';
        }
    }
    stationItems[kDeletedCount] = marked > 0 ? blankNumber(marked) : QStringLiteral("0");
    stationItems[kDeletedList] = stationItems[kDeletedList2] = list;
}

int recnoOfCell(const QString& recnoCell)
{
    return plat::text::CInt(plat::text::Val(recnoCell));
}

const QslRow& logHeaderRow()
{
    static const QslRow header = {
        QStringLiteral("RecdNo"), QStringLiteral("↓ CALL"), QStringLiteral("*Name "), QStringLiteral("Card #"),
        QStringLiteral("20' DATE"), QStringLiteral("Time"), QStringLiteral("Hrs"), QStringLiteral("Mrs"),
        QStringLiteral("MHz"), QStringLiteral("Mod"), QStringLiteral("Out"), QStringLiteral("H"),
        QStringLiteral("JCC"), QStringLiteral("〒"), QStringLiteral("QTH1"), QStringLiteral("QTH2"),
        QStringLiteral("G.L"), QStringLiteral("Memo1"), QStringLiteral("Memo2"), QString(), QString(), QString(),
    };
    return header;
}

QslRow tableRow(const ui::FlexGrid& table, int row)
{
    QslRow cells;
    for (int c = 0; c < kQslRowCells; ++c) cells[c] = table.TextMatrix(row, c);
    return cells;
}

void setTableRow(ui::FlexGrid& table, int row, const QslRow& cells)
{
    table.setRowTexts(row, QStringList(cells.begin(), cells.end()));
}

void copyRowToWork(const ui::FlexGrid& table, int row, QslRow& work)
{
    for (int c = 1; c < kQslRowCells; ++c) work[c] = table.TextMatrix(row, c);
}

void prepareLogTable(ui::FlexGrid& table, int count)
{
    table.setCols(kQslRowCells);
    table.setRows(logTableRows(count));
    table.setFixedRows(1);
    table.setFixedCols(1);
    setTableRow(table, 0, logHeaderRow());
}

namespace {

// Row n of one table replaced the way the grid's own operations do it, so the row's cell
// colours and height go with the old row.
void replaceRow(ui::FlexGrid& table, int count, int n, const QStringList& cells)
{
    table.setRows(logTableRows(count));
    table.setRow(n);
    table.RemoveItem(table.Row());
    table.AddItem(QString(), table.Row());
    // The cells are set one list at a time, not through AddItem's tab-joined text, so a tab
    // inside a cell cannot push the cells after it into the wrong columns.
    table.setRowTexts(n, cells);
}

}  // namespace

bool replaceLogRow(ui::FlexGrid& log, ui::FlexGrid& copy, int count, int n, const QslRow& row)
{
    if (n < 1 || n > count) return false;
    const QStringList cells(row.begin(), row.end());
    replaceRow(log, count, n, cells);
    replaceRow(copy, count, n, cells);
    return true;
}

}  // namespace plovane
