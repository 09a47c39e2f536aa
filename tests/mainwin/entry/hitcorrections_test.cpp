// Corrections of the contact the card shows. From the hit list: after a correction is saved, after
// a record jump, and in search-and-correct, one press on a line loads that line, the list
// highlights the contact the card shows, and the next correction writes the record pressed and no
// other. A typed correction is not dropped by the help picture and the detailed list; Enter through
// the boxes of a stored contact keeps its date and time; a saved call cell has the load's form.
#include "card_writes_fixture.h"
#include "lists/window/form8.h"
#include "station_drive.h"
#include "store/logtables.h"

#include <functional>

using namespace plovane;

namespace {

// Twelve contacts; JH1XYZ was worked as records 3, 7 and 11 (hit lines 11, 7, 3, newest first).
class HitCorrections : public entry_testing::CardWrites {
protected:
    std::vector<QslRec> log() override {
        std::vector<QslRec> records = lifecycle_testing::contacts(12);
        for (int n : {3, 7, 11}) records[size_t(n - 1)].CALL = QStringLiteral("JH1XYZ");
        return records;
    }
    Form5& hits() { return form<Form5>(); }
    // One press on a line, as the list box takes a left press: the line selected, then pressed.
    void pressLine(int line) { ASSERT_TRUE(input->pick(hits().List1, line)); }
    // The card, the number box and the highlighted line all name record n.
    void expectShowing(int n) {
        EXPECT_EQ(f().shown.recno, n);
        EXPECT_EQ(f().Text43.Text(), sixDigits(n));
        const int line = hits().List1.ListIndex();
        ASSERT_GE(line, 0);
        EXPECT_EQ(hits().List1.List(line).mid(4, 6), sixDigits(n));
    }
    void correctMemo(const char* text) {
        memo(text);
        correctAnswering(ui::vbYes);
    }
};

TEST_F(HitCorrections, afterACorrectionFromTheList_onePressOnAnotherLine_loadsIt_andTheNextCorrectionWritesIt) {
    cardSearch("jh1xyz");
    ASSERT_EQ(hits().List1.ListCount(), 3);
    pressLine(1);
    expectShowing(7);
    correctMemo("first");
    ASSERT_EQ(stored(7, &QslRec::MEMO1), "first");
    ASSERT_TRUE(hits().Visible()) << "the list stays open after the correction";

    const QByteArray before = logBytes();
    pressLine(2);
    expectShowing(3);
    EXPECT_TRUE(f().Command14.Visible());
    correctMemo("second");
    EXPECT_EQ(stored(3, &QslRec::MEMO1), "second");
    EXPECT_EQ(stored(7, &QslRec::MEMO1), "first");
    // Only record 3 changed.
    const QByteArray after = logBytes();
    for (int n = 1; n <= 12; ++n)
        if (n != 3) EXPECT_EQ(after.mid((n - 1) * kQslRecLength, kQslRecLength), before.mid((n - 1) * kQslRecLength, kQslRecLength)) << n;
}

// Down and Up in the list move its selection: the card follows, and the next correction writes the
// line's record. Typed over, the question comes first, and No puts the card's line back.
TEST_F(HitCorrections, keysMovingTheSelection_loadTheLine_orAskFirst) {
    cardSearch("jh1xyz");
    pressLine(0);
    expectShowing(11);
    ASSERT_TRUE(input->key(hits().List1, ui::vbKeyDown));
    expectShowing(7);
    ASSERT_TRUE(input->key(hits().List1, ui::vbKeyDown));
    expectShowing(3);
    ASSERT_TRUE(input->key(hits().List1, ui::vbKeyUp));
    expectShowing(7);

    memo("typed");
    const size_t asked = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->key(hits().List1, ui::vbKeyDown));
    ASSERT_EQ(svc.dialogs.shown().size(), asked + 1);
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(QStringLiteral("記録番号 000007 の訂正はまだ保存されていません。")));
    expectShowing(7);
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(7, &QslRec::MEMO1), "typed");
    EXPECT_EQ(stored(3, &QslRec::MEMO1), "");
}

