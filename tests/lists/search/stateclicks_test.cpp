// List clicks in the copy and search states: a click collects a cell for the editor's copy
// window, starts the single-column search box under its column, or fills the text search; with
// the text search closed a row click opens its own contact, never a card number beside another.
#include "search_fixture.h"

#include "editor/form11.h"
#include "editor/form15.h"
#include "store/logtables.h"

#include <functional>

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class StateClicks : public ListSearch {
protected:
    void SetUp() override
    {
        ListSearch::SetUp();
        openListMode();
        search();  // the plain listing of the seven records
    }
    Form15& editor() { return form<Form15>(); }
    Form11& copy() { return form<Form11>(); }
    Form20& box() { return form<Form20>(); }
    Form14& ts() { return form<Form14>(); }
    void click(int row, int col) { ASSERT_TRUE(input->clickCell(list(), row, col)); }
    // The editor opened on a listed row's record, then the copy switch ticked.
    void copyState()
    {
        program->runEvent([&] {
            M().sMODE = QStringLiteral("F15");
            bar().GETF15(M().iRECNO = 2);
        });
        ASSERT_TRUE(editor().Visible());
        ASSERT_TRUE(input->click(editor().Check13));
    }
};

TEST_F(StateClicks, copyStateOneCell_copiesColumns6To18Only_andNothingOpens)
{
    copyState();
    click(3, QslCol::MHZ);
    EXPECT_EQ(copy().Text3.Text(), list().TextMatrix(3, QslCol::MHZ));
    EXPECT_EQ(list().FocusRect(), int(ui::flexFocusNone));  // the copy end
    click(4, QslCol::CALL);
    EXPECT_EQ(list().FocusRect(), int(ui::flexFocusLight));  // the plain end: no copy-end settings
    click(5, QslCol::FLAGS);
    int filled = 0;
    for (ui::TextBox* b : copy().boxes()) filled += !b->Text().isEmpty();
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(editor().loaded.recno, 2);
    EXPECT_EQ(recnoOfCell(M().sPKREC), recnoOfCell(list().TextMatrix(5, QslCol::RECNO)));
}

TEST_F(StateClicks, copyStateWholeRow_overwritesAllThirteenBoxes)
{
    copyState();
    ASSERT_TRUE(input->click(copy().Option2));
    for (ui::TextBox* b : copy().boxes()) program->runEvent([&] { b->setText(QStringLiteral("old")); });
    click(6, QslCol::NAME);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(copy().boxes()[size_t(k)]->Text(), list().TextMatrix(6, 6 + k)) << k;
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightWithFocus));
}

TEST_F(StateClicks, singleColumnSearch_cellClickPlacesTheBoxUnderItsColumn)
{
    struct Case {
        int col;
        int offset;  // -1: no box
    };
    const Case cases[] = {{QslCol::QTH1, 8100}, {QslCol::CARDNO, 1400}, {QslCol::MEMO2, 11020}, {QslCol::FLAGS, -1},
                          {QslCol::RECNO, -1}};
    ASSERT_TRUE(input->click(bar().Check1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        program->runEvent([&] { box().Hide(); });
        click(2, c.col);
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")) && editor().Visible());
        if (c.offset < 0) {
            EXPECT_FALSE(box().Visible());
            EXPECT_EQ(box().Text1.Text(), "無 検 索");
            continue;
        }
        EXPECT_TRUE(box().Visible());
        EXPECT_EQ(box().Left(), window().Left() + c.offset);
        EXPECT_EQ(box().Text1.Text(), list().TextMatrix(2, c.col).trimmed());
        EXPECT_EQ(box().Text1.ForeColor(), 0xFF0000u);
        EXPECT_EQ(box().Text1.BackColor(), 0xFFFFC0u);
        EXPECT_EQ(M().sQSLI[141], QStringLiteral(" %1").arg(box().Left()));
        EXPECT_EQ(M().sQSLI[150], " 2");
    }
}

TEST_F(StateClicks, singleColumnSearch_headingClickOnlyShowsTheHeadingText)
{
    ASSERT_TRUE(input->click(bar().Check1));
    const int left = box().Left();
    click(0, QslCol::CARDNO);
    EXPECT_EQ(window().Label4.Caption(), list().TextMatrix(0, QslCol::CARDNO));
    EXPECT_EQ(box().Left(), left);
}

TEST_F(StateClicks, textSearchShown_cellTextGoesIntoItsBoxUnderTheColumn)
{
    ASSERT_TRUE(input->mouseDown(window().Command10));
    ASSERT_TRUE(ts().Visible());
    click(3, QslCol::MEMO2);
    EXPECT_EQ(ts().Left(), window().Left() + 11800);
    click(4, QslCol::QTH1);
    EXPECT_EQ(ts().Left(), window().Left() + 8000);
    EXPECT_EQ(ts().Text1.Text(), list().TextMatrix(4, QslCol::QTH1).trimmed());
    EXPECT_EQ(ts().Label1.Caption(), "------");
    EXPECT_EQ(ts().Label2.Caption(), " # # #");
    click(5, QslCol::LISTNO);
    EXPECT_EQ(ts().Left(), window().Left() + 8000);  // column 0 leaves it where it is
    EXPECT_EQ(M().sMODE, "SSC");
}

// Hiding the text-search window ends its mode as closing it does: "削印" (pressed by the keyboard,
// which sends no mouse press), the spacing toggle, the window's drag label "M" and a heading click
// each leave the list's clicks opening contacts. On the whole list a row click then opens the
// contact, never arming the editor's serial rewrite over the listed rows.
class TextSearchHidden : public StateClicks, public ::testing::WithParamInterface<int> {};

TEST_P(TextSearchHidden, endsItsMode_andARowClickOpensTheContact)
{
    const std::function<bool()> roads[] = {
        [&] { return input->key(bar().Command8, ui::vbKeyReturn); },
        [&] { return input->mouseDown(bar().Label18); },
        [&] { return input->mouseDown(window().Label3, ui::vbRightButton); },
        [&] { return input->clickCell(list(), 0, QslCol::QTH1); },
    };
    ASSERT_TRUE(input->click(bar().Command1));  // "全List"
    ASSERT_TRUE(input->click(bar().Check2));    // all data off: "S検索" can open
    ASSERT_TRUE(input->mouseDown(window().Command10));
    ASSERT_TRUE(ts().Visible());
    ASSERT_EQ(M().sMODE, "SSC");
    ASSERT_TRUE(roads[GetParam()]());
    EXPECT_FALSE(ts().Visible());
    EXPECT_NE(M().sMODE, "SSC");
    // The editor open on another contact with its serial rewrite off, the whole list's heading.
    program->runEvent([&] {
        bar().Show();
        list().setBackColorFixed(0x00FF00);
        window().Label13.setCaption(QStringLiteral("20"));
        bar().GETF15(M().iRECNO = 2);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&editor().Option1, &editor().Option2,
                                                                  &editor().Command12, &editor().Command13})
            c->setEnabled(false);
    });
    click(1, QslCol::CALL);
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form15")) && editor().Visible());
    EXPECT_EQ(editor().loaded.recno, recnoOfCell(list().TextMatrix(1, QslCol::RECNO)));
    EXPECT_FALSE(editor().Command12.Enabled());
    EXPECT_FALSE(editor().Command13.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, TextSearchHidden, ::testing::Range(0, 4));

