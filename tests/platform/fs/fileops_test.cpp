// Tests of copy, rename/move, wildcard deletes and folder creation on a temporary drive.
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "temp_drive.h"

using namespace plat::fs;

namespace {

using FsFileOps = TempDrive;

struct WildcardCase {
    const char* name;
    const char* pattern;
    bool matches;
};

// Google Test picks up this overload to print a failing parameter as its name and pattern rather
// than as raw bytes.
void PrintTo(const WildcardCase& c, std::ostream* out)
{
    *out << c.name << " vs " << c.pattern;
}

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

// The match covers the whole name and is case-sensitive: "qsli.bak" fails against "QSL?.bak", and
// "ZZ0XYZQSLI.bak" fails because the pattern must start at the first character.
TEST_P(Wildcard, matchesWildcard_exactCharactersAndCase)
{
    const WildcardCase& c = GetParam();
    EXPECT_EQ(matchesWildcard(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches);
}

// Each case pins one rule: "?" takes exactly one character, so "QSLSET.bak" (three) and "QSL.bak"
// (none) fail; "*" may take none, as ".ini" against "*.ini" shows; "*.*" takes "setup", which has
// no dot; "a*bc" matches "abxbc" with the star taking "bx"; and "abcd" fails "a*c" because the
// pattern must reach the end of the name.
INSTANTIATE_TEST_SUITE_P(Fs, Wildcard, ::testing::Values(
    WildcardCase{"QSLI.bak", "QSL?.bak", true},
    WildcardCase{"QSLD.bak", "QSL?.bak", true},
    WildcardCase{"QSLSET.bak", "QSL?.bak", false},
    WildcardCase{"QSL.bak", "QSL?.bak", false},
    WildcardCase{"qsli.bak", "QSL?.bak", false},
    WildcardCase{"ZZ0XYZQSLI.bak", "QSL?.bak", false},
    WildcardCase{"QSLSET.ini", "*.ini", true},
    WildcardCase{".ini", "*.ini", true},
    WildcardCase{"QSLSET.INI", "*.ini", false},
    WildcardCase{"QSLSET.ini.bak", "*.ini", false},
    WildcardCase{"qsl352y1.jpg", "qsl352y*.jpg", true},
    WildcardCase{"ZZ0XYZqsl352y1.jpg", "qsl352y*.jpg", false},
    WildcardCase{"setup.exe", "*.*", true},
    WildcardCase{"setup", "*.*", true},
    WildcardCase{"abxbc", "a*bc", true},
    WildcardCase{"abcd", "a*c", false}));

// Of the five files, only QSLI, QSLS and QSLD have one character in the "?" position, so Kill
// returns 3, the count it deleted; the folder QSLX.bak also fits the pattern but stays, because
// Kill removes files only.
TEST_F(FsFileOps, kill_questionMarkPattern_deletesOnlyOneCharacterNames)
{
    for (const char* name : {"QSLI.bak", "QSLS.bak", "QSLD.bak", "QSLSET.bak", "ZZ0XYZQSLI.bak"})
        makeFile(QStringLiteral("QSLTMP/") + QString::fromUtf8(name));
    makeFolder("QSLTMP/QSLX.bak");

    EXPECT_EQ(Kill("C:\\QSLTMP\\QSL?.bak"), 3);
    EXPECT_EQ(entries("QSLTMP"), QStringList({"QSLSET.bak", "QSLX.bak", "ZZ0XYZQSLI.bak"}));
}

// Two of the five names are deleted: NOTE.INI stays because matching is case-sensitive, and
// sub/x.ini stays because Kill does not go down into subfolders.
TEST_F(FsFileOps, kill_starPattern_deletesEveryMatchInFolderOnly)
{
    for (const char* name : {"QSLSET.ini", "OLDCALLQSLI.ini", "NOTE.INI", "ZZ0XYZQSLD.dat", "sub/x.ini"})
        makeFile(QStringLiteral("PLOVANE/") + QString::fromUtf8(name));

    EXPECT_EQ(Kill("C:\\PLOVANE\\*.ini"), 2);
    EXPECT_EQ(entries("PLOVANE"), QStringList({"NOTE.INI", "ZZ0XYZQSLD.dat", "sub"}));
    EXPECT_TRUE(present("PLOVANE/sub/x.ini"));
}

// As on Windows, a file marked read-only is not deleted, whoever runs the program; the others are.
TEST_F(FsFileOps, kill_leavesAFileMarkedReadOnly)
{
    for (const char* name : {"QSLSET.ini", "JA1ZZZQSLI.ini"}) makeFile(QStringLiteral("PLOVANE/") + QString::fromUtf8(name));
    // Clearing every write bit is what marks the file read-only here; after that, the pattern
    // deletes only the other file and naming this file directly returns 0.
    QFile::setPermissions(host("PLOVANE/QSLSET.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(Kill("C:\\PLOVANE\\*.ini"), 1);
    EXPECT_EQ(Kill("C:\\PLOVANE\\QSLSET.ini"), 0);
    EXPECT_EQ(entries("PLOVANE"), QStringList({"QSLSET.ini"}));
    // With the owner's write bit back, the same call deletes it, so the permission alone kept it.
    QFile::setPermissions(host("PLOVANE/QSLSET.ini"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Kill("C:\\PLOVANE\\QSLSET.ini"), 1);
}

TEST_F(FsFileOps, kill_relativePatternOrRefusedFolder)
{
    makeFile("W/a.dat");
    makeFile("b.dat");
    ASSERT_TRUE(ChDir("C:\\W"));
    EXPECT_EQ(Kill("*.dat"), 1);
    EXPECT_EQ(Kill("..\\..\\*.dat"), 0);
    EXPECT_TRUE(present("b.dat"));
}

// The old target is longer than the source, so a copy that only wrote over it in place would leave
// a tail; the exact bytes and the one-name folder listing show the target was replaced and no
// temporary file was left behind.
TEST_F(FsFileOps, fileCopy_replacesTargetAndLeavesNoTemporaryFile)
{
    makeFile("PLOVANE/QSLSET.ini", "\"new\"\r\n");
    makeFile("QSLTMP/QSLSET.bak", "\"an older and longer content\"\r\n");

    ASSERT_TRUE(FileCopy("C:\\PLOVANE\\QSLSET.ini", "C:\\QSLTMP\\QSLSET.bak"));
    EXPECT_EQ(contents("QSLTMP/QSLSET.bak"), "\"new\"\r\n");
    EXPECT_EQ(entries("QSLTMP"), QStringList{"QSLSET.bak"});
    EXPECT_EQ(contents("PLOVANE/QSLSET.ini"), "\"new\"\r\n");
}

// The owner's execute bit comes through the copy, into a folder with a blank in its name.
TEST_F(FsFileOps, fileCopy_keepsExecutablePermission)
{
    makeFile("PLOVANE/ruvok37.exe", "#!/bin/sh\n");
    QFile::setPermissions(host("PLOVANE/ruvok37.exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    makeFolder("Program Files");

    ASSERT_TRUE(FileCopy("C:\\PLOVANE\\ruvok37.exe", "C:\\Program Files\\ruvok37.exe"));
    EXPECT_TRUE(QFileInfo(host("Program Files/ruvok37.exe")).permissions() & QFile::ExeOwner);
}

// Three refusals: a missing source; "B.TXT", which differs from b.txt only in case and so is not
// found; and a target folder that does not exist. In each case a.txt keeps "old".
TEST_F(FsFileOps, fileCopy_missingSourceOrFolder_failsAndKeepsTarget)
{
    makeFile("a.txt", "old");
    makeFile("b.txt", "source");
    EXPECT_FALSE(FileCopy("C:\\missing.txt", "C:\\a.txt"));
    EXPECT_FALSE(FileCopy("C:\\B.TXT", "C:\\a.txt"));
    EXPECT_FALSE(FileCopy("C:\\b.txt", "C:\\nofolder\\a.txt"));
    EXPECT_EQ(contents("a.txt"), "old");
}

// A copy made together with others: every byte it copies is shown in order, over several reads,
// and the target is replaced only by the commit; a copy dropped leaves it and its folder as they were.
TEST_F(FsFileOps, stagedCopy_showsEveryByteInOrder_andReplacesOnlyOnCommit)
{
    // The odd size and the position-dependent byte pattern make a dropped, repeated or reordered
    // block change what the callback collects.
    QByteArray log(3 * (1 << 20) + 12345, Qt::Uninitialized);
    for (qsizetype k = 0; k < log.size(); ++k) log[k] = char((k * 7 + k / 203) & 0xFF);
    makeFile("PLOVANE/ZZ0XYZQSLD.dat", log);
    makeFile("QSLTMP/ZZ0XYZQSLD.bak", "old");
    {
        QByteArray seen;
        // The callback appends each block it is given; the copy is already written when the
        // constructor returns, and this object leaves scope without a commit.
        StagedCopy dropped("C:\\PLOVANE\\ZZ0XYZQSLD.dat", "C:\\QSLTMP\\ZZ0XYZQSLD.bak", [&seen](QByteArrayView block) { seen += block; });
        ASSERT_TRUE(dropped.written());
        EXPECT_EQ(seen, log);
        EXPECT_EQ(contents("QSLTMP/ZZ0XYZQSLD.bak"), "old");
    }
    // After the dropped copy is destroyed, the target is unchanged and no staged file remains in
    // the folder.
    EXPECT_EQ(contents("QSLTMP/ZZ0XYZQSLD.bak"), "old");
    EXPECT_EQ(entries("QSLTMP"), QStringList{"ZZ0XYZQSLD.bak"});

    // With no callback, commit alone puts the new bytes in place.
    StagedCopy copy("C:\\PLOVANE\\ZZ0XYZQSLD.dat", "C:\\QSLTMP\\ZZ0XYZQSLD.bak");
    ASSERT_TRUE(copy.commit());
    EXPECT_EQ(contents("QSLTMP/ZZ0XYZQSLD.bak"), log);
    EXPECT_EQ(entries("QSLTMP"), QStringList{"ZZ0XYZQSLD.bak"});

    // A missing source is never written, commit then fails, and the target keeps the earlier copy.
    StagedCopy missing("C:\\PLOVANE\\none.dat", "C:\\QSLTMP\\ZZ0XYZQSLD.bak");
    EXPECT_FALSE(missing.written());
    EXPECT_FALSE(missing.commit());
    EXPECT_EQ(contents("QSLTMP/ZZ0XYZQSLD.bak"), log);
}

struct MoveCase {
    bool targetExists;
    ReplacePolicy policy;
    bool moved;
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << (c.targetExists ? "target taken, " : "target free, ")
         << (c.policy == ReplacePolicy::Replace ? "replace" : "fail if exists");
}

// Combines the temporary-drive fixture with the move parameters.
class MoveFile : public TempDrive, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveFile, name_takenTarget_replacedOnlyWhenAsked)
{
    const MoveCase& c = GetParam();
    makeFile("QSLTMP/ZZ0XYZQSLD.bak", "log");
    makeFolder("PLOVANE");
    if (c.targetExists)
        makeFile("PLOVANE/ZZ0XYZQSLD.dat", "older log");

    // Name returns whether it moved the file, and the source is gone exactly when it did.
    EXPECT_EQ(Name("C:\\QSLTMP\\ZZ0XYZQSLD.bak", "C:\\PLOVANE\\ZZ0XYZQSLD.dat", c.policy), c.moved);
    EXPECT_EQ(present("QSLTMP/ZZ0XYZQSLD.bak"), !c.moved);
    EXPECT_EQ(contents("PLOVANE/ZZ0XYZQSLD.dat"),
              c.moved ? QByteArray("log") : c.targetExists ? QByteArray("older log") : QByteArray("<missing>"));
}

// Of the four cases, only a taken target under FailIfExists stops the move; Replace overwrites it.
INSTANTIATE_TEST_SUITE_P(Fs, MoveFile, ::testing::Values(
    MoveCase{false, ReplacePolicy::FailIfExists, true},
    MoveCase{true, ReplacePolicy::FailIfExists, false},
    MoveCase{false, ReplacePolicy::Replace, true},
    MoveCase{true, ReplacePolicy::Replace, true}));

// Refused: a source named with the wrong case, a target that is a folder even under Replace, and a
// target in a missing folder; a.txt is left as it was.
TEST_F(FsFileOps, name_refusesMissingSourceAndFolderTarget)
{
    makeFile("a.txt", "a");
    makeFolder("taken");
    EXPECT_FALSE(Name("C:\\A.txt", "C:\\b.txt"));
    EXPECT_FALSE(Name("C:\\a.txt", "C:\\taken", ReplacePolicy::Replace));
    EXPECT_FALSE(Name("C:\\a.txt", "C:\\nofolder\\b.txt"));
    EXPECT_EQ(contents("a.txt"), "a");
}

// Folders are renamed as well, and their contents go with them.
TEST_F(FsFileOps, name_renamesFolder)
{
    makeFile("OLD/x.txt");
    ASSERT_TRUE(Name("C:\\OLD", "C:\\NEW"));
    EXPECT_TRUE(FileExists("C:\\NEW\\x.txt"));
    EXPECT_FALSE(DirExists("C:\\OLD"));
}

// MkDir makes one level only, so C:\a\b fails while C:\a is missing, and it fails on a folder that
// already exists; RmDir needs the folder empty, and the drive root is never removed.
TEST_F(FsFileOps, mkDirAndRmDir_oneEmptyFolderAtATime)
{
    EXPECT_TRUE(MkDir("C:\\QSLTMP"));
    EXPECT_TRUE(DirExists("C:\\QSLTMP"));
    EXPECT_FALSE(MkDir("C:\\QSLTMP"));
    EXPECT_FALSE(MkDir("C:\\a\\b"));

    makeFile("QSLTMP/kousin.jpg");
    EXPECT_FALSE(RmDir("C:\\QSLTMP"));
    ASSERT_EQ(Kill("C:\\QSLTMP\\*.*"), 1);
    EXPECT_TRUE(RmDir("C:\\QSLTMP"));
    EXPECT_FALSE(DirExists("C:\\QSLTMP"));
    EXPECT_FALSE(RmDir("C:\\"));
}

}  // namespace
