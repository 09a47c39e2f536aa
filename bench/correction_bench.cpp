// The contact editor's correction save on a generated log (100,000 records, or --records=N),
// from the user's click on "訂正保存" and the two Yes answers to the written record, tables,
// list, settings and copies: a correction that keeps the contact's place in time, and one that
// moves it.
#include "app/programs.h"
#include "bench/biglog.h"
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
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

struct BigLog : benchlog::ProgramOnDrive {

    BigLog() {
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/PLOVANE"));
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/QSLTMP"));
        Module1& m = program->module1;
        m.sBITS = QStringLiteral("64");
        m.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        m.sTMPDIR = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
        m.sOWNCALL = kCall;
        m.sQSLI[kOwnCall] = kCall;
        m.sQSLSET[kPrefix] = kCall;
        benchlog::writeGeneratedLog(plat::fs::hostPath(m.sAPPDIR + kCall + QStringLiteral("QSLD.dat")), kRecords);
        writeSettingsFile(m.sAPPDIR + QStringLiteral("QSLSET.ini"), m.sQSLSET, 20);
        writeSettingsFile(m.sAPPDIR + kCall + QStringLiteral("QSLI.ini"), m.sQSLI, 200);
        program->runEvent([&] {
            Form8& lists = program->form<Form8>();
            m.iRECCNT = loadLogTables(m.sAPPDIR + kCall + QStringLiteral("QSLD.dat"), lists.MSHFlexGrid2, lists.MSHFlexGrid3);
            Form10& bar = program->form<Form10>();
            bar.Move(0, 0, 19200, 1710);
            bar.Show();
            lists.Move(0, 1710, 19200, 6000);
            lists.Show();
            editor::listNewest(*program, m.iRECCNT - 500, m.iRECCNT);
            lists.Label5.setCaption(QString::number(m.iRECCNT));
            m.sNUMHEAD = QStringLiteral("RecdNo");
        });
        svc.dialogs.autoAnswerOk = true;
    }


    Form15& editor() { return program->form<Form15>(); }

    void open(int recno) {
        program->runEvent([&] {
            Module1& m = program->module1;
            m.sPKREC = QString::number(recno);
            m.sCELL21 = sixDigits(recno);
            m.sLISTNO = sixDigits(recno);
            m.sCELL0 = m.sLISTNO;
            m.iRECNO = recno;
            m.sMODE = QStringLiteral("F15");
            program->form<Form10>().GETF15(m.iRECNO);
        });
    }

    void save() {
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        input->click(editor().Command1);
    }
};

void correctionInPlace(benchmark::State& state) {
    BigLog big;
    big.open(kRecords - 100);
    int power = 10;
    for (auto _ : state) {
        big.editor().Text10.setText(QString::number(power++ % 90 + 10));
        big.save();
    }
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(correctionInPlace)->Unit(benchmark::kMillisecond)->Iterations(20);

// The date moved a year back: the tables are sorted and the file rewritten whole.
void correctionMovingEarlier(benchmark::State& state) {
    BigLog big;
    for (auto _ : state) {
        state.PauseTiming();
        big.open(kRecords - 100);
        big.editor().Text4.setText(QStringLiteral("91/01/01"));
        state.ResumeTiming();
        big.save();
    }
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(correctionMovingEarlier)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same, one save on a log just loaded: every other row still as the load made it.
BENCHMARK(correctionMovingEarlier)->Name("firstMovingSave")->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor of the save that moves a contact: the log's bytes written whole.
void plainWriteOfTheLog(benchmark::State& state) {
    BigLog big;
    benchlog::plainWriteOfTheLog(state, big.program->module1.sAPPDIR + kCall + QStringLiteral("QSLD.dat"));
}
BENCHMARK(plainWriteOfTheLog)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the copy of the log into the work folder alone takes, which every save makes.
void workCopyOfTheLog(benchmark::State& state) {
    BigLog big;
    const Module1& m = big.program->module1;
    for (auto _ : state)
        plat::fs::FileCopy(m.sAPPDIR + kCall + QStringLiteral("QSLD.dat"), m.sTMPDIR + kCall + QStringLiteral("QSLD.bak"));
}
BENCHMARK(workCopyOfTheLog)->Unit(benchmark::kMillisecond)->Iterations(20);

// What every save ends with, and the exit makes the same way: the settings written, the log
// checked whole and, when it is, the three files copied into the work folder.
void checkedCopiesAfterASave(benchmark::State& state) {
    BigLog big;
    for (auto _ : state)
        big.program->runEvent([&] { editor::storeSettingsAndCopiesAfter(*big.program, QStringLiteral("訂正（1 番）")); });
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(checkedCopiesAfterASave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
