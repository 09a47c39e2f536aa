// The list search over a generated log (100,000 records, or --records=N): each kind of search over the whole log and
// over the record window of the newest 500, the list fill of its hits measured apart, and the
// text search over a whole shown list.
#include "app/programs.h"
#include "bench/biglog.h"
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

int kRecords = 100000;

struct BigLog : benchlog::ProgramOnDrive {

    BigLog()
    {
        program->registerForm(QString::fromUtf8(Form8::kName), [](ui::Application& a) -> std::unique_ptr<ui::Form> {
            auto f = std::make_unique<Form8>(a);
            f->onLoad = nullptr;
            return f;
        });
        Form8& tables = program->form<Form8>();
        program->module1.iRECCNT = benchlog::loadGeneratedLog(QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat"), kRecords,
                                                              tables.MSHFlexGrid2, tables.MSHFlexGrid3);
    }

    Form8& tables() { return program->form<Form8>(); }
    // The tables read from the file again, as a start leaves them: no cell decoded yet.
    void reload()
    {
        loadLogTables(QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLD.dat"), tables().MSHFlexGrid2, tables().MSHFlexGrid3);
    }
    // The tables read instead from the same log written with full-width letters and digits
    // (benchlog::fullWidthContact), the file generated at the first asking; reload() goes back.
    void loadFullWidth()
    {
        const QString path = QStringLiteral("C:\\PLOVANE\\ZZ0XYZQSLW.dat");
        if (!fullWidthWritten) benchlog::writeGeneratedLog(plat::fs::hostPath(path), kRecords, true);
        fullWidthWritten = true;
        loadLogTables(path, tables().MSHFlexGrid2, tables().MSHFlexGrid3);
    }
    bool fullWidthWritten = false;
};

BigLog& bigLog()
{
    static BigLog log;
    return log;
}

ScanRange wholeLog() { return {1, kRecords}; }
ScanRange recordWindow() { return {kRecords - 501, kRecords}; }

Criteria criteriaCase(int which)
{
    Criteria c;
    switch (which) {
        case 0: c.call = QStringLiteral("BSY"); break;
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
    const ScanRange range = state.range(1) ? wholeLog() : recordWindow();
    state.SetLabel(std::string(kCriteriaNames[state.range(0)]) + (state.range(1) ? ", whole log" : ", record window"));
    size_t hits = criteriaHits(log.tables().MSHFlexGrid3, range, c, {}).size();  // its cells made before the timing
    for (auto _ : state) hits = criteriaHits(log.tables().MSHFlexGrid3, range, c, {}).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_CriteriaSearch)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same over the whole log as the first search after the start, its cells not decoded yet.
void BM_FirstCriteriaSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    const Criteria c = criteriaCase(int(state.range(0)));
    state.SetLabel(std::string(kCriteriaNames[state.range(0)]) + ", whole log, first after the load");
    size_t hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        log.reload();
        state.ResumeTiming();
        hits = criteriaHits(log.tables().MSHFlexGrid3, wholeLog(), c, {}).size();
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_FirstCriteriaSearch)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_YearFilteredSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    Criteria c;
    c.card = QStringLiteral("U");
    size_t hits = 0;
    for (auto _ : state) hits = criteriaHits(log.tables().MSHFlexGrid3, wholeLog(), c, {true, 2020}).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_YearFilteredSearch)->Unit(benchmark::kMillisecond);

