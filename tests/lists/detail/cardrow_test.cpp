// The detailed list highlights the record the card shows, whatever put it there: the opening, a
// page, a search, the record browser, the keys; and "削印On/Off" asks about and marks that record.
#include "detail_fixture.h"

#include "platform/ui/input.h"

#include <functional>

using namespace detail_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

class CardRow : public DetailList {
public:
    using DetailList::d;
    using DetailList::f;
    using DetailList::input;

protected:
    // The record the highlighted row lists, 0 when no row is highlighted.
    int highlighted() { return list().Row() >= list().FixedRows() ? d().recordOfRow(list().Row()) : 0; }
    int rowOf(int recno) {
        for (int r = 1; r < list().Rows(); ++r)
            if (d().recordOfRow(r) == recno) return r;
        return 0;
    }
    void pickRow(int row) {
        ASSERT_TRUE(input->clickCell(list(), row, 1));
        ASSERT_EQ(f().shownRecord(), d().recordOfRow(row));
    }
    void pickRecord(int recno) {
        const int row = rowOf(recno);
        ASSERT_GT(row, 0) << recno;
        ASSERT_TRUE(input->clickCell(list(), row, 1));
        ASSERT_EQ(f().shownRecord(), recno);
    }
    void expectCardHighlighted(const char* after) {
        SCOPED_TRACE(after);
        ASSERT_GE(f().shownRecord(), 1);
        EXPECT_EQ(highlighted(), f().shownRecord()) << "the card shows record " << f().shownRecord();
    }
};

struct Road {
    const char* name;
    std::function<void(CardRow&)> step;
};
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

std::string roadName(const testing::TestParamInfo<Road>& info) {
    const char* const names[] = {"older", "olderThenNewer", "searchThenOlder", "browser"};
    return names[info.index];
}

class CardRowRoads : public CardRow, public testing::WithParamInterface<Road> {};

// On 1200 contacts, row 100 picked, then the road: the row highlighted is the card's record, and
// "削印On/Off" Yes, Yes names and marks that record and no other.
TEST_P(CardRowRoads, rowHighlighted_isTheCardsRecord_andTheDeleteMarkGoesToIt)
{
    const int count = 1200;
    startWith(count);
    openList();
    expectCardHighlighted("the opening");
    pickRow(100);
    GetParam().step(*this);
    expectCardHighlighted(GetParam().name);
    const int onCard = f().shownRecord();
    const QByteArray before = logFileBytes();
    // A name typed over the card's is no stored contact: the questions name the stored one.
    f().Text40.setText(QStringLiteral("Typed"));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->click(d().Command6));
    const auto& boxes = svc.dialogs.shown();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2].title,
              QStringLiteral("     RecdNo%1番 山田様 削除印（＊）印字?します？").arg(onCard, 6, 10, QChar(u'0')));
    const QByteArray after = logFileBytes();
    ASSERT_EQ(after.size(), before.size());
    for (int n = 1; n <= count; ++n) {
        const QByteArray was = before.mid((n - 1) * kQslRecLength, kQslRecLength), is = after.mid((n - 1) * kQslRecLength, kQslRecLength);
        if (n == onCard) EXPECT_EQ(is.mid(10, 1), "*") << n;
        else ASSERT_EQ(is, was) << "record " << n << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CardRowRoads,
    testing::Values(Road{"D↑", [](CardRow& t) { ASSERT_TRUE(t.input->click(t.d().Command2)); }},
                    Road{"D↑ then U↓",
                         [](CardRow& t) {
                             ASSERT_TRUE(t.input->click(t.d().Command2));
                             ASSERT_TRUE(t.input->click(t.d().Command8));
                         }},
                    Road{"a search, a hit picked, then D↑",
                         [](CardRow& t) {
                             t.d().Text1.setText(QStringLiteral("JA1"));
                             ASSERT_TRUE(t.input->click(t.d().Command1));
                             ASSERT_TRUE(t.input->clickCell(t.d().MSHFlexGrid1, 2, 1));
                             ASSERT_TRUE(t.input->click(t.d().Command2));
                         }},
                    Road{"the record browser", [](CardRow& t) { ASSERT_TRUE(t.input->scroll(t.f().HScroll2, 1150)); }}),
    roadName);

// The opening highlights the record the card shows, on a short log and a long one: the newest after
// the start and after "CLS", and after a pick the list is opened again over.
class OpeningRow : public CardRow, public testing::WithParamInterface<int> {};

TEST_P(OpeningRow, highlightsTheCardsRecord)
{
    const int count = GetParam();
    startWith(count);
    openList();
    ASSERT_EQ(f().shownRecord(), count);
    expectCardHighlighted("the opening");
    pickRecord(count - 5);
    openList();
    expectCardHighlighted("the opening after a pick");
    ASSERT_TRUE(input->click(d().Command4));
    openList();
    expectCardHighlighted("the opening after CLS");
}

INSTANTIATE_TEST_SUITE_P(Logs, OpeningRow, testing::Values(30, 700),
                         [](const testing::TestParamInfo<int>& info) { return "of" + std::to_string(info.param); });

// Up, Down and the page keys move the highlight, and the card follows: the card and the highlight
// never name two contacts.
TEST_F(CardRow, keysMovingTheRow_putItsRecordOnTheCard)
{
    startWith(30);
    openList();
    pickRecord(10);
    for (const int key : {ui::vbKeyDown, ui::vbKeyPageDown, ui::vbKeyUp, ui::vbKeyPageUp, ui::vbKeyEnd, ui::vbKeyHome}) {
        SCOPED_TRACE(key);
        const int before = f().shownRecord();
        ASSERT_TRUE(input->key(list(), key));
        expectCardHighlighted("the key");
        EXPECT_NE(f().shownRecord(), before);
        EXPECT_EQ(M().iRECNO, f().shownRecord());
    }
}

}  // namespace
