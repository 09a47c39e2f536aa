// The single-column search: the switch and its refusals, the box and its controls, and the
// search of one column exact or contained, with its result labels.
#include "search_fixture.h"

#include "store/logtables.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class SingleColumn : public ListSearch {
protected:
    void SetUp() override
    {
        ListSearch::SetUp();
        openListMode(records());
        search();  // the plain listing, so that a column can be pointed at
    }
    virtual std::vector<QslRec> records() { return searchLog(); }
    // The switch ticked, then the column to search chosen by a click on one of its cells.
    void switchOnOver(int col)
    {
        ASSERT_TRUE(input->click(bar().Check1));
        ASSERT_TRUE(input->clickCell(list(), 1, col));
    }
    void enterText(const char* text)
    {
        ASSERT_TRUE(input->mouseDown(box().Text1));
        program->runEvent([&] { box().Text1.setText(QString()); });
        ASSERT_TRUE(input->typeText(box().Text1, QString::fromUtf8(text)));
        ASSERT_TRUE(input->key(box().Text1, ui::vbKeyReturn));
    }
    Form20& box() { return form<Form20>(); }
};

TEST_F(SingleColumn, tick_locksTheCriteria_andShowsTheBoxUnderTheListWindow)
{
    ASSERT_TRUE(input->click(bar().Check1));
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(box().Top(), bar().Height() + window().Height());
    EXPECT_EQ(box().Left(), bar().Left() + 9000);
    EXPECT_EQ(box().Text1.Text(), "検索文字入力");
    EXPECT_TRUE(box().Option1.Value());
    EXPECT_EQ(list().BackColorFixed(), 0x808000u);
    EXPECT_EQ(list().ForeColorFixed(), 0xFFFFFFu);
    EXPECT_FALSE(bar().Text1.Enabled());
    EXPECT_EQ(bar().Check2.Value(), int(ui::vbChecked));
    EXPECT_EQ(bar().Text3.Text(), " 7");
}

TEST_F(SingleColumn, tickWith40RowsAPage_isRefused_andResetsTheCriteria)
{
    program->runEvent([&] { window().Label13.setCaption(QStringLiteral("40")); });
    ASSERT_TRUE(input->click(bar().Check1));
    EXPECT_EQ(bar().Check1.Value(), int(ui::vbUnchecked));
    EXPECT_TRUE(bar().Text1.Enabled());
    EXPECT_EQ(bar().Text1.Text(), "X");
    EXPECT_EQ(bar().Text3.Text(), "500");
    EXPECT_EQ(list().BackColorFixed(), 0xFFFF00u);
    EXPECT_FALSE(window().Check1.Enabled());
    EXPECT_EQ(M().sMODE2, "ListNo");
}

