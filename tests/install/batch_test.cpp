// The install set's batch files and stand-ins, run as the program starts them: by full path,
// from a drive whose folder names hold blanks and parentheses.
#include "laid_out_drive.h"

#include <QStandardPaths>

namespace {

// True when either name of the 7-Zip command is found on the host PATH; SetUp skips every
// parameterized batch test without it.
bool hostHasSevenZip()
{
    return !QStandardPaths::findExecutable("7zz").isEmpty() || !QStandardPaths::findExecutable("7z").isEmpty();
}

// An environment whose PATH holds only the given host tools plus the fake scripts written into bin.
QProcessEnvironment pathWith(const QTemporaryDir& bin, const QStringList& hostTools,
                             const QMap<QString, QByteArray>& fakes = {})
{
    // Each host tool is linked into bin under its own name, so a PATH that holds only bin still
    // finds it.
    for (const QString& tool : hostTools)
        QFile::link(QStandardPaths::findExecutable(tool), bin.path() + u'/' + tool);
    // Each fake is written as an owner-executable file named by its key, so the scripts find it on
    // PATH as if it were a host program.
    for (auto fake = fakes.begin(); fake != fakes.end(); ++fake) {
        QFile file(bin.path() + u'/' + fake.key());
        file.open(QIODevice::WriteOnly);
        file.write(fake.value());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PATH is replaced, not extended: only the linked tools and the fakes resolve, while the rest
    // of the environment is kept.
    env.insert("PATH", bin.path());
    return env;
}

// The tools the archiver install script gets when the host's 7-Zip must be out of reach.
const QStringList kShellTools = {"dirname", "mkdir", "cat", "chmod", "mv", "rm", "mktemp"};

// The parameter is the layout suffix, so batch("QSLDIBK") with "64" runs QSLDIBK64.bat from the
// install folder.
class InstallBatch : public LaidOutDrive, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The skip comes before the drive is laid out, so a skipped test builds nothing.
        if (!hostHasSevenZip())
            GTEST_SKIP() << "7-Zip (7zz or 7z) is not installed; Debian package 7zip";
        LaidOutDrive::SetUp();
        // The tests write their staging copies straight into the work folder, so it must exist
        // first.
        ASSERT_TRUE(QDir().mkpath(work(QString())));
    }
    QString batch(const char* kind) const { return app(QString::fromLatin1(kind) + GetParam() + ".bat"); }
};

