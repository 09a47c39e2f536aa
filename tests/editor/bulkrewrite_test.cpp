// The bulk rewrites over the listed contacts: after a search, exactly the listed records' named
// fields change in the file, both log tables and the list, the file written whole once; No, an
// unarmed switch, a value too long for its field and a file that cannot be written change nothing.
#include "editor_fixture.h"

#include "editor/recordcontrols.h"
#include "lifecycle/form18.h"
#include "platform/fs/drives.h"
#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"

#include <QDir>
#include <QFile>
#include <array>
#include <random>
#include <set>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;
using lifecycle_testing::kCall;
using lifecycle_testing::kWork;

// 300 contacts in date order; every tenth one with a station whose call holds "JR7X".
std::vector<QslRec> logOf300() {
    std::vector<QslRec> log;
    for (int n = 1; n <= 300; ++n) {
        QslRec r = contact(n);
        r.DATE = QStringLiteral("2023/%1/%2").arg(1 + (n - 1) / 28, 2, 10, QChar(u'0')).arg(1 + (n - 1) % 28, 2, 10, QChar(u'0'));
        if (n % 10 == 3) r.CALL = QStringLiteral("JR7X") + QChar(u'A' + n / 10 % 26) + QStringLiteral("B");
        r.POWER = QStringLiteral(" 50");
        r.QTH2 = QStringLiteral("丸の内");
        log.push_back(r);
    }
    return log;
}

const std::set<int> kHits = [] {
    std::set<int> s;
    for (int n = 3; n <= 300; n += 10) s.insert(n);
    return s;
}();

struct RewriteCase {
    const char* name;
    std::function<void()> act;
    std::vector<std::pair<int, QString>> cells;
};

class BulkRewrite : public EditorTest {
protected:
    // The 300-contact log listed, searched for "JR7X" from the bar (30 hits), the first hit open
    // in the editor.
    void searchAndOpen() {
        startWith(logOf300());
        Form10& bar = form<Form10>();
        ASSERT_TRUE(input->mouseDown(bar.Text1));
        ASSERT_TRUE(input->typeText(bar.Text1, QStringLiteral("JR7X")));
        ASSERT_TRUE(input->key(bar.Text1, ui::vbKeyReturn));
        ASSERT_TRUE(input->click(bar.Command6));
        ASSERT_EQ(M().iLSTROWS, 30);
        pickRow(1);
        before = logFile();
        logTable = rows(lists().MSHFlexGrid2, 300);
        copyTable = rows(lists().MSHFlexGrid3, 300);
        listed = rows(list(), 30);
    }

    static std::vector<QslRow> rows(const ui::FlexGrid& g, int n) {
        std::vector<QslRow> out;
        for (int r = 1; r <= n; ++r) out.push_back(tableRow(g, r));
        return out;
    }

    void arm(ui::OptionButton& option) { ASSERT_TRUE(input->click(option)); }

    // Every byte of the file, every cell of both tables and of the list as before, except the
    // named fields of the 30 listed records, which hold the new values.
    void expectOnlyListedChanged(std::vector<std::pair<int, QString>> cells) {
        const QByteArray now = logFile();
        ASSERT_EQ(now.size(), before.size());
        for (int k = 1; k <= 300; ++k) {
            SCOPED_TRACE(k);
            const bool hit = kHits.count(k) > 0;
            const QByteArray was = before.mid((k - 1) * kQslRecLength, kQslRecLength);
            const QByteArray is = now.mid((k - 1) * kQslRecLength, kQslRecLength);
            QslRow wantLog = logTable[size_t(k - 1)], wantCopy = copyTable[size_t(k - 1)];
            QByteArray wantBytes = was;
            if (hit) {
                for (const auto& [col, value] : cells) {
                    wantLog[col] = value;
                    wantCopy[col] = value;
                    const QslField& f = fieldOfColumn(col);
                    QslRow row;
                    row[col] = value;
                    wantBytes.replace(f.offset, f.width, plat::text::cp932Field(recordFromRow(row).*(f.member), f.width));
                }
            }
            EXPECT_EQ(is, wantBytes);
            EXPECT_EQ(tableRow(lists().MSHFlexGrid2, k), wantLog);
            EXPECT_EQ(tableRow(lists().MSHFlexGrid3, k), wantCopy);
        }
        for (int r = 1; r <= 30; ++r) {
            QslRow want = listed[size_t(r - 1)];
            for (const auto& [col, value] : cells) want[col] = value;
            EXPECT_EQ(tableRow(list(), r), want) << "list row " << r;
        }
    }

