// Adding a contact through the call-sign prompt, the call search and the add dialog, and the
// one-line delete: their questions, No writing nothing, and the count and the order afterwards.
#include "editor_fixture.h"

#include "editor/editorfiles.h"
#include "lists/search/form20.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contacts;
using lifecycle_testing::kApp;
using lifecycle_testing::kCall;

class AddContact : public EditorTest {
protected:
    // "新規追加", the call typed into the prompt, Enter there and Enter in the editor's call box.
    void startAdd(const QString& call) {
        ASSERT_TRUE(input->click(e().Command11));
        Form6& prompt = form<Form6>();
        ASSERT_TRUE(prompt.Visible());
        EXPECT_EQ(prompt.Label5.Caption(), sixDigits(M().iRECCNT + 1));
        EXPECT_EQ(e().Label1.BackColor(), 0x0000FFu);
        ASSERT_TRUE(input->typeText(prompt.Text1, call));
        ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
        EXPECT_EQ(e().Text1.Text(), call.toUpper());
        ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    }
    // The log given, its first row in the editor, and a further contact with JA3ABD begun.
    void startAddingJa3abdTo(const std::vector<QslRec>& log) {
        startWith(log);
        pickRow(1);
        startAdd(QStringLiteral("ja3abd"));
    }
};

TEST_F(AddContact, knownStation_isAddedAfterItsQuestion_withTheNextNumbers) {
    std::vector<QslRec> log = contacts(8);
    log[2].FLAGS = QStringLiteral("UXCJPJ");  // JA3ABD: its newest contact was received
    startAddingJa3abdTo(log);
    EXPECT_EQ(e().Label23.Caption(), QStringLiteral(" 1 回　交 信 "));
    EXPECT_TRUE(e().Command3.Enabled());
    EXPECT_FALSE(e().Command1.Enabled());
    ASSERT_TRUE(input->click(e().Command3));
    Form25& dialog = form<Form25>();
    ASSERT_TRUE(dialog.Visible());
    // The new contact has no card received yet: the dialog names the call without the mark.
    EXPECT_EQ(dialog.Label13.Caption(), QStringLiteral("JA3ABD"));
    EXPECT_EQ(dialog.Label7.Caption(), QStringLiteral("000009 番"));
    // The last card number the start-up found is the log's highest, 8.
    EXPECT_EQ(dialog.Label12.Caption(), QStringLiteral("000009 番"));

    // No first: nothing is written, the dialog stays.
    const QByteArray before = logFile();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(dialog.Command1));
    const auto& q = boxes().back();
    EXPECT_EQ(q.title, QString(20, u' ') + kCall + QStringLiteral("局 新規追加登録 "));
    EXPECT_EQ(q.prompt, QStringLiteral(" 再度確認？？ はい(Y) / いいえ(N)"));
    EXPECT_EQ(q.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().iRECCNT, 8);
    EXPECT_EQ(item(123), QStringLiteral("000008"));
    EXPECT_TRUE(dialog.Visible());

    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    EXPECT_EQ(M().iRECCNT, 9);
    expectFileTablesAndListAgree(9);
    const QslRec added = fileRecord(9);
    EXPECT_EQ(trimmedField(added.CALL), QStringLiteral("JA3ABD"));
    EXPECT_EQ(added.CARDNO, QStringLiteral("000009"));
    EXPECT_EQ(added.DATE, QStringLiteral("2024/05/01"));
    EXPECT_EQ(added.TIME, QStringLiteral("10:30J "));
    EXPECT_EQ(added.FLAGS.left(2), QStringLiteral("XN"));
    EXPECT_EQ(added.FLAGS.right(1), QStringLiteral("X"));
    EXPECT_EQ(item(123), QStringLiteral("000009"));
    EXPECT_EQ(fileItem(kApp + QStringLiteral("QSLSET.ini"), 19), QStringLiteral("000009"));
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 10), QStringLiteral("000009"));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_EQ(list().Row(), 9);
    EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
}

