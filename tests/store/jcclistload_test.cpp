// Tests of the JCC list load: tables filled from element 1, loaded once, and lists that are
// missing, empty or too long refused whole with a message.
#include "store/jcclistload.h"

#include "platform/text/cp932.h"
#include "qstring_print.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

#include <optional>

using namespace plovane;

namespace {

// Install folder as the program names it. SetUp makes the same folder on the temp drive and hands
// this path to M.sAPPDIR. It keeps its trailing backslash because the failure messages are checked
// to contain kAppDir directly followed by a file name.
const QString kAppDir = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");

// Builds count copies of text, each ended by CRLF. A count of zero gives an empty array, which the
// empty-list cases use as a file with no lines.
QByteArray lines(int count, const char* text)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(text) + "\r\n";
    return bytes;
}

// Lines of the lists' own layouts: a heading of the city list ("■ x" in CP932), a block of its first line.
QByteArray cityLines(int count) { return lines(count, "\x81\xa1 x"); }
// Every block line has the same text, so a test can only tell lines apart by their index in the
// table.
QByteArray blockLines(int count) { return lines(count, "x (0001-0001)"); }

class jccListLoad : public TempDrive {
protected:
    // TempDrive::SetUp must run first, because makeFolder writes onto the drive it prepares.
    // Setting sAPPDIR afterwards makes loadJccLists look in that folder.
    void SetUp() override
    {
        TempDrive::SetUp();
        makeFolder(QStringLiteral("Program Files (x86)/PLOVANE"));
        M.sAPPDIR = kAppDir;
    }

    // Writes a list into the install folder under the given name. A later call with the same name
    // replaces the file, as the retry test relies on.
    void putList(const char* name, const QByteArray& bytes) const
    {
        makeFile(QStringLiteral("Program Files (x86)/PLOVANE/") + QString::fromLatin1(name), bytes);
    }

    // True only when every entry of both tables is empty, element 0 included. A refused load is
    // expected to leave the tables in this state.
    bool tablesEmpty() const
    {
        return std::all_of(M.sJCCA.begin(), M.sJCCA.end(), [](const QString& s) { return s.isEmpty(); })
            && std::all_of(M.sJCCC.begin(), M.sJCCC.end(), [](const QString& s) { return s.isEmpty(); });
    }

    // The fixture is built anew for each test, so both tables start empty. Tests that expect a
    // real load depend on element 1 being empty at the start.
    Module1 M;
};

}  // namespace

// The city list has 2 + 2139 = 2141 lines and the block list has 1 + 65 = 66. Line k lands in
// element k, so element 0 stays empty. The elements just past the last line (2142 and 67) stay
// empty too.
TEST_F(jccListLoad, load_listsInTheInstallFolder_fillEachLineFromElementOne)
{
    putList("JCC201601a.txt", plat::text::toCp932(QStringLiteral("■ 01 北海道\r\n0101             札幌\r\n")) + cityLines(2139));
    putList("JCC201601c.txt", plat::text::toCp932(QStringLiteral("北海道 市 (0002-0002)\r\n")) + blockLines(65));
    // ASSERT rather than EXPECT, so the index checks below never run on tables that a failed load
    // left empty.
    ASSERT_EQ(loadJccLists(M), JccListLoad::Loaded);
    EXPECT_EQ(M.sJCCA[0], QString());
    EXPECT_EQ(M.sJCCA[1], QStringLiteral("■ 01 北海道"));
    EXPECT_EQ(M.sJCCA[2], QStringLiteral("0101             札幌"));
    EXPECT_EQ(M.sJCCA[2142], QString());
    EXPECT_EQ(M.sJCCC[1], QStringLiteral("北海道 市 (0002-0002)"));
    EXPECT_EQ(M.sJCCC[67], QString());
}

