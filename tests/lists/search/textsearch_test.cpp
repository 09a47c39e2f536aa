// "S検索": the window opened under a list filled without criteria, the exact and contained
// searches over the shown cells with their hit lines, and a picked line selecting its row.
#include "search_fixture.h"

#include "platform/text/vbstring.h"
#include "store/logtables.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class TextSearchOn : public ListSearch {
protected:
    void open() { ASSERT_TRUE(input->mouseDown(window().Command10)); }
    void enter(const char* text)
    {
        ASSERT_TRUE(input->mouseDown(ts().Text1));
        program->runEvent([&] { ts().Text1.setText(QString()); });
        ASSERT_TRUE(input->typeText(ts().Text1, QString::fromUtf8(text)));
    }
    Form14& ts() { return form<Form14>(); }
};

class TextSearch : public TextSearchOn {
protected:
    void SetUp() override
    {
        TextSearchOn::SetUp();
        openListMode();
        search();  // the plain listing of the seven records
    }
};

TEST_F(TextSearch, opensUnderTheListWindow_withItsPrompt)
{
    open();
    EXPECT_TRUE(ts().Visible());
    EXPECT_EQ(ts().Top(), window().Height() + bar().Height() + 10);
    EXPECT_EQ(ts().Left(), window().Left());
    EXPECT_EQ(ts().Height(), 2400);
    EXPECT_EQ(ts().Text1.Text(), "検索文字入力");
    EXPECT_EQ(ts().Label11.Caption(), "No    RecNo  CardNo ↓ CALL");
    EXPECT_EQ(program->focused(), &ts().Text1);
    EXPECT_EQ(M().iSRCHKIND, 2);
    EXPECT_EQ(M().sMODE, "SSC");
    open();
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form14")));
    EXPECT_TRUE(window().Label4.Visible());
}

TEST_F(TextSearch, opensNothing_withACriterionSet_orTooManyRowsForTheScreen)
{
    typeCall("JA1AB");
    open();
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form14")));
    EXPECT_EQ(M().sSRCHST, "NN");
}

TEST_F(TextSearch, rowsPerPageLimit_byScreen)
{
    struct Case {
        const char* screen;
        const char* rows;
        bool opens;
    };
    const Case cases[] = {{"1440 X 900", "30", false}, {"1440 X 900", "20", true}, {"1920 X 1080", "30", true},
                          {"1920 X 1080", "40", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.rows);
        program->runEvent([&] {
            M().sSCREEN = QString::fromLatin1(c.screen);
            window().Label13.setCaption(QString::fromLatin1(c.rows));
        });
        open();
        EXPECT_EQ(program->isLoaded(QStringLiteral("Form14")) && ts().Visible(), c.opens);
        if (!c.opens && QByteArray(c.screen) == "1440 X 900") EXPECT_EQ(window().Label13.BackColor(), 0xC0C0FFu);
        program->runEvent([&] { program->Unload(QStringLiteral("Form14")); });
    }
}

TEST_F(TextSearch, exactSearch_equalsTheTrimmedCell_markAndCaseCount)
{
    open();
    enter("ja1abc");
    ASSERT_TRUE(input->key(ts().Text1, ui::vbKeyReturn));
    EXPECT_EQ(ts().Text1.Text(), "JA1ABC");
    EXPECT_EQ(program->focused(), &ts().Command1);
    ASSERT_TRUE(input->click(ts().Command1));
    ASSERT_EQ(ts().List1.ListCount(), 1);
    EXPECT_EQ(ts().List1.List(0), "00001 000002 000002   JA1ABC      20/06/10   10:02");
    EXPECT_EQ(ts().Label1.Caption(), "検文数   1 件");
    EXPECT_EQ(ts().Label2.Caption(), "000002");
    EXPECT_EQ(ts().Label8.Caption(), "000002");
    EXPECT_EQ(list().Row(), 2);
}

