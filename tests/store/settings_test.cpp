// Tests of the settings files: exact line format, whole reads and writes, quotes inside items.
#include "store/settings.h"

#include "platform/fs/drives.h"
#include "platform/text/cp932.h"
#include "platform/text/vbnumber.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include "temp_drive.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

const QString kSetPath = QStringLiteral("C:\\PLOVANE\\QSLSET.ini");
const QString kStationPath = QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLI.ini");

class settingsFile : public TempDrive {
protected:
    void SetUp() override
    {
        TempDrive::SetUp();
        ASSERT_TRUE(QDir().mkpath(drive_.path() + QStringLiteral("/PLOVANE")));
    }

    QString host(const QString& name) const { return drive_.path() + QStringLiteral("/PLOVANE/") + name; }
    QByteArray bytes(const QString& name) const
    {
        QFile file(host(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void put(const QString& name, const QByteArray& content) const
    {
        QFile file(host(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

};

QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST_F(settingsFile, write_qslset_givesExactlyTwentyQuotedCrlfLinesInCp932)
{
    std::array<QString, 21> table;
    table[0] = u8("never written");
    table[1] = u8("ZZ0XYZ");
    table[2] = u8("山田 太郎");
    table[19] = u8(" 123");
    table[20] = u8("令和");
    ASSERT_TRUE(writeSettingsFile(kSetPath, table, kQslsetItems));
    QByteArray expected = "\"ZZ0XYZ\"\r\n" + plat::text::toCp932(u8("\"山田 太郎\"\r\n"));
    for (int n = 3; n <= 18; ++n) expected += "\"\"\r\n";
    expected += "\" 123\"\r\n" + plat::text::toCp932(u8("\"令和\"\r\n"));
    EXPECT_EQ(bytes(QStringLiteral("QSLSET.ini")), expected);
}

TEST_F(settingsFile, write_station_givesExactlyTwoHundredLines)
{
    std::array<QString, 201> table;
    for (int n = 1; n <= 200; ++n) table[n] = QString::number(n);
    ASSERT_TRUE(writeSettingsFile(kStationPath, table, kStationItems));
    const QByteArray file = bytes(QStringLiteral("ZZ0XYZQSLI.ini"));
    EXPECT_EQ(file.count("\r\n"), 200);
    EXPECT_EQ(file.count('\n'), 200);
    EXPECT_TRUE(file.startsWith("\"1\"\r\n\"2\"\r\n"));
    EXPECT_TRUE(file.endsWith("\"199\"\r\n\"200\"\r\n"));
}

TEST_F(settingsFile, writeThenRead_keepsBlanksCommasEmptyItemsAndKanji)
{
    std::array<QString, 21> table;
    const char* values[] = {"  lead and trail  ", "a,b, c", "", "〒123-4567 東京都", "X"};
    for (int n = 1; n <= 5; ++n) table[n] = u8(values[n - 1]);
    ASSERT_TRUE(writeSettingsFile(kSetPath, table, kQslsetItems));
    std::array<QString, 21> back;
    back.fill(u8("old"));
    ASSERT_TRUE(readSettingsFile(kSetPath, back, kQslsetItems));
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(back[n], table[n]) << n;
    EXPECT_EQ(back[0], u8("old"));
}

TEST_F(settingsFile, quoteInsideItem_keepsLaterItems)
{
    std::array<QString, 21> table;
    table[1] = u8("ZZ0XYZ");
    table[15] = u8("ビル \"A\" 棟");
    table[16] = u8("山田");
    table[17] = u8("ZZ0XYZ");
    ASSERT_TRUE(writeSettingsFile(kSetPath, table, kQslsetItems));
    std::array<QString, 21> back;
    ASSERT_TRUE(readSettingsFile(kSetPath, back, kQslsetItems));
    EXPECT_EQ(back[15], table[15]);
    EXPECT_EQ(back[16], u8("山田"));
    EXPECT_EQ(back[17], u8("ZZ0XYZ"));
}

TEST_F(settingsFile, readFirstHundredItems_leavesTheRestOfTheTableAlone)
{
    std::array<QString, 201> table;
    for (int n = 1; n <= 200; ++n) table[n] = u8("file");
    ASSERT_TRUE(writeSettingsFile(kStationPath, table, kStationItems));
    std::array<QString, 201> held;
    held.fill(u8("held"));
    ASSERT_TRUE(readSettingsFile(kStationPath, held, kPrintPositionItems));
    EXPECT_EQ(held[1], u8("file"));
    EXPECT_EQ(held[100], u8("file"));
    EXPECT_EQ(held[101], u8("held"));
    EXPECT_EQ(held[200], u8("held"));
}

TEST_F(settingsFile, numberShapes_readBackAsTheSameNumber)
{
    std::array<QString, 21> table;
    const std::pair<const char*, double> cases[] = {
        {" 123", 123}, {"123", 123}, {"000123", 123}, {"", 0}, {"XX", 0}, {"XXX", 0}, {"-5", -5}, {" 1.5", 1.5},
    };
    for (int n = 0; n < int(std::size(cases)); ++n) table[n + 1] = u8(cases[n].first);
    ASSERT_TRUE(writeSettingsFile(kSetPath, table, kQslsetItems));
    std::array<QString, 21> back;
    ASSERT_TRUE(readSettingsFile(kSetPath, back, kQslsetItems));
    for (int n = 0; n < int(std::size(cases)); ++n)
        EXPECT_EQ(plat::text::Val(back[n + 1]), cases[n].second) << cases[n].first;
}

TEST_F(settingsFile, shortFile_givesEmptyItemsForMissingLines)
{
    put(QStringLiteral("QSLSET.ini"), "\"ZZ0XYZ\"\r\n\"two\"\r\n");
    std::array<QString, 21> table;
    table.fill(u8("old"));
    ASSERT_TRUE(readSettingsFile(kSetPath, table, kQslsetItems));
    EXPECT_EQ(table[1], u8("ZZ0XYZ"));
    EXPECT_EQ(table[2], u8("two"));
    EXPECT_EQ(table[3], QString());
    EXPECT_EQ(table[20], QString());
}

TEST_F(settingsFile, missingFile_isReportedAndLeavesTheTable)
{
    std::array<QString, 21> table;
    table.fill(u8("old"));
    EXPECT_FALSE(readSettingsFile(kSetPath, table, kQslsetItems));
    EXPECT_EQ(table[1], u8("old"));
}

TEST_F(settingsFile, lfOnlyAndBlankLedLines_readAsTheirQuotedText)
{
    put(QStringLiteral("QSLSET.ini"), "  \"A\"\n\"B\"  \r\n");
    std::array<QString, 21> table;
    ASSERT_TRUE(readSettingsFile(kSetPath, table, kQslsetItems));
    EXPECT_EQ(table[1], u8("A"));
    EXPECT_EQ(table[2], u8("B"));
}

// Damaged station files: each read and written back unchanged gives the file it was read from
// (what a missing line stands for is written as an empty item), whatever other items the
// write changes.
TEST_F(settingsFile, damagedFile_readAndWrittenBack_keepsItsBytes)
{
    const auto lines = [](std::initializer_list<QByteArray> items) {
        QByteArray out;
        for (const QByteArray& item : items) out += '"' + item + "\"\r\n";
        return out;
    };
    const struct {
        const char* what;
        QByteArray file;
        QByteArray written;  // after an unchanged write of the first three items
    } cases[] = {
        {"bytes that are no CP932", lines({"ZZ0XYZ", "\xFF\xFE name", "\x82"}), lines({"ZZ0XYZ", "\xFF\xFE name", "\x82"})},
        {"half a double-byte character before the quote", lines({"ZZ0XYZ", "\x93\x8C\x8B", "x"}),
         lines({"ZZ0XYZ", "\x93\x8C\x8B", "x"})},
        {"a file cut short", "\"ZZ0XYZ\"\r\n\"\x93\x8C", lines({"ZZ0XYZ", "\x93\x8C", ""})},
        {"longer lines than items", lines({"ZZ0XYZ", "\x85\x40", "c", "d"}), lines({"ZZ0XYZ", "\x85\x40", "c"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(QStringLiteral("ZZ0XYZQSLI.ini"), c.file);
        std::array<QString, 4> table;
        ASSERT_TRUE(readSettingsFile(kStationPath, table, 3));
        EXPECT_EQ(table[1], u8("ZZ0XYZ"));
        ASSERT_TRUE(writeSettingsFile(kStationPath, table, 3));
        EXPECT_EQ(bytes(QStringLiteral("ZZ0XYZQSLI.ini")), c.written);
        // A copy to another file keeps them too; a changed item is written as typed.
        table[1] = u8("ZZ1ABC");
        ASSERT_TRUE(writeSettingsFile(QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLI.bak"), table, 3));
        EXPECT_EQ(bytes(QStringLiteral("ZZ0XYZQSLI.bak")), QByteArray(c.written).replace("ZZ0XYZ", "ZZ1ABC"));
    }
}

// A working settings file is never written from a table that names no station: such a table was
// never read from its file, and the start refuses a file without its call. Other settings files
// (the templates, the converter's list, copies) and tables that name their station are written.
TEST_F(settingsFile, write_workingFileFromATableThatNamesNoStation_isRefused_andTheFileKept)
{
    struct Case {
        const char* what;
        const char* name;
        int count;
        int callItem;
        const char* call;
        bool written;
    } cases[] = {
        {"program settings without a call", "QSLSET.ini", kQslsetItems, 1, "", false},
        {"program settings with blanks for a call", "QSLSET.ini", kQslsetItems, 1, " 　", false},
        {"program settings of a station", "QSLSET.ini", kQslsetItems, 1, "ZZ0XYZ", true},
        {"program settings begun but not set up", "QSLSET.ini", kQslsetItems, 1, "SETUP", true},
        {"station file without its call", "ZZ0XYZQSLI.ini", kStationItems, 17, "", false},
        {"unprefixed station file without a call", "QSLI.ini", kStationItems, 17, "", false},
        {"station file of its station", "ZZ0XYZQSLI.ini", kStationItems, 17, "ZZ0XYZ", true},
        {"template", "QSLSET.qsl", kQslsetItems, 1, "", true},
        {"the converter's list", "Qlist.txt", kQslsetItems, 1, "", true},
        {"a between-run copy", "QSLSET.bak", kQslsetItems, 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromUtf8(c.name);
        put(name, "\"as it was\"\r\n");
        std::array<QString, 201> table;
        table[2] = u8("the table");
        table[size_t(c.callItem)] = u8(c.call);
        EXPECT_EQ(writeSettingsFile(QStringLiteral("C:\\PLOVANE\\") + name, table, c.count), c.written);
        if (c.written) EXPECT_NE(bytes(name), QByteArray("\"as it was\"\r\n"));
        else EXPECT_EQ(bytes(name), QByteArray("\"as it was\"\r\n"));
    }
}

// One item changed in the file as it stands: every other item as the file held it; a missing
// file is not made.
TEST_F(settingsFile, changeItem_changesThatItemInTheFile_andKeepsTheOthers)
{
    std::array<QString, 21> table;
    for (int n = 1; n <= 20; ++n) table[n] = QStringLiteral("item %1").arg(n);
    table[1] = u8("ZZ0XYZ");
    ASSERT_TRUE(writeSettingsFile(kSetPath, table, kQslsetItems));
    ASSERT_TRUE(changeSettingsItem(kSetPath, kQslsetItems, 20, u8("平成")));
    std::array<QString, 21> back;
    ASSERT_TRUE(readSettingsFile(kSetPath, back, kQslsetItems));
    table[20] = u8("平成");
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(back[n], table[n]) << n;

    EXPECT_FALSE(changeSettingsItem(QStringLiteral("C:\\PLOVANE\\ZZ9NONQSLI.ini"), kStationItems, 4, u8("平成")));
    EXPECT_EQ(bytes(QStringLiteral("ZZ9NONQSLI.ini")), QByteArray("<missing>"));

    // A file cut short stays as it is, to be found cut by the next start: written whole it would
    // hold its lost items empty.
    const QByteArray whole = bytes(QStringLiteral("QSLSET.ini"));
    for (const QByteArray& cut : {whole.left(whole.indexOf("\"item 6\"")), whole.chopped(3)}) {
        SCOPED_TRACE(cut.size());
        put(QStringLiteral("QSLSET.ini"), cut);
        EXPECT_FALSE(changeSettingsItem(kSetPath, kQslsetItems, 20, u8("令和")));
        EXPECT_EQ(bytes(QStringLiteral("QSLSET.ini")), cut);
    }
}

// A file's last item line is cut when it opens a quote it does not close, as a crash inside a write
// leaves it. A line without quotes, as another program writes an item, is read as its text and is
// whole like every other line of its file.
TEST_F(settingsFile, lastItemLine_isCutOnlyWhenItsQuoteIsNotClosed)
{
    const QByteArray nineteen = QByteArray("\"ZZ0XYZ\"\r\n") + QByteArray("\"item\"\r\n").repeated(18);
    const struct Case {
        const char* what;
        QByteArray last;
        int whole;
    } cases[] = {
        {"quoted", "\"last\"\r\n", 20},
        {"quoted, blank-led, no line end", "  \"last\"", 20},
        {"empty item", "\"\"\r\n", 20},
        {"unquoted, as another program writes it", "1\r\n", 20},
        {"unquoted text", "JA1ABC\r\n", 20},
        {"cut after its opening quote", "\"", 19},
        {"cut inside its text", "\"la", 19},
        {"its closing quote followed by a cut one", "\"la\"st\"x", 19},
        {"missing", "", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(QStringLiteral("QSLSET.ini"), nineteen + c.last);
        EXPECT_EQ(wholeSettingsLines(kSetPath, kQslsetItems), c.whole);
    }
}