// No list file is written, yet the result is AlreadyLoaded. This shows that a non-empty element 1
// of the city table is checked before any file is opened, and that neither table is touched.
TEST_F(jccListLoad, load_whenEntryOneHoldsText_readsNothingAndKeepsTheTables)
{
    M.sJCCA[1] = QStringLiteral("loaded before");
    M.sJCCC[5] = QStringLiteral("block");
    EXPECT_EQ(loadJccLists(M), JccListLoad::AlreadyLoaded);  // the files are not even there
    EXPECT_EQ(M.sJCCA[1], QStringLiteral("loaded before"));
    EXPECT_EQ(M.sJCCC[5], QStringLiteral("block"));
}

// One parameter row gives the two list files and the result and file name expected for them.
struct ListCase {
    const char* name;
    std::optional<QByteArray> cityList;  // none: the file is missing
    std::optional<QByteArray> blockList;
    JccListLoad expected;
    // The message check only runs for failures, so this name is never looked at when the load
    // succeeds.
    const char* fileInMessage;  // "" when the load succeeds
};

class jccListLoadCases : public jccListLoad, public ::testing::WithParamInterface<ListCase> {};

TEST_P(jccListLoadCases, load_listsThatDoNotFit_areRefusedWholeWithAMessage)
{
    const ListCase& c = GetParam();
    if (c.cityList)
        putList("JCC201601a.txt", *c.cityList);
    if (c.blockList)
        putList("JCC201601c.txt", *c.blockList);
    // Element 70 is the block table's last accepted index, the same one the variable test reads.
    // Filling it before each case lets tablesEmpty prove that a refused load clears entries it did
    // not write.
    M.sJCCC[70] = QStringLiteral("stale");  // a failed load leaves nothing behind
    const JccListLoad result = loadJccLists(M);
    EXPECT_EQ(result, c.expected);
    // The message is built for every result. For Loaded it must be empty, and for each failure it
    // must carry the full path of the list at fault.
    const QString message = jccListLoadMessage(result, kAppDir);
    if (c.expected == JccListLoad::Loaded) {
        EXPECT_FALSE(jccListLoadFailed(result));
        EXPECT_EQ(message, QString());
        // Each generated line ends in a single '\n', so the count of '\n' is the line count. With
        // 2145 city lines, element 2145 must be filled, so a list exactly at the limit keeps its
        // last line.
        EXPECT_FALSE(M.sJCCA[c.cityList->count('\n')].isEmpty());  // the last line is kept
        EXPECT_FALSE(M.sJCCC[c.blockList->count('\n')].isEmpty());
    } else {
        EXPECT_TRUE(jccListLoadFailed(result));
        EXPECT_TRUE(tablesEmpty());
        EXPECT_TRUE(message.contains(kAppDir + QString::fromLatin1(c.fileInMessage))) << message.toStdString();
    }
}

