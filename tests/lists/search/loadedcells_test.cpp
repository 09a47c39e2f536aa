// The searches over a log just loaded read its records' bytes, making no cell: they find what
// they find over the same log once every cell has been made (decoded), for every kind of field
// content, a list filled from that log shows in every cell what its text is, and the start-up's
// summary of the log is what it is over the decoded cells.
#include "lifecycle/logsummary.h"
#include "lists/search/scan.h"
#include "store/listfill.h"
#include "platform/text/cp932.h"
#include "platform/text/narrow.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "qstring_print.h"
#include "store/logtables.h"
#include "temp_drive.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

using namespace plovane;
using namespace plovane::listsearch;

namespace {

// Record fields given as the bytes stored (CP932), each padded with blanks to its width.
struct Fields {
    QByteArray call = "JA1ABC", name = "Taro", date = "2021/05/01", time = "09:05J", rst = "59 57 ", mhz = " 430",
               mode = "FM", jcc = "100101", flags = "XXCJPJ", qth1 = "", memo1 = "";
};

QByteArray recordBytes(const Fields& f)
{
    QslRec plain;
    plain.CARDNO = QStringLiteral("000001");
    plain.POWER = QStringLiteral(" 50");
    plain.DESIGN = QStringLiteral("AA");
    plain.POSTAL = QStringLiteral("100-0001");
    QByteArray record = encodeQslRec(plain);
    const std::pair<QString QslRec::*, const QByteArray*> given[] = {
        {&QslRec::CALL, &f.call}, {&QslRec::NAME, &f.name}, {&QslRec::DATE, &f.date}, {&QslRec::TIME, &f.time},
        {&QslRec::RST, &f.rst},   {&QslRec::MHZ, &f.mhz},   {&QslRec::MODE, &f.mode}, {&QslRec::JCC, &f.jcc},
        {&QslRec::FLAGS, &f.flags}, {&QslRec::QTH1, &f.qth1}, {&QslRec::MEMO1, &f.memo1},
    };
    for (const auto& [member, bytes] : given)
        for (const QslField& field : kQslFields)
            if (field.member == member)
                record.replace(field.offset, field.width, (*bytes + QByteArray(field.width, ' ')).left(field.width));
    return record;
}

// Every kind of content a field of a real log holds.
std::vector<QByteArray> variedRecords()
{
    std::vector<Fields> f(14);
    f[1].call = "JH1BSY", f[1].flags = "UXCJPJ";
    f[2].call = "jh1bsy/p", f[2].name = "\x8E\x52\x93\x63";                      // 山田
    f[3].call = "\x82\x69\x82\x67\x82\x50\x82\x61", f[3].name = "*\x8E\x52";    // ＪＨ１Ｂ, deleted
    f[4].call = "\x82\x8A\x82\x88\x82\x50\x82\x82", f[4].flags = "UXCJPJ";      // ｊｈ１ｂ
    f[5].call = "\x81\x40JH1\x81\x40", f[5].qth1 = "\x93\x8C\x8B\x9E\x93\x73";  // 　JH1　, 東京都
    f[6].call = "JH1\x82\xA0XYZ\x82", f[6].name = "\xC0\xDB\xB3";                // half a character; ﾀﾛｳ
    f[7].name = "A\x80" "B\xFD\xFE\xFF" "C", f[7].memo1 = "\x82 \x82\x7F\x85\x40";  // bytes no character is
    f[8].memo1 = "\x87\x90\xFA\x5B\x81\xE6 JH1BSY";  // one character in its NEC and IBM codes, then ASCII
    f[9].date = "2021/5/1", f[9].time = "9:5", f[9].rst = "59959";
    f[10].mhz = "   7", f[10].mode = "SSB", f[10].jcc = "110101", f[10].flags = " UXCJP";
    f[10].memo1 = "\xFA\x57Q\xFA\x57";  // ＂Q＂, the quotation marks in their IBM code
    f[11].mhz = "1200", f[11].mode = "\x82\x62\x82\x76", f[11].flags = "\x82\x55XC";  // ＣＷ
    f[12].qth1 = "\x89\xA1\x95\x6C\x8E\x73\x92\x86\x8B\xE6", f[12].jcc = "\x82\x50\x82\x4F\x82\x4F";  // 横浜市中区, １００
    f[13].call = "", f[13].name = "", f[13].qth1 = "\x81\x40";
    std::vector<QByteArray> out;
    for (const Fields& one : f) out.push_back(recordBytes(one));
    out.push_back(QByteArray(kQslRecLength, '\0'));
    return out;
}

class LoadedCells : public TempDrive {
protected:
    void SetUp() override
    {
        TempDrive::SetUp();
        QByteArray bytes;
        for (const QByteArray& r : variedRecords()) bytes += r;
        count = int(bytes.size() / kQslRecLength);
        makeFile(QStringLiteral("PLOVANE/JA1XYZQSLD.dat"), bytes);
    }