void BM_ColumnSearch(benchmark::State& state)
{
    BigLog& log = bigLog();
    const bool exact = state.range(0) == 0;
    ColumnSearch s{QslCol::CALL, exact ? QStringLiteral("JH1BSY") : QStringLiteral("h1b"), exact, true};
    const ScanRange range = state.range(1) ? wholeLog() : recordWindow();
    state.SetLabel(std::string(exact ? "exact" : "contained") + (state.range(1) ? ", whole log" : ", record window"));
    size_t hits = columnHits(log.tables().MSHFlexGrid3, range, s).size();  // its cells made before the timing
    for (auto _ : state) hits = columnHits(log.tables().MSHFlexGrid3, range, s).size();
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_ColumnSearch)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The fill alone: the hits of a search, or every record of the log for the plain listing.
void BM_ListFill(benchmark::State& state)
{
    BigLog& log = bigLog();
    const int which = int(state.range(0));
    const ScanRange range = state.range(1) ? wholeLog() : recordWindow();
    const std::vector<int> records = criteriaHits(log.tables().MSHFlexGrid3, range, criteriaCase(which), {});
    state.SetLabel(std::string(kCriteriaNames[which]) + (state.range(1) ? ", whole log" : ", record window"));
    const RowStyle style = which == 6 ? RowStyle::Listing : RowStyle::Hit;
    for (auto _ : state) fillList(log.tables().MSHFlexGrid1, log.tables().MSHFlexGrid2, records, style, {.byRecord = which == 6});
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
    const bool first = state.range(1) != 0;
    fillList(window.MSHFlexGrid1, window.MSHFlexGrid2, all, RowStyle::Listing, {.byRecord = true});
    log.program->module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = log.program->form<Form14>();
    const bool exact = state.range(0) == 0;
    search.Text1.setText(QStringLiteral("JH1BSY"));
    state.SetLabel(std::string(exact ? "exact" : "contained") + (first ? ", first after the load" : ""));
    const auto run = [&] {
        if (exact) log.program->runEvent([&] { search.Command1_Click(); });
        else log.program->runEvent([&] { search.Command3_Click(); });
    };
    if (!first) run();  // the list's cells made before the timing
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            log.reload();
            fillList(window.MSHFlexGrid1, window.MSHFlexGrid2, all, RowStyle::Listing, {.byRecord = true});
            state.ResumeTiming();
        }
        run();
    }
    state.counters["hits"] = double(search.List1.ListCount());
}
BENCHMARK(BM_TextSearchOfShownList)->ArgsProduct({{0, 1}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSearchOfShownList)->ArgsProduct({{0, 1}, {1}})->Unit(benchmark::kMillisecond)->Iterations(3);

// A text search over the whole log listed that finds many cells: "同検索" for a name every sixth
// contact holds, for a call every hundredth holds, "含検索" for a mode every fifth holds, and
// "含検索" for a month, a text of digits and a slash that a number, a date or a time may be made
// of; each hit a line in the window. Beside it its floor, the plain pass over the list's cells.
struct ManyHits {
    const char* label;
    const char* text;
    bool exact;
};
const ManyHits kManyHits[] = {{"exact, a name (1 in 6)", "Taro", true},
                              {"exact, a call (1 in 100)", "JH1BSY", true},
                              {"contained, a mode (1 in 5)", "FT8", false},
                              {"contained, a month (digits and a slash)", "20/1", false}};

void listWholeLog(BigLog& log)
{
    std::vector<int> all(kRecords);
    for (int n = 1; n <= kRecords; ++n) all[size_t(n - 1)] = n;
    fillList(log.tables().MSHFlexGrid1, log.tables().MSHFlexGrid2, all, RowStyle::Listing, {.byRecord = true});
}

// Times step over the whole log listed: first after a fresh load (each run), or repeated once
// warmed up.
template <class Step>
void timeOverListedLog(benchmark::State& state, BigLog& log, bool first, const Step& step)
{
    if (!first) step();
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            log.reload();
            listWholeLog(log);
            state.ResumeTiming();
        }
        step();
    }
}

