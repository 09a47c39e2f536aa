// The contact editor's "DT/Sot" on a generated log (100,000 records, or --records=N): stored in no
// order, the click sorts both log tables and rewrites the log file whole in the new order (the
// first click in the process, and the mean of five); on a log already in order the same click
// leaves the file alone.
#include "app/programs.h"
#include "bench/biglog.h"
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/ui/input.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/settings.h"
#include "test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;

namespace {

int kRecords = 100000;
const QString kCall = QStringLiteral("ZZ0XYZ");

// The generated log with record k holding a contact from anywhere in it (7919 is prime to the
// usual sizes), or in its own order.
QByteArray logBytes(bool shuffled) {
    const QByteArray ordered = benchlog::generatedLog(kRecords);
    if (!shuffled) return ordered;
    QByteArray bytes;
    bytes.reserve(ordered.size());
    for (int k = 0; k < kRecords; ++k) bytes += ordered.mid(qsizetype(qint64(k) * 7919 % kRecords) * kQslRecLength, kQslRecLength);
    return bytes;
}

struct Station : benchlog::ProgramOnDrive {
    QByteArray log;

    explicit Station(bool shuffled) : log(logBytes(shuffled)) {
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/PLOVANE"));
        Module1& m = program->module1;
        m.sBITS = QStringLiteral("64");
        m.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        m.sOWNCALL = kCall;
        m.sQSLI[kOwnCall] = kCall;
        writeSettingsFile(m.sAPPDIR + QStringLiteral("QSLSET.ini"), m.sQSLSET, 20);
        program->runEvent([&] {
            Form10& bar = program->form<Form10>();
            bar.Move(0, 0, 19200, 1710);
            bar.Show();
            Form8& lists = program->form<Form8>();
            lists.Move(0, 1710, 19200, 6000);
            lists.Show();
        });
        svc.dialogs.autoAnswerOk = true;
    }

    QString logPath() const { return program->module1.sAPPDIR + kCall + QStringLiteral("QSLD.dat"); }

    // The log file as generated, read into the tables, the newest 500 listed, a record open in
    // the editor, no sort window.
    void reset() {
        QFile file(plat::fs::hostPath(logPath()));
        file.open(QIODevice::WriteOnly);
        file.write(log);
        file.close();
        program->runEvent([&] {
            Module1& m = program->module1;
            program->Unload(QStringLiteral("Form18"));
            Form8& lists = program->form<Form8>();
            m.iRECCNT = loadLogTables(logPath(), lists.MSHFlexGrid2, lists.MSHFlexGrid3);
            editor::listNewest(*program, m.iRECCNT - 500, m.iRECCNT);
            m.sNUMHEAD = QStringLiteral("RecdNo");
            m.sCELL21 = sixDigits(m.iRECCNT - 100);
            m.iRECNO = m.iRECCNT - 100;
            m.sMODE = QStringLiteral("F15");
            program->form<Form10>().GETF15(m.iRECNO);
        });
    }

    void clickSort() { input->click(program->form<Form15>().Command16); }

    // Each timed run: the station reset untimed, then the editor's "DT/Sot" clicked.
    void timeSorts(benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
            clickSort();
        }
        state.counters["peak_MB"] = benchlog::peakMB();
    }
};

// The first click in the process, as a user meets it once a session: the memory the sort and the
// rewrite take is fresh from the system. Registered first so that it runs first.
void firstSortInProcess(benchmark::State& state) { Station(true).timeSorts(state); }
BENCHMARK(firstSortInProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void sortAndRewrite(benchmark::State& state) { Station(true).timeSorts(state); }
BENCHMARK(sortAndRewrite)->Unit(benchmark::kMillisecond)->Iterations(5);

void sortOfAnOrderedLog(benchmark::State& state) {
    Station station(false);
    // The generated log sorted once: the file the click left is the log in order.
    station.reset();
    station.clickSort();
    QFile sorted(plat::fs::hostPath(station.logPath()));
    sorted.open(QIODevice::ReadOnly);
    station.log = sorted.readAll();
    station.timeSorts(state);
}
BENCHMARK(sortOfAnOrderedLog)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first click in the process on a log already in order (sorted by a child process, so that
// this one's memory stays fresh). Run it on its own (--benchmark_filter) to have it first.
void firstSortOfAnOrderedLog(benchmark::State& state) {
    Station station(false);
    benchlog::inChild([&] {
        station.reset();
        station.clickSort();
        return std::vector<double>{1};
    });
    QFile sorted(plat::fs::hostPath(station.logPath()));
    sorted.open(QIODevice::ReadOnly);
    station.log = sorted.readAll();
    station.timeSorts(state);
}
BENCHMARK(firstSortOfAnOrderedLog)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor of the sort: the log's bytes written whole.
void plainWriteOfTheLog(benchmark::State& state) {
    Station station(true);
    station.reset();
    benchlog::plainWriteOfTheLog(state, station.logPath());
}
BENCHMARK(plainWriteOfTheLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