// The save takes the folders from the layout item only when it holds a layout: a display code
// there (earlier versions kept the watch mode in it, "6AA") leaves the install folder as found.
TEST_F(AddContact, layoutItemHoldingNoLayout_addsIntoTheFolderTheStartFound) {
    startWith(contacts(3));
    const QString appDir = M().sAPPDIR;
    M().sQSLI[2] = QStringLiteral("6AA");
    pickRow(1);
    startAdd(QStringLiteral("ja3abd"));
    ASSERT_TRUE(input->click(e().Command3));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    EXPECT_EQ(M().sAPPDIR, appDir);
    EXPECT_EQ(M().iRECCNT, 4);
    expectFileTablesAndListAgree(4);
    EXPECT_EQ(trimmedField(fileRecord(4).CALL), QStringLiteral("JA3ABD"));
}

// "新規追加" fills the card-number box from the record the editor stands for: its own card while a
// record is in hand, and nothing after the call box was cleared for a station without contacts
// (the box then showed no card, and the card of the record shown before belongs to no contact of
// this add).
TEST_F(AddContact, newContact_cardBoxShowsTheCardOfTheRecordInHandOnly) {
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> cases = {
        {"a record in hand", [] {}, QStringLiteral("000003")},
        {"a station without contacts after the call box was cleared",
         [this] {
             ASSERT_TRUE(input->click(e().Command9));
             ASSERT_TRUE(input->typeText(e().Text1, QStringLiteral("JA9ZZZ")));
             ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
             ASSERT_EQ(e().Text3.Text(), QString());
         },
         QString()},
    };
    for (const auto& [name, between, card] : cases) {
        SCOPED_TRACE(name);
        startWith(contacts(5));
        pickRow(3);
        ASSERT_EQ(e().Text3.Text(), QStringLiteral("000003"));
        between();
        ASSERT_TRUE(input->click(e().Command11));
        ASSERT_TRUE(form<Form6>().Visible());
        EXPECT_EQ(e().Text3.Text(), card);
        ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyEscape));
    }
}

TEST_F(AddContact, cancel_writesNothingAndClosesEditorAndDialog) {
    startWith(contacts(5));
    pickRow(2);
    startAdd(QStringLiteral("JA2ABC"));
    ASSERT_TRUE(input->click(e().Command3));
    const QByteArray before = logFile();
    ASSERT_TRUE(input->click(form<Form25>().Command2));
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().iRECCNT, 5);
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form25")));
}

TEST_F(AddContact, addDialog_namesTheStationByItsWholeName) {
    std::vector<QslRec> log = contacts(5);
    log[1].NAME = QStringLiteral("YAMAMOTOTA");
    startWith(log);
    pickRow(1);
    startAdd(QStringLiteral("ja2abc"));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("  YAMAMOTOTA"));
    ASSERT_TRUE(input->click(e().Command3));
    EXPECT_EQ(form<Form25>().Label10.Caption(), QStringLiteral("YAMAMOTOTA 様"));
}

// The station's newest contact was in UTC: the editor shows UTC, and the contact added now is
// stored at the time of the clock in UTC, nine hours before JST, with the letter U.
TEST_F(AddContact, stationInUtc_addedContactTakesNowInUtc) {
    std::vector<QslRec> log = contacts(8);
    log[2].TIME = QStringLiteral("08:00U");
    log[2].FLAGS = QStringLiteral("XXCUPJ");
    startAddingJa3abdTo(log);
    EXPECT_EQ(e().Label5.Caption(), QStringLiteral(" Time U"));
    ASSERT_TRUE(input->click(e().Command3));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    const QslRec added = fileRecord(9);
    EXPECT_EQ(added.DATE, QStringLiteral("2024/05/01"));
    EXPECT_EQ(added.TIME, QStringLiteral("01:30U "));
    EXPECT_EQ(added.FLAGS.mid(3, 1), QStringLiteral("U"));
}

// A newer contact already in the log: the added one sorts in before it, and the counts the save
// leaves in memory, the settings files and their work-folder copies are the new count. The list
// shows the added contact as its current row, where the sort put it.
TEST_F(AddContact, addedContactThatTheSortMoves_leavesTheNewCountEverywhere) {
    std::vector<QslRec> log = contacts(8);
    log[7].DATE = QStringLiteral("2025/01/01");
    startAddingJa3abdTo(log);
    ASSERT_TRUE(input->click(e().Command3));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    expectFileTablesAndListAgree(9);
    EXPECT_EQ(trimmedField(fileRecord(9).DATE), QStringLiteral("2025/01/01"));
    const std::pair<QString, int> counts[] = {
        {kApp + QStringLiteral("QSLSET.ini"), 19}, {kApp + kCall + QStringLiteral("QSLI.ini"), 10},
        {lifecycle_testing::kWork + QStringLiteral("QSLSET.bak"), 19}, {lifecycle_testing::kWork + kCall + QStringLiteral("QSLI.bak"), 10}};
    for (const auto& [file, n] : counts) EXPECT_EQ(plat::text::Val(fileItem(file, n)), 9) << file.toStdString();
    const ui::FlexGrid& list = form<Form8>().MSHFlexGrid1;
    EXPECT_EQ(recnoOfCell(list.cell(list.Row(), QslCol::RECNO)), 8);
    EXPECT_EQ(trimmedField(list.cell(list.Row(), QslCol::CALL)), QStringLiteral("JA3ABD"));
    EXPECT_EQ(trimmedField(fileRecord(8).CALL), QStringLiteral("JA3ABD"));
}

