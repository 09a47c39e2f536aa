// Tests of the log file: records by number, count, cut-off tail, missing file.
#include "store/logfile.h"

#include "platform/fs/drives.h"
#include "platform/fs/lookup.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "temp_drive.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

class logFile : public TempDrive {
protected:
    void SetUp() override
    {
        TempDrive::SetUp();
        ASSERT_TRUE(QDir().mkpath(drive_.path() + QStringLiteral("/PLOVANE")));
    }

    QslRec record(const char* call) const
    {
        QslRec rec;
        rec.CALL = QString::fromUtf8(call);
        rec.NAME = QStringLiteral("名前");
        return rec;
    }
    void appendBytes(const QByteArray& bytes) const
    {
        QFile file(drive_.path() + QStringLiteral("/PLOVANE/ZZ0XYZQSLD.dat"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    LogFile log_{QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat")};
};

}  // namespace

TEST_F(logFile, writeThenRead_byRecordNumber)
{
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(log_.write(n, record(QByteArray::number(n * 11).prepend("JA").constData())));
    ASSERT_TRUE(log_.write(2, record("JR2XYZ")));
    EXPECT_EQ(log_.count(), 3);
    bool whole = false;
    EXPECT_EQ(trimmedField(log_.read(2, &whole).CALL), QStringLiteral("JR2XYZ"));
    EXPECT_TRUE(whole);
    EXPECT_EQ(trimmedField(log_.read(3).CALL), QStringLiteral("JA33"));
    EXPECT_EQ(trimmedField(log_.read(1).NAME), QStringLiteral("名前"));
    EXPECT_EQ(plat::fs::FileLen(log_.path()), 3 * kQslRecLength);
}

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

TEST_F(logFile, missingFile_countsZeroAndReadingDoesNotCreateIt)
{
    bool whole = true;
    EXPECT_EQ(log_.count(), 0);
    EXPECT_EQ(log_.read(1, &whole), QslRec{});
    EXPECT_FALSE(whole);
    EXPECT_FALSE(plat::fs::FileExists(log_.path()));
}

TEST_F(logFile, writeIntoMissingFolder_fails)
{
    EXPECT_FALSE(LogFile(QStringLiteral("C:\\NOFOLDER\\ZZ0XYZQSLD.dat")).write(1, record("JA1AAA")));
}
