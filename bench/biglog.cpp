// The shared benchmark log, its floors and the peak memory.
#include "bench/biglog.h"

#include "install/installset.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/sys/largememory.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <QFileInfo>

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace benchlog {

// drive and svc are declared before program, so they already exist when this body runs. The C:
// root is mapped before the program is made, so any C: path the program resolves lands in the
// temporary folder.
ProgramOnDrive::ProgramOnDrive()
{
    plat::fs::Drives::setRoot(QChar('C'), drive.path());
    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
}

// input is reset first because it was made from a reference to *program. The roots are reset in
// this body, before the members are destroyed, so C: is unmapped before the temporary folder goes.
ProgramOnDrive::~ProgramOnDrive()
{
    input.reset();
    program.reset();
    plat::fs::Drives::resetRoots();
}

StationInPlace::StationInPlace(const QString& call, int records)
{
    plat::fs::Drives::setRoot(QChar('C'), drive.path());
    layOutStationInPlace(drive.path(), call, records);
    // A day is 1.0 in the date serial, so 0.4375 of a day is 10.5 hours, which makes the clock
    // 2024-05-01 10:30.
    svc.clock.now = plat::text::DateSerial(2024, 5, 1) + 0.4375;
}

void layOutStationInPlace(const QString& drivePath, const QString& call, int records)
{
    using namespace plovane;
    const QString appDir = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    QString error;
    // Everything below writes into the install folder, so a set that could not be laid out stops
    // the process.
    if (!installset::layOutInstallSet(drivePath, &error)) qFatal("%s", qPrintable(error));
    QDir().mkpath(drivePath + QStringLiteral("/Program Files (x86)/QSLTMP"));
    // The work folder's marker, as the set-up leaves it beside a station.
    QFile::copy(drivePath + QStringLiteral("/Program Files (x86)/PLOVANE/kousin.jpg"),
                drivePath + QStringLiteral("/Program Files (x86)/QSLTMP/kousin.jpg"));
    QDir().mkpath(drivePath + QStringLiteral("/Program Files (x86)/7-Zip"));
    // An empty file is left at 7-Zip's path; only its presence is laid out.
    QFile(drivePath + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe")).open(QIODevice::WriteOnly);
    std::array<QString, 21> programItems;
    std::array<QString, 201> station;
    // Both settings files are read from the install set's .qsl copies. They are written back below
    // as .ini files, the station's under the call as a prefix.
    readSettingsFile(appDir + QStringLiteral("QSLSET.qsl"), programItems, kQslsetItems);
    readSettingsFile(appDir + QStringLiteral("QSLI.qsl"), station, kStationItems);
    programItems[kPrefix] = station[kOwnCall] = call;
    // The count is written after a leading space, e.g. 100000 gives " 100000".
    station[kRecordCount] = QStringLiteral(" %1").arg(records);
    writeSettingsFile(appDir + QStringLiteral("QSLSET.ini"), programItems, kQslsetItems);
    writeSettingsFile(appDir + call + QStringLiteral("QSLI.ini"), station, kStationItems);
    // The log is generated in a child process, so its allocations never enter this process's heap.
    writeGeneratedLog(plat::fs::hostPath(appDir + call + QStringLiteral("QSLD.dat")), records);
    // Each station picture is copied under the call as a prefix, beside the install set's own
    // copy.
    for (const QString& base : stationPictureBases())
        QFile::copy(plat::fs::hostPath(appDir + base), plat::fs::hostPath(appDir + call + base));
}

// The file is read once, outside the timed loop. Each iteration then writes the same bytes through
// writeFileAtomic to the ".plain" copy, which is removed once the loop ends.
void plainWriteOfTheLog(benchmark::State& state, const QString& logPath)
{
    QFile file(plat::fs::hostPath(logPath));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(logPath));
    const QByteArray bytes = file.readAll();
    const QString copy = logPath + QStringLiteral(".plain");
    for (auto _ : state)
        if (!plat::fs::writeFileAtomic(copy, bytes)) state.SkipWithError("the plain write failed");
    QFile::remove(plat::fs::hostPath(copy));
    // Throughput counts every iteration's whole-file write.
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
    state.counters["peak_MB"] = peakMB();
}

// This compacts argv in place, keeping argv[0] and every argument that is not --records=. For
// {prog, --records=500, --x} it leaves argc 2 and returns 500. A value of 0 or one that atoi
// cannot read becomes 1.
int recordsFromArgs(int& argc, char** argv)
{
    int records = 100000;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--records=", 10) == 0) records = std::max(1, std::atoi(argv[i] + 10));
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return records;
}

plovane::QslRec contact(int n, int records)
{
    static const QString names[] = {QStringLiteral("山田"), QStringLiteral("Taro"), QStringLiteral("鈴木"),
                                    QStringLiteral("Mike"), QStringLiteral("佐藤花子"), QStringLiteral("OM")};
    static const QString places[] = {QStringLiteral("東京都千代田区"), QStringLiteral("横浜市中区"),
                                     QStringLiteral("札幌市"), QString()};
    static const char* const bands[] = {"   7", "  14", "  21", "  50", " 144", " 430", "1200"};
    static const char* const modes[] = {"SSB", "CW", "FM", "FT8", "RTTY"};
    plovane::QslRec r;
    // The first test wins. For 100000 records, n = 33333 and n = 66666 get JA1RRR, and every other
    // multiple of 100 gets JH1BSY. Otherwise n is written in base 36, padded to five digits and
    // upper-cased, e.g. n = 37 gives "J00011".
    if (n == records / 3 || n == 2 * (records / 3)) r.CALL = QStringLiteral("JA1RRR");
    else if (n % 100 == 0) r.CALL = QStringLiteral("JH1BSY");
    else r.CALL = QStringLiteral("J%1").arg(n, 5, 36, QLatin1Char('0')).toUpper();
    // The delete mark is a leading "*" on every 97th name.
    r.NAME = (n % 97 == 0 ? QStringLiteral("*") : QString()) + names[n % 6];
    r.CARDNO = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    // The product is taken in 64 bits because (n - 1) * 9125 passes the int range once records
    // exceed about 235,000. For 100000 records, n = 1 gives day 0 (2000/01/01) and n = 100000
    // gives day 9124.
    const int day = int((qint64(n) - 1) * 9125 / records);  // 25 years, oldest first
    r.DATE = plat::text::FormatDate(plat::text::DateSerial(2000, 1, 1) + day, QStringLiteral("yyyy/mm/dd"));
    r.TIME = QStringLiteral("%1:%2J").arg(n % 24, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
    r.RST = n % 4 ? QStringLiteral("59 59 ") : QStringLiteral("599579");
    r.MHZ = QString::fromLatin1(bands[n % 7]);
    r.MODE = QString::fromLatin1(modes[n % 5]);
    r.POWER = QStringLiteral(" 50");
    r.JCC = QString::number(100101 + n % 50);
    r.GL = QStringLiteral("PM95");
    // The first flag letter is U on every third record and X on the others.
    r.FLAGS = n % 3 == 0 ? QStringLiteral("UXCJPJ") : QStringLiteral("XXCJPJ");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("AA");
    r.POSTAL = QStringLiteral("100-0001");
    r.QTH1 = places[n % 4];
    r.MEMO1 = n % 7 ? QString() : QStringLiteral("Tnx QSO");
    return r;
}

namespace {

// The full-width form of each ASCII letter, digit and sign of text.
QString widened(const QString& text)
{
    QString wide = text;
    for (QChar& c : wide)
        if (c.unicode() >= 0x21 && c.unicode() <= 0x7E) c = QChar(char16_t(c.unicode() - 0x21 + 0xFF01));
    return wide;
}

}  // namespace

plovane::QslRec fullWidthContact(int n, int records)
{
    plovane::QslRec r = contact(n, records);
    // For n = 5 this gives "6-6" widened; n multiples of 4 keep an empty second line.
    if (n % 4 != 0) r.QTH2 = widened(QStringLiteral("%1-%2").arg(n % 50 + 1).arg(n % 9 + 1));
    // Only names with n % 12 equal to 1 or 3 are widened.
    if (n % 12 == 1 || n % 12 == 3) {
        const bool deleted = r.NAME.startsWith(u'*');  // the delete mark stays as the program writes it
        r.NAME = (deleted ? QStringLiteral("*") : QString()) + widened(r.NAME.mid(deleted ? 1 : 0));
    }
    return r;
}

QByteArray generatedLog(int records, bool fullWidth)
{
    QByteArray bytes;
    // The reserve assumes every encoded record is kQslRecLength bytes. The records are numbered 1
    // to records, in date order.
    bytes.reserve(qsizetype(records) * plovane::kQslRecLength);
    for (int n = 1; n <= records; ++n)
        bytes += plovane::encodeQslRec(fullWidth ? fullWidthContact(n, records) : contact(n, records));
    return bytes;
}

namespace {

// The floors' work: the log file read as the load reads it (plovane::readLogAsLoaded: the same
// memory in huge pages, the same read), then, when decode, all its CP932 text decoded through the
// program's own table into memory taken the same way, kept for the next run as the load keeps its
// memory. The number of bytes or characters, so that nothing is left out.
size_t readAsLoaded(const QString& logPath, bool decode)
{
    // This region is static, so it stays taken across calls in one process. The warm runs reuse
    // it, while each cold run's fresh child takes it anew.
    static plat::sys::LargeMemory texts(size_t(1) << 30);
    size_t got = 0;
    plovane::readLogAsLoaded(logPath, [&](QByteArrayView records) {
        if (!decode) {
            got = size_t(records.size());
            return;
        }
        // The output gets two bytes per input byte, room for one UTF-16 unit per CP932 byte.
        const plat::sys::LargeMemory::Region out = texts.take(size_t(records.size()) * 2);
        got = size_t(plat::text::fromCp932Into(records.data(), int(records.size()), reinterpret_cast<char16_t*>(out.base)));
        texts.giveBack(out);
    });
    return got;
}

// The decoding table made before a floor is timed: the load does not make it either.
void makeDecodingTable()
{
    char16_t out[2];
    // Only the table's creation matters; the two units written to out are thrown away.
    plat::text::fromCp932Into("\x82\xA0", 2, out);
}

}  // namespace

void writeGeneratedLog(const QString& hostPath, int records, bool fullWidth)
{
    inChild([&] {
        QFile file(hostPath);
        const QByteArray bytes = generatedLog(records, fullWidth);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
        // The single 0.0 marks success, since inChild treats an empty result as a failed child.
        return written ? std::vector<double>{0.0} : std::vector<double>{};
    });
}

int loadGeneratedLog(const QString& logPath, int records, ui::FlexGrid& log, ui::FlexGrid& copy, bool fullWidth)
{
    const QString host = plat::fs::hostPath(logPath);
    QDir().mkpath(QFileInfo(host).absolutePath());
    writeGeneratedLog(host, records, fullWidth);
    // The file is written under its host path but loaded under the Windows path, as the program
    // names it.
    return plovane::loadLogTables(logPath, log, copy);
}

std::vector<double> inChild(const std::function<std::vector<double>()>& fn)
{
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    // stdio buffers are flushed before the fork, so output pending in them is not written a second
    // time by the child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::vector<double> values = fn();
        const ssize_t bytes = ssize_t(values.size() * sizeof(double));
        // _exit leaves the child without running exit handlers or static destructors copied from
        // the parent. The parent sees failure through the exit status or through receiving no
        // values.
        if (values.empty() || write(fds[1], values.data(), size_t(bytes)) != bytes) _exit(1);
        _exit(0);
    }
    // The parent closes its write end, so read returns end-of-file once the child has exited. The
    // values are then read back one double at a time.
    close(fds[1]);
    std::vector<double> values;
    double value = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value) values.push_back(value);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (values.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a child process of the benchmark failed\n");
        std::exit(1);
    }
    return values;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With an even count the upper of the two middle values is taken, e.g. {1,2,3,4} gives 3; an
    // empty list gives 0.
    return values[values.size() / 2];
}

