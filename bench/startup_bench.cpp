// The start-up's load of a log of 100,000 records: settings, the log into both tables, the
// derived items and the detailed list, measured as the main window's load on a start in place,
// and its parts one by one. Peak memory of the process is reported with each run.
#include "app/programs.h"
#include "install/installset.h"
#include "lifecycle/detaillist.h"
#include "lifecycle/logsummary.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/ui/flexgrid.h"
#include "platform/fs/drives.h"
#include "platform/text/vbdate.h"
#include "store/folders.h"
#include "store/logtables.h"
#include "store/settings.h"
#include "test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

using namespace plovane;

namespace {

constexpr int kRecords = 100000;
const QString kAppDir = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kCall = QStringLiteral("JA1ZZZ");

// A log as a station builds it over years: calls and names repeat, dates advance, one record
// in fifty is marked deleted, one in three has its card received.
QByteArray generatedLog(int records)
{
    const QString names[] = {QStringLiteral("山田"), QStringLiteral("Taro"), QStringLiteral("鈴木"), QStringLiteral("Mike"),
                             QStringLiteral("佐藤花子"), QStringLiteral("OM")};
    const QString places[] = {QStringLiteral("東京都千代田区"), QStringLiteral("横浜市中区"), QStringLiteral("札幌市"),
                              QString()};
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * kQslRecLength);
    for (int n = 1; n <= records; ++n) {
        QslRec r;
        r.CALL = QStringLiteral("J%1").arg(n % 20011, 5, 36, QLatin1Char('0')).toUpper();
        r.NAME = (n % 50 == 0 ? QStringLiteral("*") : QString()) + names[n % 6];
        r.CARDNO = sixDigits(n);
        r.DATE = plat::text::FormatDate(plat::text::DateSerial(2000, 1, 1) + n / 12, QStringLiteral("yyyy/mm/dd"));
        r.TIME = QStringLiteral("%1:%2J").arg(n % 24, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
        r.RST = n % 4 ? QStringLiteral("59 59 ") : QStringLiteral("599579");
        r.MHZ = n % 3 ? QStringLiteral(" 430") : QStringLiteral(" 144");
        r.MODE = n % 5 ? QStringLiteral("FM") : QStringLiteral("SSB");
        r.POWER = QStringLiteral("20");
        r.JCC = QStringLiteral("1001%1").arg(n % 100, 2, 10, QLatin1Char('0'));
        r.GL = QStringLiteral("PM95");
        r.FLAGS = n % 3 ? QStringLiteral("XXCJPJ") : QStringLiteral("UXCJPJ");
        r.PRESETS = QStringLiteral("31415161");
        r.DESIGN = QStringLiteral("AA");
        r.POSTAL = QStringLiteral("100-0001");
        r.QTH1 = places[n % 4];
        r.MEMO1 = n % 7 ? QString() : QStringLiteral("Tnx QSO");
        bytes += encodeQslRec(r);
    }
    return bytes;
}

// A drive with the install set and a station whose working files lie in the install folder, so
// that each start reads them in place (no question, no move).
struct StationDrive {
    QTemporaryDir drive;
    testing_support::TestServices svc;

    StationDrive()
    {
        plat::fs::Drives::setRoot(QChar('C'), drive.path());
        QString error;
        if (!installset::layOutInstallSet(drive.path(), &error)) qFatal("%s", qPrintable(error));
        QDir().mkpath(drive.path() + QStringLiteral("/Program Files (x86)/QSLTMP"));
        QDir().mkpath(drive.path() + QStringLiteral("/Program Files (x86)/7-Zip"));
        QFile(drive.path() + QStringLiteral("/Program Files (x86)/7-Zip/7z.exe")).open(QIODevice::WriteOnly);
        std::array<QString, 21> program;
        std::array<QString, 201> station;
        readSettingsFile(kAppDir + QStringLiteral("QSLSET.qsl"), program, kQslsetItems);
        readSettingsFile(kAppDir + QStringLiteral("QSLI.qsl"), station, kStationItems);
        program[1] = station[17] = kCall;
        station[10] = QStringLiteral(" %1").arg(kRecords);
        writeSettingsFile(kAppDir + QStringLiteral("QSLSET.ini"), program, kQslsetItems);
        writeSettingsFile(kAppDir + kCall + QStringLiteral("QSLI.ini"), station, kStationItems);
        QFile log(plat::fs::hostPath(kAppDir + kCall + QStringLiteral("QSLD.dat")));
        log.open(QIODevice::WriteOnly);
        log.write(generatedLog(kRecords));
        log.close();
        for (const QString& base : stationPictureBases())
            QFile::copy(plat::fs::hostPath(kAppDir + base), plat::fs::hostPath(kAppDir + kCall + base));
        svc.clock.now = plat::text::DateSerial(2024, 5, 1) + 0.4375;
    }
};

StationDrive& stationDrive()
{
    static StationDrive d;
    return d;
}

void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// The main window's load on a start in place: settings, both tables, derived items, detailed
// list, the first record and the title screen.
void BM_StartUpLoad(benchmark::State& state)
{
    StationDrive& d = stationDrive();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(d.svc.services());
        state.ResumeTiming();
        program->runEvent([&] { program->start(); });
        state.PauseTiming();
        if (program->module1.iRECCNT != kRecords || !program->form<Form1>().Frame3.Visible())
            state.SkipWithError("the start-up did not load the log");
        program.reset();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}

// A program with the log loaded once, for the parts.
struct Loaded {
    std::unique_ptr<Program> program;
    Loaded() : program(std::make_unique<Program>(stationDrive().svc.services()))
    {
        program->runEvent([&] { program->start(); });
    }
    Form8& tables() { return program->form<Form8>(); }
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// Fresh grids each time, as the start-up fills them.
struct Tables {
    ui::Form form{*loaded().program, QStringLiteral("Bench")};
    ui::FlexGrid log{form, QStringLiteral("MSHFlexGrid2")};
    ui::FlexGrid copy{form, QStringLiteral("MSHFlexGrid3")};
    ui::FlexGrid detail{form, QStringLiteral("MSHFlexGrid1")};
};

void BM_LogIntoBothTables(benchmark::State& state)
{
    loaded();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tables>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadLogTables(kAppDir + kCall + QStringLiteral("QSLD.dat"), t->log, t->copy));
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}

void BM_DerivedItems(benchmark::State& state)
{
    Form8& f = loaded().tables();
    for (auto _ : state) benchmark::DoNotOptimize(lifecycle::summariseLog(f.MSHFlexGrid2, kRecords));
}

void BM_DetailedList(benchmark::State& state)
{
    Loaded& l = loaded();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tables>();
        state.ResumeTiming();
        lifecycle::fillDetailList(l.tables().MSHFlexGrid2, t->detail, kRecords, l.program->module1.sREC);
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}

// The first load in a process takes its memory from the system, as a real start does.
BENCHMARK(BM_StartUpLoad)->Name("BM_StartUpLoad/firstInProcess")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LogIntoBothTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DerivedItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
