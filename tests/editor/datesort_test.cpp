// The editor's "DT/Sot": a log out of time order sorted, the file rewritten in the new order in the
// same click, the list and the open contact following their records; the sort window beside the
// editor confirming or cancelling.
#include "editor_fixture.h"
#include "file_size_limit.h"

#include "editor/editorfiles.h"
#include "editor/form26.h"
#include "jcc/form4.h"
#include "lifecycle/form18.h"
#include "mainwin/entry/form6.h"
#include "store/items.h"
#include "platform/text/vbstring.h"

#include <functional>
#include <set>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;

// Seven contacts stored out of time order; 2 and 5 share their date and time, 6 is the oldest.
std::vector<QslRec> unordered() {
    const char* stamps[][2] = {{"2023/06/02", "09:00J"}, {"2023/05/01", "12:00J"}, {"2023/06/01", "08:00U"},
                               {"2023/07/15", "21:30J"}, {"2023/05/01", "12:00J"}, {"2022/12/31", "23:59J"},
                               {"2023/06/01", "07:59J"}};
    std::vector<QslRec> records;
    for (int i = 0; i < 7; ++i) {
        QslRec r = contact(i + 1);
        r.DATE = QString::fromLatin1(stamps[i][0]);
        r.TIME = QString::fromLatin1(stamps[i][1]);
        records.push_back(r);
    }
    // Forms another writer gives a record: a report with its blank, power left-aligned.
    records[2].RST = QStringLiteral("59 59 ");
    records[3].POWER = QStringLiteral("10 ");
    return records;
}

class DateSort : public EditorTest {
protected:
    Form18& window() { return form<Form18>(); }
    QStringList fileCards() {
        QStringList cards;
        const QByteArray bytes = logFile();
        for (qsizetype at = 0; at + kQslRecLength <= bytes.size(); at += kQslRecLength)
            cards << trimmedField(decodeQslRec(bytes.mid(at, kQslRecLength)).CARDNO);
        return cards;
    }
    // Every record of the file is byte for byte one of the records before, each used once, and
    // record k is row k of the log table.
    void expectSameRecordsInTableOrder(const QByteArray& before) {
        const QByteArray after = logFile();
        ASSERT_EQ(after.size(), before.size());
        std::multiset<QByteArray> old;
        for (qsizetype at = 0; at < before.size(); at += kQslRecLength) old.insert(before.mid(at, kQslRecLength));
        const ui::FlexGrid& log = lists().MSHFlexGrid2;
        for (int k = 1; k * kQslRecLength <= after.size(); ++k) {
            SCOPED_TRACE(k);
            const QByteArray rec = after.mid((k - 1) * kQslRecLength, kQslRecLength);
            const auto it = old.find(rec);
            ASSERT_NE(it, old.end());
            old.erase(it);
            EXPECT_EQ(trimmedField(decodeQslRec(rec).CARDNO), log.TextMatrix(k, QslCol::CARDNO));
            EXPECT_EQ(recnoOfCell(log.TextMatrix(k, QslCol::RECNO)), k);
        }
    }
};

const QStringList kSorted = {"000006", "000002", "000005", "000007", "000003", "000001", "000004"};

// A new contact started on record 1, its call refused at the prompt, the log sorted (record 1
// becomes record 6), then the add abandoned from the call heading's prompt: the editor shows again
// the contact it showed when the add began, under its new number.
TEST_F(DateSort, addAbandonedAfterTheSort_showsTheContactShownBefore) {
    startWith(unordered());
    pickRow(1);
    const QString call = plat::text::TrimWide(e().Text1.Text());
    ASSERT_TRUE(input->click(e().Command11));
    ASSERT_TRUE(input->typeText(form<Form6>().Text1, QStringLiteral("ja1")));
    ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyReturn));
    ASSERT_TRUE(e().Enabled());
    ASSERT_TRUE(input->click(e().Command16));
    ASSERT_EQ(lists().MSHFlexGrid2.TextMatrix(6, QslCol::CARDNO), QStringLiteral("000001"));
    ASSERT_TRUE(input->click(window().Command3));
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(form<Form6>().Visible());
    ASSERT_TRUE(input->click(e().Command11));
    EXPECT_EQ(plat::text::TrimWide(e().Text1.Text()), call);
    EXPECT_EQ(e().Text3.Text(), QStringLiteral("000001"));
    EXPECT_EQ(e().loaded.recno, 6);
}

