// The call search of the card's call box: which records match a typed call, the hit lines and
// banners it shows, the hit limit, and the card prepared for a station never worked before.
#include "card_log_fixture.h"

#include "platform/text/vbdate.h"

using namespace plovane;
using testing_support::Contact;

namespace {

// Each test starts from a five-record log. Record n is the nth contact listed, so ZZ1ABC/1 is
// records 2 and 3, and only record 2 carries the received flags. browse() then shows record 5 in
// mode "ST".
class CallSearch : public testing_support::CardLog {
protected:
    void SetUp() override {
        CardLog::SetUp();
        makeLog({{"JA1AAA", "2019/04/11"},
                 {"ZZ1ABC/1", "2020/05/12", true},
                 {"ZZ1ABC/1", "2021/06/13"},
                 {"ZZ1XYZ", "2022/07/14"},
                 {"JR2BBB", "2023/08/15"}});
        browse();
    }
};

// A hit line is the three-digit hit number, the six-digit record number, "--" and the month/day of
// the record's date. "Newest first" means the highest record number comes first, so "zz1" lists
// records 4, 3 and 2.
TEST_F(CallSearch, typedCall_matchesByContainment_newestFirst) {
    struct Case {
        const char* typed;
        QStringList lines;
    };
    const Case cases[] = {
        {"zz1", {"001-000004--07/14", "002-000003--06/13", "003-000002--05/12"}},  // case does not matter
        {" ZZ1ABC ", {"001-000003--06/13", "002-000002--05/12"}},
        {"ABC", {"001-000003--06/13", "002-000002--05/12"}},
        // After the received mark only six characters of the call take part.
        {"ZZ1ABC/1", {"001-000003--06/13"}},
        {"JA1AAA", {"001-000001--04/11"}},
        {"QQ9", {}},
    };
    for (const Case& c : cases) {
        cardSearch(c.typed);
        EXPECT_EQ(hitLines(), c.lines) << c.typed;
        // The search leaves the "ST" mode that browse() set and runs in "CR".
        EXPECT_EQ(M().sMODE, "CR");
        // sHITNO is indexed from 1 and holds each line's record number: "001-000004--07/14".mid(4,
        // 6) is "000004".
        for (int k = 1; k <= int(c.lines.size()); ++k) EXPECT_EQ(M().sHITNO[k], c.lines[k - 1].mid(4, 6)) << c.typed;
    }
}

// In CR the banner gives the hit count and the status says several contacts. HK swaps the two:
// with three hits the banner says several and the status gives "3". A single hit reads the same in
// both modes.
TEST_F(CallSearch, bannerAndStatus_byHitCountAndMode) {
    struct Case {
        const char* mode;
        const char* typed;
        const char* banner;
        const char* status;
    };
    const Case cases[] = {
        {"CR", "ZZ1ABC", "2回交信 ", " 複数回交信 "},
        {"CR", "JA1AAA", "1回交信 ", " 1 回交信 "},
        {"CR", "QQ9", " 該 当 無 ", " 交 信 歴 無 "},
        {"HK", "zz1", "  複数回交信 ", "  3回交信 "},
        {"HK", "JR2BBB", "1回交信 ", " 1 回交信 "},
        {"HK", "QQ9", " 該 当 無 ", " 交 信 歴 無 "},
    };
    for (const Case& c : cases) {
        // browse() resets the mode to "ST". The case's mode is set after it, and the call is typed
        // without the call-box press, because that press switches the mode to "CR".
        Form1& f = browse();
        M().sMODE = QString::fromUtf8(c.mode);
        f.Text12.setText(QString());
        typeAndEnter(f.Text12, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.Label65.Caption(), QString::fromUtf8(c.banner)) << c.mode << c.typed;
        EXPECT_TRUE(f.Label65.Visible());
        EXPECT_TRUE(f.Timer4.Enabled());
        EXPECT_EQ(f.Label21.Caption(), QString::fromUtf8(c.status)) << c.mode << c.typed;
        EXPECT_EQ(M().sMODE, QString::fromUtf8(c.mode)) << "the mode a search runs in stays";
        EXPECT_FALSE(f.Command5.Enabled());
        EXPECT_FALSE(f.Command11.Enabled());
        EXPECT_FALSE(f.Command28.Enabled());
        EXPECT_TRUE(f.Command24.Enabled());
        EXPECT_FALSE(f.HScroll2.Enabled());
        EXPECT_FALSE(f.Option3.Visible());
    }
}

// One hit loads record 1 straight onto the card, and its date shows as yy/mm/dd. Focus then goes
// to the date box in CR and to the time box in HK.
TEST_F(CallSearch, oneHit_loadsItWithoutAHitList_focusByMode) {
    cardSearch("JA1AAA");
    Form1& f = f1();
    EXPECT_EQ(M().iRECNO, 1);
    EXPECT_EQ(f.Text28.Text(), "19/04/11");
    EXPECT_FALSE(form<Form5>().Visible());
    EXPECT_TRUE(f.Text28.hasFocus()) << "a card search goes on with the date";

    browse();
    M().sMODE = QStringLiteral("HK");
    f.Text12.setText(QString());
    typeAndEnter(f.Text12, QStringLiteral("JA1AAA"));
    EXPECT_TRUE(f.Text29.hasFocus()) << "a new card goes on with the time";
}

// Three hits open the list 2000 to the right of the window's width and 6740 below its top. Record
// 4, the newest, is loaded, its year shows in Label2 and the count shows in Label4.
TEST_F(CallSearch, severalHits_openTheHitListBesideTheWindow_andLoadTheNewest) {
    cardSearch("ZZ1");
    Form5& list = form<Form5>();
    Form1& f = f1();
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.Left(), 2000 + f.Width());
    EXPECT_EQ(list.Top(), f.Top() + 6740);
    EXPECT_EQ(list.List1.Width(), 2200);
    EXPECT_EQ(list.List1.ListIndex(), 0) << "the newest hit's line: the card shows it";
    EXPECT_EQ(list.Label1.Caption(), "QSL Card発行");
    EXPECT_EQ(list.Label2.Caption(), "2022年");
    EXPECT_EQ(list.Label4.Caption(), "3");
    EXPECT_EQ(M().iRECNO, 4);
    EXPECT_EQ(f.Text12.Text(), "ZZ1XYZ");
    EXPECT_EQ(f.Text35.Text(), "ZZ1XYZ");
    EXPECT_TRUE(f.Text38.hasFocus()) << "a card search with several hits ends in memo 1";
}

