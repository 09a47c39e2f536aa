// "詳細 List" on a started station: the records listed and their rows, the range labels, the
// window docked by screen size, the return from the full-screen list, and the refusal of a tiny log.
#include "detail_fixture.h"

#include "jcc/form4.h"
#include "store/items.h"

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class Opening : public DetailList {};

TEST_F(Opening, logOfThreeRecords_onlyMovesTheFocusToNewCard)
{
    startWith(3);
    f().Command28.setEnabled(true);
    openList();
    EXPECT_FALSE(d().Visible());
    EXPECT_EQ(program->focused(), &f().Command5);
}

// The list does not open on so short a log: a correction typed on the card is not asked about for
// it, and stays a correction the next step asks about.
TEST_F(Opening, logOfThreeRecords_leavesACorrectionTypedOnTheCardPending)
{
    startWith(3);
    f().Command28.setEnabled(true);
    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("QSL via bureau")));
    const size_t boxesBefore = svc.dialogs.shown().size();
    openList();
    EXPECT_EQ(svc.dialogs.shown().size(), boxesBefore) << "nothing asked for a list that does not open";
    EXPECT_FALSE(d().Visible());
    EXPECT_EQ(f().Text38.Text(), "QSL via bureau");
    svc.dialogs.queueAnswer(ui::vbNo);  // keep the correction
    f().HScroll2.setValue(2);
    EXPECT_EQ(f().shown.recno, 3) << "the correction was still asked for";
    EXPECT_EQ(f().Text38.Text(), "QSL via bureau");
}

TEST_F(Opening, afterStart_listsEveryRecordOfAShortLog_inItsColumnForms_newestSelected)
{
    std::vector<QslRec> records = contacts(120);
    records[4].NAME = QStringLiteral("*山田");
    records[6].NAME = QStringLiteral("*鈴木");
    records[2].FLAGS = QStringLiteral("UXCJPJ");
    startWith(records, {}, {{95, QStringLiteral(" 2")}});
    openList();

    ASSERT_TRUE(d().Visible());
    EXPECT_EQ(list().Rows(), 121);
    EXPECT_EQ(list().Row(), 120);
    EXPECT_EQ(cell(1, 0), "000001");
    EXPECT_EQ(cell(120, 0), "000120");
    EXPECT_EQ(cell(0, 4), "20' DATE");
    EXPECT_EQ(cell(5, 2), "*山田") << "a deleted record's name has no blank before its mark";
    EXPECT_EQ(cell(1, 2), " 山田");
    EXPECT_EQ(cell(3, 1), "↓JA3ABD");
    EXPECT_EQ(cell(1, 1), "  JA1ABB");
    EXPECT_EQ(cell(1, 4), "23/05/02");
    EXPECT_EQ(cell(1, 5), "10:01");
    EXPECT_EQ(cell(1, 6), "599");
    EXPECT_EQ(cell(1, 11), "A");
    EXPECT_EQ(d().Label18.Caption(), "000001");
    EXPECT_EQ(d().Label11.Caption(), "000120");
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000001-000120");
    EXPECT_EQ(d().Label9.Caption(), "削除(*) 2件");
    EXPECT_EQ(d().Label12.Caption(), "検索数 未定 0件");
    EXPECT_EQ(d().Text1.Text(), "X");
    EXPECT_FALSE(d().Command8.Enabled());
    EXPECT_TRUE(d().Command6.Enabled()) << "the newest record, on the card and highlighted, can be marked";
    EXPECT_TRUE(d().Command7.Enabled());
    EXPECT_EQ(M().sSRCHST, "XXXXX");
    EXPECT_EQ(f().Text12.Text(), "JA0ABQ") << "the newest record is on the card";
    EXPECT_EQ(d().Top(), f().Top() + f().Height());
    EXPECT_EQ(d().Width(), 12020);
    EXPECT_EQ(d().Height(), 4360);
}

