// The JCC lookup from the main window of a started station: "JCC#" and its label open the picker
// on the blocks of the call's area and close it again, and Enter in the JCC box takes a number or
// toggles the picker.
#include "card_view_fixture.h"

#include "jcc/form4.h"
#include "mainwin/entry/form5.h"
#include "mainwin/form1.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class JccLookupTest : public entry_testing::CardView {
protected:
    void SetUp() override
    {
        CardView::SetUp();
        openCard();
        ASSERT_TRUE(f().Frame4.Visible());
    }

    Form4& picker() { return form<Form4>(); }
    // isLoaded is checked before Visible, so an unloaded picker counts as not shown.
    bool pickerShown() { return program->isLoaded("Form4") && picker().Visible(); }

    // " " & block line n of the block list, for lines first to last.
    QStringList blockLines(int first, int last)
    {
        QStringList lines;
        // The picker lists each block line with one leading blank; block 33, for example, shows as
        // " " followed by sJCCC[33].
        for (int n = first; n <= last; ++n) lines << QLatin1Char(' ') + M().sJCCC[size_t(n)];
        return lines;
    }

    void enterJcc(const QString& text)
    {
        f().Text36.setText(text);
        // Sets the JCC box text, then sends Return to that box, as a user typing and pressing
        // Enter would.
        ASSERT_TRUE(input->key(f().Text36, ui::vbKeyReturn));
    }
};

TEST_F(JccLookupTest, jccButton_opensThePickerOnTheAreaOfTheCallsThirdCharacter)
{
    // The call is padded with blanks, yet the picker offers blocks 33 to 39, the seven blocks of
    // area 3, so the blanks do not count when the third character is found.
    f().Text12.setText(QStringLiteral(" JA3XYZ "));
    ASSERT_TRUE(input->click(f().Command29));

    ASSERT_TRUE(pickerShown());
    EXPECT_EQ(picker().List2.items(), blockLines(33, 39));
    EXPECT_EQ(picker().List2.ListIndex(), 0);
    EXPECT_GT(picker().List1.ListCount(), 0) << "the first block is listed";
    // The call label is shown re-padded with two blanks on each side. The picker opens level with
    // the main window, 10 units past its right edge, at a fixed size.
    EXPECT_EQ(picker().Label104.Caption(), QStringLiteral("  JA3XYZ  "));
    EXPECT_EQ(picker().Label1.Caption(), QStringLiteral("地名の訂正が必要な箇所有"));
    EXPECT_EQ(picker().Top(), f().Top());
    EXPECT_EQ(picker().Left(), f().Left() + f().Width() + 10);
    EXPECT_EQ(picker().Width(), 2560);
    EXPECT_EQ(picker().Height(), 6760);
    // Opening sets sMODE2 to "F0", clears the JCC and QTH boxes, and shows the correction button
    // with the " JCC 訂正 " status.
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(f().Text36.Text(), "");
    EXPECT_EQ(f().Text33.Text(), "");
    EXPECT_TRUE(f().Command14.Visible());
    EXPECT_TRUE(f().Label21.Visible());
    EXPECT_EQ(f().Label21.Caption(), QStringLiteral(" JCC 訂正 "));
}

struct AreaCase {
    const char* call;
    int first, last;  // block lines offered
};

TEST_F(JccLookupTest, portableCalls_takeTheAreaFromTheirLastCharacter)
{
    // A suffix digit on a short portable call picks the area: /1 gives blocks 16 to 27 and /8
    // blocks 1 to 5. The nine-character JA3XYZW/6 instead gets blocks 33 to 39, those of its third
    // character.
    const AreaCase cases[] = {{"JA3XYZ/1", 16, 27}, {"JA3XY/8", 1, 5}, {"JA3XYZW/6", 33, 39}};
    for (const AreaCase& c : cases) {
        f().Text12.setText(QString::fromUtf8(c.call));
        ASSERT_TRUE(input->click(f().Command29));
        EXPECT_EQ(picker().List2.items(), blockLines(c.first, c.last)) << c.call;
        // The second press asks before giving up the call set over the record; the queued Yes lets
        // it close and unload the picker.
        svc.dialogs.queueAnswer(ui::vbYes);  // the call set over the record is given up
        ASSERT_TRUE(input->click(f().Command29));  // closes it again
        ASSERT_FALSE(program->isLoaded("Form4")) << c.call;
    }
}

TEST_F(JccLookupTest, callWithoutAreaDigit_offersEveryBlock)
{
    f().Text12.setText(QStringLiteral("JAXABC"));
    ASSERT_TRUE(input->click(f().Command29));
    // Counts the loaded block lines up to the first empty slot, stopping at 70 at most. A call
    // whose third character is no digit is offered all of them.
    int blocks = 0;
    while (blocks < 70 && !M().sJCCC[size_t(blocks + 1)].isEmpty()) ++blocks;
    EXPECT_EQ(picker().List2.items(), blockLines(1, blocks));
}

TEST_F(JccLookupTest, secondJccPress_closesThePickerAndShowsTheStoredQthAndJccAgain)
{
    const QString jcc = f().Text36.Text(), qth = f().Text33.Text();
    ASSERT_FALSE(jcc.isEmpty());
    ASSERT_TRUE(input->click(f().Command29));
    ASSERT_EQ(f().Text36.Text(), "");
    ASSERT_TRUE(input->click(f().Command29));
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_EQ(f().Text36.Text(), jcc);
    EXPECT_EQ(f().Text33.Text(), qth);
}

