// One "削印On/Off" of the detailed list on a generated log (100,000 records, or --records=N), from
// the press and the two Yes answers to the rebuilt tables and the station file written, beside the
// whole log's load into both tables and the start-up that loads it, in the same run: the mark reads
// the log once, so it should cost no more than the load. Before them, five fresh processes each
// time their first marks after the start beside the later ones, with the whole log listed between
// them, and the process's peak memory: the first mark should answer as the later ones do.
#include "app/programs.h"
#include "bench/biglog.h"
#include "install/installset.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/text/vbdate.h"
#include "platform/ui/input.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logfile.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace plovane;

namespace {

int kRecords = 100000;
const QString kAppDir = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
const QString kCall = QStringLiteral("JA1ZZZ");
const QString kLog = kAppDir + kCall + QStringLiteral("QSLD.dat");

// A station whose files lie in the install folder (a start in place), one per process.
benchlog::StationInPlace& stationDrive()
{
    static benchlog::StationInPlace d(kCall, kRecords);
    return d;
}

// A program started on that drive, its detailed list open and a record near the middle of the
// log picked.
struct MarkedLog {
    testing_support::TestServices& svc = stationDrive().svc;
    std::unique_ptr<Program> program = std::make_unique<Program>(svc.services());
    std::unique_ptr<ui::UserInput> input = std::make_unique<ui::UserInput>(*program);
    int picked = 0;

    MarkedLog()
    {
        program->runEvent([&] { program->start(); });
        Form1& main = program->form<Form1>();
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        input->click(main.Command15);
        input->click(main.Command28);
        Form7& detail = program->form<Form7>();
        const int row = detail.MSHFlexGrid1.Rows() / 2;
        input->clickCell(detail.MSHFlexGrid1, row, 1);
        picked = program->module1.iRECNO;
        if (program->module1.iRECCNT != kRecords || picked < 1 || !detail.Command6.Enabled())
            qFatal("the detailed list did not open on the log (%d records, record %d picked)", program->module1.iRECCNT, picked);
    }

    bool nameMarked() const { return trimmedField(LogFile(kLog).read(picked).NAME).startsWith(kDeleteMark); }

    // "削印On/Off" with both questions answered Yes.
    void toggleMark()
    {
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        input->click(program->form<Form7>().Command6);
    }

    // "削印On/Off" timed, checked to have changed the stored mark.
    benchlog::Timing timedToggle()
    {
        const bool was = nameMarked();
        const benchlog::Timing t = benchlog::timed([&] { toggleMark(); });
        if (nameMarked() == was) qFatal("the mark did not change (record %d)", picked);
        return t;
    }

    // "検索" by a call over the newest page, the other criteria off, then "D↑": the whole log
    // listed. A record near the middle of the list is picked.
    void wholeLogAfterSearch()
    {
        Form7& detail = program->form<Form7>();
        if (detail.Check1.Value() == ui::vbChecked) input->click(detail.Check1);
        input->mouseDown(detail.Text1);
        detail.Text1.setText(QStringLiteral("JH1BSY"));
        detail.Text2.setText(QStringLiteral("X"));
        for (ui::Label* off : {&detail.Label6, &detail.Label7, &detail.Label8}) off->setCaption(QStringLiteral("X"));
        input->click(detail.Command1);
        input->click(detail.Command2);
        if (detail.MSHFlexGrid1.Rows() - 1 != kRecords) qFatal("\"D↑\" did not list the whole log");
        input->clickCell(detail.MSHFlexGrid1, detail.MSHFlexGrid1.Rows() / 2, 1);
        picked = program->module1.iRECNO;
    }
};

MarkedLog& markedLog()
{
    static MarkedLog log;
    return log;
}

// A fresh process each: start, open the list, pick a record, then "削印On/Off" three times, "D↑"
// and two more marks; the wall and processor milliseconds of each mark and the peak memory after
// the marks and after "D↑". The median of five processes. Each process marks the same record an
// odd number of times, so the next one finds it the other way and the log changes by one mark.
void printAFreshProcess()
{
    stationDrive();
    constexpr int kMarks = 5;
    std::vector<std::vector<double>> runs;
    for (int i = 0; i < 5; ++i)
        runs.push_back(benchlog::inChild([] {
            MarkedLog log;
            std::vector<double> out;
            const double afterStart = benchlog::peakMB();
            for (int m = 0; m < kMarks; ++m) {
                if (m == 3) {
                    const benchlog::Timing d = benchlog::timed([&] { log.wholeLogAfterSearch(); });
                    out.push_back(d.wallMs), out.push_back(benchlog::peakMB());
                }
                const benchlog::Timing t = log.timedToggle();
                out.push_back(t.wallMs), out.push_back(t.cpuMs);
            }
            out.push_back(afterStart), out.push_back(benchlog::peakMB());
            return out;
        }));
    const auto column = [&](std::size_t i) {
        std::vector<double> v;
        for (const auto& r : runs) v.push_back(r[i]);
        return benchlog::median(v);
    };
    std::printf("log of %d records; a fresh process after its start and the detailed list's opening (median of 5 processes):\n", kRecords);
    const char* names[kMarks] = {"first mark", "second mark", "third mark", "fourth mark (on the whole log)", "fifth mark"};
    std::size_t i = 0;
    for (int m = 0; m < kMarks; ++m) {
        if (m == 3) {
            std::printf("  search by a call and \"D↑\" (the whole log listed) %.1f ms, peak memory then %.0f MB\n", column(i), column(i + 1));
            i += 2;
        }
        std::printf("  %s %.1f ms (%.1f processor)\n", names[m], column(i), column(i + 1));
        i += 2;
    }
    std::printf("  peak memory %.0f MB after the start and the opening, %.0f MB after the marks and \"D↑\" (goal: under 100)\n",
                column(i), column(i + 1));
}

void BM_DeleteMark(benchmark::State& state)
{
    MarkedLog& log = markedLog();
    for (auto _ : state) {
        const bool was = log.nameMarked();
        log.toggleMark();
        state.PauseTiming();
        if (log.nameMarked() == was) state.SkipWithError("the mark did not change");
        state.ResumeTiming();
    }
}

// The whole log into fresh tables, as the start-up loads it.
void BM_WholeLogLoad(benchmark::State& state)
{
    MarkedLog& log = markedLog();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<ui::Form>(*log.program, QStringLiteral("Bench"));
        auto table = std::make_unique<ui::FlexGrid>(*form, QStringLiteral("MSHFlexGrid2"));
        auto copy = std::make_unique<ui::FlexGrid>(*form, QStringLiteral("MSHFlexGrid3"));
        state.ResumeTiming();
        if (loadLogTables(kLog, *table, *copy) != kRecords) state.SkipWithError("the log was not loaded whole");
        state.PauseTiming();
        copy.reset();
        table.reset();
        form.reset();
        state.ResumeTiming();
    }
}

// The start-up on the same drive, in a fresh program: the settings, the log into both tables, the
// derived items, the detailed list and the title screen, as bench_startup's BM_StartUpLoad.
void BM_StartUpLoad(benchmark::State& state)
{
    MarkedLog& log = markedLog();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(log.svc.services());
        state.ResumeTiming();
        program->runEvent([&] { program->start(); });
        state.PauseTiming();
        if (program->module1.iRECCNT != kRecords) state.SkipWithError("the start-up did not load the log");
        program.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DeleteMark)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WholeLogLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    printAFreshProcess();
    return benchlog::runBenchmarks(argc, argv);
}