TEST_F(Opening, secondPressWithTheRightButton_rebuildsTheSameList)
{
    startWith(40);
    openList();
    list().setRows(3);
    openList(ui::vbRightButton);
    EXPECT_TRUE(d().Visible());
    EXPECT_EQ(list().Rows(), 41);
    EXPECT_EQ(list().Row(), 40);
    EXPECT_EQ(cell(40, 0), "000040");
}

TEST_F(Opening, longLog_listsTheNewest501Records_andKeepsThePageInTheSettings)
{
    startWith(1200);
    openList();
    EXPECT_EQ(list().Rows(), 502);
    EXPECT_EQ(cell(1, 0), "000700");
    EXPECT_EQ(cell(501, 0), "001200");
    EXPECT_EQ(list().Row(), 501);
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000700-001200");
    EXPECT_EQ(d().Label18.Caption(), "000700");
    EXPECT_EQ(fileItem(kApp + QStringLiteral("QSLSET.ini"), 12), " 700");
    EXPECT_EQ(fileItem(kApp + QStringLiteral("QSLSET.ini"), 13), " 1200");
}

// Settings files that cannot be written (a folder stands where each belongs): the list opens from
// the items in memory, and one message names every file not written; a later opening that can
// write them says nothing.
TEST_F(Opening, settingsFilesThatCannotBeWritten_areToldOnce_andTheListStillOpens)
{
    const QString settings = QStringLiteral("QSLSET.ini"), station = kCall + QStringLiteral("QSLI.ini");
    const QStringList cases[] = {{settings}, {station}, {settings, station}};
    for (const QStringList& blocked : cases) {
        SCOPED_TRACE(blocked.join(u' ').toStdString());
        startWith(1200);
        for (const QString& name : blocked) {
            ASSERT_TRUE(QFile::remove(host(kApp + name)));
            makeFile(kApp + name + QStringLiteral("/blocker"));
        }
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        openList();
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        const auto& box = svc.dialogs.shown().back();
        EXPECT_EQ(box.title, "詳細 List");
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("設定ファイル ") + blocked.join(QStringLiteral("、")) +
                                          QStringLiteral(" に書き込めませんでした。")))
            << box.prompt.toStdString();
        EXPECT_EQ(list().Rows(), 502);
        EXPECT_EQ(M().sQSLSET[12], " 700");
        for (const QString& name : blocked) ASSERT_TRUE(QDir(host(kApp + name)).removeRecursively());
        openList();
        EXPECT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(fileItem(kApp + settings, 12), " 700");
        EXPECT_EQ(fileItem(kApp + station, 10), " 1200");
        TearDown();
        SetUp();
    }
}

// "CLS" leaves no record picked: the list opened again lists the whole log from record 1, and
// the card stays on the newest record.
TEST_F(Opening, afterCls_listsFromRecordOne)
{
    startWith(1200);
    openList();
    ASSERT_TRUE(input->click(d().Command4));
    ASSERT_TRUE(M().sPKREC.isEmpty());
    openList();
    EXPECT_EQ(list().Rows(), 1201);
    EXPECT_EQ(cell(1, 0), "000001");
    EXPECT_EQ(cell(1200, 0), "001200");
    EXPECT_EQ(list().Row(), 1200);
    EXPECT_EQ(d().Label17.Caption(), "検索範囲 000001-001200") << "the range shown is the range listed";
    EXPECT_EQ(d().Label18.Caption(), "000001");
    EXPECT_EQ(M().iRECNO, 1200);
    EXPECT_EQ(f().Text43.Text(), "001200");
}

// Back from the full-screen list with a record picked there: from it to the newest, after a question.
class BackFromFullList : public DetailList, public ::testing::WithParamInterface<int> {};

