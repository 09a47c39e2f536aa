// The contact editor's bulk rewrites over 10,000 listed contacts of a generated log (100,000
// records, or --records=N), from the click and the Yes to the listed rows, both log tables and
// the log file rewritten whole: the output power, and the JCC code with both address lines.
#include "app/programs.h"
#include "bench/biglog.h"
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/ui/input.h"
#include "store/items.h"
#include "store/logfile.h"
#include "test_services.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;

namespace {

// main overwrites this from --records before any benchmark builds its log.
int kRecords = 100000;
const QString kCall = QStringLiteral("ZZ0XYZ");

// The newest `listed` contacts, the newest open in the editor.
struct ListedLog : benchlog::ProgramOnDrive {

    // This fills module1 directly with the folders, call, bit width and log file name that the
    // start-up would otherwise read from the station's settings. The load, the window placement
    // and the listing all run inside one event.
    explicit ListedLog(int listed) : kListed(listed)
    {
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/QSLTMP"));
        Module1& m = program->module1;
        m.sBITS = QStringLiteral("64");
        m.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        m.sTMPDIR = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
        m.sOWNCALL = kCall;
        m.sQSLI[kBits] = QStringLiteral("64");
        m.sQSLI[kOwnCall] = kCall;
        m.sQSLDFILE = kCall + QStringLiteral("QSLD.dat");
        program->runEvent([&] {
            Form8& lists = program->form<Form8>();
            // The generated log goes into the two tables of the lists window, and the count loaded
            // becomes the record count.
            m.iRECCNT = benchlog::loadGeneratedLog(m.sAPPDIR + m.sQSLDFILE, kRecords, lists.MSHFlexGrid2, lists.MSHFlexGrid3);
            Form10& bar = program->form<Form10>();
            bar.Move(0, 0, 19200, 1710);
            bar.Show();
            lists.Move(0, 1710, 19200, 6000);
            lists.Show();
            // With 100000 records and 500 listed, records 99501 to 100000 are listed.
            editor::listNewest(*program, m.iRECCNT - kListed + 1, m.iRECCNT);
            m.sMODE = QStringLiteral("F15");
            // The editor's mode is set first, then GETF15 opens the newest record, which is also
            // stored as the current record number.
            program->form<Form10>().GETF15(m.iRECNO = m.iRECCNT);
        });
    }


    const int kListed;
    Form15& editor() { return program->form<Form15>(); }
    // The Yes is queued before the click, so the confirmation box the click raises gets it.
    void confirmedClick(ui::CommandButton& button)
    {
        svc.dialogs.queueAnswer(ui::vbYes);
        input->click(button);
    }
};

void BM_PowerOverListed(benchmark::State& state)
{
    ListedLog log(int(state.range(0)));
    const int kListed = log.kListed;
    int power = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, the power cycles through 10 to 99 (power++ % 90 + 10), so each timed click
        // writes a value that differs from the previous one.
        log.program->runEvent([&] { log.editor().Text10.setText(QString::number(power++ % 90 + 10)); });
        state.ResumeTiming();
        log.confirmedClick(log.editor().Command14);
    }
    const Module1& m = log.program->module1;
    if (m.iLSTROWS != kListed) state.SkipWithError("wrong rows listed");
    // Record iRECCNT - kListed + 1 is read back from the file, the oldest listed one. Its trimmed
    // power must equal the last value typed.
    const QslRec first = LogFile(m.sAPPDIR + m.sQSLDFILE).read(m.iRECCNT - kListed + 1);
    if (first.POWER.trimmed() != log.editor().Text10.Text()) state.SkipWithError("the file was not rewritten");
    state.counters["peak_MB"] = benchlog::peakMB();
}
// Two sizes are timed: 500 and 10000 listed contacts.
BENCHMARK(BM_PowerOverListed)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of a rewrite: the log's bytes written whole.
void BM_PlainWriteOfTheLog(benchmark::State& state)
{
    ListedLog log(500);
    const Module1& m = log.program->module1;
    benchlog::plainWriteOfTheLog(state, m.sAPPDIR + m.sQSLDFILE);
}
BENCHMARK(BM_PlainWriteOfTheLog)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_JccAndAddressOverListed(benchmark::State& state)
{
    ListedLog log(10000);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        log.program->runEvent([&] {
            // The JCC code cycles through 100110 to 100199, with both address lines fixed.
            log.editor().Text12.setText(QStringLiteral("1001%1").arg(n++ % 90 + 10));
            log.editor().Text14.setText(QStringLiteral("東京都港区"));
            log.editor().Text15.setText(QStringLiteral("芝公園"));
        });
        // The option is clicked outside the timed part, so only the confirmed rewrite is measured.
        log.input->click(log.editor().Option1);
        state.ResumeTiming();
        log.confirmedClick(log.editor().Command12);
    }
}
BENCHMARK(BM_JccAndAddressOverListed)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // --records= is taken out of argv before the benchmark library reads it.
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
