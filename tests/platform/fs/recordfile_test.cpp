// Tests of fixed-length record files: creation, reads past the end, appends, truncation.
#include "platform/fs/lookup.h"
#include "platform/fs/recordfile.h"
#include "temp_drive.h"

using namespace plat::fs;

namespace {

using FsRecordFile = TempDrive;

// Every test opens this one path on the temporary drive, with records of 8 bytes.
const QString logPath = QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat");
constexpr int length = 8;

// One whole record filled with c; zeros is what a read gives back when there is no whole record.
QByteArray record(char c)
{
    return QByteArray(length, c);
}

const QByteArray zeros(length, '\0');

// With the folder present, opening a missing file creates it empty, whatever the record length
// (203 here).
TEST_F(FsRecordFile, open_missingFile_createsEmptyFile)
{
    makeFolder("PLOVANE");
    RecordFile file(logPath, 203);
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(FileExists(logPath));
    EXPECT_EQ(file.recordCount(), 0);
}

// Without its folder, the file stays closed: a read gives a zero record and clears whole, writes
// are refused, and the count is 0.
TEST_F(FsRecordFile, open_missingFolder_failsSafely)
{
    RecordFile file(logPath, length);
    bool whole = true;
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.read(1, &whole), zeros);
    EXPECT_FALSE(whole);
    EXPECT_FALSE(file.write(1, record('A')));
    EXPECT_EQ(file.recordCount(), 0);
}

struct ReadCase {
    int recno;
    QByteArray expected;
    bool whole;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << "record " << c.recno;
}

class RecordRead : public TempDrive, public ::testing::WithParamInterface<ReadCase> {};

// Two whole records and half of a third, as an interrupted outside writer may leave.
TEST_P(RecordRead, read_onlyWholeRecordsCarryData)
{
    // whole starts as the opposite of what is expected, so the test proves read sets it in both
    // directions.
    const ReadCase& c = GetParam();
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", record('A') + record('B') + "CCCC");
    RecordFile file(logPath, length);
    bool whole = !c.whole;
    EXPECT_EQ(file.read(c.recno, &whole), c.expected);
    EXPECT_EQ(whole, c.whole);
    // 20 bytes hold two whole 8-byte records; the 4-byte tail is not counted.
    EXPECT_EQ(file.recordCount(), 2);
}

// Record 3 is the partial tail and, like 4 past the end and the invalid 0 and -1, reads as zeros
// and not whole; numbering starts at 1.
INSTANTIATE_TEST_SUITE_P(Fs, RecordRead, ::testing::Values(
    ReadCase{1, record('A'), true},
    ReadCase{2, record('B'), true},
    ReadCase{3, zeros, false},
    ReadCase{4, zeros, false},
    ReadCase{0, zeros, false},
    ReadCase{-1, zeros, false}));

// Writing record 1 replaces it in place and record 3, one past the count of 2, appends; the file
// is closed at the end of the block before its bytes are checked.
TEST_F(FsRecordFile, write_replacesInPlaceAndAppendsAtCountPlusOne)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", record('A') + record('B'));
    {
        RecordFile file(logPath, length);
        ASSERT_TRUE(file.write(1, record('X')));
        ASSERT_TRUE(file.write(3, record('C')));
        EXPECT_EQ(file.recordCount(), 3);
    }
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), record('X') + record('B') + record('C'));
}

// Writing record 3 into an empty file fills records 1 and 2 with zeros, which then read as whole
// records.
TEST_F(FsRecordFile, write_pastEnd_fillsGapWithZeroRecords)
{
    makeFolder("PLOVANE");
    RecordFile file(logPath, length);
    ASSERT_TRUE(file.write(3, record('C')));
    bool whole = false;
    EXPECT_EQ(file.read(2, &whole), zeros);
    EXPECT_TRUE(whole);
    EXPECT_EQ(file.recordCount(), 3);
    file.close();
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), zeros + zeros + record('C'));
}

// 12 bytes hold one whole record; writing record 2 covers the 4-byte tail and takes the file to 16
// bytes and a count of 2.
TEST_F(FsRecordFile, write_overPartialTail_makesItWhole)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", record('A') + "CCCC");
    RecordFile file(logPath, length);
    ASSERT_TRUE(file.write(2, record('B')));
    EXPECT_EQ(file.recordCount(), 2);
    EXPECT_EQ(file.read(2), record('B'));
}

// The data must be exactly 8 bytes and the record number at least 1; each refused write leaves the
// file as it was.
TEST_F(FsRecordFile, write_wrongLengthOrNumber_isRefused)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", record('A'));
    RecordFile file(logPath, length);
    EXPECT_FALSE(file.write(1, QByteArray(length - 1, 'X')));
    EXPECT_FALSE(file.write(1, QByteArray(length + 1, 'X')));
    EXPECT_FALSE(file.write(0, record('X')));
    file.close();
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), record('A'));
}

// 26 bytes are three records and a 2-byte tail. Truncating to 4 is refused, being more than the
// count; truncating to 3 drops only the tail, and truncating to 1 keeps record A.
TEST_F(FsRecordFile, truncate_shortensToWholeRecordsOnly)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", record('A') + record('B') + record('C') + "DD");
    RecordFile file(logPath, length);
    EXPECT_FALSE(file.truncate(4));
    ASSERT_TRUE(file.truncate(3));
    EXPECT_EQ(file.recordCount(), 3);
    ASSERT_TRUE(file.truncate(1));
    file.close();
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), record('A'));
}

}  // namespace
