// The contact editor keeps one record in hand, through the list's own clicks and keys: a call
// handed over by the call heading's prompt begins an add; the delete names and removes the stored
// contact and the editor then closes; the add dialog and the pop-up editor go with the record they
// belong to; the list's mark stays on the editor's record; a row click asks before typing not yet
// saved is dropped.
#include "listmode_fixture.h"

#include "editor/form15.h"
#include "editor/form11.h"
#include "editor/form25.h"
#include "editor/form26.h"
#include "mainwin/entry/form6.h"
#include "mainwin/form1.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

#include <functional>
#include <map>
#include <string>

namespace {

using namespace plovane;
using lifecycle_testing::kApp;
using lifecycle_testing::kCall;

// Record n's call is its own: "JA1AA" and a letter (record 2 JA1AAC, 4 JA1AAE).
QslRec contactNo(int n)
{
    QslRec r = lifecycle_testing::contact(n);
    r.CALL = QStringLiteral("JA1A") + QChar(u'A' + (n / 26) % 26) + QChar(u'A' + n % 26);
    r.DATE = QStringLiteral("2023/%1/%2").arg(1 + (n - 1) / 28, 2, 10, QChar(u'0')).arg(1 + (n - 1) % 28, 2, 10, QChar(u'0'));
    r.TIME = QStringLiteral("10:00J");
    return r;
}

std::vector<QslRec> thirtyContacts()
{
    std::vector<QslRec> log;
    for (int n = 1; n <= 30; ++n) log.push_back(contactNo(n));
    return log;
}

class RecordInHand : public listmode_testing::ListMode {
protected:
    void SetUp() override
    {
        ListMode::SetUp();
        enter(thirtyContacts());
        M().sSCREEN = QStringLiteral("1920 X 1080");
        program->runEvent([&] { w().Label13.setCaption(QStringLiteral("20")); });
        bytesBefore = logFile();
    }
    Form15& e() { return form<Form15>(); }
    QByteArray logFile() { return contents(kApp + kCall + QStringLiteral("QSLD.dat")); }
    int fileCount() { return int(logFile().size() / kQslRecLength); }
    QByteArray fileRecord(int n) { return logFile().mid((n - 1) * kQslRecLength, kQslRecLength); }
    std::vector<testing_support::MsgBoxRecord> boxes() const { return svc.dialogs.shown(); }
    bool shown(const char* form) { return program->isLoaded(form) && program->loadedForm(form)->Visible(); }
    bool retype(ui::TextBox& box, const QString& text)
    {
        program->runEvent([&] { box.SetFocus(); });
        if (!box.hasFocus()) return false;
        box.setText(QString());
        return text.isEmpty() || input->typeText(box, text);
    }
    void openEditor(int row)
    {
        pick(row);
        ASSERT_TRUE(shown("Form15"));
        ASSERT_EQ(e().loaded.recno, row);
    }
    // The log file as it was, record by record.
    void expectLogUnchanged()
    {
        ASSERT_EQ(fileCount(), 30);
        for (int k = 1; k <= 30; ++k) EXPECT_EQ(fileRecord(k), bytesBefore.mid((k - 1) * kQslRecLength, kQslRecLength)) << k;
    }
    // The list answers: a click on a row opens its record in the editor.
    void expectListAnswers(int row)
    {
        EXPECT_TRUE(w().Enabled());
        pick(row);
        ASSERT_TRUE(shown("Form15"));
        EXPECT_EQ(e().loaded.recno, recnoOfCell(grid().TextMatrix(row, QslCol::RECNO)));
        EXPECT_EQ(grid().Row(), row);
    }
    // "新規追加" (or the call heading), the call at the prompt, Enter there.
    void callAtPrompt(const std::function<void()>& openPrompt, const QString& call)
    {
        openPrompt();
        ASSERT_TRUE(shown("Form6"));
        Form6& prompt = form<Form6>();
        ASSERT_TRUE(input->typeText(prompt.Text1, call));
        ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
        ASSERT_FALSE(program->isLoaded("Form6"));
    }
    QByteArray bytesBefore;
};

// The call heading's prompt hands over JA1AAE while record 2 is shown: an add begins, so neither
// the correction save nor the delete can reach record 2 under the new call, and the list answers.
TEST_F(RecordInHand, callHeadingPrompt_handedCallBeginsAnAdd_andTheListAnswers)
{
    openEditor(2);
    callAtPrompt([&] { ASSERT_TRUE(input->mouseDown(e().Label1)); }, QStringLiteral("ja1aae"));
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("JA1AAE"));
    EXPECT_EQ(e().Label1.BackColor(), 0x0000FFu) << "the add mark";
    EXPECT_FALSE(e().Command1.Enabled()) << "訂正保存";
    EXPECT_TRUE(e().Command3.Enabled()) << "追加保存";
    EXPECT_EQ(e().loaded.recno, 0);
    EXPECT_TRUE(w().Enabled());
    EXPECT_TRUE(e().Frame1.Caption().contains(QStringLiteral("追加登録"))) << e().Frame1.Caption().toStdString();

