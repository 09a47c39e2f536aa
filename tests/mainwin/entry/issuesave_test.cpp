// Issuing a card from its start to the saved record: the log file, the last card number, the
// count and both settings files, for a log with records and for an empty log's placeholder.
#include "card_log_fixture.h"
#include "mainwin/entry/form22.h"
#include "mainwin/entry/form6.h"
#include "platform/text/vbdate.h"
#include "store/logfile.h"
#include "store/settings.h"

#include <array>

using namespace plovane;
using testing_support::Contact;

namespace {

class IssueSave : public testing_support::CardLog {
protected:
    void SetUp() override {
        CardLog::SetUp();
        svc.clock.now = plat::text::DateSerial(2026, 12, 14) + plat::text::TimeSerial(5, 20, 0);
        M().sQSLI[123] = QStringLiteral("000057");
        M().sVER = QStringLiteral("Ver 5.00");
        makeFolder(QStringLiteral("PLOVANE"));
    }

    // The log in the tables and in its file, record n being contacts[n - 1].
    void logOnDisk(const std::vector<Contact>& contacts) {
        makeLog(contacts);
        for (int n = 1; n <= int(contacts.size()); ++n)
            ASSERT_TRUE(LogFile(logFilePath(M())).write(n, record(contacts[size_t(n - 1)], n)));
    }

    // The new-card road as the user walks it, up to the save window's "保存".
    void issueCard(const char* call) {
        Form1& f = browse();
        ASSERT_TRUE(input->click(f.Command5));
        auto* prompt = static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6")));
        ASSERT_NE(prompt, nullptr);
        typeAndEnter(prompt->Text1, QString::fromUtf8(call));
        input->key(f.Text12, ui::vbKeyReturn);
        ASSERT_TRUE(input->mouseDown(f.Check10));  // route "D"
        typeAndEnter(f.Text38, QStringLiteral("first QSO"));
        ASSERT_TRUE(input->click(f.Command2));
        auto* save = static_cast<Form22*>(program->loadedForm(QStringLiteral("Form22")));
        ASSERT_TRUE(save && save->Visible());
        EXPECT_EQ(save->Label4.Caption(), QString::fromUtf8(call).toUpper() + QStringLiteral(" 局"));
        ASSERT_TRUE(input->click(save->Command1));
    }

    std::array<QString, 201> stationFile() {
        std::array<QString, 201> items;
        readSettingsFile(stationFilePath(M()), items, kStationItems);
        return items;
    }
};

TEST_F(IssueSave, newCard_isAppendedWithTheNextCardNumber_andTheSettingsAreWritten) {
    logOnDisk(std::vector<Contact>(10, Contact{"JA1AAA"}));
    issueCard("zz1abc");

    const LogFile log(logFilePath(M()));
    ASSERT_EQ(log.count(), 11);
    const QslRec r = log.read(11);
    EXPECT_EQ(trimmedField(r.CALL), "ZZ1ABC");
    EXPECT_EQ(r.CARDNO, "000058");
    EXPECT_EQ(trimmedField(r.DATE), "2026/12/14");  // stamped by "QSL保存"
    EXPECT_EQ(trimmedField(r.TIME), "05:20J");
    EXPECT_EQ(trimmedField(r.MEMO1), "first QSO");
    EXPECT_EQ(r.FLAGS.right(1), "I") << "the save marks the card for delivery by internet";
    EXPECT_EQ(trimmedField(log.read(10).CALL), "JA1AAA") << "the records before stay";

    EXPECT_EQ(M().iRECCNT, 11);
    EXPECT_EQ(M().sQSLI[123], "000058");
    const auto station = stationFile();
    EXPECT_EQ(station[10], " 11");
    EXPECT_EQ(station[123], "000058");
    std::array<QString, 21> set;
    ASSERT_TRUE(readSettingsFile(settingsFilePath(M()), set, kQslsetItems));
    EXPECT_EQ(set[19], "000011");
    EXPECT_EQ(set[18], "Ver 5.00");

    Form1& f = f1();
    EXPECT_EQ(f.HScroll2.Value(), 11);
    EXPECT_EQ(f.Text12.Text(), "ZZ1ABC");
    EXPECT_EQ(f.Label112.Caption(), "000058");
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_EQ(f.Command5.Caption(), "QSL発行");
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr);
}

TEST_F(IssueSave, firstCard_takesThePlaceholdersPlace_andTheStationFileKeepsItsNumber) {
    logOnDisk({Contact{"ZZ0DMY"}});
    issueCard("ZZ1ABC");

    const LogFile log(logFilePath(M()));
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(trimmedField(log.read(1).CALL), "ZZ1ABC");
    EXPECT_EQ(log.read(1).CARDNO, "000001");
    EXPECT_EQ(M().iRECCNT, 1);
    EXPECT_EQ(stationFile()[123], "000001") << "a number once issued is never handed out again";
    EXPECT_EQ(f1().Text12.Text(), "ZZ1ABC");
}