// A city picked since the press is the user's correction: closing over it asks, No keeps the
// pick and the picker, Yes shows the stored record again.
TEST_F(JccLookupTest, secondJccPressAfterAPick_asksBeforeShowingTheStoredRecordAgain)
{
    const QString jcc = f().Text36.Text();
    ASSERT_TRUE(input->click(f().Command29));
    // Picking the first city writes its number into the JCC box. It differs from the stored
    // number, so it counts as an unsaved correction.
    ASSERT_TRUE(input->pick(picker().List1, 0));
    const QString picked = f().Text36.Text();
    ASSERT_NE(picked, jcc);
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(f().Command29));
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("訂正を保存せずにJCC の選択を閉じますか"));
    EXPECT_TRUE(pickerShown());
    EXPECT_EQ(f().Text36.Text(), picked);

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f().Command29));
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_EQ(f().Text36.Text(), jcc);
}

TEST_F(JccLookupTest, jccLabel_closingHidesTheCorrectionButtonAndStatus)
{
    input->mouseMove(f().Label91);
    // Hovering changes the label's back colour, and clicking sets it back to 0xFFFFFF and opens
    // the picker. A second click closes the picker and hides the correction button and status.
    EXPECT_EQ(f().Label91.BackColor(), 0xFF80FFu);
    ASSERT_TRUE(input->click(f().Label91));
    EXPECT_EQ(f().Label91.BackColor(), 0xFFFFFFu);
    ASSERT_TRUE(pickerShown());
    ASSERT_TRUE(input->click(f().Label91));
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_FALSE(f().Command14.Visible());
    EXPECT_FALSE(f().Label21.Visible());
    EXPECT_EQ(M().sMODE2, "F0");
}

TEST_F(JccLookupTest, pickAfterJccPress_fillsTheMainWindowsJccAndQth)
{
    f().Text12.setText(QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(input->click(f().Command29));
    ASSERT_TRUE(input->pick(picker().List1, 0));
    const QString entry = picker().List1.List(0);
    // The JCC box takes the entry's first seven characters without blanks, so " 0101        札幌"
    // gives "0101". Focus moves to Text37 while the picker stays open.
    EXPECT_EQ(f().Text36.Text(), entry.left(7).remove(u' '));
    EXPECT_FALSE(f().Text33.Text().isEmpty());
    EXPECT_EQ(program->focused(), &f().Text37);
    EXPECT_TRUE(pickerShown());
}

TEST_F(JccLookupTest, enterWithANumber_hidesThePickerAndMovesToTheGridLocator)
{
    // With sMODE "HK", a typed number hides the picker without unloading it, recolours the box,
    // sets the status caption and enables Command2.
    M().sMODE = QStringLiteral("HK");
    ASSERT_TRUE(input->click(f().Command29));
    enterJcc(QStringLiteral("1001"));
    EXPECT_TRUE(program->isLoaded("Form4"));
    EXPECT_FALSE(picker().Visible());
    EXPECT_EQ(program->focused(), &f().Text37);
    EXPECT_EQ(f().Text36.BackColor(), 0xC0FFFFu);
    EXPECT_EQ(f().Label21.Caption(), QStringLiteral("Card 追加保存"));
    EXPECT_TRUE(f().Command2.Enabled());
    EXPECT_EQ(f().Text36.Text(), "1001") << "a typed number is taken as typed";
}

TEST_F(JccLookupTest, enterWithOnlyBlanks_marksQthUndecidedAndLeavesThePickerAlone)
{
    // Blanks alone mark the QTH as undecided and set sMODE2 from "ST" back to "F0". Focus stays in
    // the JCC box and no picker is shown.
    M().sMODE2 = QStringLiteral("ST");
    enterJcc(QStringLiteral("  "));
    EXPECT_EQ(f().Text33.Text(), QStringLiteral(" 未定 "));
    EXPECT_FALSE(program->isLoaded("Form4") && picker().Visible());
    EXPECT_EQ(program->focused(), &f().Text36);
    EXPECT_EQ(M().sMODE2, "F0");
}

TEST_F(JccLookupTest, enterInTheEmptyBox_opensThePickerAndTheNextEnterClosesIt)
{
    f().Text12.setText(QStringLiteral("JA3XYZW/5"));
    // Enter in an empty box opens the picker. Unlike the button, which used area 3 for JA3XYZW/6,
    // the suffix of this nine-character call picks blocks 51 to 55. The picker is placed 11840
    // units from the main window's left.
    enterJcc(QString());
    ASSERT_TRUE(pickerShown());
    EXPECT_EQ(picker().List2.items(), blockLines(51, 55));
    EXPECT_EQ(picker().Label104.Caption(), QStringLiteral("JA3XYZW/5"));
    EXPECT_EQ(picker().Label1.Caption(), QStringLiteral("地名は訂正が必要な箇所有り"));
    EXPECT_EQ(picker().Left(), f().Left() + 11840);
    EXPECT_EQ(f().Text33.Text(), QStringLiteral(" 未定 "));

    // Command4 is disabled first, so the test can see that closing by Enter enables it again.
    f().Command4.setEnabled(false);
    enterJcc(QString());
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_TRUE(f().Command4.Enabled());
    EXPECT_FALSE(f().Command14.Visible());
    EXPECT_EQ(f().Label21.Caption(), QStringLiteral("QSL CARD CK"));
}

}  // namespace
