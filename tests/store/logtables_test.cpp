// Tests of the log tables: row layout, row <-> record, header, shape, row replacement and the whole-log load.
#include "store/logtables.h"

#include "store/items.h"
#include "store/logfile.h"
#include "store/logsort.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "qstring_print.h"
#include "temp_drive.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include <gtest/gtest.h>
#include <vector>

using namespace plovane;

namespace {

// A record as the writers store it: every field padded to its width, the band right-aligned.
QslRec storedRecord()
{
    // Widths can be read off the padding: the call and name take 10 each, the band 4 with its
    // digits right-aligned, and the power 3.
    QslRec rec;
    rec.CALL = QStringLiteral("JA1ABC    ");
    rec.NAME = QStringLiteral("Taro      ");
    rec.CARDNO = QStringLiteral("000012");
    rec.DATE = QStringLiteral("2021/05/01");
    rec.TIME = QStringLiteral("09:05J ");
    rec.RST = QStringLiteral("59 57 ");
    rec.MHZ = QStringLiteral(" 430");
    rec.MODE = QStringLiteral("FM ");
    rec.POWER = QStringLiteral(" 50");
    rec.JCC = QStringLiteral("100101");
    rec.GL = QStringLiteral("PM95    ");
    rec.FLAGS = QStringLiteral("XXCJPJ");
    rec.PRESETS = QStringLiteral("31415161");
    rec.DESIGN = QStringLiteral("AA");
    rec.POSTAL = QStringLiteral("100-0001");
    rec.QTH1 = QStringLiteral("東京都千代田区  ");
    rec.QTH2 = QStringLiteral("丸の内    ");
    rec.MEMO1 = QStringLiteral("memo one");
    rec.MEMO2 = QStringLiteral("memo two");
    return rec;
}

// Fills cells from column 0 in the order given, converting from UTF-8. Columns after the last one
// given stay empty.
QslRow row(std::initializer_list<const char*> cells)
{
    QslRow r;
    int c = 0;
    for (const char* cell : cells) r[c++] = QString::fromUtf8(cell);
    return r;
}

// Row number 7 appears in the first and the last cells. The call gets two blanks because the flags
// begin with X, and the name gets one leading blank. "59 57 " splits into the two reports, the
// band and power lose their padding, and the design "AA" becomes "A".
TEST(logTables, rowFromRecord_putsEveryFieldInItsColumn)
{
    const QslRow expected = row({"000007", "  JA1ABC", " Taro", "000012", "2021/05/01", "09:05", "59", "57", "430",
                                 "FM", "50", "A", "100101", "100-0001", "東京都千代田区", "丸の内", "PM95", "memo one",
                                 "memo two", "XXCJPJ", "31415161", "000007"});
    EXPECT_EQ(rowFromRecord(storedRecord(), 7), expected);
}

// change edits the stored record, and col and cell name the one cell expected of it.
struct RowCase {
    const char* what;
    std::function<void(QslRec&)> change;
    int col;
    const char* cell;
};

class rowFromRecordCases : public ::testing::TestWithParam<RowCase> {};

TEST_P(rowFromRecordCases, writesTheCellAsTheLoadDoes)
{
    QslRec rec = storedRecord();
    GetParam().change(rec);
    // Row number 1 is arbitrary: none of these cases looks at the number cells.
    EXPECT_EQ(rowFromRecord(rec, 1)[GetParam().col], QString::fromUtf8(GetParam().cell)) << GetParam().what;
}

// A leading U in the flags puts an arrow before the call; other flags give two blanks. The name's
// delete mark replaces the leading blank. A date in a short form is rewritten as "2021/05/01", but
// text that is no date stays untrimmed. The time loses its zone letter and gets a two-digit hour.
// Cases are named by index.
INSTANTIATE_TEST_SUITE_P(
    logTables, rowFromRecordCases,
    ::testing::Values(
        RowCase{"received card: arrow mark", [](QslRec& r) { r.FLAGS = "UXCJPJ"; }, QslCol::CALL, "↓JA1ABC"},
        RowCase{"not received: two blanks", [](QslRec& r) { r.FLAGS = "XXCJPJ"; }, QslCol::CALL, "  JA1ABC"},
        RowCase{"deleted name keeps its mark, no blank", [](QslRec& r) { r.NAME = "*Taro     "; }, QslCol::NAME, "*Taro"},
        RowCase{"empty name: the blank alone", [](QslRec& r) { r.NAME = "          "; }, QslCol::NAME, " "},
        RowCase{"five double-byte characters whole", [](QslRec& r) { r.NAME = "山田太郎様"; }, QslCol::NAME, " 山田太郎様"},
        RowCase{"card number as stored", [](QslRec& r) { r.CARDNO = "CardNO"; }, QslCol::CARDNO, "CardNO"},
        RowCase{"joined three-character reports: his", [](QslRec& r) { r.RST = "599579"; }, QslCol::HRS, "599"},
        RowCase{"joined three-character reports: mine", [](QslRec& r) { r.RST = "599579"; }, QslCol::MRS, "579"},
        RowCase{"two and three characters: mine", [](QslRec& r) { r.RST = "59599 "; }, QslCol::MRS, "599"},
        RowCase{"band trimmed", [](QslRec& r) { r.MHZ = "   7"; }, QslCol::MHZ, "7"},
        RowCase{"power trimmed", [](QslRec& r) { r.POWER = "5  "; }, QslCol::POWER, "5"},
        RowCase{"design letter and blank", [](QslRec& r) { r.DESIGN = "B "; }, QslCol::DESIGN, "B"},
        RowCase{"short date reformatted", [](QslRec& r) { r.DATE = "21/5/1    "; }, QslCol::DATE, "2021/05/01"},
        RowCase{"text that is no date stays", [](QslRec& r) { r.DATE = "unknown   "; }, QslCol::DATE, "unknown   "},
        RowCase{"a number is not a date", [](QslRec& r) { r.DATE = "20210501  "; }, QslCol::DATE, "20210501  "},
        RowCase{"time without the zone letter", [](QslRec& r) { r.TIME = "23:59U "; }, QslCol::TIME, "23:59"},
        RowCase{"one-digit hour gets its zero", [](QslRec& r) { r.TIME = "9:05 J "; }, QslCol::TIME, "09:05"},
        RowCase{"ideographic blanks trimmed", [](QslRec& r) { r.QTH2 = "　港区　"; }, QslCol::QTH2, "港区"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The cell is written into column col of a row, and the member pointer names the field whose value
// recordFromRow must give.
struct RecordCase {
    const char* what;
    int col;
    const char* cell;
    QString QslRec::*field;
    const char* value;
};

class recordFromRowCases : public ::testing::TestWithParam<RecordCase> {};

TEST_P(recordFromRowCases, buildsTheFieldAsTheRewriteDoes)
{
    // Starting from a full row, so every cell but the one changed holds a valid value.
    QslRow r = rowFromRecord(storedRecord(), 1);
    r[GetParam().col] = QString::fromUtf8(GetParam().cell);
    EXPECT_EQ(recordFromRow(r).*GetParam().field, QString::fromUtf8(GetParam().value)) << GetParam().what;
}

// Marks are cut off the call. The name loses its leading blank but keeps its delete mark. The band
// is right-aligned to 4 characters and the power to 3, while a band longer than 4 gives an empty
// field rather than cutting into the next one. The design letter is doubled and the date is cut to
// 10 characters. A time of five characters gets the zone letter J, taken with the stored flags
// "XXCJPJ", but an existing sixth character is kept.
INSTANTIATE_TEST_SUITE_P(
    logTables, recordFromRowCases,
    ::testing::Values(
        RecordCase{"arrow mark off the call", QslCol::CALL, "↓JA1ABC", &QslRec::CALL, "JA1ABC"},
        RecordCase{"two-blank mark off the call", QslCol::CALL, "  JA1ABC", &QslRec::CALL, "JA1ABC"},
        RecordCase{"ideographic-space mark off the call", QslCol::CALL, "　JA1ABC", &QslRec::CALL, "JA1ABC"},
        RecordCase{"a ten-letter call stays whole", QslCol::CALL, "  JA1ABCDEFG", &QslRec::CALL, "JA1ABCDEFG"},
        RecordCase{"delete mark stays on the name", QslCol::NAME, "*Taro", &QslRec::NAME, "*Taro"},
        RecordCase{"name's leading blank goes", QslCol::NAME, " Taro", &QslRec::NAME, "Taro"},
        RecordCase{"one-character band", QslCol::MHZ, "7", &QslRec::MHZ, "   7"},
        RecordCase{"four-character band", QslCol::MHZ, "1200", &QslRec::MHZ, "1200"},
        RecordCase{"empty band stays blank", QslCol::MHZ, "", &QslRec::MHZ, ""},
        RecordCase{"band too long is not cut into another", QslCol::MHZ, "10100", &QslRec::MHZ, ""},
        RecordCase{"one-character power", QslCol::POWER, "5", &QslRec::POWER, "  5"},
        RecordCase{"design letter doubled", QslCol::DESIGN, "C", &QslRec::DESIGN, "CC"},
        RecordCase{"empty design", QslCol::DESIGN, "", &QslRec::DESIGN, ""},
        RecordCase{"date cut at ten", QslCol::DATE, "2021/05/01 12:00", &QslRec::DATE, "2021/05/01"},
        RecordCase{"time gets the zone of the flags", QslCol::TIME, "09:05", &QslRec::TIME, "09:05J"},
        RecordCase{"a sixth character is kept", QslCol::TIME, "09:05U", &QslRec::TIME, "09:05U"},
        RecordCase{"flags trimmed", QslCol::FLAGS, " UXCJPJ ", &QslRec::FLAGS, "UXCJPJ"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each report is trimmed and padded to three characters, his first and mine last. So "5" and "59"
// give "5  59 ". rstHis and rstMine must read back the trimmed halves.
TEST(logTables, recordFromRow_reportsInTheirOwnHalves_neverRunTogether)
{
    const struct { const char* his; const char* mine; const char* rst; } cases[] = {
        {"59", "59", "59 59 "}, {"599", "599", "599599"}, {"59", "599", "59 599"}, {"59 ", " 57", "59 57 "},
        {"599", "59", "599 59"}, {"5", "59", "5  59 "}, {"", "", "      "},
    };
    for (const auto& c : cases) {
        QslRow r = rowFromRecord(storedRecord(), 1);
        r[QslCol::HRS] = c.his;
        r[QslCol::MRS] = c.mine;
        const QslRec rec = recordFromRow(r);
        EXPECT_EQ(rec.RST, c.rst) << c.his << "/" << c.mine;
        EXPECT_EQ(rstHis(rec), QString(c.his).trimmed());
        EXPECT_EQ(rstMine(rec), QString(c.mine).trimmed());
    }
}

// Covers a received record with a U zone, joined three-digit reports and a short band and power,
// plus a deleted double-byte name with design "EE". Each must give the same bytes after going to a
// row and back.
TEST(logTables, recordToRowAndBack_givesTheSameBytes)
{
    QslRec received = storedRecord();
    received.FLAGS = "UXCUPJ";
    received.TIME = "23:10U ";
    received.RST = "599579";
    received.MHZ = "   7";
    received.POWER = "  5";
    QslRec deleted = storedRecord();
    deleted.NAME = "*山田太郎様";
    deleted.DESIGN = "EE";
    for (const QslRec& rec : {storedRecord(), received, deleted})
        EXPECT_EQ(encodeQslRec(recordFromRow(rowFromRecord(rec, 3))), encodeQslRec(rec)) << rec.NAME.toStdString();
}

// Only the arrow counts as the received mark; an ideographic space does not. A name is deleted
// only when "*" is its first character. A number cell may carry leading zeros or blanks, and an
// empty cell reads as 0.
TEST(logTables, cellReaders_markAndNumberRules)
{
    EXPECT_TRUE(isReceivedCell(QStringLiteral("↓JA1ABC")));
    EXPECT_FALSE(isReceivedCell(QStringLiteral("  JA1ABC")));
    EXPECT_FALSE(isReceivedCell(QStringLiteral("　JA1ABC")));
    EXPECT_EQ(callOfCell(QStringLiteral("↓JA1ABC ")), "JA1ABC");
    EXPECT_TRUE(isDeletedCell(QStringLiteral("*Taro")));
    EXPECT_FALSE(isDeletedCell(QStringLiteral(" *Taro")));
    EXPECT_EQ(recnoOfCell(QStringLiteral("000012")), 12);
    EXPECT_EQ(recnoOfCell(QStringLiteral(" 12")), 12);
    EXPECT_EQ(recnoOfCell(QString()), 0);
}

// The tables live on a form, as the list window's grids do.
class tables : public TempDrive {
protected:
    // MSHFlexGrid2 serves as the log table and MSHFlexGrid3 as its copy, as the log and copy
    // references below bind them.
    struct Host : ui::Form {
        explicit Host(ui::Application& a) : ui::Form(a, "Host") {}
        ui::FlexGrid MSHFlexGrid2{*this, "MSHFlexGrid2"};
        ui::FlexGrid MSHFlexGrid3{*this, "MSHFlexGrid3"};
    };

    void SetUp() override
    {
        TempDrive::SetUp();
        ASSERT_TRUE(QDir().mkpath(host("PLOVANE")));
    }

    // Record n differs from the stored one only in call "JA<n>" and card number n in six digits.
    // The time-order cases can therefore count on the stored date and time.
    QslRec numbered(int n) const
    {
        QslRec rec = storedRecord();
        rec.CALL = QStringLiteral("JA%1").arg(n);
        rec.CARDNO = sixDigits(n);
        return rec;
    }

    // WriteOnly truncates the file, so each call replaces the whole log; load_again relies on
    // this. The tail is written raw after the last record.
    void writeLog(int records, const QByteArray& tail = {}) const
    {
        QByteArray bytes;
        for (int n = 1; n <= records; ++n) bytes += encodeQslRec(numbered(n));
        QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes + tail), bytes.size() + tail.size());
    }

    // Gives the number of records loaded, filling both tables.
    int load() { return loadLogTables(logPath, form.MSHFlexGrid2, form.MSHFlexGrid3); }

    const QString logPath = QStringLiteral("C:\\PLOVANE\\JA1XYZQSLD.dat");
    // app must be declared before form, because members are built in declaration order and the
    // Host constructor takes app.
    ui::Application app{ui::Services{}};
    Host form{app};
    ui::FlexGrid& log = form.MSHFlexGrid2;
    ui::FlexGrid& copy = form.MSHFlexGrid3;
};

// The date-and-time order is the order of the key cells' texts (letter case ignored, rows with
// equal keys in their order), whatever the keys hold: digits in their places, other text.
TEST_F(tables, timeOrder_isTheOrderOfTheKeyTexts_whateverTheyHold)
{
    // Rows 1 and 5 have equal keys, and so do rows 3 and 7. A correct order must therefore keep
    // equal rows in their table order.
    const char* const keys[][3] = {{"2023/05/01", "12:00", "000003"}, {"2022/12/31", "23:59", "000001"},
                                   {"2023/05/01", "09:30", "000002"}, {"2023/04/30", "12:00", "000004"},
                                   {"2023/05/01", "12:00", "000003"}, {"2021/01/09", "00:00", "000006"},
                                   {"2023/05/01", "09:30", "000002"}, {"2023/05/10", "01:00", "000005"}};
    struct Changed {
        const char* what;
        int row, col;
        const char* text;
    };
    // The first case changes nothing. Each other case rewrites one key cell with text that is not
    // a plain digit form.
    const Changed cases[] = {{"digits in their places", 0, 0, nullptr},
                             {"a date of other ASCII", 5, QslCol::DATE, "2023-05-01"},
                             {"a time with a wide digit", 3, QslCol::TIME, "０9:30"},
                             {"a short list number", 7, QslCol::LISTNO, "2"},
                             {"a letter in a time", 2, QslCol::TIME, "23:5x"}};
    const int cols[] = {QslCol::DATE, QslCol::TIME, QslCol::LISTNO};
    for (const Changed& c : cases) {
        // The loop rewrites every key cell, and each case changes only a key cell, so no case's
        // change is left for the next.
        prepareLogTable(log, 8);
        for (int k = 1; k <= 8; ++k)
            for (int i = 0; i < 3; ++i) log.setTextMatrix(k, cols[i], QString::fromUtf8(keys[k - 1][i]));
        if (c.text) log.setTextMatrix(c.row, c.col, QString::fromUtf8(c.text));
        // Row 0, the header, stays first. Rows 1 to 8 are stable-sorted by date, then time, then
        // list number, each compared case-insensitively.
        std::vector<int> expected(9);
        for (int k = 0; k <= 8; ++k) expected[size_t(k)] = k;
        std::stable_sort(expected.begin() + 1, expected.end(), [&](int a, int b) {
            for (int col : cols)
                if (const int d = QString::compare(log.cell(a, col), log.cell(b, col), Qt::CaseInsensitive)) return d < 0;
            return false;
        });
        EXPECT_EQ(timeOrder(log, 8), expected) << c.what;
    }
}

// The rows of a log as loaded give their keys and marks from their records' bytes: the order and
// the delete-mark items must be those the cells give, for fields of every form, for rows written
// since the load, rows put in another order and list numbers written over.
class loadedFields : public tables {
protected:
    // A log of count records, record n with field f's bytes forms[3n % forms.size()] (blank-padded).
    void writeForms(int count, QString QslRec::*member, const std::vector<QByteArray>& forms)
    {
        // Record n gets forms[3n % size]. With seven forms, records 1, 2 and 3 take forms 3, 6 and
        // 2. Each form is padded with blanks or cut to the field's width before it replaces the
        // field's bytes.
        const QslField& f = qslField(member);
        QByteArray bytes;
        for (int n = 1; n <= count; ++n) {
            QByteArray rec = encodeQslRec(numbered(n));
            const QByteArray form = forms[size_t(n * 3 % int(forms.size()))].leftJustified(f.width, ' ', true);
            rec.replace(f.offset, f.width, form);
            bytes += rec;
        }
        QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        ASSERT_EQ(load(), count);
    }

    // What the log's cells give, read one by one (this makes the cells: call it after the pass).
    std::vector<int> cellOrder(int n) const
    {
        // Same ordering rule as the time-order test: header first, then a stable sort on date,
        // time and list number, case-insensitive.
        const int cols[] = {QslCol::DATE, QslCol::TIME, QslCol::LISTNO};
        std::vector<int> order(size_t(n) + 1);
        for (int k = 0; k <= n; ++k) order[size_t(k)] = k;
        std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) {
            for (int col : cols)
                if (const int d = QString::compare(log.TextMatrix(a, col), log.TextMatrix(b, col), Qt::CaseInsensitive)) return d < 0;
            return false;
        });
        return order;
    }

    // The rows written since the load and the other order, each step checked by check().
    void stages(int count, const std::function<void(const char*)>& check)
    {
        // Each step changes cells in a way a load could not predict, and check runs after every
        // step.
        check("as loaded");
        // Row 5 gets a new date and time and a delete mark, and replaceLogRow writes it into both
        // tables.
        QslRow written = tableRow(log, 5);
        written[QslCol::DATE] = QStringLiteral("2020/01/01");
        written[QslCol::TIME] = QStringLiteral("00:01");
        written[QslCol::NAME] = QStringLiteral("*written");
        ASSERT_TRUE(replaceLogRow(log, copy, count, 5, written));
        // A name with a leading blank carries no delete mark.
        log.setTextMatrix(9, QslCol::NAME, QStringLiteral(" unmarked"));
        log.setTextMatrix(11, QslCol::TIME, QStringLiteral("00:00"));
        check("rows written since the load");
        std::vector<QString> numbers;
        // Numbers k % 4 + 1 repeat every four rows, so many rows share a list number.
        for (int k = 1; k <= count; ++k) numbers.push_back(sixDigits(k % 4 + 1));
        log.setColumnTexts(QslCol::LISTNO, 1, numbers);
        check("list numbers written anew");
        std::vector<int> reversed(size_t(count) + 1);
        // Row 0 stays in place and row k takes row count + 1 - k, so the rows run backwards.
        for (int k = 0; k <= count; ++k) reversed[size_t(k)] = k == 0 ? 0 : count + 1 - k;
        putRowsInOrder(log, copy, count, &reversed);
        check("rows in another order, renumbered");
        // Row 3 keys as row 10 does but for the list number written.
        log.setTextMatrix(3, QslCol::LISTNO, QStringLiteral("000011"));
        check("a list number written");
    }
};

TEST_F(loadedFields, timeOrder_ofRowsAsLoaded_isTheOrderOfTheirCells)
{
    // Dates and times whose cells are all digits in their places (the load writes some of them
    // anew), then forms whose cells are other texts.
    const std::vector<QByteArray> plainDates = {"2023/05/01", "2023/04/30", "2021/5/1", "21/05/02", "2022/12/31",
                                                "2021/02/30", "2023/05/01"};
    // Record n's time is taken at n*5 % size, so the times fall on other records than the dates
    // did.
    const std::vector<QByteArray> plainTimes = {"12:00J", "09:30U", "9:5", "23:59", "12:34\xB1", "00:00J", "09:30J"};
    const std::vector<QByteArray> oddDates = {"2023/05/01", "", "\x97\xDF\x98\x61" "3/5/1", "2023-05-01",
                                              "\x82\x51\x82\x4F23/05/01", "0999/01/01", "2023/05/0x", "99/12/31"};
    const std::vector<QByteArray> oddTimes = {"12:00J", "", "\xB1\xB2:\xB3\xB4", "24:00", "12:3x", "1205", "12:00 "};
    const int count = 40;
    for (const bool odd : {false, true}) {
        // writeForms writes and loads the dates. The block below then rewrites the times in the
        // same file, and the log is loaded again.
        writeForms(count, &QslRec::DATE, odd ? oddDates : plainDates);
        // The times over the log just written, a record apart from the dates.
        {
            QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const QslField& t = qslField(&QslRec::TIME);
            const std::vector<QByteArray>& times = odd ? oddTimes : plainTimes;
            for (int n = 1; n <= count; ++n)
                bytes.replace(qsizetype(n - 1) * kQslRecLength + t.offset, t.width,
                              times[size_t(n * 5 % int(times.size()))].leftJustified(t.width, ' ', true));
            // The bytes keep their length, so writing them from offset 0 overwrites the file in
            // place.
            ASSERT_TRUE(file.seek(0));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }  // closed: written out
        ASSERT_EQ(load(), count);
        stages(count, [&](const char* stage) {
            // timeOrder is taken first, before the cells are made, then compared with the order of
            // the cells made one by one. A second timeOrder, run once the cells exist, must give
            // the same order.
            const std::vector<int> fast = timeOrder(log, count);
            EXPECT_EQ(fast, cellOrder(count)) << stage << (odd ? ", odd forms" : ", plain forms");
            EXPECT_EQ(timeOrder(log, count), fast) << stage << ", the cells made";
        });
    }
}

TEST_F(loadedFields, countDeleteMarks_ofRowsAsLoaded_areTheMarksOfTheirCells)
{
    // Marks sit first, after blanks, after an ideographic space, after a tab, or last. Only the
    // cell's own rule, tested through isDeletedCell, decides which names count.
    const std::vector<QByteArray> names = {"*Taro", "Taro", "  *Jiro", "", "Taro*", "\x81\x40*Hana",
                                           "\x81\x96Hana", "*\x8E\x52\x93\x63", "\x8E\x52\x93\x63", "\t*x",
                                           "\xB1*", " ", "**"};
    const int count = 40;
    writeForms(count, &QslRec::NAME, names);
    // Expected items from the cells. A marked row other than the removed one is counted and listed
    // in six digits, and rows after the removed one move down a number: with 7 removed, row 9 is
    // listed as 000008. The count is "0" when no row is marked, and both lists hold the same text.
    const auto cellItems = [&](int removed) {
        std::array<QString, 201> items;
        int marked = 0;
        QString list;
        for (int n = 1; n <= count; ++n) {
            if (n == removed || !isDeletedCell(log.TextMatrix(n, QslCol::NAME))) continue;
            ++marked;
            list += sixDigits(removed > 0 && n > removed ? n - 1 : n) + u'/';
        }
        items[kDeletedCount] = marked > 0 ? blankNumber(marked) : QStringLiteral("0");
        items[kDeletedList] = items[kDeletedList2] = list;
        return items;
    };
    stages(count, [&](const char* stage) {
        // removed 0 matches no row, since rows start at 1.
        for (const int removed : {0, 7}) {
            std::array<QString, 201> fast;
            countDeleteMarks(log, count, fast, removed);
            const std::array<QString, 201> expected = cellItems(removed);
            for (const int item : {kDeletedCount, kDeletedList, kDeletedList2})
                EXPECT_EQ(fast[size_t(item)], expected[size_t(item)]) << stage << ", removed " << removed;
        }
    });
}

TEST_F(tables, prepare_shapesCountPlusTwoRowsWithTheHeader)
{
    // Five records give 7 rows: the header, five record rows and one empty row. There are 22
    // columns, with one fixed row and one fixed column.
    prepareLogTable(log, 5);
    EXPECT_EQ(log.Rows(), 7);
    EXPECT_EQ(log.Cols(), 22);
    EXPECT_EQ(log.FixedRows(), 1);
    EXPECT_EQ(log.FixedCols(), 1);
    EXPECT_EQ(tableRow(log, 0), row({"RecdNo", "↓ CALL", "*Name ", "Card #", "20' DATE", "Time", "Hrs", "Mrs", "MHz",
                                     "Mod", "Out", "H", "JCC", "〒", "QTH1", "QTH2", "G.L", "Memo1", "Memo2", "", "", ""}));
}

TEST_F(tables, load_fillsBothTablesWithRowNAsRecordN)
{
    // Both tables get rows 1 to 3 from the file and an empty row 4. Redraw must be on again after
    // the load.
    writeLog(3);
    EXPECT_EQ(load(), 3);
    const LogFile file(logPath);
    for (ui::FlexGrid* table : {&log, &copy}) {
        EXPECT_EQ(table->Rows(), 5);
        EXPECT_EQ(tableRow(*table, 0), logHeaderRow());
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(tableRow(*table, n), rowFromRecord(file.read(n), n)) << n;
        EXPECT_EQ(tableRow(*table, 4), QslRow{}) << "the empty row after the last record";
    }
    EXPECT_TRUE(log.Redraw());
}

TEST_F(tables, load_cutOffLastRecord_loadsEveryWholeRecord)
{
    // The 50-byte tail is no record, so 10 records and 12 rows are loaded.
    writeLog(10, QByteArray(50, 'x'));
    EXPECT_EQ(load(), 10);
    EXPECT_EQ(log.Rows(), 12);
    EXPECT_EQ(log.TextMatrix(10, QslCol::CALL), "  JA10");
    EXPECT_EQ(tableRow(log, 11), QslRow{});
}

TEST_F(tables, load_missingFile_leavesTheHeaderAndOneEmptyRow)
{
    // With no file there are no records. The tables still get the header and one empty row.
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(log.Rows(), 2);
    EXPECT_EQ(tableRow(log, 0), logHeaderRow());
    EXPECT_FALSE(QFile::exists(host("PLOVANE/JA1XYZQSLD.dat"))) << "loading never creates the log";
}

TEST_F(tables, load_again_leavesNoOldTextInTheEmptyRow)
{
    // The second log has only 2 records. Row 3, which held record 3 before, must be empty in both
    // tables.
    writeLog(4);
    load();
    writeLog(2);
    EXPECT_EQ(load(), 2);
    EXPECT_EQ(log.Rows(), 4);
    EXPECT_EQ(tableRow(log, 3), QslRow{});
    EXPECT_EQ(tableRow(copy, 3), QslRow{});
}

// The cells are decoded when first read: a record the program rewrites in the file later (a
// save writes its record in place) must not change what the tables loaded.
TEST_F(tables, load_recordRewrittenInTheFileAfterwards_readsAsLoaded)
{
    // Record 2 is rewritten in the file after the load. Both tables must still give the row of the
    // bytes that were loaded.
    writeLog(3);
    load();
    const QslRow before = rowFromRecord(numbered(2), 2);
    QslRec other = numbered(2);
    other.CALL = QStringLiteral("JA9ZZZ");
    ASSERT_TRUE(LogFile(logPath).write(2, other));
    EXPECT_EQ(tableRow(copy, 2), before);
    EXPECT_EQ(tableRow(log, 2), before);
}

TEST_F(tables, load_decodesDoubleByteAndHalfWidthTextAsTheRecordReaderDoes)
{
    QslRec rec = numbered(1);
    rec.NAME = QStringLiteral("ﾀﾛｳ");
    // Nine kanji take 18 bytes, so 16 bytes keep eight, as the expected QTH1 shows.
    rec.QTH1 = QStringLiteral("北海道札幌市中央区");  // cut at sixteen bytes when written
    rec.MEMO1 = QStringLiteral("〒～－￥");
    ASSERT_TRUE(LogFile(logPath).write(1, rec));
    load();
    const QslRow expected = rowFromRecord(LogFile(logPath).read(1), 1);
    EXPECT_EQ(tableRow(log, 1), expected);
    EXPECT_EQ(expected[QslCol::NAME], " ﾀﾛｳ");
    EXPECT_EQ(expected[QslCol::QTH1], "北海道札幌市中央");
}

TEST_F(tables, load_oddFields_giveTheRowsOfTheRecordReader)
{
    const struct { const char* what; QString QslRec::*field; const char* value; } odd[] = {
        {"leading blank before the flags", &QslRec::FLAGS, " UXCJP"},
        {"blank flags", &QslRec::FLAGS, ""},
        {"report with one half", &QslRec::RST, "599"},
        {"blank design", &QslRec::DESIGN, ""},
        {"design after a blank", &QslRec::DESIGN, " B"},
        {"short time", &QslRec::TIME, "9:5"},
        {"card number with blanks", &QslRec::CARDNO, " 12"},
        {"backslash and tilde", &QslRec::MEMO1, " a\\b~c "},
        {"ideographic blanks round a call", &QslRec::CALL, "　JA1X　"},
        {"blank call", &QslRec::CALL, ""},
        {"blank inside a call", &QslRec::CALL, " JA1 X/P "},
        {"half-width kana in a call", &QslRec::CALL, "JAｱ1"},
        {"lower-case received flag", &QslRec::FLAGS, "uXCJPJ"},
        {"full-width name with blanks", &QslRec::NAME, " 山田　"},
        {"kana in the time", &QslRec::TIME, "ｱｲｳｴｵｶｷ"},
        {"kanji in the report", &QslRec::RST, "五九五"},
        {"kanji cut in the postal code", &QslRec::POSTAL, "〒1000001"},
    };
    // Odd case k becomes record k through LogFile.
    const LogFile file(logPath);
    int n = 0;
    for (const auto& c : odd) {
        QslRec rec = numbered(++n);
        rec.*c.field = QString::fromUtf8(c.value);
        ASSERT_TRUE(file.write(n, rec));
    }
    {
        // A record of zero bytes, as older versions left in a gap, then one more record.
        QFile raw(host("PLOVANE/JA1XYZQSLD.dat"));
        ASSERT_TRUE(raw.open(QIODevice::Append));
        // Appended raw as record n + 1, so the next LogFile write at n + 2 is the allowed count +
        // 1.
        raw.write(QByteArray(kQslRecLength, '\0'));
    }
    ASSERT_TRUE(file.write(n + 2, numbered(n + 2)));
    EXPECT_EQ(load(), n + 2);
    // Every row, the zero-byte one included, must equal the row made from LogFile's own read of
    // that record.
    for (int r = 1; r <= n + 2; ++r)
        EXPECT_EQ(tableRow(log, r), rowFromRecord(file.read(r), r)) << (r <= n ? odd[r - 1].what : "zero bytes");
}

TEST_F(tables, replaceRow_putsTheSameTextIntoBothTables)
{
    writeLog(5);
    load();
    QslRow changed = rowFromRecord(numbered(99), 3);
    // Only row 3 changes in both tables; its neighbours keep their text. The log table's current
    // row becomes 3, and the row count stays at count + 2.
    EXPECT_TRUE(replaceLogRow(log, copy, 5, 3, changed));
    EXPECT_EQ(tableRow(log, 3), changed);
    EXPECT_EQ(tableRow(copy, 3), changed);
    EXPECT_EQ(log.Row(), 3);
    EXPECT_EQ(log.TextMatrix(2, QslCol::CALL), "  JA2");
    EXPECT_EQ(log.TextMatrix(4, QslCol::CALL), "  JA4");
    EXPECT_EQ(log.Rows(), 7);
}

TEST_F(tables, replaceLastRow_keepsItInPlaceWithAnEmptyRowAfter)
{
    writeLog(5);
    load();
    // With 8 rows, the replace must reset both tables to count + 2 = 7 rows, still ending with an
    // empty row.
    log.setRows(8);  // the start-up leaves the log table one row longer
    const QslRow changed = rowFromRecord(numbered(50), 5);
    EXPECT_TRUE(replaceLogRow(log, copy, 5, 5, changed));
    for (ui::FlexGrid* table : {&log, &copy}) {
        EXPECT_EQ(table->Rows(), 7);
        EXPECT_EQ(tableRow(*table, 5), changed);
        EXPECT_EQ(table->TextMatrix(4, QslCol::CALL), "  JA4");
        EXPECT_EQ(tableRow(*table, 6), QslRow{});
    }
}

TEST_F(tables, appendAfterRaisingTheCount_fillsTheNewLastRow)
{
    writeLog(2);
    load();
    const QslRow added = rowFromRecord(numbered(3), 3);
    // Count 3 with two records loaded: row 3, until now the empty row, is filled, and a new empty
    // row 4 is added.
    EXPECT_TRUE(replaceLogRow(log, copy, 3, 3, added));
    for (ui::FlexGrid* table : {&log, &copy}) {
        EXPECT_EQ(table->Rows(), 5);
        EXPECT_EQ(tableRow(*table, 3), added);
        EXPECT_EQ(tableRow(*table, 4), QslRow{});
    }
}

TEST_F(tables, replaceRow_outsideTheRecords_changesNothing)
{
    writeLog(2);
    load();
    // 0, count + 1 and -1 are all refused, and the tables keep their rows and text.
    for (int n : {0, 3, -1}) EXPECT_FALSE(replaceLogRow(log, copy, 2, n, rowFromRecord(numbered(9), n))) << n;
    EXPECT_EQ(log.Rows(), 4);
    EXPECT_EQ(tableRow(log, 3), QslRow{});
    EXPECT_EQ(log.TextMatrix(2, QslCol::CALL), "  JA2");
}

TEST_F(tables, copyRowToWork_takesCells1To21)
{
    writeLog(2);
    load();
    QslRow work;
    work[0] = "kept";
    // Cells 1 to 21 are copied, and cell 0 of work keeps its own text.
    copyRowToWork(log, 2, work);
    QslRow expected = tableRow(log, 2);
    expected[0] = "kept";
    EXPECT_EQ(work, expected);
}

// The field of kQslFields that member is.
const QslField& fieldOf(QString QslRec::*member)
{
    // Found by comparing member pointers. A member that is no field gives the first field.
    for (const QslField& f : kQslFields)
        if (f.member == member) return f;
    return kQslFields[0];
}

// A record whose field holds exactly the bytes given (padded with blanks), the others a plain record's.
QByteArray withFieldBytes(const QslRec& base, QString QslRec::*member, const QByteArray& bytes)
{
    QByteArray record = encodeQslRec(base);
    const QslField& f = fieldOf(member);
    // The bytes are padded with blanks and cut to the field's width. For the call, "JH1BSY"
    // becomes "JH1BSY" followed by four blanks.
    record.replace(f.offset, f.width, (bytes + QByteArray(f.width, ' ')).left(f.width));
    return record;
}

// A search reads cells it has not made from the record's bytes (cellView): each view is the cell
// the load makes from the decoded record, for every kind of field content.
TEST_F(tables, cellViews_giveTheDecodedRecordsCells_forEveryKindOfField)
{
    using M = QString QslRec::*;
    const struct { const char* what; M field; QByteArray bytes; } cases[] = {
        {"ASCII call", &QslRec::CALL, "JH1BSY"},
        {"lower-case call", &QslRec::CALL, " jh1bsy/p "},
        {"full-width call", &QslRec::CALL, "\x82\x69\x82\x67\x82\x50"},           // ＪＨ１
        {"full-width lower-case call", &QslRec::CALL, "\x82\x8a\x82\x88\x82\x50"}, // ｊｈ１
        {"ideographic blanks round a call", &QslRec::CALL, "\x81\x40JA1X\x81\x40"},
        {"half a character ends the call", &QslRec::CALL, "JA1\x82\xA0XYZ\x82"},
        {"kana call filling the field", &QslRec::CALL, "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8"},
        {"kana name", &QslRec::NAME, "\xB1\xB2\xB3"},
        {"kanji name", &QslRec::NAME, "\x8E\x52\x93\x63"},                           // 山田
        {"deleted kanji name", &QslRec::NAME, "*\x8E\x52\x93\x63"},
        {"bytes no character is", &QslRec::NAME, "A\x80" "B\xFD\xFE\xFF" "C\xA0"},
        {"lead byte before a blank", &QslRec::QTH1, "\x82 \x82\x7F\x82"},
        {"undefined double byte", &QslRec::QTH2, "\x85\x40\xEB\x40"},
        {"NEC and IBM codes of one character", &QslRec::MEMO1, "\x87\x90\xFA\x5B\x81\xE6"},
        {"yen byte and tilde among kanji", &QslRec::MEMO2, "\x8E\x52\\~\x8E\x52"},
        {"date not written plainly", &QslRec::DATE, "2021/5/1"},
        {"date with kanji", &QslRec::DATE, "\x97\xDF\x98\x61" "3/5/1"},
        {"impossible date", &QslRec::DATE, "2021/02/30"},
        {"time with its zone", &QslRec::TIME, "23:59U"},
        {"time not written plainly", &QslRec::TIME, "9:5"},
        {"joined reports", &QslRec::RST, "59959"},
        {"reports with one blank", &QslRec::RST, "5  59 "},
        {"full-width report", &QslRec::RST, "\x82\x54\x82\x58"},
        {"band", &QslRec::MHZ, "1200"},
        {"received flags", &QslRec::FLAGS, "UXCJPJ"},
        {"received flags after a blank", &QslRec::FLAGS, " UXCJP"},
        {"double byte before the flags", &QslRec::FLAGS, "\x82\x55XCJ"},
        {"flags of half a character", &QslRec::FLAGS, "\x82"},
        {"design after a blank", &QslRec::DESIGN, " B"},
        {"kanji design", &QslRec::DESIGN, "\x8E\x52"},
        {"card number with blanks", &QslRec::CARDNO, " 12"},
        {"postal code with kanji", &QslRec::POSTAL, "\x81\xA7" "1000001"},
        {"empty memo", &QslRec::MEMO1, ""},
    };
    // One record per case, followed by a record of zero bytes, all written as one file.
    QByteArray bytes;
    for (const auto& c : cases) bytes += withFieldBytes(storedRecord(), c.field, c.bytes);
    bytes += QByteArray(kQslRecLength, '\0');  // a record of zero bytes
    {
        QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    const int count = int(std::size(cases)) + 1;
    ASSERT_EQ(load(), count);
    ui::CellBuffer buf;
    for (int r = 1; r <= count; ++r) {
        // Expected cells: each record's bytes are decoded on their own and turned into a row.
        const QslRow decoded = rowFromRecord(decodeQslRec(bytes.mid(qsizetype(r - 1) * kQslRecLength, kQslRecLength)), r);
        const char* what = r <= count - 1 ? cases[r - 1].what : "zero bytes";
        // Views are read from the copy, which no test step has written, so every view comes from
        // the loaded bytes.
        for (int c = 0; c < kQslRowCells; ++c)
            EXPECT_EQ(copy.cellView(r, c, buf).toString(), decoded[c]) << what << ", column " << c;
    }
    // A cell written since the load, and one read (made) before: the view is the text kept.
    log.setTextMatrix(1, QslCol::CALL, QStringLiteral("  JA9ZZZ"));
    // The log's cell was written after the load, so its view is the new text. The copy's row 1
    // still shows the first case's call with two blanks.
    EXPECT_EQ(log.cellView(1, QslCol::CALL, buf).toString(), "  JA9ZZZ");
    EXPECT_EQ(copy.cellView(1, QslCol::CALL, buf).toString(), "  JH1BSY");
    const QString made = copy.cell(2, QslCol::CALL);
    // The cell was made by cell() before the view, and the view must point at that cell's own
    // characters.
    EXPECT_EQ(copy.cellView(2, QslCol::CALL, buf).data(), made.constData());
}

// A log of varied contacts, so that the load meets as many different texts as a real one.
QByteArray variedLog(int records)
{
    // Indexes taken modulo these sizes vary band, mode and name from record to record.
    const char* bands[] = {"   7", "  14", "  21", "  50", " 144", " 430", "1200"};
    const char* modes[] = {"FM", "SSB", "CW", "AM"};
    const char* names[] = {"山田", "Taro", "佐藤花子", "John", "ﾀﾛｳ"};
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * kQslRecLength);
    QslRec rec = storedRecord();
    for (int n = 1; n <= records; ++n) {
        rec.CALL = QStringLiteral("JA%1").arg(n);
        rec.NAME = QString::fromUtf8(names[n % 5]);
        rec.CARDNO = sixDigits(n);
        // Record 3000, for example, gets year 2010, month 1 + 3 = 4 and day 1 + 100 % 28 = 17,
        // giving "2010/04/17".
        rec.DATE = QStringLiteral("20%1/%2/%3").arg(10 + n / 10000).arg(1 + n / 800 % 12, 2, 10, QChar('0')).arg(1 + n / 30 % 28, 2, 10, QChar('0'));
        // Record 3000 gets hour 50 % 24 = 2 and minute 0, giving "02:00J".
        rec.TIME = QStringLiteral("%1:%2J").arg(n / 60 % 24, 2, 10, QChar('0')).arg(n % 60, 2, 10, QChar('0'));
        // Every third record has the joined three-digit reports; the others have "59 5" plus the
        // last digit of n.
        rec.RST = n % 3 ? QStringLiteral("59 5%1 ").arg(n % 10) : QStringLiteral("599579");
        rec.MHZ = bands[n % 7];
        rec.MODE = modes[n % 4];
        rec.JCC = QString::number(100101 + n % 900);
        // Every fourth record carries the received flag.
        rec.FLAGS = n % 4 ? "XXCJPJ" : "UXCJPJ";
        rec.QTH1 = QStringLiteral("東京都区%1").arg(n % 500);
        rec.MEMO1 = n % 2 ? QStringLiteral("memo %1").arg(n) : QString();
        bytes += encodeQslRec(rec);
    }
    return bytes;
}

// Cells read in any order (rows far apart, columns first, rows backwards) are each the record
// reader's: the texts shared between equal fields never stand for a different field.
TEST_F(tables, load_cellsReadInAnyOrder_giveTheRowsOfTheRecordReader)
{
    QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(variedLog(3000));
    file.close();
    ASSERT_EQ(load(), 3000);
    const LogFile reader(logPath);
    // Rows far apart first, as a list of hits reads them, then every seventh backwards.
    for (int n = 60; n <= 3000; n += 100) ASSERT_EQ(tableRow(log, n), rowFromRecord(reader.read(n), n)) << n;
    std::vector<QslRow> rows(3001);
    // Columns from last to first, each over the rows from 3000 down in steps of 7, so each cell is
    // first read far from its row's neighbours.
    for (int c = kQslRowCells - 1; c >= 0; --c)
        for (int n = 3000; n >= 1; n -= 7) rows[size_t(n)][c] = log.cell(n, c);
    for (int n = 3000; n >= 1; n -= 7) ASSERT_EQ(rows[size_t(n)], rowFromRecord(reader.read(n), n)) << n;
    // The copy, read every thirteenth row, must match as well.
    for (int n = 1; n <= 3000; n += 13) ASSERT_EQ(tableRow(copy, n), rowFromRecord(reader.read(n), n)) << n;
}

// The processor time of this thread, not the wall clock: the suites run in parallel with other
// builds, and a busy machine must not make the test fail.
double threadCpuMs()
{
    timespec t{};
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time. Seconds and nanoseconds
    // are turned into milliseconds.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

TEST_F(tables, load_100000Records_quickly)
{
    QFile file(host("PLOVANE/JA1XYZQSLD.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(variedLog(100000));
    file.close();
    // The load and a read of every cell of the copy, as a search over the whole log makes it:
    // the best of three, so one slow run of a shared machine does not count.
    double best = 1e9;
    // Each run loads again and reads every cell of the copy, and the lowest processor time of the
    // three runs is kept.
    for (int run = 0; run < 3; ++run) {
        const double start = threadCpuMs();
        ASSERT_EQ(load(), 100000);
        qsizetype chars = 0;
        for (int r = 1; r <= 100000; ++r)
            for (int c = 0; c < kQslRowCells; ++c) chars += copy.cell(r, c).size();
        EXPECT_GT(chars, 0);
        best = std::min(best, threadCpuMs() - start);
    }
    std::printf("100000 records loaded and read: %.0f ms of processor time\n", best);
    // A generous bound: it catches a per-record cost blow-up; a quiet machine takes a fraction of it.
    EXPECT_LT(best, 3000);
    // A row near the end must still equal LogFile's read of its record after the repeated loads.
    EXPECT_EQ(tableRow(copy, 99999), rowFromRecord(LogFile(logPath).read(99999), 99999));
}

}  // namespace
