// Tests of the log file: records by number, count, cut-off tail, missing file.
#include "store/logfile.h"

#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "file_size_limit.h"
#include "temp_drive.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Fixture around one log file. C:\PLOVANE\ZZ0XYZQSLD.dat names the same file that appendBytes and
// bytesOf reach under drive_.path(), so raw bytes can be written and read beside LogFile.
class logFile : public TempDrive {
protected:
    void SetUp() override
    {
        TempDrive::SetUp();
        // Only the folder is made. The log file itself is left for each test to create or leave
        // missing.
        ASSERT_TRUE(QDir().mkpath(drive_.path() + QStringLiteral("/PLOVANE")));
    }

    // Only CALL and NAME are set. Every other field keeps its default, and encodeQslRec pads it
    // when written.
    QslRec record(const char* call) const
    {
        QslRec rec;
        rec.CALL = QString::fromUtf8(call);
        rec.NAME = QStringLiteral("名前");
        return rec;
    }
    // Adds raw bytes behind LogFile's back, to make cut-off tails or damaged records. Opening for
    // Append creates the file when it is missing, which the damaged-record test needs after
    // removing the log.
    void appendBytes(const QByteArray& bytes) const
    {
        QFile file(drive_.path() + QStringLiteral("/PLOVANE/ZZ0XYZQSLD.dat"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    // Gives an empty array when the file cannot be opened, so a missing file and an empty one read
    // the same here.
    QByteArray bytesOf(const QString& name) const
    {
        QFile file(drive_.path() + QStringLiteral("/PLOVANE/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray logBytes() const { return bytesOf(QStringLiteral("ZZ0XYZQSLD.dat")); }

    LogFile log_{QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat")};
};

}  // namespace

// Records 1 to 3 are appended as JA11, JA22 and JA33. Writing record 2 again overwrites it in
// place, so the count stays 3 and the file is exactly three record lengths long.
TEST_F(logFile, writeThenRead_byRecordNumber)
{
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(log_.write(n, record(QByteArray::number(n * 11).prepend("JA").constData())));
    ASSERT_TRUE(log_.write(2, record("JR2XYZ")));
    EXPECT_EQ(log_.count(), 3);
    bool whole = false;
    // Stored fields are blank-padded to their widths, so fields are trimmed before they are
    // compared.
    EXPECT_EQ(trimmedField(log_.read(2, &whole).CALL), QStringLiteral("JR2XYZ"));
    EXPECT_TRUE(whole);
    EXPECT_EQ(trimmedField(log_.read(3).CALL), QStringLiteral("JA33"));
    EXPECT_EQ(trimmedField(log_.read(1).NAME), QStringLiteral("名前"));
    EXPECT_EQ(plat::fs::FileLen(log_.path()), 3 * kQslRecLength);
}

// The 100 stray bytes are less than one record, since the memo field alone ends past byte 160. So
// they are no third record. Reading record 3 gives a default QslRec and clears the whole flag.
TEST_F(logFile, cutOffLastRecord_isNeitherCountedNorRead)
{
    ASSERT_TRUE(log_.write(1, record("JA1AAA")));
    ASSERT_TRUE(log_.write(2, record("JA1BBB")));
    appendBytes(QByteArray(100, 'Z'));
    EXPECT_EQ(log_.count(), 2);
    bool whole = true;
    EXPECT_EQ(log_.read(3, &whole), QslRec{});
    EXPECT_FALSE(whole);
    EXPECT_EQ(trimmedField(log_.read(2).CALL), QStringLiteral("JA1BBB"));
}

// Reading must not create the file: count and read on a missing log only report nothing.
TEST_F(logFile, missingFile_countsZeroAndReadingDoesNotCreateIt)
{
    bool whole = true;
    EXPECT_EQ(log_.count(), 0);
    EXPECT_EQ(log_.read(1, &whole), QslRec{});
    EXPECT_FALSE(whole);
    EXPECT_FALSE(plat::fs::FileExists(log_.path()));
}

// LogFile makes no folders, so a write into a folder that does not exist fails.
TEST_F(logFile, writeIntoMissingFolder_fails)
{
    EXPECT_FALSE(LogFile(QStringLiteral("C:\\NOFOLDER\\ZZ0XYZQSLD.dat")).write(1, record("JA1AAA")));
}

// A record may only be written at an existing number or at count + 1. Anything further is refused
// without padding the gap, and a missing log only accepts record 1.
TEST_F(logFile, writePastTheEnd_isRefused_andNoGapIsFilled)
{
    EXPECT_FALSE(log_.write(2, record("JA1AAA"))) << "a missing log is not started at record 2";
    EXPECT_FALSE(plat::fs::FileExists(log_.path()));
    ASSERT_TRUE(log_.write(1, record("JA1AAA")));
    const QByteArray before = logBytes();
    EXPECT_FALSE(log_.write(3, record("JA1CCC")));
    EXPECT_FALSE(log_.write(100000, record("JA1CCC")));
    EXPECT_EQ(logBytes(), before) << "no zero-filled records";
    EXPECT_TRUE(log_.write(2, record("JA1BBB")));
    EXPECT_EQ(log_.count(), 2);
}

// strayBytes counts the bytes past the last whole record. The next append first copies them to the
// side file with the ".cut" suffix, then writes the new record where the tail began, so the count
// rises to 3 and the tail is gone.
TEST_F(logFile, cutOffTail_isKeptInASideFile_beforeTheNextAppend)
{
    ASSERT_TRUE(log_.write(1, record("JA1AAA")));
    ASSERT_TRUE(log_.write(2, record("JA1BBB")));
    const QByteArray whole = logBytes();
    appendBytes(QByteArray(100, 'Z'));
    EXPECT_EQ(log_.strayBytes(), 100);
    ASSERT_TRUE(log_.write(3, record("JA1CCC")));
    EXPECT_EQ(bytesOf(QStringLiteral("ZZ0XYZQSLD.dat.cut")), QByteArray(100, 'Z'));
    EXPECT_EQ(logBytes().left(2 * kQslRecLength), whole);
    EXPECT_EQ(log_.count(), 3);
    EXPECT_EQ(log_.strayBytes(), 0);

    // A second cut-off tail does not take the first one's place.
    appendBytes(QByteArray(7, 'Y'));
    // Called directly, without a write. Because ".cut" already exists, the tail goes to ".cut2"
    // and the first side file keeps its bytes.
    const LogFile::CutOffTail kept = log_.keepCutOffTail();
    EXPECT_TRUE(kept.ok);
    EXPECT_EQ(kept.bytes, 7);
    EXPECT_EQ(kept.sidePath, QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat.cut2"));
    EXPECT_EQ(bytesOf(QStringLiteral("ZZ0XYZQSLD.dat.cut2")), QByteArray(7, 'Y'));
    EXPECT_EQ(bytesOf(QStringLiteral("ZZ0XYZQSLD.dat.cut")), QByteArray(100, 'Z'));
    EXPECT_EQ(log_.count(), 3);
    EXPECT_EQ(log_.cutOffTailMessage(kept),
              QStringLiteral("ログファイル C:\\PLOVANE\\ZZ0XYZQSLD.dat の最後の記録が途中で切れていました（7 バイト）。"
                             "切れた部分は C:\\PLOVANE\\ZZ0XYZQSLD.dat.cut2 に残し、ログは 3 件の記録で続けます。"));
    // With no tail left, the call reports zero bytes and the message for it is empty.
    const LogFile::CutOffTail none = log_.keepCutOffTail();
    EXPECT_EQ(none.bytes, 0) << "nothing left to keep";
    EXPECT_EQ(log_.cutOffTailMessage(none), QString());
}

TEST_F(logFile, appendCutShortByAFullDisk_leavesTheFileAsItWas)
{
    ASSERT_TRUE(log_.write(1, record("JA1AAA")));
    const QByteArray before = logBytes();
    // The file may grow by 100 bytes only: the record's write stops half way, as on a full disk.
    bool written = true;
    {
        // The limit holds only inside this block, so reading logBytes below is not limited. The
        // file must match its old bytes, so a half-written record does not remain.
        FileSizeLimit full(before.size() + 100);
        ASSERT_TRUE(full.active());
        written = log_.write(2, record("JA1BBB"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(logBytes(), before);
}

// A folder in the ".cut" place makes keeping the tail fail. ok is false, the tail size is still
// reported, and appends are refused. Record 1, which lies before the tail, can still be rewritten.
TEST_F(logFile, cutOffTailThatCannotBeKept_blocksTheAppend_andLeavesTheLog)
{
    ASSERT_TRUE(log_.write(1, record("JA1AAA")));
    appendBytes(QByteArray(20, 'Z'));
    const QByteArray before = logBytes();
    // A folder in the side file's place: the tail cannot be written there.
    ASSERT_TRUE(QDir().mkpath(drive_.path() + QStringLiteral("/PLOVANE/ZZ0XYZQSLD.dat.cut")));
    const LogFile::CutOffTail kept = log_.keepCutOffTail();
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(kept.bytes, 20);
    EXPECT_TRUE(log_.cutOffTailMessage(kept).endsWith(QStringLiteral("切れた部分を別のファイルに残せないため、ログは元のままです。")));
    EXPECT_FALSE(log_.write(2, record("JA1BBB")));
    EXPECT_EQ(logBytes(), before);
    EXPECT_TRUE(log_.write(1, record("JR1AAA"))) << "records before the tail can still be written";
}

// Damaged records: whatever a record holds, a save that changes one field leaves the others'
// bytes as they were, and whole records before a damaged tail read as they were written.
TEST_F(logFile, damagedRecords_keepTheirBytesThroughASaveOfAnotherField)
{
    // Each case puts bytes of its own at a byte offset of an encoded record. Offset 10 is where
    // the name begins, since the call fills the first 10 bytes.
    const struct {
        const char* what;
        int offset;
        QByteArray bytes;
    } cases[] = {
        {"bytes that are no CP932 in the address", 97, QByteArray("\xFF\xFE\x85\x40 Tokyo      ", 16)},
        {"half a character at the end of the name", 10, QByteArray("\x93\x8C\x8B       ", 10)},
        {"zero bytes in the memo", 123, QByteArray(40, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a file holding only its own damaged record 1.
        QFile::remove(drive_.path() + QStringLiteral("/PLOVANE/ZZ0XYZQSLD.dat"));
        QByteArray raw = encodeQslRec(record("JA1AAA"));
        // The replaced span has the same length as the new bytes, so the record keeps its length.
        raw.replace(c.offset, int(c.bytes.size()), c.bytes);
        appendBytes(raw);
        QslRec rec = log_.read(1);
        rec.CALL = QStringLiteral("JR1XYZ");
        ASSERT_TRUE(log_.write(1, rec));
        const QByteArray after = logBytes();
        EXPECT_EQ(after.left(10), QByteArray("JR1XYZ    "));
        // Only the call is changed. Every byte after the call's 10 must equal the damaged record,
        // even bytes that do not decode as CP932.
        EXPECT_EQ(after.mid(10), raw.mid(10));
    }
}
