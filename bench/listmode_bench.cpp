// The full-screen list mode over a generated log (100,000 records, or --records=N): "List(B)" entering it on the newest
// window and on the whole log, and the page steps of the record window and the first and last page.
#include "app/programs.h"
#include "bench/biglog.h"
#include "lists/detail/form7.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/ui/input.h"
#include "store/items.h"
#include "store/logtables.h"
#include "test_services.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;

namespace {

int kRecords = 100000;

// A program whose detailed list is open over a generated log, without the start-up.
struct BigLog : benchlog::ProgramOnDrive {

    BigLog()
    {
        program->registerForm(QString::fromUtf8(Form1::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<Form1>(a);
            f->onLoad = nullptr;
            return f;
        });
        Module1& m = program->module1;
        // The entry writes the station file into the install folder.
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/PLOVANE"));
        m.sBITS = QStringLiteral("64");
        m.sOWNCALL = QStringLiteral("ZZ0XYZ");
        m.sQSLI[kOwnCall] = QStringLiteral("ZZ0XYZ");
        m.sQSLI[kListYear] = QStringLiteral("2015");
        m.sQSLI[kRecordCount] = QStringLiteral(" %1").arg(kRecords);  // the record count the detailed list's search reads
        Form8& tables = program->form<Form8>();
        m.iRECCNT = benchlog::loadGeneratedLog(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\ZZ0XYZQSLD.dat"), kRecords,
                                               tables.MSHFlexGrid2, tables.MSHFlexGrid3);
        program->form<Form7>().Label14.setCaption(QStringLiteral("2015"));
    }


    void enter(bool wholeLog)
    {
        Form7& detail = program->form<Form7>();
        program->form<Form10>().Check2.setValue(wholeLog ? ui::vbChecked : ui::vbUnchecked);
        detail.Show();
        detail.Command7.setEnabled(true);
        input->click(detail.Command7);
    }

    Form8& list() { return program->form<Form8>(); }
    // The tables read from the file again, as a start leaves them: no cell decoded yet.
    void reload()
    {
        Form8& tables = list();
        loadLogTables(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\ZZ0XYZQSLD.dat"), tables.MSHFlexGrid2,
                      tables.MSHFlexGrid3);
    }

    // The detailed list's "検索" over the whole log: by a call, or with no criterion (the whole log listed).
    void detailedSearch(bool byCall = true)
    {
        Form7& detail = program->form<Form7>();
        detail.Show();
        detail.Check1.setValue(ui::vbChecked);
        detail.Text1.setText(byCall ? QStringLiteral("JH1BSY") : QStringLiteral("X"));
        detail.Text2.setText(QStringLiteral("X"));  // the other criteria off, as the window opens them
        for (ui::Label* off : {&detail.Label6, &detail.Label7, &detail.Label8}) off->setCaption(QStringLiteral("X"));
        input->mouseDown(detail.Command1);
        input->release(detail.Command1);
    }
    Form10& bar() { return program->form<Form10>(); }
};

BigLog& bigLog()
{
    static BigLog log;
    return log;
}

void BM_EnterListMode(benchmark::State& state)
{
    BigLog& log = bigLog();
    const bool wholeLog = state.range(0) != 0;
    for (auto _ : state) log.enter(wholeLog);
    state.counters["rows"] = log.list().MSHFlexGrid1.Rows() - 1;
    if (log.list().MSHFlexGrid1.Rows() - 1 != (wholeLog ? kRecords : 501)) state.SkipWithError("wrong rows listed");
}
BENCHMARK(BM_EnterListMode)->Arg(0)->Arg(1)->ArgName("wholeLog")->Unit(benchmark::kMillisecond);

// The detailed list's search over the whole log, again and again, and as the first after the load.
void BM_DetailedListSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    const bool first = state.range(0) != 0;
    if (!first) log.detailedSearch();  // its cells made and its windows opened before the timing
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            log.reload();
            state.ResumeTiming();
        }
        log.detailedSearch();
    }
    state.counters["hits"] = log.program->module1.iCOL;
    if (log.program->module1.iCOL < 1) state.SkipWithError("no hit");
}
BENCHMARK(BM_DetailedListSearch)->Arg(0)->ArgName("firstAfterLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedListSearch)->Arg(1)->ArgName("firstAfterLoad")->Unit(benchmark::kMillisecond)->Iterations(3);

// The detailed list's "検索" without criteria: every record of the log listed.
void BM_DetailedListing(benchmark::State& state)
{
    BigLog& log = bigLog();
    log.detailedSearch(false);
    for (auto _ : state) log.detailedSearch(false);
    state.counters["rows"] = log.program->module1.iCOL;
    if (log.program->module1.iCOL != kRecords) state.SkipWithError("wrong rows listed");
}
BENCHMARK(BM_DetailedListing)->Unit(benchmark::kMillisecond);

// One page back from the middle of the log, and one forward again.
void BM_PageBackAndForward(benchmark::State& state)
{
    BigLog& log = bigLog();
    log.enter(false);
    Module1& m = log.program->module1;
    const bool forward = state.range(0) != 0;
    for (auto _ : state) {
        m.sQSLSET[kF8From] = QStringLiteral(" 50000");
        m.sQSLSET[kF8To] = QStringLiteral(" 50500");
        log.list().Command7.setEnabled(true);
        log.list().Command9.setEnabled(true);
        log.input->click(forward ? log.list().Command9 : log.list().Command7);
    }
    if (log.list().MSHFlexGrid1.Rows() != 502) state.SkipWithError("wrong rows listed");
}
BENCHMARK(BM_PageBackAndForward)->Arg(0)->Arg(1)->ArgName("forward")->Unit(benchmark::kMillisecond);

void BM_FirstAndLastPage(benchmark::State& state)
{
    BigLog& log = bigLog();
    log.enter(false);
    const bool last = state.range(0) != 0;
    for (auto _ : state) log.input->click(last ? log.bar().Command12 : log.bar().Command11);
}
BENCHMARK(BM_FirstAndLastPage)->Arg(0)->Arg(1)->ArgName("last")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
