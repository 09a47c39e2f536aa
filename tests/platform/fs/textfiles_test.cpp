// Tests of the CP932 text files: value-by-value items, quoted lines, plain lines.
#include "platform/fs/textfiles.h"
#include "temp_drive.h"

using namespace plat::fs;

namespace {

using FsTextFiles = TempDrive;

// The same file named two ways: iniPath as the drive path the readers take, iniFile relative to
// the temporary drive for makeFile and contents.
const QString iniPath = QStringLiteral("C:\\PLOVANE\\QSLSET.ini");
const QString iniFile = QStringLiteral("PLOVANE/QSLSET.ini");

struct ItemsCase {
    const char* name;
    QByteArray bytes;
    int maxItems;
    QStringList expected;
};

void PrintTo(const ItemsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadItems : public TempDrive, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(ReadItems, readItems_readsValueByValue)
{
    makeFile(iniFile, GetParam().bytes);
    EXPECT_EQ(readItems(iniPath, GetParam().maxItems), GetParam().expected);
}

// A quoted item ends at its closing quote, and anything up to the comma or line end is skipped; an
// unquoted item is trimmed and ends at a comma or line end. So "ab"cd" gives "ab", then cd" as the
// next item, which pushes "x" to third. Reading stops at maxItems, or earlier when the file ends.
// The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Fs, ReadItems, ::testing::Values(
    ItemsCase{"quotedCrLf", "\"a\"\r\n\"b\"\r\n", 2, {"a", "b"}},
    ItemsCase{"quotedLf", "\"a\"\n\"b\"\n", 2, {"a", "b"}},
    ItemsCase{"blanksAndCommasInsideQuotes", "\" a, b \"\r\n", 1, {" a, b "}},
    ItemsCase{"emptyItem", "\"\"\r\n\"x\"\r\n", 2, {"", "x"}},
    ItemsCase{"leadingBlanksSkipped", "   \"a\"\r\n  b  \r\n", 2, {"a", "b"}},
    ItemsCase{"unquotedEndsAtComma", "a ,b\r\nc\r\n", 3, {"a", "b", "c"}},
    ItemsCase{"quotedThenComma", "\"a\" , \"b\"\r\n", 2, {"a", "b"}},
    ItemsCase{"stopsAtMaxItems", "\"1\"\r\n\"2\"\r\n\"3\"\r\n", 2, {"1", "2"}},
    ItemsCase{"fileEndsFirst", "\"1\"\r\n", 3, {"1"}},
    ItemsCase{"quoteInsideItemShiftsLaterItems", "\"ab\"cd\"\r\n\"x\"\r\n", 3, {"ab", "cd\"", "x"}},
    ItemsCase{"cp932Text", "\"\x93\xfa\x96\x7b\x83\x5c\"\r\n", 1, {"日本ソ"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList expected;
};

void PrintTo(const LinesCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadQuotedLines : public TempDrive, public ::testing::WithParamInterface<LinesCase> {};

// Each line gives the text between its first and last quote, so an inner quote is kept; a line
// with no quotes is trimmed, and one with only an opening quote gives the rest of the line.
TEST_P(ReadQuotedLines, readQuotedLines_takesTextBetweenFirstAndLastQuote)
{
    makeFile(iniFile, GetParam().bytes);
    EXPECT_EQ(readQuotedLines(iniPath), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fs, ReadQuotedLines, ::testing::Values(
    LinesCase{"quoteInsideItem", "\"ab\"cd\"\r\n\"x\"\r\n", {"ab\"cd", "x"}},
    LinesCase{"blanksAndCommasKept", "\" a, b \"\r\n", {" a, b "}},
    LinesCase{"emptyItem", "\"\"\r\n\"x\"\r\n", {"", "x"}},
    LinesCase{"lineWithoutQuotesTrimmed", "  plain text  \r\n", {"plain text"}},
    LinesCase{"quoteLeftOpen", "\"open\r\n", {"open"}},
    LinesCase{"lfAndNoFinalLineEnd", "\"a\"\n\"b\"", {"a", "b"}},
    LinesCase{"cp932Text", "\"\x93\xfa\x96\x7b\"\r\n", {"日本"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FsTextFiles, settingsFile_quoteInsideItem_keepsLaterItems)
{
    // Items with inner quotes, a leading blank and an empty value: readQuotedLines gives them back
    // whole.
    const QStringList items{"ZZ0XYZ", "港区\"本町\"1-2", " 123", ""};
    makeFolder("PLOVANE");
    ASSERT_TRUE(writeQuotedLines(iniPath, items));
    EXPECT_EQ(readQuotedLines(iniPath), items);
    // The value-by-value reader ends the item at the inner quote and shifts the rest.
    EXPECT_EQ(readItems(iniPath, 4), QStringList({"ZZ0XYZ", "港区", "本町\"1-2\"", " 123"}));
}

// Each of CR and LF inside an item becomes one blank, so that the item stays on one line; every
// line, the last one too, ends with CR LF.
TEST_F(FsTextFiles, writeQuotedLines_writesQuotedCp932LinesWithCrLf)
{
    makeFolder("PLOVANE");
    ASSERT_TRUE(writeQuotedLines(iniPath, {"", " 123", "日本", "two\r\nlines"}));
    EXPECT_EQ(contents(iniFile), "\"\"\r\n\" 123\"\r\n\"\x93\xfa\x96\x7b\"\r\n\"two  lines\"\r\n");
}

// 200 items, every third one empty, the rest with blanks, commas and a character outside ASCII;
// readItems gets each one back because each is written quoted.
TEST_F(FsTextFiles, writeQuotedLines_readItemsRoundTrip)
{
    makeFolder("PLOVANE");
    QStringList items;
    for (int n = 1; n <= 200; ++n)
        items.append(n % 3 ? QString(" %1, 〒%1 ").arg(n) : QString());
    ASSERT_TRUE(writeQuotedLines(iniPath, items));
    EXPECT_EQ(readItems(iniPath, 200), items);
}

// Plain lines are written unquoted, with their blanks kept and an empty line as a bare CR LF, and
// they come back unchanged, not trimmed as a quoted line without quotes would be.
TEST_F(FsTextFiles, textLines_roundTripAsCp932WithCrLf)
{
    makeFolder("PLOVANE");
    const QStringList lines{"JCC 100101", "  札幌市 ", ""};
    ASSERT_TRUE(writeTextLines("C:\\PLOVANE\\JCC201601a.txt", lines));
    EXPECT_EQ(contents("PLOVANE/JCC201601a.txt"), "JCC 100101\r\n  \x8e\x44\x96\x79\x8e\x73 \r\n\r\n");
    EXPECT_EQ(readTextLines("C:\\PLOVANE\\JCC201601a.txt"), lines);
}

// A missing file gives an empty list from all three readers.
TEST_F(FsTextFiles, readers_missingFile_giveNothing)
{
    EXPECT_EQ(readItems(iniPath, 20), QStringList());
    EXPECT_EQ(readQuotedLines(iniPath), QStringList());
    EXPECT_EQ(readTextLines(iniPath), QStringList());
}

}  // namespace