TEST_F(IssueSave, logThatCannotBeWritten_keepsTheCountAndTheCardNumber_andSaysSo) {
    makeLog(std::vector<Contact>(10, Contact{"JA1AAA"}));  // no file on disk
    svc.dialogs.queueAnswer(ui::vbOK);
    issueCard("ZZ1ABC");
    EXPECT_EQ(M().iRECCNT, 10);
    EXPECT_EQ(M().sQSLI[123], "000057");
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().title, "QSL保存");
}

TEST_F(IssueSave, saveWindow_afterTheEntryWasLeft_savesNothing) {
    logOnDisk(std::vector<Contact>(3, Contact{"JA1AAA"}));
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    auto* prompt = static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6")));
    typeAndEnter(prompt->Text1, QStringLiteral("ZZ1ABC"));
    input->key(f.Text12, ui::vbKeyReturn);
    typeAndEnter(f.Text38, QStringLiteral("memo"));
    ASSERT_TRUE(input->click(f.Command2));
    M().sMODE = QStringLiteral("F0");  // the entry ended elsewhere while the window stayed open
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    EXPECT_EQ(LogFile(logFilePath(M())).count(), 3);
    EXPECT_EQ(M().sQSLI[123], "000057");
}

TEST_F(IssueSave, swapButton_leavesOneOfSaveAndCancelUsable) {
    Form22& w = form<Form22>();
    w.Show();
    const std::array<std::pair<bool, bool>, 3> after = {{{false, true}, {true, false}, {false, true}}};
    for (const auto& [save, cancel] : after) {
        ASSERT_TRUE(input->click(w.Command3));
        EXPECT_EQ(w.Command1.Enabled(), save);
        EXPECT_EQ(w.Command2.Enabled(), cancel);
    }
}

TEST_F(IssueSave, listWindowItems_areSetFromTheFiveHundredthRecordOn) {
    struct Case {
        int before;
        const char* listSize;  // QSLSET item 5 afterwards
        const char* loadFrom;  // item 10
        const char* loadTo;    // item 11
    };
    const Case cases[] = {{498, "old", "old", "old"}, {499, "500", "0", " 500"}, {500, "500", "1", " 501"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TearDown();
        SetUp();
        for (int item : {5, 10, 11}) M().sQSLSET[size_t(item)] = QStringLiteral("old");
        logOnDisk(std::vector<Contact>(size_t(c.before), Contact{"JA1AAA"}));
        issueCard("ZZ1ABC");
        EXPECT_EQ(M().sQSLSET[5], c.listSize);
        EXPECT_EQ(M().sQSLSET[10], c.loadFrom);
        EXPECT_EQ(M().sQSLSET[11], c.loadTo);
    }
}

TEST_F(IssueSave, cardOfAUtcContact_isStampedWithTheUtcDateAndTime) {
    logOnDisk(std::vector<Contact>(2, Contact{"JA1AAA"}));
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    typeAndEnter(static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6")))->Text1, QStringLiteral("ZZ1ABC"));
    input->key(f.Text12, ui::vbKeyReturn);
    typeAndEnter(f.Text38, QStringLiteral("memo"));
    f.Check4.setValue(ui::vbChecked);
    f.Check3.setValue(ui::vbUnchecked);
    ASSERT_TRUE(input->click(f.Command2));
    EXPECT_EQ(f.Text28.Text(), "26/12/13") << "05:20 local is 20:20 UTC of the day before";
    EXPECT_EQ(f.Text29.Text(), "20:20");
    ASSERT_TRUE(input->click(form<Form22>().Command1));
    EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).TIME), "20:20U");
}

TEST_F(IssueSave, cancel_writesNothing_andShowsTheNewestRecord) {
    logOnDisk({Contact{"JA1AAA"}, Contact{"JA2BBB"}});
    Form1& f = browse();
    ASSERT_TRUE(input->click(f.Command5));
    typeAndEnter(static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6")))->Text1, QStringLiteral("ZZ1ABC"));
    input->key(f.Text12, ui::vbKeyReturn);
    typeAndEnter(f.Text38, QStringLiteral("memo"));
    ASSERT_TRUE(input->click(f.Command2));
    ASSERT_TRUE(input->click(form<Form22>().Command2));
    EXPECT_EQ(LogFile(logFilePath(M())).count(), 2);
    EXPECT_EQ(M().sQSLI[123], "000057");
    EXPECT_EQ(f.Text12.Text(), "JA2BBB");
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr);
}

}  // namespace
