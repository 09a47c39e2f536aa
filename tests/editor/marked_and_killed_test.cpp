// The contact editor's line delete cut short (a kill, a full disk) and the station file's items of
// the contacts marked deleted ("*"), which every save that removes, adds or moves a record keeps
// true of the log it writes.
#include "editor_fixture.h"
#include "file_size_limit.h"
#include "kill_at_write.h"

#include "mainwin/entry/form6.h"
#include "store/items.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"

#include <QDate>
#include <QFileInfo>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;
using lifecycle_testing::contacts;
using lifecycle_testing::kApp;
using lifecycle_testing::kCall;

class LineDeleteCutShort : public EditorTest {
protected:
    qint64 fileSize(const QString& relative) { return QFileInfo(host(relative)).size(); }
    // The press of "削 除" on row, both questions answered yes.
    void deleteRow(int row) {
        pickRow(row);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command7));
    }
    // The program started again on the drive as it lies.
    void nextStart() {
        input.reset();
        program = std::make_unique<plovane::Program>(svc.services());
        input = std::make_unique<ui::UserInput>(*program);
        start();
    }
};

// Where the delete is cut short: in the station file's write (a log smaller than that file), or
// between its two writes, in the log's rewrite (a log larger than the settings files).
struct CutShort {
    const char* where;
    int records;
    bool inTheLog;  // the size is taken between the station file's and the log's
};
void PrintTo(const CutShort& c, std::ostream* os) { *os << c.where; }
const CutShort kCutShort[] = {{"while the station file is written", 4, false}, {"between the count and the log", 40, true}};

class LineDeleteKilled : public LineDeleteCutShort, public ::testing::WithParamInterface<CutShort> {};

// A kill at either point leaves a state the next start opens without a question: the log as
// before the delete or after it, and the count the log holds.
TEST_P(LineDeleteKilled, nextStartOpensTheLogAsBeforeOrAfter_withoutADamageQuestion) {
    const CutShort c = GetParam();
    startWith(contacts(c.records));
    const QByteArray before = logFile();
    QByteArray after = before;
    after.remove(2 * kQslRecLength, kQslRecLength);
    const qint64 station = fileSize(kApp + kCall + "QSLI.ini");
    const qint64 limit = c.inTheLog ? before.size() / 2 : station - 20;
    ASSERT_GT(limit, fileSize(kApp + "QSLSET.ini"));
    if (c.inTheLog) ASSERT_GT(limit, station);
    else ASSERT_GT(limit, before.size());
    pickRow(3);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(killedAtWriteBeyond(limit, [&] { input->click(e().Command7); }));
    svc.dialogs.dropPending();

    const size_t shown = boxes().size();
    nextStart();
    ASSERT_FALSE(program->ended());
    EXPECT_EQ(boxes().size(), shown) << "the start asks nothing: " << (boxes().empty() ? QString() : boxes().back().prompt).toStdString();
    const QByteArray found = logFile();
    EXPECT_TRUE(found == before || found == after) << found.size();
    EXPECT_EQ(M().iRECCNT, int(found.size() / kQslRecLength));
    EXPECT_EQ(fileItem(kApp + kCall + "QSLI.ini", kRecordCount).trimmed().toInt(), M().iRECCNT);
}

INSTANTIATE_TEST_SUITE_P(Editor, LineDeleteKilled, ::testing::ValuesIn(kCutShort),
                         [](const ::testing::TestParamInfo<CutShort>& info) { return std::string(info.param.inTheLog ? "inTheLog" : "inTheStationFile"); });

class LineDeleteOnAFullDisk : public LineDeleteCutShort, public ::testing::WithParamInterface<CutShort> {};

// A write that fails at either point: the delete says so, deletes nothing, and leaves the log and
// both counts on disk, the tables and the list as they were.
TEST_P(LineDeleteOnAFullDisk, deletesNothing_andPutsBackWhatItWrote) {
    const CutShort c = GetParam();
    startWith(contacts(c.records));
    const QByteArray before = logFile();
    const qint64 station = fileSize(kApp + kCall + "QSLI.ini");
    const qint64 limit = c.inTheLog ? before.size() / 2 : station - 20;
    const QString counted = fileItem(kApp + kCall + "QSLI.ini", kRecordCount);
    const QString total = fileItem(kApp + "QSLSET.ini", kRecordTotal);
    pickRow(3);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(limit);
        ASSERT_TRUE(full.active());
        ASSERT_TRUE(input->click(e().Command7));
    }
    EXPECT_EQ(boxes().back().title, " ★ 一行削除");
    EXPECT_TRUE(boxes().back().prompt.endsWith("ディスクの空きとフォルダに書き込めるかを確かめて下さい。何も削除していません。"))
        << boxes().back().prompt.toStdString();
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(fileItem(kApp + kCall + "QSLI.ini", kRecordCount), counted);
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", kRecordTotal), total);
    EXPECT_EQ(item(kRecordCount), counted);
    expectFileTablesAndListAgree(c.records);
    // With room again, the same press deletes it.
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    expectFileTablesAndListAgree(c.records - 1);
}

INSTANTIATE_TEST_SUITE_P(Editor, LineDeleteOnAFullDisk, ::testing::ValuesIn(kCutShort),
                         [](const ::testing::TestParamInfo<CutShort>& info) { return std::string(info.param.inTheLog ? "inTheLog" : "inTheStationFile"); });

