// The capture view of the card face, "文面印刷" narrowing the window for the screen capture and
// starting Paint on yes, and "Painｔ 起動" starting Paint where it is found.
#include "card_face_fixture.h"

#include "mainwin/card/form3.h"

#include <gtest/gtest.h>

using namespace card_test;

namespace {

const QString kTitle = QString(20, u' ') + QStringLiteral("★ 葉書面Peintへ保存 ★");
const QString kPrompt = QStringLiteral("   先にPrintScreen Key投下後  はい(Y) / いいえ(N)\r\r   Peintで葉書面のみコーピ（交信局CALLで保存）です");

class PaintCapture : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        if (HasFatalFailure()) return;
        m->sBITS = QStringLiteral("64");
        f->Move(5000, 1200, 12000, 10020);
        f->Label59.setVisible(true);
        f->Command18.setEnabled(true);
        makeFile(u8("Windows/SysWOW64/mspaint.exe"), "#!/bin/sh\n");
    }
    QString lastStarted() const {
        return svc.shell.started.empty() ? QStringLiteral("(none)") : svc.shell.started.back().path;
    }
};

TEST_F(PaintCapture, mouseOverCapture_recordsPlaceAndWidth_andAppliesTheCaptureViewOnce) {
    f->Text6.setForeColor(0x0000FF);
    f->Text9.setBackColor(0xC0FFFF);
    ASSERT_TRUE(input->mouseMove(f->Command4));
    EXPECT_EQ(f->captureWidth, 12000);
    expectAll({{"sQSLI(28)", " 1200"}, {"sQSLI(29)", " 5000"}, {"Text9.BackColor", kWhite},
               {"Text6.ForeColor", "0"}, {"Label59.Visible", "False"}, {"Text40.Visible", "False"},
               {"VScroll4.Visible", "False"}, {"Label72.Visible", "False"}, {"Check7.Visible", "False"}});
    // Later passes only record: the boxes keep what was set since.
    f->Text9.setBackColor(0xC0FFFF);
    f->setWidth(5620);
    ASSERT_TRUE(input->mouseMove(f->Command4));
    EXPECT_EQ(f->captureWidth, 5620);
    EXPECT_EQ(f->Text9.BackColor(), 0xC0FFFFu);
}

TEST_F(PaintCapture, captureFromTheWideWindow_yesNarrowsToTheCardAndStartsPaint) {
    ASSERT_TRUE(input->mouseMove(f->Command4));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f->Command4));
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.prompt, kPrompt);
    EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    EXPECT_EQ(f->Top(), 1200);
    EXPECT_EQ(f->Left(), 4000);
    EXPECT_EQ(f->Width(), 5620);
    EXPECT_EQ(f->Height(), 9120);
    expectAll({{"Frame1.Width", "5200"}, {"Frame1.Height", "7935"}, {"Command4.Caption", "文面印刷"}});
    EXPECT_EQ(lastStarted(), "C:\\Windows\\SysWOW64\\mspaint.exe");
}

// The window stays wholly on the screen for the capture, however near an edge its place was kept
// (the default place 600 twips from the left less the 1000; one near the right edge).
TEST_F(PaintCapture, captureYes_keepsTheNarrowedWindowWhollyOnTheScreen) {
    struct Case { int left, top, expectLeft, expectTop; };
    const int screenRight = svc.screen.width() * 15, screenBottom = svc.screen.height() * 15;
    for (const Case c : {Case{600, 1200, 0, 1200}, Case{5000, -300, 4000, 0},
                         Case{screenRight - 2000, screenBottom - 100, screenRight - 5620, screenBottom - 9120}}) {
        f->Move(c.left, c.top, 12000, 10020);
        ASSERT_TRUE(input->mouseMove(f->Command4));
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(f->Command4));
        EXPECT_EQ(f->Left(), c.expectLeft) << c.left;
        EXPECT_EQ(f->Top(), c.expectTop) << c.top;
        EXPECT_EQ(f->Width(), 5620);
    }
}

TEST_F(PaintCapture, captureAnsweredNo_leavesTheWindowAt3300WideAgain) {
    ASSERT_TRUE(input->mouseMove(f->Command4));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(f->Command4));
    EXPECT_EQ(f->Left(), 3300);
    EXPECT_EQ(f->Width(), 12040);
    EXPECT_EQ(f->Height(), 9120);
    expectAll({{"Frame1.Width", "5200"}, {"Frame1.Height", "7935"}});
    EXPECT_TRUE(svc.shell.started.empty());
}

