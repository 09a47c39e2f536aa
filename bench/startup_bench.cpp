// The start-up's load of a generated log (100,000 records, or --records=N): settings, the log
// into both tables, the derived items and the detailed list, measured as the main window's load
// on a start in place, and its parts one by one. Before Google Benchmark's own runs it prints the
// load first in the process beside the cold floor (reading the file as the load reads it, into
// the same memory, and decoding all of it), the repeated load beside the warm floor, their ratios
// and the peak memory.
#include "app/programs.h"
#include "bench/biglog.h"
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
#include <algorithm>
#include <cstdio>
#include <vector>

#include <memory>

using namespace plovane;

namespace {

int kRecords = 100000;
const QString kAppDir = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kCall = QStringLiteral("JA1ZZZ");

// A drive with the install set and a station whose working files lie in the install folder, so
// that each start reads them in place (no question, no move).
QString logHostPath() { return plat::fs::hostPath(kAppDir + kCall + QStringLiteral("QSLD.dat")); }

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
        benchlog::writeGeneratedLog(logHostPath(), kRecords);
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

void reportPeakMemory(benchmark::State& state) { state.counters["peak_MB"] = benchlog::peakMB(); }

// One start-up load in a fresh program: its milliseconds.
double timedStartUpLoad()
{
    auto program = std::make_unique<Program>(stationDrive().svc.services());
    const double start = benchlog::nowMs();
    program->runEvent([&] { program->start(); });
    const double ms = benchlog::nowMs() - start;
    if (program->module1.iRECCNT != kRecords || !program->form<Form1>().Frame3.Visible()) {
        std::fprintf(stderr, "the start-up did not load the log\n");
        std::exit(1);
    }
    return ms;
}

// The load against its floors, first in the process and repeated, with the peak memory.
void printLoadAgainstFloors()
{
    StationDrive& d = stationDrive();
    const benchlog::Floors floors = benchlog::measureFloors(kAppDir + kCall + QStringLiteral("QSLD.dat"));
    const double before = benchlog::peakMB();
    const double first = timedStartUpLoad();
    const double firstPeak = benchlog::peakMB();
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) runs.push_back(timedStartUpLoad());
    std::sort(runs.begin(), runs.end());
    const double repeated = runs[runs.size() / 2];
    (void)d;
    std::printf("log of %d records (%.1f MB)\n", kRecords, double(kRecords) * kQslRecLength / 1e6);
    std::printf("  cold floor %8.1f ms   load first in process %8.1f ms   ratio %5.2f (goal 1.2)\n",
                floors.coldMs, first, first / floors.coldMs);
    std::printf("  warm floor %8.1f ms   load repeated (median of 5) %6.1f ms   ratio %5.2f (goal 2)\n",
                floors.warmMs, repeated, repeated / floors.warmMs);
    std::printf("  peak memory: %.0f MB before the load, %.0f MB after the first, %.0f MB after the repeated (goal: under 100)\n",
                before, firstPeak, benchlog::peakMB());
    std::fflush(stdout);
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

// The first read of cells after the load, as the first search after the start makes them: every
// cell of the log (range 0), or the cells of one column (range 1 + the column).
void BM_FirstReadOfCells(benchmark::State& state)
{
    loaded();
    const int only = int(state.range(0)) - 1;
    size_t chars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tables>();
        loadLogTables(kAppDir + kCall + QStringLiteral("QSLD.dat"), t->log, t->copy);
        state.ResumeTiming();
        for (int c = 0; c < kQslRowCells; ++c) {
            if (only >= 0 && c != only) continue;
            for (int r = 1; r <= kRecords; ++r) chars += size_t(t->copy.cell(r, c).size());
        }
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(chars);
    reportPeakMemory(state);
}

BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LogIntoBothTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DerivedItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstReadOfCells)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstReadOfCells)->DenseRange(1, kQslRowCells)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    printLoadAgainstFloors();
    return benchlog::runBenchmarks(argc, argv);
}
