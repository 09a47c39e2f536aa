// "Help B" on a started station: the help picture over the window and the card view brought back.
#include "card_view_fixture.h"

#include <QFile>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class PictureHelp : public entry_testing::CardView {
protected:
    bool pictureIs(const char* name) { return f().Picture2.Picture().endsWith(QString::fromUtf8(name)); }
};

TEST_F(PictureHelp, twoPresses_showTheHelpOverAWideWindow_thenTheCardWithItsDesign)
{
    openCard();
    f().Label35.setCaption(QStringLiteral("C"));
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_FALSE(f().Frame1.Visible());
    EXPECT_FALSE(f().Frame4.Visible());
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_TRUE(pictureIs("PLOVANE\\QSLHELPb.jpg")) << f().Picture2.Picture().toStdString();
    EXPECT_EQ(f().Picture2.Top(), 100);
    EXPECT_EQ(f().Picture2.Left(), 60);
    EXPECT_EQ(f().Picture2.BorderStyle, 0);
    EXPECT_EQ(f().Width(), 19800);
    EXPECT_EQ(f().Height(), 10100);
    for (ui::Control* c : {(ui::Control*)&f().Command2, (ui::Control*)&f().Command27, (ui::Control*)&f().Label35,
                           (ui::Control*)&f().Line3})
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_FALSE(f().Command28.Enabled());
    EXPECT_FALSE(f().Command29.Enabled());
    // Not drawn, disabled, over the picture.
    EXPECT_FALSE(f().Command28.Visible());
    EXPECT_FALSE(f().Command29.Visible());
    for (ui::Control* c : {(ui::Control*)&f().Command23, (ui::Control*)&f().Command30, (ui::Control*)&f().Check13,
                           (ui::Control*)&f().Check14})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString() << " stays";

    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_TRUE(f().Frame4.Visible());
    EXPECT_TRUE(pictureIs("JA1ZZZqsl352y3.jpg")) << f().Picture2.Picture().toStdString();
    EXPECT_EQ(f().Label35.Caption(), "C");
    EXPECT_TRUE(f().Label35.Visible());
    EXPECT_EQ(f().Picture2.Top(), 240);
    EXPECT_EQ(f().Picture2.Left(), 6360);
    EXPECT_EQ(f().Picture2.BorderStyle, 1);
    EXPECT_EQ(f().Width(), 12100);
    EXPECT_EQ(f().Height(), 10100) << "the help's height is kept";
    EXPECT_TRUE(f().Command28.Enabled());
    EXPECT_TRUE(f().Command29.Enabled());
    EXPECT_TRUE(f().Command28.Visible());
    EXPECT_TRUE(f().Command29.Visible());
    EXPECT_FALSE(f().Command18.Enabled());
    EXPECT_TRUE(f().Option2.Visible());
}

// The hit list of a call search would lie under the help picture: it steps aside while the help
// is shown and comes back with the card.
TEST_F(PictureHelp, hitListOfASearch_stepsAsideForTheHelp_andComesBack)
{
    openCard();
    ASSERT_TRUE(input->mouseDown(f().Text12));
    f().Text12.setText(QString());
    ASSERT_TRUE(input->typeText(f().Text12, QStringLiteral("ja1ab")));
    ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
    ui::Form* hits = program->loadedForm(QStringLiteral("Form5"));
    ASSERT_TRUE(hits && hits->Visible()) << "the search lists its hits";
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_FALSE(f().Frame1.Visible()) << "the help is shown";
    EXPECT_FALSE(hits->Visible());
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_TRUE(hits->Visible());
}

TEST_F(PictureHelp, pressOnTheTitleScreen_opensTheCardView_andAnUnknownDesignBecomesA)
{
    ASSERT_TRUE(f().Frame3.Visible());
    f().Label35.setCaption(QStringLiteral("?"));
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_TRUE(f().Frame4.Visible());
    EXPECT_EQ(f().Label35.Caption(), "A");
    EXPECT_TRUE(pictureIs("JA1ZZZqsl352y1.jpg")) << f().Picture2.Picture().toStdString();
    EXPECT_TRUE(f().Command15.Enabled());
    EXPECT_EQ(f().Height(), f().Command27.Caption() == u"D↑" ? 10040 : 9150)
        << "the title screen's height would cut the card view's lower rows off";
}

// The title screen's watch panel stands where the entry panel's date, time, report, band, mode and
// call boxes are: the card view brought back from it leaves it hidden, after the start and after
// "TOP" alike.
class PictureHelpOnTheTitleScreen : public PictureHelp, public ::testing::WithParamInterface<bool> {};

TEST_P(PictureHelpOnTheTitleScreen, leavesTheWatchOffTheEntryPanel)
{
    if (GetParam()) {
        openCard();
        ASSERT_TRUE(input->click(f().Command3));
        ASSERT_TRUE(f().Frame3.Visible());
    }
    ASSERT_TRUE(f().Frame7.Visible());
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_TRUE(f().Frame4.Visible());
    EXPECT_FALSE(f().Frame7.Visible());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, PictureHelpOnTheTitleScreen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "afterTop" : "afterTheStart"; });