// A mode and a Rig preset typed for the new contact: a No at the dialog's question gives them back
// as typed, and the Yes stores them; the band's usual mode and the first presets fill only what
// the user left as the model contact had it.
TEST_F(AddContact, typedModeAndPreset_surviveANoAndAreStored) {
    std::vector<QslRec> log = contacts(8);
    log[2].PRESETS = QStringLiteral("33445566");
    startAddingJa3abdTo(log);
    ASSERT_TRUE(input->click(e().Label9));
    ASSERT_TRUE(input->typeText(e().Text9, QStringLiteral("CW")));
    ASSERT_TRUE(input->click(e().Label19));
    ASSERT_TRUE(input->typeText(e().Text19, QStringLiteral("2")));
    ASSERT_TRUE(input->click(e().Command3));
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    EXPECT_EQ(e().Text9.Text(), QStringLiteral("CW"));
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("2"));
    EXPECT_EQ(e().Text20.Text(), QStringLiteral("4"));
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(form<Form25>().Command1));
    const QslRec added = fileRecord(9);
    EXPECT_EQ(trimmedField(added.MODE), QStringLiteral("CW"));
    EXPECT_EQ(added.PRESETS, QStringLiteral("32415161"));
}

// The prompt opened from the call heading leaves the editor enabled, so "新規追加" can be pressed
// while it is open.
TEST_F(AddContact, newContactPressedWhileThePromptIsOpen_showsTheRecordAgain) {
    startWith(contacts(5));
    pickRow(4);
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(form<Form6>().Visible());
    ASSERT_TRUE(input->click(e().Command11));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form6")));
    EXPECT_EQ(plat::text::TrimWide(e().Text1.Text()), plat::text::TrimWide(lifecycle_testing::contact(4).CALL));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
    EXPECT_TRUE(e().Command1.Enabled());
}

// The editor closed while it adds, by a delete of the record that served as the add's model or by
// the list's row step: the add goes with it, and the next row picked opens for a correction.
class AddEndedWithItsEditor : public AddContact, public ::testing::WithParamInterface<const char*> {};

TEST_P(AddEndedWithItsEditor, nextRowPickedOpensForACorrection) {
    std::vector<QslRec> log = contacts(8);
    log[5].CALL = log[2].CALL;  // JA3ABD worked twice: records 3 and 6, the newest the model
    startAddingJa3abdTo(log);
    ASSERT_EQ(e().loaded.recno, 6);
    if (QString::fromUtf8(GetParam()) == u"delete") {
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(input->click(e().Command7));
    } else {
        ASSERT_TRUE(input->click(lists().Command2));
    }
    ASSERT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    ASSERT_TRUE(input->clickCell(list(), 1, 1));
    ASSERT_TRUE(e().Visible());
    EXPECT_NE(e().Label1.BackColor(), 0x0000FFu);
    EXPECT_TRUE(e().Command1.Enabled());
    EXPECT_FALSE(e().Command3.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, AddEndedWithItsEditor, ::testing::Values("delete", "row step"));

class LineDelete : public EditorTest {};

TEST_F(LineDelete, recordThreeOfTen_movesTheRestForward) {
    const std::vector<QslRec> log = contacts(10);
    startWith(log);
    pickRow(3);
    const QString call = e().Text1.Text();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    const auto shown = boxes();
    ASSERT_GE(shown.size(), 3u);
    const QString text = QLatin1Char(' ') + call + QStringLiteral(" 局  000003 番を完全削除します？ はい(Y) / いいえ(N)");
    EXPECT_EQ(shown[shown.size() - 2].title, QStringLiteral("   ") + call + QStringLiteral(" 局  000003 番を完全削除します"));
    EXPECT_EQ(shown[shown.size() - 2].prompt, text);
    EXPECT_EQ(shown.back().title, QStringLiteral("  再度確認 ") + plat::text::TrimWide(call) + QStringLiteral(" 局を完全削除します"));
    EXPECT_EQ(shown.back().style, ui::vbYesNo + ui::vbCritical + ui::vbMsgBoxSetForeground);
    expectFileTablesAndListAgree(9);
    for (int k = 3; k <= 9; ++k) EXPECT_EQ(fileRecord(k), decodeQslRec(encodeQslRec(log[size_t(k)])));
    EXPECT_EQ(fileItem(kApp + QStringLiteral("QSLSET.ini"), 19), QStringLiteral("000009"));
    EXPECT_EQ(fileItem(kApp + QStringLiteral("QSLSET.ini"), 11), QStringLiteral("000009"));
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 10), QStringLiteral(" 9"));
    // The editor does not go on showing the deleted contact: it closed, and a further delete
    // waits for a new pick.
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
    EXPECT_EQ(M().iRECCNT, 9);
    expectFileTablesAndListAgree(9);
}

