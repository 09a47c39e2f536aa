// Cell copy from the list: the "SCopy" switch, single cells and whole rows collected from list
// clicks, the transfer into the editor, the cancel, and a save after a copy writing the contact
// the editor shows.
#include "editor_fixture.h"

#include "editor/form11.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbstring.h"

namespace editor_testing {
namespace {

using namespace plovane;

constexpr ui::Color kCopiedIn = 0xC0E0FF;

std::vector<QslRec> fiveContacts() {
    std::vector<QslRec> log = lifecycle_testing::contacts(5);
    for (int i = 0; i < 5; ++i) {
        log[size_t(i)].DATE = QStringLiteral("2023/06/0%1").arg(i + 1);
        log[size_t(i)].QTH1 = QStringLiteral("横浜市%1区").arg(i + 1);
        log[size_t(i)].MEMO1 = QStringLiteral("memo one %1").arg(i + 1);
        log[size_t(i)].MEMO2 = i == 3 ? QString() : QStringLiteral("memo two %1").arg(i + 1);
    }
    return log;
}

class CellCopy : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        startWith(fiveContacts());
        pickRow(2);
        ASSERT_TRUE(input->click(e().Check13));
        ASSERT_TRUE(copy().Visible());
    }
    Form11& copy() { return form<Form11>(); }
    std::vector<QString> editorBoxes() {
        std::vector<QString> out;
        for (ui::TextBox* b : {&e().Text6, &e().Text7, &e().Text8, &e().Text9, &e().Text10, &e().Text11, &e().Text12,
                               &e().Text13, &e().Text14, &e().Text15, &e().Text16, &e().Text17, &e().Text18})
            out.push_back(b->Text());
        return out;
    }
    std::vector<QString> copyBoxes() {
        std::vector<QString> out;
        for (ui::TextBox* b : copy().boxes()) out.push_back(b->Text());
        return out;
    }
};

TEST_F(CellCopy, switchOn_shrinksTheEditorAndOpensTheCopyWindowUnderIt) {
    EXPECT_EQ(e().Height(), 2040);
    EXPECT_EQ(copy().Top(), e().Top() + 2040);
    EXPECT_EQ(copy().Left(), e().Left());
    EXPECT_TRUE(copy().Option1.Value());
    EXPECT_EQ(M().sMODE, QStringLiteral("CK1"));
    EXPECT_EQ(M().sMODE2, QStringLiteral("CK1"));
    EXPECT_EQ(list().FocusRect(), int(ui::flexFocusNone));
}

TEST_F(CellCopy, singleCells_collectSideBySide_andTheTransferFillsOnlyThoseBoxes) {
    const std::vector<QString> before = editorBoxes();
    ASSERT_TRUE(input->clickCell(list(), 3, QslCol::QTH1));
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::MEMO1));
    // The call and the date copy nothing and open nothing.
    ASSERT_TRUE(input->clickCell(list(), 5, QslCol::CALL));
    ASSERT_TRUE(input->clickCell(list(), 5, QslCol::DATE));
    std::vector<QString> expected(13);
    expected[8] = QStringLiteral("横浜市3区");
    expected[11] = QStringLiteral("memo one 4");
    EXPECT_EQ(copyBoxes(), expected);
    EXPECT_EQ(e().loaded.recno, 2);

    ASSERT_TRUE(input->click(copy().Command2));
    std::vector<QString> after = before;
    after[8] = expected[8];
    after[11] = expected[11];
    EXPECT_EQ(editorBoxes(), after);
    EXPECT_EQ(e().Text14.BackColor(), kCopiedIn);
    EXPECT_EQ(e().Text17.BackColor(), kCopiedIn);
    EXPECT_NE(e().Text15.BackColor(), kCopiedIn);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form11")));
    EXPECT_EQ(e().Check13.Value(), int(ui::vbUnchecked));
    EXPECT_EQ(e().Height(), 3645);
    EXPECT_EQ(M().sMODE, QStringLiteral("CK0"));
    EXPECT_EQ(M().sMODE2, list().TextMatrix(0, 0));
}

TEST_F(CellCopy, wholeRow_takesEveryColumnEmptyOnesIncluded_andAnEmptyBoxLeavesTheEditorAlone) {
    ASSERT_TRUE(input->click(copy().Option2));
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::CALL));
    std::vector<QString> row;
    for (int c = 6; c <= 18; ++c) row.push_back(list().TextMatrix(4, c));
    EXPECT_EQ(copyBoxes(), row);
    EXPECT_EQ(copy().Text13.Text(), QString());
    const QString memo2 = e().Text18.Text();
    ASSERT_TRUE(input->click(copy().Command2));
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("横浜市4区"));
    EXPECT_EQ(e().Text18.Text(), memo2);
}

TEST_F(CellCopy, switchingBetweenTheModes_emptiesEveryBox) {
    for (ui::OptionButton* mode : {&copy().Option2, &copy().Option1}) {
        ASSERT_TRUE(input->clickCell(list(), 3, QslCol::MEMO1));
        ASSERT_FALSE(copy().Text12.Text().isEmpty());
        ASSERT_TRUE(input->click(*mode));
        EXPECT_EQ(copyBoxes(), std::vector<QString>(13));
    }
}

TEST_F(CellCopy, headingOrPressInABox_dropsThatValue) {
    ASSERT_TRUE(input->clickCell(list(), 3, QslCol::QTH1));
    ASSERT_TRUE(input->clickCell(list(), 3, QslCol::MEMO1));
    ASSERT_TRUE(input->click(copy().Label10));
    EXPECT_EQ(copy().Text9.Text(), QString());
    ASSERT_TRUE(input->mouseDown(copy().Text12));
    EXPECT_EQ(copy().Text12.Text(), QString());
}