// A record jump with the list open shows a record the list does not hold: no line is highlighted,
// the number box names the record shown, and a press on a line loads that line.
TEST_F(HitCorrections, recordJumpWithTheListOpen_highlightsNoLine_andAPressLoadsTheLine) {
    cardSearch("jh1xyz");
    pressLine(0);
    expectShowing(11);
    browseTo(5);
    ASSERT_TRUE(hits().Visible());
    EXPECT_EQ(hits().List1.ListIndex(), -1);
    EXPECT_EQ(f().Text43.Text(), "000005");
    browseTo(7);
    expectShowing(7);

    pressLine(2);
    expectShowing(3);
    correctMemo("jumped");
    EXPECT_EQ(stored(3, &QslRec::MEMO1), "jumped");
    EXPECT_EQ(stored(5, &QslRec::MEMO1), trimmedField(lifecycle_testing::contacts(12)[4].MEMO1));
    EXPECT_EQ(stored(7, &QslRec::MEMO1), trimmedField(lifecycle_testing::contacts(12)[6].MEMO1));
}

// In search-and-correct the same: a correction saved, then one press on another line loads it.
TEST_F(HitCorrections, searchAndCorrect_afterACorrection_onePressLoadsTheLine) {
    browseTo(11);
    ASSERT_TRUE(input->mouseDown(f().Command11));
    ASSERT_EQ(M().sMODE, "SK");
    ASSERT_EQ(hits().List1.ListCount(), 3);
    expectShowing(11);
    correctMemo("sk first");
    ASSERT_EQ(stored(11, &QslRec::MEMO1), "sk first");

    pressLine(1);
    expectShowing(7);
    correctMemo("sk second");
    EXPECT_EQ(stored(7, &QslRec::MEMO1), "sk second");
    EXPECT_EQ(stored(11, &QslRec::MEMO1), "sk first");
}

// "Help B" twice (the picture, then the card back) over a typed correction leaves the buttons as the
// search left them: the detailed list stays off, and the correction is saved whole.
TEST_F(HitCorrections, helpPictureTwice_overATypedCorrection_keepsTheSearchsButtons) {
    cardSearch("jh1xyz");
    pressLine(1);
    ASSERT_FALSE(f().Command28.Enabled()) << "the call search keeps the detailed list off";
    memo("typed");
    ASSERT_TRUE(input->click(f().Command30));
    ASSERT_TRUE(input->click(f().Command30));
    EXPECT_FALSE(f().Command28.Enabled());
    EXPECT_EQ(f().Text38.Text(), "typed");
    EXPECT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    EXPECT_EQ(stored(7, &QslRec::MEMO1), "typed");
}

// Browsing, a correction begun in the call-correction box and typed: the detailed list asks; No
// keeps the correction on the card, Yes drops it and offers no correction for the record the list
// shows.
TEST_F(HitCorrections, detailedListOverAPendingCorrection_asksFirst) {
    browseTo(5);
    ASSERT_TRUE(input->mouseDown(f().Text35));
    ASSERT_TRUE(input->typeText(f().Text35, QStringLiteral("JA5XYZ")));
    ASSERT_TRUE(f().Command14.Visible()) << f().Text35.Enabled() << f().Text35.Visible() << M().sMODE.toStdString();
    ASSERT_TRUE(f().Command28.Enabled());
    const size_t shownBefore = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    ASSERT_TRUE(input->click(f().Command28));
    ASSERT_EQ(svc.dialogs.shown().size(), shownBefore + 1);
    EXPECT_EQ(svc.dialogs.shown().back().title, "詳細 List");
    EXPECT_TRUE(f().Command14.Visible());
    EXPECT_EQ(f().shown.recno, 5);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(f().Command28));
    EXPECT_FALSE(f().Command14.Visible()) << "no correction offered for the record the list shows";
}