TEST_P(BackFromFullList, asksWhetherToListFromThePickedRecord)
{
    const int answer = GetParam();
    startWith(900);
    M().sMODE = QStringLiteral("List8");
    M().sPKREC = QStringLiteral(" 300");
    // Two records marked while the full-screen list was open.
    M().sQSLI[plovane::kDeletedCount] = QStringLiteral(" 2");
    svc.dialogs.queueAnswer(answer);
    openList();
    EXPECT_EQ(d().Label9.Caption(), QStringLiteral("削除(*) 2件"));
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.prompt, " 300 番表示？ はい(Y) / いいえ(N)");
    EXPECT_EQ(box.title, QStringLiteral("        ＞＞＞ ") + f().Text41.Text() + QStringLiteral(" 様以降表示 300番"));
    EXPECT_EQ(list().Rows(), 602);
    EXPECT_EQ(cell(1, 0), "000300");
    if (answer == ui::vbYes) {
        EXPECT_EQ(list().Row(), 1);
        EXPECT_EQ(f().shownRecord(), 300) << "the record the question named is on the card, its row highlighted";
        EXPECT_EQ(d().Label18.Caption(), "000300");
    } else {
        EXPECT_EQ(list().Row(), 601);
        EXPECT_EQ(d().Label20.Caption(), " CLS 再 検 ");
        EXPECT_EQ(M().iRECNO, 900);
        EXPECT_EQ(f().Label33.Caption(), "900");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, BackFromFullList, ::testing::Values(int(ui::vbYes), int(ui::vbNo)));

struct Placement {
    const char* screen;
    int mainTop, mainLeft, mainWidth, listTop;
};

TEST_F(Opening, placesTheMainWindowAndDocksTheListByTheScreenSizeText)
{
    // Saved place: top 600, left 300. The size text is compared as text: 800 X 600 sorts above
    // 1920 X 1080; 1366 X 768 lies between 1280 X 800 and 1600 X 900.
    const Placement cases[] = {
        {"1920 X 1080", 600, 300, 11800, 600 + 6820}, {"800 X 600", 600, 300, 11800, 600 + 6820},
        {"1600 X 900", 600, 300, 11960, 600 + 6820},  {"1366 X 768", 0, 300, 11960, 6820},
        {"1024 X 768", 0, 0, 11960, 6820},
    };
    startWith(contacts(20), {}, {{28, QStringLiteral("600")}, {29, QStringLiteral("300")}});
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.screen);
        M().sSCREEN = QString::fromUtf8(c.screen);
        M().sQSLI[28] = QStringLiteral("600");
        M().sQSLI[29] = QStringLiteral("300");
        openList();
        EXPECT_EQ(f().Top(), c.mainTop);
        EXPECT_EQ(f().Left(), c.mainLeft);
        EXPECT_EQ(f().Width(), c.mainWidth);
        EXPECT_EQ(f().Height(), 6820);
        EXPECT_EQ(d().Top(), c.listTop);
        EXPECT_EQ(d().Left(), f().Left() - 20);
    }
}

// "新規発行" closes the detailed list; opened again beside the new card, it still names the year the
// list shows from, and the list mode takes that year on.
TEST_F(Opening, openedAfterANewCardBegan_namesTheYearItListsFrom)
{
    startWith(contacts(20));
    ASSERT_TRUE(input->click(f().Command5));
    openList();
    EXPECT_EQ(d().Label14.Caption(), "2023");
}

TEST_F(Opening, putsTheMainWindowIntoItsCardIssuingState)
{
    startWith(contacts(20), {}, {{13, QStringLiteral(" 12 ")}, {31, QStringLiteral("IC-705")}});
    form<Form4>();
    f().Check2.setValue(ui::vbChecked);
    f().Frame3.setVisible(true);
    svc.dialogs.queueAnswer(ui::vbYes);  // the box ticked over the record shown is given up
    openList();
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_TRUE(f().Frame4.Visible());
    EXPECT_EQ(f().Check1.Value(), ui::vbChecked);
    EXPECT_EQ(f().Check2.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().Check14.Value(), ui::vbChecked) << "a clock mode of 12 with blanks is the 12-hour mode";
    EXPECT_EQ(f().Label24.Caption(), "12J");
    EXPECT_EQ(f().Label59.Caption(), " 1");
    EXPECT_EQ(f().Label67.Caption(), " 1");
    EXPECT_EQ(M().sFINDCALL, "XX");
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 10), " 20");
    Form4& picker = form<Form4>();
    EXPECT_FALSE(picker.Visible());
    EXPECT_EQ(picker.Left(), f().Left() + f().Width() + 10);
    EXPECT_EQ(picker.Width(), 2560);
}

