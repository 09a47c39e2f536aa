// Search-and-correct: which rows the card's call finds, the hit list and the window it leaves,
// leaving again onto the kept record, and the status label's way back.
#include "browsing_fixture.h"

using namespace plovane;
using testing_support::Contact;

namespace {

class SearchAndCorrect : public testing_support::BrowsingLog {
protected:
    void SetUp() override {
        BrowsingLog::SetUp();
        makeLog({{"JA1AAA", "2019/01/01"},
                 {"ZZ0PQR", "2020/02/02"},
                 {"ZZ0PQ", "2020/03/03"},
                 {"ZZ0PQR/1", "2021/04/04"},
                 {"ZZ0PQR", "2022/05/05", true},
                 {"JR2BBB", "2022/06/06"},
                 {"ZZ0PQR", "2023/07/07"},
                 {"JA1CCC", "2023/08/08"}});
    }
    void press() { ASSERT_TRUE(input->mouseDown(f1().Command11)); }
    // The beeps of showing record n once more (the band and mode boxes may beep as they change).
    int showingBeeps(int n) {
        const int before = svc.beeper.count;
        M().iRECNO = n;
        program->runEvent([&] { f1().ABCGET(M().iRECNO, M().sOWNCALL); });
        return svc.beeper.count - before;
    }
};

TEST_F(SearchAndCorrect, smallLog_onlyBeeps) {
    makeLog({{"ZZ0PQR"}, {"ZZ0PQR"}, {"ZZ0PQR"}, {"ZZ0PQR"}, {"ZZ0PQR"}});
    Form1& f = onRecord(5);
    press();
    EXPECT_EQ(svc.beeper.count, 1);
    EXPECT_EQ(M().sMODE, "ST");
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_FALSE(svc.pointer.busy);
}

TEST_F(SearchAndCorrect, cardCall_findsItsContacts_newestFirst_andLoadsTheNewest) {
    Form1& f = onRecord(2);
    press();
    EXPECT_EQ(M().sMODE, "SK");
    EXPECT_EQ(hitLines(), (QStringList{"001-000007-23/07/07", "002-000005-22/05/05", "003-000004-21/04/04", "004-000002-20/02/02"}))
        << "the received contact and the longer call are hits, the shorter call is not";
    const QStringList hitNumbers{" 7", " 5", " 4", " 2", ""};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(M().sHITNO[k], hitNumbers[k - 1]) << k;
    EXPECT_EQ(M().iRECNO, 7);
    EXPECT_EQ(f.Text43.Text(), "000007");
    EXPECT_EQ(M().sQSLI[114], "000002") << "the record to return to";
    EXPECT_EQ(M().sPKREC, "000002");

    Form5& list = form<Form5>();
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.Label4.Caption(), "4");
    EXPECT_EQ(list.Label5.Caption(), " 回以交信 ZZ0PQR");
    EXPECT_EQ(list.List1.ListIndex(), 0);
    EXPECT_EQ(list.Top(), f.Top() + 6300);
    EXPECT_EQ(list.Left(), f.Left() + f.Width() + 10);
    EXPECT_EQ(f.Label21.Caption(), " 4 回交信 ");
    EXPECT_EQ(f.Label13.Caption(), "4枚 発行");
    EXPECT_EQ(f.Label28.Caption(), "No");
    EXPECT_EQ(f.Height(), 8390);
    EXPECT_EQ(f.Label85.BackColor(), 0xC0FFC0u);
    EXPECT_EQ(f.Text43.BackColor(), 0xC0FFC0u);
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_TRUE(f.HScroll1.Enabled());
    EXPECT_FALSE(f.HScroll2.Enabled());
    EXPECT_FALSE(f.Command27.Enabled());
    for (ui::CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6, &f.Command26})
        EXPECT_FALSE(b->Enabled()) << b->name().toStdString();
    EXPECT_FALSE(f.Option2.Visible());
}

TEST_F(SearchAndCorrect, onlyTheShownRecord_keepsTheCard_withoutAList) {
    Form1& f = onRecord(6);
    press();
    EXPECT_EQ(f.Label21.Caption(), " 1 回交信 ");
    EXPECT_EQ(f.Label13.Caption(), "1枚 発行");
    EXPECT_EQ(f.Label27.BackColor(), 0xC0FFC0u);
    EXPECT_FALSE(form<Form5>().Visible());
    EXPECT_EQ(f.Text12.Text(), "JR2BBB");
    EXPECT_EQ(M().iRECNO, 6);
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_FALSE(f.HScroll1.Enabled());
}