    void expectNothingChanged() {
        EXPECT_EQ(logFile(), before);
        EXPECT_EQ(rows(lists().MSHFlexGrid2, 300), logTable);
        EXPECT_EQ(rows(lists().MSHFlexGrid3, 300), copyTable);
        EXPECT_EQ(rows(list(), 30), listed);
    }

    static const QslField& fieldOfColumn(int col) {
        QString QslRec::*member = col == QslCol::JCC     ? &QslRec::JCC
                                  : col == QslCol::QTH1  ? &QslRec::QTH1
                                  : col == QslCol::QTH2  ? &QslRec::QTH2
                                  : col == QslCol::POWER ? &QslRec::POWER
                                  : col == QslCol::MODE  ? &QslRec::MODE
                                                         : &QslRec::PRESETS;
        return *std::find_if(std::begin(kQslFields), std::end(kQslFields), [&](const QslField& f) { return f.member == member; });
    }

    size_t questionsAsked() const {
        size_t n = 0;
        for (const auto& b : boxes()) n += b.title.contains(QStringLiteral("連続書換 ★"));
        return n;
    }

    QByteArray before;
    std::vector<QslRow> logTable, copyTable, listed;

    // One rewrite of each button over the 30 listed, the record in hand among them.
    std::vector<RewriteCase> eachRewrite() {
        return {
            {"power",
             [this] {
                 ASSERT_TRUE(retype(e().Text10, QStringLiteral("100")));
                 svc.dialogs.queueAnswer(ui::vbYes);
                 ASSERT_TRUE(input->click(e().Command14));
             },
             {{QslCol::POWER, QStringLiteral("100")}}},
            {"empty mode",
             [this] {
                 ASSERT_TRUE(retype(e().Text9, QString()));
                 svc.dialogs.queueAnswer(ui::vbYes);
                 ASSERT_TRUE(input->click(e().Command15));
             },
             {{QslCol::MODE, QString()}}},
            {"presets 2 1 3 1",
             [this] {
                 for (auto [box, digit] : {std::pair{&e().Text19, "2"}, {&e().Text20, "1"}, {&e().Text21, "3"}, {&e().Text22, "1"}})
                     ASSERT_TRUE(retype(*box, QString::fromLatin1(digit)));
                 arm(e().Option2);
                 svc.dialogs.queueAnswer(ui::vbYes);
                 ASSERT_TRUE(input->click(e().Command13));
                 // The copy in the work folder is the log as it was before the rewrite reached it.
                 EXPECT_EQ(contents(kWork + kCall + QStringLiteral("QSLD.bak")), before);
                 EXPECT_FALSE(e().Option2.Value());
             },
             {{QslCol::PRESETS, QStringLiteral("32415361")}}},
            {"JCC and address",
             [this] {
                 ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105")));
                 ASSERT_TRUE(retype(e().Text14, QStringLiteral("東京都港区")));
                 arm(e().Option1);
                 svc.dialogs.queueAnswer(ui::vbYes);
                 ASSERT_TRUE(input->click(e().Command12));
             },
             {{QslCol::JCC, QStringLiteral("100105")}, {QslCol::QTH1, QStringLiteral("東京都港区")}, {QslCol::QTH2, QStringLiteral("丸の内")}}},
        };
    }
};

TEST_F(BulkRewrite, jccAndAddressOverASearchResult_changeExactlyThoseRecordsFieldsEverywhere) {
    searchAndOpen();
    ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105")));
    ASSERT_TRUE(retype(e().Text14, QStringLiteral("東京都港区")));
    ASSERT_TRUE(retype(e().Text15, QStringLiteral("芝公園")));
    arm(e().Option1);
    ASSERT_TRUE(e().Option1.Value());
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command12));
    const auto q = boxes().back();
    EXPECT_EQ(q.prompt, QStringLiteral("    連続書換保存します？ はい(Y) / いいえ(N)"));
    EXPECT_EQ(q.title, QString(12, u' ') + QStringLiteral("  ＞＞＞ ★ 連続書換 ★ ＜＜＜"));
    EXPECT_EQ(q.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    expectOnlyListedChanged({{QslCol::JCC, QStringLiteral("100105")},
                             {QslCol::QTH1, QStringLiteral("東京都港区")},
                             {QslCol::QTH2, QStringLiteral("芝公園")}});
    EXPECT_FALSE(e().Option1.Value());
    EXPECT_EQ(e().Option1.Caption(), QStringLiteral("連 続"));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15r"));
    EXPECT_EQ(M().iRECNO, 293);
    // The next list click turns the tag back.
    ASSERT_TRUE(input->clickCell(list(), 2, 1));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
}

