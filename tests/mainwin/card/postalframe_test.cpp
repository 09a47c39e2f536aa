// The postal view and back: the sender lines, the postal-code frame and the stamp box, the own-
// station block refilled from the station items, and the frame's switch and press.
#include "card_face_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace card_test;

namespace {

class PostalFrame : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        if (HasFatalFailure()) return;
        const std::pair<int, const char*> items[] = {
            {14, "100-0001"}, {15, "東京都千代田区"}, {16, "無線太郎"}, {17, "JA1ZZZ"}, {18, "ja1zzz@example.jp"},
            {19, "www.example.jp"}, {26, "100101"}, {27, "PM95"}, {64, "Rmks2 four"}};
        for (const auto& [n, text] : items) m->sQSLI[n] = u8(text);
        makeFile(QStringLiteral("PLOVANE/JA1ZZZkousin.jpg"), "picture");
        program->runEvent([&] {
            f->VScroll4.setMin(61);
            f->VScroll4.setMax(69);
            f->VScroll4.setValue(64);
            f->Text43.setText(QStringLiteral("000009"));
            f->Text11.setText(QStringLiteral("Rmks2 four"));
            f->Frame3.setVisible(false);
        });
        program->runEvent([&] { f->Text12.setText(QStringLiteral("JA1ABC")); });
        m->sREC[1] = QStringLiteral("  JA9OTH");  // the last row a search read: another station
        m->iRECNO = 7;
    }
    void pressPostal() { ASSERT_TRUE(input->click(f->Command6)); }
};

TEST_F(PostalFrame, postalView_showsTheSenderLinesFrameAndStampBox_andTheCardViewRefillsTheOwnBlock) {
    pressPostal();
    expectAll({{"Label105.Visible", "False"}, {"Text11.Text", "〒100-0001 東京都千代田区"}, {"Text11.ForeColor", "16711680"},
               {"Text13.Visible", "True"}, {"Text13.Text", "無線太郎  JA1ZZZ  JCC#100101  GL:PM95"},
               {"Picture5.Visible", "True"}, {"Frame9.Visible", "True"}, {"Line9.Visible", "True"},
               {"Picture6.Visible", "True"}, {"Picture3.Visible", "False"}, {"Text14.Visible", "False"},
               {"VScroll4.Visible", "False"}, {"Label1.Left", "720"}});
    EXPECT_EQ(f->Tag, "000009");
    EXPECT_TRUE(f->Picture6.Picture().endsWith(QStringLiteral("JA1ZZZkousin.jpg")));
    EXPECT_EQ(f->Picture5.Picture(), m->sAPPDIR + QStringLiteral("QSLyubin.jpg")) << "the postal-code frame has its picture";

    f->Text14.setText(QStringLiteral("typed over"));
    pressPostal();
    expectAll({{"Label105.Visible", "True"}, {"Text11.Text", "Rmks2 four"}, {"Label67.Caption", "4"},
               {"Text11.ForeColor", "0"}, {"Text14.Text", "〒100-0001"}, {"Text17.Text", "JA1ZZZ"},
               {"Text44.Text", "100101"}, {"Label29.Caption", "JCC#"}, {"Text45.Text", "PM95"},
               {"Picture3.Visible", "True"}, {"Picture5.Visible", "False"}, {"Frame9.Visible", "False"},
               {"Text13.Visible", "False"}, {"Text35.Text", "JA1ABC"}, {"Text32.BackColor", "12648447"},
               {"iRECNO", "7"}, {"Command30.Visible", "True"}});
}

// In the postal view the Rmks2 line holds the own address: a record shown there (its presets) or
// its picker moved leaves the address in place; the preset it names comes back with the card view.
TEST_F(PostalFrame, postalView_aRecordsRmks2Preset_waitsForTheCardView) {
    m->sQSLI[66] = QStringLiteral("Rmks2 six");
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"record shown", [&] { f->showPresets(QStringLiteral("31415166")); }},
        {"picker moved", [&] { f->VScroll4.setValue(66); }},
    };
    for (const auto& [road, step] : roads) {
        SCOPED_TRACE(road);
        pressPostal();
        program->runEvent(step);
        EXPECT_EQ(f->Text11.Text(), u8("〒100-0001 東京都千代田区"));
        pressPostal();
        expectAll({{"Text11.Text", "Rmks2 six"}, {"Label67.Caption", "6"}});
        program->runEvent([&] { f->VScroll4.setValue(64); });
    }
}

