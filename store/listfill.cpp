// The one filler of the lists made from a log table or read from the log file, and the rules of
// their cells.
#include "store/listfill.h"

#include "platform/text/cp932.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace plovane {

using namespace plat::text;

namespace {

bool isWideBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// Most cells of a log table are stored trimmed already: those are shared as they are.
QString trimmed(const QString& text)
{
    if (text.isEmpty() || (text.front() != u' ' && text.back() != u' ')) return text;
    return Trim(text);
}

QString trimmedWide(const QString& text)
{
    if (text.isEmpty() || (!isWideBlank(text.front()) && !isWideBlank(text.back()))) return text;
    return TrimWide(text);
}

// Str(n) of a number 0 and up, " 12", written into out (room for 12) without making a text; its
// length, 0 for a negative number.
int strDigitsInto(int n, char16_t* out)
{
    if (n < 0) return 0;
    char16_t text[12];
    int at = 12;
    do {
        text[--at] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    text[--at] = u' ';
    std::copy(text + at, text + 12, out);
    return 12 - at;
}

// Str(n) of a whole number, made without the runtime's formatting where it can.
QString intStr(int n)
{
    char16_t text[12];
    const int length = strDigitsInto(n, text);
    return length ? QString(reinterpret_cast<const QChar*>(text), length) : Str(n);
}

bool isCutDate(QStringView piece) { return piece.size() == 8 && piece[2] == u'/' && piece[5] == u'/'; }
bool isCutTime(QStringView text) { return text.size() == 5 && text[2] == u':'; }

QStringView cutDate(QStringView cell) { return cell.size() < 3 ? QStringView() : cell.sliced(2).left(8); }

// mark (one or two characters) before text, built in buf; text may lie in buf itself.
bool markedInto(QStringView text, QStringView mark, ui::CellBuffer& buf, QStringView& out)
{
    const qsizetype length = mark.size() + text.size();
    if (length > ui::CellBuffer::kRoom) return false;
    std::memmove(buf.text + mark.size(), text.data(), size_t(text.size()) * sizeof(char16_t));
    std::copy(mark.utf16(), mark.utf16() + mark.size(), buf.text);
    out = QStringView(buf.text, length);
    return true;
}

// A piece of the log file as rows laid out as the log tables' rows, every field whole as stored
// (listFileRecords says how), read as a table: a record number's row, a cell or a view of it.
class FileRows {
public:
    FileRows(std::shared_ptr<const LogRecords> records, int first)
        : records_(std::move(records)), first_(first), count_(records_ ? int(records_->bytes().size() / kQslRecLength) : 0) {}

    QString cell(int recno, int col) const
    {
        ui::CellBuffer buf;
        return cellView(recno, col, buf).toString();
    }

    QStringView cellView(int recno, int col, ui::CellBuffer& buf) const
    {
        static_assert(kQslRecLength + 1 <= ui::CellBuffer::kRoom, "a field and a mark fit in the buffer");
        static const std::array<int, kQslRowCells> offsets = fieldOffsets(), widths = fieldWidths();
        static const int flags = qslField(&QslRec::FLAGS).offset;
        const char* record = recordAt(recno);
        const int width = widths[size_t(col)];
        if (col == QslCol::CALL) {
            buf.text[0] = record && record[flags] == 'U' ? kReceivedMark : u'\u3000';
            const int n = record ? plat::text::fromCp932Into(record + offsets[size_t(col)], width, buf.text + 1) : 0;
            return QStringView(buf.text, n + 1);
        }
        if (!record || width == 0) return {};
        const QStringView field(buf.text, plat::text::fromCp932Into(record + offsets[size_t(col)], width, buf.text));
        if (col == QslCol::HRS) return rstParts(field).first;
        if (col == QslCol::MRS) return rstParts(field).second;
        return field;
    }

    ui::ColumnBits mayHold(int, QStringView) const { return ui::kAllColumns; }
    ui::ColumnBits mayHoldNarrowed(int, QStringView) const { return ui::kAllColumns; }
    // Every call cell begins with an ideographic space.
    bool mayHoldWideAscii(int) const { return true; }

private:
    const char* recordAt(int recno) const
    {
        const int i = recno - first_;
        return i >= 0 && i < count_ ? records_->bytes().data() + qsizetype(i) * kQslRecLength : nullptr;
    }

    // The record's field each column shows (none for the two number columns).
    static std::array<QString QslRec::*, kQslRowCells> fieldsOfColumns()
    {
        std::array<QString QslRec::*, kQslRowCells> f{};
        f[QslCol::CALL] = &QslRec::CALL, f[QslCol::NAME] = &QslRec::NAME, f[QslCol::CARDNO] = &QslRec::CARDNO;
        f[QslCol::DATE] = &QslRec::DATE, f[QslCol::TIME] = &QslRec::TIME, f[QslCol::HRS] = &QslRec::RST;
        f[QslCol::MRS] = &QslRec::RST, f[QslCol::MHZ] = &QslRec::MHZ, f[QslCol::MODE] = &QslRec::MODE;
        f[QslCol::POWER] = &QslRec::POWER, f[QslCol::DESIGN] = &QslRec::DESIGN, f[QslCol::JCC] = &QslRec::JCC;
        f[QslCol::POSTAL] = &QslRec::POSTAL, f[QslCol::QTH1] = &QslRec::QTH1, f[QslCol::QTH2] = &QslRec::QTH2;
        f[QslCol::GL] = &QslRec::GL, f[QslCol::MEMO1] = &QslRec::MEMO1, f[QslCol::MEMO2] = &QslRec::MEMO2;
        f[QslCol::FLAGS] = &QslRec::FLAGS, f[QslCol::PRESETS] = &QslRec::PRESETS;
        return f;
    }
    static std::array<int, kQslRowCells> fieldOffsets()
    {
        std::array<int, kQslRowCells> out{};
        const auto fields = fieldsOfColumns();
        for (size_t c = 0; c < out.size(); ++c) out[c] = fields[c] ? qslField(fields[c]).offset : 0;
        return out;
    }
    static std::array<int, kQslRowCells> fieldWidths()
    {
        std::array<int, kQslRowCells> out{};
        const auto fields = fieldsOfColumns();
        for (size_t c = 0; c < out.size(); ++c) out[c] = fields[c] ? qslField(fields[c]).width : 0;
        return out;
    }

    const std::shared_ptr<const LogRecords> records_;
    const int first_, count_;
};

// The rows of a list: records of a table, each cell made by its column's rule when first read,
// from the table as it stood when the list was filled.
template <class Table>
class ListedRecords : public ui::CellSource {
public:
    ListedRecords(Table table, std::vector<int> records, int from, int count,
                  const ListColumns& columns, ListNumbering numbering)
        : table_(std::move(table)), records_(std::move(records)), from_(from), count_(count), columns_(columns),
          numbering_(numbering), numberCols_(colsOf({CellRule::Number})), numberBlankLedCols_(colsOf({CellRule::NumberBlankLed})),
          recordCols_(colsOf({CellRule::RecordBlankLed, CellRule::RecordPlain})),
          markedCols_(colsOf({CellRule::NameMarked, CellRule::CallMarked})),
          formattedCols_(colsOf({CellRule::DateFormatted, CellRule::TimeFormatted, CellRule::CardFormatted})),
          pieceCols_(~(colsOf({CellRule::None}) | numberCols_ | numberBlankLedCols_ | recordCols_)) {}

    int rows() const override { return count_; }
    int cols() const override { return kQslRowCells; }

    QString text(int row, int col) const override
    {
        const int recno = recordAt(row);
        const CellRule rule = columns_[size_t(col)];
        switch (rule) {
            case CellRule::None: return {};
            case CellRule::Number: {
                const int number = numbering_.of(row, recno);
                // The table's own number cell, shared when it is the same text.
                if (numbering_.byRecord) {
                    decltype(auto) own = table_.cell(recno, QslCol::LISTNO);
                    if (isSixDigitsOf(own, number)) return own;
                }
                return sixDigits(number);
            }
            case CellRule::NumberBlankLed: return intStr(numbering_.of(row, recno));
            case CellRule::RecordBlankLed: return intStr(recno);
            case CellRule::RecordPlain: return QString::number(recno);
            default: return listCell(rule, table_.cell(recno, col), recno, numbering_.of(row, recno));
        }
    }

    // The same as a view of the table's cell, or built in buf: a date or time that has to be
    // formatted is left to text().
    bool view(int row, int col, ui::CellBuffer& buf, QStringView& out) const override
    {
        const int recno = recordAt(row);
        const CellRule rule = columns_[size_t(col)];
        switch (rule) {
            case CellRule::None: out = QStringView(); return true;
            case CellRule::Number:
                if (!sixDigitsInto(numbering_.of(row, recno), buf.text)) return false;
                out = QStringView(buf.text, 6);
                return true;
            case CellRule::NumberBlankLed:
            case CellRule::RecordBlankLed:
            case CellRule::RecordPlain: {
                const int length = strDigitsInto(rule == CellRule::NumberBlankLed ? numbering_.of(row, recno) : recno, buf.text);
                if (!length) return false;
                // Without the blank Str puts before the digits.
                out = rule == CellRule::RecordPlain ? QStringView(buf.text + 1, length - 1) : QStringView(buf.text, length);
                return true;
            }
            default: break;
        }
        const QStringView stored = table_.cellView(recno, col, buf);
        switch (rule) {
            case CellRule::Stored: out = stored; return true;
            case CellRule::Trimmed: out = TrimView(stored); return true;
            case CellRule::TrimmedWide: out = TrimWideView(stored); return true;
            case CellRule::DateCut: out = cutDate(stored); return true;
            case CellRule::DateCutWide: out = cutDate(TrimWideView(stored)); return true;
            case CellRule::DateFormatted:
                if (!isCutDate(cutDate(stored))) return false;
                out = cutDate(stored);
                return true;
            case CellRule::TimeCut: out = stored.left(5); return true;
            case CellRule::TimeCutTrimmed: out = TrimView(stored.left(5)); return true;
            case CellRule::TimeFormatted:
                if (!isCutTime(stored)) return false;
                out = stored;
                return true;
            case CellRule::ReportCutTrimmed: out = TrimView(stored.left(3)); return true;
            case CellRule::ReportCutWide: out = TrimWideView(stored).left(3); return true;
            case CellRule::FirstLetter: out = stored.left(1); return true;
            case CellRule::FirstLetterWide: out = TrimWideView(stored).left(1); return true;
            case CellRule::NameMarked: {
                const QStringView name = TrimView(stored);
                if (name.startsWith(kDeleteMark)) {
                    out = name;
                    return true;
                }
                return markedInto(name, u" ", buf, out);
            }
            case CellRule::CallMarked: {
                const QStringView call = TrimView(stored);
                if (call.startsWith(kReceivedMark)) {
                    out = call;
                    return true;
                }
                return markedInto(call, u"  ", buf, out);
            }
            default: return false;
        }
    }

    // Every cell is a piece of the table's cell of its record in the same column, after a mark
    // (blanks, which a text held only there begins with), or that cell formatted as a date, a
    // time or a card number, or a number made here (digits, "/", ":", "-" and blanks): the table
    // tells for the pieces, the numbers are looked at here.
    ui::ColumnBits colsThatMayHold(int row, QStringView text) const override
    {
        if (text.isEmpty()) return ui::kAllColumns;
        return colsThatMayHold(row, text, table_.mayHold(recordAt(row), text));
    }
    // The same read narrowed: the marks and the numbers made here are ASCII, so only the table's
    // answer differs.
    ui::ColumnBits colsThatMayHoldNarrowed(int row, QStringView text) const override
    {
        if (text.isEmpty()) return ui::kAllColumns;
        return colsThatMayHold(row, text, table_.mayHoldNarrowed(recordAt(row), text));
    }

    // The marks and the numbers made here are no full-width forms: only the table's cells may hold one.
    bool mayHoldWideAscii(int row) const override { return table_.mayHoldWideAscii(recordAt(row)); }

private:
    // The columns of the row that may hold text, the table's cell of its record in each column
    // told by fromTable.
    ui::ColumnBits colsThatMayHold(int row, QStringView text, ui::ColumnBits fromTable) const
    {
        const int recno = recordAt(row);
        ui::ColumnBits out = fromTable & pieceCols_;
        if (text[0] == u' ') out |= markedCols_;
        if (!std::all_of(text.begin(), text.end(), [](QChar c) { return isMadeCharacter(c); })) return out;
        out |= formattedCols_;
        const int place = numbering_.of(row, recno);
        char16_t number[12];
        // A number that has no text made here (length 0) may hold anything.
        const auto mayHoldNumber = [&](int length) { return length == 0 || QStringView(number, length).contains(text); };
        if (numberCols_ && mayHoldNumber(sixDigitsInto(place, number) ? 6 : 0)) out |= numberCols_;
        if (numberBlankLedCols_ && mayHoldNumber(strDigitsInto(place, number))) out |= numberBlankLedCols_;
        if (recordCols_ && mayHoldNumber(strDigitsInto(recno, number))) out |= recordCols_;
        return out;
    }

    int recordAt(int row) const { return records_.empty() ? from_ + row : records_[size_t(row)]; }
    ui::ColumnBits colsOf(std::initializer_list<CellRule> rules) const
    {
        ui::ColumnBits out = 0;
        for (size_t c = 0; c < columns_.size(); ++c)
            if (std::find(rules.begin(), rules.end(), columns_[c]) != rules.end()) out |= ui::ColumnBits(1) << c;
        return out;
    }
    static bool isMadeCharacter(QChar c)
    {
        return (c >= u'0' && c <= u'9') || c == u'/' || c == u':' || c == u'-' || c == u' ';
    }

    // True when text is n written as "00000#".
    static bool isSixDigitsOf(const QString& text, int n)
    {
        char16_t digits[6];
        return text.size() == 6 && sixDigitsInto(n, digits) && QStringView(text) == QStringView(digits, 6);
    }

    const Table table_;
    const std::vector<int> records_;  // empty: the records from_ .. from_ + count_ - 1
    const int from_, count_;
    const ListColumns columns_;
    const ListNumbering numbering_;
    // The columns by what their cells are made of.
    const ui::ColumnBits numberCols_, numberBlankLedCols_, recordCols_, markedCols_, formattedCols_, pieceCols_;
};

}  // namespace

QString listCell(CellRule rule, const QString& stored, int recno, int number)
{
    switch (rule) {
        case CellRule::Stored: return stored;
        case CellRule::Trimmed: return trimmed(stored);
        case CellRule::TrimmedWide: return trimmedWide(stored);
        case CellRule::None: return {};
        case CellRule::Number: return sixDigits(number);
        case CellRule::NumberBlankLed: return intStr(number);
        case CellRule::RecordBlankLed: return intStr(recno);
        case CellRule::DateCut: return Mid(stored, 3, 8);
        case CellRule::DateCutWide: return Mid(trimmedWide(stored), 3, 8);
        case CellRule::DateFormatted: {
            const QString piece = Mid(stored, 3, 8);
            return isCutDate(piece) ? piece : Format(piece, QStringLiteral("yy/mm/dd"));
        }
        case CellRule::TimeCut: return Left(stored, 5);
        case CellRule::TimeCutTrimmed: return trimmed(Left(stored, 5));
        case CellRule::TimeFormatted: return isCutTime(stored) ? stored : Format(stored, QStringLiteral("hh:nn"));
        case CellRule::ReportCutTrimmed: return trimmed(Left(stored, 3));
        case CellRule::ReportCutWide: return Left(trimmedWide(stored), 3);
        case CellRule::FirstLetter: return Left(stored, 1);
        case CellRule::FirstLetterWide: return Left(trimmedWide(stored), 1);
        case CellRule::NameMarked: {
            const QString name = trimmed(stored);
            return name.startsWith(kDeleteMark) ? name : u' ' + name;
        }
        case CellRule::CallMarked: {
            const QString call = trimmed(stored);
            return call.startsWith(kReceivedMark) ? call : QStringLiteral("  ") + call;
        }
        case CellRule::RecordPlain: return QString::number(recno);
        case CellRule::CardFormatted: return Format(stored, QStringLiteral("00000#"));
    }
    return stored;
}

void listRecords(ui::FlexGrid& list, int first, const ui::FlexGrid& table, std::vector<int> records,
                 const ListColumns& columns, ListNumbering numbering)
{
    if (records.empty()) return;
    const int count = int(records.size());
    list.setRowsFrom(first, std::make_shared<ListedRecords<ui::FlexGrid::Snapshot>>(table.snapshot(), std::move(records), 0, count,
                                                                                  columns, numbering));
}

void listRecordRange(ui::FlexGrid& list, int first, const ui::FlexGrid& table, int from, int count,
                     const ListColumns& columns, ListNumbering numbering)
{
    list.setRowsFrom(first, std::make_shared<ListedRecords<ui::FlexGrid::Snapshot>>(table.snapshot(), std::vector<int>(), from,
                                                                                  std::max(count, 0), columns, numbering));
}

void listFileRecords(ui::FlexGrid& list, int first, std::shared_ptr<const LogRecords> records, int from, int count,
                     const ListColumns& columns)
{
    list.setRowsFrom(first, std::make_shared<ListedRecords<FileRows>>(FileRows(std::move(records), std::max(from, 1)), std::vector<int>(),
                                                                      from, std::max(count, 0), columns, ListNumbering{true, 0}));
}

namespace {
template <class Source>
QslRow rowOf(const Source& one)
{
    QslRow row;
    for (int c = 0; c < kQslRowCells; ++c) row[size_t(c)] = one.text(0, c);
    return row;
}
}  // namespace

QslRow listedRecordRow(const ui::FlexGrid& table, int recno, const ListColumns& columns)
{
    return rowOf(ListedRecords<ui::FlexGrid::Snapshot>(table.snapshot(), {recno}, 0, 1, columns, {.byRecord = true}));
}

QslRow listedFileRecordRow(std::shared_ptr<const LogRecords> records, int recno, const ListColumns& columns)
{
    return rowOf(ListedRecords<FileRows>(FileRows(std::move(records), std::max(recno, 1)), std::vector<int>(), recno, 1,
                                         columns, ListNumbering{true, 0}));
}

}  // namespace plovane