    // The tables as a start leaves them: no cell made yet.
    void load() { ASSERT_EQ(loadLogTables(QStringLiteral("C:\\PLOVANE\\JA1XYZQSLD.dat"), log, copy), count); }

    void makeEveryCell(const ui::FlexGrid& grid)
    {
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) (void)grid.cell(r, c);
    }

    ui::Application app{ui::Services{}};
    ui::Form form{app, QStringLiteral("Tables")};
    ui::FlexGrid log{form, "log"};
    ui::FlexGrid copy{form, "copy"};
    ui::FlexGrid list{form, "list"};
    int count = 0;
};

Criteria callCriterion(const char* call)
{
    Criteria c;
    c.call = QString::fromUtf8(call);
    return c;
}

TEST_F(LoadedCells, searchesOfTheLoadedLog_findWhatTheyFindOverDecodedCells)
{
    Criteria jcc, fullWidthJcc, band, mode, fullWidthMode, card;
    jcc.jcc = QStringLiteral("110101");
    fullWidthJcc.jcc = QStringLiteral("１００");
    band.mhz = QStringLiteral("7");
    mode.mode = QStringLiteral("SSB");
    fullWidthMode.mode = QStringLiteral("ＣＷ");
    card.card = QStringLiteral("U");
    const std::pair<const char*, Criteria> criteria[] = {
        {"call", callCriterion("JH1")},       {"lower-case call", callCriterion("jh1")},
        {"full-width call", callCriterion("ＪＨ１")}, {"full-width lower-case call", callCriterion("ｊｈ")},
        {"kanji call", callCriterion("あ")},     {"received mark", callCriterion("↓")},
        {"jcc", jcc}, {"full-width jcc", fullWidthJcc}, {"band", band}, {"mode", mode},
        {"full-width mode", fullWidthMode}, {"card", card},
    };
    const ColumnSearch columns[] = {
        {QslCol::CALL, QStringLiteral("JH1BSY"), true, true}, {QslCol::CALL, QStringLiteral("h1b"), false, true},
        {QslCol::CALL, QStringLiteral("ｈ１"), false, true},    {QslCol::NAME, QStringLiteral("山田"), true, true},
        {QslCol::NAME, QStringLiteral("ﾀ"), false, true},      {QslCol::NAME, QStringLiteral("・"), false, true},
        {QslCol::QTH1, QStringLiteral("都"), false, true},     {QslCol::MEMO1, QStringLiteral("∵"), false, true},
        {QslCol::MEMO1, QStringLiteral("jh1"), false, true},  {QslCol::JCC, QStringLiteral("１００"), true, true},
        {QslCol::MHZ, QStringLiteral("120"), false, true},
    };
    const YearFilter year{true, 2021};
    const auto results = [&] {
        std::vector<std::vector<int>> out;
        for (const auto& [what, c] : criteria) out.push_back(criteriaHits(copy, {1, count}, c, {}));
        for (const ColumnSearch& s : columns) out.push_back(columnHits(copy, {1, count}, s));
        out.push_back(criteriaHits(copy, {1, count}, card, year));
        out.push_back({highestCard(copy, ScanRange{1, count})});
        return out;
    };
    load();
    const std::vector<std::vector<int>> fromBytes = results();
    makeEveryCell(copy);
    const std::vector<std::vector<int>> fromCells = results();
    ASSERT_EQ(fromBytes.size(), fromCells.size());
    for (size_t i = 0; i < fromBytes.size(); ++i)
        EXPECT_EQ(fromBytes[i], fromCells[i]) << "search " << i
                                              << (i < std::size(criteria) ? criteria[i].first : " (column, year, card)");
    // A few the log is made for, so that the comparison above compares hits.
    EXPECT_EQ(fromCells[0], (std::vector<int>{2, 3, 6, 7}));
    EXPECT_EQ(fromCells[2], (std::vector<int>{4, 5}));
    EXPECT_EQ(fromCells[3], (std::vector<int>{4, 5}));
    EXPECT_EQ(fromCells[std::size(criteria) + 8], (std::vector<int>{9}));
}

