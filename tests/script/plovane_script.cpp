// plovane-script [--drive DIR] SCRIPT: runs a scenario headless and prints "N passed, N failed".
#include "demo_program.h"
#include "script_runner.h"
#include "programs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    QStringList args = qapp.arguments().mid(1);
    QString drive, script;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--drive") && i + 1 < args.size()) drive = args[++i];
        else script = args[i];
    }
    if (script.isEmpty()) {
        std::fprintf(stderr, "usage: plovane-script [--drive DIR] SCRIPT\n");
        return 2;
    }
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plovane-script: cannot read %s\n", qPrintable(script));
        return 2;
    }
    QTemporaryDir temp;
    if (drive.isEmpty()) drive = temp.path();
    testing_support::ScriptRunner runner(drive);
    testing_support::registerPrograms(runner);
    const bool ok = runner.run(QString::fromUtf8(f.readAll()));
    QTextStream out(stdout);
    for (const QString& line : runner.output()) out << line << '\n';
    return ok ? 0 : 1;
}
