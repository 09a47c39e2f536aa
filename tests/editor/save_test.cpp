// The correction save: its questions by mode tag, No writing nothing, a correction that moves the
// contact in time keeping file, tables and list in one order, and a write that fails.
#include "editor_fixture.h"

#include "editor/form26.h"
#include "lists/search/form20.h"

#include "platform/fs/drives.h"
#include "platform/text/vbstring.h"
#include "store/items.h"

#include <QDir>
#include <QFile>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contacts;

class CorrectionSave : public EditorTest {};

TEST_F(CorrectionSave, questionsByModeTag) {
    struct Case {
        const char* name;
        std::function<void()> before;
        QString firstTitle;
    };
    const QString lead(10, u' ');
    // contact(4) is named 山田; the list numbers are record numbers.
    const Case cases[] = {
        {"afterPick", [] {}, lead + QStringLiteral("4番 山田様 ★ 訂 正 保 存 ？ ★")},
        {"afterReceivedMark",
         [this] { ASSERT_TRUE(input->click(e().Command6)); },
         lead + QStringLiteral("山田様 000004番  ★ 訂 正 保 存 ？ ★")},
        {"deleteMarkSet",
         [this] { ASSERT_TRUE(input->mouseDown(e().Command5)); },
         lead + QStringLiteral("訂正 *山田様 000004番 に印(*)を印字します？")},
        // The list bar's call heading switches no mark: the question names only the correction.
        {"callHeadingPressed",
         [this] { ASSERT_TRUE(input->mouseDown(form<Form10>().Label2)); },
         lead + QStringLiteral("山田様 000004番  ★ 訂 正 保 存 ？ ★")},
    };
    startWith(contacts(6));
    const QByteArray before = logFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickRow(4);
        c.before();
        const size_t shown = boxes().size();
        const QString name = plat::text::TrimWide(e().Text2.Text());
        correctionSave(ui::vbNo);
        EXPECT_FALSE(program->isLoaded(QStringLiteral("Form15")));
        ASSERT_EQ(boxes().size(), shown + 1);
        const auto q = boxes().back();
        EXPECT_EQ(q.title, c.firstTitle);
        EXPECT_EQ(q.prompt, QStringLiteral("   ") + name + QStringLiteral(" 様 訂正保存します？ はい(Y) / いいえ(N)"));
        EXPECT_EQ(q.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
        EXPECT_EQ(logFile(), before);
    }
}

TEST_F(CorrectionSave, deleteMarkRemoved_asksToClearTheMark) {
    std::vector<QslRec> log = contacts(5);
    log[1].NAME = QStringLiteral("*山田");
    startWith(log);
    pickRow(2);
    ASSERT_TRUE(input->mouseDown(e().Command5));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("  山田"));
    correctionSave(ui::vbNo);
    EXPECT_EQ(boxes().back().title, QString(10, u' ') + QStringLiteral("訂正 山田様 000002番 の印(*)を解除します？"));
}

// After the save the call box shows the call the record holds: a call left as loaded keeps its
// stored letters on screen as in the file, one typed is stored and shown upper-cased.
TEST_F(CorrectionSave, callBox_showsTheCallTheRecordHolds) {
    struct Case {
        const char* name;
        QString typed;  // empty: the call left as loaded
        QString stored, shown;
    };
    const Case cases[] = {
        {"leftAsLoaded", QString(), QStringLiteral("ja3xyz"), QStringLiteral("ja3xyz")},
        {"typedInLowerCase", QStringLiteral("ja5abc"), QStringLiteral("JA5ABC"), QStringLiteral("JA5ABC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QslRec> log = contacts(5);
        log[1].CALL = QStringLiteral("ja3xyz");
        startWith(log);
        pickRow(2);
        if (!c.typed.isEmpty()) ASSERT_TRUE(retype(e().Text1, c.typed));
        ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
        correctionSave();
        ASSERT_EQ(fileRecord(2).POWER, QStringLiteral(" 50"));
        EXPECT_EQ(plat::text::TrimWide(fileRecord(2).CALL), c.stored);
        EXPECT_EQ(plat::text::TrimWide(e().Text1.Text()), c.shown);
    }
}

TEST_F(CorrectionSave, yesThenNo_writesNothingAndLeavesF0) {
    startWith(contacts(5));
    pickRow(2);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    const QByteArray before = logFile();
    correctionSave(ui::vbYes, ui::vbNo);
    EXPECT_EQ(boxes().back().title, QString(10, u' ') + QStringLiteral("山田様 000002番  ＞＞＞ ★ 再度確認 ★ ＜＜＜"));
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().sMODE, QStringLiteral("F0"));
    EXPECT_TRUE(e().Visible());
}

TEST_F(CorrectionSave, yesYes_writesTheLoadedRecordEvenAfterThePickedNumberChanged) {
    startWith(contacts(5));
    pickRow(2);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    // Another window's pick, or a picker step, changed the shared state meanwhile.
    M().sPKREC = QStringLiteral("4");
    M().iRECNO = 75;
    const QByteArray before = logFile();
    correctionSave();
    EXPECT_EQ(fileRecord(2).POWER, QStringLiteral(" 50"));
    EXPECT_EQ(logFile().mid(3 * kQslRecLength), before.mid(3 * kQslRecLength));
    EXPECT_EQ(e().Label23.Caption(), QStringLiteral(" 2番　訂 正 完 了"));
    EXPECT_EQ(M().sMODE, QStringLiteral("F0"));
    EXPECT_EQ(M().iRECCNT, 5);
    // The settings and the work-folder copies follow the save.
    EXPECT_EQ(contents(lifecycle_testing::kWork + lifecycle_testing::kCall + QStringLiteral("QSLD.bak")), logFile());
}

TEST_F(CorrectionSave, correctionMovingTheContactEarlier_keepsFileTablesAndListInOneOrder) {
    startWith(contacts(8));
    pickRow(6);
    const QString call = plat::text::TrimWide(fileRecord(6).CALL);
    ASSERT_TRUE(retype(e().Text4, QStringLiteral("23/04/30")));
    correctionSave();
    expectFileTablesAndListAgree(8);
    EXPECT_EQ(plat::text::TrimWide(fileRecord(1).CALL), call);
    EXPECT_EQ(trimmedField(fileRecord(1).DATE), QStringLiteral("2023/04/30"));
    // The editor goes on with the same contact, under its new number.
    EXPECT_EQ(e().loaded.recno, 1);
    EXPECT_EQ(e().Label23.Caption(), QStringLiteral(" 1番　訂 正 完 了"));
    // A second save writes the same contact again, not the one now at its old number.
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("20")));
    correctionSave();
    EXPECT_EQ(fileRecord(1).POWER, QStringLiteral(" 20"));
    expectFileTablesAndListAgree(8);
}