// Opened from the postal view: the Rmks2 line keeps the own address the view shows, its index
// label stays hidden, and the card view shows the first Rmks2 preset the opening set.
TEST_F(Opening, fromThePostalView_keepsTheOwnAddressOnTheSenderLine)
{
    startWith(contacts(20), {}, {{14, QStringLiteral("100-0001")}, {15, QString::fromUtf8("東京都千代田区")}, {61, QStringLiteral("Pse QSL")}});
    f().Frame3.setVisible(false);
    ASSERT_TRUE(input->click(f().Command6));
    ASSERT_FALSE(f().Label105.Visible());
    openList();
    ASSERT_TRUE(d().Visible());
    EXPECT_EQ(f().Text11.Text(), QString::fromUtf8("〒100-0001 東京都千代田区"));
    EXPECT_FALSE(f().Label67.Visible());
    ASSERT_TRUE(input->click(f().Command6));
    EXPECT_EQ(f().Text11.Text(), "Pse QSL");
    EXPECT_TRUE(f().Label67.Visible());
}

}  // namespace

namespace {

// A record picked on an older page, then "詳細 List" again: the card, its number box and the
// current record name one record, the list holds every record its labels name, and a correction
// saved from the card writes that record under its own number.
TEST_F(Opening, reopenedAfterAPick_cardNumberBoxAndListAgree_andACorrectionWritesTheRecordShown)
{
    startWith(1200);
    openList();
    ASSERT_TRUE(input->click(d().Command2));  // "D↑": records 200 to 700
    ASSERT_EQ(cell(101, 0).toInt(), 300);
    ASSERT_TRUE(input->clickCell(list(), 101, 1));
    ASSERT_EQ(f().shown.recno, 300);
    const plovane::QslRec newest = fileRecord(1200);

    openList();
    const int onCard = f().shown.recno;
    EXPECT_EQ(M().iRECNO, onCard);
    EXPECT_EQ(f().Text43.Text().toInt(), onCard);
    const int listed = M().iCOL;
    EXPECT_EQ(cell(listed, 0).toInt(), 1200) << "the newest record is listed";
    EXPECT_EQ(d().Label17.Caption(), QStringLiteral("検索範囲 %1-001200").arg(cell(1, 0)));
    EXPECT_EQ(list().TextMatrix(list().Row(), 0).toInt(), onCard) << "the row selected is the record on the card";

    const plovane::QslRec shownBefore = fileRecord(onCard);
    f().Text38.setText(QStringLiteral("QSL rcvd"));
    f().Command14.setVisible(true);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f().Command14));
    EXPECT_EQ(plat::text::TrimWide(fileRecord(onCard).MEMO1), "QSL rcvd");
    EXPECT_EQ(fileRecord(onCard).CALL, shownBefore.CALL);
    if (onCard != 1200) EXPECT_EQ(fileRecord(1200).CALL, newest.CALL) << "the newest record is left alone";
}

}  // namespace

namespace {

// The zone boxes and the time heading name the zone of the time the card shows, also when the
// list opens over the newest record already on the card and shows it no second time.
TEST_F(Opening, reopenedOverTheNewestRecordInUtc_zoneBoxesNameUtc)
{
    std::vector<QslRec> records = contacts(120);
    records.back().TIME = QStringLiteral("03:34U");
    records.back().FLAGS = QStringLiteral("XXCUPJ");
    startWith(records);
    openList();
    ASSERT_TRUE(input->clickCell(list(), 120, 1));  // the newest record picked
    openList();
    ASSERT_EQ(f().shown.recno, 120);
    EXPECT_EQ(f().Text2.Text(), "03:34");
    EXPECT_EQ(f().Check3.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().Check4.Value(), ui::vbChecked);
    EXPECT_EQ(f().Label24.Caption(), "Utc");
}

}  // namespace
