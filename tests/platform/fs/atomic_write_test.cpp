// Tests that whole-file writes replace a file in one step and never leave it half written.
#include "platform/fs/fileops.h"
#include "platform/fs/textfiles.h"
#include "file_size_limit.h"
#include "temp_drive.h"

#include <QScopeGuard>

#include <functional>
#include <vector>
#include <unistd.h>

using namespace plat::fs;

namespace {

using FsAtomicWrite = TempDrive;

const QByteArray oldContent = "\"old settings\"\r\n";

TEST_F(FsAtomicWrite, writeFileAtomic_success_replacesFileAndLeavesNoTemporaryFile)
{
    makeFile("PLOVANE/QSLSET.ini", oldContent);
    ASSERT_TRUE(writeFileAtomic("C:\\PLOVANE\\QSLSET.ini", "\"new\"\r\n"));
    EXPECT_EQ(contents("PLOVANE/QSLSET.ini"), "\"new\"\r\n");
    EXPECT_EQ(entries("PLOVANE"), QStringList{"QSLSET.ini"});
}

TEST_F(FsAtomicWrite, writeFileAtomic_missingFolderOrRefusedPath_fails)
{
    EXPECT_FALSE(writeFileAtomic("C:\\nofolder\\QSLSET.ini", "x"));
    EXPECT_FALSE(writeFileAtomic("C:\\..\\QSLSET.ini", "x"));
    EXPECT_FALSE(writeFileAtomic("C:\\", "x"));
    EXPECT_EQ(entries(), QStringList());
}

// Runs write with the file-size limit at 1 KiB, so the disk "fills up" half way through; this
// makes the write fail even for root, who can write into any folder.
bool underFileSizeLimit(const std::function<bool()>& write)
{
    FileSizeLimit full(1024);
    return !full.active() || write();
}

TEST_F(FsAtomicWrite, settingsWrite_failsHalfWay_keepsOldFileWhole)
{
    makeFile("PLOVANE/QSLSET.ini", oldContent);
    const QStringList items(200, QString(40, u'A'));

    EXPECT_FALSE(underFileSizeLimit([&] { return writeQuotedLines("C:\\PLOVANE\\QSLSET.ini", items); }));
    EXPECT_EQ(contents("PLOVANE/QSLSET.ini"), oldContent);
    EXPECT_EQ(entries("PLOVANE"), QStringList{"QSLSET.ini"});
}

TEST_F(FsAtomicWrite, fileCopy_failsHalfWay_keepsOldTargetWhole)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", QByteArray(203 * 20, 'L'));
    makeFile("QSLTMP/ZZ0XYZQSLD.bak", oldContent);

    EXPECT_FALSE(underFileSizeLimit([] { return FileCopy("C:\\PLOVANE\\ZZ0XYZQSLD.dat", "C:\\QSLTMP\\ZZ0XYZQSLD.bak"); }));
    EXPECT_EQ(contents("QSLTMP/ZZ0XYZQSLD.bak"), oldContent);
    EXPECT_EQ(entries("QSLTMP"), QStringList{"ZZ0XYZQSLD.bak"});
}

// A file given in pieces (small ones gathered, large ones written on their own) holds them one
// after another; a write that fails at any piece leaves the old file whole.
TEST_F(FsAtomicWrite, writeFileAtomic_inPieces_writesThemInOrder_orKeepsOldFileWhole)
{
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", oldContent);
    const QByteArray small(203, 'a'), large(1 << 19, 'b'), tail("end");
    const QByteArrayView pieces[] = {small, large, small, {}, tail};
    ASSERT_TRUE(writeFileAtomic("C:\\PLOVANE\\ZZ0XYZQSLD.dat", pieces));
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), small + large + small + tail);

    // Records taken one by one, more of them than one gathering holds, a large piece among them.
    std::vector<QByteArray> records;
    for (int k = 0; k < 1200; ++k) records.push_back(QByteArray(203, char('A' + k % 26)) + QByteArray::number(k));
    std::vector<QByteArrayView> many(records.begin(), records.end());
    many.insert(many.begin() + 800, large);
    QByteArray expected;
    for (const QByteArrayView piece : many) expected += piece.toByteArray();
    ASSERT_TRUE(writeFileAtomic("C:\\PLOVANE\\ZZ0XYZQSLD.dat", many));
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), expected);

    // Records of one piece of memory: runs that follow on there (written as one) and records
    // taken backwards between them.
    QByteArray log;
    for (int k = 0; k < 3000; ++k) log += QByteArray(200, char('a' + k % 26)) + QByteArray::number(k + 100);
    std::vector<QByteArrayView> order;
    const auto record = [&](int k) { return QByteArrayView(log).sliced(qsizetype(k) * 203, 203); };
    for (int k = 0; k < 1000; ++k) order.push_back(record(k));
    for (int k = 2999; k >= 2000; --k) order.push_back(record(k));
    for (int k = 1000; k < 2000; ++k) order.push_back(record(k));
    expected.clear();
    for (const QByteArrayView piece : order) expected += piece.toByteArray();
    ASSERT_TRUE(writeFileAtomic("C:\\PLOVANE\\ZZ0XYZQSLD.dat", order));
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), expected);

    // Past the disk's room at a large piece, and with small pieces only (in the buffer's flush).
    const QByteArrayView smallOnes[] = {small, small, small, small, small, small};
    for (const std::span<const QByteArrayView> tooMuch : {std::span<const QByteArrayView>(pieces), std::span<const QByteArrayView>(smallOnes)}) {
        makeFile("PLOVANE/ZZ0XYZQSLD.dat", oldContent);
        EXPECT_FALSE(underFileSizeLimit([&] { return writeFileAtomic("C:\\PLOVANE\\ZZ0XYZQSLD.dat", tooMuch); }));
        EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"), oldContent);
    }
    EXPECT_EQ(entries("PLOVANE"), QStringList{"ZZ0XYZQSLD.dat"});
}

TEST_F(FsAtomicWrite, writeFileAtomic_readOnlyFolder_keepsOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the half-way failure test covers this";
    makeFile("PLOVANE/QSLSET.ini", oldContent);
    QFile::setPermissions(host("PLOVANE"), QFile::ReadOwner | QFile::ExeOwner);
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(host("PLOVANE"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    EXPECT_FALSE(writeFileAtomic("C:\\PLOVANE\\QSLSET.ini", "\"new\"\r\n"));
    EXPECT_EQ(contents("PLOVANE/QSLSET.ini"), oldContent);
}

}  // namespace