TEST_F(LineDelete, noAtEitherQuestion_changesNothing) {
    startWith(contacts(5));
    const QByteArray before = logFile();
    pickRow(2);
    for (int yesFirst : {0, 1}) {
        if (yesFirst) svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(input->click(e().Command7));
    }
    EXPECT_EQ(boxes().size(), 4u);
    EXPECT_EQ(logFile(), before);
    expectFileTablesAndListAgree(5);
}

// The newest record is deleted like any other after the two questions.
TEST_F(LineDelete, lastRecord_isDeletedLikeAnyOther) {
    const std::vector<QslRec> log = contacts(5);
    startWith(log);
    pickRow(5);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    expectFileTablesAndListAgree(4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(fileRecord(k), decodeQslRec(encodeQslRec(log[size_t(k - 1)])));
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 10), QStringLiteral(" 4"));
}

// A list that showed only the newest record shows the new newest one after its delete.
TEST_F(LineDelete, listOfTheNewestRecordOnly_showsTheNewNewestAfterItsDelete) {
    startWith(contacts(5));
    program->runEvent([&] { editor::listNewest(*program, 5, 5); });
    pickRow(1);
    ASSERT_EQ(e().loaded.recno, 5);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(M().iLSTROWS, 1);
    EXPECT_EQ(recnoOfCell(list().TextMatrix(1, QslCol::RECNO)), 4);
}

// A list showing some of the log: a search typed into the bar ("再 検 索"), or records from..to
// listed; the row picked and deleted; the record numbers listed after the delete, in list order.
struct ListedDelete {
    const char* what;
    const char* search;  // empty: records from..to listed
    int from, to;
    int pickedRow;
    std::vector<int> listedAfter;
    bool singleColumn = false;  // the search typed into the single-column box over the call column
};

void PrintTo(const ListedDelete& c, std::ostream* os) { *os << c.what; }

class LineDeleteFromAList : public LineDelete, public ::testing::WithParamInterface<ListedDelete> {};