TEST_F(SingleColumn, searchesOneColumn_exactOrContained)
{
    struct Case {
        const char* name;
        int col;
        const char* text;
        bool contained;
        QStringList expected;
    };
    const Case cases[] = {
        {"band exact", QslCol::MHZ, "144", false, lines({"000001   JA1ABC", "000002 ↓JA1ABC"})},
        {"band contained", QslCol::MHZ, "20", true, lines({"000001   7J1ABC"})},
        {"call contained, case ignored", QslCol::CALL, "c/1", true, lines({"000001 ↓JA1ABC/1"})},
        {"address with pattern characters", QslCol::QTH1, "[1]?", false, lines({"000001 ↓JA1ABC/1"})},
        {"star contained", QslCol::QTH1, "*", true, lines({"000001 ↓JA1AB"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switchOnOver(c.col);
        enterText(c.text);
        if (!c.contained) ASSERT_TRUE(input->click(box().Option1));
        search();
        EXPECT_EQ(rows(), c.expected);
        EXPECT_EQ(bar().Label7.Caption(), QString::number(c.expected.size()));
        EXPECT_EQ(bar().Check1.Value(), int(ui::vbUnchecked));
        EXPECT_EQ(list().BackColorFixed(), 0x808000u);
        EXPECT_EQ(bar().Frame3.Caption(), " 全検索結果 ");
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form20")) && box().Visible());
    }
}

// The box takes kana input: a call or number typed, or put in, in full-width finds what its
// half-width text finds.
TEST_F(SingleColumn, fullWidthText_findsWhatItsHalfWidthFinds)
{
    struct Case {
        const char* name;
        int col;
        const char* text;
        bool typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"call typed", QslCol::CALL, "ｃ／１", true, lines({"000001 ↓JA1ABC/1"})},
        {"band typed", QslCol::MHZ, "２０", true, lines({"000001   7J1ABC"})},
        {"call put in without keys", QslCol::CALL, "ＪＨ１", false, lines({"000001   JH1XYZ"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switchOnOver(c.col);
        if (c.typed) {
            enterText(c.text);
        } else {
            ASSERT_TRUE(input->mouseDown(box().Text1));
            program->runEvent([&] { box().Text1.setText(QString::fromUtf8(c.text)); });
        }
        search();
        EXPECT_EQ(rows(), c.expected);
    }
}

// A name or an address written in full-width is found by the text a click on its cell puts into
// the box (which the search narrows), and by the same text typed in half-width.
class SingleColumnOverWideCells : public SingleColumn {
protected:
    std::vector<QslRec> records() override
    {
        std::vector<QslRec> log = searchLog();
        log[4].QTH1 = QStringLiteral("千代田区１－２");
        return log;
    }
};

TEST_F(SingleColumnOverWideCells, fullWidthCell_isFoundByItsClickedOrHalfWidthText)
{
    struct Case {
        const char* what;
        const char* typed;  // nullptr: the text the click put into the box
        bool contained;
    };
    const Case cases[] = {{"clicked, exact", nullptr, false}, {"half-width typed, exact", "千代田区1-2", false},
                          {"half-width piece typed, contained", "区1-", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        search();  // the plain listing again
        ASSERT_EQ(list().Rows(), 8);
        ASSERT_TRUE(input->click(bar().Check1));
        ASSERT_TRUE(input->clickCell(list(), 5, QslCol::QTH1));
        if (c.typed) enterText(c.typed);
        ASSERT_TRUE(input->click(c.contained ? box().Option2 : box().Option1));
        search();
        EXPECT_EQ(rows(), lines({"000001   JH1XYZ"}));
    }
}

// The column searched is the one whose cell put the box under it and its text into the box:
// neither a column the pointer crosses on its way to "再 検 索" nor a heading clicked meanwhile.
TEST_F(SingleColumn, searchesTheColumnItsCellWasClickedIn_notOneThePointerCrossedOrAHeadingClicked)
{
    struct Case {
        const char* name;
        bool headingClicked;
    };
    const Case cases[] = {{"pointer crossed the name column", false}, {"name heading clicked", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switchOnOver(QslCol::MHZ);
        enterText("144");
        ASSERT_TRUE(input->click(box().Option1));
        if (c.headingClicked) ASSERT_TRUE(input->clickCell(list(), 0, QslCol::NAME));
        ASSERT_TRUE(input->mouseMoveCell(list(), 3, QslCol::NAME, 0));
        search();
        EXPECT_EQ(rows(), lines({"000001   JA1ABC", "000002 ↓JA1ABC"}));
    }
}

TEST_F(SingleColumn, result_labelsCountAndDateOfTheLastHit)
{
    switchOnOver(QslCol::MHZ);
    enterText("144");
    ASSERT_TRUE(input->click(box().Option1));
    search();
    EXPECT_EQ(bar().Label7.Caption(), "2");
    EXPECT_EQ(bar().Label8.Caption(), "22/08/20");
    EXPECT_EQ(window().Label9.Caption(), "000001");
    EXPECT_EQ(window().Label5.Caption(), "000002");
    EXPECT_EQ(window().Label6.Caption(), " List No ");
}

TEST_F(SingleColumn, noHit_keepsTheSwitchOn)
{
    switchOnOver(QslCol::MHZ);
    enterText("999");
    search();
    EXPECT_EQ(list().Rows(), 1);
    EXPECT_EQ(bar().Label8.Caption(), "記 録 無");
    EXPECT_EQ(window().Label18.Caption(), " 記 録 無 ");
    EXPECT_EQ(window().Label9.Caption(), "000000");
    EXPECT_EQ(window().Label5.Caption(), "000000");
    EXPECT_EQ(bar().Check1.Value(), int(ui::vbChecked));
}

TEST_F(SingleColumn, noText_saysSo_unticks_andLeavesNoRows)
{
    switchOnOver(QslCol::MHZ);
    // The click put the cell's band into the box; a press in the box of the band column empties it.
    EXPECT_EQ(box().Text1.Text(), list().TextMatrix(1, QslCol::MHZ));
    ASSERT_TRUE(input->mouseDown(box().Text1));
    search();
    EXPECT_EQ(window().Label18.Caption(), "検 索 文 字 入力 無");
    EXPECT_EQ(bar().Check1.Value(), int(ui::vbUnchecked));
    EXPECT_EQ(list().Rows(), 1);
}

// A column the search cannot read is refused with a message, never answered with "記録無": the
// number columns, and the card number, date, time, report, mode and postal-code columns.
TEST_F(SingleColumn, columnsItCannotRead_areRefusedWithAMessage_andTheListAndBoxStay)
{
    const int columns[] = {QslCol::LISTNO, QslCol::CARDNO, QslCol::DATE, QslCol::TIME, QslCol::HRS, QslCol::MRS,
                           QslCol::MODE, QslCol::POSTAL, QslCol::FLAGS, QslCol::RECNO};
    for (int col : columns) {
        SCOPED_TRACE(col);
        program->runEvent([&] { bar().Check1.setValue(ui::vbUnchecked); });
        search();
        ASSERT_EQ(list().Rows(), 8);
        switchOnOver(col);
        if (col == QslCol::MODE) enterText("FM");
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        search();
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
        EXPECT_EQ(svc.dialogs.shown().back().title, " 検索エンジン ");
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QStringLiteral("この列は単列検索できません。")));
        EXPECT_TRUE(list().Visible());
        EXPECT_EQ(list().Rows(), 8);
        EXPECT_NE(window().Label18.Caption(), " 記 録 無 ");
        EXPECT_EQ(bar().Check1.Value(), int(ui::vbChecked));
        EXPECT_TRUE(program->isLoaded(QStringLiteral("Form20")) && box().Visible());
    }
}

// The band column's box is typed afresh on a press; a box standing under another column keeps
// the text typed into it, also after the band heading was clicked.
TEST_F(SingleColumn, pressInTheBox_emptiesItOnlyUnderTheBandColumn)
{
    switchOnOver(QslCol::NAME);
    enterText("YAMADA");
    ASSERT_TRUE(input->clickCell(list(), 0, QslCol::MHZ));
    ASSERT_TRUE(input->mouseDown(box().Text1));
    EXPECT_EQ(box().Text1.Text(), "YAMADA");
}

TEST_F(SingleColumn, boxControls)
{
    switchOnOver(QslCol::MHZ);
    ASSERT_TRUE(input->mouseDown(box().Text1));
    EXPECT_TRUE(box().Option2.Value());
    EXPECT_EQ(box().Text1.Text(), "");
    ASSERT_TRUE(input->typeText(box().Text1, QStringLiteral("  ssb ")));
    ASSERT_TRUE(input->key(box().Text1, ui::vbKeyReturn));
    EXPECT_EQ(box().Text1.Text(), "SSB");
    EXPECT_EQ(program->focused(), &bar().Command6);
    ASSERT_TRUE(input->click(box().Command1));
    EXPECT_EQ(bar().Check1.Value(), int(ui::vbUnchecked));
    EXPECT_FALSE(program->loadedForm(QStringLiteral("Form20")) && box().Visible());
    EXPECT_EQ(list().BackColorFixed(), 0x808000u);
    EXPECT_EQ(bar().Text1.Text(), "X");
}

}  // namespace