void BM_TextSearchManyHits(benchmark::State& state)
{
    BigLog& log = bigLog();
    const ManyHits& c = kManyHits[state.range(0)];
    const bool first = state.range(1) != 0;
    log.reload();
    listWholeLog(log);
    log.program->module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = log.program->form<Form14>();
    search.Text1.setText(QString::fromUtf8(c.text));
    state.SetLabel(std::string(c.label) + (first ? ", first after the load" : ""));
    const auto run = [&] {
        if (c.exact) log.program->runEvent([&] { search.Command1_Click(); });
        else log.program->runEvent([&] { search.Command3_Click(); });
    };
    timeOverListedLog(state, log, first, run);
    state.counters["hits"] = double(search.List1.ListCount());
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(BM_TextSearchManyHits)->ArgsProduct({{0, 1, 2, 3}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSearchManyHits)->ArgsProduct({{0, 1, 2, 3}, {1}})->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of a text search over the whole log listed: every scrolling cell of the list read
// once, as the search reads it, and nothing else; first after the load, and repeated.
void BM_PlainPassOverListedCells(benchmark::State& state)
{
    BigLog& log = bigLog();
    const bool first = state.range(0) != 0;
    log.reload();
    listWholeLog(log);
    const ui::FlexGrid& list = log.tables().MSHFlexGrid1;
    ui::CellBuffer buf;
    size_t chars = 0;
    const auto pass = [&] {
        for (int c = list.FixedCols(); c < list.Cols(); ++c)
            for (int r = list.FixedRows(); r < list.Rows(); ++r) chars += size_t(list.cellView(r, c, buf).size());
    };
    timeOverListedLog(state, log, first, pass);
    benchmark::DoNotOptimize(chars);
    state.SetLabel(first ? "first after the load" : "repeated");
    state.counters["peak_MB"] = benchlog::peakMB();
}
BENCHMARK(BM_PlainPassOverListedCells)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassOverListedCells)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same (contained, repeated) once the log table's number columns are written anew, as a date
// sort leaves them: the search still passes over the rows whose records hold no piece of the text.
void BM_TextSearchAfterRenumbering(benchmark::State& state)
{
    BigLog& log = bigLog();
    Form8& window = log.tables();
    log.reload();
    std::vector<QString> listNumbers, recordNumbers;
    for (int n = 1; n <= kRecords; ++n) {
        listNumbers.push_back(sixDigits(n));
        recordNumbers.push_back(QStringLiteral("%1").arg(n, 6));
    }
    window.MSHFlexGrid2.setColumnTexts(QslCol::LISTNO, 1, std::move(listNumbers));
    window.MSHFlexGrid2.setColumnTexts(QslCol::RECNO, 1, std::move(recordNumbers));
    std::vector<int> all(kRecords);
    for (int n = 1; n <= kRecords; ++n) all[size_t(n - 1)] = n;
    fillList(window.MSHFlexGrid1, window.MSHFlexGrid2, all, RowStyle::Listing, {.byRecord = true});
    log.program->module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = log.program->form<Form14>();
    search.Text1.setText(QStringLiteral("JH1BSY"));
    const auto run = [&] { log.program->runEvent([&] { search.Command3_Click(); }); };
    run();  // the list's cells made before the timing
    for (auto _ : state) run();
    state.counters["hits"] = double(search.List1.ListCount());
    log.reload();
}
BENCHMARK(BM_TextSearchAfterRenumbering)->Unit(benchmark::kMillisecond);

// The text and the single-column search over a log whose addresses mostly, and some names, hold
// full-width letters and digits (benchlog::fullWidthContact): the rows holding such a form are
// looked at in either width. "同検索" for a name every sixth contact holds (half of them in
// full-width), "含検索" for a block number written in full-width, "同検索" for a call (no cell in
// full-width holds it); first after the load, or repeated. Beside them (third argument 1) the
// same texts over the plain log; the plain pass over the listed cells (BM_PlainPassOverListedCells) is
// the floor of the block number, whose characters a number or a date is made of, so that every cell
// of the list may hold it in any log.
const ManyHits kFullWidth[] = {{"exact, a name (1 in 6, half in full-width)", "Taro", true},
                               {"contained, a block number in full-width", "1-2", false},
                               {"exact, a call (1 in 100)", "JH1BSY", true}};

void BM_TextSearchFullWidthLog(benchmark::State& state)
{
    BigLog& log = bigLog();
    const ManyHits& c = kFullWidth[state.range(0)];
    const bool first = state.range(1) != 0;
    const bool plain = state.range(2) != 0;
    const auto load = [&] {
        if (plain) log.reload();
        else log.loadFullWidth();
        listWholeLog(log);
    };
    load();
    log.program->module1.sSRCHST = QStringLiteral("XXXXX");
    Form14& search = log.program->form<Form14>();
    search.Text1.setText(QString::fromUtf8(c.text));
    state.SetLabel(std::string(c.label) + (first ? ", first after the load" : "") + (plain ? ", plain log" : ""));
    const auto run = [&] {
        if (c.exact) log.program->runEvent([&] { search.Command1_Click(); });
        else log.program->runEvent([&] { search.Command3_Click(); });
    };
    if (!first) run();  // the list's cells made before the timing
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            load();
            state.ResumeTiming();
        }
        run();
    }
    state.counters["hits"] = double(search.List1.ListCount());
    state.counters["peak_MB"] = benchlog::peakMB();
    log.reload();
}
BENCHMARK(BM_TextSearchFullWidthLog)->ArgsProduct({{0, 1, 2}, {0}, {0}})->Unit(benchmark::kMillisecond);
// (The plain log holds no block number: the second text finds nothing there.)
BENCHMARK(BM_TextSearchFullWidthLog)->ArgsProduct({{0, 2}, {0}, {1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSearchFullWidthLog)->ArgsProduct({{0, 1, 2}, {1}, {0}})->Unit(benchmark::kMillisecond)->Iterations(3);

// The single-column search of the addresses' second line over the same log, whole log.
void BM_ColumnSearchFullWidthLog(benchmark::State& state)
{
    BigLog& log = bigLog();
    log.loadFullWidth();
    const bool exact = state.range(0) == 0;
    ColumnSearch s{QslCol::QTH2, QStringLiteral("1-2"), exact, true};
    state.SetLabel(exact ? "exact, a block number in full-width" : "contained, a block number in full-width");
    size_t hits = columnHits(log.tables().MSHFlexGrid3, wholeLog(), s).size();  // its cells made before the timing
    for (auto _ : state) hits = columnHits(log.tables().MSHFlexGrid3, wholeLog(), s).size();
    state.counters["hits"] = double(hits);
    log.reload();
}
BENCHMARK(BM_ColumnSearchFullWidthLog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    kRecords = benchlog::recordsFromArgs(argc, argv);
    return benchlog::runBenchmarks(argc, argv);
}