// Enter in the own address the postal view shows on the Rmks2 line asks nothing and rewrites no
// preset: the card view shows the Rmks2 text as it was, and the station file is not written.
TEST_F(PostalFrame, postalView_enterInTheAddressLine_leavesTheRmks2PresetAlone) {
    pressPostal();
    const auto asked = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->key(f->Text11, ui::vbKeyReturn));
    EXPECT_EQ(svc.dialogs.shown().size(), asked);
    EXPECT_EQ(m->sQSLI[64], "Rmks2 four");
    EXPECT_FALSE(present(QString::fromUtf8(kStationFile)));
    pressPostal();
    EXPECT_EQ(f->Text11.Text(), "Rmks2 four");
}

TEST_F(PostalFrame, senderLine_withoutOwnJcc_hasNoJccPart) {
    m->sQSLI[26].clear();
    pressPostal();
    EXPECT_EQ(f->Text13.Text(), "無線太郎  JA1ZZZ  GL:PM95");
}

TEST_F(PostalFrame, whileTheTitlePanelIsShown_onlyTheFrameLinesChange) {
    f->Frame3.setVisible(true);
    f->Line4.setVisible(false);
    pressPostal();
    expectAll({{"Label105.Visible", "True"}, {"Line4.Visible", "True"}, {"Picture5.Visible", "False"}});
}

TEST_F(PostalFrame, cardView_mailAndHomePage_followTheBoxesAndTheItems) {
    // Own mail empty: the captions end hidden and the boxes keep what they hold.
    m->sQSLI[18].clear();
    f->Text18.setText(QStringLiteral("kept"));
    pressPostal();
    pressPostal();
    expectAll({{"Label32.Visible", "False"}, {"Label36.Visible", "False"}, {"Text18.Text", "kept"}});

    // The box empty but the item set: hidden first, then filled, and hidden until the next switch.
    m->sQSLI[18] = QStringLiteral("ja1zzz@example.jp");
    f->Text18.setText(QString());
    pressPostal();
    pressPostal();
    expectAll({{"Text18.Visible", "False"}, {"Text18.Text", "ja1zzz@example.jp"}});
}

TEST_F(PostalFrame, cardView_withoutOwnCall_hidesTheOwnPicture) {
    m->sQSLI[17].clear();
    pressPostal();
    pressPostal();
    EXPECT_FALSE(f->Picture3.Visible());
}

TEST_F(PostalFrame, frameSwitch_togglesTheFrameInThePostalView_andOnlyFocusesInTheCardView) {
    ASSERT_TRUE(input->click(f->Command26));
    EXPECT_FALSE(f->Picture5.Visible());
    EXPECT_EQ(focusedName(), "Command6");
    pressPostal();
    ASSERT_TRUE(input->key(f->Text13, ui::vbKeyEscape));  // Esc presses the frame switch
    expectAll({{"Picture5.Visible", "False"}, {"Frame9.Visible", "False"}, {"Line9.Visible", "False"}});
    ASSERT_TRUE(input->click(f->Command26));
    expectAll({{"Picture5.Visible", "True"}, {"Frame9.Visible", "True"}, {"Shape8.Visible", "True"}});
}

TEST_F(PostalFrame, stampBoxPress_hidesTheFrame_onlyWhileTheOwnPictureIsHidden) {
    pressPostal();
    f->Picture3.setVisible(true);
    ASSERT_TRUE(input->mouseDown(f->Frame9));
    EXPECT_TRUE(f->Picture5.Visible());
    f->Picture3.setVisible(false);
    ASSERT_TRUE(input->mouseDown(f->Frame9));
    expectAll({{"Picture5.Visible", "False"}, {"Frame9.Visible", "False"}});
}

TEST_F(PostalFrame, mouseOverThePostalSwitch_stripsTheEditingMarks_whileTheyAreShown) {
    f->Text6.setForeColor(0x0000FF);
    f->Label59.setVisible(true);
    ASSERT_TRUE(input->mouseMove(f->Command6));
    expectAll({{"Label59.Visible", "False"}, {"VScroll1.Visible", "False"}, {"Text40.Visible", "False"},
               {"Check7.Visible", "False"}, {"Text7.BackColor", kWhite}, {"Text6.ForeColor", "0"}});
    EXPECT_TRUE(f->Label105.Visible()) << "the view stays";
}

}  // namespace