TEST_F(BulkRewrite, powerModeAndPresets_eachRewriteTheirOwnField) {
    for (const RewriteCase& c : eachRewrite()) {
        SCOPED_TRACE(c.name);
        searchAndOpen();
        c.act();
        expectOnlyListedChanged(c.cells);
    }
}

// A full-width blank typed before or after an address goes from the lists and tables as from the
// file: every list shows the address as the log stores it.
TEST_F(BulkRewrite, addressTypedWithFullWidthBlanks_isListedAsTheLogStoresIt) {
    searchAndOpen();
    ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105")));
    ASSERT_TRUE(retype(e().Text14, QStringLiteral("　東京都港区")));
    ASSERT_TRUE(retype(e().Text15, QStringLiteral("芝公園　")));
    arm(e().Option1);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command12));
    expectOnlyListedChanged({{QslCol::JCC, QStringLiteral("100105")},
                             {QslCol::QTH1, QStringLiteral("東京都港区")},
                             {QslCol::QTH2, QStringLiteral("芝公園")}});
}

// The editor still holds one of the rewritten records: a save of it afterwards, nothing typed
// since, keeps what the rewrite wrote (before, the save put back the values the record had when
// it was opened, while the boxes showed the new ones), and a row picked next asks nothing.
TEST_F(BulkRewrite, theRecordInHand_savedAfterTheRewrite_keepsWhatTheRewriteWrote) {
    for (const RewriteCase& c : eachRewrite()) {
        SCOPED_TRACE(c.name);
        searchAndOpen();
        c.act();
        const QByteArray rewritten = logFile();
        const int inHand = e().loaded.recno;
        ASSERT_TRUE(kHits.count(inHand));
        correctionSave();
        EXPECT_EQ(logFile(), rewritten);
        for (const auto& [col, value] : c.cells) EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(inHand, col), value) << col;
        const size_t asked = boxes().size();
        ASSERT_TRUE(input->clickCell(list(), 2, 1));
        EXPECT_EQ(boxes().size(), asked);
    }
}


// Values typed with blanks around them: after the rewrite the editor shows the record in hand as
// a fresh load of it shows it, not the blanks the record no longer holds.
TEST_F(BulkRewrite, theRecordInHand_showsWhatTheRewriteStored) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"JCC and address with blanks",
         [this] {
             ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105 ")));
             ASSERT_TRUE(retype(e().Text14, QStringLiteral("　東京都港区")));
             ASSERT_TRUE(retype(e().Text15, QStringLiteral("芝公園　")));
             arm(e().Option1);
             svc.dialogs.queueAnswer(ui::vbYes);
             ASSERT_TRUE(input->click(e().Command12));
         }},
        {"power with blanks",
         [this] {
             ASSERT_TRUE(retype(e().Text10, QStringLiteral(" 100 ")));
             svc.dialogs.queueAnswer(ui::vbYes);
             ASSERT_TRUE(input->click(e().Command14));
         }},
        {"mode with blanks",
         [this] {
             ASSERT_TRUE(retype(e().Text9, QStringLiteral(" FM ")));
             svc.dialogs.queueAnswer(ui::vbYes);
             ASSERT_TRUE(input->click(e().Command15));
         }},
        {"presets with blanks",
         [this] {
             ASSERT_TRUE(retype(e().Text19, QStringLiteral(" 2")));
             ASSERT_TRUE(retype(e().Text21, QStringLiteral("3　")));
             arm(e().Option2);
             svc.dialogs.queueAnswer(ui::vbYes);
             ASSERT_TRUE(input->click(e().Command13));
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        searchAndOpen();
        act();
        const RecordControls c = recordControls(e());
        std::array<QString, 23> shown;
        for (int n = 1; n <= 22; ++n) shown[size_t(n)] = c.box(n).Text();
        pickRow(2);
        pickRow(1);
        for (int n = 1; n <= 22; ++n) EXPECT_EQ(shown[size_t(n)], c.box(n).Text()) << "box " << n;
    }
}

