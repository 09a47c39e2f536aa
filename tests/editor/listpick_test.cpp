// The contact editor opened from the list mode through the list's own clicks: the header and the
// delete question name the record whose boxes are shown; a JCC pick keeps a correction a
// correction; the pop-up editor holds the editor's record while it is open and every closing
// leaves the editor as a row pick does; a call or a picked place longer than its field is told.
#include "listmode_fixture.h"

#include "editor/form15.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "jcc/form4.h"
#include "mainwin/entry/form6.h"
#include "store/logtables.h"

#include <functional>

namespace {

using namespace plovane;
using lifecycle_testing::kApp;
using lifecycle_testing::kCall;

// Contacts of area 1 in date order, each call its own ("JA1A" and the number in letters).
QslRec areaOneContact(int n)
{
    QslRec r = lifecycle_testing::contact(n);
    r.CALL = QStringLiteral("JA1A") + QChar(u'A' + (n / 26) % 26) + QChar(u'A' + n % 26);
    r.DATE = QStringLiteral("2023/%1/%2").arg(1 + (n - 1) / 28, 2, 10, QChar(u'0')).arg(1 + (n - 1) % 28, 2, 10, QChar(u'0'));
    r.TIME = QStringLiteral("10:00J");
    r.QTH1 = QStringLiteral("東京都");
    return r;
}

std::vector<QslRec> areaOneLog(int count)
{
    std::vector<QslRec> log;
    for (int n = 1; n <= count; ++n) log.push_back(areaOneContact(n));
    return log;
}

QString trimmed(const QString& s) { return s.trimmed(); }

class EditorFromList : public listmode_testing::ListMode {
protected:
    void SetUp() override
    {
        ListMode::SetUp();
        enter(areaOneLog(30));
        ASSERT_EQ(recnoOfCell(grid().TextMatrix(3, QslCol::RECNO)), 3);
        M().sSCREEN = QStringLiteral("1920 X 1080");
        rowsAPage(20);
    }
    Form15& e() { return form<Form15>(); }
    Form26& popup() { return form<Form26>(); }
    // The rows a page the list window shows: with 20 a picked row opens under the list on this
    // screen, with 40 it opens nothing.
    void rowsAPage(int n)
    {
        program->runEvent([&] { w().Label13.setCaption(QString::number(n)); });
    }
    QByteArray logFile() { return contents(kApp + kCall + QStringLiteral("QSLD.dat")); }
    QslRec fileRecord(int n) { return decodeQslRec(logFile().mid((n - 1) * kQslRecLength, kQslRecLength)); }
    int fileCount() { return int(logFile().size() / kQslRecLength); }
    bool fileHoldsCall(const QString& call)
    {
        for (int k = 1; k <= fileCount(); ++k)
            if (trimmed(fileRecord(k).CALL) == call) return true;
        return false;
    }
    std::vector<testing_support::MsgBoxRecord> boxes() const { return svc.dialogs.shown(); }
    bool retype(ui::TextBox& box, const QString& text)
    {
        program->runEvent([&] { box.SetFocus(); });
        if (!box.hasFocus()) return false;
        box.setText(QString());
        return text.isEmpty() || input->typeText(box, text);
    }
    bool pressEnter(ui::TextBox& box) { return input->key(box, ui::vbKeyReturn); }
    void openEditor(int row)
    {
        pick(row);
        ASSERT_TRUE(e().Visible());
        ASSERT_EQ(e().loaded.recno, row);
    }
    void openPopup(int row)
    {
        openEditor(row);
        ASSERT_TRUE(input->dblClickCell(grid(), row, 1));
        ASSERT_TRUE(program->isLoaded("Form26"));
        ASSERT_TRUE(popup().Visible());
        ASSERT_FALSE(e().Enabled());
    }
    // The JCC picker opened by the editor's road, its block of the prefecture and the entry of
    // the code picked.
    void pickJcc(const QString& prefecture, const QString& code)
    {
        ASSERT_TRUE(program->isLoaded("Form4"));
        Form4& picker = form<Form4>();
        int block = -1;
        for (int i = 0; i < picker.List2.ListCount(); ++i)
            if (block < 0 && picker.List2.List(i).contains(prefecture)) block = i;
        ASSERT_GE(block, 0) << prefecture.toStdString();
        ASSERT_TRUE(input->pick(picker.List2, block));
        int entry = -1;
        for (int i = 0; i < picker.List1.ListCount(); ++i)
            if (picker.List1.List(i).trimmed().startsWith(code + QLatin1Char(' '))) entry = i;
        ASSERT_GE(entry, 0) << code.toStdString();
        ASSERT_TRUE(input->pick(picker.List1, entry));
    }
    void expectCorrectionButtons(const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_TRUE(e().Command1.Enabled()) << "訂正保存";
        EXPECT_FALSE(e().Command3.Enabled()) << "追加保存";
        EXPECT_NE(e().Label1.BackColor(), 0x0000FFu) << "no add mark";
    }
    // The editor shows record 3; the road has left the record shown (returned) while the shared
    // pick may name another. The header and both delete questions name the record shown, and that
    // record is what goes.
    void deleteNamesTheRecordShown(const std::function<int()>& road)
    {
        openEditor(3);
        const int shown = road();
        const QString call = areaOneContact(shown).CALL;
        const QString number = sixDigits(shown);
        ASSERT_EQ(e().loaded.recno, shown);
        EXPECT_EQ(trimmed(e().Text1.Text()), call);
        EXPECT_TRUE(e().Frame1.Caption().endsWith(QStringLiteral("RecdNo ") + number)) << e().Frame1.Caption().toStdString();

        // No, then Yes twice: the questions name the record shown each time.
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(e().Command7));
        ASSERT_FALSE(boxes().empty());
        EXPECT_TRUE(boxes().back().title.contains(call + QStringLiteral(" 局  ") + number + QStringLiteral(" 番を完全削除します")))
            << boxes().back().title.toStdString();
        EXPECT_TRUE(boxes().back().prompt.contains(call + QStringLiteral(" 局  ") + number + QStringLiteral(" 番を完全削除します？")));
        ASSERT_EQ(fileCount(), 30);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command7));
        EXPECT_TRUE(boxes().back().title.contains(QStringLiteral("再度確認 ") + call));
        EXPECT_EQ(fileCount(), 29);
        EXPECT_FALSE(fileHoldsCall(call));
        for (int other : {3, 7, 9})
            if (other != shown) EXPECT_TRUE(fileHoldsCall(areaOneContact(other).CALL)) << other;
    }

    // A correction opened from a list row (the row pick leaves the list's numbering tag
    // "RecdNo"), the picker opened by the road: the pick keeps the correction's buttons, and the
    // save corrects the record in place; no copy is appended.
    void jccPickCorrects(const std::function<void()>& openPicker)
    {
        openEditor(5);
        ASSERT_EQ(M().sMODE2, "RecdNo");
        openPicker();
        expectCorrectionButtons("after the press");
        pickJcc(QStringLiteral("千葉"), QStringLiteral("1201"));
        expectCorrectionButtons("after the pick");
        ASSERT_TRUE(pressEnter(e().Text15));
        expectCorrectionButtons("after Enter in QTH2");
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command1));
        EXPECT_EQ(fileCount(), 30);
        EXPECT_EQ(trimmed(fileRecord(5).JCC), "1201");
        EXPECT_EQ(trimmed(fileRecord(5).CALL), areaOneContact(5).CALL);
        EXPECT_EQ(trimmed(fileRecord(30).CALL), areaOneContact(30).CALL);
    }

    // The pop-up opened on record 3 and closed by the button: the contact editor is as a row pick
    // leaves it, and the next rows picked open for a correction, the header naming each.
    void closingLeavesARowPicksEditor(ui::CommandButton& (*button)(Form26&))
    {
        // A press in the call box has enabled the add before the pop-up opens.
        openEditor(3);
        ASSERT_TRUE(input->mouseDown(e().Text1));
        ASSERT_TRUE(e().Command3.Enabled());
        openPopup(3);
        svc.dialogs.autoAnswerOk = true;  // "新規保存" tells the copy's new card number
        ASSERT_TRUE(input->click(button(popup())));
        EXPECT_FALSE(program->isLoaded("Form26"));
        if (program->isLoaded("Form15") && e().Visible()) {
            EXPECT_TRUE(e().Enabled());
            expectCorrectionButtons("after the closing");
        }
        for (int row : {6, 7}) {
            pick(row);
            ASSERT_TRUE(e().Visible());
            EXPECT_EQ(e().loaded.recno, row);
            EXPECT_TRUE(e().Frame1.Caption().contains(QStringLiteral("入力 / 訂正"))) << e().Frame1.Caption().toStdString();
            EXPECT_TRUE(e().Frame1.Caption().endsWith(sixDigits(row)));
            expectCorrectionButtons("the next pick");
        }
    }

    // A composed place longer than QTH1's 16 bytes picked into the box: the pick says so, and the
    // box keeps the whole characters that fit.
    void longPlaceIsTold(ui::TextBox& qth1)
    {
        const QString whole = QStringLiteral("茨城県かすみがうら市");
        const QString kept = QStringLiteral("茨城県かすみがう");
        const size_t before = boxes().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        pickJcc(QStringLiteral("茨城"), QStringLiteral("1430"));
        EXPECT_EQ(qth1.Text(), kept);
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().title, QStringLiteral(" ★ JCC 地名"));
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("「") + whole + QStringLiteral("」は 20 バイト")));
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("「") + kept + QStringLiteral("」")));
    }

    // Calls of 11 and 12 letters typed into the emptied call box and searched: refused with the
    // field check's message before anything is searched or stored; the box keeps what was typed.
    void longCallsAreRefused()
    {
        const QByteArray before = logFile();
        for (const char* call : {"JA1ZZZABCDE", "JA1ZZZABCDEF"}) {
            SCOPED_TRACE(call);
            const size_t shown = boxes().size();
            svc.dialogs.queueAnswer(ui::vbOK);
            ASSERT_TRUE(retype(e().Text1, QString::fromLatin1(call)));
            ASSERT_TRUE(pressEnter(e().Text1));
            ASSERT_EQ(boxes().size(), shown + 1);
            EXPECT_EQ(boxes().back().title, QStringLiteral(" ★ 保存できません"));
            EXPECT_TRUE(boxes().back().prompt.startsWith(QStringLiteral("CALL は 10 バイト")));
            EXPECT_EQ(e().Text1.Text(), QString::fromLatin1(call));
            EXPECT_EQ(logFile(), before);
        }
    }
};

