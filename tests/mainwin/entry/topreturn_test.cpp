// "TOP" from the card view of a started station: the title screen in either layout, the card
// picture drawn again, the contact fields emptied, and the large picture view left first.
#include "card_view_fixture.h"

#include "mainwin/entry/form6.h"
#include "mainwin/form1.h"

#include <QFile>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class TopReturn : public entry_testing::CardView {
protected:
    void SetUp() override
    {
        CardView::SetUp();
        openCard();
    }
    void pressTop() { ASSERT_TRUE(input->click(f().Command3)); }
};

TEST_F(TopReturn, fullLayout_showsTheTitle_emptiesTheContactFieldsButQth2_andKeepsANewCardsMode)
{
    // A new card begun and its date entered, which opens "TOP".
    ASSERT_TRUE(input->click(f().Command5));
    ASSERT_TRUE(input->key(f().Text28, ui::vbKeyReturn));
    ASSERT_EQ(M().sMODE, "HK");
    ASSERT_TRUE(form<Form6>().Visible());
    f().Text33.setText(QStringLiteral("東京都"));
    f().Text34.setText(QStringLiteral("千代田区"));
    f().Text38.setText(QStringLiteral("memo"));
    svc.random.value = 0.5;  // draw 4 of six: design "D"
    svc.dialogs.queueAnswer(ui::vbYes);  // the fields typed on the new card are given up
    pressTop();

    EXPECT_TRUE(f().Frame3.Visible());
    EXPECT_FALSE(f().Frame1.Visible());
    EXPECT_FALSE(f().Frame4.Visible());
    EXPECT_TRUE(f().Frame7.Visible());
    EXPECT_TRUE(f().Timer5.Enabled());
    EXPECT_EQ(f().Width(), 11800);
    EXPECT_EQ(f().Height(), 8160);
    EXPECT_EQ(f().BackColor(), 0x404040u);
    EXPECT_EQ(f().Label73.Caption(), "000012");
    EXPECT_EQ(f().Label65.Caption(), "Mirelka");
    EXPECT_TRUE(f().Timer4.Enabled());
    EXPECT_EQ(f().Label35.Caption(), "D");
    EXPECT_TRUE(f().Picture2.Picture().endsWith(QStringLiteral("JA1ZZZqsl352y4.jpg"))) << f().Picture2.Picture().toStdString();
    EXPECT_EQ(f().Text33.Text(), "");
    EXPECT_EQ(f().Text38.Text(), "");
    EXPECT_EQ(f().Combo1.Text(), "");
    EXPECT_EQ(f().Text34.Text(), "千代田区");
    EXPECT_EQ(program->focused(), &f().Command15);
    EXPECT_EQ(M().sMODE, "HK") << "a card in progress is not cancelled";
    EXPECT_FALSE(form<Form6>().Visible());
    EXPECT_EQ(f().Command25.Caption(), "令 和");
    EXPECT_EQ(item(7), "0024") << "the era button did not name the year";
}

// The title comes back with the calendar button naming the form the watch shows, and an era date
// under the era name the run holds: a Western date chosen before "スタート", an era date drawn
// under a name that "スタート" has since put back to 令和.
TEST_F(TopReturn, calendarButton_namesTheWatchsForm_underTheEraNameHeld)
{
    const struct {
        const char* shown;
        const char* dateAfter;
        const char* weekdayAfter;
        const char* buttonAfter;
    } cases[] = {{"2024-05-01", "2024-05-01", "Wednesday", "西 暦"},
                 {"平成 6年5月1日", "令和 6年5月1日", "水曜日", "令 和"}};
    for (const auto& c : cases) {
        M().sQSLI[4] = QStringLiteral("令和");
        f().Label68.setCaption(QString::fromUtf8(c.shown));
        pressTop();
        EXPECT_EQ(f().Label68.Caption(), c.dateAfter) << c.shown;
        EXPECT_EQ(f().Label111.Caption(), c.weekdayAfter) << c.shown;
        EXPECT_EQ(f().Command25.Caption(), c.buttonAfter) << c.shown;
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        ASSERT_TRUE(input->click(f().Command15));
    }
}

TEST_F(TopReturn, compactLayout_isNarrowAndBlackWithoutTheEntryPanel)
{
    f().Option5.setValue(true);
    f().Command25.setCaption(QStringLiteral("2024"));
    pressTop();
    EXPECT_EQ(item(7), "2024") << "the calendar button named this year";
    EXPECT_EQ(f().Width(), 5900);
    EXPECT_EQ(f().BackColor(), 0x000000u);
    EXPECT_FALSE(f().Frame4.Visible());
    EXPECT_FALSE(f().Check8.Visible());
    EXPECT_TRUE(f().Frame3.Visible());
}

TEST_F(TopReturn, compactLayoutChosenOnTheTitle_thenStart_showsTheNoCardBoxTheSaveReads)
{
    pressTop();
    ASSERT_TRUE(input->click(f().Option5));
    ASSERT_FALSE(f().Check8.Visible());
    svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
    ASSERT_TRUE(input->click(f().Command15));
    ASSERT_TRUE(f().Frame4.Visible());
    EXPECT_TRUE(f().Check8.Visible());
    EXPECT_TRUE(f().Label63.Visible()) << "its label \"Card\"";
    // A new card starts with no card ticked; the user can untick it before the save.
    ASSERT_TRUE(input->click(f().Command5));
    ASSERT_EQ(f().Check8.Value(), ui::vbChecked);
    EXPECT_TRUE(input->click(f().Check8));
    EXPECT_EQ(f().Check8.Value(), ui::vbUnchecked);
}

