// The JCC picker window on lists of its own: the block click lists a block's entries, the entry
// click writes code and place name into the window that opened the picker, and the small handlers.
#include "jcc/form4.h"

#include "app/programs.h"
#include "form_design_checks.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Pads the number with spaces to six characters and right-aligns the name in thirteen, so
// "0101"/"札幌" gives "0101" plus two spaces, then eleven spaces and "札幌". Neither call cuts a
// longer value, so "010101" keeps all six characters.
QString entryLine(const char* number, const char* name)
{
    return u(number).leftJustified(6, u' ') + u(name).rightJustified(13, u' ');
}

// SetUp fills the block table with headings ("■", "※") at 1 and 4 and entries between them, and
// gives sJCCC[1] a block line whose range is 1 to 6. Each test then reaches those lines through
// the block click.
class JccPicker : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        // The card view, where the picker's pick lands.
        Form1& f = form<Form1>();
        f.Frame3.setVisible(false);
        f.Frame1.setVisible(true);
        f.Frame4.setVisible(true);
        f.Show();
        Module1& m = program->module1;
        m.sJCCA[1] = u("■ 01 北海道");
        m.sJCCA[2] = entryLine("0101", "札幌");
        m.sJCCA[3] = entryLine("0102", "函館岬町大通り");  // seven characters
        m.sJCCA[4] = u("※ 支庁");
        m.sJCCA[5] = entryLine("01001", "石狩");
        m.sJCCA[6] = entryLine("010101", "中央");
        m.sJCCC[1] = u("北海道 市郡区   1-   6 ");
        picker().Show();
    }

    Form4& picker() { return form<Form4>(); }
    Form1& main() { return form<Form1>(); }

    // Clears List2 first so the offered line is always index 0. The ASSERT only leaves this
    // helper; the calling test goes on.
    void offerBlock(const QString& blockLine)
    {
        picker().List2.Clear();
        picker().List2.AddItem(QLatin1Char(' ') + blockLine);
        ASSERT_TRUE(input->pick(picker().List2, 0));
    }

    void pickEntry(int index)
    {
        ASSERT_TRUE(input->pick(picker().List1, index));
    }
};

TEST_F(JccPicker, blockClick_listsTheBlocksEntriesWithoutHeadings)
{
    offerBlock(program->module1.sJCCC[1]);
    // The block click is expected to beep once, so later tests read the beep count only after
    // offering a block.
    EXPECT_EQ(svc.beeper.count, 1);
    const QStringList expected = {u(" 0101        札幌"), u(" 0102        函館岬町大通り"), u(" 01001      石狩"),
                                  u(" 010101    中央")};
    EXPECT_EQ(picker().List1.items(), expected);
}

TEST_F(JccPicker, blockWithTwoHeadings_keepsRoomForAllItsLines)
{
    Module1& m = program->module1;
    for (int line = 61; line <= 95; ++line) m.sJCCA[size_t(line)] = entryLine("1301", "川越");
    m.sJCCA[70] = u("■ 13 埼玉県");
    m.sJCCA[80] = u("※ 郡");
    offerBlock(u("埼玉県 市 (  61-  95)"));
    EXPECT_EQ(picker().List1.ListCount(), 33);
    // The 38 slots and the empty one at 34 show the code list is sized from the block's whole
    // range, not from the 33 entries kept.
    ASSERT_EQ(picker().sJCCLIST.size(), 38u) << "entries 0 to 37";
    EXPECT_EQ(picker().sJCCLIST[33], "1301");
    EXPECT_EQ(picker().sJCCLIST[34], "");
}

TEST_F(JccPicker, blockOutsideTheList_orWithoutNumbers_listsNothing)
{
    // The first line has no range to read. The second names lines past everything filled in SetUp.
    offerBlock(u("壊れた行 ---------"));
    EXPECT_EQ(picker().List1.ListCount(), 0);
    offerBlock(u("先の方 (9990-9999)"));
    EXPECT_EQ(picker().List1.ListCount(), 0);
}

// entry is the index in List1; code and place are what Text36 and Text33 must hold afterwards.
struct PickCase {
    int entry;
    const char* code;
    const char* place;
};