TEST_F(DateSort, unorderedLog_fileRewrittenInDateTimeOrder_recordsKeptByteForByte) {
    startWith(unordered());
    const QByteArray before = logFile();
    pickRow(3);
    ASSERT_TRUE(input->click(e().Command16));

    EXPECT_EQ(fileCards(), kSorted);
    expectSameRecordsInTableOrder(before);
    // The window to confirm it, beside the editor.
    ASSERT_TRUE(window().Visible());
    EXPECT_EQ(window().Top(), e().Top());
    EXPECT_EQ(window().Left(), e().Left() + 3000);
    EXPECT_EQ(window().Command4.Caption(), "D/T SOT");
    EXPECT_EQ(M().sQSLI[kOldestYear], "2022");
    // The list and the editor follow their contacts: list row 3 and the editor still name card 3,
    // now record 5, and a correction saved from the editor lands on it.
    EXPECT_EQ(list().TextMatrix(3, QslCol::CARDNO), "000003");
    EXPECT_EQ(recnoOfCell(list().TextMatrix(3, QslCol::RECNO)), 5);
    EXPECT_EQ(list().TextMatrix(3, QslCol::LISTNO), "000005");
    EXPECT_TRUE(e().Frame1.Caption().endsWith("000005"));
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(5).CARDNO), "000003");
    EXPECT_EQ(trimmedField(fileRecord(5).POWER), "50");
    EXPECT_EQ(fileCards(), kSorted);
}

// The list shows what its range labels say after the sort renumbers its rows: a run of records
// that a contact left is listed again as that run, now in time order; any other list numbered by
// record keeps its contacts, in the order of their new numbers, and its labels name the first and
// last of them.
class DateSortListed : public DateSort {
protected:
    // Eight contacts in time order but record 8, the oldest: the sort makes it record 1 and records
    // 1 to 7 records 2 to 8. The list shows listed before the sort, after it.
    void sortListing(const std::vector<int>& listed, const std::vector<int>& after) {
        std::vector<QslRec> log = lifecycle_testing::contacts(8);
        for (int n = 1; n <= 8; ++n) log[size_t(n - 1)].DATE = QStringLiteral("2023/06/%1").arg(n + 10);
        log[7].DATE = QStringLiteral("2022/01/01");
        startWith(log);
        program->runEvent([&] {
            // Filled as the list window fills its rows, labelled as it labels them.
            list().setRows(int(listed.size()) + 1);
            for (size_t k = 0; k < listed.size(); ++k) {
                QslRow row = editor::listRowOf(tableRow(lists().MSHFlexGrid2, listed[k]));
                row[QslCol::LISTNO] = sixDigits(listed[k]);
                setTableRow(list(), int(k + 1), row);
            }
            lists().Label9.setCaption(sixDigits(listed.front()));
            lists().Label5.setCaption(sixDigits(listed.back()));
        });
        pickRow(2);
        ASSERT_TRUE(input->click(e().Command16));
        ASSERT_EQ(lists().MSHFlexGrid2.TextMatrix(1, QslCol::CARDNO), "000008");
        ASSERT_EQ(list().Rows() - 1, int(after.size()));
        for (size_t k = 0; k < after.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const int row = int(k + 1);
            EXPECT_EQ(recnoOfCell(list().TextMatrix(row, QslCol::RECNO)), after[k]);
            EXPECT_EQ(list().TextMatrix(row, QslCol::LISTNO), sixDigits(after[k]));
            EXPECT_EQ(list().TextMatrix(row, QslCol::CARDNO), lists().MSHFlexGrid2.TextMatrix(after[k], QslCol::CARDNO));
        }
        EXPECT_EQ(lists().Label9.Caption(), sixDigits(after.front()));
        EXPECT_EQ(lists().Label5.Caption(), sixDigits(after.back()));
        // The contact open in the editor is the list's current row.
        EXPECT_EQ(list().TextMatrix(list().Row(), QslCol::CARDNO), e().Text3.Text());
    }
};

TEST_F(DateSortListed, theNewestRecords_listedAgainInTimeOrder) { sortListing({4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}); }

TEST_F(DateSortListed, recordsAYearFilterPassed_keptInTheOrderOfTheirNewNumbers) { sortListing({3, 5, 8}, {1, 4, 6}); }

