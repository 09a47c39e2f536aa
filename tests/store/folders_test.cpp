// Tests of the folder rule, the station file names and the refusal of unsafe call prefixes.
#include "store/folders.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "temp_drive.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Literals are read as UTF-8, so non-ASCII names such as the full-width call below reach the code
// intact.
QString u8(const char* text) { return QString::fromUtf8(text); }

// findLayout reads the files made under drive_, so drive_ stands in the tests as the drive C: that
// the searches look at.
class folders : public TempDrive {
protected:
    void makeFile(const char* relative) const
    {
        const QString path = drive_.path() + u'/' + u8(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only files are listed, sorted by name with case counting, so "qsli.bak" sorts after the
    // upper-case names in the stage test.
    QStringList entries(const char* folder) const
    {
        return QDir(drive_.path() + u'/' + u8(folder)).entryList(QDir::Files, QDir::Name);
    }

};

struct MarkerCase {
    const char* what;
    std::vector<const char*> files;
    MarkerSearch search;
    const char* layout;
};

}  // namespace

// With both markers, "64" wins. x86-only finding nothing gives "32", not "". A marker in other
// case is not found, and an install marker does not count for the work-folder search.
TEST_F(folders, findLayout_followsTheMarkersExactly)
{
    const MarkerCase cases[] = {
        {"both install markers", {"Program Files (x86)/PLOVANE/kousin.jpg", "Program Files/PLOVANE/kousin.jpg"},
            MarkerSearch::Install, "64"},
        {"32 marker only", {"Program Files/PLOVANE/kousin.jpg"}, MarkerSearch::Install, "32"},
        {"no marker", {}, MarkerSearch::Install, ""},
        {"marker in other case", {"Program Files (x86)/PLOVANE/KOUSIN.JPG"}, MarkerSearch::Install, ""},
        {"x86-only test, none found", {}, MarkerSearch::InstallX86Only, "32"},
        {"x86-only test, found", {"Program Files (x86)/PLOVANE/kousin.jpg"}, MarkerSearch::InstallX86Only, "64"},
        {"work marker 32", {"Program Files/QSLTMP/kousin.jpg"}, MarkerSearch::WorkFolder, "32"},
        {"install marker is no work marker", {"Program Files/PLOVANE/kousin.jpg"}, MarkerSearch::WorkFolder, ""},
    };
    for (const MarkerCase& c : cases) {
        // The drive root is wiped and made again for each case, so markers from an earlier case
        // cannot decide a later one.
        QDir(drive_.path()).removeRecursively();
        QDir().mkpath(drive_.path());
        for (const char* file : c.files) makeFile(file);
        EXPECT_EQ(findLayout(c.search), u8(c.layout)) << c.what;
    }
}

// "64" points all folders under Program Files (x86), and "32" under Program Files.
TEST(foldersLayout, applyLayout_setsTheFourFoldersOrNothing)
{
    Module1 m;
    ASSERT_TRUE(applyLayout(m, u8("64")));
    EXPECT_EQ(m.sAPPDIR, u8("C:\\Program Files (x86)\\PLOVANE\\"));
    EXPECT_EQ(m.sPFDIR, u8("C:\\Program Files (x86)\\"));
    EXPECT_EQ(m.sTMPDIR, u8("C:\\Program Files (x86)\\QSLTMP\\"));
    EXPECT_EQ(m.sBITS, u8("64"));
    ASSERT_TRUE(applyLayout(m, u8("32")));
    EXPECT_EQ(m.sAPPDIR, u8("C:\\Program Files\\PLOVANE\\"));
    EXPECT_EQ(m.sTMPDIR, u8("C:\\Program Files\\QSLTMP\\"));
    EXPECT_EQ(m.sBITS, u8("32"));
    // Only exactly "64" or "32" is taken. A refused value leaves every field as the last accepted
    // layout set it, which the two checks after the loop confirm.
    for (const char* other : {"6AA", "", " 64", "6"}) EXPECT_FALSE(applyLayout(m, u8(other))) << other;
    EXPECT_EQ(m.sBITS, u8("32"));
    EXPECT_EQ(m.sPFDIR, u8("C:\\Program Files\\"));
}

TEST(foldersNames, stationFiles_carryTheCallAsPrefix)
{
    Module1 m;
    applyLayout(m, u8("64"));
    m.sOWNCALL = u8("ZZ0XYZ");
    // The file names are rebuilt from sOWNCALL, so they must be rebuilt after the call changes;
    // each is the call followed by a fixed base name.
    rebuildStationFileNames(m);
    EXPECT_EQ(m.sQSLIFILE, u8("ZZ0XYZQSLI.ini"));
    EXPECT_EQ(m.sQSLDFILE, u8("ZZ0XYZQSLD.dat"));
    EXPECT_EQ(logFilePath(m), u8("C:\\Program Files (x86)\\PLOVANE\\ZZ0XYZQSLD.dat"));
    EXPECT_EQ(stationFilePath(m), u8("C:\\Program Files (x86)\\PLOVANE\\ZZ0XYZQSLI.ini"));
    EXPECT_EQ(settingsFilePath(m), u8("C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini"));
    const QString call = m.sOWNCALL;
    EXPECT_EQ(prefixedName(call, QString::fromUtf16(kStationBakBase)), u8("ZZ0XYZQSLI.bak"));
    EXPECT_EQ(prefixedName(call, QString::fromUtf16(kLogBakBase)), u8("ZZ0XYZQSLD.bak"));
    QStringList pictures;
    for (const QString& base : stationPictureBases()) pictures << prefixedName(call, base);
    // Twelve picture names come from the bases; the six checked keep their bases' own mixed case
    // after the prefix.
    EXPECT_EQ(pictures.size(), 12);
    for (const char* name : {"ZZ0XYZqsl352y1.jpg", "ZZ0XYZqsl352y5.jpg", "ZZ0XYZQSL522T1.JPG",
             "ZZ0XYZQSL522T5.JPG", "ZZ0XYZqsl352st1.jpg", "ZZ0XYZkousin.jpg"})
        EXPECT_TRUE(pictures.contains(u8(name))) << name;
    EXPECT_EQ(datedArchiveName(u8("2025-05-03")), u8("2025-05-03QSLIDSBK.zip"));
}

TEST(foldersNames, unsafeCallPrefix_isRefusedByEveryPathBuilder)
{
    // The unsafe calls cover path separators, a drive colon, "..", a trailing "..", wildcards, a
    // quote, angle brackets, a pipe and a tab.
    const char* unsafe[] = {"..\\X", "A/B", "C:X", "JA1\\", "..", "JA1..", "A*", "A?B", "A\"B", "A<B", "A|B", "A\tB"};
    for (const char* call : unsafe) {
        Module1 m;
        applyLayout(m, u8("32"));
        m.sOWNCALL = u8(call);
        rebuildStationFileNames(m);
        EXPECT_FALSE(isSafeCallPrefix(m.sOWNCALL)) << call;
        // Each builder yields an empty string rather than a path, including stationPath when it is
        // given the folder directly.
        EXPECT_EQ(m.sQSLIFILE, QString()) << call;
        EXPECT_EQ(m.sQSLDFILE, QString()) << call;
        EXPECT_EQ(logFilePath(m), QString()) << call;
        EXPECT_EQ(stationFilePath(m), QString()) << call;
        EXPECT_EQ(stationPath(m.sTMPDIR, m.sOWNCALL, QString::fromUtf16(kLogBakBase)), QString()) << call;
    }
    // An empty call, a single inner dot and full-width characters pass; only the ".." forms among
    // dotted calls are refused.
    for (const char* call : {"ZZ0XYZ", "JA1ABC", "7K1XYZ", "", "JA1.X", "ＪＡ１"})
        EXPECT_TRUE(isSafeCallPrefix(u8(call))) << call;
}

TEST_F(folders, stagePattern_deletesOnlyTheThreeStageCopies)
{
    for (const char* name : {"QSLS.bak", "QSLI.bak", "QSLD.bak", "QSLSET.bak", "ZZ0XYZQSLI.bak",
             "ZZ0XYZQSLD.bak", "qsli.bak"})
        makeFile((std::string("Program Files/QSLTMP/") + name).c_str());
    // Kill returns the number of files removed. The three removed are QSLS.bak, QSLI.bak and
    // QSLD.bak; the longer name, the call-prefixed copies and the lower-case name all survive.
    EXPECT_EQ(plat::fs::Kill(u8("C:\\Program Files\\QSLTMP\\") + QString::fromUtf16(kStagePattern)), 3);
    EXPECT_EQ(entries("Program Files/QSLTMP"),
        (QStringList{u8("QSLSET.bak"), u8("ZZ0XYZQSLD.bak"), u8("ZZ0XYZQSLI.bak"), u8("qsli.bak")}));
}