TEST_F(JccPicker, entryClickForTheMainWindow_writesCodeAndPlaceAndKeepsThePickerOpen)
{
    // The place as far as the box holds it: the 16 bytes of the record's QTH1 field. A longer
    // place is told, naming the whole place and what the box took.
    const PickCase cases[] = {{0, "0101", "北海道札幌市"},
                              {1, "0102", "北海道函館岬町大"},
                              {2, "01001", "北海道石狩群"},
                              {3, "010101", "北海道札幌市中央"}};
    // Indexed by entry: nullptr means the place fits and no box appears. "北海道函館岬町大通り市" is 11
    // characters counted as 22 bytes, so 16 bytes keep the first 8, "北海道函館岬町大"; 18 bytes likewise
    // cut to "北海道札幌市中央".
    const char* whole[] = {nullptr, "「北海道函館岬町大通り市」は 22 バイト", nullptr, "「北海道札幌市中央区」は 18 バイト"};
    // Opened by the main window, the picker writes there whatever mode tag other windows leave.
    picker().asker = JccPickTarget::MainWindow;
    for (const char* mode2 : {"", "F0", "List7", "ListNo", "TOP", "ST"}) {
        program->module1.sMODE2 = u(mode2);
        for (const PickCase& c : cases) {
            // "QSL保存" comes on for a card being issued; over a browsed record it stays off,
            // where it would store that contact again as a new card.
            const bool issuing = c.entry % 2 == 0;
            program->module1.sMODE = issuing ? u("HK") : u("ST");
            main().showCallBoxes(u("ZZ1ABC"));  // the call searched
            offerBlock(program->module1.sJCCC[1]);
            // Disabled before each pick so the check below sees only what the pick itself sets.
            main().Command2.setEnabled(false);
            // The box count is taken before the pick, so the check below counts only the box this
            // pick raises.
            const size_t boxes = svc.dialogs.shown().size();
            const char* told = whole[c.entry];
            // The OK is queued ahead of the pick, for the box the pick raises while it runs.
            if (told) svc.dialogs.queueAnswer(ui::vbOK);
            pickEntry(c.entry);
            // Exactly one more box when the place is cut, none when it fits.
            ASSERT_EQ(svc.dialogs.shown().size(), boxes + (told ? 1 : 0)) << mode2 << c.code;
            if (told) {
                EXPECT_EQ(svc.dialogs.shown().back().title, u(" ★ JCC 地名"));
                EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(u(told)));
                EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(u("「") + u(c.place) + u("」")));
            }
            EXPECT_EQ(main().Text36.Text(), u(c.code)) << mode2;
            EXPECT_EQ(main().Text33.Text(), u(c.place)) << mode2;
            EXPECT_EQ(main().Command2.Enabled(), issuing) << mode2 << " " << c.entry;
            EXPECT_EQ(main().Text37.BackColor(), 0xFFFFFFu);
            EXPECT_EQ(program->focused(), &main().Text37);
            EXPECT_TRUE(picker().Visible());
        }
    }
}

// No asker is set here, so the pick has no window to write to.
TEST_F(JccPicker, entryClickForNoWindow_beepsAndWritesNothing)
{
    program->module1.sMODE2 = u("ST");
    offerBlock(program->module1.sJCCC[1]);
    // Taken after offerBlock, because the block click beeps too.
    const int beeps = svc.beeper.count;
    pickEntry(0);
    EXPECT_EQ(svc.beeper.count, beeps + 1);
    EXPECT_EQ(main().Text36.Text(), "");
    EXPECT_EQ(main().Text33.Text(), "");
    EXPECT_TRUE(picker().Visible());
}

TEST_F(JccPicker, entryClickForTheContactEditor_closesThePicker)
{
    for (const char* mode2 : {"F15HK", "F15", "RecdNo", "ListNo", "", "F0"}) {
        program->module1.sMODE2 = u(mode2);
        // Shown again each pass, because the previous pass's pick unloaded the picker.
        picker().Show();
        picker().asker = JccPickTarget::ContactEditor;
        offerBlock(program->module1.sJCCC[1]);
        pickEntry(0);
        EXPECT_FALSE(program->isLoaded("Form4")) << mode2;
        EXPECT_EQ(main().Text36.Text(), "") << mode2;
    }
}

// A mouse-down on the heading only hides the picker, so its lists survive for the next Show. CLS
// unloads it.
TEST_F(JccPicker, cls_unloads_headingHides_keepingTheLists)
{
    offerBlock(program->module1.sJCCC[1]);
    ASSERT_TRUE(input->mouseDown(picker().Label94));
    EXPECT_TRUE(program->isLoaded("Form4"));
    EXPECT_FALSE(picker().Visible());
    // The four entries of block 1 to 6 are still there after hiding.
    EXPECT_EQ(picker().List1.ListCount(), 4);
    picker().Show();
    ASSERT_TRUE(input->click(picker().Command1));
    EXPECT_FALSE(program->isLoaded("Form4"));
}

// Pointing at the frame focuses List1; pointing at List2 focuses List2 itself.
TEST_F(JccPicker, pointerOverTheFrameOrTheBlockList_focusesTheList)
{
    input->mouseMove(picker().Frame7);
    EXPECT_EQ(program->focused(), &picker().List1);
    input->mouseMove(picker().List2);
    EXPECT_EQ(program->focused(), &picker().List2);
}

TEST_F(JccPicker, design_namesContainersAndTexts)
{
    // The shared design checks run first; the samples then pin chosen properties of single
    // controls.
    testing_support::expectUniqueNamesWithContainersFirst(picker());
    testing_support::expectControlsWithinTheirContainers(picker());
    testing_support::expectDesignSamples(picker(), {
        {"Frame7", "Frame", "Form4", {{"Caption", "JCC"}, {"Top", "120"}, {"Height", "6975"}}},
        {"Label103", "Label", "Frame7", {{"Caption", " QSL JCC No "}}},
        {"Label98", "Label", "Frame7", {{"Caption", u("JCC No      市区群  ")}}},
        {"Label94", "Label", "Frame7", {{"Caption", u("ＪＣＣ＃検索表示")}, {"ToolTipText", "List CLS"}}},
        {"Label2", "Label", "Frame7", {{"Caption", "M"}, {"ToolTipText", u("マウス移動")}}},
        {"List2", "ListBox", "Frame7", {{"Left", "120"}, {"Top", "2040"}, {"Width", "2280"}, {"ForeColor", testing_support::colourText(0xFF0000)}}},
        {"List1", "ListBox", "Frame7", {{"Top", "4110"}, {"Height", "2010"}}},
        {"Command1", "CommandButton", "Frame7", {{"Caption", "CLS"}, {"Left", "2010"}}},
    });
    EXPECT_EQ(picker().BackColor(), 0xC0FFC0u);
}

}  // namespace