    // The delete finds no stored contact in hand and says so; nothing is asked or removed.
    svc.dialogs.autoAnswerOk = true;
    ASSERT_TRUE(input->click(e().Command7));
    ASSERT_FALSE(boxes().empty());
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("削除する記録がありません"))) << boxes().back().prompt.toStdString();
    expectLogUnchanged();

    // Enter in the call box: the add's search loads the station's newest contact as the model.
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    EXPECT_EQ(e().loaded.recno, 4);
    EXPECT_FALSE(e().Command1.Enabled());
    expectLogUnchanged();
    EXPECT_TRUE(w().Enabled());
}

// The call box typed over (JA1AAE over record 2): the delete's questions name the stored contact,
// JA1AAC, record 2, and that contact goes; the editor closes and the list answers.
TEST_F(RecordInHand, delete_afterTheCallTypedOver_namesAndRemovesTheStoredContact)
{
    openEditor(2);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    ASSERT_GE(boxes().size(), 2u);
    const auto& first = boxes()[boxes().size() - 2];
    const auto& second = boxes().back();
    EXPECT_EQ(first.title, QStringLiteral("     JA1AAC 局  000002 番を完全削除します"));
    EXPECT_EQ(first.prompt, QStringLiteral("   JA1AAC 局  000002 番を完全削除します？ はい(Y) / いいえ(N)"));
    EXPECT_EQ(second.title, QStringLiteral("  再度確認 JA1AAC 局を完全削除します"));
    ASSERT_EQ(fileCount(), 29);
    EXPECT_EQ(fileRecord(1), bytesBefore.mid(0, kQslRecLength));
    for (int k = 2; k <= 29; ++k) EXPECT_EQ(fileRecord(k), bytesBefore.mid(k * kQslRecLength, kQslRecLength)) << k;
    // The deleted contact is not shown on: the editor closed with it.
    EXPECT_FALSE(program->isLoaded("Form15"));
    expectListAnswers(3);
    EXPECT_EQ(e().Text1.Text().trimmed(), QStringLiteral("JA1AAE"));  // record 3 is the former 4
}

// The user's step named: a row click, or a list action that closes the contact editor.
class Road : public RecordInHand, public ::testing::WithParamInterface<std::string> {
protected:
    void take()
    {
        const std::string& road = GetParam();
        if (road == "rowClick") {
            svc.dialogs.queueAnswer(ui::vbYes);  // the typing is given up
            pick(1);  // the station's one contact, the add's model
        } else if (road == "top") {
            svc.dialogs.queueAnswer(ui::vbYes);  // the contact to add is given up
            ASSERT_TRUE(input->click(w().Command3));
        } else if (road == "listSearch") {
            ASSERT_TRUE(input->mouseDown(bar().Text1));
        } else {
            const std::map<std::string, ui::CommandButton*> buttons = {
                {"wholeList", &bar().Command1}, {"reSearch", &bar().Command6}, {"deleteMarkList", &bar().Command8},
                {"clsX", &bar().Command5}, {"top", &w().Command3}};
            ASSERT_TRUE(buttons.count(road)) << road;
            ASSERT_TRUE(input->click(*buttons.at(road)));
        }
    }
};

// The add dialog stands beside the editor; whatever puts another record in hand or closes the
// editor takes it along, and nothing is stored that it named.
class AddDialogRoad : public Road {};

