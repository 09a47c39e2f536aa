// "D↑" and "U↓": pages of the log read from the log file, their steps and buttons, the rows as the
// file holds the records, and the whole log after a search.
#include "detail_fixture.h"

#include "store/items.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class Paging : public DetailList {
protected:
    void up() { ASSERT_TRUE(input->click(d().Command2)); }
    void down() { ASSERT_TRUE(input->click(d().Command8)); }
    int firstListed() { return cell(1, 0).toInt(); }
    int lastListed() { return cell(list().Rows() - 1, 0).toInt(); }
};

struct Step {
    bool older;
    int first, last;
    bool upOn, downOn;
};

struct PagedLog {
    int count;
    std::vector<Step> steps;
};
void PrintTo(const PagedLog& log, std::ostream* os) { *os << log.count << " records"; }

class PagingBack : public Paging, public testing::WithParamInterface<PagedLog> {};

TEST_P(PagingBack, pagesOfFiveHundred_sharingTheBoundaryRecord_skipNoRecordEitherWay)
{
    const PagedLog& log = GetParam();
    startWith(log.count);
    openList();
    for (const Step& s : log.steps) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(s.first).arg(s.last).toStdString());
        if (s.older) up();
        else down();
        EXPECT_EQ(firstListed(), s.first);
        EXPECT_EQ(lastListed(), s.last);
        EXPECT_EQ(d().Command2.Enabled(), s.upOn);
        EXPECT_EQ(d().Command8.Enabled(), s.downOn);
        EXPECT_EQ(M().iRECNO, s.last) << "the page's last record is on the card";
        EXPECT_EQ(f().HScroll2.Value(), s.last) << "the record browser steps on from the card's record";
        EXPECT_EQ(d().Label18.Caption().trimmed(), QString::number(s.first));
        EXPECT_EQ(d().Label11.Caption().trimmed(), QString::number(s.last));
        EXPECT_EQ(d().Label17.Caption(), QStringLiteral("検索範囲 %1-%2").arg(s.first, 6, 10, QChar(u'0')).arg(s.last, 6, 10, QChar(u'0')))
            << "the range label names the page listed";
        EXPECT_EQ(d().Label12.Caption(), QStringLiteral("検索数 %1 件").arg(s.last - s.first + 1)) << "the rows listed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Logs, PagingBack,
    testing::Values(PagedLog{2000,
                             {{true, 1000, 1500, true, true},
                              {true, 500, 1000, true, true},
                              {true, 1, 500, false, true},
                              {false, 501, 1000, true, true},
                              {false, 1001, 1500, true, true},
                              {false, 1500, 2000, true, false}}},
                    PagedLog{2001, {{true, 1001, 1501, true, true}, {true, 501, 1001, true, true}, {true, 1, 500, false, true}}},
                    PagedLog{1200,
                             {{true, 200, 700, true, true},
                              {true, 1, 500, false, true},
                              {false, 501, 1000, true, true},
                              {false, 700, 1200, true, false}}}),
    [](const testing::TestParamInfo<PagedLog>& info) { return "of" + std::to_string(info.param.count); });

// A criterion typed in the bar (no search run) leaves the rows as paged; the record browser still
// names the record on the card, so its arrows step to that record's neighbours.
TEST_F(Paging, criterionTyped_browserStaysOnTheCardsRecord)
{
    startWith(1200);
    openList();
    ASSERT_TRUE(input->click(d().Text1));
    ASSERT_TRUE(input->typeText(d().Text1, QStringLiteral("JA")));
    for (bool older : {true, false}) {
        SCOPED_TRACE(older ? "D↑" : "U↓");
        if (older) up();
        else down();
        const int onCard = older ? 700 : 1200;
        ASSERT_EQ(M().iRECNO, onCard);
        EXPECT_EQ(f().HScroll2.Value(), onCard);
        EXPECT_GE(f().HScroll2.Max(), onCard);
    }
}

TEST_F(Paging, rowsAreReadFromTheLogFile_withTheirFieldsAsStored)
{
    std::vector<QslRec> records = contacts(700);
    records[299].FLAGS = QStringLiteral("UXCJPJ");
    records[299].TIME = QStringLiteral("12:34J");
    records[299].CARDNO = QStringLiteral("CardNO");
    startWith(records);
    openList();
    up();
    EXPECT_EQ(firstListed(), 1);
    EXPECT_EQ(lastListed(), 500);
    EXPECT_FALSE(d().Command2.Enabled());
    EXPECT_FALSE(d().Command8.Enabled()) << "as the opening left it";
    EXPECT_EQ(cell(300, 0), "300");
    EXPECT_EQ(cell(300, 1), "↓JA0ABO    ");
    EXPECT_EQ(cell(1, 1), "　JA1ABB    ");
    EXPECT_EQ(cell(300, 2), "山田      ");
    EXPECT_EQ(cell(300, 3), "CardNO");
    EXPECT_EQ(cell(1, 3), "000001");
    EXPECT_EQ(cell(300, 5), "12:34J");
    EXPECT_EQ(cell(300, 7), "579");
    EXPECT_EQ(cell(300, 21), " 300");
}

