// The please-wait notice put up by the card criterion, its lines and place, and its removal by
// the search; the call-sign prompt's call handed into the bar.
#include "search_fixture.h"

#include "mainwin/entry/form6.h"

using namespace search_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class Notice : public ListSearch {};

// Empty items 135 and 136 put the notice at its default place, offset from the list window by 1200
// down and 3000 across, as the expectations below check.
TEST_F(Notice, cardToggle_showsTheCriteriaAndTheYear_atTheDefaultPlace)
{
    openListMode(searchLog(), {{135, QString()}, {136, QString()}});
    // The year caption is set with a space on each side, and the notice's year line is expected to
    // keep the leading one: " 2015" followed by its suffix.
    program->runEvent([&] { window().Label2.setCaption(QStringLiteral(" 2015 ")); });
    typeCall("ja1ab");
    // A mouse-down on the card label puts the notice up. It is expected to be visible but
    // disabled, with focus left on the bar's search button Command6.
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    Form13& notice = form<Form13>();
    EXPECT_TRUE(notice.Visible());
    EXPECT_FALSE(notice.Enabled());
    EXPECT_EQ(notice.Top(), window().Top() + 1200);
    EXPECT_EQ(notice.Left(), window().Left() + 3000);
    EXPECT_EQ(notice.Label2.Caption(), " 2015年以降表示");
    // The criteria line shows the typed call in capitals and the card toggled to ↓. Each criterion
    // left unused shows as X, the value every test here uses to clear a criterion.
    EXPECT_EQ(notice.Label3.Caption(), "JA1AB X ↓ X X ＝ 検索項目");
    EXPECT_EQ(notice.Label4.Caption(), "交信ファイル検索中お待ち下さい ？");
    EXPECT_EQ(program->focused(), &bar().Command6);
    // The search takes the notice away completely: Form13 is expected to be unloaded, not merely
    // hidden.
    search();
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form13")));
}

TEST_F(Notice, placeFromTheSettings_whenTheyHoldOne)
{
    // When items 135 and 136 hold numbers, they are taken as Top and Left as they stand, not as
    // offsets from the list window.
    openListMode(searchLog(), {{135, QStringLiteral("2000")}, {136, QStringLiteral("3000")}});
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    EXPECT_EQ(form<Form13>().Top(), 2000);
    EXPECT_EQ(form<Form13>().Left(), 3000);
    EXPECT_EQ(form<Form13>().Label3.Caption(), "X X ↓ X X ＝ 検索項目");
}

TEST_F(Notice, cardToggleAfterTheWholeList_namesNoYear)
{
    openListMode(searchLog(), {{135, QString()}, {136, QString()}});
    // Clicking Command1 before the card toggle leaves the notice's year line empty.
    ASSERT_TRUE(input->click(bar().Command1));
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    EXPECT_EQ(form<Form13>().Label2.Caption(), QString());
    EXPECT_EQ(form<Form13>().Label3.Caption(), "X X ↓ X X ＝ 検索項目");
}

TEST_F(Notice, yearPickedUnderTheNotice_renamesItsYearLine)
{
    openListMode(searchLog(), {{135, QString()}, {136, QString()}});
    ASSERT_TRUE(input->click(bar().Command1));
    ASSERT_TRUE(input->click(bar().Check2));
    ASSERT_TRUE(input->click(bar().Check2));
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    // VScroll1's maximum is a year the caption cannot already show, as the next assertion checks.
    // So the renamed line can only come from the scroll made while the notice is up.
    const int year = window().VScroll1.Max();
    ASSERT_NE(window().Label2.Caption(), QString::number(year));
    ASSERT_TRUE(input->scroll(window().VScroll1, year));
    ASSERT_EQ(window().Label2.Caption(), QString::number(year));
    EXPECT_EQ(form<Form13>().Label2.Caption(), u' ' + QString::number(year) + QStringLiteral("年以降表示"));
}

TEST_F(Notice, modeValueClick_takesTheNoticeDown)
{
    openListMode();
    ASSERT_TRUE(input->mouseDown(bar().Label9));
    // A click on the mode value Label11 also unloads the notice, without a search.
    ASSERT_TRUE(input->click(bar().Label11));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form13")));
}

class CallPrompt : public ListSearch {};

TEST_F(CallPrompt, callTypedInThePrompt_reachesTheBarsCallBox_andTheSearchButton)
{
    openListMode();
    // The mouse-down on the bar's Label2 sets sMODE to "F10" before the prompt is shown.
    ASSERT_TRUE(input->mouseDown(bar().Label2));
    ASSERT_EQ(M().sMODE, "F10");
    // The bar and its Command1 and Command11 are disabled and Form6 is shown in one event. The
    // checks below then expect Enter in the prompt to enable them again.
    program->runEvent([&] {
        bar().setEnabled(false);
        bar().Command1.setEnabled(false);
        bar().Command11.setEnabled(false);
        form<Form6>().Show();
    });
    Form6& prompt = form<Form6>();
    // The call is typed with spaces around it and in lower case. This checks that the bar receives
    // it trimmed and in capitals, with the caret after its six characters.
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral(" ja1abc ")));
    ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
    EXPECT_EQ(bar().Text1.Text(), "JA1ABC");
    EXPECT_EQ(bar().Text1.SelStart(), 6);
    EXPECT_EQ(program->focused(), &bar().Command6);
    EXPECT_EQ(M().sSRCHST, "NN");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bar().Command1, &bar().Command2, &bar().Command11, &bar().Command12})
        EXPECT_TRUE(c->Enabled()) << c->name().toStdString();
    EXPECT_TRUE(bar().Enabled());
    search();
    // The search uses the handed-in call, so rows are numbered by place among the hits.
    EXPECT_EQ(rows(), lines({"000001   JA1ABC", "000002 ↓JA1ABC/1", "000003 ↓JA1ABC"}));
}

}  // namespace