TEST_P(AddDialogRoad, addDialog_goesWithItsContact)
{
    openEditor(1);
    callAtPrompt([&] { ASSERT_TRUE(input->click(e().Command11)); }, QStringLiteral("ja1aac"));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_TRUE(retype(e().Text2, QStringLiteral("Jiro")));
    ASSERT_TRUE(input->click(e().Command3));
    ASSERT_TRUE(shown("Form25"));
    // The contact to add is typing: "再 検 索" closes the editor only once it is given up.
    if (GetParam() == "reSearch") svc.dialogs.queueAnswer(ui::vbYes);
    take();
    EXPECT_FALSE(program->isLoaded("Form25"));
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Roads, AddDialogRoad, ::testing::Values("rowClick", "reSearch", "top"));

// The pop-up editor open on record 3: the list's actions that close the contact editor close the
// pop-up with it, so no save of it brings back a record the list no longer marks.
class PopupRoad : public Road {};

TEST_P(PopupRoad, popupEditor_closesWithTheContactEditor)
{
    openEditor(3);
    ASSERT_TRUE(input->dblClickCell(grid(), 3, 1));
    ASSERT_TRUE(shown("Form26"));
    take();
    EXPECT_FALSE(program->isLoaded("Form26"));
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Roads, PopupRoad, ::testing::Values("listSearch", "wholeList", "reSearch", "deleteMarkList", "clsX"));

// The list marks the editor's record: the row keys move nothing while the editor holds one.
TEST_F(RecordInHand, rowKeys_leaveTheMarkOnTheEditorsRecord)
{
    for (int key : {ui::vbKeyDown, ui::vbKeyPageDown, ui::vbKeyUp, ui::vbKeyEnd}) {
        SCOPED_TRACE(key);
        openEditor(3);
        ASSERT_TRUE(input->key(grid(), key));
        EXPECT_EQ(grid().Row(), 3);
        EXPECT_EQ(e().loaded.recno, 3);
    }
    // Without a record in the editor the keys move the row as ever.
    program->runEvent([&] { program->Unload(e()); });
    ASSERT_TRUE(input->key(grid(), ui::vbKeyDown));
    EXPECT_EQ(grid().Row(), 4);
}

// A right press on the bar's "削印" clicks nothing and leaves the list's mode: a row click then
// opens its record as before.
TEST_F(RecordInHand, rightPressOnDeleteMarkList_changesNothing)
{
    openEditor(3);
    const QString mode = M().sMODE;
    ASSERT_TRUE(input->click(bar().Command8, ui::vbRightButton));
    EXPECT_EQ(M().sMODE, mode);
    pick(5);
    EXPECT_EQ(e().loaded.recno, 5);
    EXPECT_EQ(grid().Row(), 5);
}

// A left press on "削印" that lists nothing leaves the list's mode too: released off the button,
// or its click answered No to the question over the editor's typing. A row click then opens its
// record as before.
TEST_F(RecordInHand, deleteMarkListPressThatListsNothing_changesNothing)
{
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"slid off", [&] {
             ASSERT_TRUE(input->mouseDown(bar().Command8));
             ASSERT_TRUE(input->release(bar().Command8, ui::vbLeftButton, false));
         }},
        {"typing kept", [&] {
             ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo typed")));
             svc.dialogs.queueAnswer(ui::vbNo);
             ASSERT_TRUE(input->click(bar().Command8));
             ASSERT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));
             svc.dialogs.queueAnswer(ui::vbYes);  // the row click below drops the typing
         }},
    };
    for (const auto& [name, press] : roads) {
        SCOPED_TRACE(name);
        openEditor(3);
        const QString mode = M().sMODE;
        press();
        EXPECT_EQ(M().sMODE, mode);
        pick(5);
        EXPECT_EQ(e().loaded.recno, 5);
        EXPECT_EQ(grid().Row(), 5);
    }
}

