// The call search of the main window's call box over a log of 100,000 records, from the user's
// Enter to the filled card: a call with a few earlier contacts, one never worked, and one past
// the hit limit.
#include "app/programs.h"
#include "lists/window/form8.h"
#include "mainwin/entry/buttonsets.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "platform/ui/input.h"
#include "store/logtables.h"
#include "test_services.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;

namespace {

constexpr int kRecords = 100000;

// A program whose main window is made without its start-up, browsing a generated log.
struct BigLog {
    QTemporaryDir drive;
    testing_support::TestServices svc;
    std::unique_ptr<Program> program;
    std::unique_ptr<ui::UserInput> input;

    BigLog() {
        plat::fs::Drives::setRoot(QChar('C'), drive.path());
        program = std::make_unique<Program>(svc.services());
        program->registerForm(QString::fromUtf8(Form1::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<Form1>(a);
            f->onLoad = nullptr;
            return f;
        });
        input = std::make_unique<ui::UserInput>(*program);
        Module1& m = program->module1;
        m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
        Form8& tables = program->form<Form8>();
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        prepareLogTable(tables.MSHFlexGrid2, kRecords);
        for (int n = 1; n <= kRecords; ++n) {
            QslRow row;
            row[QslCol::LISTNO] = sixDigits(n);
            // Every 40,000th record is the rare station; every 1,000th a busy one; the rest differ.
            const QString call = n % 40000 == 0 ? QStringLiteral("JA1RARE")
                                 : n % 1000 == 0 ? QStringLiteral("JH1BUSY")
                                                  : QStringLiteral("J%1").arg(n, 5, 36, QLatin1Char('0')).toUpper();
            row[QslCol::CALL] = (n % 3 == 0 ? QStringLiteral("↓") : QStringLiteral("  ")) + call;
            row[QslCol::NAME] = QStringLiteral(" Taro");
            row[QslCol::CARDNO] = sixDigits(n);
            row[QslCol::DATE] = QStringLiteral("2024/05/03");
            row[QslCol::TIME] = QStringLiteral("12:34");
            row[QslCol::MHZ] = QStringLiteral("430");
            row[QslCol::MODE] = QStringLiteral("FM");
            row[QslCol::FLAGS] = QStringLiteral("XXCJPI");
            row[QslCol::RECNO] = sixDigits(n);
            setTableRow(tables.MSHFlexGrid2, n, row);
        }
        m.iRECCNT = kRecords;
        Form1& f = program->form<Form1>();
        f.Show();
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.Frame4.setVisible(true);
    }

    ~BigLog() { plat::fs::Drives::resetRoots(); }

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
}

void BM_CallSearch_twoHits(benchmark::State& state) { searchFor(state, QStringLiteral("JA1RARE"), QStringLiteral("2回")); }
void BM_CallSearch_noHit(benchmark::State& state) { searchFor(state, QStringLiteral("JA9NEW"), QStringLiteral(" 該 当 無 ")); }
void BM_CallSearch_hitLimit(benchmark::State& state) { searchFor(state, QStringLiteral("JH1BUSY"), QStringLiteral("50回")); }

BENCHMARK(BM_CallSearch_twoHits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSearch_noHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallSearch_hitLimit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
