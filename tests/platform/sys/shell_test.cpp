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
