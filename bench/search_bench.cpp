// The list search over a log of 100,000 records: each kind of search over the whole log and
// over the record window of the newest 500, the list fill of its hits measured apart, and the
// text search over a whole shown list.
#include "app/programs.h"
#include "lists/search/form14.h"
#include "lists/search/scan.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "store/logtables.h"
#include "test_services.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plovane;
using namespace plovane::listsearch;

namespace {

constexpr int kRecords = 100000;

// A varied log: calls of six letters, every 1,000th one station; bands, modes, years, JCC codes
// and received cards cycling at different rates.
QslRow benchRow(int n)
{
    static const char* const bands[] = {"7", "14", "21", "50", "144", "430", "1200"};
    static const char* const modes[] = {"SSB", "CW", "FM", "FT8", "RTTY"};
    QslRow row;
    row[QslCol::LISTNO] = sixDigits(n);
    const QString call = n % 1000 == 0 ? QStringLiteral("JH1BUSY") : QStringLiteral("J%1").arg(n, 5, 36, QLatin1Char('0')).toUpper();
    const bool received = n % 3 == 0;
    row[QslCol::CALL] = (received ? QStringLiteral("↓") : QStringLiteral("  ")) + call;
    row[QslCol::NAME] = n % 97 == 0 ? QStringLiteral("*Taro") : QStringLiteral(" Taro");
    row[QslCol::CARDNO] = sixDigits(n);
    row[QslCol::DATE] = QStringLiteral("%1/05/03").arg(2000 + n * 25 / kRecords);
    row[QslCol::TIME] = QStringLiteral("12:34");
    row[QslCol::HRS] = QStringLiteral("59");
    row[QslCol::MRS] = QStringLiteral("59");
    row[QslCol::MHZ] = QString::fromLatin1(bands[n % 7]);
    row[QslCol::MODE] = QString::fromLatin1(modes[n % 5]);
    row[QslCol::POWER] = QStringLiteral("50");
    row[QslCol::DESIGN] = QStringLiteral("A");
    row[QslCol::JCC] = QString::number(100101 + n % 50);
    row[QslCol::QTH1] = QStringLiteral("東京都");
    row[QslCol::FLAGS] = received ? QStringLiteral("UXCJPJ") : QStringLiteral("XXCJPJ");
    row[QslCol::RECNO] = sixDigits(n);
    return row;
}

struct BigLog {
    QTemporaryDir drive;
    testing_support::TestServices svc;
    std::unique_ptr<Program> program;

    BigLog()
    {
        plat::fs::Drives::setRoot(QChar('C'), drive.path());
        program = std::make_unique<Program>(svc.services());
        program->registerForm(QString::fromUtf8(Form8::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<Form8>(a);
            f->onLoad = nullptr;
            return f;
        });
        Form8& tables = program->form<Form8>();
        prepareLogTable(tables.MSHFlexGrid2, kRecords);
        for (int n = 1; n <= kRecords; ++n) setTableRow(tables.MSHFlexGrid2, n, benchRow(n));
        tables.MSHFlexGrid3.copyTextsFrom(tables.MSHFlexGrid2);
        program->module1.iRECCNT = kRecords;
    }
    ~BigLog() { plat::fs::Drives::resetRoots(); }

    Form8& tables() { return program->form<Form8>(); }
};

BigLog& bigLog()
{
    static BigLog log;
    return log;
}

const ScanRange kWhole{1, kRecords};
const ScanRange kWindow{kRecords - 501, kRecords};

Criteria criteriaCase(int which)
{
    Criteria c;
    switch (which) {
        case 0: c.call = QStringLiteral("BUSY"); break;
        case 1: c.jcc = QStringLiteral("100120"); break;
        case 2: c.card = QStringLiteral("U"); break;
        case 3: c.mhz = QStringLiteral("430"); break;
        case 4: c.mode = QStringLiteral("FT8"); break;
        case 5: c.call = QStringLiteral("J"); c.mhz = QStringLiteral("144"); c.mode = QStringLiteral("FM"); break;
        default: break;  // no criterion: the plain listing
    }
    return c;
}

const char* const kCriteriaNames[] = {"call", "jcc", "card", "band", "mode", "call+band+mode", "none"};

void BM_CriteriaSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    const Criteria c = criteriaCase(int(state.range(0)));
    const ScanRange range = state.range(1) ? kWhole : kWindow;
    state.SetLabel(std::string(kCriteriaNames[state.range(0)]) + (state.range(1) ? ", whole log" : ", record window"));
    size_t hits = 0;
    for (auto _ : state) hits = criteriaHits(log.tables().MSHFlexGrid3, range, c, {}).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_CriteriaSearch)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_YearFilteredSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    Criteria c;
    c.card = QStringLiteral("U");
    size_t hits = 0;
    for (auto _ : state) hits = criteriaHits(log.tables().MSHFlexGrid3, kWhole, c, {true, 2020}).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_YearFilteredSearch)->Unit(benchmark::kMillisecond);

void BM_ColumnSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    const bool exact = state.range(0) == 0;
    ColumnSearch s{QslCol::CALL, exact ? QStringLiteral("JH1BUSY") : QStringLiteral("h1b"), exact, true};
    const ScanRange range = state.range(1) ? kWhole : kWindow;
    state.SetLabel(std::string(exact ? "exact" : "contained") + (state.range(1) ? ", whole log" : ", record window"));
    size_t hits = 0;
    for (auto _ : state) hits = columnHits(log.tables().MSHFlexGrid3, range, s).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_ColumnSearch)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The fill alone: the hits of a search, or every record of the log for the plain listing.
void BM_ListFill(benchmark::State& state)
{
    BigLog& log = bigLog();
    const int which = int(state.range(0));
    const ScanRange range = state.range(1) ? kWhole : kWindow;
    const std::vector<int> records = criteriaHits(log.tables().MSHFlexGrid3, range, criteriaCase(which), {});
    state.SetLabel(std::string(kCriteriaNames[which]) + (state.range(1) ? ", whole log" : ", record window"));
    const RowStyle style = which == 6 ? RowStyle::Listing : RowStyle::Hit;
    for (auto _ : state) fillList(log.tables().MSHFlexGrid1, log.tables().MSHFlexGrid2, records, style, which == 6);
    state.counters["rows"] = double(records.size());
}
BENCHMARK(BM_ListFill)->ArgsProduct({{0, 2, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

// The text search walks the cells the list shows: here the whole log listed.
void BM_TextSearchOfShownList(benchmark::State& state)
{
    BigLog& log = bigLog();
    Form8& window = log.tables();
    std::vector<int> all(kRecords);
    for (int n = 1; n <= kRecords; ++n) all[size_t(n - 1)] = n;
    fillList(window.MSHFlexGrid1, window.MSHFlexGrid2, all, RowStyle::Listing, true);
    log.program->module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = log.program->form<Form14>();
    const bool exact = state.range(0) == 0;
    search.Text1.setText(QStringLiteral("JH1BUSY"));
    state.SetLabel(exact ? "exact" : "contained");
    for (auto _ : state) {
        if (exact) log.program->runEvent([&] { search.Command1_Click(); });
        else log.program->runEvent([&] { search.Command3_Click(); });
    }
    state.counters["hits"] = double(search.List1.ListCount());
}
BENCHMARK(BM_TextSearchOfShownList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
