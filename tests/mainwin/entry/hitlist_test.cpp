// The hit list window and the hit stepper: a press on a line loads that contact for correction,
// the stepper moves through the lines, "CLS" puts the list away; selections outside the list
// load nothing.
#include "card_log_fixture.h"

using namespace plovane;
using testing_support::Contact;

namespace {

class HitList : public testing_support::CardLog {
protected:
    void SetUp() override {
        CardLog::SetUp();
        makeLog({{"ZZ1AAA", "2018/01/01"},
                 {"ZZ1AAA", "2019/02/02"},
                 {"JA1XXX", "2020/03/03"},
                 {"ZZ1AAA", "2021/04/04"},
                 {"ZZ1AAA", "2022/05/05"},
                 {"JA1YYY", "2023/06/06"}});
        browse();
        cardSearch("ZZ1AAA");  // four hits: records 5, 4, 2, 1
    }
    Form5& list() { return form<Form5>(); }
    // One left press on the line, as the list box takes it: the line is selected, then pressed.
    void pickLine(int index) { ASSERT_TRUE(input->pick(list().List1, index)); }
};

TEST_F(HitList, pickInACardSearch_loadsTheLinesRecord) {
    pickLine(2);
    Form1& f = f1();
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(f.Text28.Text(), "19/02/02");
    EXPECT_EQ(f.Label33.Caption(), "003");
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_EQ(list().Label2.Caption(), "2019年");
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_FALSE(f.Command5.Enabled());
    EXPECT_EQ(f.Label21.Caption(), " 訂正/保存 ");
    EXPECT_EQ(f.HScroll1.Max(), 4);
}

TEST_F(HitList, pickInSearchAndCorrect_numbersTheHitInSixDigits) {
    M().sMODE = QStringLiteral("SK");
    pickLine(2);
    Form1& f = f1();
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(f.Label33.Caption(), "000003");
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_EQ(f.Label27.BackColor(), 0xC0C0C0u);
}

TEST_F(HitList, stepper_selectsTheLine_andLoadsItsRecord) {
    Form1& f = f1();
    f.HScroll1.setEnabled(true);  // the search-and-correct mode lets the user move it
    f.HScroll1.setMin(1);
    ASSERT_TRUE(input->scroll(f.HScroll1, 4));
    EXPECT_EQ(list().List1.ListIndex(), 3);
    EXPECT_EQ(M().iRECNO, 1);
    EXPECT_EQ(f.Text43.Text(), "000001");
    EXPECT_EQ(f.Label55.Caption(), "000001");
    EXPECT_EQ(f.Label33.Caption(), "000004");
    EXPECT_EQ(f.Text6.Text(), "000001");
    EXPECT_EQ(f.Label21.Caption(), " QSL 一部訂正 ");
    EXPECT_EQ(f.HScroll1.Max(), 4);
}

TEST_F(HitList, stepPastTheListsLines_keepsTheCard) {
    Form1& f = f1();
    f.HScroll1.setEnabled(true);
    ASSERT_TRUE(input->scroll(f.HScroll1, 9));  // a range left from an earlier, longer search
    EXPECT_EQ(list().List1.ListIndex(), 0) << "the line of the newest hit, which the card shows";
    EXPECT_EQ(M().iRECNO, 5) << "the newest hit stays on the card";

    ASSERT_TRUE(input->scroll(f.HScroll1, 0));
    EXPECT_EQ(M().iRECNO, 5);
}

// Each single press loads the line pressed: the first press after the search, a press on another
// line, and a press back on a line picked before.
TEST_F(HitList, onePressOnALine_loadsThatLine_everyTime) {
    struct Press {
        int line;
        int record;
        const char* number;
    };
    const Press presses[] = {{2, 2, "003"}, {0, 5, "001"}, {3, 1, "004"}, {2, 2, "003"}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.line);
        pickLine(p.line);
        EXPECT_EQ(M().iRECNO, p.record);
        EXPECT_EQ(f1().Text43.Text(), sixDigits(p.record));
        EXPECT_EQ(f1().Label33.Caption(), p.number);
        EXPECT_EQ(f1().shown.recno, p.record);
        EXPECT_TRUE(f1().Command14.Visible());
    }
}

TEST_F(HitList, pressWithNothingSelected_loadsNothing) {
    list().List1.setListIndex(-1);  // as when the card shows a record the list does not hold
    ASSERT_TRUE(input->mouseDown(list().List1));
    EXPECT_EQ(M().iRECNO, 5);
    EXPECT_FALSE(f1().Command14.Visible());
}

TEST_F(HitList, close_inACardSearch_pointsToTheCancelButtonNextTime) {
    ASSERT_TRUE(input->click(list().Command1));
    Form1& f = f1();
    EXPECT_FALSE(list().Visible());
    EXPECT_TRUE(f.Option3.Visible());
    EXPECT_TRUE(f.Option3.Value());
    list().Show();
    EXPECT_FALSE(list().Command1.Visible());
    EXPECT_FALSE(list().Label4.Visible());
    EXPECT_EQ(list().Label5.Caption(), "取消コマンドへ？");
}

}  // namespace