// The two saves that correct a contact: the contact editor's "訂正保存" and the pop-up editor's
// (opened by a double click on the row the contact editor shows).
enum class CorrectionRoad { ContactEditor, PopupEditor };

class CorrectionMovingAHit : public CorrectionSave, public ::testing::WithParamInterface<CorrectionRoad> {};

// A search's hits stay its hits when a correction moves one of them in time: the list keeps the
// hits, in the order of their new numbers, numbered by place under the same labels, and the
// moved one shows what it now holds.
TEST_P(CorrectionMovingAHit, leavesTheListHoldingTheHitsInTheirNewOrder) {
    startWith(contacts(27));
    Form10& bar = form<Form10>();
    program->runEvent([&] { bar.Text1.setText(QStringLiteral("JA3")); });
    ASSERT_TRUE(input->click(bar.Command6));
    ASSERT_EQ(list().Rows(), 4) << "records 3, 13 and 23";
    const QString first = lists().Label9.Caption(), last = lists().Label5.Caption();
    const QString heading = list().TextMatrix(0, 0);
    QStringList places;
    for (int r = 1; r <= 3; ++r) places << list().TextMatrix(r, QslCol::LISTNO);
    pickRow(3);
    ASSERT_EQ(e().loaded.recno, 23);
    if (GetParam() == CorrectionRoad::ContactEditor) {
        ASSERT_TRUE(retype(e().Text4, QStringLiteral("23/04/30")));
        correctionSave();
    } else {
        // Taken after the double click: its first click collects a window loaded and not shown.
        ASSERT_TRUE(input->dblClickCell(list(), 3, 1));
        Form26& popup = form<Form26>();
        ASSERT_TRUE(popup.Visible());
        ASSERT_TRUE(retype(popup.Text4, QStringLiteral("23/04/30")));
        ASSERT_TRUE(input->click(popup.Command2));
    }
    ASSERT_EQ(plat::text::TrimWide(fileRecord(1).CALL), plat::text::TrimWide(contacts(27)[22].CALL));
    ASSERT_EQ(list().Rows(), 4) << "the hits and nothing else";
    const int numbers[] = {1, 4, 14};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(recnoOfCell(list().TextMatrix(r, QslCol::RECNO)), numbers[r - 1]);
        EXPECT_TRUE(list().TextMatrix(r, QslCol::CALL).contains(QStringLiteral("JA3")));
        EXPECT_EQ(list().TextMatrix(r, QslCol::LISTNO), places[r - 1]) << "numbered by place";
        EXPECT_EQ(list().TextMatrix(r, QslCol::CARDNO), lists().MSHFlexGrid2.TextMatrix(numbers[r - 1], QslCol::CARDNO));
    }
    EXPECT_EQ(list().TextMatrix(1, QslCol::DATE), QStringLiteral("23/04/30"));
    EXPECT_EQ(list().Row(), 1) << "the corrected contact stays the current row";
    EXPECT_EQ(list().TextMatrix(0, 0), heading);
    EXPECT_EQ(lists().Label9.Caption(), first);
    EXPECT_EQ(lists().Label5.Caption(), last);
    EXPECT_EQ(e().loaded.recno, 1) << "the contact editor goes on with the saved contact";
}

INSTANTIATE_TEST_SUITE_P(Roads, CorrectionMovingAHit,
                         ::testing::Values(CorrectionRoad::ContactEditor, CorrectionRoad::PopupEditor),
                         [](const ::testing::TestParamInfo<CorrectionRoad>& info) {
                             return std::string(info.param == CorrectionRoad::ContactEditor ? "contactEditor" : "popupEditor");
                         });

