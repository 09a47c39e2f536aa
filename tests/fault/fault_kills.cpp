// fault-kills: runs a user's day on the station (tests/fault/cycle.script) in a child process,
// kills it with SIGKILL at a random moment, starts the program again on what the kill left, and
// checks that this start finds the log byte for byte as it was before the step that was running
// or as that step leaves it, and both settings files whole. Prints "kills: N, intact: N".
//
//   fault-kills [--kills N] [--seed S] [--keep DIR]
//   fault-kills --try SCRIPT
//
// --keep copies the drive of every kill that was not intact into DIR for a look.
#include "script_runner.h"
#include "programs.h"

#include "store/stationset.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "store/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <set>
#include <cstdio>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString kWinApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kWinWork = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
const QString kCall = QStringLiteral("JA1ABC");
// Where the stand-in for the archiver keeps what it packed.
const QString kArchiveFolder = QStringLiteral("C:\\archive\\");

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList scriptSteps(const QString& name) {
    QStringList steps;
    for (const QString& line : readText(QStringLiteral(FAULT_SCRIPTS_DIR "/") + name).split(u'\n')) {
        QStringList words;
        if (testing_support::splitScriptLine(line, words) && !words.isEmpty()) steps << line;
    }
    return steps;
}

// The archiver's batch files are outside the program: here the pack batch keeps the stage in a
// folder and leaves the archive's name in the work folder; the unpack batch puts the kept files
// back under the names the restore reads.
int archiverStandIn(const testing_support::StartedProgram& p) {
    auto copy = [](const QString& from, const QString& to) { return plat::fs::FileCopy(from, to); };
    if (p.path.endsWith(QStringLiteral("QSLDIBK64.bat"))) {
        if (!plat::fs::DirExists(kArchiveFolder)) plat::fs::MkDir(kArchiveFolder.chopped(1));
        for (const char* name : {"QSLS.bak", "QSLI.bak", "QSLD.bak"})
            if (!copy(kWinWork + name, kArchiveFolder + name)) return 1;
        return plat::fs::writeFileAtomic(kWinWork + QStringLiteral("QSLIDSBK.zip"), "PK") ? 0 : 1;
    }
    if (p.path.endsWith(QStringLiteral("QSLDIFF64.bat"))) {
        const bool ok = copy(kArchiveFolder + "QSLS.bak", kWinWork + "QSLSET.bak") &&
                        copy(kArchiveFolder + "QSLI.bak", kWinWork + "QSLI.bak") &&
                        copy(kArchiveFolder + "QSLD.bak", kWinWork + "QSLD.bak");
        return ok ? 0 : 1;
    }
    return 0;
}

std::unique_ptr<testing_support::ScriptRunner> makeRunner(const QString& drive) {
    auto runner = std::make_unique<testing_support::ScriptRunner>(drive);
    testing_support::registerPrograms(*runner);
    runner->services().dialogs.autoAnswerOk = true;
    runner->services().shell.onRun = archiverStandIn;
    return runner;
}

// The log a start would read: the working log while the settings file lies in the install folder,
// otherwise the between-run copy.
QByteArray currentLog() {
    const QString path = plat::fs::FileExists(kWinApp + "QSLSET.ini") ? kWinApp + kCall + "QSLD.dat"
                                                                      : kWinWork + kCall + "QSLD.bak";
    QFile f(plat::fs::hostPath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) QDir().mkpath(target);
        else if (!QFile::copy(path, target)) return false;
    }
    return true;
}

void resetDrive(const QString& drive, const QString& from) {
    QDir(drive).removeRecursively();
    copyTree(from, drive);
}

// The child: the cycle, each step announced on stdout before it runs, so that the parent knows
// which step a kill interrupted.
int runChild(const QString& drive) {
    auto runner = makeRunner(drive);
    const QStringList steps = scriptSteps(QStringLiteral("cycle.script"));
    for (int k = 0; k < steps.size(); ++k) {
        const QByteArray mark = "step " + QByteArray::number(k + 1) + '\n';
        if (::write(1, mark.constData(), size_t(mark.size())) < 0) return 3;
        runner->run(steps[k]);
    }
    // Ends without taking the program's windows and tables down: the files are as the last
    // step left them, and the kills fall into the steps, not into a teardown that writes nothing.
    ::_exit(runner->failed() == 0 ? 0 : 1);
}

struct Spawned {
    pid_t pid = -1;
    int out = -1;
};

Spawned spawnChild(const QString& self, const QString& drive) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray exe = self.toLocal8Bit(), d = drive.toLocal8Bit();
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>("--child"), const_cast<char*>(d.constData()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

// The last step the child announced; 0 before the first.
int lastStep(int fd) {
    QByteArray all;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) all.append(buf, n);
    close(fd);
    int step = 0;
    for (const QByteArray& line : all.split('\n'))
        if (line.startsWith("step ")) step = line.mid(5).toInt();
    return step;
}