// ---- The marked contacts' items ----

// 32 contacts one a day from 2023/01/02, records 6, 14, 22 and 30 marked deleted.
std::vector<QslRec> markedLog() {
    std::vector<QslRec> records = contacts(32);
    for (int n = 1; n <= 32; ++n) {
        QslRec& r = records[size_t(n - 1)];
        r.DATE = QDate(2023, 1, 1).addDays(n).toString(QStringLiteral("yyyy/MM/dd"));
        if (n % 8 == 6) r.NAME = QStringLiteral("*山田");
    }
    return records;
}

// The items as the start counts them, from the log file itself.
struct Marks {
    QString count, list;
};
Marks marksOfTheFile(const QByteArray& log) {
    Marks m;
    int marked = 0;
    for (qsizetype at = 0; at + kQslRecLength <= log.size(); at += kQslRecLength) {
        if (!trimmedField(decodeQslRec(log.mid(at, kQslRecLength)).NAME).startsWith(u'*')) continue;
        ++marked;
        m.list += sixDigits(int(at / kQslRecLength) + 1) + u'/';
    }
    m.count = marked ? u' ' + QString::number(marked) : QStringLiteral("0");
    return m;
}

struct MarkedSave {
    const char* what;
    const char* list;        // DELLIST after the save
    bool stationFileWritten;  // the save writes the station file
};

void PrintTo(const MarkedSave& c, std::ostream* os) { *os << c.what; }

class MarkedContacts : public LineDeleteCutShort, public ::testing::WithParamInterface<MarkedSave> {
protected:
    void act(const std::string& what) {
        if (what == "delete of a marked record") return deleteRow(6);
        if (what == "delete of a record before the marks") return deleteRow(2);
        if (what == "correction that moves a contact to the end") {
            pickRow(3);
            ASSERT_TRUE(retype(e().Text4, QStringLiteral("23/12/31")));
            return correctionSave();
        }
        if (what == "add dated between the marks") {
            svc.clock.now = plat::text::DateSerial(2023, 1, 17) + plat::text::TimeSerial(12, 0, 0);
            pickRow(1);
            ASSERT_TRUE(input->click(e().Command11));
            Form6& prompt = form<Form6>();
            ASSERT_TRUE(input->typeText(prompt.Text1, plat::text::TrimWide(contact(1).CALL)));
            ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
            ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
            ASSERT_TRUE(input->click(e().Command3));
            svc.dialogs.queueAnswer(ui::vbYes);
            return void(input->click(form<Form25>().Command1));
        }
        if (what == "delete mark set by a correction") {
            pickRow(3);
            ASSERT_TRUE(input->mouseDown(e().Command5));
            return correctionSave();
        }
        if (what == "date-and-time sort") {
            pickRow(1);
            return void(input->click(e().Command16));
        }
        FAIL() << what;
    }
};

// The count and both lists of marked records, in memory and in the station file the save
// writes, are those of the log file after the save, as the next start would count them.
TEST_P(MarkedContacts, itemsAreTrueOfTheLogTheSaveWrites) {
    const MarkedSave c = GetParam();
    std::vector<QslRec> log = markedLog();
    if (std::string(c.what) == "date-and-time sort") log[1].DATE = QStringLiteral("2023/12/31");  // record 2 the newest
    startWith(log);
    ASSERT_EQ(item(kDeletedList), "000006/000014/000022/000030/");
    lists().showMarkedRecords();  // the status line as the list mode's entry shows it
    act(c.what);
    if (HasFatalFailure()) return;
    const Marks m = marksOfTheFile(logFile());
    EXPECT_EQ(m.list, QString::fromUtf8(c.list)) << "the save did not do what the case is about";
    EXPECT_EQ(item(kDeletedCount), m.count);
    EXPECT_EQ(item(kDeletedList), m.list);
    EXPECT_EQ(item(kDeletedList2), m.list);
    // The list window's status line names them too.
    EXPECT_EQ(lists().Label15.Caption(), QStringLiteral("削除(*) ") + plat::text::Trim(m.count) + QStringLiteral(" 件> ") + m.list.left(49) +
                                             QStringLiteral(" 番"));
    if (c.stationFileWritten) {
        const QString station = kApp + kCall + "QSLI.ini";
        EXPECT_EQ(fileItem(station, kDeletedCount), m.count);
        EXPECT_EQ(fileItem(station, kDeletedList), m.list);
        EXPECT_EQ(fileItem(station, kDeletedList2), m.list);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, MarkedContacts,
    ::testing::Values(MarkedSave{"delete of a marked record", "000013/000021/000029/", true},
                      MarkedSave{"delete of a record before the marks", "000005/000013/000021/000029/", true},
                      MarkedSave{"correction that moves a contact to the end", "000005/000013/000021/000029/", true},
                      MarkedSave{"add dated between the marks", "000006/000014/000023/000031/", true},
                      MarkedSave{"delete mark set by a correction", "000003/000006/000014/000022/000030/", true},
                      MarkedSave{"date-and-time sort", "000005/000013/000021/000029/", false}),
    [](const ::testing::TestParamInfo<MarkedSave>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
}  // namespace editor_testing