// Sixty identical contacts give only fifty lines, records 60 down to 11 (60 − 49). The list is
// 2440 wide here against 2200 for three hits.
TEST_F(CallSearch, sixtyMatches_listTheFiftyNewest) {
    std::vector<Contact> log(60, Contact{"ZZ2QRP", "2024/01/02"});
    makeLog(log);
    browse();
    cardSearch("QRP");
    const QStringList lines = hitLines();
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines.front(), "001-000060--01/02");
    EXPECT_EQ(lines.back(), "050-000011--01/02");
    EXPECT_EQ(form<Form5>().Label4.Caption(), "50");
    EXPECT_EQ(form<Form5>().List1.Width(), 2440);
    EXPECT_EQ(f1().Label65.Caption(), "50回交信 ");
    EXPECT_EQ(M().sHITNO[50], "000011");
}

// Only the part before the slash goes into the call boxes. "ZZ1AB" fills five boxes and leaves the
// sixth empty.
TEST_F(CallSearch, portableCall_fillsFiveCallBoxes) {
    cardSearch("ZZ1AB/1");
    Form1& f = f1();
    ui::Label* boxes[] = {&f.Label84, &f.Label85, &f.Label86, &f.Label87, &f.Label88, &f.Label89};
    const char* shown[] = {"Z", "Z", "1", "A", "B", ""};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Caption(), shown[i]) << i;
}