// Typing not yet saved: a click on another row asks first. No keeps the typing, the record and the
// list's mark; Yes opens the row's record.
TEST_F(RecordInHand, rowClick_overUnsavedTyping_asksFirst)
{
    openEditor(3);
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo typed")));
    svc.dialogs.queueAnswer(ui::vbNo);
    pick(5);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().prompt,
              QStringLiteral("記録番号 000003 の訂正はまだ保存されていません。\n保存せずに記録番号 000005 を開きますか？（いいえ：入力を続けます）"));
    EXPECT_EQ(e().loaded.recno, 3);
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));
    EXPECT_EQ(grid().Row(), 3);

    // A double click on the editor's own row asks at its click; after No no pop-up editor opens
    // over the typing kept (its closing would load the record over it).
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->dblClickCell(grid(), 3, 1));
    EXPECT_FALSE(program->isLoaded("Form26"));
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));

    // Enter on the list asks the same.
    svc.dialogs.queueAnswer(ui::vbNo);
    const size_t asked = boxes().size();
    ASSERT_TRUE(input->key(grid(), ui::vbKeyReturn));
    EXPECT_EQ(boxes().size(), asked + 1);
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));

    svc.dialogs.queueAnswer(ui::vbYes);
    pick(5);
    EXPECT_EQ(e().loaded.recno, 5);
    EXPECT_EQ(grid().Row(), 5);
    EXPECT_NE(e().Text17.Text(), QStringLiteral("memo typed"));

    // Nothing typed: no question.
    const size_t before = boxes().size();
    pick(7);
    EXPECT_EQ(boxes().size(), before);
    EXPECT_EQ(e().loaded.recno, 7);
    expectLogUnchanged();
}

// The calendar opened from the editor greys the list's grid; "M" pressed without a drag hides the
// editor, and the calendar goes with it, the grid answering. Esc at the add prompt leaves no
// calendar open over a list that answers.
TEST_F(RecordInHand, calendar_goesWhenTheEditorHidesOrAnAddBegins)
{
    openEditor(4);
    ASSERT_TRUE(input->click(e().Label4));
    ASSERT_TRUE(shown("Form16"));
    ASSERT_FALSE(grid().Enabled());
    ASSERT_TRUE(input->click(e().Command11));
    ASSERT_TRUE(shown("Form6"));
    ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyEscape));
    EXPECT_FALSE(program->isLoaded("Form16"));
    EXPECT_TRUE(grid().Enabled());
    EXPECT_TRUE(w().Enabled());
    expectListAnswers(6);

    ASSERT_TRUE(input->click(e().Label4));
    ASSERT_TRUE(shown("Form16"));
    ASSERT_FALSE(grid().Enabled());
    ASSERT_TRUE(input->click(w().Label3));
    EXPECT_FALSE(program->isLoaded("Form16"));
    EXPECT_TRUE(grid().Enabled());
}

}  // namespace

namespace {

// A memo typed into record 3 and not saved, then the step named: every road that would put other
// values in the boxes asks first; No keeps the memo and record 3 in hand.
class OverTyping : public RecordInHand, public ::testing::WithParamInterface<std::string> {
protected:
    // The step taken with No queued for its question; the prompt (if any) given the call.
    void take()
    {
        const std::string& road = GetParam();
        svc.dialogs.queueAnswer(ui::vbNo);
        if (road == "callHeadingPrompt") {
            ASSERT_TRUE(input->mouseDown(e().Label1));
            ASSERT_TRUE(input->typeText(form<Form6>().Text1, QStringLiteral("ja1aae")));
            ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyReturn));
        } else if (road == "callBoxWhileHeadingPromptOpen") {
            ASSERT_TRUE(input->mouseDown(e().Label1));
            ASSERT_TRUE(shown("Form6"));
            ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
            ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
        } else if (road == "newContact") {
            ASSERT_TRUE(input->click(e().Command11));
        } else if (road == "newContactWhileHeadingPromptOpen") {
            ASSERT_TRUE(input->mouseDown(e().Label1));
            ASSERT_TRUE(shown("Form6"));
            ASSERT_TRUE(input->click(e().Command11));
        } else {
            FAIL() << road;
        }
    }
};