// A call typed over the card's own finds one contact of another station: the card shows that
// contact, and the correction offered is of it, not of the record the call was typed over.
TEST_F(SearchAndCorrect, typedCallWithOneContact_showsThatContact) {
    Form1& f = onRecord(8);
    f.Text12.setText(QStringLiteral("JR2BBB"));
    press();
    EXPECT_EQ(f.Label21.Caption(), " 1 回交信 ");
    EXPECT_EQ(M().iRECNO, 6);
    EXPECT_EQ(f.shownRecord(), 6);
    EXPECT_EQ(f.Text43.Text(), "000006");
    EXPECT_EQ(f.Text28.Text(), "22/06/06");
    EXPECT_EQ(f.Text12.Text(), "JR2BBB");
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_EQ(M().sQSLI[114], "000008");
}

// A name typed over the card's record and given up for the search goes: the card the search
// leaves shows the record as stored, whether the call finds that contact alone or none.
TEST_F(SearchAndCorrect, correctionGivenUp_cardShowsTheRecordAsStored) {
    for (const char* call : {"JR2BBB", "ZZ9XYZ"}) {
        Form1& f = onRecord(6);
        const QString stored = f.Text40.Text();
        f.Text40.setText(QStringLiteral("Typed"));
        f.Text12.setText(QString::fromLatin1(call));
        svc.dialogs.queueAnswer(ui::vbYes);
        press();
        EXPECT_EQ(f.shownRecord(), 6) << call;
        EXPECT_EQ(f.Text40.Text(), stored) << call;
        EXPECT_EQ(f.Text12.Text(), call) << "the call typed stays the search's key";
        EXPECT_FALSE(svc.pointer.busy) << call;
    }
}

TEST_F(SearchAndCorrect, callNoLongerInTheLog_opensAnEmptyList) {
    Form1& f = onRecord(6);
    f.Text12.setText(QStringLiteral("QQ9ZZZ"));
    press();
    EXPECT_TRUE(form<Form5>().Visible());
    EXPECT_EQ(form<Form5>().Label4.Caption(), "0");
    EXPECT_EQ(f.Label21.Caption(), " 0 回交信 ");
    EXPECT_EQ(M().iRECNO, 6);
    EXPECT_TRUE(f.Command14.Visible());
}

TEST_F(SearchAndCorrect, moreThanFiftyHits_listsTheFiftyNewest_andNamesTheNext) {
    std::vector<Contact> many(60, Contact{"ZZ0PQR"});
    many[9] = Contact{"ZZ0PQR/9"};
    makeLog(many);
    Form1& f = onRecord(60);
    press();
    EXPECT_EQ(hitLines().size(), 50);
    EXPECT_EQ(hitLines().last(), "050-000011-24/05/03");
    EXPECT_EQ(form<Form5>().Label4.Caption(), "50");
    EXPECT_EQ(form<Form5>().Label5.Caption(), " 回以上交信 ZZ0PQR/9");
    EXPECT_EQ(f.Label21.Caption(), " 50 回交信 ");
}

TEST_F(SearchAndCorrect, callOf7N_isNotMarkedOnTheCard_butCanBeSaved) {
    makeLog({{"JA1AAA"}, {"JA1BBB"}, {"JA1CCC"}, {"JA1DDD"}, {"JA1EEE"}, {"7N1ABC"}});
    Form1& f = onRecord(6);
    press();
    EXPECT_EQ(f.Text12.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f.Label21.Caption(), " 1 回交信 ");
    EXPECT_TRUE(f.Command14.Visible());
}

TEST_F(SearchAndCorrect, secondPress_leavesOntoTheKeptRecord_withTwoBeeps_modeStaying) {
    Form1& f = onRecord(2);
    press();
    svc.beeper.count = 0;
    press();
    const int beeps = svc.beeper.count;
    EXPECT_EQ(beeps, 2 + showingBeeps(2));
    EXPECT_EQ(M().sMODE, "SK");
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(f.Text12.Text(), "ZZ0PQR");
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_FALSE(form<Form5>().Visible());
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_EQ(f.Label85.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(f.Label28.Caption(), "T     Recod No     E");
    EXPECT_EQ(f.Label13.Caption(), "記 録 数");
    EXPECT_EQ(f.Label27.Caption(), "000008");
    EXPECT_EQ(f.Height(), 9120);
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_EQ(f.HScroll2.Value(), 2);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Command1, &f.Command3, &f.Command4, &f.Command5, &f.Command6,
                                                              &f.Command26, &f.Command27, &f.Option2})
        EXPECT_TRUE(c->Enabled() && c->Visible()) << c->name().toStdString();
    EXPECT_EQ(program->focused(), &f.Command27);
}

