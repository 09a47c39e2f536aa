// The contact editor's correction save on a log of 100,000 records, from the user's click on
// "訂正保存" and the two Yes answers to the written record, tables, list, settings and copies:
// a correction that keeps the contact's place in time, and one that moves it.
#include "app/programs.h"
#include "editor/editorfiles.h"
#include "editor/form15.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/ui/input.h"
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

constexpr int kRecords = 100000;
const QString kCall = QStringLiteral("ZZ0XYZ");

QslRec contact(int n) {
    QslRec r;
    r.CALL = QStringLiteral("J%1").arg(n, 5, 36, QLatin1Char('0')).toUpper();
    r.NAME = QStringLiteral("Taro");
    r.CARDNO = sixDigits(n);
    // Ten contacts a day, oldest first.
    const int day = n / 10;
    r.DATE = QStringLiteral("%1/%2/%3").arg(1990 + day / 336).arg(1 + day % 336 / 28, 2, 10, QLatin1Char('0')).arg(1 + day % 28, 2, 10, QLatin1Char('0'));
    r.TIME = QStringLiteral("1%1:00J").arg(n % 10);
    r.RST = QStringLiteral("59 59 ");
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.POWER = QStringLiteral(" 20");
    r.FLAGS = QStringLiteral("XXCJPI");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("AA");
    return r;
}

struct BigLog {
    QTemporaryDir drive;
    testing_support::TestServices svc;
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::UserInput> input;

    BigLog() {
        plat::fs::Drives::setRoot(QChar('C'), drive.path());
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/PLOVANE"));
        QDir(drive.path()).mkpath(QStringLiteral("Program Files (x86)/QSLTMP"));
        program = std::make_unique<Program>(svc.services());
        input = std::make_unique<ui::UserInput>(*program);
        Module1& m = program->module1;
        m.sBITS = QStringLiteral("64");
        m.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
        m.sTMPDIR = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
        m.sOWNCALL = kCall;
        m.sQSLI[17] = kCall;
        m.sQSLSET[1] = kCall;
        QByteArray bytes;
        for (int n = 1; n <= kRecords; ++n) bytes += encodeQslRec(contact(n));
        QFile log(drive.path() + QStringLiteral("/Program Files (x86)/PLOVANE/") + kCall + QStringLiteral("QSLD.dat"));
        log.open(QIODevice::WriteOnly);
        log.write(bytes);
        log.close();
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

    ~BigLog() {
        program.reset();
        plat::fs::Drives::resetRoots();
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
}
BENCHMARK(correctionMovingEarlier)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the copy of the log into the work folder alone takes, which every save makes.
void workCopyOfTheLog(benchmark::State& state) {
    BigLog big;
    const Module1& m = big.program->module1;
    for (auto _ : state)
        plat::fs::FileCopy(m.sAPPDIR + kCall + QStringLiteral("QSLD.dat"), m.sTMPDIR + kCall + QStringLiteral("QSLD.bak"));
}
BENCHMARK(workCopyOfTheLog)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