TEST_F(PaintCapture, captureFromANarrowWindow_orWithoutARecordedWidth_asksNothing_andWidens) {
    for (const int width : {11000, 5620, 0}) {
        SCOPED_TRACE(width);
        f->captureWidth = width;
        ASSERT_TRUE(input->click(f->Command4));
        EXPECT_TRUE(svc.dialogs.shown().empty());
        EXPECT_EQ(f->Width(), 12040);
        EXPECT_EQ(f->Height(), 9120);
        EXPECT_EQ(f->Command4.Caption(), "文面印刷");
    }
}

// The sort state belongs to the lists and the editor's sort ("SOT" once a sort stands): passing
// over "文面印刷" and pressing it leave it as it was.
TEST_F(PaintCapture, captureOverAndPressed_leavesTheSortStateAlone) {
    for (const char* state : {"SOT", "OFF", ""}) {
        SCOPED_TRACE(state);
        m->sSORTST = u8(state);
        ASSERT_TRUE(input->mouseMove(f->Command4));
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(f->Command4));
        EXPECT_EQ(svc.dialogs.shown().back().title, kTitle) << "the wide window still asks";
        EXPECT_EQ(m->sSORTST, u8(state));
    }
}

TEST_F(PaintCapture, captureWithTheAddressWindowOpen_onlyShowsTheEntryPanel) {
    program->runEvent([&] { form<plovane::Form3>().Show(); });
    f->Frame4.setVisible(false);
    f->captureWidth = 12000;
    ASSERT_TRUE(input->click(f->Command4));
    EXPECT_TRUE(f->Frame4.Visible());
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_EQ(f->Width(), 12000);
}

// Paint is started where it is found; where it is not, the user is told which paths were
// looked at, and nothing is started.
TEST_F(PaintCapture, paintButton_startsPaintWhereItIsFound_withThePerUserFallbackOnLayout64) {
    const struct {
        const char* bits;
        const char* installed;  // below the drive root, "" for none
        const char* started;
        const char* told;  // the message when nothing was started
    } cases[] = {
        {"64", "Windows/SysWOW64/mspaint.exe", "C:\\Windows\\SysWOW64\\mspaint.exe", ""},
        {"64", "users/tovel/appdata/local/microsoft/windowsapps/mspaint.exe",
         "C:\\users\\tovel\\appdata\\local\\microsoft\\windowsapps\\mspaint.exe", ""},
        {"64", "", "(none)",
         "Paint（C:\\Windows\\SysWOW64\\mspaint.exe / C:\\users\\tovel\\appdata\\local\\microsoft\\windowsapps\\mspaint.exe）が見つかりません。"},
        {"32", "windows/system32/mspaint.exe", "C:\\windows\\system32\\mspaint.exe", ""},
        {"32", "", "(none)", "Paint（C:\\windows\\system32\\mspaint.exe）が見つかりません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started);
        for (const char* top : {"Windows", "windows", "users"}) QDir(host(u8(top))).removeRecursively();
        if (*c.installed) makeFile(u8(c.installed), "#!/bin/sh\n");
        svc.shell.started.clear();
        const size_t boxes = svc.dialogs.shown().size();
        m->sBITS = u8(c.bits);
        if (*c.told) svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->mouseDown(f->Command18, ui::vbRightButton));
        EXPECT_EQ(lastStarted(), u8(c.started));
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + (*c.told ? 1 : 0));
        if (*c.told) {
            EXPECT_EQ(svc.dialogs.shown().back().title, u8(" ★ Paint 起動 ★ "));
            EXPECT_EQ(svc.dialogs.shown().back().prompt, u8(c.told));
        }
    }
}

// Paint there but the host program it hands over to missing: the capture and the paint button
// say which program to install, and start nothing.
TEST_F(PaintCapture, paintWithoutItsHostProgram_saysWhatToInstall_andStartsNothing) {
    const QString paint = QStringLiteral("C:\\Windows\\SysWOW64\\mspaint.exe");
    svc.shell.missing[paint] = u8("mspaint.exe の代わりに使うソフト（pinta / gimp）がインストールされていません。\r入れ方：sudo apt-get install pinta");
    const QString told = u8("Paint（C:\\Windows\\SysWOW64\\mspaint.exe）を起動できません。\r") + svc.shell.missing[paint];

    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->mouseDown(f->Command18));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, told);

    ASSERT_TRUE(input->mouseMove(f->Command4));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f->Command4));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, told);
    EXPECT_TRUE(svc.shell.started.empty());
}

TEST_F(PaintCapture, paintButtonMouseOver_appliesTheCaptureView_whateverIsShown) {
    f->Label59.setVisible(false);
    f->Text40.setVisible(true);
    ASSERT_TRUE(input->mouseMove(f->Command18));
    EXPECT_FALSE(f->Text40.Visible());
}

}  // namespace
