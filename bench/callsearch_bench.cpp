// The call search of the main window's call box over a generated log (100,000 records, or
// --records=N), from the user's Enter to the filled card: a call with two earlier contacts, one
// never worked, and one past the hit limit.
#include "app/programs.h"
#include "bench/biglog.h"
#include "lists/window/form8.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/ui/input.h"
#include "store/items.h"
#include "store/logtables.h"
#include "test_services.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;

namespace {

int kRecords = 100000;

// A program whose main window is made without its start-up, browsing a generated log.
struct BigLog : benchlog::ProgramOnDrive {

    BigLog() {
        program->registerForm(QString::fromUtf8(Form1::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<Form1>(a);
            f->onLoad = nullptr;
            return f;
        });
        Module1& m = program->module1;
        m.sQSLI[kOwnCall] = QStringLiteral("ZZ0XYZ");
        Form8& tables = program->form<Form8>();
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m.iRECCNT = benchlog::loadGeneratedLog(m.sAPPDIR + QStringLiteral("ZZ0XYZQSLD.dat"), kRecords, tables.MSHFlexGrid2,
                                               tables.MSHFlexGrid3);
        Form1& f = program->form<Form1>();
        f.Show();
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.Frame4.setVisible(true);
    }


    // Browsing the newest record, then the call typed and Enter in the call box.
    void search(const QString& call) {
        Form1& f = program->form<Form1>();
        Module1& m = program->module1;
        m.sMODE = QStringLiteral("ST");
        applyButtonSet(f, EntryState::Browse);
        f.Text12.setText(call);
        input->key(f.Text12, ui::vbKeyReturn);
    }
};

BigLog& bigLog() {
    static BigLog log;
    return log;
}

void searchFor(benchmark::State& state, const QString& call, const QString& expectedCount) {
    BigLog& log = bigLog();
    for (auto _ : state) {
        log.search(call);
        benchmark::DoNotOptimize(log.program->module1.sHITNO[1]);
    }
    const QString banner = log.program->form<Form1>().Label65.Caption();
    if (!banner.startsWith(expectedCount)) state.SkipWithError("unexpected hit count");
    state.counters["peak_MB"] = benchlog::peakMB();
}

void BM_CallSearch_twoHits(benchmark::State& state) { searchFor(state, QStringLiteral("JA1RRR"), QStringLiteral("2回")); }
void BM_CallSearch_noHit(benchmark::State& state) { searchFor(state, QStringLiteral("JA9NEW"), QStringLiteral(" 該 当 無 ")); }
void BM_CallSearch_hitLimit(benchmark::State& state) { searchFor(state, QStringLiteral("JH1BSY"), QStringLiteral("50回")); }

BENCHMARK(BM_CallSearch_twoHits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSearch_noHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSearch_hitLimit)->Unit(benchmark::kMillisecond);

// The same searches, each the first in its process (run one at a time with a filter): the first
// search after the load is the one that reads every row's call for the first time.
BENCHMARK(BM_CallSearch_noHit)->Name("BM_FirstCallSearch_noHit")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CallSearch_twoHits)->Name("BM_FirstCallSearch_twoHits")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
