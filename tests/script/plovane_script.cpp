// plovane-script [--drive DIR] SCRIPT: runs a scenario headless and prints "N passed, N failed".
#include "demo_program.h"
#include "script_runner.h"
#include "programs.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {
// Whether a step prints into a PDF file: that lays pages out with the system's fonts, which
// takes the GUI library (headless, whatever the session).
bool printsToPdf(const QString& scriptText) {
    QStringList words;
    for (const QString& line : scriptText.split(QLatin1Char('\n')))
        if (testing_support::splitScriptLine(line, words) && words.value(0) == QLatin1String("printer")) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    QString drive, script;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--drive") && i + 1 < argc) drive = QString::fromLocal8Bit(argv[++i]);
        else script = arg;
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
    const QString text = QString::fromUtf8(f.readAll());
    std::unique_ptr<QCoreApplication> qapp;
    if (printsToPdf(text)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qapp = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        qapp = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTemporaryDir temp;
    if (drive.isEmpty()) drive = temp.path();
    testing_support::ScriptRunner runner(drive);
    testing_support::registerPrograms(runner);
    const bool ok = runner.run(text);
    QTextStream out(stdout);
    for (const QString& line : runner.output()) out << line << '\n';
    return ok ? 0 : 1;
}