TEST_P(OverTyping, asksBeforeTheBoxesChange)
{
    openEditor(3);
    const QString call = e().Text1.Text();
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo typed")));
    const size_t before = boxes().size();
    take();
    ASSERT_EQ(boxes().size(), before + 1) << "one question";
    EXPECT_TRUE(boxes().back().prompt.startsWith(QStringLiteral("記録番号 000003 の訂正はまだ保存されていません。\n")))
        << boxes().back().prompt.toStdString();
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));
    EXPECT_EQ(e().loaded.recno, 3);
    EXPECT_NE(e().Label1.BackColor(), 0x0000FFu) << "no add begun";
    EXPECT_TRUE(e().Enabled());
    EXPECT_TRUE(w().Enabled());
    EXPECT_EQ(grid().Row(), 3);
    if (GetParam() != "callBoxWhileHeadingPromptOpen") EXPECT_EQ(e().Text1.Text(), call);
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Roads, OverTyping,
                         ::testing::Values("callHeadingPrompt", "callBoxWhileHeadingPromptOpen", "newContact",
                                           "newContactWhileHeadingPromptOpen"));

}  // namespace

namespace {

// While adding, the call search brings the model it asks for; typing over the model (or over the
// defaults of a call with no contacts) is not dropped by a later search or row click without a
// question.
TEST_F(RecordInHand, addAndNoHit_typingOverTheModelOrDefaults_isAskedFor)
{
    openEditor(1);
    callAtPrompt([&] { ASSERT_TRUE(input->click(e().Command11)); }, QStringLiteral("ja1aac"));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().loaded.recno, 2) << "the model";
    ASSERT_TRUE(retype(e().Text2, QStringLiteral("Jiro")));
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
    svc.dialogs.queueAnswer(ui::vbNo);
    size_t before = boxes().size();
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(boxes().back().prompt,
              QStringLiteral("追加する交信 JA1AAC の入力はまだ保存されていません。\n保存せずに JA1AAE を検索しますか？（いいえ：入力を続けます）"));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("Jiro"));
    EXPECT_EQ(e().loaded.recno, 2);

    // A call without contacts: the first-contact defaults, no record in hand. A name typed over
    // them is asked for before the next search loads a record, and kept on No.
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA9ZZZ")));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().loaded.recno, 0);
    ASSERT_EQ(e().Text2.Text(), QStringLiteral(" 交信無"));
    ASSERT_TRUE(retype(e().Text2, QStringLiteral("Taro")));
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
    svc.dialogs.queueAnswer(ui::vbNo);
    before = boxes().size();
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("Taro"));
    EXPECT_EQ(e().loaded.recno, 0);
    expectLogUnchanged();
}

// The same after a correction's call search finds nothing: the name typed over the defaults is
// asked for before another search loads a record or an add empties the boxes.
TEST_F(RecordInHand, noHitSearch_typingOverTheDefaults_isAskedFor)
{
    openEditor(3);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA9ZZZ")));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().loaded.recno, 0);
    ASSERT_TRUE(retype(e().Text2, QStringLiteral("Taro")));
    const QString held = QStringLiteral("入力した内容はまだ保存されていません。\n");
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    EXPECT_EQ(boxes().back().prompt, held + QStringLiteral("保存せずに JA1AAE を検索しますか？（いいえ：入力を続けます）"));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command11));
    EXPECT_EQ(boxes().back().prompt, held + QStringLiteral("保存せずに新しい交信の追加を始めますか？（いいえ：入力を続けます）"));
    EXPECT_FALSE(shown("Form6"));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("Taro"));
    EXPECT_EQ(e().loaded.recno, 0);
    expectLogUnchanged();
}

// A row click that opens no record (the list too tall for the editor to open beside it, an empty
// row) leaves the flags of the contact shown as they are: a save then stores them as loaded.
TEST_F(RecordInHand, rowClickOpeningNothing_leavesTheShownFlags)
{
    openEditor(3);
    const auto flags = [&] {
        std::array<int, 13> v{};
        const ui::CheckBox* c[] = {&e().Check1, &e().Check2, &e().Check3, &e().Check4, &e().Check5, &e().Check6,
                                   &e().Check7, &e().Check8, &e().Check9, &e().Check10, &e().Check11, &e().Check12};
        for (int n = 1; n <= 12; ++n) v[size_t(n)] = c[n - 1]->Value();
        return v;
    };
    const auto loadedFlags = flags();
    ASSERT_TRUE(loadedFlags[8] != ui::vbUnchecked || loadedFlags[9] != ui::vbChecked) << "a record unlike the defaults";
    program->runEvent([&] { w().Label13.setCaption(QStringLiteral("40")); });
    pick(5);
    ASSERT_EQ(e().loaded.recno, 3) << "nothing opened";
    EXPECT_EQ(flags(), loadedFlags);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_FALSE(e().typingPending());
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command1));
    expectLogUnchanged();
}

}  // namespace