TEST_F(EditorFromList, deleteAfterAClickThatOpensNothing_namesAndRemovesTheRecordShown)
{
    deleteNamesTheRecordShown([&] {
        rowsAPage(40);
        pick(7);
        return 3;
    });
}

TEST_F(EditorFromList, deleteAfterACallSearch_namesAndRemovesTheRecordItLoaded)
{
    deleteNamesTheRecordShown([&] {
        EXPECT_TRUE(retype(e().Text1, areaOneContact(9).CALL));
        EXPECT_TRUE(pressEnter(e().Text1));
        return 9;
    });
}

// The received mark switched with "↓" is part of the correction in hand: a row picked afterwards
// opens, once the mark not saved is let go with a Yes.
TEST_F(EditorFromList, rowPickAfterTheReceivedMarkButton_opensTheRowOnceAsked)
{
    openEditor(3);
    ASSERT_TRUE(input->click(e().Command6));
    ASSERT_TRUE(e().Text1.Text().startsWith(QStringLiteral("↓")));
    const size_t asked = boxes().size();
    svc.dialogs.queueAnswer(ui::vbYes);
    pick(7);
    ASSERT_EQ(boxes().size(), asked + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("記録番号 000003 の訂正はまだ保存されていません。")));
    EXPECT_EQ(e().loaded.recno, 7);
    EXPECT_EQ(trimmed(e().Text1.Text()), areaOneContact(7).CALL);
}

