// The print window: opened and closed by "ListPrin", its page estimate, the two questions, the
// print run after them, and a print that fails.
#include "print_fixture.h"

#include "form_design_checks.h"
#include "lists/window/form10.h"

namespace {

using plovane::Form10;
using plovane::Form21;
using print_testing::u;

// Each title ends in 30 blanks, and the tests compare titles exactly, so the padding is part of
// the expected value.
const QString kFirstTitle = u("《　印 刷 確 認  》") + QString(30, QChar(' '));
const QString kSecondTitle = u("《　印 刷 再 確 認  》") + QString(30, QChar(' '));

// Every test starts from the list at left 240, top 0, width 15600 and height 9000, with 90 rows
// and the range 000001 to 000090 shown, so the estimate is 3 pages (90 / 41, rounded up).
class printWindow : public print_testing::PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        list().Move(240, 0, 15600, 9000);
        list().Show();
        showRange("000001", "000090");
        fillList(90);
    }

    void showRange(const char* first, const char* last) {
        list().Label9.setCaption(u(first));
        list().Label5.setCaption(u(last));
    }

    // The mouse-down on Command4 is "ListPrin": while the print window is open, a second one
    // closes it instead of opening another.
    bool open() { return input->mouseDown(list().Command4); }
    Form21& window() { return form<Form21>(); }
    bool isOpen() { return program->isLoaded("Form21"); }
    // The recording printer logs "enddoc" only when a print run finishes, so its absence means
    // nothing was printed.
    bool printed() { return svc.printer.ops.contains("enddoc"); }
};

TEST_F(printWindow, design_isTheSmallFixedWindowWithItsCaptions) {
    testing_support::expectDesignSamples(window(), {
        {"Label1", "Label", "Form21", {{"Caption", "QSL DATA 印刷"}}},
        {"Label3", "Label", "Form21", {{"Caption", u("印刷枚数（A4縦）")}}},
        {"Label2", "Label", "Form21", {{"Caption", u("Listに表示されてる印刷です")}}},
        {"Command1", "CommandButton", "Form21", {{"Caption", u("List 印刷")}}},
        {"Command2", "CommandButton", "Form21", {{"Caption", u("中  止")}}},
    });
    testing_support::expectUniqueNamesWithContainersFirst(window());
    testing_support::expectControlsWithinTheirContainers(window());
    EXPECT_EQ(window().Caption(), u("QSL発行List"));
    EXPECT_EQ(window().BorderStyle, 1);
    EXPECT_EQ(window().BackColor(), 0xFFFFC0u);
    EXPECT_EQ(window().Width(), 2790);
    EXPECT_EQ(window().Height(), 1680);
}

// The estimate counts the rows that will print, 41 a page, whatever the range labels say: the
// all-data switch leaves them at zero over a list of hundreds of rows.
TEST_F(printWindow, listPrin_opensTheWindowWithTheEstimateOfTheRowsThatPrint) {
    // The estimate divides the filled rows by 41 and rounds up, never below one page: 42 rows give
    // 2, 83 give 3 (83 / 41 is about 2.02), 500 give 13 and 0 still give 1.
    const struct { int rows; const char* first; const char* last; const char* label; const char* question; } cases[] = {
        {41, "000001", "000041", "印刷枚数A4縦 1 枚です", " List印刷します？約1枚  はい(Y) / いいえ(N)"},
        {42, "000001", "000042", "印刷枚数A4縦 2 枚です", " List印刷します？約2枚  はい(Y) / いいえ(N)"},
        {83, "000001", "000083", "印刷枚数A4縦 3 枚です", " List印刷します？約3枚  はい(Y) / いいえ(N)"},
        {500, "000000", "000000", "印刷枚数A4縦 13 枚です", " List印刷します？約13枚  はい(Y) / いいえ(N)"},
        {0, "000000", "000000", "印刷枚数A4縦 1 枚です", " List印刷します？約1枚  はい(Y) / いいえ(N)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        fillList(c.rows);
        showRange(c.first, c.last);
        ASSERT_TRUE(open());
        EXPECT_TRUE(window().Visible());
        EXPECT_EQ(window().Label3.Caption(), u(c.label));
        EXPECT_EQ(program->focused(), &window().Command2) << "the focus waits on 中  止";
        // Answering No to the first question ends the run there, so the last prompt shown is
        // always the first question with the page count.
        svc.dialogs.queueAnswer(ui::vbNo);
        input->click(window().Command1);
        EXPECT_EQ(svc.dialogs.shown().back().prompt, u(c.question));
    }
}

TEST_F(printWindow, listPrin_placesTheWindowByTheListAndTheBar) {
    ASSERT_TRUE(open());
    // With no bar showing, the window sits 3000 right of the list's left edge and 3500 above its
    // lower edge (top 0 plus height 9000).
    EXPECT_EQ(window().Left(), 240 + 3000);
    EXPECT_EQ(window().Top(), 9000 - 3500);
    input->click(window().Command2);
    // With the bar showing, the window moves down by the bar's height (1860), and its offset from
    // the list's left edge grows to 3800.
    form<Form10>().Move(90, 90, 12225, 1860);
    form<Form10>().Show();
    ASSERT_TRUE(open());
    EXPECT_EQ(window().Left(), 240 + 3800);
    EXPECT_EQ(window().Top(), 9000 + 1860 - 3500);
}

TEST_F(printWindow, listPrinAgain_closesTheOpenWindow) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(open());
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(open());
    EXPECT_TRUE(window().Visible());
}