namespace {

// "TOP/修正" ends the list mode on the contact the editor holds (a call search may have loaded
// another than the row last clicked), and asks before it closes the editor over typing.
TEST_F(RecordInHand, topToMainWindow_opensTheRecordInHand_andAsksForTyping)
{
    openEditor(3);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("JA1AAE")));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().loaded.recno, 4);
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo typed")));
    svc.dialogs.queueAnswer(ui::vbNo);
    const size_t before = boxes().size();
    ASSERT_TRUE(input->click(w().Command3));
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(boxes().back().prompt,
              QStringLiteral("記録番号 000004 の訂正はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"));
    EXPECT_TRUE(shown("Form15"));
    EXPECT_TRUE(shown("Form8"));
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_FALSE(program->isLoaded("Form15"));
    EXPECT_EQ(form<Form1>().Text43.Text(), QStringLiteral("000004"));
    EXPECT_EQ(M().iRECNO, 4);
    expectLogUnchanged();
}

// A new contact being added, with a value copied in from another row: "TOP/修正" gives the add up
// only after a question naming it, and the main window opens on the contact the editor held before
// the add, not on the row the value came from.
TEST_F(RecordInHand, topWhileAddingAfterACellCopy_opensTheRecordHeldBeforeTheAdd)
{
    openEditor(3);
    callAtPrompt([&] { ASSERT_TRUE(input->click(e().Command11)); }, QStringLiteral("jr1qqq"));
    ASSERT_TRUE(input->click(e().Check13));
    ASSERT_TRUE(input->clickCell(grid(), 6, QslCol::QTH1));
    ASSERT_TRUE(input->click(form<Form11>().Command2));
    ASSERT_EQ(e().Text14.Text(), plat::text::Trim(grid().TextMatrix(6, QslCol::QTH1)));

    svc.dialogs.queueAnswer(ui::vbYes);
    const size_t before = boxes().size();
    ASSERT_TRUE(input->click(w().Command3));
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("JR1QQQ"))) << boxes().back().prompt.toStdString();
    EXPECT_FALSE(program->isLoaded("Form15"));
    EXPECT_EQ(form<Form1>().Text43.Text(), QStringLiteral("000003"));
    EXPECT_EQ(M().iRECNO, 3);
    expectLogUnchanged();
}

// The editor closed after cells were copied from another row: the list marks again the contact
// the editor stood for (the one corrected, or the one shown before an add), and "TOP/修正" opens
// that one, not the row a value came from.
struct CopyThenClose {
    const char* name;
    bool adding;
    bool byTheCopyWindow;
};

class CopyThenClose_ : public RecordInHand, public ::testing::WithParamInterface<CopyThenClose> {};

TEST_P(CopyThenClose_, listMarksTheEditorsContactAgain)
{
    const CopyThenClose& c = GetParam();
    openEditor(3);
    if (c.adding) callAtPrompt([&] { ASSERT_TRUE(input->click(e().Command11)); }, QStringLiteral("jr1qqq"));
    ASSERT_TRUE(input->click(e().Check13));
    ASSERT_TRUE(input->clickCell(grid(), 6, QslCol::QTH1));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(c.byTheCopyWindow ? form<Form11>().Command1 : e().Command2));
    ASSERT_FALSE(program->isLoaded("Form15"));
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().HighLight(), int(ui::flexHighlightAlways));

    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_EQ(form<Form1>().Text43.Text(), QStringLiteral("000003"));
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Closes, CopyThenClose_,
                         ::testing::Values(CopyThenClose{"correctionEditorCLS", false, false},
                                           CopyThenClose{"correctionCopyWindowCLS", false, true},
                                           CopyThenClose{"addEditorCLS", true, false},
                                           CopyThenClose{"addCopyWindowCLS", true, true}),
                         [](const ::testing::TestParamInfo<CopyThenClose>& i) { return std::string(i.param.name); });

