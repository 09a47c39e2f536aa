// The card shows what its save writes, on the roads that used to leave something else there: the
// call prompt dragged, a name given during a card search, the JCC picker opened and closed on a
// card of no stored record, "QSL保存" left on where it stores nothing, the status label in its own
// colour, and the entry cancel of a time entered on a browsed record.
#include "../card/move_recorder.h"
#include "card_writes_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace plovane;

namespace {

using entry_testing::CardWrites;

// A press on the prompt's background drags it and does nothing else, whichever button: the new
// card stays open with its call still to come, no record is shown on it, and the contact editor
// is not given the record. The call typed afterwards goes to the call box as usual.
TEST_F(CardWrites, pressOnThePromptsBackground_dragsIt_andLeavesTheNewCard) {
    for (int button : {ui::vbLeftButton, ui::vbRightButton}) {
        SCOPED_TRACE(button);
        browseTo(3);
        newCard();
        card_test::MoveRecorder moves;
        program->setObserver(&moves);
        ASSERT_TRUE(input->mouseDownForm(*prompt(), button));
        program->setObserver(nullptr);
        EXPECT_EQ(moves.moved, button == ui::vbLeftButton ? QStringList{"Form6"} : QStringList{});
        ASSERT_TRUE(prompt() && prompt()->Visible());
        EXPECT_EQ(M().sMODE, "HK");
        EXPECT_EQ(f().Text12.Text(), "");
        EXPECT_EQ(f().Command5.Caption(), "新規取消");
        EXPECT_EQ(f().correctableRecord(), 0);

        typeAndEnter(prompt()->Text1, QStringLiteral("jq3new"));
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(f().Text12.Text(), "JQ3NEW");
        memo("after the drag");
        EXPECT_FALSE(f().Command14.Visible()) << "a new card offers no correction";
        EXPECT_EQ(stored(3, &QslRec::CALL), "JA3ABD");
        svc.dialogs.queueAnswer(ui::vbYes);  // the memo typed before the search is given up
        ASSERT_TRUE(input->key(f().Text12, ui::vbKeyReturn));
        ASSERT_TRUE(input->mouseDown(f().Command24));
    }
}

// The road of the report: record 3, "新規発行", the prompt dragged, Memo1 Enter and "訂正/保存".
// Record 3 keeps its call; and a correction whose call box was emptied is refused with a message.
TEST_F(CardWrites, correction_neverStoresAnEmptyCall) {
    browseTo(3);
    newCard();
    ASSERT_TRUE(input->mouseDownForm(*prompt(), ui::vbLeftButton));
    memo("dragged");
    if (f().Command14.Visible()) correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(3, &QslRec::CALL), "JA3ABD");
    if (prompt()) ASSERT_TRUE(input->click(f().Command5));  // "新規取消"

    browseTo(5);
    memo("memo of 5");
    ASSERT_TRUE(f().Command14.Visible());
    f().Text12.setText(QString());
    const QByteArray before = logBytes();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command14));
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(lastTitle(), "訂正保存");
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("コールサインが空です")) << svc.dialogs.shown().back().prompt.toStdString();
    EXPECT_TRUE(f().Command14.Visible()) << "the correction waits for the call";
    f().Text12.setText(QStringLiteral("JA5ABF"));
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(5, &QslRec::CALL), "JA5ABF");
    EXPECT_EQ(stored(5, &QslRec::MEMO1), "memo of 5");
}

// A card searched by a call of four characters finds no station and offers a new card
// for it: its save is refused with a message, as the call prompt refuses such a call, and no
// record is appended.
TEST_F(CardWrites, newCardOfACallSearchedShort_isNotStored) {
    cardSearch("jq1a");
    f().Text40.setText(QString());
    ASSERT_TRUE(input->typeText(f().Text40, QStringLiteral("Suzuki")));
    memo("short call");
    ASSERT_TRUE(f().Command2.Enabled());
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_TRUE(program->isLoaded("Form22"));
    const QByteArray before = logBytes();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    EXPECT_EQ(logBytes(), before);
    EXPECT_EQ(M().iRECCNT, 12);
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith("コールサイン「JQ1A」は 5 文字に足りません。"))
        << svc.dialogs.shown().back().prompt.toStdString();
}

