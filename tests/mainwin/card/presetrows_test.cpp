// The preset rows: a picker shows its item's text and number, the index label resets the row,
// Enter in a line rewrites the preset when the user says yes.
#include "card_face_fixture.h"

#include <gtest/gtest.h>

using namespace card_test;

namespace {

class PresetRows : public CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        // Items 31 to 69 each get a text that tells them apart, e.g. 33 becomes "item 33".
        for (int i = 31; i <= 69; ++i) m->sQSLI[i] = QStringLiteral("item %1").arg(i);
    }
};

TEST_F(PresetRows, pickerChange_showsItsItemAndNumber_andBeeps) {
    const int beeps = svc.beeper.count;
    f->VScroll1.setMin(31);
    f->VScroll1.setMax(39);
    // With the range 31..39, moving to 33 gives the label " 3" (33 minus 30), the text "item 33"
    // and iCARDNO 33, with one beep.
    ASSERT_TRUE(input->scroll(f->VScroll1, 33));
    EXPECT_EQ(svc.beeper.count, beeps + 1);
    expectAll({{"Label59.Caption", " 3"}, {"Text7.Text", "item 33"}, {"iCARDNO", "33"}});
}

TEST_F(PresetRows, indexLabel_resetsTheRow_onlyWhenThePickerMoves) {
    f->VScroll2.setMin(41);
    f->VScroll2.setMax(49);
    f->VScroll2.setValue(44);
    // With the picker at 44, the click moves it to 41, shows " 1" and refills the line with "item
    // 41".
    ASSERT_TRUE(input->click(f->Label60));
    expectAll({{"Label60.Caption", " 1"}, {"Text9.Text", "item 41"}});
    f->Text9.setText(QStringLiteral("edited"));
    // The picker is already at its minimum: the label becomes "1" with no leading space, and the
    // edited text stays.
    ASSERT_TRUE(input->click(f->Label60));
    expectAll({{"Label60.Caption", "1"}, {"Text9.Text", "edited"}});
}

TEST_F(PresetRows, enterInALine_rewritesThePresetOnYesOnly) {
    f->VScroll3.setMin(51);
    f->VScroll3.setMax(59);
    f->VScroll3.setValue(52);
    // No comes first, then yes. The padded text is stored trimmed as "TS-2000", and the station
    // file exists only after the yes.
    for (const bool yes : {false, true}) {
        f->Text10.setText(yes ? QStringLiteral("  TS-2000  ") : QStringLiteral("not kept"));
        svc.dialogs.queueAnswer(yes ? ui::vbYes : ui::vbNo);
        ASSERT_TRUE(input->key(f->Text10, ui::vbKeyReturn));
        EXPECT_EQ(svc.dialogs.shown().back().title, "書替え保存します？");
        EXPECT_EQ(svc.dialogs.shown().back().prompt, "Rmks1の書替え保存しますか？ はい(Y) / いいえ(N)");
        EXPECT_EQ(f->Text10.BackColor(), 0xFFFFC0u);
        EXPECT_EQ(m->sQSLI[52], yes ? "TS-2000" : "item 52");
        EXPECT_EQ(present(QString::fromUtf8(kStationFile)), yes);
    }
    std::array<QString, 201> items;
    // The stored preset is read back from the settings file to check that item 52 really was
    // written.
    ASSERT_TRUE(plovane::readSettingsFile(QStringLiteral("C:\\PLOVANE\\JA1ZZZQSLI.ini"), items, 200));
    EXPECT_EQ(items[52], "TS-2000");
}

TEST_F(PresetRows, pressOnALine_whitensIt) {
    f->Text7.setBackColor(0xFFFFC0);
    ASSERT_TRUE(input->mouseDown(f->Text7));
    EXPECT_EQ(f->Text7.BackColor(), 0xFFFFFFu);
}

}  // namespace
