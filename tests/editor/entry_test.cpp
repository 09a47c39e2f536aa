// The editor's call search, field entry, headings, pickers, flag boxes and JCC lookup as the
// user works them.
#include "editor_fixture.h"

#include "jcc/form4.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbstring.h"

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;
using lifecycle_testing::contacts;

class EditorEntry : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::vector<QslRec> log = contacts(6);
        log[4].CALL = QStringLiteral("JA5ABF/QR");  // nine characters
        startWith(log, {{70, QStringLiteral("7")}, {71, QStringLiteral("144")}, {72, QString()}, {73, QStringLiteral("10")},
                        {80, QStringLiteral("FM")}, {81, QStringLiteral("SSB")}});
        pickRow(2);
    }
    void enter(ui::TextBox& box, const QString& typed) {
        ASSERT_TRUE(retype(box, typed));
        ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
    }
};

TEST_F(EditorEntry, callSearch_lowerCaseFindsTheStationNewestFirst) {
    enter(e().Text1, QStringLiteral("ja4ab"));
    EXPECT_EQ(M().sKEYCALL, QStringLiteral("JA4AB"));
    EXPECT_EQ(M().iLSTROWS, 1);
    EXPECT_EQ(list().TextMatrix(1, 0), QStringLiteral("000001"));
    EXPECT_EQ(plat::text::TrimWide(e().Text1.Text()), QStringLiteral("JA4ABE"));
    EXPECT_EQ(e().loaded.recno, 4);
    EXPECT_EQ(e().Label3.Caption(), QStringLiteral("CardNo"));
    EXPECT_EQ(lists().Label5.Caption(), QStringLiteral("000001"));
}

// Row 2 was picked; the search opens record 4: the header and both questions name record 4,
// the one that is saved.
TEST_F(EditorEntry, callSearch_headerAndQuestionsNameTheRecordSaved) {
    enter(e().Text1, QStringLiteral("ja4ab"));
    ASSERT_EQ(e().loaded.recno, 4);
    EXPECT_TRUE(e().Frame1.Caption().endsWith(QStringLiteral("RecdNo 000004"))) << e().Frame1.Caption().toStdString();
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command1));
    const auto shown = boxes();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(shown[shown.size() - 2].title.contains(QStringLiteral("4番 "))) << shown[shown.size() - 2].title.toStdString();
    EXPECT_TRUE(shown.back().title.contains(QStringLiteral("000004番"))) << shown.back().title.toStdString();
    EXPECT_EQ(plat::text::TrimWide(fileRecord(4).POWER), QStringLiteral("50"));
}

TEST_F(EditorEntry, callSearch_shortKeyClosesTheEditor_noHitFillsFirstContactDefaults) {
    enter(e().Text1, QStringLiteral("JA4A"));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    pickRow(2);
    enter(e().Text1, QStringLiteral("JH9XYZ"));
    EXPECT_EQ(list().TextMatrix(0, 0), QStringLiteral("ListNO"));
    EXPECT_EQ(lists().Label18.Caption(), QStringLiteral(" 交 信 歴 無 "));
    const std::pair<ui::TextBox*, const char*> expected[] = {
        {&e().Text1, "  JH9XYZ"}, {&e().Text2, " 交信無"}, {&e().Text4, "24/05/01"}, {&e().Text6, "59"}, {&e().Text7, "59"},
        {&e().Text8, "430"}, {&e().Text9, "FM"}, {&e().Text10, "20"}, {&e().Text11, "A"}, {&e().Text12, ""}};
    for (const auto& [box, text] : expected) EXPECT_EQ(box->Text(), QString::fromUtf8(text)) << box->name().toStdString();
    EXPECT_EQ(e().Check8.Value(), ui::vbChecked);
    EXPECT_EQ(program->focused(), &e().Text2);
    // No stored record stands behind the defaults: the correction save asks nothing and says
    // why it saves nothing.
    const QByteArray before = logFile();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(e().Command1));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("訂正する記録がありません")));
    EXPECT_EQ(logFile(), before);
}