TEST_F(DateSort, orderedLog_fileUntouched_confirmWithOptionRewritesIt) {
    std::vector<QslRec> log = unordered();
    std::stable_sort(log.begin(), log.end(), [](const QslRec& a, const QslRec& b) {
        return std::pair(a.DATE, a.TIME.left(5)) < std::pair(b.DATE, b.TIME.left(5));
    });
    startWith(log);
    QByteArray marked = logFile();
    marked[kQslRecLength - 1] = 'x';  // a byte no rewrite writes back
    makeFile(lifecycle_testing::kApp + lifecycle_testing::kCall + "QSLD.dat", marked);
    pickRow(1);
    ASSERT_TRUE(input->click(e().Command16));
    EXPECT_EQ(logFile(), marked);
    ASSERT_TRUE(input->click(window().Option1));
    EXPECT_EQ(window().Command4.Caption(), " 記 録 ");
    ASSERT_TRUE(input->click(window().Command4));
    EXPECT_NE(logFile(), marked);
    EXPECT_EQ(logFile().size(), marked.size());
    EXPECT_FALSE(program->isLoaded("Form18"));
}

TEST_F(DateSort, confirm_setsTheEditorAndTheBar_thenTheButtonOnlySwitchesItselfOff) {
    startWith(unordered());
    pickRow(1);
    ASSERT_TRUE(input->click(e().Command16));
    ASSERT_TRUE(input->click(window().Command4));
    EXPECT_EQ(M().sSORTST, "SOT");
    EXPECT_EQ(e().Label16.Caption(), "OFF");
    EXPECT_FALSE(e().Command9.Enabled());
    EXPECT_FALSE(e().Command11.Enabled());
    EXPECT_EQ(form<Form10>().Text3.Text(), "SOT");
    EXPECT_TRUE(form<Form10>().Command6.Enabled());

    const QByteArray sorted = logFile();
    program->runEvent([&] { lists().Hide(); });
    ASSERT_TRUE(input->click(e().Command16));
    EXPECT_TRUE(lists().Visible());
    EXPECT_FALSE(e().Command16.Enabled());
    EXPECT_FALSE(lists().VScroll1.Enabled());
    EXPECT_EQ(lists().Label2.ForeColor(), 0xFF0000u);
    EXPECT_FALSE(program->isLoaded("Form18"));
    EXPECT_EQ(logFile(), sorted);
}

// A sort confirmed stands for the list search, which then goes over the whole log: a later step
// of the editor (the "  JCC" heading, the backup window opened and closed) changes nothing of it,
// and an old contact is still found.
class ConfirmedSort : public DateSort {
protected:
    void searchOldContactAfter(const std::function<void()>& step) {
        std::vector<QslRec> log = lifecycle_testing::contacts(600);
        log[2].CALL = QStringLiteral("JA3ZZZ");
        startWith(log);
        pickRow(1);
        ASSERT_TRUE(input->click(e().Command16));
        ASSERT_TRUE(input->click(window().Command4));
        step();
        ASSERT_TRUE(input->click(e().Command2));
        Form10& bar = form<Form10>();
        ASSERT_TRUE(retype(bar.Text1, QStringLiteral("JA3ZZZ")));
        ASSERT_TRUE(input->click(bar.Command6));
        ASSERT_EQ(M().iLSTROWS, 1);
        EXPECT_EQ(plat::text::TrimWide(list().TextMatrix(1, QslCol::CALL)), QStringLiteral("JA3ZZZ"));
    }
};

TEST_F(ConfirmedSort, searchStillCoversTheWholeLog_afterTheJccHeading) {
    searchOldContactAfter([&] {
        ASSERT_TRUE(input->mouseDown(e().Label12));
        ASSERT_TRUE(input->click(form<Form4>().Command1));
        svc.dialogs.queueAnswer(ui::vbYes);  // the code taken is a correction the editor's CLS asks about
    });
}

TEST_F(ConfirmedSort, searchStillCoversTheWholeLog_afterTheBackupWindow) {
    searchOldContactAfter([&] {
        for (int i = 0; i < 3; ++i) svc.dialogs.queueAnswer(ui::vbNo);  // the archiver's offers
        ASSERT_TRUE(input->click(e().Command8));
        ASSERT_TRUE(window().Visible());
        ASSERT_TRUE(input->click(e().Command8));
    });
}