TEST_F(EditorFromList, jccPickAfterAPressInTheJccBox_staysACorrection)
{
    jccPickCorrects([&] { ASSERT_TRUE(input->mouseDown(e().Text12)); });
}

TEST_F(EditorFromList, jccPickAfterEnterInTheEmptiedJccBox_staysACorrection)
{
    jccPickCorrects([&] {
        ASSERT_TRUE(retype(e().Text12, QString()));
        ASSERT_TRUE(pressEnter(e().Text12));
    });
}

// Enter in QTH2 gives a stored record open for a correction the correction's buttons back, also
// when the row pick left another tag than "F15" (a press in the call box enables the add).
TEST_F(EditorFromList, enterInQth2_givesACorrectionItsButtonsBack)
{
    openEditor(4);
    M().sMODE = QStringLiteral("F0");
    ASSERT_TRUE(input->mouseDown(e().Text1));
    ASSERT_TRUE(e().Command3.Enabled());
    ASSERT_TRUE(pressEnter(e().Text15));
    expectCorrectionButtons("Enter in QTH2");
}

// Whatever left the add's button on before, a row pick loads its record for a correction.
TEST_F(EditorFromList, rowPick_setsTheSaveButtonsForTheRecordItLoads)
{
    openEditor(4);
    ASSERT_TRUE(input->mouseDown(e().Text1));
    ASSERT_TRUE(e().Command3.Enabled());
    pick(6);
    ASSERT_EQ(e().loaded.recno, 6);
    expectCorrectionButtons("the next pick");
}