// A search without a hit lists nothing: no row of the earlier list stays behind the heading, to
// show again when the grid is drawn taller ("→") as a row no pick opens and no rewrite reaches.
TEST_F(EditorEntry, callSearch_noHit_leavesNoRowOfTheEarlierList) {
    enter(e().Text1, QStringLiteral("JH9XYZ"));
    for (int r = 1; r < list().Rows(); ++r)
        EXPECT_EQ(plat::text::TrimWide(list().TextMatrix(r, QslCol::CALL)), QString()) << "row " << r;
}

TEST_F(EditorEntry, fieldEntry_normalisesAndMovesOn) {
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* result;
        ui::Control* next;
    };
    const Case cases[] = {
        {&e().Text4, "2024/05/03", "24/05/03", &e().Text5},
        {&e().Text4, "24/5/3", "24/5/3", &e().Text5},
        {&e().Text4, "", "24/05/01", &e().Text5},
        {&e().Text5, "09", "09:", &e().Text6},
        {&e().Text5, "", "10:30", &e().Text6},
        {&e().Text7, "", "59", &e().Text8},
        {&e().Text11, "c", "C", &e().Text12},
        {&e().Text13, "1234567", "123-4567", &e().Text14},
        {&e().Text13, "AB", "AB", &e().Text14},  // not seven characters: kept as typed, not "AB-AB"
        {&e().Text13, "123-45", "123-45", &e().Text14},
        // Dashed, a code with a double-byte character would take nine bytes: told, kept as typed.
        {&e().Text13, "〒123456", "〒123456", &e().Text13},
        {&e().Text16, "pm95", "PM95", &e().Text17},
        {&e().Text16, "pm95ab12", "PM95AB12", &e().Text17},  // the eight letters the field holds
        // The serial-rewrite button it moves to comes with the editor's further tools.
        {&e().Text22, "", "1", nullptr},
    };
    svc.dialogs.autoAnswerOk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->name().toStdString() + " " + c.typed);
        enter(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.result));
        if (c.next) EXPECT_EQ(program->focused(), c.next);
    }
    e().Text3.setText(QString());
    ASSERT_TRUE(input->key(e().Text3, ui::vbKeyReturn));
    EXPECT_EQ(program->focused(), &e().Text3);
    ASSERT_TRUE(input->key(e().Text3, ui::vbKeyReturn));
    EXPECT_EQ(program->focused(), &e().Text4);
}

TEST_F(EditorEntry, headingsEmptyTheirBoxes_andTheBandPickerAppliesItsRules) {
    ASSERT_TRUE(input->click(e().Label13));
    EXPECT_EQ(e().Text13.Text(), QString());
    EXPECT_EQ(e().Text15.Text(), QString());
    EXPECT_EQ(e().Text16.Text(), QString());
    EXPECT_FALSE(e().Text14.Text().isEmpty());
    e().Text19.setText(QString());
    ASSERT_TRUE(input->click(e().Label20));
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("1"));
    EXPECT_EQ(e().Text20.Text(), QString());

    ASSERT_TRUE(input->scroll(e().HScroll1, 71));
    EXPECT_EQ(e().Text8.Text(), QStringLiteral("144"));
    EXPECT_EQ(e().Text9.Text(), QStringLiteral("FM"));
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("2"));
    EXPECT_EQ(e().loaded.recno, 2);
    // An empty band item sends the picker back to the first band.
    ASSERT_TRUE(input->scroll(e().HScroll1, 72));
    EXPECT_EQ(e().HScroll1.Value(), 70);
    EXPECT_EQ(e().Text8.Text(), QStringLiteral("7"));
    EXPECT_EQ(e().Text9.Text(), QStringLiteral("SSB"));
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("1"));
}