// A name given on the card face during a card search leaves the date box's placeholder: the
// correction stores the record's own date (shown again before the question), never "20? ? ?". A
// date or time box the user emptied is refused with a message and nothing is written.
TEST_F(CardWrites, nameCorrectedInACardSearch_keepsTheStoredDateAndTime) {
    cardSearch("ja1ab");
    ASSERT_EQ(form<Form5>().List1.ListCount(), 2);
    pickHit(1);
    ASSERT_EQ(f().shown.recno, 1);
    ASSERT_TRUE(input->mouseDown(f().Text40));
    typeAndEnter(f().Text40, QStringLiteral("Ken"));
    ASSERT_EQ(f().Text28.Text(), "23/05/02") << "a stored contact keeps its date";
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(1, &QslRec::NAME), "Ken");
    EXPECT_EQ(stored(1, &QslRec::DATE), "2023/05/02");
    EXPECT_EQ(stored(1, &QslRec::TIME), "10:01J");
    EXPECT_EQ(f().Text28.Text(), "23/05/02") << "the card shows the date stored";
    EXPECT_EQ(f().Text1.Text(), "23/05/02");

    const struct {
        const char* box;
        std::function<void()> empty;
    } emptied[] = {
        {"日付", [this] { f().Text28.setText(QString()); }},
        {"時刻", [this] { f().Text29.setText(QString()); }},
    };
    for (const auto& e : emptied) {
        SCOPED_TRACE(e.box);
        cardSearch("ja1ab");
        pickHit(1);
        ASSERT_TRUE(input->mouseDown(f().Text40));
        typeAndEnter(f().Text40, QStringLiteral("Jun"));
        e.empty();
        const QByteArray before = logBytes();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f().Command14));
        EXPECT_EQ(logBytes(), before);
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QString::fromUtf8(e.box))) << svc.dialogs.shown().back().prompt.toStdString();
        ASSERT_TRUE(input->mouseDown(f().Command24));
    }
}