TEST_F(TextSearch, containedSearch_linesPerMatchingCell_literalText)
{
    open();
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"JA1ABC", lines({"00001 000002 000002   JA1ABC", "00002 000003 000003 ↓JA1ABC/1", "00003 000004 000004 ↓JA1ABC"})},
        {"[1]?", lines({"00001 000003 000003 ↓JA1ABC/1"})},
        {"A*B", lines({"00001 000001 000001 ↓JA1AB"})},
        // Several cells of a row: a line each, rows in list order.
        {"7", lines({"00001 000001 000001 ↓JA1AB", "00002 000001 000001 ↓JA1AB", "00003 000002 000002   JA1ABC",
                     "00004 000003 000003 ↓JA1ABC/1", "00005 000004 000004 ↓JA1ABC", "00006 000005 000005   JH1XYZ",
                     "00007 000005 000005   JH1XYZ", "00008 000006 000006 ↓JA1AB", "00009 000006 000006 ↓JA1AB",
                     "00010 000007 000007   7J1ABC", "00011 000007 000007   7J1ABC", "00012 000007 000007   7J1ABC",
                     "00013 000007 000007   7J1ABC", "00014 000007 000007   7J1ABC"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enter(c.text);
        ASSERT_TRUE(input->click(ts().Command3));
        EXPECT_EQ(ts().List1.items(), c.lines);
        EXPECT_EQ(ts().Label1.Caption(), QStringLiteral("検文数   %1 件").arg(c.lines.size()));
    }
}

// The box takes kana input: a call or number typed, or put in, in full-width finds what its
// half-width text finds, in both searches.
TEST_F(TextSearch, fullWidthText_findsWhatItsHalfWidthFinds)
{
    open();
    struct Case {
        const char* text;
        bool typed;
        bool contained;
        QStringList lines;
    };
    const Case cases[] = {
        {"ｊａ１ａｂｃ", true, false, lines({"00001 000002 000002   JA1ABC      20/06/10   10:02"})},
        {"ＪＡ１ＡＢＣ", false, false, lines({"00001 000002 000002   JA1ABC      20/06/10   10:02"})},
        {"ＪＡ１ＡＢＣ", true, true, lines({"00001 000002 000002   JA1ABC", "00002 000003 000003 ↓JA1ABC/1", "00003 000004 000004 ↓JA1ABC"})},
        {"［１］？", false, true, lines({"00001 000003 000003 ↓JA1ABC/1"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.typed) {
            enter(c.text);
            if (!c.contained) ASSERT_TRUE(input->key(ts().Text1, ui::vbKeyReturn));
        } else {
            ASSERT_TRUE(input->mouseDown(ts().Text1));
            program->runEvent([&] { ts().Text1.setText(QString::fromUtf8(c.text)); });
        }
        ASSERT_TRUE(input->click(c.contained ? ts().Command3 : ts().Command1));
        EXPECT_EQ(ts().List1.items(), c.lines);
    }
}

TEST_F(TextSearch, containedSearch_withoutHit_saysSo)
{
    open();
    enter("ZZZ");
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(ts().Command3));
    EXPECT_EQ(ts().Label1.Caption(), "検文数 無し");
    EXPECT_EQ(ts().Label2.Caption(), " * * * ");
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "　該当なし。");
}

// A criterion typed into the bar while the window is open fills no list: the exact search still
// searches the list shown and finds what it holds, as the contained search does.
TEST_F(TextSearch, exactSearch_afterACriterionTypedIntoTheBar_searchesTheListShown)
{
    open();
    typeCall("JH1");
    ASSERT_EQ(M().sSRCHST, "NN");
    enter("JA1ABC");
    ASSERT_TRUE(input->click(ts().Command1));
    ASSERT_EQ(ts().List1.ListCount(), 1);
    EXPECT_EQ(ts().List1.List(0), "00001 000002 000002   JA1ABC      20/06/10   10:02");
    EXPECT_EQ(ts().Label1.Caption(), "検文数   1 件");
    EXPECT_EQ(list().Row(), 2);
}

TEST_F(TextSearch, pickedLine_makesItsRowCurrent)
{
    open();
    enter("JA1ABC");
    ASSERT_TRUE(input->click(ts().Command3));
    ASSERT_TRUE(input->pick(ts().List1, 1));
    ASSERT_TRUE(input->key(ts().List1, ui::vbKeyReturn));
    EXPECT_EQ(list().Row(), 3);
    EXPECT_EQ(ts().Label7.Caption(), "選択局番");
    EXPECT_EQ(ts().Label2.Caption(), "000003");
    EXPECT_EQ(item(125), "000003");
}

// One press on a hit line picks that line, as Enter on it does: the first press after the search,
// then a press on another line, each select the row of the line pressed.
TEST_F(TextSearch, onePressOnALine_picksThatLine)
{
    open();
    enter("JA1ABC");
    ASSERT_TRUE(input->click(ts().Command3));
    ASSERT_GE(ts().List1.ListCount(), 2);
    for (const int line : {1, 0}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(input->pick(ts().List1, line));
        const QString record = plat::text::Trim(plat::text::Mid(ts().List1.List(line), 7, 6));
        EXPECT_EQ(ts().Label2.Caption(), record);
        EXPECT_EQ(item(125), record);
        EXPECT_EQ(list().TextMatrix(list().Row(), QslCol::RECNO), record);
    }
}

// On a list numbered by place (a single-column result) column 0 holds the row's place, while the
// exact search's line carries the record number and the contained search's the place: a picked
// line selects the row that shows its hit, and the pick keeps that row's record number.
TEST_F(TextSearch, pickedLine_onAListNumberedByPlace_selectsTheRowOfTheHit)
{
    struct Case {
        const char* name;
        bool contained;
        int line;
        int row;
        const char* record;
    };
    const Case cases[] = {
        {"exact, first hit", false, 0, 1, "000002"},
        {"exact, second hit", false, 1, 2, "000004"},
        {"contained, second hit", true, 1, 2, "000004"},
    };
    // Band 144 exactly: records 2 and 4, in rows 1 and 2.
    ASSERT_TRUE(input->click(bar().Check1));
    ASSERT_TRUE(input->clickCell(list(), 1, QslCol::MHZ));
    ASSERT_TRUE(input->mouseDown(form<Form20>().Text1));
    ASSERT_TRUE(input->typeText(form<Form20>().Text1, QStringLiteral("144")));
    ASSERT_TRUE(input->click(form<Form20>().Option1));
    search();
    ASSERT_EQ(rows(), lines({"000001   JA1ABC", "000002 ↓JA1ABC"}));
    ASSERT_EQ(list().TextMatrix(0, 0), "ListNo");
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter("144");
        ASSERT_TRUE(input->click(c.contained ? ts().Command3 : ts().Command1));
        ASSERT_EQ(ts().List1.ListCount(), 2);
        program->runEvent([&] { list().setRow(c.row == 1 ? 2 : 1); });
        ASSERT_TRUE(input->pick(ts().List1, c.line));
        ASSERT_TRUE(input->key(ts().List1, ui::vbKeyReturn));
        EXPECT_EQ(list().Row(), c.row);
        EXPECT_EQ(list().TextMatrix(list().Row(), QslCol::RECNO), c.record);
        EXPECT_EQ(item(125), c.record);
        EXPECT_EQ(ts().Label7.Caption(), "選択局番");
    }
}