// A single-column search's result on the bar, its count and the date of its last hit, goes on
// describing the hits listed after a correction of one of them: one that keeps its place, and one
// that moves in time (the last hit is then another contact).
struct BarAfterCorrection {
    const char* what;
    const char* typedDate;
    int movedTo;  // the corrected contact's number after the save
};

void PrintTo(const BarAfterCorrection& c, std::ostream* os) { *os << c.what; }

class SingleColumnHitCorrected : public CorrectionSave, public ::testing::WithParamInterface<BarAfterCorrection> {};

TEST_P(SingleColumnHitCorrected, leavesTheBarsCountAndLastDateThoseOfTheList) {
    const BarAfterCorrection& c = GetParam();
    startWith(contacts(27));
    Form10& bar = form<Form10>();
    ASSERT_TRUE(input->click(bar.Check1));
    ASSERT_TRUE(input->clickCell(list(), 1, QslCol::CALL));
    ASSERT_TRUE(input->click(form<Form20>().Option2));
    program->runEvent([&] { form<Form20>().Text1.setText(QStringLiteral("JA3")); });
    ASSERT_TRUE(input->click(bar.Command6));
    ASSERT_EQ(list().Rows(), 4) << "records 3, 13 and 23";
    pickRow(3);
    ASSERT_TRUE(retype(e().Text4, QString::fromUtf8(c.typedDate)));
    correctionSave();
    ASSERT_EQ(e().loaded.recno, c.movedTo);
    ASSERT_EQ(list().Rows(), 4);
    EXPECT_EQ(bar.Label7.Caption(), QStringLiteral("3"));
    EXPECT_EQ(bar.Label8.Caption(), list().TextMatrix(3, QslCol::DATE));
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleColumnHitCorrected,
                         ::testing::Values(BarAfterCorrection{"keepsItsPlace", "23/05/25", 23},
                                           BarAfterCorrection{"movesFirst", "23/04/30", 1}),
                         [](const ::testing::TestParamInfo<BarAfterCorrection>& info) { return std::string(info.param.what); });

// The card number a correction stores, in both editors. Record 3 is corrected (its power typed
// over, and its card box as the case says); record 5 holds the number the cases type.
struct CardCase {
    const char* why;
    const char* ownCard;    // record 3's card number and letters
    const char* ownFlags;
    const char* card5;      // record 5's card number
    const char* typed;      // into the card box; nullptr leaves it as loaded
    const char* lastCard;   // LASTCARD before the save
    const char* stored;     // record 3's card number after it
    const char* lastAfter;  // LASTCARD after it, in the station file too
    const char* ending;     // the second line of the message; nullptr when none is shown
};

const CardCase kCardCases[] = {
    {"heldByAnother_keepsItsOwn", "000003", "XXCJPJ", "000005", "000005", "000006", "000003", "000006",
     "この記録はカード番号 000003 のまま保存します。"},
    {"heldByAnother_typedWithoutZeros", "000003", "XXCJPJ", "000005", "5", "000006", "000003", "000006",
     "この記録はカード番号 000003 のまま保存します。"},
    {"heldByAnother_noNumberOfItsOwn_takesTheNextFree", "", "XXCJPJ", "000005", "000005", "000004", "000007", "000007",
     "この記録には次のカード番号 000007 を付けて保存します。"},
    {"heldByAnother_convertersContactByTheBureau_takesTheNext", "THMDNo", "XXCJPJ", "000005", "000005", "000006", "000007",
     "000007", "この記録には次のカード番号 000007 を付けて保存します。"},
    {"heldByAnother_noCardMarkBesideARoute_takesTheNext", "", "XNCJPI", "000005", "000005", "000006", "000007", "000007",
     "この記録には次のカード番号 000007 を付けて保存します。"},
    {"heldByAnother_noCardContact_keepsItsMark", "NOCard", "XNCJPX", "000005", "000005", "000006", "NOCard", "000006",
     "この記録はカード番号 NOCard のまま保存します。"},
    {"free_nextAfterTheLast_isCountedAsIssued", "000003", "XXCJPJ", "000005", "000007", "000006", "000007", "000007", nullptr},
    {"free_farPastTheLast_isCountedAsIssued", "000003", "XXCJPJ", "000005", "000099", "000006", "000099", "000099", nullptr},
    {"free_belowTheLast", "000003", "XXCJPJ", "000005", "000050", "000077", "000050", "000077", nullptr},
    {"ownNumberAlsoHeldElsewhere_untouched", "000003", "XXCJPJ", "000003", nullptr, "000006", "000003", "000006", nullptr},
    {"ownNumberTypedAgain_untouched", "000003", "XXCJPJ", "000003", "000003", "000006", "000003", "000006", nullptr},
    // The log keeps card numbers as six digits, however they were typed.
    {"free_typedWithoutZeros_isStoredAsSixDigits", "000003", "XXCJPJ", "000005", "50", "000077", "000050", "000077", nullptr},
    {"ownNumberTypedWithoutZeros_keepsItsStoredForm", "000003", "XXCJPJ", "000005", "3", "000006", "000003", "000006", nullptr},
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.why; }

class CorrectedCardNumber : public CorrectionSave,
                            public ::testing::WithParamInterface<std::tuple<CorrectionRoad, CardCase>> {};