TEST_F(BulkRewrite, noAtTheQuestion_writesNothing) {
    searchAndOpen();
    ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105")));
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("10")));
    arm(e().Option1);
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command12));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
    EXPECT_TRUE(e().Option1.Value());  // armed still: the user did not confirm
    arm(e().Option2);
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command13));
    EXPECT_FALSE(e().Option2.Value());
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command14));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command15));
    EXPECT_EQ(questionsAsked(), 4u);
    expectNothingChanged();
}

TEST_F(BulkRewrite, withoutTheQuestion_nothingHappens) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"unarmed JCC", [this] { ASSERT_TRUE(input->click(e().Command12)); }},
        {"unarmed presets", [this] { ASSERT_TRUE(input->click(e().Command13)); }},
        {"empty power box",
         [this] {
             ASSERT_TRUE(retype(e().Text10, QString()));
             ASSERT_TRUE(input->click(e().Command14));
             EXPECT_EQ(e().Text10.Text(), QStringLiteral("10"));
         }},
        {"single-column search on",
         [this] {
             program->runEvent([&] { form<Form10>().Check1.setValue(ui::vbChecked); });
             pickRow(1);  // the switch closed the editor; it opens again on a pick
             ASSERT_TRUE(input->click(e().Command14));
             ASSERT_TRUE(input->click(e().Command15));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searchAndOpen();
        if (!e().Visible()) pickRow(1);
        c.act();
        EXPECT_EQ(questionsAsked(), 0u);
        expectNothingChanged();
    }
}

// The list drawn down to its heading row shows no contact, whatever rows its earlier fill left
// behind the heading: a rewrite then says so plainly, asks nothing and changes nothing.
TEST_F(BulkRewrite, listShowingItsHeadingOnly_isSaidAndRewritesNothing) {
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"date-time sort confirmed",
         [this] {
             M().sSORTST = QStringLiteral("OFF");  // as a start leaves it: no sort confirmed yet this run
             ASSERT_TRUE(input->click(e().Command16));
             ASSERT_TRUE(input->click(form<Form18>().Command4));
         }},
        {"editor call search without a hit",
         [this] {
             ASSERT_TRUE(retype(e().Text1, QStringLiteral("JQ9QQQ")));
             ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
         }},
    };
    const std::pair<const char*, std::function<void()>> rewrites[] = {
        {"JCC and address",
         [this] {
             ASSERT_TRUE(retype(e().Text12, QStringLiteral("100105")));
             arm(e().Option1);
             ASSERT_TRUE(input->click(e().Command12));
         }},
        {"presets",
         [this] {
             arm(e().Option2);
             ASSERT_TRUE(input->click(e().Command13));
         }},
        {"power",
         [this] {
             ASSERT_TRUE(retype(e().Text10, QStringLiteral("100")));
             ASSERT_TRUE(input->click(e().Command14));
         }},
        {"mode",
         [this] {
             ASSERT_TRUE(retype(e().Text9, QStringLiteral("FM")));
             ASSERT_TRUE(input->click(e().Command15));
         }},
    };
    for (const auto& [road, collapse] : roads) {
        for (const auto& [rewrite, act] : rewrites) {
            SCOPED_TRACE(std::string(road) + " / " + rewrite);
            searchAndOpen();
            collapse();
            ASSERT_TRUE(e().Visible());
            before = logFile();
            logTable = rows(lists().MSHFlexGrid2, 300);
            copyTable = rows(lists().MSHFlexGrid3, 300);
            listed = rows(list(), 30);
            svc.dialogs.queueAnswer(ui::vbYes);  // what a user who saw the question would answer
            act();
            EXPECT_EQ(questionsAsked(), 0u);
            ASSERT_FALSE(boxes().empty());
            EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("一覧に表示されている交信がありません"))) << boxes().back().prompt.toStdString();
            expectNothingChanged();
        }
    }
}

