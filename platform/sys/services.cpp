// Shared parts of the service interfaces and the real clock, random numbers and program starter.
#include "platform/sys/realservices.h"

#include "platform/fs/drives.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>
#include <cmath>
#include <csignal>
#include <unistd.h>

namespace plat::sys {

double Clock::Date() { return std::floor(Now()); }
double Clock::Time() { const double n = Now(); return n - std::floor(n); }
double Clock::Timer() { return Time() * 86400.0; }

QString Screen::sizeText() { return QStringLiteral("%1 X %2").arg(width()).arg(height()); }

double SystemClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate epoch(1899, 12, 30);
    const double days = double(epoch.daysTo(now.date()));
    return days + now.time().msecsSinceStartOfDay() / 86400000.0;
}

void SystemRandom::Randomize() { gen_.seed(std::random_device{}()); }

double SystemRandom::Rnd() { return std::generate_canonical<double, 53>(gen_); }

bool HostShell::start(const QString& winPath, const QString& arguments, int windowStyle) {
    const QString host = plat::fs::hostPath(winPath);
    if (host.isEmpty() || !QFileInfo(host).isExecutable()) return false;
    QStringList args = QProcess::splitCommand(arguments);
    return QProcess::startDetached(host, args, QFileInfo(host).absolutePath());
}

// A stand-in script names the host programs it can hand over to in its opening comment lines,
// "# needs one of: a b c" and "# install with: command"; a program without them needs nothing.
QString HostShell::missingHostProgram(const QString& winPath) {
    const QString host = plat::fs::hostPath(winPath);
    QFile file(host);
    if (host.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    QStringList candidates;
    QString install;
    for (int n = 0; n < 20 && !file.atEnd(); ++n) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (n == 0 && !line.startsWith(u"#!")) return {};
        if (line.startsWith(u"# needs one of:")) candidates = line.mid(15).split(u' ', Qt::SkipEmptyParts);
        else if (line.startsWith(u"# install with:")) install = line.mid(15).trimmed();
    }
    if (candidates.isEmpty()) return {};
    for (const QString& program : candidates)
        if (!QStandardPaths::findExecutable(program).isEmpty()) return {};
    return QStringLiteral("%1 の代わりに使うソフト（%2 のどれか）がインストールされていません。\r入れ方：%3")
        .arg(QFileInfo(host).fileName(), candidates.join(QStringLiteral(" / ")), install);
}

int HostShell::runAndWait(const QString& winPath, const QString& arguments, int timeoutMs) {
    const QString host = plat::fs::hostPath(winPath);
    if (host.isEmpty() || !QFileInfo(host).isExecutable()) return kNotStarted;
    QProcess process;
    process.setWorkingDirectory(QFileInfo(host).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Its own process group, so that a timeout stops the batch and whatever it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(host, QProcess::splitCommand(arguments));
    if (!process.waitForStarted()) return kNotStarted;
    if (!process.waitForFinished(timeoutMs)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        return kTimedOut;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : kCrashed;
}

}  // namespace plat::sys