// "TOP" hides the card face's name box; "スタート" shows the newest record with it and its name, and
// a correction from there keeps the name. "TOP" in the middle of a call search leaves the window
// browsing after "スタート", a new card possible.
TEST_F(TopReturn, thenStart_showsTheCardWithItsName_andBrowses)
{
    ASSERT_TRUE(input->mouseDown(f().Text12));
    f().Text12.setText(QString());
    ASSERT_TRUE(input->typeText(f().Text12, QStringLiteral("ja1ab")));
    ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
    pressTop();
    ASSERT_FALSE(f().Text40.Visible());
    svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
    ASSERT_TRUE(input->click(f().Command15));
    const int newest = M().iRECCNT;
    ASSERT_EQ(f().shownRecord(), newest);
    EXPECT_TRUE(f().Text40.Visible());
    EXPECT_TRUE(f().Label57.Visible());
    EXPECT_FALSE(f().Text40.Text().isEmpty());
    EXPECT_EQ(f().Text40.Text(), f().Text41.Text());
    EXPECT_TRUE(f().Command5.Enabled());
    EXPECT_EQ(f().Command5.Caption(), "新規発行");
    EXPECT_FALSE(f().Command24.Enabled());
}

// Back on the title, the calendar button names the form the watch panel shows: the Western form
// chosen before "スタート" is still shown, and the button says so.
TEST_F(TopReturn, calendarButton_namesTheFormTheWatchPanelShows)
{
    pressTop();
    ASSERT_TRUE(input->click(f().Command25));
    ASSERT_EQ(f().Command25.Caption(), "西 暦");
    const QString shown = f().Label68.Caption();
    openCard();
    pressTop();
    ASSERT_EQ(f().Label68.Caption(), shown);
    EXPECT_EQ(f().Command25.Caption(), "西 暦");
    // Its press then shows the era form, and the button names that.
    ASSERT_TRUE(input->click(f().Command25));
    EXPECT_EQ(f().Command25.Caption(), "令 和");
    EXPECT_TRUE(f().Label68.Caption().startsWith(QStringLiteral("令和")));
}

TEST_F(TopReturn, sixthDraw_keepsThePicture_andAStationWithoutACallGetsTheStartPicture)
{
    const QString shown = f().Picture2.Picture();
    const QString letter = f().Label35.Caption();
    svc.random.value = 0.9;
    pressTop();
    EXPECT_EQ(M().iSLOT, 6);
    EXPECT_EQ(f().Picture2.Picture(), shown);
    EXPECT_EQ(f().Label35.Caption(), letter);

    ASSERT_TRUE(QFile::remove(host(kApp + "JA1ZZZqsl352y2.jpg")));
    svc.random.value = 0.2;  // draw 2, whose picture is gone: the card shown stays
    pressTop();
    EXPECT_EQ(f().Picture2.Picture(), shown);
    EXPECT_EQ(f().Label35.Caption(), letter);

    M().sQSLI[17].clear();
    pressTop();
    EXPECT_TRUE(f().Picture2.Picture().endsWith(QStringLiteral("\\qsl352st1.jpg"))) << f().Picture2.Picture().toStdString();
}

TEST_F(TopReturn, largePictureShown_onlyMovesTheFocusToThePictureSizeButton)
{
    f().Text33.setText(QStringLiteral("東京都"));
    f().Picture2.setHeight(6000);
    pressTop();
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_EQ(program->focused(), &f().Command1);
    EXPECT_EQ(f().Text33.Text(), "東京都");
    EXPECT_TRUE(f().Timer1.Enabled());
}

// The install folder's marker lost during the run: "TOP" names the missing markers as the start
// does and leaves the folders, the layout text and the card screen as they were; before, it took
// the other layout's folders unseen and the next start blamed the disk.
TEST_F(TopReturn, installMarkerGone_namesTheMarkers_andKeepsTheFoldersAndTheCard)
{
    f().Text33.setText(QStringLiteral("東京都"));
    ASSERT_TRUE(QFile::remove(host(kApp + "kousin.jpg")));
    const Module1 before = M();
    const size_t shown = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbOK);
    pressTop();
    ASSERT_EQ(svc.dialogs.shown().size(), shown + 1);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★インストールセットが揃っていません");
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "インストールフォルダの目印 C:\\Program Files (x86)\\PLOVANE\\kousin.jpg も C:\\Program Files\\PLOVANE\\kousin.jpg もありません。\r"
              "カードはこのままにします。インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
              "無いファイルを入れ直します）　Yes（OK) ");
    EXPECT_EQ(M().sBITS, before.sBITS);
    EXPECT_EQ(M().sAPPDIR, before.sAPPDIR);
    EXPECT_EQ(M().sPFDIR, before.sPFDIR);
    EXPECT_EQ(M().sTMPDIR, before.sTMPDIR);
    EXPECT_EQ(item(2), before.sQSLI[2]);
    EXPECT_EQ(M().sAPPDIR, "C:\\Program Files (x86)\\PLOVANE\\");
    EXPECT_TRUE(f().Frame1.Visible()) << "the card screen stays";
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_EQ(f().Text33.Text(), "東京都");

    // The marker back: "TOP" goes to the title screen in the (x86) layout.
    makeFile(kApp + QStringLiteral("kousin.jpg"), QByteArray("marker"));
    svc.dialogs.queueAnswer(ui::vbYes);  // the card's typing is given up
    pressTop();
    EXPECT_EQ(svc.dialogs.shown().size(), shown + 2);
    EXPECT_TRUE(f().Frame3.Visible());
    EXPECT_EQ(M().sBITS, "64");
    EXPECT_EQ(item(2), "64");
}

}  // namespace