// The pick looks at every row of the list, not only as many rows as the scan size names: on a
// whole list of 600 contacts kept after the all-data switch is turned off, the size box reads
// 500, and a hit below row 500 is selected all the same.
TEST_F(TextSearchOn, pickedLine_belowTheScanSize_isSelected)
{
    std::vector<QslRec> log;
    for (int n = 1; n <= 600; ++n) {
        QslRec r = searchLog()[4];
        r.CALL = QStringLiteral("JR%1").arg(n);
        r.CARDNO = sixDigits(n);
        log.push_back(r);
    }
    openListMode(log);
    ASSERT_TRUE(input->click(bar().Command1));  // "全List"
    ASSERT_TRUE(input->click(bar().Check2));    // all data off: "S検索" can open
    ASSERT_EQ(list().Rows(), 601);
    open();
    ASSERT_EQ(bar().Text3.Text(), "500");
    enter("JR573");
    ASSERT_TRUE(input->click(ts().Command1));
    ASSERT_EQ(ts().List1.ListCount(), 1);
    program->runEvent([&] { list().setRow(1); });
    ASSERT_TRUE(input->pick(ts().List1, 0));
    ASSERT_TRUE(input->key(ts().List1, ui::vbKeyReturn));
    EXPECT_EQ(list().Row(), 573);
    EXPECT_EQ(item(125), "000573");
    EXPECT_EQ(ts().Label7.Caption(), "選択局番");
    EXPECT_EQ(ts().Label2.Caption(), "000573");
}