TEST_F(CellCopy, cancel_closesTheCopyWindowAndTheEditor) {
    ASSERT_TRUE(input->clickCell(list(), 3, QslCol::QTH1));
    ASSERT_TRUE(input->click(copy().Command1));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form11")));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_EQ(M().sMODE, QStringLiteral("F0"));
    EXPECT_EQ(list().FocusRect(), int(ui::flexFocusLight));
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightAlways));
}

// The cancel closes the editor too: a memo typed there and not saved goes only after a Yes.
TEST_F(CellCopy, cancelOverTypingInTheEditor_asksFirst_andNoKeepsBothWindows) {
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("typed memo")));
    ASSERT_TRUE(input->clickCell(list(), 3, QslCol::QTH1));
    const size_t asked = boxes().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(copy().Command1));
    ASSERT_EQ(boxes().size(), asked + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("記録番号 000002 の訂正はまだ保存されていません。")));
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("typed memo"));
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form11")));
    EXPECT_EQ(copy().Text9.Text(), QStringLiteral("横浜市3区"));

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(copy().Command1));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form11")));
}

TEST_F(CellCopy, editorClosedElsewhere_closesTheCopyWindowToo) {
    // The single-column search closes the editor.
    ASSERT_TRUE(input->click(form<Form10>().Check1));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form11")));
}

// The copy clicks take the copied rows' record numbers; the save afterwards still writes the
// contact open in the editor, and the pick names it again.
TEST_F(CellCopy, saveAfterACopy_writesTheContactShownInTheEditor) {
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::QTH1));
    EXPECT_EQ(recnoOfCell(M().sPKREC), 4);
    ASSERT_TRUE(input->click(copy().Command2));
    EXPECT_EQ(recnoOfCell(M().sPKREC), 2);
    const QByteArray before = logFile();
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(2).QTH1), QStringLiteral("横浜市4区"));
    EXPECT_EQ(logFile().left(kQslRecLength), before.left(kQslRecLength));
    EXPECT_EQ(logFile().mid(2 * kQslRecLength), before.mid(2 * kQslRecLength));
}

// The copy over, the editor holds the same correction as before it: a row picked opens, once the
// value copied in and not saved is let go with a Yes.
TEST_F(CellCopy, listClickAfterATransfer_opensTheRowPickedOnceAsked) {
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::QTH1));
    ASSERT_TRUE(input->click(copy().Command2));
    ASSERT_EQ(e().Text14.Text(), QStringLiteral("横浜市4区"));
    const size_t asked = boxes().size();
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->clickCell(list(), 5, QslCol::CALL));
    ASSERT_EQ(boxes().size(), asked + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("記録番号 000002 の訂正はまだ保存されていません。")));
    EXPECT_EQ(e().loaded.recno, 5);
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("横浜市5区"));
    EXPECT_EQ(list().Row(), 5);
}

// The list's drag hides the editor and leaves the copy window up: the transfer brings the editor
// back with the values, on the contact it holds.
TEST_F(CellCopy, transferAfterTheListsDragHidTheEditor_showsTheEditorWithTheValues) {
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::QTH1));
    ASSERT_TRUE(input->mouseDown(lists().Label3));
    ASSERT_FALSE(e().Visible());
    ASSERT_TRUE(input->click(copy().Command2));
    EXPECT_TRUE(e().Visible());
    EXPECT_EQ(e().loaded.recno, 2);
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("横浜市4区"));
}

// A new contact being added has no row in the list: the list marks none, neither the row shown
// before the add nor the row a cell was copied from, and the copied value stays in the editor.
TEST_F(EditorTest, cellCopyWhileAdding_leavesTheListMarkingNoRow) {
    startWith(fiveContacts());
    pickRow(2);
    ASSERT_TRUE(input->click(e().Command11));
    Form6& prompt = form<Form6>();
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("ja1aaz")));
    ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().Label1.BackColor(), 0x0000FFu);
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightNever));

    ASSERT_TRUE(input->click(e().Check13));
    ASSERT_TRUE(input->clickCell(list(), 4, QslCol::QTH1));
    ASSERT_TRUE(input->click(form<Form11>().Command2));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("JA1AAZ"));
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("横浜市4区"));
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightNever));

    // The add given up with the editor's "CLS": the list's current row shows again.
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command2));
    ASSERT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightAlways));
}

// An add given up gives the list its highlight back: at its prompt (Esc) the record shown before
// is in hand again and the list marks its row; with the editor closed the current row shows.
enum class GivingUp { EscAtThePrompt, TooShortACallThenCLS };

class AddGivenUp : public EditorTest, public ::testing::WithParamInterface<GivingUp> {};

TEST_P(AddGivenUp, listHighlightsItsRowAgain) {
    startWith(fiveContacts());
    pickRow(2);
    ASSERT_TRUE(input->click(e().Command11));
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightNever));
    Form6& prompt = form<Form6>();
    if (GetParam() == GivingUp::EscAtThePrompt) {
        ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyEscape));
        ASSERT_EQ(e().loaded.recno, 2);
        EXPECT_EQ(list().Row(), 2);
    } else {
        ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("ja")));
        ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
        ASSERT_TRUE(input->click(e().Command2));
        ASSERT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    }
    EXPECT_EQ(list().HighLight(), int(ui::flexHighlightAlways));
}

INSTANTIATE_TEST_SUITE_P(Ways, AddGivenUp, ::testing::Values(GivingUp::EscAtThePrompt, GivingUp::TooShortACallThenCLS));

}  // namespace
}  // namespace editor_testing