TEST_F(EditorEntry, flagBoxes_pairsReceivedMarkAndCardNumber) {
    ASSERT_TRUE(input->click(e().Check1));
    EXPECT_EQ(e().Check1.Value(), ui::vbUnchecked);
    EXPECT_EQ(e().Check2.Value(), ui::vbChecked);
    ASSERT_TRUE(input->click(e().Check1));
    EXPECT_EQ(e().Check2.Value(), ui::vbUnchecked);

    pickRow(5);
    ASSERT_TRUE(input->click(e().Check7));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("↓JA5ABF/QR"));
    ASSERT_TRUE(input->click(e().Check7));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("　JA5ABF/QR"));

    // Clearing "I" gives no card; ticking "D" brings the card number back.
    ASSERT_TRUE(input->click(e().Check11));  // the bureau box the load ticked
    ASSERT_TRUE(e().Check9.Value() == ui::vbChecked);
    ASSERT_TRUE(input->click(e().Check9));
    EXPECT_EQ(e().Text3.Text(), QStringLiteral("NOCard"));
    EXPECT_EQ(e().Check8.Value(), ui::vbChecked);
    ASSERT_TRUE(input->click(e().Check10));
    EXPECT_EQ(e().Text3.Text(), QStringLiteral("000005"));
    EXPECT_EQ(e().Check8.Value(), ui::vbUnchecked);
    EXPECT_EQ(e().Check10.Value(), ui::vbChecked);
}

TEST_F(EditorEntry, jccHeadingClearsThePlace_andAPickIsWrittenIntoTheEditor) {
    ASSERT_TRUE(input->mouseDown(e().Label12));
    for (ui::TextBox* t : {&e().Text12, &e().Text14, &e().Text15, &e().Text16}) EXPECT_EQ(t->Text(), QString());
    Form4& picker = form<Form4>();
    ASSERT_TRUE(picker.Visible());
    EXPECT_EQ(M().sMODE2, QStringLiteral("F15"));
    ASSERT_GT(picker.List1.ListCount(), 0);
    const QString entry = picker.List1.List(0);
    ASSERT_TRUE(input->pick(picker.List1, 0));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form4")));
    EXPECT_EQ(e().Text12.Text(), QLatin1Char(' ') + entry.left(7).remove(u' '));
    EXPECT_FALSE(e().Text14.Text().isEmpty());
    EXPECT_EQ(program->focused(), &e().Text15);
}

TEST_F(EditorEntry, promptDraggedWhileTheEditorShows_handsTheCallOverForCorrection) {
    ASSERT_TRUE(input->mouseDown(e().Label1));
    Form6& prompt = form<Form6>();
    EXPECT_EQ(prompt.Left(), e().Left() + 2000);
    EXPECT_EQ(M().sMODE, QStringLiteral("F15HK"));
    EXPECT_EQ(M().iCOLSHIFT, 15);
    ASSERT_TRUE(input->mouseDownForm(prompt));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral(" jr1xyz ")));
    ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("JR1XYZ"));
    EXPECT_EQ(program->focused(), &e().Text1);
    EXPECT_FALSE(e().Command1.Enabled());
    EXPECT_TRUE(e().Command3.Enabled());
    EXPECT_TRUE(lists().Enabled());
}