// The list goes on showing what it listed, without the deleted contact: a search's hits stay its
// hits (a No first leaves them as they were), a listing of some records the same run under the
// new numbers; the totals name the log's new count.
TEST_P(LineDeleteFromAList, leavesTheListHoldingWhatItListed) {
    const ListedDelete& c = GetParam();
    const QString search = QString::fromUtf8(c.search);
    const std::vector<QslRec> log = contacts(27);
    startWith(log);
    if (search.isEmpty()) {
        program->runEvent([&] {
            editor::listNewest(*program, c.from, c.to);
            lists().Label9.setCaption(sixDigits(c.from));
            lists().Label5.setCaption(sixDigits(c.to));
        });
    } else if (c.singleColumn) {
        Form10& bar = form<Form10>();
        ASSERT_TRUE(input->click(bar.Check1));
        ASSERT_TRUE(input->clickCell(list(), 1, QslCol::CALL));
        ASSERT_TRUE(input->click(form<Form20>().Option2));
        program->runEvent([&] { form<Form20>().Text1.setText(search); });
        ASSERT_TRUE(input->click(bar.Command6));
    } else {
        Form10& bar = form<Form10>();
        program->runEvent([&] { bar.Text1.setText(search); });
        ASSERT_TRUE(input->click(bar.Command6));
    }
    const auto shown = [&] {
        QStringList rows;
        for (int r = 1; r < list().Rows(); ++r) rows << list().TextMatrix(r, QslCol::CALL) + list().TextMatrix(r, QslCol::RECNO);
        return rows;
    };
    const QStringList before = shown();
    const QString heading = list().TextMatrix(0, 0);
    QStringList places;
    for (int r = 1; r < list().Rows(); ++r) places << list().TextMatrix(r, QslCol::LISTNO);
    const QString firstLabel = lists().Label9.Caption();
    pickRow(c.pickedRow);
    const int deleted = e().loaded.recno;
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(e().Command7));
    EXPECT_EQ(shown(), before) << "a No leaves the list as it was";

    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(e().Command7));
    ASSERT_EQ(M().iRECCNT, 26);
    EXPECT_EQ(form<Form10>().Frame1.Caption(), QStringLiteral(" Mirelka LIST(B) 総件数  26件")) << "the count of the log now";
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15"))) << "the editor closed with the contact";
    ASSERT_EQ(list().Rows(), int(c.listedAfter.size()) + 1);
    EXPECT_EQ(M().iLSTROWS, int(c.listedAfter.size()));
    EXPECT_EQ(list().TextMatrix(0, 0), heading);
    for (size_t k = 0; k < c.listedAfter.size(); ++k) {
        const int recno = c.listedAfter[k];
        const int r = int(k) + 1;
        SCOPED_TRACE(recno);
        EXPECT_EQ(recnoOfCell(list().TextMatrix(r, QslCol::RECNO)), recno);
        EXPECT_EQ(list().TextMatrix(r, QslCol::LISTNO), heading == u"RecdNo" ? sixDigits(recno) : places[r - 1]);
        // The contact the row names is the one the log now holds under its number.
        const QslRec& contact = log[size_t(recno >= deleted ? recno : recno - 1)];
        EXPECT_EQ(bareCall(list().TextMatrix(r, QslCol::CALL)), plat::text::TrimWide(contact.CALL));
        EXPECT_EQ(bareCall(list().TextMatrix(r, QslCol::CALL)), bareCall(lists().MSHFlexGrid2.TextMatrix(recno, QslCol::CALL)));
        if (!search.isEmpty()) {
            EXPECT_TRUE(list().TextMatrix(r, QslCol::CALL).contains(search));
        }
    }
    // Range labels name the first and last record listed; labels counting the hits count them.
    const int n = int(c.listedAfter.size());
    EXPECT_EQ(lists().Label9.Caption(), search.isEmpty() ? sixDigits(c.listedAfter.front()) : firstLabel);
    EXPECT_EQ(lists().Label5.Caption(), search.isEmpty() ? sixDigits(c.listedAfter.back()) : sixDigits(n));
    // The bar's count of a single-column search's hits, and the date of its last hit, are the list's.
    if (c.singleColumn) {
        EXPECT_EQ(form<Form10>().Label7.Caption(), QString::number(n));
        EXPECT_EQ(form<Form10>().Label8.Caption(), list().TextMatrix(n, QslCol::DATE));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LineDeleteFromAList,
    ::testing::Values(ListedDelete{"searchSecondHit", "JA3", 0, 0, 2, {3, 22}}, ListedDelete{"searchLastHit", "JA3", 0, 0, 3, {3, 13}},
                      ListedDelete{"searchFirstHit", "JA3", 0, 0, 1, {12, 22}},
                      ListedDelete{"singleColumnLastHit", "JA3", 0, 0, 3, {3, 13}, true},
                      ListedDelete{"runOfRecords", "", 5, 12, 3, {5, 6, 7, 8, 9, 10, 11}},
                      ListedDelete{"runFromTheDeleted", "", 2, 4, 1, {2, 3}}),
    [](const ::testing::TestParamInfo<ListedDelete>& info) { return std::string(info.param.what); });

TEST_F(LineDelete, onlyRecordOfTheLog_isRefusedWithTheReason) {
    startWith(contacts(1));
    const QByteArray one = logFile();
    pickRow(1);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(e().Command7));
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("1 件だけ")));
    EXPECT_EQ(logFile(), one);
    expectFileTablesAndListAgree(1);
}

}  // namespace
}  // namespace editor_testing