// A value longer than its field never reaches a rewrite: the box stops taking letters where the
// field ends (counted in bytes, never half a kanji), so the rewrite writes what the box shows.
TEST_F(BulkRewrite, valueTooLongForItsField_stopsInTheBox) {
    struct Case {
        const char* name;
        ui::TextBox Form15::*box;
        QString value, kept;
    };
    const Case cases[] = {
        {"QTH1 of 20 bytes", &Form15::Text14, QStringLiteral("東京都千代田区丸の内"), QStringLiteral("東京都千代田区丸")},
        {"power of 4 digits typed in full-width", &Form15::Text10, QStringLiteral("１０００"), QStringLiteral("100")},
        {"mode of 4 letters", &Form15::Text9, QStringLiteral("RTTY"), QStringLiteral("RTT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searchAndOpen();
        ASSERT_TRUE(retype(e().*(c.box), c.value));
        EXPECT_EQ((e().*(c.box)).Text(), c.kept);
    }
}

// Records stored without presets: the digit boxes show nothing, arming fills them with 1, a box
// that holds no digit 1 to 9 is refused before the question, and the rewrite stores only the
// digits the user chose.
TEST_F(BulkRewrite, blankPresets_loadBlank_andOnlyChosenDigitsAreWritten) {
    std::vector<QslRec> log = lifecycle_testing::contacts(5);
    for (QslRec& r : log) r.PRESETS = QString();
    startWith(log);
    pickRow(2);
    for (ui::TextBox* box : {&e().Text19, &e().Text20, &e().Text21, &e().Text22}) EXPECT_EQ(box->Text(), QString()) << box->name().toStdString();

    svc.dialogs.autoAnswerOk = true;
    const QByteArray unchanged = logFile();
    ASSERT_TRUE(retype(e().Text20, QStringLiteral("0")));
    arm(e().Option2);
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("1"));
    ASSERT_TRUE(input->click(e().Command13));
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("Antn"))) << boxes().back().prompt.toStdString();
    EXPECT_EQ(questionsAsked(), 0u);
    EXPECT_EQ(logFile(), unchanged);

    ASSERT_TRUE(retype(e().Text20, QStringLiteral("2")));
    arm(e().Option2);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command13));
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fileRecord(k).PRESETS, QStringLiteral("31425161"));
        EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(k, QslCol::PRESETS), QStringLiteral("31425161"));
    }
}

TEST_F(BulkRewrite, logFileThatCannotBeReplaced_isToldAndLeavesTablesAsTheyWere) {
    searchAndOpen();
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("20")));
    // A folder where the log file was: it can be neither read nor replaced.
    const QString host = plat::fs::hostPath(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\") + kCall + QStringLiteral("QSLD.dat"));
    ASSERT_TRUE(QFile::rename(host, host + QStringLiteral(".aside")));
    ASSERT_TRUE(QDir().mkdir(host));
    svc.dialogs.autoAnswerOk = true;
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command14));
    ASSERT_TRUE(QDir().rmdir(host));
    ASSERT_TRUE(QFile::rename(host + QStringLiteral(".aside"), host));
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("どの記録も書き換えていません")));
    expectNothingChanged();
}

// The rewrite writes back every byte it did not change: bytes after the last whole record (a
// record cut short) stay, and a second rewrite, reading the log into the memory the first one
// read it into, carries nothing of that read.
TEST_F(BulkRewrite, bytesAfterTheLastWholeRecord_stay_andASecondRewriteReadsTheLogAnew) {
    searchAndOpen();
    const QString log = lifecycle_testing::kApp + kCall + QStringLiteral("QSLD.dat");
    const QByteArray tail = QByteArray("JA1CUT    ", 10) + QByteArray(40, '\x01');
    makeFile(log, before + tail);
    before += tail;
    for (const char* power : {"20", "5"}) {
        SCOPED_TRACE(power);
        ASSERT_TRUE(retype(e().Text10, QString::fromLatin1(power)));
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command14));
        expectOnlyListedChanged({{QslCol::POWER, QString::fromLatin1(power)}});
        EXPECT_EQ(logFile().right(tail.size()), tail);
        before = logFile();
        logTable = rows(lists().MSHFlexGrid2, 300);
        copyTable = rows(lists().MSHFlexGrid3, 300);
        listed = rows(list(), 30);
        if (!e().Visible()) pickRow(1);
    }
}

// The presets' rewrite copies the working log over the work folder's between-run copy first: a
// working log cut short, emptied or garbled during the run never replaces that good copy, is
// named, and nothing is rewritten. One start per damage: each leaves its own drive.
QByteArray damagedLog(int damage, const QByteArray& whole) {
    switch (damage) {
    case 0: return {};
    case 1: return whole.left(1000);
    default: {
        std::mt19937 random(64);
        QByteArray bytes(whole.size(), Qt::Uninitialized);
        for (char& c : bytes) c = char(random() & 0xFF);
        return bytes;
    }
    }
}

