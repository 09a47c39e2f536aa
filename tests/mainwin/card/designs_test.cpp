// The card picture: the size button between the small and the large view, the design buttons,
// the design switch, the banner switch and help picture A.
#include "card_pictures_fixture.h"

#include <gtest/gtest.h>

using namespace card_test;

namespace {

class Designs : public CardPictures {
protected:
    // Each test starts from design 3's small picture. showSmall(3) sets Label35 to 'A' + 3 - 1 =
    // "C". The log holds 7 records, the record box reads "000005", and both date labels and the
    // panel date are in their two-digit-year form, so the size button has something to rewrite and
    // later restore.
    void SetUp() override {
        CardPictures::SetUp();
        if (HasFatalFailure()) return;
        showSmall(3);
        // The record count is used only when the record box is empty:
        // sizeButton_emptyRecordBox_takesTheRecordCount expects iRECNO and Tag to become 7.
        m->iRECCNT = 7;
        program->runEvent([&] {
            // Read as record number 5 by the size button, which is seen as iRECNO 5 and Tag "5" in
            // the large view.
            f->Text43.setText(QStringLiteral("000005"));
            f->Label4.setCaption(QStringLiteral("20' DATE"));
            f->Label22.setCaption(QStringLiteral("20' DATE"));
            // The panel date the large view widens: "26/12/14" becomes "2026/12/14" in Text1, and
            // the small view gives back "26/12/14".
            f->Text28.setText(QStringLiteral("26/12/14"));
        });
    }
    // A failed ASSERT here returns only from this helper, so the calling test carries on past it.
    void pressSize() { ASSERT_TRUE(input->click(f->Command1)); }
};

// Two presses make a round trip. The first hides the entry panel and loads design 3's large
// "QSL522T" picture at 11300 by 9130. The second brings back the lower-case small picture, the
// short dates and the panel at width 11960, with the focus left on the size button.
TEST_F(Designs, sizeButton_smallToLarge_showsTheLargePictureWithTheFullDate_andBack) {
    pressSize();
    EXPECT_FALSE(f->Frame4.Visible());
    EXPECT_EQ(pictureName(), "JA1ZZZQSL522T3.JPG");
    // kLargeHeightTwips is 522 × 15 = 7830, the large PNG's height of 522 pixels times 15.
    EXPECT_EQ(f->Picture2.Height(), kLargeHeightTwips);
    expectAll({{"Picture2.Left", "5660"}, {"Line8.Visible", "True"}, {"Text1.Text", "2026/12/14"},
               {"Label4.Caption", "    DATE"}, {"sREC(11)", "C"}, {"iRECNO", "5"}, {"Command21.Visible", "False"},
               {"Command3.Enabled", "False"}, {"Label59.Visible", "False"}});
    EXPECT_EQ(f->Tag, "5");
    EXPECT_EQ(f->Width(), 11300);
    EXPECT_EQ(f->Height(), 9130);

    pressSize();
    EXPECT_TRUE(f->Frame4.Visible());
    EXPECT_EQ(pictureName(), "JA1ZZZqsl352y3.jpg");
    expectAll({{"Picture2.Left", "6160"}, {"Line8.Visible", "False"}, {"Text1.Text", "26/12/14"},
               {"Label4.Caption", "20' DATE"}, {"Label79.Caption", "C"}, {"Command3.Enabled", "True"},
               {"Label59.Visible", "True"}, {"HScroll1.Enabled", "False"}});
    EXPECT_EQ(f->Width(), 11960);
    EXPECT_EQ(focusedName(), "Command1");
}

// In the large view Command8 shows design B (T2), but returning to the small view loads the stored
// letter C's picture rather than B.
TEST_F(Designs, designChosenInTheLargeView_givesWayToTheStoredLetterInTheSmallView) {
    pressSize();
    ASSERT_TRUE(input->click(f->Command8));
    EXPECT_EQ(pictureName(), "JA1ZZZQSL522T2.JPG");
    pressSize();
    EXPECT_EQ(pictureName(), "JA1ZZZqsl352y3.jpg");
    EXPECT_EQ(f->Label35.Caption(), "C");
}

TEST_F(Designs, sizeButton_emptyRecordBox_takesTheRecordCount) {
    f->Text43.setText(QString());
    pressSize();
    EXPECT_EQ(m->iRECNO, 7);
    EXPECT_EQ(f->Tag, "7");
}

// With the no-card box ticked, the large view shows the banner in colour 255 and starts Timer4.
TEST_F(Designs, sizeButton_noCard_showsTheRedBannerWithItsTimerInTheLargeView) {
    f->Check8.setValue(ui::vbChecked);
    pressSize();
    expectAll({{"Label65.Visible", "True"}, {"Label65.Caption", "QSL NO CARD"}, {"Label65.ForeColor", "255"},
               {"Label69.ForeColor", "255"}, {"Timer4.Enabled", "True"}});
}

// The card's record is asked: the work row may hold its name without the mark (a name entered in
// the address window) or another contact's row (the last one a list went over).
TEST_F(Designs, sizeButton_deletedRecord_keepsTheView_andShowsTheBanner) {
    // The card's own record (recno 5) has the deleted mark on its name cell, while the work row's
    // name is unmarked. The button follows the card's record: it keeps the small view at width
    // 11880 and shows the banner.
    f->shown.recno = 5;
    f->shown.nameCell = QStringLiteral("*山田");
    m->sREC[2] = QStringLiteral("山田");
    pressSize();
    EXPECT_TRUE(f->Frame4.Visible());
    EXPECT_EQ(pictureName(), "JA1ZZZqsl352y3.jpg");
    EXPECT_EQ(f->Width(), 11880);
    expectAll({{"Label65.Visible", "True"}, {"Label65.Caption", "QSL NO CARD"}, {"Command3.Enabled", "True"},
               {"Command4.Enabled", "True"}});
}

// This is the reverse of the case above: a live card record beside a marked work row still
// switches to the large view.
TEST_F(Designs, sizeButton_liveRecord_besideAMarkedWorkRow_switchesTheView) {
    f->shown.recno = 5;
    f->shown.nameCell = QStringLiteral(" 山田");
    m->sREC[2] = QStringLiteral("*鈴木");
    pressSize();
    EXPECT_FALSE(f->Frame4.Visible());
    EXPECT_EQ(f->Width(), 11300);
}

// Without a marker the size button and "Help A" cannot find the folders: each says which markers
// are missing and leaves the card as it stands, instead of ending the program and what was typed.
TEST_F(Designs, sizeButtonAndHelpA_withoutTheirMarker_sayWhich_andKeepTheCard) {
    // button is a pointer to a member of Form1, so f->*c.button picks the button each case clicks.
    const struct {
        QString marker;
        ui::CommandButton plovane::Form1::*button;
        const char* title;
        const char* prompt;
    } cases[] = {
        {kWorkFolder + QStringLiteral("kousin.jpg"), &plovane::Form1::Command1, " ★作業フォルダの目印",
         "作業フォルダの目印 C:\\Program Files (x86)\\QSLTMP\\kousin.jpg も C:\\Program Files\\QSLTMP\\kousin.jpg もありません。\r"
         "カードはこのままにします。PLOVANE を終了して起動し直すと、インストールフォルダの目印から作り直します　Yes（OK) "},
        {kInstall + QStringLiteral("kousin.jpg"), &plovane::Form1::Command23, " ★インストールセットが揃っていません",
         "インストールフォルダの目印 C:\\Program Files (x86)\\PLOVANE\\kousin.jpg も C:\\Program Files\\PLOVANE\\kousin.jpg もありません。\r"
         "カードはこのままにします。インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
         "無いファイルを入れ直します）　Yes（OK) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The marker's bytes are saved before removing it and written back at the end of the loop,
        // so the next case is missing only its own marker.
        const QByteArray marker = contents(c.marker);
        QFile::remove(host(c.marker));
        // Text12 gets typed text so the test can check it survives the dialog.
        program->runEvent([&] { f->Text12.setText(QStringLiteral("JA9TYPED")); });
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f->*c.button));
        // The program must still be running after the single OK-answered dialog.
        EXPECT_FALSE(program->ended());
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(svc.dialogs.shown().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(svc.dialogs.shown().back().prompt, QString::fromUtf8(c.prompt));
        EXPECT_TRUE(f->Frame1.Visible());
        EXPECT_TRUE(f->Frame4.Visible());
        EXPECT_EQ(pictureName(), "JA1ZZZqsl352y3.jpg");
        EXPECT_EQ(f->Text12.Text(), "JA9TYPED");
        makeFile(c.marker, marker);
    }
}

// Each row gives the picture expected after a small or a large start, the letter shown, and which
// work-row cell gets the doubled code: A to C go to sREC(20), while D and E go to sREC(14). It
// also gives the beeps a click makes, which is 0 for Command8 and 1 for the others.
struct DesignButtonCase {
    const char* button;
    const char* picture;  // after a small picture
    const char* largePicture;
    const char* letter;
    const char* cell;
    const char* code;
    int beeps;
};

TEST_F(Designs, designButtons_loadTheirDesign_inThePictureSizeThatIsUp_andRememberItsCode) {
    const DesignButtonCase cases[] = {
        {"Command7", "JA1ZZZqsl352y1.jpg", "JA1ZZZQSL522T1.JPG", "A", "sREC(20)", "AA", 1},
        {"Command8", "JA1ZZZqsl352y2.jpg", "JA1ZZZQSL522T2.JPG", "B", "sREC(20)", "BB", 0},
        {"Command9", "JA1ZZZqsl352y3.jpg", "JA1ZZZQSL522T3.JPG", "C", "sREC(20)", "CC", 1},
        {"Command10", "JA1ZZZqsl352y4.jpg", "JA1ZZZQSL522T4.JPG", "D", "sREC(14)", "DD", 1},
        {"Command16", "JA1ZZZqsl352y5.jpg", "JA1ZZZQSL522T5.JPG", "E", "sREC(14)", "EE", 1},
    };
    for (const DesignButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Each button is tried twice, once with a small picture up and once with a large one.
        for (const bool large : {false, true}) {
            showSmall(1);
            // Only the picture path changes to the large T1 name; the button goes by which picture
            // is up.
            if (large) f->Picture2.setPicture(m->sAPPDIR + QStringLiteral("JA1ZZZQSL522T1.JPG"));
            // Both code cells are cleared so the code seen is the one this click wrote.
            m->sREC[14].clear();
            m->sREC[20].clear();
            const int beeps = svc.beeper.count;
            ASSERT_TRUE(input->click(*f->control(u8(c.button))));
            EXPECT_EQ(pictureName(), u8(large ? c.largePicture : c.picture));
            // The large size leaves the window at 11300 and the small at 11900.
            EXPECT_EQ(f->Width(), large ? 11300 : 11900);
            EXPECT_EQ(svc.beeper.count - beeps, c.beeps);
            expectAll({{"Label35.Caption", c.letter}, {"Label79.Caption", c.letter}, {c.cell, c.code},
                       {"Picture2.Top", "260"}, {"Label65.Visible", "False"}});
        }
    }
}

// Design A with the no-card box ticked shows the banner with its old caption emptied, in colour
// 255.
TEST_F(Designs, designA_withTheNoCardBoxTicked_showsTheEmptiedBanner) {
    f->Check8.setValue(ui::vbChecked);
    f->Label65.setCaption(QStringLiteral("old"));
    ASSERT_TRUE(input->click(f->Command7));
    expectAll({{"Label65.Visible", "True"}, {"Label65.Caption", ""}, {"Label65.ForeColor", "255"}});
}

// A right-button press on Label79 steps the letter forward: E wraps to A, and an empty letter
// starts at A. Each step also turns sBANNER from "O" to "N" and colours both letter labels.
TEST_F(Designs, designSwitch_stepsToTheNextDesign_andFlipsTheBannerSwitch) {
    const struct {
        const char* shown;
        const char* next;
        const char* picture;
    } cases[] = {{"A", "B", "JA1ZZZqsl352y2.jpg"}, {"D", "E", "JA1ZZZqsl352y5.jpg"},
                 {"E", "A", "JA1ZZZqsl352y1.jpg"}, {"", "A", "JA1ZZZqsl352y1.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        f->Label79.setCaption(u8(c.shown));
        m->sBANNER = QStringLiteral("O");
        ASSERT_TRUE(input->mouseDown(f->Label79, ui::vbRightButton));
        EXPECT_EQ(pictureName(), u8(c.picture));
        expectAll({{"Label35.Caption", c.next}, {"Label79.Caption", c.next}, {"sBANNER", "N"},
                   {"Label35.BackColor", "16761087"}, {"Label79.BackColor", "16761087"}});
        // The code is the new letter doubled, for example "B" becomes "BB".
        EXPECT_EQ(m->sREC[20], u8(c.next).repeated(2));
    }
}

// Label35 toggles sBANNER: "O" becomes "N" with back colour 16761087, then becomes "O" again with
// kWhite on both labels. The letter stays "C".
TEST_F(Designs, bannerSwitch_twoPresses_returnToTheFirstState) {
    m->sBANNER = QStringLiteral("O");
    ASSERT_TRUE(input->mouseDown(f->Label35));
    expectAll({{"sBANNER", "N"}, {"Label35.BackColor", "16761087"}, {"Label35.Caption", "C"}});
    ASSERT_TRUE(input->mouseDown(f->Label35));
    expectAll({{"sBANNER", "O"}, {"Label35.BackColor", kWhite}, {"Label79.BackColor", kWhite}});
}

// The card keeps its design through the help: the letter is what a save stores, and the card in
// front of the help is the one that comes back (whatever the work row's cells hold meanwhile).
TEST_F(Designs, helpPictureA_onAndOff_bringsBackTheCardsOwnDesign) {
    // After Command10 the expected letter is D, and after Command8 it is B; each is the design
    // chosen just before the help was shown.
    const struct {
        const char* button;
        const char* after;
        const char* picture;
    } cases[] = {{"Command10", "D", "JA1ZZZqsl352y4.jpg"}, {"Command8", "B", "JA1ZZZqsl352y2.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Only sREC(14) is cleared; Command8 writes its code to sREC(20).
        m->sREC[14].clear();
        ASSERT_TRUE(input->click(*f->control(u8(c.button))));
        // The first press puts QSLHELPa.jpg at 10,10 in a 14700 by 10100 window and hides the card
        // face and the size button.
        ASSERT_TRUE(input->click(f->Command23));
        EXPECT_EQ(pictureName(), "QSLHELPa.jpg");
        EXPECT_FALSE(f->Frame1.Visible());
        EXPECT_FALSE(f->Command1.Visible());
        EXPECT_EQ(f->Width(), 14700);
        EXPECT_EQ(f->Height(), 10100);
        expectAll({{"Picture2.Left", "10"}, {"Picture2.Top", "10"}, {"Command28.Enabled", "False"}});

        // The second press brings back the card with its chosen design at 6360,240 in a 12100-wide
        // window.
        ASSERT_TRUE(input->click(f->Command23));
        EXPECT_TRUE(f->Frame1.Visible());
        EXPECT_TRUE(f->Frame4.Visible());
        EXPECT_TRUE(f->Command1.Visible());
        EXPECT_EQ(pictureName(), u8(c.picture));
        EXPECT_EQ(f->Width(), 12100);
        expectAll({{"Label35.Caption", c.after}, {"Label79.Caption", c.after}, {"Picture2.Left", "6360"}, {"Picture2.Top", "240"},
                   {"Command15.Enabled", "True"}, {"Command18.Enabled", "False"}, {"Command28.Enabled", "True"}});
    }
}

// A picture missing or damaged (no picture in its bytes) is said, naming the file and what to do,
// instead of a view without it and no word: the large design keeps the picture that is up, and
// help picture A leaves the card as it is.
TEST_F(Designs, largeDesignOrHelpPictureA_missingOrDamaged_isSaid_andTheCardKeepsItsPicture) {
    // Each case removes a file or overwrites it with 4096 bytes that are no picture. It then
    // expects one dialog naming the file, with the small design 3 picture still up.
    const struct {
        const char* file;
        bool damaged;  // else removed
        ui::CommandButton plovane::Form1::*button;
        const char* title;
        const char* prompt;
    } cases[] = {
        {"JA1ZZZQSL522T3.JPG", false, &plovane::Form1::Command1, " ★カードの画像",
         "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSL522T3.JPG がありません。\r控えもありません。カードの画像を入れ直して下さい　Yes（OK) "},
        {"JA1ZZZQSL522T3.JPG", true, &plovane::Form1::Command1, " ★カードの画像",
         "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSL522T3.JPG が壊れていて、画像として読めません。\r"
         "控えもありません。カードの画像を入れ直して下さい　Yes（OK) "},
        {"QSLHELPa.jpg", true, &plovane::Form1::Command23, " ★ヘルプの画像",
         "C:\\Program Files (x86)\\PLOVANE\\QSLHELPa.jpg が壊れていて、画像として読めません。\r"
         "この名前のファイルを除けてから、インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
         "無いファイルを入れ直します）　Yes（OK) "},
        {"QSLHELPa.jpg", false, &plovane::Form1::Command23, " ★ヘルプの画像",
         "C:\\Program Files (x86)\\PLOVANE\\QSLHELPa.jpg がありません。\r"
         "この名前のファイルを除けてから、インストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、"
         "無いファイルを入れ直します）　Yes（OK) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.damaged ? " damaged" : " missing"));
        const QString file = kInstall + QString::fromLatin1(c.file);
        // The file's bytes are kept so they can be rewritten at the end of the loop for the next
        // case.
        const QByteArray whole = contents(file);
        if (c.damaged) makeFile(file, QByteArray(4096, '\x93'));
        else QFile::remove(host(file));
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f->*c.button));
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(svc.dialogs.shown().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(svc.dialogs.shown().back().prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(pictureName(), "JA1ZZZqsl352y3.jpg");
        // For the size button the test presses once more, back to the small view, before checking
        // that the card face and panel are shown.
        if (c.button == &plovane::Form1::Command1) pressSize();  // back to the small view
        EXPECT_TRUE(f->Frame1.Visible());
        EXPECT_TRUE(f->Frame4.Visible());
        makeFile(file, whole);
    }
}

// On a window 19800 wide, the first press hides only the card face and narrows the window to 12100
// without loading the help picture; the second press shows the card face again.
TEST_F(Designs, helpPictureA_onAWideWindow_firstOnlyHidesTheCardFace_thenBringsItBack) {
    f->setWidth(19800);
    ASSERT_TRUE(input->click(f->Command23));
    EXPECT_FALSE(f->Frame1.Visible());
    EXPECT_NE(pictureName(), "QSLHELPa.jpg");
    EXPECT_EQ(f->Width(), 12100);
    ASSERT_TRUE(input->click(f->Command23));
    EXPECT_TRUE(f->Frame1.Visible());
}

}  // namespace
