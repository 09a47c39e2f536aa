// Tests of the directory lookups: exact-case presence, the found name, folders, lengths.
#include "platform/fs/lookup.h"
#include "temp_drive.h"

using namespace plat::fs;

namespace {

using FsLookup = TempDrive;

// The files and optional folder placed in PLOVANE, the name asked, and the two answers expected
// for it.
struct PresenceCase {
    std::vector<const char*> storedFiles;
    const char* storedFolder;  // a folder of this name, or nullptr
    const char* asked;
    bool exists;
    const char* found;  // what Dir answers
};

void PrintTo(const PresenceCase& c, std::ostream* out)
{
    *out << "asked " << c.asked;
}

class FilePresence : public TempDrive, public ::testing::WithParamInterface<PresenceCase> {};

// FileExists needs the exact case of a file, while Dir answers with the stored name even when only
// the case differs (KOUSIN.JPG for kousin.jpg). When two names differ only in case, the exact one
// wins. A folder counts as neither, and "*.ini" is not expanded as a pattern.
TEST_P(FilePresence, fileExists_onlyForExactNameOfAFile)
{
    const PresenceCase& c = GetParam();
    makeFolder("PLOVANE");
    for (const char* name : c.storedFiles)
        makeFile(QStringLiteral("PLOVANE/") + QString::fromUtf8(name));
    if (c.storedFolder)
        makeFolder(QStringLiteral("PLOVANE/") + QString::fromUtf8(c.storedFolder));
    const QString asked = QStringLiteral("C:\\PLOVANE\\") + QString::fromUtf8(c.asked);

    EXPECT_EQ(FileExists(asked), c.exists);
    EXPECT_EQ(Dir(asked), QString::fromUtf8(c.found));
}

INSTANTIATE_TEST_SUITE_P(Fs, FilePresence, ::testing::Values(
    PresenceCase{{"kousin.jpg"}, nullptr, "kousin.jpg", true, "kousin.jpg"},
    PresenceCase{{"KOUSIN.JPG"}, nullptr, "kousin.jpg", false, "KOUSIN.JPG"},
    PresenceCase{{"kousin.jpg", "Kousin.jpg"}, nullptr, "Kousin.jpg", true, "Kousin.jpg"},
    PresenceCase{{"other.jpg"}, nullptr, "kousin.jpg", false, ""},
    PresenceCase{{}, "kousin.jpg", "kousin.jpg", false, ""},
    PresenceCase{{"ZZ0XYZQSLI.ini"}, nullptr, "ZZ0XYZQSLI.ini", true, "ZZ0XYZQSLI.ini"},
    PresenceCase{{"QSLI.ini"}, nullptr, "*.ini", false, ""}));

// A missing folder gives false and a null string rather than an error.
TEST_F(FsLookup, fileExists_inMissingFolder_isFalse)
{
    EXPECT_FALSE(FileExists("C:\\nowhere\\kousin.jpg"));
    EXPECT_EQ(Dir("C:\\nowhere\\kousin.jpg"), QString());
}

// The root counts, a trailing backslash is accepted, the folder's case must match exactly, and a
// file named QSLTMP is not a folder.
TEST_F(FsLookup, dirExists_onlyForExactNameOfAFolder)
{
    makeFolder("Program Files (x86)/PLOVANE");
    makeFile("QSLTMP");
    EXPECT_TRUE(DirExists("C:\\"));
    EXPECT_TRUE(DirExists("C:\\Program Files (x86)\\PLOVANE\\"));
    EXPECT_FALSE(DirExists("C:\\Program Files (x86)\\plovane"));
    EXPECT_FALSE(DirExists("C:\\QSLTMP"));
}

// Each byte is counted; a wrong-case or missing name gives -1, not 0.
TEST_F(FsLookup, fileLen_countsBytesOfExactlyNamedFile)
{
    makeFile("QSLD.dat", QByteArray(406, 'a'));
    EXPECT_EQ(FileLen("C:\\QSLD.dat"), 406);
    EXPECT_EQ(FileLen("C:\\qsld.dat"), -1);
    EXPECT_EQ(FileLen("C:\\none.dat"), -1);
}

}  // namespace