class BulkRewriteOverADamagedLog : public BulkRewrite, public ::testing::WithParamInterface<int> {};

TEST_P(BulkRewriteOverADamagedLog, presets_keepTheGoodCopy_andRewriteNothing) {
    const QString bak = kWork + kCall + QStringLiteral("QSLD.bak");
    const QString log = lifecycle_testing::kApp + kCall + QStringLiteral("QSLD.dat");
    searchAndOpen();
    const QByteArray good = before;
    makeFile(bak, good);
    const QByteArray damaged = damagedLog(GetParam(), good);
    makeFile(log, damaged);
    before = damaged;
    for (ui::TextBox* box : {&e().Text19, &e().Text20, &e().Text21, &e().Text22}) ASSERT_TRUE(retype(*box, QStringLiteral("2")));
    arm(e().Option2);
    svc.dialogs.autoAnswerOk = true;
    svc.dialogs.queueAnswer(ui::vbYes);
    const size_t boxesBefore = boxes().size();
    ASSERT_TRUE(input->click(e().Command13));
    EXPECT_EQ(contents(bak), good) << "the good copy was replaced";
    ASSERT_GT(boxes().size(), boxesBefore + 1) << "nothing was told";
    const QString told = boxes().back().prompt;
    EXPECT_TRUE(told.contains(QStringLiteral("C:\\") + QString(log).replace(u'/', u'\\'))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("C:\\") + QString(bak).replace(u'/', u'\\'))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("どの記録も書き換えていません"))) << told.toStdString();
    EXPECT_FALSE(e().Option2.Value());
    expectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(Editor, BulkRewriteOverADamagedLog, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(std::array{"zeroBytes", "cut", "randomBytes"}[size_t(info.param)]);
                         });

// A listed row without a record number names no record: the tables' heading row is never
// written, and the presets' walk ends there.
TEST_F(BulkRewrite, listedRowWithoutARecordNumber_isPassedOver) {
    searchAndOpen();
    program->runEvent([&] { list().setTextMatrix(2, QslCol::RECNO, QString()); });
    const QslRow heading = tableRow(lists().MSHFlexGrid2, 0);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("20")));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command14));
    EXPECT_EQ(tableRow(lists().MSHFlexGrid2, 0), heading);
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(3, QslCol::POWER), QStringLiteral("20"));
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(13, QslCol::POWER), QStringLiteral("50"));  // listed in row 2
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(23, QslCol::POWER), QStringLiteral("20"));
    EXPECT_EQ(list().TextMatrix(2, QslCol::POWER), QStringLiteral("50"));

    for (auto [box, digit] : {std::pair{&e().Text19, "2"}, {&e().Text20, "2"}, {&e().Text21, "2"}, {&e().Text22, "2"}})
        ASSERT_TRUE(retype(*box, QString::fromLatin1(digit)));
    arm(e().Option2);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command13));
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(3, QslCol::PRESETS), QStringLiteral("32425262"));
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(23, QslCol::PRESETS), QStringLiteral("31415161"));
    EXPECT_EQ(fileRecord(3).PRESETS, QStringLiteral("32425262"));
    EXPECT_EQ(fileRecord(23).PRESETS, QStringLiteral("31415161"));
}

TEST_F(BulkRewrite, armingSwitches_togglePerPressAndExcludeEachOther) {
    startWith(lifecycle_testing::contacts(3));
    pickRow(1);
    arm(e().Option1);
    EXPECT_TRUE(e().Option1.Value());
    EXPECT_EQ(e().Option1.Caption(), QStringLiteral("連 続"));
    arm(e().Option1);
    EXPECT_FALSE(e().Option1.Value());
    EXPECT_EQ(e().Option1.Caption(), QStringLiteral("OFF"));
    arm(e().Option1);
    ASSERT_TRUE(retype(e().Text21, QString()));
    arm(e().Option2);
    EXPECT_FALSE(e().Option1.Value());
    EXPECT_EQ(e().Option1.Caption(), QStringLiteral("連 続"));
    EXPECT_TRUE(e().Option2.Value());
    EXPECT_EQ(e().Option2.Caption(), QStringLiteral("連続"));
    EXPECT_EQ(e().Text21.Text(), QStringLiteral("1"));  // an empty preset box gets 1
}

}  // namespace
}  // namespace editor_testing