TEST_F(printWindow, stop_closesWithoutPrinting) {
    ASSERT_TRUE(open());
    input->click(window().Command2);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_FALSE(printed());
}

TEST_F(printWindow, noToEitherQuestion_beepsClosesAndPrintsNothing) {
    // Two passes, No at once and then Yes followed by No: each pass counts boxes and beeps from
    // before it, because the recorders keep what earlier passes recorded.
    for (int yesFirst = 0; yesFirst <= 1; ++yesFirst) {
        const size_t boxes = svc.dialogs.shown().size();
        const int beeps = svc.beeper.count;
        ASSERT_TRUE(open());
        if (yesFirst) svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbNo);
        input->click(window().Command1);
        EXPECT_EQ(svc.dialogs.shown().size() - boxes, size_t(1 + yesFirst));
        EXPECT_EQ(svc.beeper.count - beeps, 1);
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(printed());
    }
}

TEST_F(printWindow, yesTwice_asksBothQuestionsThenPrintsEveryRowAfterClosing) {
    ASSERT_TRUE(open());
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    input->click(window().Command1);
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, kFirstTitle);
    EXPECT_EQ(svc.dialogs.shown()[0].style, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(svc.dialogs.shown()[1].title, kSecondTitle);
    EXPECT_EQ(svc.dialogs.shown()[1].prompt, u(" 再確認 List印刷します？約3枚  はい(Y) / いいえ(N)"));
    EXPECT_EQ(svc.dialogs.shown()[1].style, ui::vbYesNo + ui::vbCritical);
    EXPECT_FALSE(isOpen());
    // 90 rows fill pages of 41, 41 and 8, so two page breaks are sent.
    EXPECT_EQ(svc.printer.ops.filter("newpage").size(), 2);
    // Row 90 is the eighth on page 3, so its top is 1080 + 360 × 7 = 3600 twips, with the number
    // cell at x 840 showing the last five digits.
    EXPECT_TRUE(svc.printer.ops.contains(QStringLiteral("text 840 3600 00090"))) << "the last row, eighth on page 3";
    EXPECT_EQ(svc.beeper.count, 0);
    // 91 is the heading row plus the 90 contact rows.
    EXPECT_EQ(list().MSHFlexGrid1.Rows(), 91) << "the list is left as it was";
}

TEST_F(printWindow, aFailedPrint_isToldAfterTheQuestions) {
    svc.printer.fails = true;
    ASSERT_TRUE(open());
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    // The third answer closes the error box that follows the two questions.
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(window().Command1);
    ASSERT_EQ(svc.dialogs.shown().size(), 3u);
    // The recording printer writes no PDF file, so the message ends without a file name, unlike
    // the PDF printer's failure message.
    EXPECT_EQ(svc.dialogs.shown()[2].prompt,
              u("印刷できませんでした。\nプリンタの準備、または出力先のPDFファイルを確認してください。"));
    EXPECT_EQ(svc.dialogs.shown()[2].style, ui::vbOKOnly + ui::vbCritical);
}

}  // namespace
