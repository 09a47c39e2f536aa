// "削印On/Off": two questions, the mark written into the log file, the card marked, and the
// deleted records counted again from the file.
#include "detail_fixture.h"

#include "platform/text/cp932.h"

#include <QFile>

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class DeleteMark : public DetailList {
protected:
    void pick(int row) { ASSERT_TRUE(input->clickCell(list(), row, 1)); }
    void press() { ASSERT_TRUE(input->click(d().Command6)); }
    // The name field's bytes of record n in the log file.
    QByteArray nameBytes(int n) { return logFileBytes().mid((n - 1) * kQslRecLength + 10, 10); }
};

TEST_F(DeleteMark, setAfterTwoYes_writesTheMarkIntoTheFile_marksTheCard_andCountsIt)
{
    startWith(20);
    openList();
    pick(5);
    ASSERT_TRUE(d().Command6.Enabled());
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    press();
    const auto& boxes = svc.dialogs.shown();
    ASSERT_GE(boxes.size(), 2u);
    const auto& first = boxes[boxes.size() - 2];
    const auto& second = boxes.back();
    EXPECT_EQ(first.title, "     RecdNo000005番 山田様 削除印（＊）印字?します？");
    EXPECT_EQ(first.prompt, "  山田様を削除印（＊）印字？ はい(Y) / いいえ(N)");
    EXPECT_EQ(second.title, "     RecdNo000005番  ＞＞＞ 再確認です削除印（＊）を付けます？");
    EXPECT_EQ(second.style & ui::vbCritical, ui::vbCritical) << "the second question carries the stop icon";
    EXPECT_EQ(nameBytes(5), plat::text::toCp932(QStringLiteral("*山田     ")));
    EXPECT_EQ(fileRecord(5).CALL.trimmed(), "JA5ABF") << "the rest of the record stays";
    EXPECT_EQ(M().sQSLI[95], " 1");
    EXPECT_EQ(M().sQSLI[97], "000005/");
    EXPECT_EQ(fileItem(kApp + kCall + QStringLiteral("QSLI.ini"), 95), " 1");
    EXPECT_EQ(d().Label9.Caption(), "削除(*) 1 件");
    EXPECT_EQ(f().Text12.ForeColor(), 0x0000FFu);
    EXPECT_EQ(f().Label65.Caption(), "削 除 フアイル");
    EXPECT_TRUE(logTable().TextMatrix(5, 2).startsWith(u'*'));
    EXPECT_EQ(cell(5, 2).left(1), "*") << "the list's row follows";
}

// The mark changes the name's mark in the stored record and nothing else: what the card shows
// and was never saved stays out of the log, both when the mark is set and when it is cleared.
TEST_F(DeleteMark, setOrCleared_overUnsavedEditsOnTheCard_changesOnlyTheNamesMark)
{
    startWith(20);
    openList();
    for (const bool clearing : {false, true}) {
        if (clearing) svc.dialogs.queueAnswer(ui::vbYes);  // the first round's typing is given up
        pick(5);
        const QByteArray before = logFileBytes();
        f().Text28.setText(QStringLiteral("99/01/01"));  // typed, not saved
        f().Text33.setText(QStringLiteral("大阪市"));
        f().Text38.setText(QStringLiteral("not saved"));
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
        QByteArray expected = before;
        const QByteArray name = plat::text::toCp932(clearing ? QStringLiteral("山田      ") : QStringLiteral("*山田     "));
        expected.replace((5 - 1) * kQslRecLength + 10, 10, name);
        EXPECT_EQ(logFileBytes(), expected) << (clearing ? "cleared" : "set");
        EXPECT_EQ(logTable().TextMatrix(5, QslCol::DATE), fileRecord(5).DATE.trimmed());
    }
}

class DeleteMarkRefused : public DeleteMark, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(DeleteMarkRefused, aNoAtEitherQuestion_changesNothing)
{
    startWith(20);
    openList();
    pick(5);
    const QByteArray before = logFileBytes();
    const QString deleted = M().sQSLI[95];
    for (int a : GetParam()) svc.dialogs.queueAnswer(a);
    press();
    EXPECT_EQ(logFileBytes(), before);
    EXPECT_NE(f().Text12.ForeColor(), 0x0000FFu);
    EXPECT_EQ(M().sQSLI[95], deleted);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteMarkRefused,
                         ::testing::Values(std::vector<int>{ui::vbNo}, std::vector<int>{ui::vbYes, ui::vbNo}));

TEST_F(DeleteMark, markedRecord_getsTheClearingQuestions_andLosesItsMark)
{
    std::vector<QslRec> records = contacts(20);
    records[4].NAME = QStringLiteral("*山田");
    startWith(records);
    openList();
    pick(5);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    press();
    const auto& boxes = svc.dialogs.shown();
    EXPECT_EQ(boxes[boxes.size() - 2].title, "     RecdNo000005番 山田様 削除印（＊）を解除しますか？");
    EXPECT_EQ(boxes.back().prompt, "  山田様を削除印(*)解除？ はい(Y) / いいえ(N)\r");
    EXPECT_EQ(nameBytes(5), plat::text::toCp932(QStringLiteral("山田      ")));
    EXPECT_EQ(M().sQSLI[95], "");
    EXPECT_EQ(d().Label9.Caption(), "削除(*)  件");
}