// The clock is fixed at 2025/03/09 21:05, so the date and time boxes can be checked exactly. Text6
// repeats the "000077" the fixture put in item 123. The picture name starts with the own call that
// item 17 set.
TEST_F(CallSearch, newStation_getsTheNewCardDefaults) {
    svc.clock.now = plat::text::DateSerial(2025, 3, 9) + plat::text::TimeSerial(21, 5, 0);
    cardSearch("ja9new");
    Form1& f = f1();
    EXPECT_EQ(f.Text12.Text(), "JA9NEW");
    EXPECT_EQ(f.Text35.Text(), "JA9NEW");
    EXPECT_EQ(f.Text40.Text(), "***");
    EXPECT_EQ(f.Text41.Text(), "***");
    EXPECT_EQ(f.Text28.Text(), "25/03/09");
    EXPECT_EQ(f.Text29.Text(), "21:05");
    EXPECT_EQ(f.Text1.Text(), "25/03/09");
    EXPECT_EQ(f.Text8.Text(), "20");
    EXPECT_EQ(f.Text30.Text(), "59");
    EXPECT_EQ(f.Text31.Text(), "59");
    EXPECT_EQ(f.Text4.Text(), "430");
    EXPECT_EQ(f.Text5.Text(), "FM");
    EXPECT_EQ(f.Text38.Text(), "");
    EXPECT_EQ(f.Text43.Text(), "000005");
    EXPECT_EQ(f.Label33.Caption(), " 5");
    EXPECT_EQ(f.Label27.Caption(), "5");
    EXPECT_EQ(f.Label35.Caption(), "A");
    EXPECT_TRUE(f.Picture2.Picture().endsWith("ZZ0XYZqsl352y1.jpg"));
    EXPECT_EQ(f.Text6.Text(), "000077") << "the highest card number issued so far";
    EXPECT_TRUE(f.Timer4.Enabled()) << "the time box stopped the banner's timer; the banner starts it again";
    EXPECT_TRUE(f.Text41.hasFocus());
    EXPECT_EQ(M().iRECNO, 5) << "no hit keeps the current record";
}

// With the no-card box ticked, "CardNO" replaces the card number in both the box and its label.
TEST_F(CallSearch, newStationWithTheNoCardBoxTicked_showsCardNO) {
    Form1& f = f1();
    f.Check8.setValue(ui::vbChecked);
    svc.dialogs.queueAnswer(ui::vbYes);  // the box ticked over the record shown is given up
    cardSearch("JA9NEW");
    EXPECT_EQ(f.Text6.Text(), "CardNO");
    EXPECT_EQ(f.Label112.Caption(), "CardNO");
    EXPECT_EQ(f.Text6.BackColor(), 0xC0C0FFu);
}

// A call of only spaces runs no search. Focus stays in the call box, the banner is unchanged, and
// Command28 stays enabled, although a search disables it.
TEST_F(CallSearch, blankCall_searchesNothing) {
    Form1& f = f1();
    const QString banner = f.Label65.Caption();
    cardSearch("   ");
    EXPECT_TRUE(hitLines().isEmpty());
    EXPECT_TRUE(f.Text12.hasFocus());
    EXPECT_EQ(f.Label65.Caption(), banner);
    EXPECT_TRUE(f.Command28.Enabled()) << "nothing of the search ran";
}

// The press alone switches to "CR" and empties the card face. Text28 still holds record 5's date
// from browse().
TEST_F(CallSearch, pressInTheCallBox_emptiesTheCard_andBeginsACardSearch) {
    Form1& f = f1();
    ASSERT_TRUE(input->mouseDown(f.Text12));
    EXPECT_EQ(M().sMODE, "CR");
    EXPECT_EQ(f.Text12.Text(), "");
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_EQ(f.Label84.Caption(), "");
    EXPECT_FALSE(f.Command1.Enabled());
    EXPECT_FALSE(f.Command5.Enabled());
    EXPECT_TRUE(f.Command24.Enabled());
    EXPECT_EQ(f.Text28.Text(), "23/08/15") << "the entry panel keeps its fields";
}

// With only the placeholder record in the log, a search for "ZZ0" finds it. A new station's card
// is then numbered 000001, not the 000077 held in item 123.
TEST_F(CallSearch, emptyLog_numbersTheCardOne_andFindsThePlaceholder) {
    makeLog({{"ZZ0DMY", "2000/01/01"}});
    Form1& f = browse();
    cardSearch("ZZ0");
    EXPECT_EQ(hitLines(), QStringList{"001-000001--01/01"});
    EXPECT_EQ(M().iRECCNT, 1);

    browse();
    cardSearch("JA1NEW");
    EXPECT_EQ(f.Text6.Text(), "000001");
    EXPECT_EQ(f.Label112.Caption(), "000001");
}

}  // namespace