// The next start on what the kill left, and what it found: "" when the log is one of the two
// allowed states and the settings files are whole.
QString checkNextStart(const QString& drive, const QByteArray& before, const QByteArray& after) {
    auto runner = makeRunner(drive);
    runner->run(QStringLiteral("clock 2026-12-14 18:00:00\nanswer Yes\nstart PLOVANE"));
    QStringList problems;
    for (const auto& box : runner->services().dialogs.shown())
        if (box.title != QStringLiteral("     Mirelka ")) problems << QStringLiteral("message \"%1\": %2").arg(box.title, box.prompt);
    if (runner->failed() > 0) problems << runner->output().join(u' ');
    QFile log(QDir(drive).filePath(QStringLiteral("Program Files (x86)/PLOVANE/JA1ABCQSLD.dat")));
    const QByteArray found = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("<missing>");
    if (found != before && found != after)
        problems << QStringLiteral("log of %1 bytes is neither the old (%2) nor the new (%3)")
                        .arg(found.size()).arg(before.size()).arg(after.size());
    const QString settings = kWinApp + "QSLSET.ini", station = kWinApp + kCall + "QSLI.ini";
    if (plovane::wholeSettingsLines(settings, plovane::kQslsetItems) != plovane::kQslsetItems)
        problems << QStringLiteral("QSLSET.ini is not whole");
    if (plovane::wholeSettingsLines(station, plovane::kStationItems) != plovane::kStationItems)
        problems << QStringLiteral("JA1ABCQSLI.ini is not whole");
    std::array<QString, 21> program;
    std::array<QString, 201> own;
    plovane::readSettingsFile(settings, program, plovane::kQslsetItems);
    plovane::readSettingsFile(station, own, plovane::kStationItems);
    if (program[1] != kCall || own[17] != kCall) problems << QStringLiteral("the settings no longer name JA1ABC");
    return problems.join(QStringLiteral("; "));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--child")) return runChild(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--try")) {
        // A script run once the way the kills run it (boxes with only OK closed, the archiver's
        // stand-in), with its output: for writing the cycle.
        QTemporaryDir drive;
        auto runner = makeRunner(drive.path());
        const bool ok = runner->run(readText(args[2]));
        std::printf("%s\n", qPrintable(runner->output().join(u'\n')));
        return ok ? 0 : 1;
    }
    int kills = 30;
    unsigned seed = std::random_device{}();
    QString keep;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--kills")) kills = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--seed")) seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
    }
    std::printf("seed %u\n", seed);

    QTemporaryDir temp;
    const QString station = temp.filePath(QStringLiteral("station")), drive = temp.filePath(QStringLiteral("drive"));
    // The station every kill starts from, with the archiver in place.
    {
        auto runner = makeRunner(station);
        if (!runner->run(scriptSteps(QStringLiteral("station.script")).join(u'\n'))) {
            std::fprintf(stderr, "station set-up failed:\n%s\n", qPrintable(runner->output().join(u'\n')));
            return 2;
        }
        QDir().mkpath(station + QStringLiteral("/Program Files (x86)/7-Zip"));
        QFile exe(station + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe"));
        if (!exe.open(QIODevice::WriteOnly)) return 2;
    }
    // The log after each step of an uninterrupted run (states[0]: before the first).
    std::vector<QByteArray> states;
    {
        resetDrive(drive, station);
        auto runner = makeRunner(drive);
        states.push_back(currentLog());
        for (const QString& step : scriptSteps(QStringLiteral("cycle.script"))) {
            runner->run(step);
            states.push_back(currentLog());
        }
        if (runner->failed() > 0) {
            std::fprintf(stderr, "the uninterrupted run failed:\n%s\n", qPrintable(runner->output().join(u'\n')));
            return 2;
        }
    }
    std::set<QByteArray> distinct(states.begin(), states.end());
    std::printf("%zu steps, %zu different logs among their states\n", states.size() - 1, distinct.size());
    // How long a whole run of the child takes: kills fall anywhere in it.
    resetDrive(drive, station);
    QElapsedTimer clock;
    clock.start();
    const QString self = QCoreApplication::applicationFilePath();
    Spawned whole = spawnChild(self, drive);
    int status = 0;
    waitpid(whole.pid, &status, 0);
    lastStep(whole.out);
    const qint64 runNs = clock.nsecsElapsed();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child's uninterrupted run failed (status %d)\n", status);
        return 2;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> when(0, runNs);
    int killed = 0, intact = 0;
    std::map<int, int> stepsHit;
    for (int i = 0; i < kills; ++i) {
        resetDrive(drive, station);
        Spawned child = spawnChild(self, drive);
        const qint64 delay = when(random);
        timespec ts{time_t(delay / 1000000000), long(delay % 1000000000)};
        nanosleep(&ts, nullptr);
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
        const int step = std::min(lastStep(child.out), int(states.size()) - 1);
        ++killed;
        ++stepsHit[step];
        const QString problem = checkNextStart(drive, states[size_t(std::max(step - 1, 0))], states[size_t(step)]);
        if (problem.isEmpty()) {
            ++intact;
            continue;
        }
        std::printf("kill %d after %lld us, in step %d: %s\n", i + 1, delay / 1000, step, qPrintable(problem));
        if (!keep.isEmpty()) copyTree(drive, QDir(keep).filePath(QStringLiteral("kill-%1").arg(i + 1)));
    }
    QStringList hit;
    for (const auto& [step, n] : stepsHit) hit << QStringLiteral("%1:%2").arg(step).arg(n);
    std::printf("steps killed in (step:kills): %s\n", qPrintable(hit.join(u' ')));
    std::printf("kills: %d, intact: %d\n", killed, intact);
    return intact == killed ? 0 : 1;
}
