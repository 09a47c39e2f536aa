// Laying the install set out: every file under its exact name, nothing of the user's replaced,
// launchers that start the built programs, and the shell script laying out the same as the library.
#include "laid_out_drive.h"

#include <QDirIterator>

namespace {

// The exact set of file names the install folder must hold after a layout, compared name by name.
// A file added to or dropped from the install set has to change here too, or the exact-set test
// fails.
const QStringList kInstallFolderFiles = {
    "JCC201601a.txt", "JCC201601c.txt",
    "Brondaxel.exe", "PLOVANE.exe",   "PLOVANERM.TXT", "Q7ZIP32.bat",   "Q7ZIP64.bat",   "QSL522T1.JPG",
    "QSL522T2.JPG",  "QSL522T3.JPG",  "QSL522T4.JPG",  "QSL522T5.JPG",  "QSLD.qsl",      "QSLDIBK32.bat",
    "QSLDIBK64.bat", "QSLDIFF32.bat", "QSLDIFF64.bat", "QSLHELPa.jpg",  "QSLHELPb.jpg",  "QSLI.qsl",
    "QSLSET.qsl",    "QSLyubin.jpg",  "kousin.jpg",    "qsl352st1.jpg", "qsl352y1.jpg",  "qsl352y2.jpg",  "qsl352y3.jpg",
    "qsl352y4.jpg",  "qsl352y5.jpg",  "ruvok37.exe",
};

// The files in the set that must carry execute permission, because the launchers among them are
// started directly by run() in the later tests.
const QStringList kExecutables = {"Brondaxel.exe", "PLOVANE.exe",   "Q7ZIP32.bat",   "Q7ZIP64.bat",  "QSLDIBK32.bat",
                                  "QSLDIBK64.bat", "QSLDIFF32.bat", "QSLDIFF64.bat", "ruvok37.exe"};

// Every file below root as "relative path" -> bytes.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> files;
    // QDir::Hidden takes in dot files, so a stray hidden file on either drive makes the script and
    // library trees differ. Only files are listed; an empty directory adds nothing to the map.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Keys are relative to root, so two trees laid out under different temporary drives
        // compare equal when their files match. QMap keeps the keys sorted, so the comparison does
        // not depend on iteration order.
        files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

using InstallLayout = LaidOutDrive;

TEST_F(InstallLayout, layOut_emptyDrive_installFolderHoldsExactlyTheSetWithExactNames)
{
    // app(QString()) names the install folder itself. Both lists are sorted the same way with
    // std::sort, so the order entryList returns does not matter.
    QStringList names = QDir(app(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList expected = kInstallFolderFiles;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    for (const QString& name : kExecutables)
        EXPECT_TRUE(QFileInfo(app(name)).isExecutable()) << name.toStdString();
}

TEST_F(InstallLayout, layOut_emptyDrive_makesPaintLaunchersButNeitherArchiverNorWorkFolder)
{
    // Both casings of the folder name are checked, so a lookup under either spelling finds a
    // runnable launcher.
    for (const char* paint : {"Windows/SysWOW64/mspaint.exe", "Windows/sysWow64/mspaint.exe"})
        EXPECT_TRUE(QFileInfo(host(QString::fromLatin1(paint))).isExecutable()) << paint;
    // Only the paint launchers are made on the host side of a fresh drive; the archiver folder and
    // the QSLTMP work folder must stay absent.
    EXPECT_FALSE(QFileInfo::exists(host("Program Files (x86)/7-Zip")));
    EXPECT_FALSE(QFileInfo::exists(host("Program Files (x86)/QSLTMP")));
}

// What a run does to the install folder: the set-up fills the templates, the first exit deletes
// them and the unprefixed designs. Laid out again, the set puts back what is missing, so that a
// later set-up finds its templates, and keeps what the run changed.
TEST_F(InstallLayout, layOutAgain_afterTheProgramChangedAndDeletedFiles_putsBackTheDeletedAndKeepsTheChanged)
{
    // The trailing slash lets each deleted name be appended directly when it is compared with the
    // set's own copy.
    const QString set = installset::builtSources().setDir + u'/';
    // Models a run: the settings template gets user content, four files are deleted, and the paint
    // launcher is replaced by the user's own script.
    write(app("QSLSET.qsl"), "\"ZZ0XYZ\"\r\n");
    for (const char* deleted : {"QSLI.qsl", "QSLD.qsl", "qsl352y1.jpg", "QSL522T5.JPG"})
        ASSERT_TRUE(QFile::remove(app(deleted)));
    write(host("Windows/SysWOW64/mspaint.exe"), "#!/bin/sh\nexec my-editor \"$@\"\n");
    QString error;
    // Without Sources the built set is used; laying out must succeed over an install that already
    // exists.
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    // Changed files must come through byte for byte, while each deleted file comes back equal to
    // the set's copy.
    EXPECT_EQ(read(app("QSLSET.qsl")), "\"ZZ0XYZ\"\r\n");
    for (const char* deleted : {"QSLI.qsl", "QSLD.qsl", "qsl352y1.jpg", "QSL522T5.JPG"})
        EXPECT_EQ(read(app(deleted)), read(set + deleted)) << deleted;
    EXPECT_EQ(read(host("Windows/SysWOW64/mspaint.exe")), "#!/bin/sh\nexec my-editor \"$@\"\n");
}

TEST_F(InstallLayout, layOut_interruptedBeforeTheMarker_completesWithoutReplacingWhatIsThere)
{
    // Two missing pictures and a user-written QSLI.qsl model a layout stopped partway. A second
    // layout fills only the gaps and leaves the existing file as the user wrote it.
    ASSERT_TRUE(QFile::remove(app("kousin.jpg")));
    ASSERT_TRUE(QFile::remove(app("QSLHELPb.jpg")));
    write(app("QSLI.qsl"), "user's own");
    QString error;
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(app("kousin.jpg")));
    EXPECT_TRUE(QFileInfo::exists(app("QSLHELPb.jpg")));
    EXPECT_EQ(read(app("QSLI.qsl")), "user's own");
}

// A set directory holding only QSLSET.qsl lacks its marker. The layout must refuse, give a
// non-empty error and leave the drive directory empty.
TEST(InstallLayoutSource, layOut_fromASetWithoutItsMarker_failsAndWritesNothing)
{
    QTemporaryDir set, drive;
    installset::Sources from = installset::builtSources();
    from.setDir = set.path();
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(from.setDir + "/QSLSET.qsl").open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(installset::layOutInstallSet(drive.path(), from, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(drive.path()).isEmpty());
}

TEST_F(InstallLayout, programLauncher_startsTheGivenProgramWithArgumentsOnItsOwnDrive)
{
    QTemporaryDir programs;
    const QString fake = programs.path() + "/fake program";
    // The fake echoes PLOVANE_DRIVE_C, a bar and its arguments, so the output shows both the drive
    // the launcher passed and the arguments it forwarded.
    write(fake, "#!/bin/sh\necho \"$PLOVANE_DRIVE_C|$*\"\n");
    // Owner execute permission lets the launcher start the script directly.
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    installset::Sources from = installset::builtSources();
    // PLOVANE's launcher gets the fake. Brondaxel's program path is empty, so its launcher has
    // nothing to start.
    from.programs = {fake, QString()};
    QString error;
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), from, &error)) << error.toStdString();