TEST_P(CorrectedCardNumber, isStoredOnceAndTheOtherFieldsAsShown) {
    const auto& [road, c] = GetParam();
    std::vector<QslRec> log = contacts(6);
    log[2].CARDNO = QString::fromUtf8(c.ownCard);
    log[2].FLAGS = QString::fromUtf8(c.ownFlags);
    log[4].CARDNO = QString::fromUtf8(c.card5);
    startWith(log);
    // The start counts the highest number of the log as the last issued; a run's own issues and
    // deletions move it since.
    M().sQSLI[kLastCard] = QString::fromUtf8(c.lastCard);
    const QByteArray before = logFile();
    pickRow(3);
    svc.dialogs.autoAnswerOk = true;
    const size_t shown = boxes().size();
    if (road == CorrectionRoad::ContactEditor) {
        ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
        if (c.typed) ASSERT_TRUE(retype(e().Text3, QString::fromUtf8(c.typed)));
        correctionSave();
    } else {
        // Taken after the double click: its first click collects a window loaded and not shown.
        ASSERT_TRUE(input->dblClickCell(list(), 3, 1));
        Form26& popup = form<Form26>();
        ASSERT_TRUE(popup.Visible());
        ASSERT_TRUE(retype(popup.Text10, QStringLiteral("50")));
        if (c.typed) ASSERT_TRUE(retype(popup.Text3, QString::fromUtf8(c.typed)));
        ASSERT_TRUE(input->click(popup.Command2));
    }

    const QString stored = QString::fromUtf8(c.stored);
    EXPECT_EQ(trimmedField(fileRecord(3).CARDNO), stored);
    EXPECT_EQ(trimmedField(fileRecord(3).POWER), QStringLiteral("50")) << "the other fields are saved";
    EXPECT_EQ(fileRecord(3).FLAGS, QString::fromUtf8(c.ownFlags));
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(3, QslCol::CARDNO), stored);
    EXPECT_EQ(list().TextMatrix(3, QslCol::CARDNO), stored);
    EXPECT_EQ(e().Text3.Text(), stored) << "the contact editor shows what was stored";
    for (int k : {1, 2, 4, 5, 6})
        EXPECT_EQ(logFile().mid((k - 1) * kQslRecLength, kQslRecLength), before.mid((k - 1) * kQslRecLength, kQslRecLength)) << k;
    EXPECT_EQ(fileItem(lifecycle_testing::kApp + lifecycle_testing::kCall + QStringLiteral("QSLI.ini"), kLastCard),
              QString::fromUtf8(c.lastAfter));

    std::vector<testing_support::MsgBoxRecord> told;
    for (size_t k = shown; k < boxes().size(); ++k)
        if (boxes()[k].prompt.contains(QStringLiteral("使われています"))) told.push_back(boxes()[k]);
    if (!c.ending) {
        EXPECT_TRUE(told.empty());
        return;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].prompt, QStringLiteral("カード番号 000005 は記録番号 000005 のカードに使われています。\n") + QString::fromUtf8(c.ending));
    EXPECT_EQ(told[0].title, QStringLiteral(" ★ 訂正保存"));
    EXPECT_EQ(told[0].style, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectedCardNumber,
                         ::testing::Combine(::testing::Values(CorrectionRoad::ContactEditor, CorrectionRoad::PopupEditor),
                                            ::testing::ValuesIn(kCardCases)),
                         [](const ::testing::TestParamInfo<std::tuple<CorrectionRoad, CardCase>>& info) {
                             const bool contact = std::get<0>(info.param) == CorrectionRoad::ContactEditor;
                             return std::string(contact ? "contactEditor_" : "popupEditor_") + std::get<1>(info.param).why;
                         });

// A contact stored without a card and given one in either editor (the no-card box cleared, or a
// route chosen) shows the next card number, and the save stores it and counts it as issued; a
// contact whose no-card mark is set and taken back keeps its own number. Record 3 is the contact,
// with the last card number issued 000077.
struct CardGivenBack {
    const char* why;
    const char* ownCard;  // record 3's card number and letters
    const char* ownFlags;
    std::vector<const char*> presses;  // flag boxes pressed after the record opened
    const char* shown;                 // the card box then, and the card number stored
    const char* storedFlags;
    const char* lastAfter;  // LASTCARD after the save, in the station file
};

const CardGivenBack kCardsGivenBack[] = {
    {"noCardContact_noCardBoxCleared_takesTheNextNumber", "NOCard", "XNCJPX", {"Check8"}, "000078", "XXCJPI", "000078"},
    {"noCardContact_webRouteChosen_takesTheNextNumber", "NOCard", "XNCJPX", {"Check9"}, "000078", "XXCJPI", "000078"},
    {"noCardContact_postRouteChosen_takesTheNextNumber", "NOCard", "XNCJPX", {"Check10"}, "000078", "XXCJPD", "000078"},
    {"noCardContact_bureauRouteChosen_takesTheNextNumber", "NOCard", "XNCJPX", {"Check11"}, "000078", "XXCJPJ", "000078"},
    {"numberedContact_noCardMarkSetAndTakenBack_keepsItsNumber", "000003", "XXCJPI", {"Check8", "Check8"}, "000003",
     "XXCJPI", "000077"},
};