// The limits are 2145 city lines and 70 block lines. The full case sits exactly on them, and each
// too-long case is one line over. The missing and empty cases give the other list a size that fits
// (2141 or 66), so only one file is at fault. The param name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    sizes, jccListLoadCases,
    ::testing::Values(
        ListCase{"fullTables", cityLines(2145), blockLines(70), JccListLoad::Loaded, ""},
        ListCase{"cityListMissing", std::nullopt, blockLines(66), JccListLoad::CityListMissing, "JCC201601a.txt"},
        ListCase{"blockListMissing", cityLines(2141), std::nullopt, JccListLoad::BlockListMissing, "JCC201601c.txt"},
        ListCase{"cityListEmpty", QByteArray(), blockLines(66), JccListLoad::CityListEmpty, "JCC201601a.txt"},
        ListCase{"blockListEmpty", cityLines(2141), QByteArray(), JccListLoad::BlockListEmpty, "JCC201601c.txt"},
        ListCase{"cityListOneLineTooLong", cityLines(2146), blockLines(66), JccListLoad::CityListTooLong, "JCC201601a.txt"},
        ListCase{"blockListOneLineTooLong", cityLines(2141), blockLines(71), JccListLoad::BlockListTooLong, "JCC201601c.txt"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A failed load leaves element 1 empty. That is why the second call reads the files again instead
// of answering AlreadyLoaded.
TEST_F(jccListLoad, load_afterAFailure_triesAgainAtTheNextLoadPoint)
{
    putList("JCC201601c.txt", blockLines(66));
    ASSERT_EQ(loadJccLists(M), JccListLoad::CityListMissing);
    putList("JCC201601a.txt", cityLines(2141));
    EXPECT_EQ(loadJccLists(M), JccListLoad::Loaded);
    // The last of the 2141 generated lines is read back as its CP932 text decoded.
    EXPECT_EQ(M.sJCCA[2141], QStringLiteral("■ x"));
}

// What an editor leaves after the last entry (empty or blank lines, the end-of-file mark Ctrl-Z)
// is no entry, also on lists that fill their tables; nothing after a mark is read, so a mark before
// the last entries leaves the list cut short.
TEST_F(jccListLoad, load_tailAfterTheLastEntry_isNoEntry_andAMarkEndsTheList)
{
    // After 2145 entries come an empty line, a blank line, a tab line and the Ctrl-Z mark. None of
    // these counts as an entry, so a list already at its limit is still Loaded, not TooLong.
    putList("JCC201601a.txt", cityLines(2145) + "\r\n  \r\n\t\r\n\x1a");
    // The 70th block line has no CRLF and runs straight into the mark, yet it is kept as element
    // 70.
    putList("JCC201601c.txt", blockLines(69) + "y (0001-0001)\x1a");
    ASSERT_EQ(loadJccLists(M), JccListLoad::Loaded);
    EXPECT_EQ(M.sJCCA[2145], QStringLiteral("■ x"));
    EXPECT_EQ(M.sJCCC[70], QStringLiteral("y (0001-0001)"));

    // Only the city table is cleared, so the next call loads instead of answering AlreadyLoaded.
    // The block table still holds the previous load's entries, and tablesEmpty below shows that
    // the refused load clears them too.
    M.sJCCA.fill(QString());
    // The mark comes after 2000 lines, so the 141 lines behind it are never read. The list is then
    // shorter than the 2141 lines the fault text asks for, and the result is NotWhole.
    putList("JCC201601a.txt", cityLines(2000) + "\x1a" + cityLines(141));
    // Optional out-parameter. It receives the detail of a NotWhole refusal, with both line counts
    // in it.
    QString fault;
    EXPECT_EQ(loadJccLists(M, &fault), JccListLoad::CityListNotWhole);
    EXPECT_EQ(fault, QStringLiteral("2000 行しかありません。2141 行目まで要ります"));
    EXPECT_TRUE(tablesEmpty());
}

// Each too-long message quotes its own list's limit: 2145 for the city list, 70 for the block
// list.
TEST_F(jccListLoad, tooLongMessage_namesTheLimit)
{
    EXPECT_TRUE(jccListLoadMessage(JccListLoad::CityListTooLong, kAppDir).contains(QStringLiteral("2145")));
    EXPECT_TRUE(jccListLoadMessage(JccListLoad::BlockListTooLong, kAppDir).contains(QStringLiteral("70")));
}

// Module1::variable reads a table entry named in the "name(index)" form. Indexes 2145 and 70 are
// the last ones it accepts, and one past them makes it return false.
TEST(jccTables, module1Variable_jccTables_giveTheirLinesUpToTheirLimits)
{
    Module1 m;
    m.sJCCA[2145] = QStringLiteral("last city line");
    m.sJCCC[70] = QStringLiteral("last block");
    QString value;
    ASSERT_TRUE(m.variable(QStringLiteral("sJCCA(2145)"), value));
    EXPECT_EQ(value, QStringLiteral("last city line"));
    ASSERT_TRUE(m.variable(QStringLiteral("sJCCC(70)"), value));
    EXPECT_EQ(value, QStringLiteral("last block"));
    EXPECT_FALSE(m.variable(QStringLiteral("sJCCA(2146)"), value));
    EXPECT_FALSE(m.variable(QStringLiteral("sJCCC(71)"), value));
}