    const ScriptRun plovane = run(app("PLOVANE.exe"), {"a b", "c"});
    EXPECT_EQ(plovane.exitCode, 0) << plovane.err.toStdString();
    // Echo joins the arguments with blanks, so the expected output for a drive at /tmp/x is
    // "/tmp/x|a b c".
    EXPECT_EQ(plovane.out, drive_.path() + "|a b c\n");
    const ScriptRun brondaxel = run(app("Brondaxel.exe"));
    // With no program behind it, the launcher must exit non-zero and name Brondaxel on stderr.
    EXPECT_NE(brondaxel.exitCode, 0);
    EXPECT_TRUE(brondaxel.err.contains("Brondaxel")) << brondaxel.err.toStdString();
}

TEST_F(InstallLayout, layOutScript_laysOutTheSameFilesAsTheLibrary)
{
    QTemporaryDir scriptDrive;
    // The script takes the target drive and the build directory as its two arguments. Its tree
    // must equal the fixture's library-made drive file for file and byte for byte.
    const ScriptRun script = run(QStringLiteral(INSTALL_SOURCE_DIR "/lay-out.sh"),
                                 {scriptDrive.path(), QStringLiteral(BUILD_DIR)});
    ASSERT_EQ(script.exitCode, 0) << script.err.toStdString();
    EXPECT_EQ(tree(scriptDrive.path()), tree(drive_.path()));
}

}  // namespace