void PrintTo(const CardGivenBack& c, std::ostream* os) { *os << c.why; }

class CardNumberGivenBack : public CorrectionSave,
                            public ::testing::WithParamInterface<std::tuple<CorrectionRoad, CardGivenBack>> {};

TEST_P(CardNumberGivenBack, isShownAndStoredOnce) {
    const auto& [road, c] = GetParam();
    std::vector<QslRec> log = contacts(6);
    log[2].CARDNO = QString::fromUtf8(c.ownCard);
    log[2].FLAGS = QString::fromUtf8(c.ownFlags);
    startWith(log);
    M().sQSLI[kLastCard] = QStringLiteral("000077");
    pickRow(3);
    ui::Form* editor = &e();
    if (road == CorrectionRoad::PopupEditor) {
        ASSERT_TRUE(input->dblClickCell(list(), 3, 1));
        editor = &form<Form26>();
        ASSERT_TRUE(editor->Visible());
    }
    for (const char* name : c.presses) {
        auto* box = dynamic_cast<ui::CheckBox*>(editor->control(QString::fromUtf8(name)));
        ASSERT_TRUE(box && input->click(*box)) << name;
    }
    auto* card = dynamic_cast<ui::TextBox*>(editor->control(QStringLiteral("Text3")));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Text(), QString::fromUtf8(c.shown));
    if (road == CorrectionRoad::ContactEditor) correctionSave();
    else ASSERT_TRUE(input->click(form<Form26>().Command2));
    EXPECT_EQ(trimmedField(fileRecord(3).CARDNO), QString::fromUtf8(c.shown));
    EXPECT_EQ(fileRecord(3).FLAGS, QString::fromUtf8(c.storedFlags));
    EXPECT_EQ(fileItem(lifecycle_testing::kApp + lifecycle_testing::kCall + QStringLiteral("QSLI.ini"), kLastCard),
              QString::fromUtf8(c.lastAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, CardNumberGivenBack,
                         ::testing::Combine(::testing::Values(CorrectionRoad::ContactEditor, CorrectionRoad::PopupEditor),
                                            ::testing::ValuesIn(kCardsGivenBack)),
                         [](const ::testing::TestParamInfo<std::tuple<CorrectionRoad, CardGivenBack>>& info) {
                             const bool contact = std::get<0>(info.param) == CorrectionRoad::ContactEditor;
                             return std::string(contact ? "contactEditor_" : "popupEditor_") + std::get<1>(info.param).why;
                         });

// With card 999999 issued and held, a record without a number of its own, corrected to a number
// another record holds, has none left to take: the correction is refused, and nothing is written.
class CorrectionWithNoCardNumberLeft : public CorrectionSave, public ::testing::WithParamInterface<CorrectionRoad> {};

TEST_P(CorrectionWithNoCardNumberLeft, isRefused_andTheLogStaysAsItWas) {
    std::vector<QslRec> log = contacts(6);
    log[2].CARDNO = QString();
    log[2].FLAGS = QStringLiteral("XXCJPJ");
    log[5].CARDNO = QStringLiteral("999999");
    startWith(log);
    const QByteArray before = logFile();
    pickRow(3);
    svc.dialogs.autoAnswerOk = true;
    if (GetParam() == CorrectionRoad::ContactEditor) {
        ASSERT_TRUE(retype(e().Text3, QStringLiteral("000005")));
        correctionSave();
    } else {
        // Taken after the double click: its first click collects a window loaded and not shown.
        ASSERT_TRUE(input->dblClickCell(list(), 3, 1));
        Form26& popup = form<Form26>();
        ASSERT_TRUE(retype(popup.Text3, QStringLiteral("000005")));
        ASSERT_TRUE(input->click(popup.Command2));
    }
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().sQSLI[kLastCard], QStringLiteral("999999"));
    EXPECT_EQ(boxes().back().prompt,
              QStringLiteral("カード番号が上限（999999）に達しています。この記録に新しいカード番号を付けられません。\n訂正は保存されていません。"));
}

INSTANTIATE_TEST_SUITE_P(Roads, CorrectionWithNoCardNumberLeft,
                         ::testing::Values(CorrectionRoad::ContactEditor, CorrectionRoad::PopupEditor),
                         [](const ::testing::TestParamInfo<CorrectionRoad>& info) {
                             return std::string(info.param == CorrectionRoad::ContactEditor ? "contactEditor" : "popupEditor");
                         });