// A mark set and cleared again leaves the file as it was, and the card shows the record as it
// stores it: no red texts, no banner.
TEST_F(DeleteMark, setThenCleared_cardShowsTheRecordUnmarked)
{
    startWith(20);
    openList();
    pick(5);
    const QByteArray before = logFileBytes();
    const ui::Color call = f().Text12.ForeColor(), name = f().Text40.ForeColor(), card = f().Label112.ForeColor();
    for (int i = 0; i < 2; ++i) {
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
    }
    ASSERT_EQ(logFileBytes(), before);
    EXPECT_EQ(f().Text12.ForeColor(), call);
    EXPECT_EQ(f().Text40.ForeColor(), name);
    EXPECT_EQ(f().Label112.ForeColor(), card);
    EXPECT_FALSE(f().Label65.Visible());
    EXPECT_NE(f().Label65.Caption(), "削 除 フアイル");
    // Set once more: the card is marked again.
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    press();
    EXPECT_EQ(f().Text12.ForeColor(), 0x0000FFu);
    EXPECT_EQ(f().Label65.Caption(), "削 除 フアイル");
}

// The red texts and the banner belong to the record that carries the mark: a pick of an unmarked
// row, the list's "CLS" and a browse show the card in its own colours without the banner, and a
// record marked before shows them again wherever it is shown.
TEST_F(DeleteMark, markShownOnlyOnMarkedRecords_whereverTheyAreShown)
{
    startWith(20);
    openList();
    pick(5);
    const ui::Color call = f().Text12.ForeColor(), name = f().Text40.ForeColor(), card = f().Label112.ForeColor();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    press();
    ASSERT_EQ(f().Label65.Caption(), "削 除 フアイル");
    const auto expectUnmarked = [&](const char* road) {
        SCOPED_TRACE(road);
        EXPECT_EQ(f().Text12.ForeColor(), call);
        EXPECT_EQ(f().Text40.ForeColor(), name);
        EXPECT_EQ(f().Label112.ForeColor(), card);
        EXPECT_FALSE(f().Label65.Visible() && f().Label65.Caption() == u"削 除 フアイル");
    };
    const auto expectMarked = [&](const char* road) {
        SCOPED_TRACE(road);
        EXPECT_EQ(f().Text12.ForeColor(), 0x0000FFu);
        EXPECT_EQ(f().Text40.ForeColor(), 0x0000FFu);
        EXPECT_TRUE(f().Label65.Visible());
        EXPECT_EQ(f().Label65.Caption(), "削 除 フアイル");
    };
    pick(6);
    expectUnmarked("an unmarked row picked");
    pick(5);
    expectMarked("the marked row picked again");
    pick(7);
    expectUnmarked("another unmarked row");
    ASSERT_TRUE(input->click(f().Option2));
    expectUnmarked("the first record by the browser");
}

// Set and cleared again, the record is byte for byte as before, whatever form its name is stored
// in: after a blank (as some writers store it), bare, after an ideographic space, or filling the
// field but for the blank before it.
TEST_F(DeleteMark, setThenCleared_givesEveryStoredNameFormBackByteForByte)
{
    const QString names[] = {QStringLiteral(" 佐藤一郎 "), QStringLiteral("佐藤一郎"), QStringLiteral("　花子"),
                             QStringLiteral(" ABCDEFGH"), QStringLiteral("  Ken")};
    std::vector<QslRec> records = contacts(20);
    for (size_t k = 0; k < std::size(names); ++k) records[k + 4].NAME = names[k];
    startWith(records);
    openList();
    for (size_t k = 0; k < std::size(names); ++k) {
        const int n = int(k) + 5;
        SCOPED_TRACE(names[k].toStdString());
        const QByteArray before = logFileBytes();
        pick(n);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
        EXPECT_TRUE(trimmedField(fileRecord(n).NAME).startsWith(u'*'));
        EXPECT_EQ(trimmedField(fileRecord(n).NAME).mid(1).trimmed(), names[k].trimmed()) << "the whole name stays";
        EXPECT_TRUE(cell(n, 2).startsWith(u'*'));
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
        EXPECT_EQ(logFileBytes(), before);
        EXPECT_EQ(logTable().TextMatrix(n, QslCol::NAME), u' ' + names[k].trimmed());
    }
}

// The tables follow the file's records after a mark; rows whose records the file no longer holds
// whole (the log cut short by another program meanwhile) keep their contacts.
TEST_F(DeleteMark, aLogCutShortMeanwhile_leavesTheTablesRowsOfTheLostRecordsAsTheyWere)
{
    startWith(20);
    openList();
    pick(5);
    const QslRow last = tableRow(logTable(), 20);
    const QString log = host(kApp + kCall + QStringLiteral("QSLD.dat"));
    ASSERT_TRUE(QFile::resize(log, 19 * kQslRecLength + 50));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    press();
    EXPECT_TRUE(trimmedField(fileRecord(5).NAME).startsWith(u'*'));
    EXPECT_EQ(tableRow(logTable(), 20), last);
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid3, 20)[QslCol::CALL], last[QslCol::CALL]);
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid3, 20)[QslCol::NAME], last[QslCol::NAME]);
}