// Enter through the name, date and time boxes of a stored contact moves on without replacing its
// date and time: the correction stores the new name and nothing else.
TEST_F(HitCorrections, enterThroughTheBoxesOfAStoredContact_keepsItsDateAndTime) {
    cardSearch("jh1xyz");
    pressLine(1);
    const QString date = f().Text28.Text(), time = f().Text29.Text();
    const QslRec before = onDisk(7);
    ASSERT_TRUE(input->mouseDown(f().Text40));
    typeAndEnter(f().Text40, QStringLiteral("Ken"));
    EXPECT_EQ(f().Text28.Text(), date);
    ASSERT_TRUE(input->key(f().Text28, ui::vbKeyReturn));
    EXPECT_EQ(f().Text29.Text(), time);
    ASSERT_TRUE(input->key(f().Text29, ui::vbKeyReturn));
    EXPECT_EQ(f().Text28.Text(), date);
    EXPECT_EQ(f().Text29.Text(), time);
    ASSERT_TRUE(f().Command14.Visible());
    correctAnswering(ui::vbYes);
    QslRec expected = before;
    expected.NAME = onDisk(7).NAME;
    EXPECT_EQ(trimmedField(expected.NAME), "Ken");
    EXPECT_EQ(encodeQslRec(onDisk(7)), encodeQslRec(expected));
}

// A corrected contact's call cell in the log tables has the form the load gives it, received or not,
// so that the lists' exact search finds it before and after a restart alike.
TEST_F(HitCorrections, savedCallCell_hasTheLoadsForm) {
    for (const bool received : {false, true}) {
        SCOPED_TRACE(received);
        browseTo(4);
        ASSERT_TRUE(input->mouseDown(f().Text35));
        if ((f().Check7.Value() == ui::vbChecked) != received) ASSERT_TRUE(input->click(f().Check7));
        correctAnswering(ui::vbYes);
        const ui::FlexGrid& log = form<Form8>().MSHFlexGrid2;
        EXPECT_EQ(log.TextMatrix(4, QslCol::CALL), logCell(onDisk(4), 4, QslCol::CALL));
        EXPECT_EQ(log.TextMatrix(4, QslCol::CALL), received ? QStringLiteral("↓JA4ABE") : QStringLiteral("  JA4ABE"));
    }
}

}  // namespace

namespace {

// A correction saved from a hit ends the save: the record browser, "T"/"E", "検索/訂正" and
// "詳細 List" answer again, and browsing with the list still open keeps the list in step.
TEST_F(HitCorrections, afterACorrectionFromAHit_theWindowBrowsesAgain) {
    cardSearch("jh1xyz");
    pressLine(1);
    expectShowing(7);
    ASSERT_FALSE(f().HScroll2.Enabled()) << "the search switched the browser off";
    correctMemo("saved");
    ASSERT_EQ(stored(7, &QslRec::MEMO1), "saved");
    EXPECT_TRUE(f().HScroll2.Enabled());
    EXPECT_EQ(f().HScroll2.Value(), 7);
    EXPECT_TRUE(f().Option2.Visible());
    EXPECT_TRUE(f().Option3.Visible());
    EXPECT_TRUE(f().Command11.Enabled());
    EXPECT_TRUE(f().Command28.Enabled());
    EXPECT_FALSE(f().Command14.Visible());

    ASSERT_TRUE(input->scroll(f().HScroll2, 3));
    EXPECT_EQ(f().shown.recno, 3);
    expectShowing(3);
    ASSERT_TRUE(input->scroll(f().HScroll2, 4));
    EXPECT_EQ(f().shown.recno, 4);
    EXPECT_EQ(hits().List1.ListIndex(), -1) << "record 4 is no hit";
}

}  // namespace