// The start-up's summary (deleted records, highest card, first and oldest year) reads the
// loaded log without making its cells: the same as over the cells made, with card numbers,
// delete marks and dates of every form.
TEST_F(LoadedCells, summaryOfTheLoadedLog_isTheSummaryOverDecodedCells)
{
    const auto withField = [](QByteArray record, QString QslRec::*member, const QByteArray& bytes) {
        for (const QslField& field : kQslFields)
            if (field.member == member) record.replace(field.offset, field.width, (bytes + QByteArray(field.width, ' ')).left(field.width));
        return record;
    };
    QByteArray bytes;
    for (const QByteArray& r : variedRecords()) bytes += r;
    const std::pair<const char*, const char*> cardsAndNames[] = {
        {"000120", " *Taro"}, {"  77", "\x81\x40*\x8E\x52"}, {"\x82\x50\x82\x4F", "Ta*ro"},  // 　*山, card １０
        {"12A", "*"},        {"999999x", ""},               {"CardNO", "\x81\x96X"},             // ＊X
    };
    const char* const dates[] = {"2022/01/01", "1999/12/31", "99/1/2", "\x82\x50\x82\x58\x82\x58", "", "1999 12"};
    for (size_t i = 0; i < std::size(cardsAndNames); ++i) {
        QByteArray record = recordBytes(Fields{});
        record = withField(record, &QslRec::CARDNO, cardsAndNames[i].first);
        record = withField(record, &QslRec::NAME, cardsAndNames[i].second);
        bytes += withField(record, &QslRec::DATE, dates[i]);
    }
    count = int(bytes.size() / kQslRecLength);
    makeFile(QStringLiteral("PLOVANE/JA1XYZQSLD.dat"), bytes);
    const auto fields = [](const lifecycle::LogSummary& s) {
        return QStringList{QString::number(s.deleted), s.deletedList, s.lastCard, s.firstYear, s.oldestYear};
    };
    load();
    const QStringList fromBytes = fields(lifecycle::summariseLog(log, count));
    makeEveryCell(log);
    const QStringList fromCells = fields(lifecycle::summariseLog(log, count));
    EXPECT_EQ(fromBytes, fromCells);
    // Record 4 and the names marked after blanks, half- or full-width; the card field is six
    // bytes; the record of zero bytes has the lowest year.
    EXPECT_EQ(fromCells, (QStringList{"4", "000004/000016/000017/000019/", "999999", "2021", QString(4, QChar(0))}));
}

// The ways a list is filled from the log: the search's two row styles, and every cell rule a
// list may give a column (each in all columns), numbered by record or by place.
struct Fill {
    std::string name;
    std::function<void(ui::FlexGrid& list, const ui::FlexGrid& log, const std::vector<int>& records)> fill;
};