// The picker opened and closed on a card that shows no stored record leaves the card as it is: a
// new card of a station never worked, and a new station found by the call box. Saved, the new
// card is appended with its own call and name, no copy of the newest record.
TEST_F(CardWrites, jccPickerClosedOnANewCard_leavesTheCard) {
    const struct {
        const char* road;
        std::function<void()> walk;
    } roads[] = {
        {"a new card", [this] { newCardFor("jq3new"); }},
        {"a new station found by the call box", [this] { cardSearch("jq3new"); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        r.walk();
        typeAndEnter(f().Text41, QStringLiteral("Jiro"));
        pressJcc();
        ASSERT_TRUE(pickerShown());
        pressJcc();
        EXPECT_FALSE(pickerShown());
        EXPECT_EQ(f().Text12.Text(), "JQ3NEW");
        EXPECT_EQ(f().Text40.Text(), "Jiro");
        EXPECT_EQ(f().shown.recno, 0) << "no stored record was brought up";
        ASSERT_TRUE(input->mouseDown(f().Command24));
    }

    newCardFor("jq3new");
    typeAndEnter(f().Text41, QStringLiteral("Jiro"));
    pressJcc();
    pressJcc();
    memo("picker closed");
    ASSERT_TRUE(f().Command2.Enabled());
    saveNewCard();
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ3NEW");
    EXPECT_EQ(stored(13, &QslRec::NAME), "Jiro");
    EXPECT_EQ(stored(13, &QslRec::MEMO1), "picker closed");
    EXPECT_EQ(stored(12, &QslRec::CALL), "JA2ABM");
}

// The browser moved while a new card waits for its search shows a stored record: the new card is
// left, and "QSL保存" never appends that record again as the new card.
TEST_F(CardWrites, browsingDuringANewCard_leavesIt) {
    newCard();
    typeAndEnter(prompt()->Text1, QStringLiteral("jq3new"));
    ASSERT_TRUE(f().HScroll2.Enabled());
    ASSERT_TRUE(input->scroll(f().HScroll2, 5));
    EXPECT_EQ(f().Text12.Text(), "JA5ABF");
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_TRUE(f().Command5.Enabled()) << "another card can be started";
    memo("browsed");
    EXPECT_FALSE(f().Command2.Enabled());
    EXPECT_TRUE(f().Command14.Visible()) << "the record shown is corrected instead";
    EXPECT_FALSE(input->click(f().Command2));
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr);
    EXPECT_EQ(M().iRECCNT, 12);
}

// The card face is pressed to drag the window: a card being issued stays the one being issued,
// before "QSL保存" and with its save window open, and is stored as a new record; the record it
// was searched from keeps its own contents.
TEST_F(CardWrites, cardFaceDraggedDuringANewCard_leavesItToBeSaved) {
    const struct {
        const char* road;
        std::function<void()> walk;
        const char* call;
    } roads[] = {
        {"a new card", [this] { newCardFor("jq3new"); }, "JQ3NEW"},
        {"a new card for a station worked before", [this] { newCardFor("ja5abf"); }, "JA5ABF"},
        {"a new station found by the call box", [this] { cardSearch("jq4new"); }, "JQ4NEW"},
    };
    int count = M().iRECCNT;
    const QslRec fifth = onDisk(5);
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        r.walk();
        typeAndEnter(f().Text41, QStringLiteral("Jiro"));
        ASSERT_TRUE(input->mouseDown(f().Frame1));
        memo(r.road);
        EXPECT_FALSE(f().Command14.Visible()) << "a new card offers no correction";
        ASSERT_TRUE(input->click(f().Command2));
        ASSERT_TRUE(program->isLoaded("Form22"));
        ASSERT_TRUE(input->mouseDown(f().Frame1));
        ASSERT_TRUE(input->click(form<Form22>().Command1));
        ASSERT_EQ(M().iRECCNT, ++count);
        EXPECT_EQ(stored(count, &QslRec::CALL), r.call);
        EXPECT_EQ(stored(count, &QslRec::MEMO1), r.road);
        EXPECT_EQ(onDisk(5).MEMO1, fifth.MEMO1);
        EXPECT_EQ(onDisk(5).CALL, fifth.CALL);
    }
}

// "T", "E" and the record-number box leave a new card as the browser does, also when the browser
// already stands on the record they show: the card shows a stored contact, and "QSL保存" never
// appends it again as a new one.
TEST_F(CardWrites, jumpToTheRecordTheBrowserStandsOn_leavesANewCard) {
    const struct {
        const char* road;
        std::function<void()> jump;
        int shown;
    } roads[] = {
        {"E", [this] { ASSERT_TRUE(input->mouseDown(f().Option3)); }, 12},
        {"T", [this] { ASSERT_TRUE(input->mouseDown(f().Option2)); }, 1},
        {"record number", [this] { typeAndEnter(f().Text43, QStringLiteral("1")); }, 1},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        browseTo(r.shown);
        newCardFor("jq3new");
        typeAndEnter(f().Text41, QStringLiteral("Jiro"));
        ASSERT_TRUE(input->key(f().Text28, ui::vbKeyReturn));
        ASSERT_EQ(f().HScroll2.Value(), r.shown);
        svc.dialogs.queueAnswer(ui::vbYes);
        r.jump();
        EXPECT_EQ(f().shown.recno, r.shown);
        EXPECT_NE(M().sMODE, "HK");
        EXPECT_FALSE(f().Command2.Enabled());
        EXPECT_FALSE(input->click(f().Command2));
        EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr);
        EXPECT_EQ(M().iRECCNT, 12);
    }
}

// The date heading's calendar goes with the contact it was opened for: a day picked after another
// record is shown never dates that record.
TEST_F(CardWrites, calendarOpenedForOneRecord_closesWhenAnotherIsShown) {
    browseTo(5);
    ASSERT_TRUE(input->click(f().Label22));
    ASSERT_TRUE(program->isLoaded("Form16"));
    svc.dialogs.queueAnswer(ui::vbYes);  // the date the heading put on record 5 is given up
    ASSERT_TRUE(input->mouseDown(f().Text43));
    typeAndEnter(f().Text43, QStringLiteral("7"));
    ASSERT_EQ(f().shown.recno, 7);
    EXPECT_FALSE(program->isLoaded("Form16"));
}

