// The host's program starter: a program run and waited for gives its exit code, or says it could
// not start or did not end in time.
#include "platform/fs/drives.h"
#include "platform/sys/realservices.h"
#include "temp_drive.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

class HostShellTest : public TempDrive {
protected:
    // A shell script on the drive, executable like the install set's batch files.
    void script(const QString& name, const QByteArray& body) {
        makeFile(name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(host(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    plat::sys::HostShell shell;
};

TEST_F(HostShellTest, runAndWait_givesTheExitCodeAfterTheProgramEnded) {
    script("ok.bat", "echo done > out.txt");
    script("fails.bat", "exit 3");
    EXPECT_EQ(shell.runAndWait("C:\\ok.bat", QString(), 10000), 0);
    EXPECT_EQ(contents("out.txt"), "done\n");  // it ran in its own folder and had finished
    EXPECT_EQ(shell.runAndWait("C:\\fails.bat", QString(), 10000), 3);
}

TEST_F(HostShellTest, runAndWait_missingOrNotExecutable_isNotStarted) {
    makeFile("plain.bat", "exit 0\n");
    EXPECT_EQ(shell.runAndWait("C:\\missing.bat", QString(), 1000), plat::sys::Shell::kNotStarted);
    EXPECT_EQ(shell.runAndWait("C:\\plain.bat", QString(), 1000), plat::sys::Shell::kNotStarted);
}

TEST_F(HostShellTest, runAndWait_pastTheTimeout_stopsTheProgram) {
    script("slow.bat", "sleep 30");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(shell.runAndWait("C:\\slow.bat", QString(), 300), plat::sys::Shell::kTimedOut);
    EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace

namespace {

// A stand-in names the host programs it hands over to: when none is on the PATH the user is
// told which and how to install one; one of them there, or a program naming none, needs nothing.
TEST_F(HostShellTest, missingHostProgram_namesTheProgramsAStandInNeeds) {
    script("paint.exe", "# needs one of: plovane-no-such-editor plovane-nor-this\n# install with: sudo apt-get install pinta");
    script("plain.bat", "exit 0");
    EXPECT_EQ(shell.missingHostProgram("C:\\paint.exe"),
              QStringLiteral("paint.exe の代わりに使うソフト（plovane-no-such-editor / plovane-nor-this のどれか）が"
                             "インストールされていません。\r入れ方：sudo apt-get install pinta"));
    script("found.exe", "# needs one of: plovane-no-such-editor sh");
    EXPECT_EQ(shell.missingHostProgram("C:\\found.exe"), QString());
    EXPECT_EQ(shell.missingHostProgram("C:\\plain.bat"), QString());
    EXPECT_EQ(shell.missingHostProgram("C:\\missing.exe"), QString());
}

}  // namespace