// "TOP" empties the card's fields; "Help B" on the title screen brings the card view back. It
// shows the record its number box names whole, as browsing does, and a change typed on it is
// asked about before a browse drops it: a card half emptied under that number took typing that
// no save could store and that the next browse dropped without a word.
TEST_F(PictureHelp, cardViewBackAfterTop_showsTheRecordItNamesWhole_andHoldsTyping)
{
    openCard();
    input->mouseDown(f().Text43);
    ASSERT_TRUE(input->typeText(f().Text43, QStringLiteral("3")));
    ASSERT_TRUE(input->key(f().Text43, ui::vbKeyReturn));
    ASSERT_TRUE(input->click(f().Command3));
    ASSERT_TRUE(f().Frame3.Visible());
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_TRUE(f().Frame4.Visible());
    EXPECT_EQ(f().Text43.Text(), "000003");
    EXPECT_EQ(f().Text12.Text(), contact(3).CALL);
    EXPECT_EQ(f().Text40.Text(), contact(3).NAME);
    EXPECT_EQ(f().Text33.Text(), contact(3).QTH1);
    EXPECT_EQ(f().Combo1.Text().trimmed(), contact(3).MHZ.trimmed());
    EXPECT_EQ(f().Text30.Text(), "599");

    ASSERT_TRUE(input->typeText(f().Text38, QStringLiteral("memo")));
    const auto asked = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);  // the correction is kept
    ASSERT_TRUE(input->mouseDown(f().Option2));
    ASSERT_EQ(svc.dialogs.shown().size(), asked + 1) << "the typed memo is not dropped without a question";
    EXPECT_EQ(f().Text38.Text(), "memo");
    EXPECT_EQ(f().Text43.Text(), "000003");
}

// A help picture whose bytes hold no picture would show an empty window without a word: it is
// named, with what to do, and the card stays.
TEST_F(PictureHelp, damagedHelpPicture_isSaid_andTheCardStays)
{
    openCard();
    makeFile(kApp + QStringLiteral("QSLHELPb.jpg"), QByteArray(2048, '\x93'));
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★ヘルプの画像");
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "C:\\Program Files (x86)\\PLOVANE\\QSLHELPb.jpg が壊れていて、画像として読めません。\r"
              "この名前のファイルを除けてから、インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
              "無いファイルを入れ直します）　Yes（OK) ");
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_FALSE(pictureIs("QSLHELPb.jpg"));
}

// Without any install marker "Help B" names the missing markers and keeps the card and the
// folders; from the help picture it brings the card back on the folders it had. Before, it took the
// other layout's folders unseen, where no station file lies.
TEST_F(PictureHelp, withoutAnyInstallMarker_theMarkersAreNamed_andTheFoldersStay)
{
    openCard();
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_FALSE(f().Frame1.Visible()) << "the help picture is up";
    ASSERT_TRUE(QFile::remove(drive_.path() + QStringLiteral("/") + kApp + QStringLiteral("kousin.jpg")));
    const size_t shown = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_EQ(svc.dialogs.shown().size(), shown) << "nothing changes: the card comes back";
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_EQ(M().sAPPDIR, "C:\\Program Files (x86)\\PLOVANE\\") << "back on the folders it had";

    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_EQ(svc.dialogs.shown().size(), shown + 1);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★インストールセットが揃っていません");
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(
        "インストールフォルダの目印 C:\\Program Files (x86)\\PLOVANE\\kousin.jpg も C:\\Program Files\\PLOVANE\\kousin.jpg もありません。"))
        << svc.dialogs.shown().back().prompt.toStdString();
    EXPECT_TRUE(f().Frame1.Visible()) << "the card stays";
    EXPECT_EQ(M().sAPPDIR, "C:\\Program Files (x86)\\PLOVANE\\");
    EXPECT_EQ(M().sPFDIR, "C:\\Program Files (x86)\\");
    EXPECT_EQ(M().sTMPDIR, "C:\\Program Files (x86)\\QSLTMP\\");
    EXPECT_EQ(M().sBITS, "64");
}

// The other layout's marker there: its folders are taken, and the layout text is left as it was.
TEST_F(PictureHelp, withTheOtherLayoutsMarkerOnly_itsFoldersAreUsed_andTheLayoutTextIsKept)
{
    openCard();
    ASSERT_TRUE(QFile::remove(drive_.path() + QStringLiteral("/") + kApp + QStringLiteral("kousin.jpg")));
    makeFile(QStringLiteral("Program Files/PLOVANE/kousin.jpg"), QByteArray("marker"));
    M().sBITS = QStringLiteral("64");
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★ヘルプの画像");
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith("C:\\Program Files\\PLOVANE\\QSLHELPb.jpg がありません。"))
        << svc.dialogs.shown().back().prompt.toStdString();
    EXPECT_EQ(M().sAPPDIR, "C:\\Program Files\\PLOVANE\\");
    EXPECT_EQ(M().sPFDIR, "C:\\Program Files\\");
    EXPECT_EQ(M().sTMPDIR, "C:\\Program Files\\QSLTMP\\");
    EXPECT_EQ(M().sBITS, "64");
    EXPECT_TRUE(f().Frame1.Visible()) << "no help picture there: the card stays";
}

}  // namespace