// The address window opened and closed on a new card leaves the card as it is (its postal code
// taken from the window); on a browsed record it comes back to that record.
TEST_F(CardWrites, addressWindowClosedOnANewCard_leavesTheCard) {
    browseTo(4);
    newCardFor("jq3new");
    typeAndEnter(f().Text41, QStringLiteral("Jiro"));
    ASSERT_TRUE(f().Picture5.Visible());
    ASSERT_TRUE(input->mouseDown(f().Picture5));
    ui::Form* address = program->loadedForm(QStringLiteral("Form3"));
    ASSERT_NE(address, nullptr);
    auto* code = dynamic_cast<ui::TextBox*>(address->control(QStringLiteral("Text9")));
    typeAndEnter(*code, QStringLiteral("１２３４５６７"));
    ASSERT_TRUE(input->mouseDown(f().Picture5));
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form3")), nullptr);
    EXPECT_EQ(f().Text12.Text(), "JQ3NEW");
    EXPECT_EQ(f().Text40.Text(), "Jiro");
    EXPECT_EQ(f().Text32.Text(), "1234567");
    EXPECT_EQ(M().sMODE, "HK");
    memo("address");
    saveNewCard();
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ3NEW");
    // Stored dashed, as the log table and the lists show it.
    EXPECT_EQ(stored(13, &QslRec::POSTAL), "123-4567");
    EXPECT_EQ(stored(13, &QslRec::NAME), "Jiro");
}

// "QSL保存" is on exactly where its press stores a card: not after a correction saved from a card
// search, not after "取消" in the save window, not while the prompt waits for the call.
TEST_F(CardWrites, issueSave_isOffWhereItsPressWouldStoreNothing) {
    cardSearch("ja1ab");
    pickHit(0);
    memo("searched");
    ASSERT_TRUE(f().Command2.Enabled()) << "a searched call can be issued a card";
    correctAnswering(ui::vbYes);
    EXPECT_EQ(M().sMODE, "TT");
    EXPECT_FALSE(f().Command2.Enabled()) << "after the correction";

    newCardFor("jq3new");
    memo("new");
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_TRUE(input->click(form<Form22>().Command2));  // "取消"
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_FALSE(f().Command2.Enabled()) << "after the save window's cancel";
    EXPECT_EQ(M().iRECCNT, 12);

    newCard();
    pressJcc();
    EXPECT_FALSE(f().Command2.Enabled()) << "while the prompt waits for the call";
}