TEST_F(SearchAndCorrect, pressWhileACallSearchListShows_leavesWithOneBeep) {
    Form1& f = onRecord(8);
    cardSearch("ZZ0PQR");
    ASSERT_TRUE(form<Form5>().Visible());
    f.Command11.setEnabled(true);
    M().sQSLI[114] = QStringLiteral("000008");
    svc.beeper.count = 0;
    press();
    const int beeps = svc.beeper.count;
    EXPECT_EQ(beeps, 1 + showingBeeps(8));
    EXPECT_FALSE(form<Form5>().Visible());
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
}

TEST_F(SearchAndCorrect, keptRecordThatIsNoRecord_leavesOntoTheNewest) {
    Form1& f = onRecord(2);
    press();
    M().sQSLI[114] = QString();
    press();
    EXPECT_EQ(M().iRECNO, 8);
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
}

// The press goes back to the record the search began on, kept in the station item; the Tag, which
// other roads write (a 7N call's card number, an earlier entry's record), is not read.
TEST_F(SearchAndCorrect, statusLabel_goesBackToTheRecordTheSearchBeganOn_orOnlyResetsThePanel) {
    struct Case {
        const char* kept;
        int recno;
    };
    for (const Case c : {Case{"000002", 2}, Case{"3", 3}, Case{"0", 7}, Case{"x", 7}}) {
        Form1& f = onRecord(2);
        press();
        if (std::string(c.kept) != "000002") M().sQSLI[114] = QString::fromUtf8(c.kept);
        f.Tag = QStringLiteral("5");
        f.Command11.setEnabled(false);
        f.Command24.setEnabled(true);
        ASSERT_TRUE(input->mouseDown(f.Label21));
        EXPECT_EQ(M().iRECNO, c.recno) << c.kept;
        EXPECT_FALSE(form<Form5>().Visible());
        EXPECT_TRUE(f.Command11.Enabled());
        EXPECT_FALSE(f.Command24.Enabled());
        EXPECT_EQ(f.Label27.Caption(), "8");
        EXPECT_EQ(M().sMODE, "SK");
        if (c.recno != 7) EXPECT_EQ(f.HScroll2.Value(), c.recno) << c.kept;
    }
}

// A new scan starts the hit stepper on the hit the card shows: one step on from there is the next
// hit of this list, whatever range or place an earlier, longer or shorter, list left it with.
TEST_F(SearchAndCorrect, stepperOfANewScan_standsOnTheShownHit_andStepsToTheNext) {
    struct Case {
        int firstOn, steppedTo, secondOn, nextRecord;
    };
    // JA1AAA on records 6, 5, 3, 1; JR2BBB on records 4, 2.
    for (const Case c : {Case{6, 4, 4, 2}, Case{4, 2, 6, 5}}) {
        makeLog({{"JA1AAA", "2019/01/01"},
                 {"JR2BBB", "2019/02/02"},
                 {"JA1AAA", "2020/03/03"},
                 {"JR2BBB", "2020/04/04"},
                 {"JA1AAA", "2021/05/05"},
                 {"JA1AAA", "2022/06/06"},
                 {"JA3CCC", "2023/07/07"}});
        Form1& f = onRecord(c.firstOn);
        press();
        ASSERT_TRUE(input->scroll(f.HScroll1, c.steppedTo));
        press();
        onRecord(c.secondOn);
        press();
        ASSERT_EQ(M().iRECNO, c.secondOn) << "hit 1 is the card's own record";
        ASSERT_TRUE(input->scroll(f.HScroll1, f.HScroll1.Value() + f.HScroll1.SmallChange));
        EXPECT_EQ(M().iRECNO, c.nextRecord) << c.firstOn;
        EXPECT_EQ(f.Text43.Text(), sixDigits(c.nextRecord)) << c.firstOn;
        EXPECT_EQ(form<Form5>().List1.ListIndex(), 1) << c.firstOn;
        press();
    }
}

}  // namespace