// The mark is the first byte of the ten-byte name field: on a name that fills the field it would
// push the name's last character out of the record. Such a mark is refused with a word before
// any question; a name with room for it takes it, and the list shows what the file holds.
TEST_F(DeleteMark, markBesideTheWholeName_isSetOnlyWhereTheFieldHasRoom)
{
    struct Case {
        QString name;
        bool fits;
    };
    const Case cases[] = {
        {QStringLiteral("ABCDEFGHIJ"), false}, {QStringLiteral("山田太郎子"), false}, {QStringLiteral("ABCDEFGHI"), true},
        {QStringLiteral("山田太郎"), true},
    };
    std::vector<QslRec> records = contacts(20);
    for (size_t k = 0; k < std::size(cases); ++k) records[k + 4].NAME = cases[k].name;
    startWith(records);
    openList();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const int n = int(k) + 5;
        SCOPED_TRACE(c.name.toStdString());
        pick(n);
        const QByteArray before = logFileBytes();
        const size_t shown = svc.dialogs.shown().size();
        if (c.fits) {
            svc.dialogs.queueAnswer(ui::vbYes);
            svc.dialogs.queueAnswer(ui::vbYes);
        } else {
            svc.dialogs.queueAnswer(ui::vbOK);
        }
        press();
        const auto& boxes = svc.dialogs.shown();
        if (c.fits) {
            EXPECT_EQ(boxes.size(), shown + 2);
            EXPECT_EQ(trimmedField(fileRecord(n).NAME), QStringLiteral("*") + c.name);
        } else {
            ASSERT_EQ(boxes.size(), shown + 1) << "one message, no question";
            EXPECT_EQ(boxes.back().title, " ★ 削除印（＊）");
            EXPECT_TRUE(boxes.back().prompt.contains(c.name)) << boxes.back().prompt.toStdString();
            EXPECT_TRUE(boxes.back().prompt.contains("失われます")) << boxes.back().prompt.toStdString();
            EXPECT_EQ(logFileBytes(), before);
            EXPECT_NE(f().Text12.ForeColor(), 0x0000FFu);
        }
        EXPECT_EQ(cell(n, 2).trimmed(), trimmedField(fileRecord(n).NAME)) << "the list shows what the file holds";
    }
}

TEST_F(DeleteMark, aLogThatCannotBeWritten_saysSo_andLeavesListTablesAndCardAsTheyWere)
{
    startWith(20);
    openList();
    pick(5);
    const QString log = kApp + kCall + QStringLiteral("QSLD.dat");
    const QslRow tableBefore = tableRow(logTable(), 5);
    const QslRow listBefore = tableRow(list(), 5);
    const QString deleted = M().sQSLI[95];
    const ui::Color callColour = f().Text12.ForeColor();
    ASSERT_TRUE(QFile::remove(host(log)));
    makeFile(log + QStringLiteral("/blocker"));  // a folder where the log belongs
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    press();
    const auto& boxes = svc.dialogs.shown();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes.back().title, "削印On/Off");
    EXPECT_TRUE(boxes.back().prompt.contains("書き込めませんでした")) << boxes.back().prompt.toStdString();
    EXPECT_TRUE(boxes.back().prompt.contains("削除印は付いていません")) << boxes.back().prompt.toStdString();
    EXPECT_EQ(tableRow(logTable(), 5), tableBefore);
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid3, 5)[QslCol::NAME], tableBefore[QslCol::NAME]);
    EXPECT_EQ(tableRow(list(), 5), listBefore);
    EXPECT_EQ(f().Text12.ForeColor(), callColour);
    EXPECT_NE(f().Label65.Caption(), "削 除 フアイル");
    EXPECT_EQ(M().sQSLI[95], deleted);
}

// The card's record marked or cleared is the record the size button asks about: marked, it keeps
// the view and shows the banner; cleared, the view switches as for any other record.
TEST_F(DeleteMark, setOrCleared_theSizeButtonTreatsTheCardsRecordAsItNowStands)
{
    startWith(20);
    openList();
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "cleared" : "set");
        pick(5);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
        ASSERT_EQ(logTable().TextMatrix(5, 2).startsWith(u'*'), !clearing);
        ASSERT_TRUE(f().Frame4.Visible());
        ASSERT_TRUE(input->click(f().Command1));
        EXPECT_EQ(f().Frame4.Visible(), !clearing) << "a marked record keeps the small view";
        EXPECT_EQ(f().Label65.Visible(), !clearing);
        if (!f().Frame4.Visible()) ASSERT_TRUE(input->click(f().Command1));  // back to the small view
    }
}

}  // namespace