// The status label's caption reads on its back colour on every road that sets it: dark text on a
// light back, light text only on a dark one. Most roads begin after a card was stamped and given up
// ("QSL保存", then "取消"), which leaves the text white on blue for the road after.
double relativeLuminance(ui::Color c) {
    const auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

double contrast(ui::Color a, ui::Color b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class StatusLabel;
struct StatusRoad {
    const char* what;
    bool afterAStampedCard;
    std::function<void(StatusLabel&)> walk;
};
void PrintTo(const StatusRoad& r, std::ostream* os) { *os << r.what; }

class StatusLabel : public CardWrites, public testing::WithParamInterface<StatusRoad> {
public:
    using CardWrites::browseTo;
    using CardWrites::f;
    using CardWrites::memo;
    using CardWrites::newCardFor;
    using CardWrites::pressJcc;
    using CardWrites::cardSearch;
    using CardWrites::correctAnswering;
    ui::UserInput& user() { return *input; }
};

TEST_P(StatusLabel, captionReadsOnItsBackColour) {
    const StatusRoad& road = GetParam();
    if (road.afterAStampedCard) {
        newCardFor("jq3new");
        memo("m");
        ASSERT_TRUE(input->click(f().Command2));
        ASSERT_EQ(f().Label21.ForeColor(), 0xFFFFFFu) << "white on blue, the stamped card's status";
        ASSERT_TRUE(input->click(form<Form22>().Command2));
        browseTo(5);
    }
    road.walk(*this);
    ASSERT_TRUE(f().Label21.Visible()) << f().Label21.Caption().toStdString();
    EXPECT_GE(contrast(f().Label21.ForeColor(), f().Label21.BackColor()), 3.0)
        << f().Label21.Caption().toStdString() << ": text " << std::hex << f().Label21.ForeColor() << " on "
        << f().Label21.BackColor();
}

const StatusRoad kStatusRoads[] = {
    {"newStationsCard", false, [](StatusLabel& t) { t.newCardFor("jq3new"); }},
    {"jccOnANewCard", false,
     [](StatusLabel& t) {
         t.newCardFor("jq3new");
         t.pressJcc();
         EXPECT_EQ(t.f().Label21.Caption(), "追加保存");
     }},
    {"cardStamped", false,
     [](StatusLabel& t) {
         t.newCardFor("jq3new");
         t.memo("m");
         ASSERT_TRUE(t.user().click(t.f().Command2));
     }},
    {"dataEntryHeading", true, [](StatusLabel& t) { ASSERT_TRUE(t.user().mouseDown(t.f().Label31)); }},
    {"callCorrectionHeading", true, [](StatusLabel& t) { ASSERT_TRUE(t.user().mouseDown(t.f().Label19)); }},
    {"postalCodeHeading", true, [](StatusLabel& t) { ASSERT_TRUE(t.user().mouseDown(t.f().Label14)); }},
    {"jccOnABrowsedRecord", true, [](StatusLabel& t) { t.pressJcc(); }},
    {"callBoxSix", true, [](StatusLabel& t) { ASSERT_TRUE(t.user().mouseDown(t.f().Label89)); }},
    {"memoOfABrowsedRecord", true, [](StatusLabel& t) { t.memo("m"); }},
    {"searchAndCorrect", false, [](StatusLabel& t) { ASSERT_TRUE(t.user().mouseDown(t.f().Command11)); }},
    {"cardSearch", true, [](StatusLabel& t) { t.cardSearch("JA5ABF"); }},
    {"callBoxSearchThenCallCorrection", true,
     [](StatusLabel& t) {
         ASSERT_TRUE(t.user().mouseDown(t.f().Label84));
         ASSERT_TRUE(t.user().mouseDown(t.f().Label84));
         ASSERT_TRUE(t.user().mouseDown(t.f().Text35));
     }},
};

INSTANTIATE_TEST_SUITE_P(Roads, StatusLabel, testing::ValuesIn(kStatusRoads),
                         [](const testing::TestParamInfo<StatusRoad>& info) { return std::string(info.param.what); });

// The cancel of a time entered on a browsed record goes back to that record: the window's tag,
// written by other roads (the watch's weekday, an earlier entry's record), is not taken for it.
TEST_F(CardWrites, cancelOfATimeEntry_returnsToTheRecordShown) {
    const struct {
        const char* tagBy;
        std::function<void()> write;
    } tags[] = {
        {"the watch", [this] { input->tick(f().Timer5); }},
        {"an earlier road", [this] { f().Tag = QStringLiteral("2"); }},
    };
    for (const auto& t : tags) {
        SCOPED_TRACE(t.tagBy);
        browseTo(7);
        t.write();
        ASSERT_TRUE(input->mouseDown(f().Label24));
        typeAndEnter(f().Text29, QString());
        ASSERT_TRUE(f().Command24.Enabled());
        ASSERT_TRUE(input->mouseDown(f().Command24));
        EXPECT_EQ(M().iRECNO, 7);
        EXPECT_EQ(f().Text12.Text(), "JA7ABH");
        EXPECT_EQ(f().Text43.Text(), "000007");
        EXPECT_EQ(f().HScroll2.Value(), 7);
    }
}

}  // namespace

// A call typed into the call correction with the input method on goes in half-width, as the call
// prompt takes it: the box holds it whole, and the correction stores the call the searches find,
// never full-width letters cut to the field's bytes.
TEST_F(CardWrites, callCorrectionTypedFullWidth_storesTheHalfWidthCall) {
    const struct {
        const char* typed;
        const char* call;
    } cases[] = {
        {"ｊａ５ｘｙｚ", "JA5XYZ"},
        {"ja5ｘｙｚ／ｐ", "JA5XYZ/P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        browseTo(5);
        ASSERT_TRUE(input->mouseDown(f().Text35));
        typeAndEnter(f().Text35, QString::fromUtf8(c.typed));
        EXPECT_EQ(f().Text12.Text(), c.call);
        EXPECT_EQ(f().Text35.Text(), c.call);
        memo("call");
        ASSERT_TRUE(f().Command14.Visible());
        correctAnswering(ui::vbYes);
        EXPECT_EQ(stored(5, &QslRec::CALL), c.call);
    }
}

// A call corrected with the deleted file's "*" in front goes to the card whole: the box holds as
// many characters as the record's call field and the "*" is no part of the call.
TEST_F(CardWrites, callCorrectionWithTheDeletedMark_keepsTheWholeCall) {
    browseTo(5);
    ASSERT_TRUE(input->mouseDown(f().Text35));
    typeAndEnter(f().Text35, QStringLiteral("*ja5xyz/qr"));
    EXPECT_EQ(f().Text12.Text(), "JA5XYZ/QR");
    memo("call");
    ASSERT_TRUE(f().Command14.Visible());
    svc.dialogs.queueAnswer(ui::vbYes);  // stored without the delete mark
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(5, &QslRec::CALL), "JA5XYZ/QR");
}

// A call typed full-width into the card's call box is searched and stored in half-width, as the
// searches find it.
TEST_F(CardWrites, callBoxTypedFullWidth_searchesAndStoresTheHalfWidthCall) {
    cardSearch("ｊｑ５ｆｗ");
    EXPECT_EQ(f().Text12.Text(), "JQ5FW");
    typeAndEnter(f().Text41, QStringLiteral("Kazu"));
    memo("wide call");
    saveNewCard();
    ASSERT_EQ(M().iRECCNT, 13);
    EXPECT_EQ(stored(13, &QslRec::CALL), "JQ5FW");
    cardSearch("ｊｑ５ｆｗ");
    EXPECT_EQ(f().shown.recno, 13) << "the search finds the contact stored";
}

// Reports typed with the input method on go in half-width, in the entry panel and on the card
// face alike: the record keeps "599" and "57", not the first full-width digit and a half.
TEST_F(CardWrites, reportsTypedFullWidth_areStoredInHalfWidth) {
    browseTo(6);
    ASSERT_TRUE(input->mouseDown(f().Text30));
    typeAndEnter(f().Text30, QStringLiteral("５９９"));
    ASSERT_TRUE(input->mouseDown(f().Text31));
    typeAndEnter(f().Text31, QStringLiteral("５７"));
    EXPECT_EQ(f().Text30.Text(), "599");
    EXPECT_EQ(f().Text3.Text(), "599");
    EXPECT_EQ(f().Text31.Text(), "57");
    memo("reports");
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(onDisk(6).RST, "599 57");

    browseTo(7);
    typeAndEnter(f().Text3, QStringLiteral("５８"));
    EXPECT_EQ(f().Text3.Text(), "58");
    EXPECT_EQ(f().Text30.Text(), "58");
}

// The clock boxes write the date again under the century the date heading names: a contact of
// 1929 stays in 1929 on the card face, as the save stores it, in either clock form.
TEST_F(CardWrites, clockBoxes_keepTheDatesCentury) {
    for (ui::CheckBox* box : {&f().Check14, &f().Check13}) {
        SCOPED_TRACE(box->name().toStdString());
        browseTo(4);
        typeAndEnter(f().Text1, QStringLiteral("1929/12/31"));
        ASSERT_EQ(f().Text28.Text(), "29/12/31");
        ASSERT_EQ(f().Label22.Caption(), "19'  DATE");
        ASSERT_TRUE(input->mouseDown(*box));
        EXPECT_EQ(f().Text1.Text(), "1929/12/31");
        EXPECT_EQ(f().Text28.Text(), "29/12/31");
        memo("clock");
        correctAnswering(ui::vbYes);
        EXPECT_EQ(stored(4, &QslRec::DATE), "1929/12/31");
    }
}