// A full disk after the record was written: the correction is stored, and one box says so, names
// every settings file and work-folder copy not written, and says what to do.
TEST_F(CorrectionSave, settingsAndCopiesNotWritten_areToldInOneBoxThatSaysTheCorrectionIsStored) {
    startWith(contacts(4));
    pickRow(3);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    const QString app = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    const QString work = QStringLiteral("C:\\Program Files (x86)\\QSLTMP");
    // Folders where the settings files were, and a file where the work folder was: no write can land.
    for (const QString& name : {QStringLiteral("QSLSET.ini"), lifecycle_testing::kCall + QStringLiteral("QSLI.ini")}) {
        const QString host = plat::fs::hostPath(app + name);
        ASSERT_TRUE(QFile::remove(host));
        ASSERT_TRUE(QDir().mkdir(host));
    }
    const QString workHost = plat::fs::hostPath(work);
    ASSERT_TRUE(QDir(workHost).removeRecursively());
    ASSERT_TRUE(QFile(workHost).open(QIODevice::WriteOnly));
    svc.dialogs.autoAnswerOk = true;
    const size_t before = boxes().size();
    correctionSave();
    EXPECT_EQ(fileRecord(3).POWER, QStringLiteral(" 50"));
    ASSERT_EQ(boxes().size(), before + 3);  // the two questions and one box
    const QString prompt = boxes().back().prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("訂正（3 番）はログに保存しました。\r次のファイルは書き込めませんでした：\r"))) << prompt.toStdString();
    for (const QString& path : {app + QStringLiteral("QSLSET.ini"), app + lifecycle_testing::kCall + QStringLiteral("QSLI.ini"),
                                work + QStringLiteral("\\QSLSET.bak"), work + QStringLiteral("\\JA1ZZZQSLI.bak"),
                                work + QStringLiteral("\\JA1ZZZQSLD.bak")})
        EXPECT_TRUE(prompt.contains(path)) << path.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("ディスクの空き")));
}

// The save copies the working files over the work folder's copies the next start falls back on:
// a working log cut short or garbled during the run keeps every copy byte for byte, and the one
// box says the correction is stored, names the log and where the good copy lies.
class CorrectionSaveOverADamagedLog : public CorrectionSave, public ::testing::WithParamInterface<bool> {};

TEST_P(CorrectionSaveOverADamagedLog, keepsTheWorkFolderCopies_andSaysSo) {
    using lifecycle_testing::kApp;
    using lifecycle_testing::kCall;
    using lifecycle_testing::kWork;
    startWith(contacts(30));
    pickRow(3);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    const QString log = kApp + kCall + QStringLiteral("QSLD.dat");
    const QString bak = kWork + kCall + QStringLiteral("QSLD.bak");
    const QString copies[] = {bak, kWork + kCall + QStringLiteral("QSLI.bak"), kWork + QStringLiteral("QSLSET.bak")};
    makeFile(copies[0], contents(log));
    makeFile(copies[1], contents(kApp + kCall + QStringLiteral("QSLI.ini")));
    makeFile(copies[2], contents(kApp + QStringLiteral("QSLSET.ini")));
    std::map<QString, QByteArray> good;
    for (const QString& c : copies) good[c] = contents(c);
    QByteArray damaged = contents(log);
    if (GetParam()) {
        damaged = damaged.left(1000);
    } else {
        for (int k = 5; k <= 30; ++k) damaged[(k - 1) * kQslRecLength + 3] = '\x01';  // control bytes inside records
    }
    makeFile(log, damaged);
    svc.dialogs.autoAnswerOk = true;
    const size_t before = boxes().size();
    correctionSave();
    for (const QString& c : copies) EXPECT_EQ(contents(c), good[c]) << c.toStdString();
    ASSERT_EQ(boxes().size(), before + 3);  // the two questions and one box
    const QString prompt = boxes().back().prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("訂正（3 番）はログに保存しました。\r"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("C:\\") + QString(log).replace(u'/', u'\\'))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("C:\\") + QString(bak).replace(u'/', u'\\'))) << prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionSaveOverADamagedLog, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "cut" : "garbled"); });

// The status line keeps no earlier save's "訂 正 完 了" beside a save that wrote nothing.
TEST_F(CorrectionSave, logFileThatCannotBeWritten_isToldAndChangesNothing) {
    startWith(contacts(4));
    pickRow(3);
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    correctionSave();
    ASSERT_EQ(e().Label23.Caption(), QStringLiteral(" 3番　訂 正 完 了"));
    const QString stamped = lists().Label10.Caption();
    svc.clock.now += 1.0 / 24;  // an hour later: a new stamp would differ
    ASSERT_TRUE(retype(e().Text4, QStringLiteral("23/01/01")));
    const QByteArray before = logFile();
    const QString dateCell = lists().MSHFlexGrid2.TextMatrix(3, QslCol::DATE);
    // A folder where the log file was: nothing can open it for writing.
    const QString host = plat::fs::hostPath(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\") + lifecycle_testing::kCall + QStringLiteral("QSLD.dat"));
    ASSERT_TRUE(QFile::rename(host, host + QStringLiteral(".aside")));
    ASSERT_TRUE(QDir().mkdir(host));
    svc.dialogs.autoAnswerOk = true;
    correctionSave();
    ASSERT_TRUE(QDir().rmdir(host));
    ASSERT_TRUE(QFile::rename(host + QStringLiteral(".aside"), host));
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("書き込めません")));
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(3, QslCol::DATE), dateCell);
    EXPECT_EQ(e().Label23.Caption(), QString());
    EXPECT_EQ(lists().Label10.Caption(), stamped) << "no edit stamp for a save not made";
    expectFileTablesAndListAgree(4);
}

