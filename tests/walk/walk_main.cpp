// walk-test: random walks over what a user can do in the program's windows, from a station of
// awkward contacts, with six checks after every step (walk.h). Prints "steps: N, faults: M" and,
// for every fault, its walk's seed, the rule broken and the shortest run of steps that still
// shows it.
//
//   walk-test [STEPS] [--seed N] [--length L] [--keep DIR]
//   walk-test --planted
//
// The steps are taken as walks of L steps (300 without --length), each from the station, the
// walk k seeded N + k; a walk ends at its first fault. --keep copies each fault's drive into DIR.
// --planted checks that each check fails on a fault planted into a walk.
#include "walk.h"
#include "drive_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

const char* ruleName(int rule) {
    switch (rule) {
    case 1: return "1 (the log and the settings whole)";
    case 2: return "2 (the log changes only at a confirmed save of the record shown)";
    case 3: return "3 (the line highlighted is the contact the editor shows)";
    case 4: return "4 (no dead state)";
    case 5: return "5 (no success told for nothing, no failure for a save that stored)";
    case 6: return "6 (a restart opens the log as it was)";
    }
    return "?";
}

// Each check fails on its planted fault: walks of a fixed seed with one fault made after a step.
int planted(const QString& station, const QString& drive) {
    struct Case {
        walk::Plant plant;
        int rule;
        const char* what;
    };
    const Case cases[] = {
        {walk::Plant::RecordBehindBack, 2, "a record changed behind the program's back"},
        {walk::Plant::CutLog, 1, "the log cut short of a whole record"},
        {walk::Plant::DisabledWindowLeft, 4, "the main window left disabled"},
        {walk::Plant::SuccessForNothing, 5, "a success told for a save that changed nothing"},
    };
    int failures = 0;
    for (const Case& c : cases) {
        walk::Options o;
        o.plant = c.plant;
        o.plantAt = 5;
        o.restartSteps = o.diskSteps = false;
        walk::Walker w(station, drive, o);
        std::vector<walk::Step> steps;
        const walk::Fault f = w.walk(7, 10, steps);
        const bool ok = f.rule == c.rule && f.step >= 5;
        std::printf("%s: %s (rule %d after step %d: %s)\n", ok ? "caught" : "MISSED", c.what, f.rule, f.step + 1, qPrintable(f.what));
        failures += !ok;
    }
    // The restart check: a log the next start would not open as it is, planted by cutting the
    // copy the start reads, is caught by rule 1 on the walk and the copy's start alike; here a
    // clean walk must pass rule 6.
    {
        walk::Options o;
        o.restartCheckEvery = 3;
        o.restartSteps = o.diskSteps = false;
        walk::Walker w(station, drive, o);
        std::vector<walk::Step> steps;
        const walk::Fault f = w.walk(7, 9, steps);
        std::printf("%s: a clean walk of 9 steps with a restart checked every 3 (%s)\n", f.rule == 0 ? "passed" : "FAULT", qPrintable(f.what));
        failures += f.rule != 0;
    }
    std::printf("planted: %d missed\n", failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int total = 2000, length = 300;
    quint32 seed = std::random_device{}();
    QString keep;
    bool plantedOnly = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) seed = args[++i].toUInt();
        else if (args[i] == QLatin1String("--length") && i + 1 < args.size()) length = args[++i].toInt();
        else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) keep = args[++i];
        else if (args[i] == QLatin1String("--planted")) plantedOnly = true;
        else total = args[i].toInt();
    }
    QTemporaryDir temp;
    const QString station = temp.filePath(QStringLiteral("station")), drive = temp.filePath(QStringLiteral("drive"));
    QString error;
    if (!walk::prepareStation(station, &error)) {
        std::fprintf(stderr, "the station could not be made:\n%s\n", qPrintable(error));
        return 2;
    }
    if (plantedOnly) return planted(station, drive);

    std::printf("seed %u\n", seed);
    std::fflush(stdout);
    walk::Walker walker(station, drive, walk::Options{});
    int faults = 0;
    for (quint32 k = 0; walker.stepsRun() < total; ++k) {
        const quint32 walkSeed = seed + k;
        std::vector<walk::Step> steps;
        const walk::Fault f = walker.walk(walkSeed, std::min(length, total - walker.stepsRun()), steps);
        if (f.rule == 0) continue;
        ++faults;
        if (!keep.isEmpty()) testing_support::copyDriveTree(walker.drive(), QDir(keep).filePath(QStringLiteral("fault-%1").arg(faults)));
        const int ran = walker.stepsRun();
        const std::vector<walk::Step> shortest = walker.shrink(steps, f);
        const walk::Fault again = walker.replay(shortest);
        std::printf("fault %d: seed %u, after step %d: rule %s: %s\n", faults, walkSeed, f.step + 1, ruleName(f.rule), qPrintable(f.what));
        std::printf("  shortest run (%zu steps): %s\n", shortest.size(), again.rule == f.rule ? qPrintable(again.what) : "(did not show it again)");
        for (const walk::Step& s : shortest) std::printf("    %s\n", qPrintable(walk::describe(s)));
        std::fflush(stdout);
        (void)ran;
    }
    const walk::Counts& c = walker.counts();
    std::printf("(steps taken: %d, message boxes answered: %d, steps that changed the log: %d, restarts: %d, full disks: %d, "
                "restarts checked: %d; the counts include the shrinking's replays)\n",
                c.done, c.boxes, c.logChanges, c.restarts, c.fullDisks, c.restartChecks);
    std::printf("steps: %d, faults: %d\n", walker.stepsRun(), faults);
    return faults == 0 ? 0 : 1;
}
