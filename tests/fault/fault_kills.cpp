// fault-kills: runs a walk of a user in a child process, kills it with SIGKILL at a random moment,
// starts the program again on what the kill left, and checks that this start finds the log byte
// for byte as it was before the step that was running or as that step leaves it, and both
// settings files whole, without a message; a kill before a station exists must leave none, and
// the start must offer the set-up again. The walks, taken in turn: a user's day on the station
// (tests/fault/cycle.script), the first-run set-up and its save on a fresh drive (setup.script),
// and the contact editor's line delete on the station (delete.script). Prints "kills: N,
// intact: N".
//
//   fault-kills [--kills N] [--seed S] [--keep DIR]
//   fault-kills --try SCRIPT
//
// --keep copies the drive of every kill that was not intact into DIR for a look.
// --try runs a script once as the walks run (boxes with only OK closed, the archiver's stand-in).
#include "script_runner.h"
#include "programs.h"
#include "drive_copy.h"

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

// A walk: the drive it starts from (made by a script) and the steps that run on it.
struct Walk {
    const char* name;
    const char* drive;
    const char* steps;
};
const Walk kWalks[] = {
    {"day", "station.script", "cycle.script"},
    {"set-up", "fresh.script", "setup.script"},
    {"line delete", "station.script", "delete.script"},
};
constexpr int kWalkCount = int(std::size(kWalks));
// The log a start reads when there is no station.
const QByteArray kNoLog = QByteArrayLiteral("<missing>");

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
        // A whole archive of no entries: its end record alone.
        return plat::fs::writeFileAtomic(kWinWork + QStringLiteral("QSLIDSBK.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')) ? 0 : 1;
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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : kNoLog;
}

void resetDrive(const QString& drive, const QString& from) {
    testing_support::copyDriveTree(from, drive);
}

// The child: the cycle, each step announced on stdout before it runs, so that the parent knows
// which step a kill interrupted.
int runChild(const Walk& walk, const QString& drive) {
    auto runner = makeRunner(drive);
    const QStringList steps = scriptSteps(QString::fromUtf8(walk.steps));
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
    QByteArray seen;  // what the child announced so far
};

Spawned spawnChild(const QString& self, int walk, const QString& drive) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray exe = self.toLocal8Bit(), d = drive.toLocal8Bit(), w = QByteArray::number(walk);
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>("--child"), const_cast<char*>(w.constData()),
                    const_cast<char*>(d.constData()), nullptr};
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
int lastStep(Spawned& child) {
    char buf[4096];
    for (ssize_t n; (n = read(child.out, buf, sizeof buf)) > 0;) child.seen.append(buf, n);
    close(child.out);
    int step = 0;
    for (const QByteArray& line : child.seen.split('\n'))
        if (line.startsWith("step ")) step = line.mid(5).toInt();
    return step;
}

// Waits until the child has made itself ready and begins its first step: the kills fall into the
// steps, not into the start of a process.
void waitForFirstStep(Spawned& child) {
    char c;
    while (!child.seen.contains("step 1\n") && read(child.out, &c, 1) == 1) child.seen.append(c);
}