TEST_F(Paging, shortLog_eitherButtonListsEveryRecord_andTurnsBothOff)
{
    startWith(30);
    openList();
    up();
    EXPECT_EQ(list().Rows(), 31);
    EXPECT_FALSE(d().Command2.Enabled());
    EXPECT_FALSE(d().Command8.Enabled());
}

// The page items a longer log left (the log replaced by a conversion, the items kept): the
// detailed list pages the log it holds, never a record past its count nor record 0.
struct StalePages {
    int count;
    const char* from;
    const char* to;
};
void PrintTo(const StalePages& c, std::ostream* os) { *os << c.count << " records, page" << c.from << " to" << c.to; }

class PagingAfterALongerLog : public Paging, public testing::WithParamInterface<StalePages> {};

TEST_P(PagingAfterALongerLog, everyRowIsARecordOfTheLog)
{
    const StalePages& c = GetParam();
    startWith(contacts(c.count), {{kF7From, QString::fromUtf8(c.from)}, {kF7To, QString::fromUtf8(c.to)}});
    openList();
    for (bool older : {true, false, true, false}) {
        SCOPED_TRACE(older ? "D↑" : "U↓");
        ui::CommandButton& button = older ? d().Command2 : d().Command8;
        if (!button.Enabled()) continue;
        if (older) up();
        else down();
        ASSERT_GE(list().Rows(), 2);
        for (int r = 1; r < list().Rows(); ++r) {
            const int recno = cell(r, 0).toInt();
            ASSERT_TRUE(recno >= 1 && recno <= c.count) << "row " << r << " names record " << cell(r, 0).toStdString();
            ASSERT_EQ(cell(r, 1).mid(1).trimmed(), fileRecord(recno).CALL.trimmed()) << "row " << r;
        }
        EXPECT_GE(M().iRECNO, 1);
        EXPECT_LE(M().iRECNO, c.count);
        EXPECT_LE(d().Label11.Caption().trimmed().toInt(), c.count);
        EXPECT_LE(d().Label17.Caption().right(6).toInt(), c.count);
    }
    if (c.count <= 500) {
        EXPECT_EQ(list().Rows(), c.count + 1) << "a log of one page is listed whole";
        EXPECT_FALSE(d().Command2.Enabled());
        EXPECT_FALSE(d().Command8.Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Logs, PagingAfterALongerLog,
                         testing::Values(StalePages{500, " 700", " 1200"}, StalePages{500, " 4500", " 5000"},
                                         StalePages{499, " 700", " 1200"}, StalePages{501, " 4500", " 5000"}),
                         [](const testing::TestParamInfo<StalePages>& info) {
                             return "of" + std::to_string(info.param.count) + "_page" + std::to_string(QString::fromUtf8(info.param.to).trimmed().toInt());
                         });

TEST_F(Paging, afterASearch_olderPageListsTheWholeLog)
{
    startWith(600);
    openList();
    d().Text1.setText(QStringLiteral("JA1"));
    ASSERT_TRUE(input->click(d().Command1));
    ASSERT_EQ(M().sSRCHST, "NN");
    d().Text2.setText(QString());
    up();
    EXPECT_EQ(d().Text2.Text(), "X") << "the press puts X into an empty JCC box";
    EXPECT_EQ(firstListed(), 1);
    EXPECT_EQ(lastListed(), 600);
    EXPECT_EQ(d().Label18.Caption().trimmed(), "1");
    EXPECT_EQ(d().Label11.Caption().trimmed(), "600");
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000001-000600");
    EXPECT_EQ(d().Label12.Caption(), "検索数 600 件");
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// "D↑" after a search lists the whole log as the opening lists its page: its cells are made when
// first read, not every cell of every row at the click. In processor time, the best of three, so a
// busy machine does not count; the rows shown are the records as the file holds them.
TEST_F(Paging, wholeLogAfterASearch_isListedQuickly_asTheFileHoldsIt)
{
    constexpr int kCount = 30000;
    startWith(kCount);
    openList();
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        d().Text1.setText(QStringLiteral("JA1"));
        ASSERT_TRUE(input->click(d().Command1));
        ASSERT_EQ(M().sSRCHST, "NN");
        const double start = threadCpuMs();
        up();
        best = std::min(best, threadCpuMs() - start);
        ASSERT_EQ(list().Rows(), kCount + 1);
    }
    std::printf("\"D↑\" after a search on %d records: %.0f ms of processor time\n", kCount, best);
    // Writing every cell of every row took over 100 ms here; listing them takes a few.
    EXPECT_LT(best, 40);
    for (const int n : {1, kCount / 2, kCount}) {
        const QslRec r = fileRecord(n);
        EXPECT_EQ(cell(n, 0), QString::number(n));
        EXPECT_EQ(cell(n, 1), (r.FLAGS.startsWith(u'U') ? QStringLiteral("↓") : QStringLiteral("　")) + r.CALL);
        EXPECT_EQ(cell(n, 2), r.NAME);
        EXPECT_EQ(cell(n, 4), r.DATE.mid(2, 8));
        EXPECT_EQ(cell(n, 5), r.TIME.trimmed());
        EXPECT_EQ(cell(n, 14), r.QTH1.trimmed());
        EXPECT_EQ(cell(n, 21), QStringLiteral(" %1").arg(n));
    }
}

// A press on "検索" that slides off the button runs no search: the next "D↑" pages back one step,
// it does not list the whole log as it does after a search.
TEST_F(Paging, searchPressSlidOffTheButton_leavesThePagingOnItsPages)
{
    startWith(2000);
    openList();
    ASSERT_TRUE(input->mouseDown(d().Command1));
    ASSERT_TRUE(input->release(d().Command1, ui::vbLeftButton, false));
    up();
    EXPECT_EQ(firstListed(), 1000);
    EXPECT_EQ(lastListed(), 1500);
}

// With the log file gone either button says so and changes nothing: the page items, the rows,
// both buttons and the card stay as they were, so the next button steps from the page shown.
TEST_F(Paging, logFileGone_eitherButtonSaysSo_andKeepsThePage)
{
    startWith(2000);
    openList();
    up();
    ASSERT_EQ(firstListed(), 1000);
    const QString log = kApp + kCall + QStringLiteral("QSLD.dat");
    ASSERT_TRUE(QFile::remove(host(log)));
    for (bool older : {true, false}) {
        SCOPED_TRACE(older ? "D↑" : "U↓");
        const QString from = M().sQSLSET[12], to = M().sQSLSET[13];
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        if (older) up();
        else down();
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
        EXPECT_EQ(svc.dialogs.shown().back().title, "詳細 List");
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("読めません")) << svc.dialogs.shown().back().prompt.toStdString();
        EXPECT_EQ(M().sQSLSET[12], from);
        EXPECT_EQ(M().sQSLSET[13], to);
        EXPECT_EQ(firstListed(), 1000);
        EXPECT_EQ(lastListed(), 1500);
        EXPECT_FALSE(cell(1, 2).trimmed().isEmpty()) << "the rows keep their contacts";
        EXPECT_TRUE(d().Command2.Enabled());
        EXPECT_TRUE(d().Command8.Enabled());
        EXPECT_EQ(M().iRECNO, 1500);
    }
}

TEST_F(Paging, searchReachBox_TOPTurnsBothPagingButtonsOff_E2TurnsOlderOn)
{
    startWith(30);
    openList();
    ASSERT_TRUE(input->click(d().Check1));
    EXPECT_EQ(d().Check1.Caption(), "TOP");
    EXPECT_FALSE(d().Command2.Enabled());
    EXPECT_EQ(d().Label14.Caption(), M().sQSLI[21]) << "the year of the first record";
    ASSERT_TRUE(input->click(d().Check1));
    EXPECT_EQ(d().Check1.Caption(), "E/2");
    EXPECT_TRUE(d().Command2.Enabled());
    EXPECT_FALSE(d().Command8.Enabled());
}

}  // namespace

namespace {

// A page that cannot move (the log file gone) asks nothing about a correction typed on the card:
// the user is told, and the typing stays one the next step asks about.
TEST_F(Paging, pageThatCannotMove_asksNothingAboutTheTyping_andKeepsItAskedFor)
{
    startWith(2000);
    openList();
    up();
    ASSERT_TRUE(QFile::remove(host(kApp + kCall + QStringLiteral("QSLD.dat"))));
    for (bool older : {true, false}) {
        SCOPED_TRACE(older ? "D↑" : "U↓");
        const int onCard = f().shownRecord();
        f().Text40.setText(QStringLiteral("Typed"));
        ASSERT_TRUE(f().typingPending());
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        if (older) up();
        else down();
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("読めません")) << svc.dialogs.shown().back().prompt.toStdString();
        EXPECT_EQ(f().shownRecord(), onCard);
        EXPECT_EQ(f().Text40.Text(), QStringLiteral("Typed"));
        EXPECT_TRUE(f().typingPending());
    }
}

}  // namespace