TEST_F(DateSort, cancel_keepsTheSort_andOffersTheButtonAgain) {
    startWith(unordered());
    pickRow(1);
    ASSERT_TRUE(input->click(e().Command16));
    ASSERT_TRUE(input->click(window().Command3));
    EXPECT_FALSE(program->isLoaded("Form18"));
    EXPECT_EQ(e().Command16.Caption(), "Date Time");
    EXPECT_TRUE(e().Command16.Enabled());
    EXPECT_EQ(fileCards(), kSorted);
    // A second sort finds the log in order: the file stays as it is.
    const QByteArray sorted = logFile();
    ASSERT_TRUE(input->click(e().Command16));
    EXPECT_EQ(logFile(), sorted);
}

// A row the program wrote since the load (a correction saved) is written from the table as
// before; every other record keeps its bytes.
// Corrections saved in place before the sort, on records the sort puts in the other order (3
// becomes 5, 7 becomes 4), are written as saved, each to its contact's new place.
TEST_F(DateSort, correctionSavedBeforeTheSort_isWrittenAsSaved) {
    startWith(unordered());
    for (const auto& [row, power] : {std::pair{3, "50"}, std::pair{7, "70"}}) {
        pickRow(row);
        ASSERT_TRUE(retype(e().Text10, QString::fromLatin1(power)));
        correctionSave();
    }
    const QByteArray before = logFile();
    ASSERT_TRUE(input->click(e().Command16));
    EXPECT_EQ(fileCards(), kSorted);
    expectSameRecordsInTableOrder(before);
    EXPECT_EQ(trimmedField(fileRecord(5).POWER), "50");
    EXPECT_EQ(trimmedField(fileRecord(4).POWER), "70");
}

// The number cells of both log tables read the same through sorts and saves: the list number
// "00000#" and the record number " k" a renumbering writes, the header's and the empty row's
// left as they were.
TEST_F(DateSort, numberCells_readTheSame_throughSortsAndSaves) {
    startWith(unordered());
    const auto expectNumbers = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const ui::FlexGrid* t : {&lists().MSHFlexGrid2, &lists().MSHFlexGrid3}) {
            EXPECT_EQ(t->TextMatrix(0, QslCol::LISTNO), "RecdNo");
            EXPECT_EQ(t->TextMatrix(0, QslCol::RECNO), "");
            for (int k = 1; k <= 7; ++k) {
                EXPECT_EQ(t->TextMatrix(k, QslCol::LISTNO), sixDigits(k)) << k;
                EXPECT_EQ(t->TextMatrix(k, QslCol::RECNO), blankNumber(k)) << k;
            }
            EXPECT_EQ(t->rowText(8), QString(kQslRowCells - 1, u'\t'));
        }
    };
    pickRow(3);
    ASSERT_TRUE(input->click(e().Command16));
    ASSERT_TRUE(input->click(window().Command3));
    expectNumbers("sorted");
    pickRow(5);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    correctionSave();
    expectNumbers("saved in place");
    pickRow(4);
    ASSERT_TRUE(retype(e().Text4, QStringLiteral("22/01/01")));
    correctionSave();
    ASSERT_EQ(lists().MSHFlexGrid2.TextMatrix(1, QslCol::DATE), "2022/01/01");
    expectNumbers("moved");
    ASSERT_TRUE(input->click(e().Command16));
    expectNumbers("sorted again");
}

// A record another program changed in the file since the load no longer reads as its row: the
// row is written from the table (the change is not taken over), the other records keep their bytes.
TEST_F(DateSort, recordChangedInTheFileSinceTheLoad_isWrittenFromTheTable) {
    startWith(unordered());
    const QByteArray loaded = logFile();
    QByteArray changed = loaded;
    changed[kQslRecLength - 1] = 'x';  // record 1, card 1: a byte of a field the table does not hold
    makeFile(lifecycle_testing::kApp + lifecycle_testing::kCall + "QSLD.dat", changed);
    pickRow(1);
    ASSERT_TRUE(input->click(e().Command16));
    ASSERT_EQ(fileCards(), kSorted);
    const QByteArray after = logFile();
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const QByteArray rec = after.mid((k - 1) * kQslRecLength, kQslRecLength);
        const int card = kSorted[k - 1].toInt();
        const QByteArray before = loaded.mid((card - 1) * kQslRecLength, kQslRecLength);
        if (card != 1) {
            EXPECT_EQ(rec, before);
            continue;
        }
        // Written from the table, in our own form: the power stored left-aligned now right-aligned.
        EXPECT_EQ(decodeQslRec(before).POWER, "5  ");
        EXPECT_EQ(decodeQslRec(rec).POWER, "  5");
        for (const QslField& f : kQslFields)
            EXPECT_EQ(trimmedField(decodeQslRec(rec).*f.member), trimmedField(decodeQslRec(before).*f.member));
    }
}

