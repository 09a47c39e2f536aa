// The detailed list's "D↑" after a search by a call on a generated log (100,000 records, or
// --records=N): the whole log listed, beside the list's opening ("詳細 List") in the same run, and
// the peak memory of a process that starts, opens the list, searches it and presses "D↑". Both
// listings go through the one row filler, so the whole log after a search should cost about what
// the opening costs.
#include "app/programs.h"
#include "bench/biglog.h"
#include "lists/detail/form7.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/text/vbdate.h"
#include "platform/ui/input.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace plovane;

namespace {

int kRecords = 100000;
const QString kCall = QStringLiteral("JA1ZZZ");

// A station whose files lie in the install folder (a start in place).
benchlog::StationInPlace& stationDrive()
{
    static benchlog::StationInPlace d(kCall, kRecords);
    return d;
}

// A started program on that drive, past the title screen, as a user reaches the main window.
struct Started {
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::UserInput> input;

    Started()
    {
        program = std::make_unique<Program>(stationDrive().svc.services());
        input = std::make_unique<ui::UserInput>(*program);
        program->runEvent([&] { program->start(); });
        stationDrive().svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        input->click(program->form<Form1>().Command15);
        if (program->module1.iRECCNT != kRecords) fail("the start-up did not load the log");
    }

    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    Form7& detail() { return program->form<Form7>(); }
    int listedRows() { return detail().MSHFlexGrid1.Rows() - 1; }

    // "詳細 List" on the main window; a list left open is closed first.
    void open()
    {
        if (ui::Form* f = program->loadedForm(QStringLiteral("Form7"))) program->Unload(*f);
        input->click(program->form<Form1>().Command28);
        if (!program->loadedForm(QStringLiteral("Form7")) || listedRows() < 1) fail("the detailed list did not open");
    }

    // "検索" by a call over the newest page ("E/2", which leaves "D↑" on), the other criteria off.
    void searchByCall()
    {
        Form7& d = detail();
        if (d.Check1.Value() == ui::vbChecked) input->click(d.Check1);
        input->mouseDown(d.Text1);
        d.Text1.setText(QStringLiteral("JH1BSY"));
        d.Text2.setText(QStringLiteral("X"));
        for (ui::Label* off : {&d.Label6, &d.Label7, &d.Label8}) off->setCaption(QStringLiteral("X"));
        input->click(d.Command1);
        if (program->module1.sSRCHST == u"XXXXX" || listedRows() < 1) fail("the search found nothing");
    }

    // "D↑": after the search, the whole log.
    void older()
    {
        input->click(detail().Command2);
        if (listedRows() != kRecords) fail("\"D↑\" did not list the whole log");
    }
};

Started& started()
{
    static Started s;
    return s;
}

// A fresh process each: start, open, search, "D↑"; their wall milliseconds and the peak memory
// after the search and after "D↑". The median of three processes.
void printAFreshProcess()
{
    stationDrive();
    std::vector<double> opening, search, older, peakSearch, peakOlder;
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> v = benchlog::inChild([] {
            Started s;
            const benchlog::Timing o = benchlog::timed([&] { s.open(); });
            const benchlog::Timing f = benchlog::timed([&] { s.searchByCall(); });
            const double afterSearch = benchlog::peakMB();
            const benchlog::Timing d = benchlog::timed([&] { s.older(); });
            return std::vector<double>{o.wallMs, f.wallMs, afterSearch, d.wallMs, benchlog::peakMB()};
        });
        opening.push_back(v[0]), search.push_back(v[1]), peakSearch.push_back(v[2]), older.push_back(v[3]), peakOlder.push_back(v[4]);
    }
    std::printf("log of %d records; a fresh process after its start (median of 3 processes), wall ms:\n", kRecords);
    std::printf("  \"詳細 List\" opened %.1f, search by a call %.1f, then \"D↑\" (the whole log) %.1f\n", benchlog::median(opening),
                benchlog::median(search), benchlog::median(older));
    std::printf("  peak memory %.0f MB after the search, %.0f MB after \"D↑\" (goal: under 100)\n", benchlog::median(peakSearch),
                benchlog::median(peakOlder));
}

// "詳細 List" pressed on the main window: the list's opening.
void BM_DetailedListOpening(benchmark::State& state)
{
    Started& s = started();
    for (auto _ : state) {
        state.PauseTiming();
        if (ui::Form* f = s.program->loadedForm(QStringLiteral("Form7"))) s.program->Unload(*f);
        state.ResumeTiming();
        s.open();
    }
    state.counters["rows"] = s.listedRows();
    state.counters["peak_MB"] = benchlog::peakMB();
}

// "D↑" after a search by a call: the whole log listed.
void BM_OlderPageAfterSearch(benchmark::State& state)
{
    Started& s = started();
    s.open();
    for (auto _ : state) {
        state.PauseTiming();
        s.searchByCall();
        state.ResumeTiming();
        s.older();
    }
    state.counters["rows"] = s.listedRows();
    state.counters["peak_MB"] = benchlog::peakMB();
}

BENCHMARK(BM_DetailedListOpening)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OlderPageAfterSearch)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    printAFreshProcess();
    return benchlog::runBenchmarks(argc, argv);
}
