// The contact's free-text fields: Enter formats a box and moves the focus on.
#include "app/programs.h"
#include "mainwin/form1.h"
#include "entry_panel_fixture.h"
#include "program_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

class ContactFields : public entry_testing::EntryPanelTest {
};

TEST_F(ContactFields, postalCodeEnter_insertsTheDash_andMovesToQth1) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "123-4567"}, {"123-4567", "123-4567"}, {"  ", "  "}, {"", ""},
        // Any other code stays as typed: cut and joined it would repeat or lose what was typed.
        {"abc", "abc"}, {"12", "12"}, {"123456", "123456"}, {"123-45", "123-45"}};
    for (const auto& [typed, after] : cases) {
        Form1& f = panel();
        typeAndEnter(f.Text32, typed);
        EXPECT_EQ(f.Text32.Text(), after) << typed;
        EXPECT_EQ(f.Text33.BackColor(), 0xFFFFFFu) << typed;
    }
}

// The box holds the field's eight bytes: full-width digits and "－" go in half-width as typed (four
// full-width digits would fill it), and a code whose dashed form would not fit is told and left
// as typed, never cut by the box.
TEST_F(ContactFields, postalCodeEnter_foldsFullWidthDigits_andRefusesACodeTooLong) {
    const struct {
        const char* typed;
        const char* after;
        bool refused;
    } cases[] = {{"１２３４５６７", "123-4567", false}, {"１２３－４５６７", "123-4567", false}, {"123456あ", "123456あ", true}};
    svc.dialogs.autoAnswerOk = true;
    for (const auto& c : cases) {
        Form1& f = panel();
        const size_t told = svc.dialogs.shown().size();
        typeAndEnter(f.Text32, c.typed);
        EXPECT_EQ(f.Text32.Text(), c.after) << c.typed;
        ASSERT_EQ(svc.dialogs.shown().size(), told + (c.refused ? 1 : 0)) << c.typed;
        EXPECT_EQ(f.Text32.hasFocus(), c.refused) << c.typed;
        if (c.refused) EXPECT_EQ(svc.dialogs.shown().back().title, " 郵便番号");
    }
}

TEST_F(ContactFields, callCorrectionEnter_fillsTheCallBoxes) {
    struct Case {
        const char* typed;
        const char* searchBox;
        const char* correction;
        const char* boxes;  // the six call boxes, "." for an empty one
        bool banner;
    };
    const Case cases[] = {
        {"zz0pqr", "ZZ0PQR", "ZZ0PQR", "ZZ0PQR", false},
        {"*ZZ0PQR", "ZZ0PQR", "*ZZ0PQR", "ZZ0PQR", true},  // a call of the deleted-records file
        {"ZZ0PQ/1", "ZZ0PQ/1", "ZZ0PQ/1", "ZZ0PQ.", false},
        {"ZZ0PQR1", "ZZ0PQR1", "ZZ0PQR1", "ZZ0PQR", false},
        {"　zz1abd", "ZZ1ABD", "ZZ1ABD", "ZZ1ABD", false},  // full-width blanks are trimmed too
        {" ZZ1ABD　", "ZZ1ABD", "ZZ1ABD", "ZZ1ABD", false},
    };
    for (const Case& c : cases) {
        Form1& f = panel();
        typeAndEnter(f.Text35, c.typed);
        EXPECT_EQ(f.Text12.Text(), c.searchBox) << c.typed;
        EXPECT_EQ(f.Text35.Text(), c.correction) << c.typed;
        QString boxes;
        for (ui::Label* b : {&f.Label84, &f.Label85, &f.Label86, &f.Label87, &f.Label88, &f.Label89})
            boxes += b->Caption().isEmpty() ? QStringLiteral(".") : b->Caption();
        EXPECT_EQ(boxes, c.boxes) << c.typed;
        EXPECT_EQ(f.Label65.Visible(), c.banner) << c.typed;
        EXPECT_EQ(f.Label65.Caption(), c.banner ? QStringLiteral("削除ファイル") : QString()) << c.typed;
        EXPECT_EQ(f.Text36.BackColor(), 0x0FFFFFu) << c.typed;
    }
}

TEST_F(ContactFields, callCorrection_keepsTheTypedCallForTheListSearch_andGridLocatorFollowsThePostalFrame) {
    Form1& f = panel();
    typeAndEnter(f.Text35, "ja1abc");
    EXPECT_EQ(program->module1.sKEYCALL, "ja1abc") << "kept as typed, before the upper case";
    program->module1.sWKG = QStringLiteral("OK");
    typeAndEnter(f.Text37, "pm95");
    EXPECT_EQ(f.Text37.Text(), "pm95") << "the postal frame's OK leaves the locator as typed";
    program->module1.sWKG.clear();
    typeAndEnter(f.Text37, "pm95");
    EXPECT_EQ(f.Text37.Text(), "PM95");
}

TEST_F(ContactFields, emptyPanelName_becomesTheNoNameMark_andLeavesTheOtherBoxes) {
    for (const char* typed : {"", " ", "　", " 　 "}) {
        Form1& f = panel();
        f.Text33.setText(QStringLiteral("Tokyo"));
        typeAndEnter(f.Text41, typed);
        // Both boxes hold the name field whole, the mark too.
        EXPECT_EQ(f.Text40.Text(), "NoNeme") << typed;
        EXPECT_EQ(f.Text41.Text(), "NoNeme") << typed;
        EXPECT_EQ(f.Text33.Text(), "Tokyo") << typed;
    }
}

TEST_F(ContactFields, panelName_isTrimmedOfFullWidthBlanks) {
    Form1& f = panel();
    typeAndEnter(f.Text41, "　花子　");
    EXPECT_EQ(f.Text40.Text(), "花子");
    EXPECT_EQ(f.Text41.Text(), "花子");
}

TEST_F(ContactFields, memo2Enter_inANewCard_focusesQslSave) {
    Form1& f = panel();
    program->module1.sMODE = QStringLiteral("HK");
    f.showCallBoxes(QStringLiteral("ZZ1ABC"));  // the call searched: a card to issue
    typeAndEnter(f.Text39, "memo");
    EXPECT_TRUE(f.Command2.Enabled());
    EXPECT_FALSE(f.Command14.Visible());
    program->module1.sMODE = QStringLiteral("ST");
    typeAndEnter(f.Text39, "memo");
    EXPECT_EQ(f.Command14.Caption(), " Yes/No ");
}

}  // namespace