// The rewrite leaves the file exactly the count's records: a record behind the count would come
// back as a contact at the next start.
TEST_F(DateSort, rewrite_cutsTheFileToTheCount) {
    startWith(unordered());
    QByteArray longer = logFile() + encodeQslRec(contact(99));
    makeFile(lifecycle_testing::kApp + lifecycle_testing::kCall + "QSLD.dat", longer);
    pickRow(1);
    ASSERT_TRUE(input->click(e().Command16));
    EXPECT_EQ(logFile().size(), 7 * kQslRecLength);
    EXPECT_EQ(fileCards(), kSorted);
}


// A rewrite the disk refuses leaves the file as it was, and the tables, the list and the open
// contact go back to its order: a correction saved afterwards lands on its own record, and
// every contact of the log before is still there, once.
TEST_F(DateSort, refusedRewrite_tablesBackInFileOrder_laterCorrectionLosesNoContact) {
    startWith(unordered());
    const QByteArray before = logFile();
    pickRow(3);
    const size_t shown = boxes().size();
    const QString oldestYear = M().sQSLI[kOldestYear];
    svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(before.size() - 1);
        ASSERT_TRUE(full.active());
        ASSERT_TRUE(input->click(e().Command16));
    }
    ASSERT_EQ(boxes().size(), shown + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("ファイルは元のままです")));
    EXPECT_EQ(logFile(), before);
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(k, QslCol::CARDNO), sixDigits(k));
        EXPECT_EQ(lists().MSHFlexGrid3.TextMatrix(k, QslCol::CARDNO), sixDigits(k));
        EXPECT_EQ(recnoOfCell(list().TextMatrix(k, QslCol::RECNO)), k);
    }
    EXPECT_TRUE(e().Frame1.Caption().endsWith("000003"));
    // The lists go on showing from the year of the oldest contact, not that of the file's first.
    EXPECT_EQ(M().sQSLI[kOldestYear], oldestYear);

    // The sort window's own sort is refused the same way and marks nothing sorted.
    svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(before.size() - 1);
        ASSERT_TRUE(input->click(window().Command4));
    }
    EXPECT_NE(M().sSORTST, "SOT");
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(5, QslCol::CARDNO), "000005");

    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    correctionSave();
    EXPECT_EQ(fileCards(), QStringList({"000001", "000002", "000003", "000004", "000005", "000006", "000007"}));
    EXPECT_EQ(trimmedField(fileRecord(3).POWER), "50");
    for (int k : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(logFile().mid((k - 1) * kQslRecLength, kQslRecLength), before.mid((k - 1) * kQslRecLength, kQslRecLength)) << k;
    pickRow(5);
    EXPECT_EQ(e().Text3.Text(), "000005");
}

// The sort window's own sort, run while the pop-up editor holds a record (an earlier sort was
// refused, so the log is still out of order): the pop-up saves its contact where the sort put it,
// and no other contact is written over.
TEST_F(DateSort, sortWindowsSortBesideThePopup_popupSavesItsContactWhereItWent) {
    startWith(unordered());
    const QByteArray before = logFile();
    pickRow(3);
    svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(before.size() - 1);
        ASSERT_TRUE(input->click(e().Command16));
    }
    ASSERT_EQ(logFile(), before);
    ASSERT_TRUE(input->dblClickCell(list(), 3, 1));
    Form26& popup = form<Form26>();
    ASSERT_TRUE(popup.Visible());
    ASSERT_TRUE(input->click(window().Command4));
    ASSERT_EQ(fileCards(), kSorted);
    EXPECT_TRUE(popup.Frame1.Caption().endsWith("000005 "));
    ASSERT_TRUE(retype(popup.Text10, QStringLiteral("50")));
    ASSERT_TRUE(input->click(popup.Command2));
    EXPECT_EQ(fileCards(), kSorted);
    EXPECT_EQ(trimmedField(fileRecord(5).POWER), "50");
    EXPECT_EQ(trimmedField(fileRecord(3).POWER), trimmedField(contact(5).POWER));
}

}  // namespace
}  // namespace editor_testing