Timing median(const std::vector<Timing>& runs)
{
    std::vector<double> wall, cpu;
    // Wall and processor medians are taken separately, so the two may come from different runs.
    for (const Timing& t : runs) wall.push_back(t.wallMs), cpu.push_back(t.cpuMs);
    return {median(wall), median(cpu)};
}

Timing timed(const std::function<void()>& fn)
{
    const double wall = nowMs();
    const double cpu = cpuMs();
    fn();
    return {nowMs() - wall, cpuMs() - cpu};
}

Floors measureFloors(const QString& logPath)
{
    const auto cold = [&](bool decode) {
        std::vector<Timing> runs;
        // Each cold run is a new child with nothing yet taken, timing one read (and decode) with
        // the table already made.
        for (int i = 0; i < 5; ++i) {
            const std::vector<double> t = inChild([&] {
                makeDecodingTable();
                size_t got = 0;
                const Timing run = timed([&] { got = readAsLoaded(logPath, decode); });
                return got > 0 ? std::vector<double>{run.wallMs, run.cpuMs} : std::vector<double>{};
            });
            // A child that passes inChild always sends two values, but t[1] is still guarded.
            runs.push_back({t[0], t.size() > 1 ? t[1] : 0});
        }
        return median(runs);
    };
    const auto warm = [&](bool decode) {
        const std::vector<double> t = inChild([&] {
            makeDecodingTable();
            // This first read is untimed; it takes the static memory, and the seven runs after it
            // reuse it.
            if (readAsLoaded(logPath, decode) == 0) return std::vector<double>{};  // the memory taken once, as by a first load
            std::vector<Timing> runs;
            for (int i = 0; i < 7; ++i) {
                size_t got = 0;
                runs.push_back(timed([&] { got = readAsLoaded(logPath, decode); }));
                if (got == 0) return std::vector<double>{};
            }
            const Timing m = median(runs);
            return std::vector<double>{m.wallMs, m.cpuMs};
        });
        return Timing{t[0], t.size() > 1 ? t[1] : 0};
    };
    // The order matches Floors: read cold, read warm, decode cold, decode warm.
    return {cold(false), warm(false), cold(true), warm(true)};
}

int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Arguments the library does not know end the run with exit code 1 before any benchmark.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    return double(usage.ru_maxrss) / 1024.0;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // The process CPU clock counts the processor time of every thread in this process.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace benchlog