std::vector<Fill> everyFill()
{
    std::vector<Fill> out;
    for (const RowStyle style : {RowStyle::Listing, RowStyle::Hit})
        out.push_back({style == RowStyle::Hit ? "hit rows" : "listing rows", [style](auto& list, auto& log, auto& records) {
                           fillList(list, log, records, style, {.byRecord = style == RowStyle::Listing});
                       }});
    for (int r = 0; r <= int(CellRule::CallMarked); ++r) {
        ListColumns columns;
        columns.fill(CellRule(r));
        const ListNumbering numbering{.byRecord = r % 2 == 0, .offset = 98};
        out.push_back({"rule " + std::to_string(r), [columns, numbering](auto& list, auto& log, auto& records) {
                           list.setRows(1);
                           list.setCols(kQslRowCells);
                           list.setRows(int(records.size()) + 1);
                           listRecords(list, 1, log, records, columns, numbering);
                       }});
    }
    return out;
}

// What a list filled from the loaded log shows: each cell read without being made is its text,
// also over table cells written since the load with blanks around them.
TEST_F(LoadedCells, listOfTheLoadedLog_viewOfEveryCell_isItsText)
{
    std::vector<int> records;
    for (int n = count; n >= 1; --n) records.push_back(n);
    for (const Fill& f : everyFill()) {
        load();
        const std::pair<int, const char*> written[] = {
            {QslCol::CALL, " \u2193JA1ABC "}, {QslCol::NAME, " *Taro"}, {QslCol::DATE, "\u30002021/05/01 "},
            {QslCol::TIME, " 09:05"}, {QslCol::HRS, " 599"}, {QslCol::DESIGN, "\u3000A"}, {QslCol::MEMO1, "\u3000memo "},
        };
        for (const auto& [col, text] : written) log.setTextMatrix(4, col, QString::fromUtf8(text));
        log.setTextMatrix(5, QslCol::CALL, QStringLiteral("JA1ABC"));
        f.fill(list, log, records);
        ui::CellBuffer buf;
        std::vector<QString> views;
        for (int r = 1; r < list.Rows(); ++r)
            for (int c = 0; c < list.Cols(); ++c) views.push_back(list.cellView(r, c, buf).toString());
        size_t i = 0;
        for (int r = 1; r < list.Rows(); ++r)
            for (int c = 0; c < list.Cols(); ++c)
                EXPECT_EQ(views[i++], list.TextMatrix(r, c)) << f.name << ", row " << r << ", column " << c;
    }
}