// A list of one row saves its record like any other; a list whose columns were moved (grey
// heading) cannot take the row back, and the user is told so.
// The record writer handed a number that names no record (0, past the last) writes nothing and
// leaves the settings items as they were before it read the boxes.
TEST_F(CorrectionSave, writerGivenNoRecord_writesNothing_andLeavesTheItems) {
    startWith(contacts(5));
    pickRow(2);
    M().sQSLI[kLastCard] = QStringLiteral(" 5");
    const auto items = M().sQSLI;
    const QByteArray before = logFile();
    for (int recno : {0, 7}) {
        int n = recno, unused = 0;
        EXPECT_FALSE(form<Form10>().PUTF15(n, unused)) << recno;
        EXPECT_EQ(logFile(), before) << recno;
        EXPECT_EQ(M().sQSLI[kLastCard], QStringLiteral(" 5")) << recno;
        EXPECT_TRUE(M().sQSLI == items) << recno;
    }
}

TEST_F(CorrectionSave, listOfOneRecord_saves_greyHeadingSaysWhyNot) {
    startWith(contacts(3));
    pickRow(2);
    lists().Label5.setCaption(QStringLiteral("1"));
    ASSERT_TRUE(retype(e().Text10, QStringLiteral("50")));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(2).POWER), QStringLiteral("50"));
    const QByteArray saved = logFile();
    const size_t shown = boxes().size();
    list().setBackColorFixed(0x808080);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(e().Command1));
    ASSERT_EQ(boxes().size(), shown + 1);
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("列が入れ替わっている")));
    EXPECT_EQ(logFile(), saved);
}

// The digit boxes make the record's preset field, digit + base; a box left as loaded keeps the
// record's own part, also one outside its list. The station's last chosen lines (items 30, 40,
// 50, 60) are the pop-up editor's to keep: the contact editor's save leaves them.
TEST_F(CorrectionSave, presetDigits_makeTheRecordsField_andLeaveTheStationsChoice) {
    std::vector<QslRec> log = contacts(3);
    log[1].PRESETS = QStringLiteral("33424455");
    startWith(log);
    M().sQSLI[30] = QStringLiteral("39");
    const QString itemsBefore[] = {item(30), item(40), item(50), item(60)};
    pickRow(2);
    ASSERT_TRUE(retype(e().Text19, QStringLiteral("5")));
    ASSERT_TRUE(retype(e().Text22, QStringLiteral("9")));
    correctionSave();
    EXPECT_EQ(fileRecord(2).PRESETS, QStringLiteral("35424469"));
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(2, QslCol::PRESETS), QStringLiteral("35424469"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(item(30 + 10 * i), itemsBefore[i]) << 30 + 10 * i;
}

// The name field holds ten letters: the editor shows, keeps and stores all of them, loaded or
// typed, with or without the delete mark.
TEST_F(CorrectionSave, wholeNameOfTenLetters_isShownKeptAndStored) {
    std::vector<QslRec> log = contacts(4);
    log[1].NAME = QStringLiteral("YAMAMOTOTA");
    log[2].NAME = QStringLiteral("Hanako");
    startWith(log);
    pickRow(2);
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("  YAMAMOTOTA"));

    struct Case {
        const char* name;
        int row;
        std::function<void()> edit;
        QString box, stored;
    };
    const Case cases[] = {
        {"typed", 1, [this] {
             ASSERT_TRUE(retype(e().Text2, QStringLiteral("KENJIROUXY")));
             ASSERT_TRUE(input->key(e().Text2, ui::vbKeyReturn));
         }, QStringLiteral("  KENJIROUXY"), QStringLiteral("KENJIROUXY")},
        {"markOn", 3, [this] { ASSERT_TRUE(input->mouseDown(e().Command5)); }, QStringLiteral(" *Hanako"), QStringLiteral("*Hanako")},
        {"markOff", 3, [this] { ASSERT_TRUE(input->mouseDown(e().Command5)); }, QStringLiteral("  Hanako"), QStringLiteral("Hanako")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickRow(c.row);
        c.edit();
        EXPECT_EQ(e().Text2.Text(), c.box);
        correctionSave();
        EXPECT_EQ(trimmedField(fileRecord(c.row).NAME), c.stored);
        EXPECT_EQ(plat::text::TrimWide(lists().MSHFlexGrid2.TextMatrix(c.row, QslCol::NAME)), c.stored);
    }
}

// The delete mark takes the first byte of the name field: on a name that fills the field the
// button refuses it with a word, and the box, the mode tag and the file stay as they were; a name
// one byte shorter takes it and keeps every letter.
TEST_F(CorrectionSave, deleteMarkOnANameFillingItsField_isRefusedWithAWord) {
    std::vector<QslRec> log = contacts(4);
    log[1].NAME = QStringLiteral("YAMAMOTOTA");
    log[2].NAME = QStringLiteral("山田太郎子");
    log[3].NAME = QStringLiteral("YAMAMOTOT");
    startWith(log);
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        pickRow(row);
        const QString box = e().Text2.Text();
        const size_t shown = boxes().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->mouseDown(e().Command5));
        ASSERT_EQ(boxes().size(), shown + 1);
        EXPECT_EQ(boxes().back().title, QStringLiteral(" ★ 削除印（＊）"));
        EXPECT_TRUE(boxes().back().prompt.contains(plat::text::TrimWide(box)));
        EXPECT_EQ(e().Text2.Text(), box);
        EXPECT_EQ(M().sMODE, QStringLiteral("F15"));
    }
    pickRow(4);
    ASSERT_TRUE(input->mouseDown(e().Command5));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral(" *YAMAMOTOT"));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(4).NAME), QStringLiteral("*YAMAMOTOT"));
}

}  // namespace
}  // namespace editor_testing

