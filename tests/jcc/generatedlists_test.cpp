// Tests of the JCC lists the install set ships: they load into the tables, every line keeps the
// layout the picker and the converter read, and each call area is offered its own prefectures.
#include "store/jcclistformat.h"
#include "store/jcclistload.h"

#include "qstring_print.h"
#include "temp_drive.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace plovane;

namespace {

// The install set's source directory, fixed at build time; setFile reads the shipped lists from
// it.
const QString kSetDir = QStringLiteral(INSTALLSET_DIR);

bool isHeading(const QString& line)
{
    return line.startsWith(u'■') || line.startsWith(u'※');
}

// The number field is the first kNumberWidth characters and the name the last kNameWidth, both
// trimmed. prefectureOf reads the number's first two digits, so "0101" and "010101" both give
// prefecture 1.
QString numberField(const QString& line) { return line.left(jcc::kNumberWidth).trimmed(); }
QString nameField(const QString& line) { return line.right(jcc::kNameWidth).trimmed(); }
int prefectureOf(const QString& line) { return numberField(line).left(2).toInt(); }

struct Block {
    int first = 0;
    int last = 0;
};

// The block a block line names: the value of characters 1-4 and 6-9 of its last ten.
Block blockOf(const QString& line)
{
    // A tail "  61-  95)" gives 61 and 95; text without digits gives 0 through toInt.
    const QString range = line.right(jcc::kBlockRangeWidth);
    return {range.mid(0, 4).trimmed().toInt(), range.mid(5, 4).trimmed().toInt()};
}

class generatedJccLists : public TempDrive {
protected:
    // Copies both shipped lists onto the temporary drive's install folder, points sAPPDIR at the
    // drive-C form of that folder and loads them. Every test here starts from filled tables.
    void SetUp() override
    {
        TempDrive::SetUp();
        for (const char* name : {"JCC201601a.txt", "JCC201601c.txt"})
            makeFile(QStringLiteral("Program Files (x86)/PLOVANE/") + QString::fromLatin1(name), setFile(name));
        M.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        ASSERT_EQ(loadJccLists(M), JccListLoad::Loaded);
    }