// "S検索" that opens no window (too many rows a page for the screen) does not begin the mode.
TEST_F(StateClicks, textSearchNotOpened_leavesTheModeAsItWas)
{
    program->runEvent([&] {
        M().sSCREEN = QStringLiteral("1440 X 900");
        window().Label13.setCaption(QStringLiteral("30"));
    });
    const QString before = M().sMODE;
    ASSERT_TRUE(input->mouseDown(window().Command10));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form14")) && ts().Visible());
    EXPECT_EQ(M().sMODE, before);
}

// The text-search state without its window (left over from code that set the mode directly): a
// row click opens its record; a heading click closes the editor and moves the column.
TEST_F(StateClicks, textSearchStateWithoutWindow_rowClickOpensItsRecord_headingClickClosesTheEditor)
{
    program->runEvent([&] { M().sMODE = QStringLiteral("SSC"); });
    click(3, QslCol::CALL);
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form15")) && editor().Visible());
    EXPECT_EQ(editor().loaded.recno, recnoOfCell(list().TextMatrix(3, QslCol::RECNO)));
    click(0, QslCol::QTH1);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")) && editor().Visible());
    // With the columns moved a row click opens nothing, and every listed row stays.
    ASSERT_EQ(list().BackColorFixed(), 0x808080u);
    ASSERT_EQ(list().TextMatrix(0, 0), "RecdNo");
    const int rows = list().Rows();
    ASSERT_EQ(rows, M().iLSTROWS + 1);
    click(2, QslCol::CALL);
    EXPECT_EQ(list().Rows(), rows);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")) && editor().Visible());
}

// In the whole list the card number is never put into an editor that shows another contact:
// the clicked contact is opened.
TEST_F(StateClicks, textSearchClosedOnTheWholeList_opensTheClickedContactWithItsOwnCard)
{
    ASSERT_TRUE(input->mouseDown(window().Command10));
    ASSERT_TRUE(input->click(ts().Command4));
    program->runEvent([&] {
        list().setBackColorFixed(0x00FF00);
        window().Label13.setCaption(QStringLiteral("20"));
        M().sMODE = QStringLiteral("F15");
        bar().GETF15(M().iRECNO = 2);
        M().sMODE = QStringLiteral("SSC");
    });
    click(5, QslCol::CALL);
    const int recno = recnoOfCell(list().TextMatrix(5, QslCol::RECNO));
    EXPECT_EQ(editor().loaded.recno, recno);
    EXPECT_EQ(editor().Text3.Text().trimmed(), list().TextMatrix(5, QslCol::CARDNO).trimmed());
    EXPECT_EQ(M().iRECNO, recno);
    EXPECT_TRUE(editor().Command12.Enabled());
}

}  // namespace