// The call heading's prompt stays open over a correction save, which leaves the tag a correction
// ends with; the list's row spacing may then hide the editor. Whatever the prompt then gets, the
// list mode's windows answer it: the main window, closed in the list mode, is not started again
// under them.
TEST_F(EditorEntry, callHeadingPromptAfterACorrectionSave_answersInTheListMode) {
    const struct {
        bool hidden;
        const char* typed;
        int key;
        const char* callBox;  // the shown editor's call box afterwards
        bool promptStays;
    } cases[] = {{false, "jr1xyz", ui::vbKeyReturn, "JR1XYZ", false},
                 {true, "jr1xyz", ui::vbKeyReturn, nullptr, true},
                 {true, "jr1", ui::vbKeyReturn, nullptr, false},
                 {true, "jr1xyz", ui::vbKeyEscape, nullptr, false}};
    // The list mode closed the main window.
    program->runEvent([&] { program->Unload(QStringLiteral("Form1")); });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hidden ? "hidden " : "shown ") + c.typed + (c.key == ui::vbKeyEscape ? " Esc" : " Enter"));
        pickRow(3);
        ASSERT_TRUE(input->mouseDown(e().Label1));
        ASSERT_TRUE(retype(e().Text17, QStringLiteral("via bureau")));
        correctionSave();
        ASSERT_EQ(plat::text::TrimWide(fileRecord(3).MEMO1), QStringLiteral("via bureau"));
        if (c.hidden) ASSERT_TRUE(input->mouseDown(form<Form10>().Label18));
        ASSERT_EQ(e().Visible(), !c.hidden);
        Form6& prompt = form<Form6>();
        ASSERT_TRUE(prompt.Visible());
        ASSERT_TRUE(input->typeText(prompt.Text1, QString::fromLatin1(c.typed)));
        ASSERT_TRUE(input->key(prompt.Text1, c.key));
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form1")));
        EXPECT_EQ(program->isLoaded(QStringLiteral("Form6")), c.promptStays);
        if (c.callBox) EXPECT_EQ(plat::text::TrimWide(e().Text1.Text()), QString::fromLatin1(c.callBox));
        EXPECT_TRUE(lists().Enabled());
        EXPECT_EQ(M().iRECCNT, 6);
        if (c.promptStays) ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyEscape));
    }
}

// The call heading's prompt is the editor's: it closes with the editor however the editor closes,
// and while the editor is out of sight (the list's row spacing) its Enter hands nothing over, the
// call staying in the prompt: a call handed to no window the user sees would be lost.
TEST_F(EditorEntry, callHeadingPrompt_goesWithTheEditor_andWaitsWhileItIsHidden) {
    program->runEvent([&] { program->Unload(QStringLiteral("Form1")); });
    // Closed by a No at the correction's first question.
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(form<Form6>().Visible());
    correctionSave(ui::vbNo);
    ASSERT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
    // Hidden by the row spacing.
    pickRow(3);
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(input->mouseDown(form<Form10>().Label18));
    ASSERT_FALSE(e().Visible());
    Form6& prompt = form<Form6>();
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("jr1xyz")));
    ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
    ASSERT_TRUE(program->isLoaded(QStringLiteral("Form6")));
    EXPECT_EQ(form<Form6>().Text1.Text(), QStringLiteral("jr1xyz"));
    EXPECT_NE(plat::text::TrimWide(e().Text1.Text()), QStringLiteral("JR1XYZ"));
    EXPECT_TRUE(lists().Enabled());
}

// The call heading alone begins no add: until the prompt hands a call over, the boxes hold the
// stored record, and Enter through them goes on as a correction (no add dialog over the record's
// card number, the correction's save next).
TEST_F(EditorEntry, callHeadingAlone_enterThroughTheBoxesStaysACorrection) {
    pickRow(3);
    const QString card = e().Text3.Text();
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(form<Form6>().Visible());
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("corrected")));
    ASSERT_TRUE(input->key(e().Text15, ui::vbKeyReturn));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form25")));
    EXPECT_EQ(e().Text3.Text(), card);
    ASSERT_TRUE(input->key(e().Text18, ui::vbKeyReturn));
    EXPECT_EQ(program->focused(), &e().Command1);
    EXPECT_TRUE(e().Command1.Enabled());
}

TEST_F(EditorEntry, receivedMarkButton_keepsTheWholeCall) {
    pickRow(5);
    ASSERT_TRUE(input->click(e().Command6));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("↓JA5ABF/QR"));
    EXPECT_EQ(e().Check7.Value(), ui::vbChecked);
    EXPECT_EQ(M().sMODE, QStringLiteral("UK"));
    ASSERT_TRUE(input->click(e().Command6));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("　JA5ABF/QR"));
    EXPECT_EQ(e().Check7.Value(), ui::vbUnchecked);
    // Saved without the mark, the call keeps all nine characters.
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(5).CALL), QStringLiteral("JA5ABF/QR"));
    EXPECT_EQ(fileRecord(5).FLAGS.left(1), QStringLiteral("X"));
}

}  // namespace
}  // namespace editor_testing