// "削印" only hides the window and lists other rows; opened again, the window holds no hit line
// of the list it was last opened over.
TEST_F(TextSearch, openedAgainAfterTheDeletedList_showsNoHitOfTheListBefore)
{
    open();
    enter("JA1ABC");
    ASSERT_TRUE(input->click(ts().Command1));
    ASSERT_EQ(ts().List1.ListCount(), 1);
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(bar().Command8));
    ASSERT_FALSE(ts().Visible());
    open();
    ASSERT_TRUE(ts().Visible());
    EXPECT_EQ(ts().List1.ListCount(), 0);
}

TEST_F(TextSearch, listButton_showsAndHidesTheHitList)
{
    open();
    ASSERT_TRUE(input->click(ts().Command2));
    EXPECT_EQ(ts().Height(), 4100);
    EXPECT_EQ(ts().Label4.Caption(), "LIST内の全セル検索表示");
    ASSERT_TRUE(input->click(ts().Command2));
    EXPECT_EQ(ts().Height(), 2400);
}

TEST_F(TextSearch, criteriaSearchButton_whileOpen_onlyEnds)
{
    open();
    const QStringList before = rows();
    typeCall("JA1AB");
    svc.dialogs.queueAnswer(ui::vbOK);
    search();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(svc.dialogs.shown().back().title, " 検索エンジン ") << "it says why the list stays";
}

// A name or an address written in full-width is found by the text a click on its cell puts into
// the box (which the search narrows), and by the same text typed in half-width.
TEST_F(TextSearchOn, fullWidthCell_isFoundByItsClickedOrHalfWidthText)
{
    std::vector<QslRec> log = searchLog();
    log[4].QTH1 = QStringLiteral("千代田区１－２");
    log[1].QTH2 = QStringLiteral("港町１-２");
    log[6].QTH2 = QStringLiteral("Ｎiｓhi町");
    openListMode(log);
    search();
    open();
    struct Case {
        const char* what;
        int clickedRow;  // 0: the text typed
        const char* typed;
        bool contained;
        QStringList lines;
    };
    const Case cases[] = {
        {"clicked, exact", 5, nullptr, false, lines({"00001 000005 000005   JH1XYZ      23/02/02   10:05"})},
        {"clicked, contained", 5, nullptr, true, lines({"00001 000005 000005   JH1XYZ"})},
        {"half-width typed, exact", 0, "千代田区1-2", false, lines({"00001 000005 000005   JH1XYZ      23/02/02   10:05"})},
        {"half-width piece typed, contained", 0, "区1-", true, lines({"00001 000005 000005   JH1XYZ"})},
        {"widths mixed in the cell, contained", 0, "1-2", true, lines({"00001 000002 000002   JA1ABC", "00002 000005 000005   JH1XYZ"})},
        {"letters, widths mixed in the cell, contained", 0, "Nishi", true, lines({"00001 000007 000007   7J1ABC"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.clickedRow > 0) ASSERT_TRUE(input->clickCell(list(), c.clickedRow, QslCol::QTH1));
        else enter(c.typed);
        ASSERT_TRUE(input->click(c.contained ? ts().Command3 : ts().Command1));
        EXPECT_EQ(ts().List1.items(), c.lines);
    }
}

}  // namespace