    static QByteArray setFile(const char* name)
    {
        QFile file(kSetDir + u'/' + QString::fromLatin1(name));
        // An unreadable file yields empty bytes instead of an error.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The entry lines (headings skipped) of the blocks the call area of digit offers.
    std::set<int> offeredEntryLines(char16_t digit) const
    {
        // An area gives a first block and a count of further blocks. Area 6, for example, has
        // first block 56 and 10 further blocks, so blocks 56 to 66 are walked, and within each
        // block every city line in its range.
        const auto area = jcc::callArea(QStringView(&digit, 1));
        std::set<int> lines;
        for (int b = area->firstBlock; b <= area->firstBlock + area->furtherBlocks; ++b) {
            const Block block = blockOf(M.sJCCC[size_t(b)]);
            for (int n = block.first; n <= block.last; ++n)
                if (!isHeading(M.sJCCA[size_t(n)]))
                    lines.insert(n);
        }
        return lines;
    }

    // sJCCA holds the city list and sJCCC the block list, both indexed from 1 so that line n sits
    // at index n.
    Module1 M;
};

}  // namespace

TEST_F(generatedJccLists, load_fillsEveryLineWithinTheTablesLimits)
{
    const QByteArray city = setFile("JCC201601a.txt"), blocks = setFile("JCC201601c.txt");
    // Every city line, the last included, ends in CRLF, and no bare LF occurs; the block list has
    // 66 lines.
    EXPECT_EQ(city.count("\r\n"), jcc::kCityListLines);
    EXPECT_EQ(city.count('\n'), city.count("\r\n"));
    EXPECT_EQ(blocks.count("\r\n"), 66);
    // Index 0 and the slot after the last line stay empty, so loading neither shifts the lines nor
    // writes past the list.
    EXPECT_TRUE(M.sJCCA[0].isEmpty());
    EXPECT_FALSE(M.sJCCA[1].isEmpty());
    for (int n = 1; n <= jcc::kCityListLines; ++n)
        ASSERT_FALSE(M.sJCCA[size_t(n)].isEmpty()) << n;
    EXPECT_TRUE(M.sJCCA[jcc::kCityListLines + 1].isEmpty());
    for (int n = 1; n <= 66; ++n)
        ASSERT_FALSE(M.sJCCC[size_t(n)].isEmpty()) << n;
    EXPECT_TRUE(M.sJCCC[67].isEmpty());
}

TEST_F(generatedJccLists, cityList_everyLine_isAHeadingOrAnEntryWithNumberAndNameInPlace)
{
    // The number field must be four to six digits followed only by blanks, and only blanks may
    // stand between the number and the name fields.
    static const QRegularExpression entry(QStringLiteral("^(\\d{4,6}) *$"));
    for (int n = 1; n <= jcc::kCityListLines; ++n) {
        const QString& line = M.sJCCA[size_t(n)];
        if (isHeading(line))
            continue;
        ASSERT_GE(line.size(), jcc::kNumberWidth + jcc::kNameWidth) << n;
        EXPECT_TRUE(entry.match(line.left(jcc::kNumberWidth)).hasMatch()) << n;
        EXPECT_TRUE(line.mid(jcc::kNumberWidth, line.size() - jcc::kNumberWidth - jcc::kNameWidth).trimmed().isEmpty()) << n;
        const QString name = nameField(line);
        // A name has one to ten characters, no inner blank, and stands flush at the end of the
        // line.
        EXPECT_TRUE(!name.isEmpty() && name.size() <= 10 && !name.contains(u' ')) << n;
        EXPECT_TRUE(line.endsWith(name)) << n;
        EXPECT_GE(prefectureOf(line), 1) << n;
        EXPECT_LE(prefectureOf(line), 47) << n;
    }
}

struct Sample {
    const char* number;
    const char* name;
    char16_t area;
};

// Makes gtest name each parameter by its number in failure output.
void PrintTo(const Sample& s, std::ostream* os) { *os << s.number; }

class generatedJccSamples : public generatedJccLists, public ::testing::WithParamInterface<Sample> {};

TEST_P(generatedJccSamples, cityList_knownNumber_standsWithItsNameInABlockOfItsCallArea)
{
    const Sample& s = GetParam();
    int found = 0;
    // If a number appears more than once, the last matching line is the one checked.
    for (int n = 1; n <= jcc::kCityListLines; ++n)
        if (!isHeading(M.sJCCA[size_t(n)]) && numberField(M.sJCCA[size_t(n)]) == QString::fromUtf8(s.number))
            found = n;
    ASSERT_NE(found, 0) << s.number;
    EXPECT_EQ(nameField(M.sJCCA[size_t(found)]), QString::fromUtf8(s.name));
    EXPECT_TRUE(offeredEntryLines(s.area).contains(found)) << s.number;
}

INSTANTIATE_TEST_SUITE_P(
    numbers, generatedJccSamples,
    ::testing::Values(Sample{"0101", "札幌", u'8'}, Sample{"010101", "中央", u'8'}, Sample{"01006", "虻田(後志)", u'8'},
                      Sample{"0601", "仙台", u'7'}, Sample{"100101", "千代田", u'1'}, Sample{"1001", "東京23区", u'1'},
                      Sample{"1802", "浜松", u'2'}, Sample{"250101", "北", u'3'}, Sample{"2701", "神戸", u'3'},
                      Sample{"4701", "那覇", u'6'}));

struct AreaCase {
    char16_t digit;
    int firstPrefecture;
    int lastPrefecture;
    int blocks;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << "area " << char(c.digit); }

class generatedJccAreas : public generatedJccLists, public ::testing::WithParamInterface<AreaCase> {};

// The picker offers every number of the area's prefectures and none of another prefecture.
TEST_P(generatedJccAreas, blockList_callArea_offersExactlyItsPrefectures)
{
    const AreaCase& c = GetParam();
    const auto area = jcc::callArea(QStringView(&c.digit, 1));
    ASSERT_TRUE(area.has_value());
    // furtherBlocks counts the blocks after the first, so area 1, with 12 blocks, has 11 further.
    EXPECT_EQ(area->furtherBlocks + 1, c.blocks);
    std::set<int> expected;
    for (int n = 1; n <= jcc::kCityListLines; ++n) {
        const QString& line = M.sJCCA[size_t(n)];
        if (!isHeading(line) && prefectureOf(line) >= c.firstPrefecture && prefectureOf(line) <= c.lastPrefecture)
            expected.insert(n);
    }
    EXPECT_FALSE(expected.empty());
    // The sets must be equal, so every entry of the area's prefectures is offered and no entry of
    // another prefecture is.
    EXPECT_EQ(offeredEntryLines(c.digit), expected);
}

// The converter searches fixed lines for each area (passing over the first): all of the
// area's numbers have to stand there.
TEST_P(generatedJccAreas, cityList_callArea_holdsItsNumbersOnTheLinesTheConverterSearches)
{
    const AreaCase& c = GetParam();
    const auto area = jcc::callArea(QStringView(&c.digit, 1));
    ASSERT_TRUE(area.has_value());
    // The converter's first line for an area is a heading it passes over. Every entry of the area
    // must therefore lie after that line and no later than lastCityLine.
    EXPECT_TRUE(isHeading(M.sJCCA[size_t(area->firstCityLine)]));
    for (int n = 1; n <= jcc::kCityListLines; ++n) {
        const QString& line = M.sJCCA[size_t(n)];
        const bool inArea = !isHeading(line) && prefectureOf(line) >= c.firstPrefecture && prefectureOf(line) <= c.lastPrefecture;
        if (inArea) {
            EXPECT_TRUE(n > area->firstCityLine && n <= area->lastCityLine) << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    areas, generatedJccAreas,
    ::testing::Values(AreaCase{u'8', 1, 1, 5}, AreaCase{u'7', 2, 7, 7}, AreaCase{u'0', 8, 9, 3},
                      AreaCase{u'1', 10, 17, 12}, AreaCase{u'2', 18, 21, 5}, AreaCase{u'3', 22, 27, 7},
                      AreaCase{u'9', 28, 30, 4}, AreaCase{u'4', 31, 35, 6}, AreaCase{u'5', 36, 39, 5},
                      AreaCase{u'6', 40, 47, 11}));

// Blocks follow the city list in order and start and end on entries, so a block found by a
// line number is the block holding it.
TEST_F(generatedJccLists, blockList_blocks_riseThroughTheListAndStartAndEndOnEntries)
{
    int previousLast = 0;
    for (int b = 1; b <= 66; ++b) {
        const Block block = blockOf(M.sJCCC[size_t(b)]);
        // Each block starts after the previous one ends, so blocks never overlap or go backwards
        // and a line falls in at most one block.
        EXPECT_GT(block.first, previousLast) << b;
        EXPECT_LE(block.first, block.last) << b;
        EXPECT_LE(block.last, jcc::kCityListLines) << b;
        if (b != 40) {  // no call area offers line 40
            EXPECT_FALSE(isHeading(M.sJCCA[size_t(block.first)])) << b;
            EXPECT_FALSE(isHeading(M.sJCCA[size_t(block.last)])) << b;
        }
        previousLast = block.last;
    }
}

TEST(jccCallArea, callArea_textThatIsNoDigit_givesNoArea)
{
    // An empty string, a letter, two digits, a digit with a leading blank and a full-width digit
    // all give no area.
    for (const char* text : {"", "A", "12", " 1", "８"})
        EXPECT_FALSE(jcc::callArea(QString::fromUtf8(text)).has_value()) << text;
    // Area 6 spans blocks 56 to 66, the last eleven of the block list.
    EXPECT_EQ(jcc::callArea(u"6")->firstBlock, 56);
    EXPECT_EQ(jcc::callArea(u"6")->furtherBlocks, 10);
}