// The text search passes over cells whose fields hold no piece of the text: never a cell that
// contains it, whatever the text (made numbers, dates and times, marks, kana, a row written since
// the load) however the list makes its cells, also once the table's number columns are written
// anew (as texts, one there a text no record holds, or as a column of numbers made when read, as
// a date sort renumbers them), and it still passes over cells then.
TEST_F(LoadedCells, cellsPassedOverByTheTextSearch_doNotHoldTheText)
{
    std::vector<int> records;
    for (int n = 1; n <= count; ++n) records.push_back(n);
    const char* const texts[] = {"JH1", "JH1BSY", "h1b", "SSB", "000012", "000003", "21/05/01", "05/01", "9:05",
                                 "21/5/1", "59", "A", "1200", "UXC", " J", "↓", "↓JH", "山", "ＪＨ", "・", "ZZ9", "Z9Z",
                                 "00:00", "R7Q", " 15", "000100", " 11", "110", "Taro", "J", "X", "FM", "XCJ", " 0000",
                                 "JH1B", "jh1b", "6XC", "CW", "\"Q\"", "Q\"", "100", "山田", "A・B"};
    // The record numbers blank-led, as a column of numbers made when read (the date sort's way).
    const ui::NumberText blankLed = [](int n, char16_t* out) {
        const QString text = QStringLiteral("%1").arg(n, 6);
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        return QStringView(out, text.size());
    };
    for (const int renumbering : {0, 1, 2})
    for (const Fill& f : everyFill()) {
        const bool renumbered = renumbering == 1;
        load();
        log.setTextMatrix(12, QslCol::CALL, QStringLiteral("  ZZ9ZZZ"));
        if (renumbering == 2) log.setColumnNumbers(QslCol::RECNO, 1, count, blankLed);
        if (renumbered) {
            std::vector<QString> listNumbers, recordNumbers;
            for (int k = 1; k <= count; ++k) {
                listNumbers.push_back(sixDigits(count + 1 - k));
                recordNumbers.push_back(k == 7   ? QStringLiteral("R7Q")
                                        : k == 10 ? QStringLiteral("４")
                                                 : QStringLiteral("%1").arg(count + 1 - k, 6));
            }
            log.setColumnTexts(QslCol::LISTNO, 1, std::move(listNumbers));
            log.setColumnTexts(QslCol::RECNO, 1, std::move(recordNumbers));
        }
        f.fill(list, log, records);
        // A row read narrowed as it stands (no full-width form in any cell) is read by the text.
        const std::vector<int> wide = list.rowsThatMayHoldWideAscii(1, list.Rows() - 1);
        for (int r = 1; r < list.Rows(); ++r)
            for (int c = 0; c < list.Cols(); ++c)
                if (plat::text::HoldsWideAscii(list.cell(r, c)))
                    EXPECT_TRUE(std::count(wide.begin(), wide.end(), r)) << f.name << ": row " << r << ", column " << c;
        // and a record of ASCII alone is such a row.
        EXPECT_FALSE(std::count(wide.begin(), wide.end(), 1)) << f.name;
        for (const char* t : texts) {
            const QString text = QString::fromUtf8(t);
            std::vector<std::pair<int, int>> mayHold;
            for (const auto& [r, cols] : list.cellsThatMayHold(1, list.Rows() - 1, text))
                for (int c = 0; c < list.Cols(); ++c)
                    if (cols >> c & 1) mayHold.emplace_back(r, c);
            for (int r = 1; r < list.Rows(); ++r)
                for (int c = 0; c < list.Cols(); ++c)
                    if (list.cell(r, c).contains(text)) {
                        EXPECT_TRUE(std::count(mayHold.begin(), mayHold.end(), std::pair(r, c)))
                            << f.name << ": " << t << " in row " << r << ", column " << c;
                    }
            // Read narrowed (the text narrowed too), a cell holding the text in either width or
            // in both is among those told.
            const QString narrowed = plat::text::NarrowAscii(text);
            std::vector<std::pair<int, int>> mayHoldNarrowed;
            std::vector<int> narrowedRows;
            for (const auto& [r, cols] : list.cellsThatMayHoldNarrowed(1, list.Rows() - 1, narrowed)) {
                narrowedRows.push_back(r);
                for (int c = 0; c < list.Cols(); ++c)
                    if (cols >> c & 1) mayHoldNarrowed.emplace_back(r, c);
            }
            for (int r = 1; r < list.Rows(); ++r)
                for (int c = 0; c < list.Cols(); ++c)
                    if (plat::text::NarrowAscii(list.cell(r, c)).contains(narrowed)) {
                        EXPECT_TRUE(std::count(mayHoldNarrowed.begin(), mayHoldNarrowed.end(), std::pair(r, c)))
                            << f.name << ": " << t << " narrowed in row " << r << ", column " << c;
                    }
            // The rows holding it in neither width are passed over, and a full-width record is
            // read only in the column holding it.
            if (f.name == "listing rows" && narrowed == u"JH1B") {
                EXPECT_EQ(narrowedRows, (std::vector<int>{2, 4, 9, 12}));
                std::vector<int> colsOfWideRow;
                for (const auto& [r, c] : mayHoldNarrowed)
                    if (r == 4) colsOfWideRow.push_back(c);
                EXPECT_EQ(colsOfWideRow, (std::vector<int>{QslCol::CALL}));
            }
            // In the listing: each record holding its bytes, in the one column made of the
            // field that holds them, and the row written.
            if (f.name != "listing rows") continue;
            const auto cellsOf = [&](int row) {
                std::vector<int> cols;
                for (const auto& [r, c] : mayHold)
                    if (r == row) cols.push_back(c);
                return cols;
            };
            std::vector<int> rows;
            for (const auto& [r, c] : mayHold)
                if (rows.empty() || rows.back() != r) rows.push_back(r);
            EXPECT_TRUE(std::count(mayHold.begin(), mayHold.end(), std::pair(12, int(QslCol::CALL)))) << t;
            if (text == u"JH1BSY") {
                EXPECT_EQ(rows, (std::vector<int>{2, 9, 12}));
                EXPECT_EQ(cellsOf(2), (std::vector<int>{QslCol::CALL}));
                EXPECT_EQ(cellsOf(9), (std::vector<int>{QslCol::MEMO1}));
            }
            if (text == u"R7Q") {
                EXPECT_EQ(rows, (renumbered ? std::vector<int>{7, 12} : std::vector<int>{12}));
                if (renumbered) EXPECT_EQ(cellsOf(7), (std::vector<int>{QslCol::RECNO}));
            }
        }
    }
}