// While the pop-up editor is open on record 3 the contact editor waits disabled on record 3:
// clicks, double clicks and Enter on other rows open nothing in either editor, and the list mode
// does not end under it; each says why.
TEST_F(EditorFromList, popupOpen_otherRowsOpenNothing_andSayWhy)
{
    openPopup(3);
    const QString call = areaOneContact(3).CALL;
    struct Act {
        const char* name;
        std::function<void()> act;
    };
    const Act acts[] = {
        {"a click on row 8", [&] { pick(8); }},
        {"a double click on row 8", [&] { ASSERT_TRUE(input->dblClickCell(grid(), 8, 1)); }},
        {"Enter on row 8",
         [&] {
             grid().setRow(8);
             ASSERT_TRUE(input->key(grid(), ui::vbKeyReturn));
         }},
        {"\"TOP/修正\"", [&] { ASSERT_TRUE(input->click(w().Command3)); }},
    };
    for (const Act& a : acts) {
        SCOPED_TRACE(a.name);
        a.act();
        EXPECT_EQ(e().loaded.recno, 3);
        EXPECT_EQ(trimmed(e().Text1.Text()), call);
        EXPECT_FALSE(e().Enabled());
        EXPECT_TRUE(e().Frame1.Caption().endsWith(QStringLiteral("RecdNo 000003")));
        ASSERT_TRUE(program->isLoaded("Form26"));
        EXPECT_EQ(popup().loaded.recno, 3);
        EXPECT_EQ(trimmed(popup().Text1.Text()), call);
        EXPECT_TRUE(popup().Frame1.Caption().contains(QStringLiteral("RecdNo 000003")));
        EXPECT_TRUE(w().Label18.Caption().contains(QStringLiteral("ポップアップ編集中")));
        EXPECT_TRUE(w().Visible()) << "the list mode goes on";
        EXPECT_EQ(M().sMODE2, "RecdNo");
    }
    ASSERT_TRUE(input->click(popup().Command3));
    EXPECT_FALSE(w().Label18.Caption().contains(QStringLiteral("ポップアップ編集中")));
    pick(8);
    EXPECT_EQ(e().loaded.recno, 8);
}

TEST_F(EditorFromList, popupClosedByNewSave_leavesTheEditorAsARowPickDoes)
{
    closingLeavesARowPicksEditor([](Form26& p) -> ui::CommandButton& { return p.Command1; });
}

TEST_F(EditorFromList, popupClosedByCorrectionSave_leavesTheEditorAsARowPickDoes)
{
    closingLeavesARowPicksEditor([](Form26& p) -> ui::CommandButton& { return p.Command2; });
}

TEST_F(EditorFromList, popupClosedByCls_leavesTheEditorAsARowPickDoes)
{
    closingLeavesARowPicksEditor([](Form26& p) -> ui::CommandButton& { return p.Command3; });
}

TEST_F(EditorFromList, jccPickOfALongPlaceIntoTheContactEditor_isToldAndKeepsWhatFits)
{
    openEditor(5);
    ASSERT_TRUE(input->mouseDown(e().Text12));
    longPlaceIsTold(e().Text14);
    // A place that fits is taken without a word.
    const size_t shown = boxes().size();
    ASSERT_TRUE(input->mouseDown(e().Text12));
    pickJcc(QStringLiteral("千葉"), QStringLiteral("1201"));
    EXPECT_EQ(boxes().size(), shown);
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("千葉県千葉市"));
}