TEST_P(InstallBatch, packThenUnpack_bringsTheStagingCopiesBackUnderTheRestoreNames)
{
    // The station bytes and the 203 bytes of 0xE9 are not valid UTF-8, so the round trip has to
    // keep raw bytes, not text.
    const QByteArray settings = "\"ZZ0XYZ\"\r\n", station = "\"\x93\xfa\x96\x7b\"\r\n", log(203, '\xe9');
    write(work("QSLS.bak"), settings);
    write(work("QSLI.bak"), station);
    write(work("QSLD.bak"), log);
    const ScriptRun pack = run(batch("QSLDIBK"));
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(work("QSLIDSBK.zip")));
    // With the staging copies gone, the unpack can only get them back from the archive.
    for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"})
        ASSERT_TRUE(QFile::remove(work(stage)));

    const ScriptRun unpack = run(batch("QSLDIFF"));
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err.toStdString();
    // The settings copy staged as QSLS.bak must come back as QSLSET.bak, the name the restore
    // reads.
    EXPECT_EQ(read(work("QSLSET.bak")), settings);
    EXPECT_EQ(read(work("QSLI.bak")), station);
    EXPECT_EQ(read(work("QSLD.bak")), log);
    EXPECT_FALSE(QFileInfo::exists(work("QSLS.bak")));
    // Four entries, the archive and the three restored files, so the round trip leaves nothing
    // else in the work folder.
    EXPECT_EQ(QDir(work(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

TEST_P(InstallBatch, pack_withAStagingCopyMissing_failsAndKeepsTheOldArchive)
{
    // A failed pack must leave these exact bytes in place, not a new or partial archive.
    write(work("QSLIDSBK.zip"), "old archive");
    write(work("QSLS.bak"), "s");
    write(work("QSLI.bak"), "i");
    const ScriptRun pack = run(batch("QSLDIBK"));
    EXPECT_NE(pack.exitCode, 0);
    EXPECT_TRUE(pack.err.contains("QSLD.bak")) << pack.err.toStdString();
    EXPECT_EQ(read(work("QSLIDSBK.zip")), "old archive");
}

TEST_P(InstallBatch, unpack_withoutArchive_failsAndTouchesNothing)
{
    write(work("QSLSET.bak"), "between runs");
    const ScriptRun unpack = run(batch("QSLDIFF"));
    EXPECT_NE(unpack.exitCode, 0);
    EXPECT_EQ(read(work("QSLSET.bak")), "between runs");
    // One entry: the failed unpack added nothing beside the file that was already there.
    EXPECT_EQ(QDir(work(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

TEST_P(InstallBatch, archiverInstall_putsA7zLauncherThatPacks)
{
    const ScriptRun install = run(batch("Q7ZIP"));
    ASSERT_EQ(install.exitCode, 0) << install.err.toStdString();
    const QString launcher = host("Program Files (x86)/7-Zip/7z.exe");
    ASSERT_TRUE(QFileInfo(launcher).isExecutable());
    write(work("a.txt"), "abc");
    // The launcher is called with 7z-style arguments ("a", "-tzip", archive, file), as the pack
    // batch would call it.
    const ScriptRun pack = run(launcher, {"a", "-tzip", work("t.zip"), work("a.txt")});
    EXPECT_EQ(pack.exitCode, 0) << pack.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(work("t.zip")));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, InstallBatch, ::testing::Values("64", "32"));

using InstallStandIns = LaidOutDrive;

TEST_F(InstallStandIns, archiverInstall_withoutHostSevenZip_saysSoAndInstallsNothing)
{
    QTemporaryDir bin;
    // PATH holds the shell tools but no 7-Zip, so the script must refuse and name the package.
    const ScriptRun install = run(app("Q7ZIP64.bat"), {}, pathWith(bin, kShellTools));
    EXPECT_NE(install.exitCode, 0);
    EXPECT_TRUE(install.err.contains("7zip")) << install.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(host("Program Files (x86)/7-Zip")));
}

struct PaintCase {
    QStringList hostEditors;  // fakes on PATH
    QString started;          // what the launcher must start, with its argument
};

TEST_F(InstallStandIns, paintLauncher_opensThePictureInTheFirstEditorFound)
{
    // The cases show the launcher's order: pinta before gimp and xdg-open, kolourpaint before
    // mtpaint, and xdg-open only when nothing else is there.
    const PaintCase cases[] = {
        {{"gimp", "pinta", "xdg-open"}, "pinta"},
        {{"mtpaint", "kolourpaint"}, "kolourpaint"},
        {{"mtpaint"}, "mtpaint"},
        {{"xdg-open"}, "xdg-open"},
    };
    for (const PaintCase& c : cases) {
        QTemporaryDir bin;
        QMap<QString, QByteArray> fakes;
        for (const QString& editor : c.hostEditors)
            fakes.insert(editor, "#!/bin/sh\necho \"" + editor.toUtf8() + " $*\"\n");
        const ScriptRun paint = run(host("Windows/SysWOW64/mspaint.exe"), {"card.jpg"}, pathWith(bin, {}, fakes));
        EXPECT_EQ(paint.exitCode, 0) << c.started.toStdString();
        EXPECT_EQ(paint.out, c.started + " card.jpg\n");
    }
}

TEST_F(InstallStandIns, paintLauncher_withNoEditorOnTheHost_failsWithAMessage)
{
    QTemporaryDir bin;
    const ScriptRun paint = run(host("Windows/sysWow64/mspaint.exe"), {"card.jpg"}, pathWith(bin, {}));
    EXPECT_NE(paint.exitCode, 0);
    EXPECT_FALSE(paint.err.isEmpty());
}

TEST_F(InstallStandIns, mouseToolInstaller_saysItIsUnavailableAndInstallsNothing)
{
    // The drive root is listed before and after; equal lists show the installer left nothing
    // behind.
    const QStringList before = QDir(host(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const ScriptRun installer = run(app("ruvok37.exe"));
    EXPECT_EQ(installer.exitCode, 0);
    EXPECT_TRUE(installer.out.contains("Varnix")) << installer.out.toStdString();
    EXPECT_EQ(QDir(host(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

}  // namespace
