// The address window opened and closed by a press on the postal-code frame of a started station:
// its place beside the narrowed main window, the address handed over, and the record kept in the
// tag shown again on closing.
#include "station_drive.h"

#include "lists/detail/form7.h"
#include "mainwin/card/form3.h"
#include "mainwin/entry/form6.h"
#include "mainwin/form1.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class AddressWindowOpening : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        installArchiver();
        stopStation(contacts(12), {}, {{28, QStringLiteral("900")}});
        startAnswering(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        ASSERT_TRUE(input->click(f().Command15));
        ASSERT_TRUE(f().Frame4.Visible());
        ASSERT_TRUE(f().Picture5.Visible());
        f().Text32.setText(QStringLiteral("2310001"));
        f().Text33.setText(QStringLiteral(" 横浜市中区 "));
        f().Text34.setText(QStringLiteral("1-2-3"));
        f().Text41.setText(QStringLiteral("山田"));
    }
    Form1& f() { return form<Form1>(); }
    Form3* address() { return static_cast<Form3*>(program->loadedForm(QStringLiteral("Form3"))); }
    void pressFrame() { ASSERT_TRUE(input->mouseDown(f().Picture5)); }
};

TEST_F(AddressWindowOpening, fromTheEntryPanel_narrowsTheMainWindow_andPlacesTheAddressWindowUnderIt) {
    const struct {
        int left;
        int addressLeft;
    } cases[] = {{6000, 250}, {5000, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        f().setLeft(c.left);
        f().Frame4.setVisible(true);
        pressFrame();
        ASSERT_NE(address(), nullptr);
        EXPECT_TRUE(address()->Visible());
        EXPECT_EQ(f().Width(), 5600);
        EXPECT_EQ(f().Height(), 9140);
        EXPECT_EQ(f().Top(), 900);
        EXPECT_EQ(f().Left(), 5850);
        EXPECT_EQ(address()->Top(), 6100);
        EXPECT_EQ(address()->Left(), c.addressLeft);
        EXPECT_EQ(address()->Width(), 5560);
        EXPECT_EQ(address()->Height(), 3920);
        EXPECT_EQ(address()->Text9.Text(), "2310001");
        EXPECT_EQ(address()->Text1.Text(), " 横浜市中区 ");
        EXPECT_EQ(address()->Text11.Text(), "山田");
        EXPECT_EQ(program->focused(), &address()->Text9);
        EXPECT_FALSE(f().Frame4.Visible());
        EXPECT_FALSE(f().VScroll1.Visible());
        EXPECT_EQ(f().Tag, "12");
        EXPECT_EQ(f().Command27.Caption(), "D↓");
        // A second press closes it: the main window stays where it is, its width and the
        // controls the address window hid come back.
        pressFrame();
        EXPECT_EQ(address(), nullptr);
        EXPECT_TRUE(f().Frame4.Visible());
        EXPECT_EQ(f().Width(), 11960);
        EXPECT_EQ(f().Left(), 5850);
        EXPECT_TRUE(f().VScroll1.Visible());
        EXPECT_EQ(f().Command6.Caption(), "郵便 ON/OFF");
    }
}

TEST_F(AddressWindowOpening, closing_showsTheRecordKeptInTheTag) {
    pressFrame();
    f().Tag = QStringLiteral("5");
    svc.dialogs.queueAnswer(ui::vbYes);  // the address typed over record 12 is given up
    pressFrame();
    EXPECT_EQ(f().HScroll2.Value(), 5);
    EXPECT_EQ(M().iRECNO, 5);
    EXPECT_EQ(f().Label33.Caption(), "5");
}

// The watch ticks while the user fills the address window: the record the window was opened on is
// the one the card comes back to, not the record numbered by the weekday.
TEST_F(AddressWindowOpening, closing_afterTheWatchTicked_showsTheRecordItOpenedOn) {
    ASSERT_TRUE(input->mouseDown(f().Text43));
    f().Text43.setText(QStringLiteral("9"));
    svc.dialogs.queueAnswer(ui::vbYes);  // the address typed over record 12 is given up
    ASSERT_TRUE(input->key(f().Text43, ui::vbKeyReturn));
    ASSERT_EQ(M().iRECNO, 9);
    pressFrame();
    f().Timer5.setEnabled(true);
    for (int tick = 0; tick < 3; ++tick) input->tick(f().Timer5);
    pressFrame();
    EXPECT_EQ(f().HScroll2.Value(), 9);
    EXPECT_EQ(M().iRECNO, 9);
    EXPECT_EQ(f().Text12.Text(), "JA9ABJ");
}

TEST_F(AddressWindowOpening, closing_withATagOutsideTheLog_leavesTheBrowser) {
    pressFrame();
    f().Tag.clear();
    pressFrame();
    EXPECT_EQ(f().HScroll2.Value(), 12);
}

TEST_F(AddressWindowOpening, fromTheLargeView_keepsTheMainWindowsHeight_andReadsTheAddressAfterShowing) {
    ASSERT_TRUE(input->click(f().Command1));  // the large view: the entry panel hidden
    ASSERT_FALSE(f().Frame4.Visible());
    f().Tag = QStringLiteral("7");
    f().setLeft(6000);
    const int top = f().Top();
    const int height = f().Height();
    svc.dialogs.queueAnswer(ui::vbYes);  // the address typed over record 12 is given up
    pressFrame();
    ASSERT_NE(address(), nullptr);
    EXPECT_EQ(f().Width(), 11280);
    EXPECT_EQ(f().Left(), 5860);
    EXPECT_EQ(f().Top(), top);
    EXPECT_EQ(f().Height(), height);
    EXPECT_EQ(address()->Left(), 400);
    EXPECT_EQ(address()->Top(), top + 5200);
    EXPECT_EQ(address()->Text9.Text(), "2310001");
    EXPECT_EQ(program->focused(), &address()->Text9);
    EXPECT_EQ(f().HScroll2.Value(), 7);
}

// The window hands its postal code and name to the card it was opened for: another record put on
// the card (here picked in the detailed list) closes it, so that record's boxes never take them.
TEST_F(AddressWindowOpening, anotherRecordOnTheCard_closesTheAddressWindow) {
    pressFrame();
    svc.dialogs.queueAnswer(ui::vbYes);  // the address typed over record 12 is given up
    ASSERT_TRUE(input->click(f().Command28));
    ASSERT_EQ(f().Text12.Text(), "JA2ABM");
    ASSERT_NE(address(), nullptr) << "record 12 again: the window stays";
    ASSERT_TRUE(input->clickCell(form<Form7>().MSHFlexGrid1, 5, 1));
    ASSERT_EQ(f().Text12.Text(), "JA5ABF");
    EXPECT_EQ(address(), nullptr);
    EXPECT_EQ(f().Text32.Text(), "100-0001");
    EXPECT_FALSE(f().typingPending());
}

// The list mode closes the main window: its address window, the call search's hit list and the
// era-name window go with it. Left open, an Enter or a pick in them would load the main window
// afresh (its start-up) over the list mode.
TEST_F(AddressWindowOpening, listModeClosingTheMainWindow_closesTheWindowsWorkingOnIt) {
    ASSERT_TRUE(input->mouseDown(f().Label98));  // the era-name window
    ASSERT_NE(program->loadedForm(QStringLiteral("Form23")), nullptr);
    pressFrame();
    svc.dialogs.queueAnswer(ui::vbYes);  // the address typed over record 12 is given up
    ASSERT_TRUE(input->click(f().Command28));
    ASSERT_TRUE(input->click(f().Command11));  // the call search: its hit list beside the list
    ASSERT_NE(program->loadedForm(QStringLiteral("Form5")), nullptr);
    ASSERT_NE(address(), nullptr);
    ASSERT_NE(program->loadedForm(QStringLiteral("Form23")), nullptr);
    ASSERT_TRUE(input->click(form<Form7>().Command7));
    ASSERT_EQ(program->loadedForm(QStringLiteral("Form1")), nullptr);
    EXPECT_EQ(address(), nullptr);
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form5")), nullptr);
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form23")), nullptr);
}

// A new card begun and its call not yet typed: the detailed list opens beside it, and the list
// mode then closes the main window, the new card given up. Its call prompt goes along: left open,
// its Enter would load the main window afresh over the list mode.
TEST_F(AddressWindowOpening, listModeClosingTheMainWindow_closesTheNewCardsCallPrompt) {
    svc.dialogs.queueAnswer(ui::vbYes);  // the fixture's typing over record 12 is given up
    ASSERT_TRUE(input->click(f().Command5));
    ASSERT_TRUE(form<Form6>().Visible());
    ASSERT_TRUE(input->click(f().Command28));
    ASSERT_TRUE(form<Form6>().Visible());
    ASSERT_TRUE(input->click(form<Form7>().Command7));
    ASSERT_EQ(program->loadedForm(QStringLiteral("Form1")), nullptr);
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form6")), nullptr);
}

TEST_F(AddressWindowOpening, cardViewSwitch_andTop_closeTheAddressWindow) {
    pressFrame();
    ASSERT_TRUE(input->click(f().Command6));  // to the postal view
    ASSERT_NE(address(), nullptr);
    ASSERT_TRUE(input->click(f().Command6));  // back to the card view
    EXPECT_EQ(address(), nullptr);
    EXPECT_EQ(f().Width(), 12100);
    EXPECT_TRUE(f().Command3.Enabled());
}

}  // namespace