namespace {

// A hit picked and a memo typed for its correction; then a step that would show another record:
// the number box's jump, "T"/"E", the hit stepper and another line of the hit list each ask first. No keeps
// the card, the memo and the offer; Yes shows the other record, and nothing is written either way.
struct PendingRoad {
    const char* name;
    std::function<void(HitCorrections&)> pick;  // leaves the hit on the card
    int picked;
    std::function<void(HitCorrections&)> step;
};
void PrintTo(const PendingRoad& r, std::ostream* os) { *os << r.name; }

std::string pendingRoadName(const testing::TestParamInfo<PendingRoad>& info) {
    const char* const names[] = {"numberBox", "firstRecord", "hitStepper", "hitListLine"};
    return names[info.index];
}

class PendingCorrection : public HitCorrections, public testing::WithParamInterface<PendingRoad> {
public:
    using HitCorrections::browseTo;
    using HitCorrections::cardSearch;
    using HitCorrections::correctMemo;
    using HitCorrections::f;
    using HitCorrections::input;
    using HitCorrections::pressLine;
};

TEST_P(PendingCorrection, stepToAnotherRecord_asksFirst) {
    const PendingRoad& road = GetParam();
    road.pick(*this);
    ASSERT_EQ(f().shown.recno, road.picked);
    memo("typed");
    ASSERT_TRUE(f().Command14.Visible());
    const QByteArray before = logBytes();

    const size_t boxes = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbNo);
    road.step(*this);
    ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1) << "one question";
    EXPECT_EQ(svc.dialogs.shown().back().title, "訂正保存");
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(
        QStringLiteral("記録番号 %1 の訂正はまだ保存されていません。").arg(sixDigits(road.picked))));
    EXPECT_EQ(f().shown.recno, road.picked);
    EXPECT_EQ(f().Text38.Text(), "typed");
    EXPECT_TRUE(f().Command14.Visible());
    EXPECT_EQ(f().Text43.Text(), sixDigits(road.picked));
    if (program->isLoaded("Form5") && hits().List1.ListIndex() >= 0)
        EXPECT_EQ(hits().List1.List(hits().List1.ListIndex()).mid(4, 6), sixDigits(road.picked));

    svc.dialogs.queueAnswer(ui::vbYes);
    road.step(*this);
    EXPECT_NE(f().shown.recno, road.picked);
    EXPECT_NE(f().Text38.Text(), "typed");
    EXPECT_EQ(logBytes(), before) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PendingCorrection,
    testing::Values(
        PendingRoad{"jump", [](HitCorrections& t) { static_cast<PendingCorrection&>(t).cardSearch("jh1xyz"); static_cast<PendingCorrection&>(t).pressLine(1); }, 7,
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        ASSERT_TRUE(p.input->mouseDown(p.f().Text43));
                        ASSERT_TRUE(p.input->typeText(p.f().Text43, QStringLiteral("5")));
                        ASSERT_TRUE(p.input->key(p.f().Text43, ui::vbKeyReturn));
                    }},
        PendingRoad{"T after a correction from the list",
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        p.cardSearch("jh1xyz");
                        p.pressLine(1);
                        p.correctMemo("first");
                        p.pressLine(2);
                    },
                    3,
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        ASSERT_TRUE(p.input->click(p.f().Option2));
                    }},
        PendingRoad{"the hit stepper in search-and-correct",
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        p.browseTo(11);
                        ASSERT_TRUE(p.input->mouseDown(p.f().Command11));
                    },
                    11,
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        ASSERT_TRUE(p.input->scroll(p.f().HScroll1, 3));
                    }},
        PendingRoad{"another line of the hit list",
                    [](HitCorrections& t) {
                        auto& p = static_cast<PendingCorrection&>(t);
                        p.cardSearch("jh1xyz");
                        p.pressLine(1);
                    },
                    7,
                    [](HitCorrections& t) { static_cast<PendingCorrection&>(t).pressLine(2); }}),
    pendingRoadName);

// "CLS" of the hit list: the card keeps the hit it shows, now only shown; no correction is offered
// for it until the user changes it.
TEST_F(HitCorrections, hitListClosed_offersNoCorrectionForTheHitOnlyShown) {
    cardSearch("jh1xyz");
    pressLine(1);
    ASSERT_TRUE(f().Command14.Visible());
    ASSERT_TRUE(input->click(hits().Command1));
    EXPECT_EQ(f().shown.recno, 7);
    EXPECT_FALSE(f().Command14.Visible());
    memo("after CLS");
    EXPECT_TRUE(f().Command14.Visible()) << "a change offers it again";
}

}  // namespace