namespace editor_testing {
namespace {

// Every record box takes what its field holds, counted in CP932 bytes as the field counts them:
// a stored value shows whole, typing stops where the field ends (never half a kanji), and what the
// box took is what is stored. A value the box holds but the field cannot (a call or name typed
// without the places of its mark, a date typed with its century) is told before anything is
// written.
TEST_F(CorrectionSave, eachBox_takesWhatItsFieldHolds_andATooLongValueIsToldNotCut) {
    std::vector<QslRec> log = contacts(3);
    log[0].CALL = QStringLiteral("JA1ABC/QRP");
    log[0].QTH1 = QStringLiteral("HIGASHIMURAYAMA1");
    log[0].MEMO1 = QString(20, QChar(u'あ'));
    startWith(log);
    pickRow(1);
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("  JA1ABC/QRP"));
    EXPECT_EQ(e().Text14.Text(), QStringLiteral("HIGASHIMURAYAMA1"));
    EXPECT_EQ(e().Text17.Text(), QString(20, QChar(u'あ')));

    struct Typed {
        const char* name;
        ui::TextBox Form15::*box;
        QString typed, kept;
        QString QslRec::*field;
    };
    const Typed typed[] = {
        {"qth1Kanji", &Form15::Text14, QStringLiteral("茨城県かすみがうら市"), QStringLiteral("茨城県かすみがう"), &QslRec::QTH1},
        {"qth1Letters", &Form15::Text14, QStringLiteral("KAWAGUCHIKO-MACHI"), QStringLiteral("KAWAGUCHIKO-MACH"), &QslRec::QTH1},
        {"qth1HalfKanji", &Form15::Text14, QStringLiteral("ABCDEFG茨城県かすみ"), QStringLiteral("ABCDEFG茨城県か"), &QslRec::QTH1},
        {"qth2Kanji", &Form15::Text15, QStringLiteral("東村山市本町一丁目"), QStringLiteral("東村山市本"), &QslRec::QTH2},
        {"memo1Kanji", &Form15::Text17, QString(21, QChar(u'い')), QString(20, QChar(u'い')), &QslRec::MEMO1},
        {"memo2Kanji", &Form15::Text18, QStringLiteral("X") + QString(20, QChar(u'う')), QStringLiteral("X") + QString(19, QChar(u'う')), &QslRec::MEMO2},
        {"band", &Form15::Text8, QStringLiteral("10100"), QStringLiteral("1010"), &QslRec::MHZ},
        {"mode", &Form15::Text9, QStringLiteral("RTTY"), QStringLiteral("RTT"), &QslRec::MODE},
    };
    for (const Typed& c : typed) {
        SCOPED_TRACE(c.name);
        pickRow(2);
        ui::TextBox& box = e().*c.box;
        ASSERT_TRUE(retype(box, c.typed));
        EXPECT_EQ(box.Text(), c.kept);
        ASSERT_TRUE(input->key(box, ui::vbKeyReturn));
        correctionSave();
        EXPECT_EQ(trimmedField(fileRecord(2).*c.field), c.kept);
    }

    struct Refused {
        const char* name;
        ui::TextBox Form15::*box;
        QString typed, heading;
    };
    const Refused refused[] = {
        {"callWithoutMarkPlaces", &Form15::Text1, QStringLiteral("JA1ABC/QRPX"), QStringLiteral("CALL")},
        {"nameOfSixKanji", &Form15::Text2, QStringLiteral("山田太郎次郎"), QStringLiteral("NAME")},
        // Seven characters are dashed: with a double-byte one among them the code is nine bytes.
        {"postalCodeTheDashPushesOver", &Form15::Text13, QStringLiteral("〒123456"), QStringLiteral("郵便番号")},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        pickRow(3);
        const QByteArray before = logFile();
        ASSERT_TRUE(retype(e().*c.box, c.typed));
        EXPECT_EQ((e().*c.box).Text(), c.typed);
        const size_t shown = boxes().size();
        svc.dialogs.autoAnswerOk = true;
        correctionSave();
        ASSERT_GT(boxes().size(), shown + 2);
        EXPECT_TRUE(boxes().back().prompt.startsWith(c.heading + QStringLiteral(" は "))) << boxes().back().prompt.toStdString();
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません")));
        EXPECT_EQ(logFile(), before);
        EXPECT_EQ((e().*c.box).Text(), c.typed) << "the box keeps the typing, to be shortened";
    }

    // Enter puts the two places of the mark before a name: one longer than its field is told and
    // kept as typed, not cut in the box.
    pickRow(3);
    ASSERT_TRUE(retype(e().Text2, QStringLiteral("KENJIROUXYZ")));
    const size_t shown = boxes().size();
    ASSERT_TRUE(input->key(e().Text2, ui::vbKeyReturn));
    ASSERT_EQ(boxes().size(), shown + 1);
    EXPECT_TRUE(boxes().back().prompt.startsWith(QStringLiteral("NAME は 10 バイト")));
    EXPECT_EQ(e().Text2.Text(), QStringLiteral("KENJIROUXYZ"));
}

}  // namespace
}  // namespace editor_testing