// A text made only of digits, "/", ":", "-" and blanks may lie in a number, a date or a time the
// list or the table makes, and in any field: the text search's hits, read from the cells told
// that may hold it, are the hits of the plain pass over every cell, in either width, over fields
// holding such texts in every form and cells of every rule (dates and times cut, formatted or as
// stored, numbers by place or by record), also once the table's numbers are written anew; and it
// still passes over a record holding no piece of the text.
TEST_F(LoadedCells, textOfNumberCharacters_hitsOfTheCellsTold_areThoseOfThePlainPass)
{
    const auto withField = [](QByteArray record, QString QslRec::*member, const char* text) {
        const QByteArray bytes = plat::text::toCp932(QString::fromUtf8(text));
        const QslField& field = qslField(member);
        record.replace(field.offset, field.width, (bytes + QByteArray(field.width, ' ')).left(field.width));
        return record;
    };
    Fields odd, dashed, blanks;
    odd.date = "21/5/1", odd.time = "9:5", odd.memo1 = "1-2 3:4 2021/05/01 09:05", odd.rst = "59959";
    dashed.date = "2021-05-01", dashed.time = "21:00U", dashed.call = "7J1-2", dashed.name = "1 2";
    blanks.call = "  12", blanks.mhz = "  12", blanks.mode = "1:2", blanks.jcc = "12-3";
    QByteArray bytes = recordBytes(Fields{});
    bytes += withField(recordBytes(Fields{}), &QslRec::QTH1, "千代田区１－２");
    bytes += recordBytes(odd);
    bytes += recordBytes(dashed);
    bytes += withField(withField(recordBytes(blanks), &QslRec::CARDNO, "  77"), &QslRec::MEMO2, "１２:３４ ０９：０５");
    bytes += withField(withField(recordBytes(Fields{}), &QslRec::DATE, "２０２１／"), &QslRec::TIME, "０９：０５");
    bytes += withField(recordBytes(Fields{}), &QslRec::QTH2, "1-2-3 4");
    count = int(bytes.size() / kQslRecLength);
    makeFile(QStringLiteral("PLOVANE/JA1XYZQSLD.dat"), bytes);
    const char* const texts[] = {"1-2", "1", "12", "2", "0", "-", "/", ":", " ", "  ", " 1", " 12", "1 2", "2 3",
                                 "2021/05/01", "2021/5/1", "21/05/01", "21/05", "2021", "05/01 ", "/0", "/05/",
                                 "09:05", "9:05", "9:5", "21:00", ":0", "0:", "0-0", "-0", "100-0001", "100-", "-2-",
                                 "000001", "000003", "00000", "000", " 50", "50", "599", "59", " 59", "77", " 77",
                                 "4 2021", "3:4 ", "1-2 3:4 2021/05/01 09:05", "12:34", "12:34 09:05", " 7", "1:2",
                                 "12-3", "１－２", "１２", "２０２１", "１２:３４", "０９：０５", "1－2", "３ 4"};
    const ui::NumberText blankLed = [](int n, char16_t* out) {
        const QString text = QStringLiteral("%1").arg(n, 6);
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        return QStringView(out, text.size());
    };
    std::vector<Fill> fills = everyFill();
    for (const CellRule rule : {CellRule::RecordPlain, CellRule::CardFormatted}) {
        ListColumns columns;
        columns.fill(rule);
        fills.push_back({"rule " + std::to_string(int(rule)), [columns](auto& list, auto& log, auto& records) {
                             list.setRows(1);
                             list.setCols(kQslRowCells);
                             list.setRows(int(records.size()) + 1);
                             listRecords(list, 1, log, records, columns, ListNumbering{.offset = 9});
                         }});
    }
    std::vector<int> records;
    for (int n = 1; n <= count; ++n) records.push_back(n);
    for (const int renumbering : {0, 1, 2})
    for (const Fill& f : fills) {
        load();
        if (renumbering == 2) log.setColumnNumbers(QslCol::RECNO, 1, count, blankLed);
        if (renumbering == 1) {
            std::vector<QString> listNumbers, recordNumbers;
            for (int k = 1; k <= count; ++k) {
                listNumbers.push_back(sixDigits(count + 1 - k));
                recordNumbers.push_back(QStringLiteral("%1").arg(count + 1 - k, 6));
            }
            log.setColumnTexts(QslCol::LISTNO, 1, std::move(listNumbers));
            log.setColumnTexts(QslCol::RECNO, 1, std::move(recordNumbers));
        }
        f.fill(list, log, records);
        for (const char* t : texts) {
            const QString text = QString::fromUtf8(t);
            const QString narrowed = plat::text::NarrowAscii(text);
            using Hits = std::vector<std::pair<int, int>>;
            Hits told, toldNarrowed, plain, plainNarrowed;
            ui::CellBuffer buf;
            for (const auto& [r, cols] : list.cellsThatMayHold(1, list.Rows() - 1, text))
                for (int c = 0; c < list.Cols(); ++c)
                    if ((cols >> c & 1) && list.cellView(r, c, buf).contains(text)) told.emplace_back(r, c);
            for (const auto& [r, cols] : list.cellsThatMayHoldNarrowed(1, list.Rows() - 1, narrowed))
                for (int c = 0; c < list.Cols(); ++c)
                    if ((cols >> c & 1) && plat::text::NarrowAscii(list.cellView(r, c, buf).toString()).contains(narrowed))
                        toldNarrowed.emplace_back(r, c);
            for (int r = 1; r < list.Rows(); ++r)
                for (int c = 0; c < list.Cols(); ++c) {
                    if (list.cell(r, c).contains(text)) plain.emplace_back(r, c);
                    if (plat::text::NarrowAscii(list.cell(r, c)).contains(narrowed)) plainNarrowed.emplace_back(r, c);
                }
            EXPECT_EQ(told, plain) << f.name << ", renumbering " << renumbering << ": " << t;
            EXPECT_EQ(toldNarrowed, plainNarrowed) << f.name << ", renumbering " << renumbering << ": " << t << " narrowed";
            // The first record, plain ASCII with its date and time as the cells show them, holds
            // no "1-2" and no "12" in any form: its row is passed over.
            if (renumbering == 0 && f.name == "listing rows" && (narrowed == u"1-2" || narrowed == u"12")) {
                const auto rowOne = [](const std::vector<ui::FlexGrid::RowCols>& rows) {
                    return std::any_of(rows.begin(), rows.end(), [](const auto& rc) { return rc.row == 1 && rc.cols != 0; });
                };
                EXPECT_FALSE(rowOne(list.cellsThatMayHold(1, list.Rows() - 1, text))) << t;
                EXPECT_FALSE(rowOne(list.cellsThatMayHoldNarrowed(1, list.Rows() - 1, narrowed))) << t;
            }
        }
    }
    // A few hits the log is made for, so that the comparison above compares hits.
    fills.front().fill(list, log, records);
    std::vector<int> rowsOfOneTwo;
    for (int r = 1; r < list.Rows(); ++r)
        for (int c = 0; c < list.Cols(); ++c)
            if (plat::text::NarrowAscii(list.cell(r, c)).contains(u"1-2")) rowsOfOneTwo.push_back(r);
    EXPECT_EQ(rowsOfOneTwo, (std::vector<int>{2, 3, 4, 7}));
}

}  // namespace
