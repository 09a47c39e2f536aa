// Tests of drive mapping, path normalisation, ".." refusal and the current folder.
#include "platform/fs/drives.h"
#include "temp_drive.h"

#include <QScopeGuard>

using namespace plat::fs;

namespace {

using FsDrives = TempDrive;

// One Windows-style path and the host path expected for it, relative to the temporary drive's
// root.
struct MappingCase {
    const char* winPath;
    const char* belowRoot;  // expected host path below the drive root; "" = the root itself
};

void PrintTo(const MappingCase& c, std::ostream* out)
{
    *out << '"' << c.winPath << '"';  // quoted: a bare trailing backslash upsets test discovery
}

// Adds a test parameter to the TempDrive fixture, so each case gets a fresh drive.
class DriveMapping : public TempDrive, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(DriveMapping, hostPath_mapsWindowsPathBelowDriveRoot)
{
    const MappingCase& c = GetParam();
    const QString below = QString::fromUtf8(c.belowRoot);
    // An empty belowRoot means the drive root itself, so "C:\\" must map to drive_.path() and not
    // to host(""). In "C:\\a\\..\\b.txt", the ".." cancels "a", which leaves "b.txt".
    EXPECT_EQ(hostPath(QString::fromUtf8(c.winPath)), below.isEmpty() ? drive_.path() : host(below));
}

// Cases cover both letter cases, both slash kinds, doubled separators, "." and "..", a trailing
// separator, paths without a drive, and non-ASCII names.
INSTANTIATE_TEST_SUITE_P(Fs, DriveMapping, ::testing::Values(
    MappingCase{"C:\\Program Files (x86)\\PLOVANE\\QSLD.dat", "Program Files (x86)/PLOVANE/QSLD.dat"},
    MappingCase{"c:\\a\\b.txt", "a/b.txt"},
    MappingCase{"C:/a/b.txt", "a/b.txt"},
    MappingCase{"C:\\a\\\\b.txt", "a/b.txt"},
    MappingCase{"C:\\a\\.\\b.txt", "a/b.txt"},
    MappingCase{"C:\\a\\..\\b.txt", "b.txt"},
    MappingCase{"C:\\a\\", "a"},
    MappingCase{"C:\\", ""},
    MappingCase{"b.txt", "b.txt"},
    MappingCase{"\\a\\b.txt", "a/b.txt"},
    MappingCase{"C:\\日本語\\ファイル.txt", "日本語/ファイル.txt"}));

class RefusedPath : public TempDrive, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedPath, hostPath_pathLeavingDriveOrInvalid_isRefused)
{
    const QString winPath = QString::fromUtf8(GetParam());
    // A refused path gives an empty string from both hostPath and fullPath.
    EXPECT_EQ(hostPath(winPath), QString());
    EXPECT_EQ(fullPath(winPath), QString());
}

// Refused cases: ".." climbing above the root, UNC shares, wildcards, colon, quote, tab and the
// empty path.
INSTANTIATE_TEST_SUITE_P(Fs, RefusedPath, ::testing::Values(
    "C:\\..\\etc\\passwd", "C:\\a\\..\\..\\x", "..\\x", "C:..\\x", "\\..\\x",
    "\\\\server\\share\\x", "C:\\a*.txt", "C:\\a?.txt", "C:\\a:b", "C:\\a\"b", "C:\\a\tb", ""));

TEST_F(FsDrives, hostPath_otherDriveLetter_mapsToItsOwnDataFolder)
{
    // Other drive letters map to drive_ plus the lower-case letter under the data folder, so "D:"
    // and "d:" land in the same place.
    const QString expected = Drives::dataFolder() + QStringLiteral("/drive_d/x/y.txt");
    EXPECT_EQ(hostPath("D:\\x\\y.txt"), expected);
    EXPECT_EQ(hostPath("d:\\x\\y.txt"), expected);
}

TEST_F(FsDrives, driveRoot_followsEnvironmentUnlessSetInCode)
{
    const QByteArray saved = qgetenv("PLOVANE_DRIVE_C");
    const bool wasSet = qEnvironmentVariableIsSet("PLOVANE_DRIVE_C");
    // Puts the variable back even if a check fails, so later tests see the environment they
    // started with.
    auto restore = qScopeGuard([&] {
        wasSet ? qputenv("PLOVANE_DRIVE_C", saved) : qunsetenv("PLOVANE_DRIVE_C");
    });
    QTemporaryDir elsewhere;
    qputenv("PLOVANE_DRIVE_C", elsewhere.path().toUtf8());
    // Clears roots set in code, so the environment variable decides the C: root.
    Drives::resetRoots();
    EXPECT_EQ(hostPath("C:\\a.txt"), elsewhere.path() + QStringLiteral("/a.txt"));

    qunsetenv("PLOVANE_DRIVE_C");
    // Once the variable is unset, the default folder applies at once, without another reset.
    EXPECT_EQ(hostPath("C:\\a.txt"), Drives::dataFolder() + QStringLiteral("/drive_c/a.txt"));

    qputenv("PLOVANE_DRIVE_C", elsewhere.path().toUtf8());
    // A root set in code wins over the variable set just before it.
    Drives::setRoot(QChar('c'), drive_.path());
    EXPECT_EQ(hostPath("C:\\a.txt"), host("a.txt"));
}

TEST_F(FsDrives, relativePaths_resolveAgainstCurrentFolder)
{
    makeFolder("sub/deeper");
    ASSERT_TRUE(ChDir("C:\\sub"));
    EXPECT_EQ(CurDir(), "C:\\sub");
    EXPECT_EQ(hostPath("x.txt"), host("sub/x.txt"));
    // "C:x.txt" has a drive but no leading separator, so it resolves against the current folder
    // C:\sub.
    EXPECT_EQ(hostPath("C:x.txt"), host("sub/x.txt"));
    EXPECT_EQ(hostPath("..\\x.txt"), host("x.txt"));
    EXPECT_EQ(hostPath("\\x.txt"), host("x.txt"));
    // From C:\sub, two ".." steps leave the drive, so the path is refused.
    EXPECT_EQ(hostPath("..\\..\\x.txt"), QString());

    ASSERT_TRUE(ChDir("deeper"));
    EXPECT_EQ(CurDir(), "C:\\sub\\deeper");
}

TEST_F(FsDrives, chDir_missingOrWrongCaseFolder_failsAndKeepsCurrent)
{
    makeFolder("Sub");
    ASSERT_TRUE(ChDir("C:\\Sub"));
    EXPECT_FALSE(ChDir("C:\\missing"));
    // Folder names must match in case: "sub" fails although "Sub" exists.
    EXPECT_FALSE(ChDir("C:\\sub"));
    EXPECT_FALSE(ChDir("C:\\..\\.."));
    // None of the failed calls changed the current folder.
    EXPECT_EQ(CurDir(), "C:\\Sub");
}

}  // namespace