// Values collected in the copy window and not yet transferred go with the editor only after a
// question naming the contact they were collected for; also when the list's drag has hidden the
// editor and left the copy window up. No keeps both windows and the values.
class CollectedValues : public RecordInHand, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectedValues, topAsksBeforeTheyGo)
{
    const bool dragged = GetParam();
    openEditor(3);
    ASSERT_TRUE(input->click(e().Check13));
    ASSERT_TRUE(input->clickCell(grid(), 6, QslCol::QTH1));
    const QString collected = form<Form11>().Text9.Text();
    ASSERT_FALSE(collected.isEmpty());
    if (dragged) {
        ASSERT_TRUE(input->mouseDown(w().Label3));
        ASSERT_FALSE(e().Visible());
    }
    svc.dialogs.queueAnswer(ui::vbNo);
    const size_t before = boxes().size();
    ASSERT_TRUE(input->click(w().Command3));
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("記録番号 000003"))) << boxes().back().prompt.toStdString();
    ASSERT_TRUE(shown("Form11"));
    EXPECT_EQ(form<Form11>().Text9.Text(), collected);
    EXPECT_TRUE(program->isLoaded("Form15"));
    EXPECT_TRUE(shown("Form8"));

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_FALSE(program->isLoaded("Form11"));
    EXPECT_FALSE(program->isLoaded("Form15"));
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Editor, CollectedValues, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "hiddenByTheDrag" : "shown"; });

}  // namespace

namespace {

// A step of the list window that closes the contact editor asks before typing in it goes: No keeps
// the editor, its record and the typing, and the list as it was.
class ClosingStep : public RecordInHand, public ::testing::WithParamInterface<std::string> {};

TEST_P(ClosingStep, asksBeforeTheEditorCloses)
{
    openEditor(3);
    ASSERT_TRUE(retype(e().Text17, QStringLiteral("memo typed")));
    svc.dialogs.queueAnswer(ui::vbNo);
    const size_t before = boxes().size();
    const std::string& step = GetParam();
    if (step == "headingClick") {
        pick(0, 5);
    } else if (step == "criteriaBox" || step == "jccBox" || step == "cardCriterion") {
        ui::Control& box = step == "criteriaBox" ? static_cast<ui::Control&>(bar().Text1)
                           : step == "jccBox"  ? static_cast<ui::Control&>(bar().Text2)
                                                 : static_cast<ui::Control&>(bar().Label9);
        ASSERT_TRUE(input->mouseDown(box)) << step;
    } else {
        const std::map<std::string, ui::CommandButton*> buttons = {
            {"pageBack", &w().Command7}, {"pageOn", &w().Command9}, {"firstPage", &bar().Command11},
            {"lastPage", &bar().Command12}, {"deleteMarkList", &bar().Command8}, {"clsX", &bar().Command5},
            {"qslSearch", &w().Command1}, {"rowsPerPage", &w().Command2}, {"rowsPerPageBack", &w().Command6},
            {"searchAgain", &bar().Command6}, {"wholeList", &bar().Command1}, {"textSearch", &w().Command10}};
        ASSERT_TRUE(buttons.count(step)) << step;
        ui::CommandButton& button = *buttons.at(step);
        // The page steps are offered on a longer log; on this one they would list it whole.
        if (step == "pageBack" || step == "pageOn" || step == "firstPage" || step == "lastPage")
            program->runEvent([&] {
                button.setVisible(true);
                button.setEnabled(true);
            });
        ASSERT_TRUE(input->click(button)) << step;
    }
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(boxes().back().prompt,
              QStringLiteral("記録番号 000003 の訂正はまだ保存されていません。\n保存せずに閉じますか？（いいえ：入力を続けます）"));
    EXPECT_TRUE(shown("Form15"));
    EXPECT_EQ(e().loaded.recno, 3);
    EXPECT_EQ(e().Text17.Text(), QStringLiteral("memo typed"));
    EXPECT_EQ(grid().Row(), 3);
    expectLogUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Steps, ClosingStep,
                         ::testing::Values("headingClick", "pageBack", "pageOn", "firstPage", "lastPage", "deleteMarkList",
                                           "clsX", "qslSearch", "rowsPerPage", "rowsPerPageBack", "searchAgain",
                                           "wholeList", "textSearch", "criteriaBox", "jccBox", "cardCriterion"));

}  // namespace