// The next start on what the kill left, and what it found: "" when the log is one of the two
// allowed states and the settings files are whole. Where an allowed state is no station at all,
// a start that finds none must offer the set-up.
QString checkNextStart(const QString& drive, const QByteArray& before, const QByteArray& after) {
    auto runner = makeRunner(drive);
    runner->run(QStringLiteral("clock 2026-12-14 18:00:00\nanswer Yes\nstart PLOVANE"));
    QStringList problems;
    for (const auto& box : runner->services().dialogs.shown())
        if (box.title != QStringLiteral("     Mirelka ")) problems << QStringLiteral("message \"%1\": %2").arg(box.title, box.prompt);
    if (runner->failed() > 0) problems << runner->output().join(u' ');
    // No station: neither folder holds the program settings (a set-up killed before it wrote
    // them may leave other files of the station, which the next save puts aside). The start shows
    // the set-up screen, and said nothing above.
    const bool stationThere = plat::fs::FileExists(kWinApp + "QSLSET.ini") || plat::fs::FileExists(kWinWork + "QSLSET.bak");
    if (!stationThere && (before == kNoLog || after == kNoLog)) {
        if (!runner->run(QStringLiteral("expect Form1.Frame2.Visible \"True\"\nexpect Form1.Label70.Visible \"True\"")))
            problems << QStringLiteral("no station, and the set-up is not offered: ") + runner->output().join(u' ');
        return problems.join(QStringLiteral("; "));
    }
    QFile log(QDir(drive).filePath(QStringLiteral("Program Files (x86)/PLOVANE/JA1ABCQSLD.dat")));
    const QByteArray found = log.open(QIODevice::ReadOnly) ? log.readAll() : kNoLog;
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

// What the walk needs for its kills: the drive it starts from, the log after each of its steps
// in an uninterrupted run (states[0]: before the first) and how long a run of the child takes
// from its first step on.
struct Prepared {
    QString startDrive;
    std::vector<QByteArray> states;
    qint64 runNs = 0;
};

bool prepare(int w, const QString& self, const QString& temp, const QString& drive, Prepared& p) {
    const Walk& walk = kWalks[w];
    p.startDrive = QDir(temp).filePath(QString::fromUtf8(walk.drive));
    if (!QDir(p.startDrive).exists()) {
        auto runner = makeRunner(p.startDrive);
        if (!runner->run(scriptSteps(QString::fromUtf8(walk.drive)).join(u'\n'))) {
            std::fprintf(stderr, "%s failed:\n%s\n", walk.drive, qPrintable(runner->output().join(u'\n')));
            return false;
        }
        // The archiver in place.
        QDir().mkpath(p.startDrive + QStringLiteral("/Program Files (x86)/7-Zip"));
        QFile exe(p.startDrive + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe"));
        if (!exe.open(QIODevice::WriteOnly)) return false;
    }
    {
        resetDrive(drive, p.startDrive);
        auto runner = makeRunner(drive);
        p.states.push_back(currentLog());
        for (const QString& step : scriptSteps(QString::fromUtf8(walk.steps))) {
            runner->run(step);
            p.states.push_back(currentLog());
        }
        if (runner->failed() > 0) {
            std::fprintf(stderr, "the uninterrupted %s failed:\n%s\n", walk.name, qPrintable(runner->output().join(u'\n')));
            return false;
        }
    }
    std::set<QByteArray> distinct(p.states.begin(), p.states.end());
    std::printf("%s: %zu steps, %zu different logs among their states\n", walk.name, p.states.size() - 1, distinct.size());
    resetDrive(drive, p.startDrive);
    Spawned whole = spawnChild(self, w, drive);
    waitForFirstStep(whole);
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    waitpid(whole.pid, &status, 0);
    p.runNs = clock.nsecsElapsed();
    lastStep(whole);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child's uninterrupted %s failed (status %d)\n", walk.name, status);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--child")) {
        const int walk = args[2].toInt();
        return walk >= 0 && walk < kWalkCount ? runChild(kWalks[walk], args[3]) : 3;
    }
    if (args.size() == 3 && args[1] == QLatin1String("--try")) {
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
    const QString drive = temp.filePath(QStringLiteral("drive"));
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Prepared> walks(kWalkCount);
    for (int w = 0; w < kWalkCount; ++w)
        if (!prepare(w, self, temp.path(), drive, walks[size_t(w)])) return 2;

    std::mt19937 random(seed);
    int killed = 0, intact = 0;
    std::vector<std::map<int, int>> stepsHit(kWalkCount);
    int status = 0;
    for (int i = 0; i < kills; ++i) {
        const int w = i % kWalkCount;
        const Prepared& walk = walks[size_t(w)];
        resetDrive(drive, walk.startDrive);
        Spawned child = spawnChild(self, w, drive);
        waitForFirstStep(child);
        const qint64 delay = std::uniform_int_distribution<qint64>(0, walk.runNs)(random);
        timespec ts{time_t(delay / 1000000000), long(delay % 1000000000)};
        nanosleep(&ts, nullptr);
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
        const int step = std::min(lastStep(child), int(walk.states.size()) - 1);
        ++killed;
        ++stepsHit[size_t(w)][step];
        const QString problem = checkNextStart(drive, walk.states[size_t(std::max(step - 1, 0))], walk.states[size_t(step)]);
        if (problem.isEmpty()) {
            ++intact;
            continue;
        }
        std::printf("kill %d (%s) after %lld us, in step %d: %s\n", i + 1, kWalks[w].name, delay / 1000, step, qPrintable(problem));
        if (!keep.isEmpty()) testing_support::copyDriveTree(drive, QDir(keep).filePath(QStringLiteral("kill-%1").arg(i + 1)));
    }
    for (int w = 0; w < kWalkCount; ++w) {
        QStringList hit;
        for (const auto& [step, n] : stepsHit[size_t(w)]) hit << QStringLiteral("%1:%2").arg(step).arg(n);
        std::printf("%s: steps killed in (step:kills): %s\n", kWalks[w].name, qPrintable(hit.join(u' ')));
    }
    std::printf("kills: %d, intact: %d\n", killed, intact);
    return intact == killed ? 0 : 1;
}
