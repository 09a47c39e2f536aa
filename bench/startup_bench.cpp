// The start-up's load of a generated log (100,000 records, or --records=N): settings, the log
// into both tables, the derived items and the detailed list, measured as the main window's load
// on a start in place, and its parts one by one. Before Google Benchmark's own runs it prints the
// load first in a process beside the cold floors (reading the file as the load reads it, into the
// same memory, alone and with all of it decoded), the repeated load beside the warm floors, their
// ratios, the peak memory, and a process's first searches after its start with its peak memory.
#include "app/programs.h"
#include "bench/biglog.h"
#include "install/installset.h"
#include "lifecycle/detaillist.h"
#include "lifecycle/logsummary.h"
#include "lists/detail/form7.h"
#include "lists/search/form14.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/input.h"
#include "platform/fs/drives.h"
#include "platform/text/vbdate.h"
#include "store/folders.h"
#include "store/items.h"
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

// A station whose files lie in the install folder (a start in place).
benchlog::StationInPlace& stationDrive()
{
    static benchlog::StationInPlace d(kCall, kRecords);
    return d;
}

void reportPeakMemory(benchmark::State& state) { state.counters["peak_MB"] = benchlog::peakMB(); }

// One start-up load in a fresh program, timed.
benchlog::Timing timedStartUpLoad(std::unique_ptr<Program>& program)
{
    program = std::make_unique<Program>(stationDrive().svc.services());
    const benchlog::Timing t = benchlog::timed([&] { program->runEvent([&] { program->start(); }); });
    if (program->module1.iRECCNT != kRecords || !program->form<Form1>().Frame3.Visible()) {
        std::fprintf(stderr, "the start-up did not load the log\n");
        std::exit(1);
    }
    return t;
}

// After a start: the detailed list's first search (by a call, over the whole log), the list mode
// entered on the whole log and the first text search over its list (a call contained), as a user
// goes. Their milliseconds; exits when one finds nothing.
std::vector<double> firstSearches(Program& program)
{
    ui::UserInput input(program);
    Form7& detail = program.form<Form7>();
    const benchlog::Timing detailed = benchlog::timed([&] {
        detail.Show();
        detail.Check1.setValue(ui::vbChecked);
        detail.Text1.setText(QStringLiteral("JH1BSY"));
        detail.Text2.setText(QStringLiteral("X"));  // the other criteria off, as the window opens them
        for (ui::Label* off : {&detail.Label6, &detail.Label7, &detail.Label8}) off->setCaption(QStringLiteral("X"));
        input.mouseDown(detail.Command1);
        input.release(detail.Command1);
    });
    const int detailedHits = program.module1.iCOL;
    const benchlog::Timing listMode = benchlog::timed([&] {
        program.form<Form10>().Check2.setValue(ui::vbChecked);
        detail.Command7.setEnabled(true);
        input.click(detail.Command7);
    });
    const int listed = program.form<Form8>().MSHFlexGrid1.Rows() - 1;
    program.module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = program.form<Form14>();
    search.Text1.setText(QStringLiteral("JH1BSY"));
    const benchlog::Timing text = benchlog::timed([&] { program.runEvent([&] { search.Command3_Click(); }); });
    if (detailedHits < 1 || listed != kRecords || search.List1.ListCount() < 1) {
        std::fprintf(stderr, "a first search found nothing (%d, %d, %d)\n", detailedHits, listed, search.List1.ListCount());
        std::exit(1);
    }
    return {detailed.wallMs, listMode.wallMs, text.wallMs};
}

// The load against its floors, first in a process (the median of five fresh processes) and
// repeated (the median of seven in this one), with the peak memory, and the peak memory of a
// process that starts and makes its first searches.
void printLoadAgainstFloors()
{
    stationDrive();
    const benchlog::Floors floors = benchlog::measureFloors(kAppDir + kCall + QStringLiteral("QSLD.dat"));
    std::vector<benchlog::Timing> firsts;
    std::vector<double> firstPeaks;
    for (int i = 0; i < 5; ++i) {
        const std::vector<double> v = benchlog::inChild([] {
            std::unique_ptr<Program> program;
            const benchlog::Timing t = timedStartUpLoad(program);
            return std::vector<double>{t.wallMs, t.cpuMs, benchlog::peakMB()};
        });
        firsts.push_back({v[0], v[1]});
        firstPeaks.push_back(v[2]);
    }
    const benchlog::Timing first = benchlog::median(firsts);
    std::vector<double> searchPeaks, detailed, listMode, text;
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> v = benchlog::inChild([] {
            std::unique_ptr<Program> program;
            timedStartUpLoad(program);
            std::vector<double> out = firstSearches(*program);
            out.push_back(benchlog::peakMB());
            return out;
        });
        detailed.push_back(v[0]), listMode.push_back(v[1]), text.push_back(v[2]), searchPeaks.push_back(v[3]);
    }
    const double before = benchlog::peakMB();
    std::unique_ptr<Program> program;
    timedStartUpLoad(program);
    std::vector<benchlog::Timing> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(timedStartUpLoad(program));
    program.reset();
    const benchlog::Timing repeated = benchlog::median(runs);
    std::printf("log of %d records (%.1f MB); wall ms (processor ms)\n", kRecords, double(kRecords) * kQslRecLength / 1e6);
    std::printf("  floor, the read alone:      cold %7.1f (%6.1f)   warm %7.1f (%6.1f)\n", floors.readCold.wallMs,
                floors.readCold.cpuMs, floors.readWarm.wallMs, floors.readWarm.cpuMs);
    std::printf("  floor, read and decode all: cold %7.1f (%6.1f)   warm %7.1f (%6.1f)\n", floors.decodeCold.wallMs,
                floors.decodeCold.cpuMs, floors.decodeWarm.wallMs, floors.decodeWarm.cpuMs);
    std::printf("  load first in process (median of 5 processes) %7.1f (%6.1f)   ratio to read+decode cold %5.2f (%5.2f) (goal 1.2), to the read %5.2f\n",
                first.wallMs, first.cpuMs, first.wallMs / floors.decodeCold.wallMs, first.cpuMs / floors.decodeCold.cpuMs,
                first.wallMs / floors.readCold.wallMs);
    std::printf("  load repeated (median of 7)                   %7.1f (%6.1f)   ratio to read+decode warm %5.2f (%5.2f) (goal 2), to the read %5.2f\n",
                repeated.wallMs, repeated.cpuMs, repeated.wallMs / floors.decodeWarm.wallMs,
                repeated.cpuMs / floors.decodeWarm.cpuMs, repeated.wallMs / floors.readWarm.wallMs);
    std::printf("  peak memory: %.0f MB before the loads here, %.0f MB after the repeated loads, %.0f MB a process after its first load (median)\n",
                before, benchlog::peakMB(), benchlog::median(firstPeaks));
    std::printf("  start-up then first searches (median of 3 processes): detailed list's search %.1f ms, list mode on the whole log %.1f ms, text search %.1f ms; peak memory %.0f MB (goal: under 100)\n",
                benchlog::median(detailed), benchlog::median(listMode), benchlog::median(text), benchlog::median(searchPeaks));
    std::fflush(stdout);
}

// The main window's load on a start in place: settings, both tables, derived items, detailed
// list, the first record and the title screen.
void BM_StartUpLoad(benchmark::State& state)
{
    benchlog::StationInPlace& d = stationDrive();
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