// The call prompt greys the list bar while the mouse crosses it; however the prompt goes (here
// with the editor's "CLS" after the call heading opened it, or by Esc), the bar answers again.
TEST_F(EditorFromList, callPromptGone_theListBarAnswersAgain)
{
    const std::function<void()> roads[] = {
        [&] { ASSERT_TRUE(input->click(e().Command2)); },
        [&] { ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyEscape)); },
    };
    for (const auto& leave : roads) {
        openEditor(5);
        ASSERT_TRUE(input->mouseDown(e().Label1));
        ASSERT_TRUE(form<Form6>().Visible());
        ASSERT_TRUE(input->mouseMoveForm(bar()));
        ASSERT_FALSE(bar().Enabled());
        leave();
        EXPECT_FALSE(program->isLoaded("Form6"));
        EXPECT_TRUE(bar().Enabled());
        EXPECT_TRUE(input->click(bar().Command6)) << "再 検 索";
    }
}

// The picker by keys: Tab into its entry list, the arrow keys move down and up without picking,
// Enter picks the entry selected.
TEST_F(EditorFromList, jccPickerByKeys_arrowsMoveTheSelection_enterPicks)
{
    openEditor(5);
    ASSERT_TRUE(input->mouseDown(e().Text12));
    ASSERT_TRUE(program->isLoaded("Form4"));
    const QString jccBefore = e().Text12.Text();
    Form4& picker = form<Form4>();
    int block = -1;
    for (int i = 0; i < picker.List2.ListCount(); ++i)
        if (block < 0 && picker.List2.List(i).contains(QStringLiteral("千葉"))) block = i;
    ASSERT_GE(block, 0);
    ASSERT_TRUE(input->pick(picker.List2, block));
    ASSERT_GT(picker.List1.ListCount(), 2);
    ASSERT_TRUE(input->key(picker.List2, ui::vbKeyTab));
    ASSERT_EQ(program->focused(), &picker.List1);
    for (int key : {ui::vbKeyDown, ui::vbKeyDown, ui::vbKeyDown, ui::vbKeyUp}) {
        ASSERT_TRUE(input->key(picker.List1, key)) << key;
        ASSERT_TRUE(picker.Visible()) << "an arrow key picked and closed the picker";
    }
    EXPECT_EQ(picker.List1.ListIndex(), 1);
    EXPECT_EQ(e().Text12.Text(), jccBefore);
    const QString entry = picker.List1.List(1);
    ASSERT_TRUE(input->key(picker.List1, ui::vbKeyReturn));
    EXPECT_FALSE(program->isLoaded("Form4"));
    EXPECT_EQ(e().Text12.Text(), QLatin1Char(' ') + entry.left(7).remove(u' '));
}

TEST_F(EditorFromList, jccPickOfALongPlaceIntoThePopup_isToldAndKeepsWhatFits)
{
    openPopup(5);
    ASSERT_TRUE(retype(popup().Text12, QString()));
    ASSERT_TRUE(pressEnter(popup().Text12));
    longPlaceIsTold(popup().Text14);
}

TEST_F(EditorFromList, callLongerThanItsField_isRefusedInACorrection)
{
    openEditor(5);
    longCallsAreRefused();
    EXPECT_EQ(e().loaded.recno, 5);
    EXPECT_TRUE(e().Frame1.Caption().endsWith(QStringLiteral("RecdNo 000005")));
}

TEST_F(EditorFromList, callLongerThanItsField_isRefusedInAnAdd)
{
    openEditor(5);
    ASSERT_TRUE(input->click(e().Command11));
    ASSERT_TRUE(program->isLoaded("Form6"));
    Form6& prompt = form<Form6>();
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("JA1ZZZ")));
    ASSERT_TRUE(pressEnter(prompt.Text1));
    ASSERT_EQ(M().sMODE, "F15HK");
    longCallsAreRefused();
    EXPECT_EQ(M().sMODE, "F15HK");
}

}  // namespace
