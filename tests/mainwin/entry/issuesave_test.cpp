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
    // "新規発行" on the browsed card, the call typed into the prompt and searched.
    Form1& newCardFor(const char* call) {
        Form1& f = browse();
        EXPECT_TRUE(input->click(f.Command5));
        auto* prompt = static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6")));
        EXPECT_NE(prompt, nullptr);
        if (prompt) typeAndEnter(prompt->Text1, QString::fromUtf8(call));
        input->key(f.Text12, ui::vbKeyReturn);
        return f;
    }
    // The card appended by "保存": the call, the next card number, today's date and the memo typed.
    static void expectNewCard(const QslRec& r, const char* call, const char* memo) {
        EXPECT_EQ(trimmedField(r.CALL), call);
        EXPECT_EQ(r.CARDNO, "000058");
        EXPECT_EQ(trimmedField(r.DATE), "2026/12/14");
        EXPECT_EQ(trimmedField(r.MEMO1), memo);
    }
    void issueCard(const char* call) {
        Form1& f = newCardFor(call);
        ASSERT_TRUE(input->mouseDown(f.Check10));  // route "D"
        typeAndEnter(f.Text38, QStringLiteral("first QSO"));
        storeThroughSaveWindow(f, call);
    }
    // "QSL保存" and the save window's "保存", the window naming the call.
    void storeThroughSaveWindow(Form1& f, const char* call) {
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

TEST_F(IssueSave, saveWindow_afterTheCardLeftTheWindow_savesNothing) {
    logOnDisk(std::vector<Contact>(3, Contact{"JA1AAA"}));
    Form1& f = newCardFor("ZZ1ABC");
    typeAndEnter(f.Text38, QStringLiteral("memo"));
    ASSERT_TRUE(input->click(f.Command2));
    svc.dialogs.queueAnswer(ui::vbYes);  // the memo typed on the card issued is given up
    ASSERT_TRUE(input->mouseDown(f.Text12));  // a new search begins: the window closes with the card
    EXPECT_FALSE(program->isLoaded("Form22"));
    form<Form22>().Show();  // a press that arrives all the same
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
    Form1& f = newCardFor("ZZ1ABC");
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
    Form1& f = newCardFor("ZZ1ABC");
    typeAndEnter(f.Text38, QStringLiteral("memo"));
    ASSERT_TRUE(input->click(f.Command2));
    ASSERT_TRUE(input->click(form<Form22>().Command2));
    EXPECT_EQ(LogFile(logFilePath(M())).count(), 2);
    EXPECT_EQ(M().sQSLI[123], "000057");
    EXPECT_EQ(f.Text12.Text(), "JA2BBB");
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr);
}

// The plain search road: a press in the call box, a call worked before, the Enters that enable
// "QSL保存": the card found is saved as a new record with the next card number.
TEST_F(IssueSave, cardFoundByTheCallBoxSearch_isAppendedWithTheNextCardNumber) {
    logOnDisk({Contact{"JA1AAA"}, Contact{"JA2BBB"}, Contact{"JA1AAA", "2025/01/02"}});
    Form1& f = browse();
    cardSearch("ja2bbb");
    ASSERT_EQ(M().sMODE, "CR");
    typeAndEnter(f.Text38, QStringLiteral("second QSO"));
    input->key(f.Text29, ui::vbKeyReturn);
    input->key(f.Text40, ui::vbKeyReturn);
    ASSERT_TRUE(f.Command2.Enabled());
    storeThroughSaveWindow(f, "JA2BBB");

    const LogFile log(logFilePath(M()));
    ASSERT_EQ(log.count(), 4);
    const QslRec r = log.read(4);
    expectNewCard(r, "JA2BBB", "second QSO");
    EXPECT_EQ(trimmedField(log.read(2).MEMO1), "") << "the earlier contact stays as it was";
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(M().sQSLI[123], "000058");
    EXPECT_EQ(stationFile()[123], "000058");
}

// A hit picked and then stamped by "QSL保存" is a new card: no correction of the hit's record is
// offered any more, neither after the stamp nor by the Enters that offer one on a hit shown, and
// the save window's "保存" appends the card, the hit's record left byte for byte as it was.
TEST_F(IssueSave, hitStampedAsANewCard_offersNoCorrection_andIsAppended) {
    logOnDisk({Contact{"JA1AAA"}, Contact{"JA2BBB", "2018/06/02"}, Contact{"JA1AAA"}, Contact{"JA2BBB", "2024/01/02"}});
    Form1& f = browse();
    cardSearch("ja2bbb");
    ASSERT_EQ(hitLines().size(), 2);
    ASSERT_TRUE(input->pick(form<Form5>().List1, 1));
    ASSERT_EQ(f.Text43.Text(), "000002");
    ASSERT_TRUE(f.Command14.Visible()) << "the hit picked can be corrected";
    const QslRec before = LogFile(logFilePath(M())).read(2);
    typeAndEnter(f.Text38, QStringLiteral("new QSO"));
    ASSERT_TRUE(input->click(f.Command2));
    auto* save = static_cast<Form22*>(program->loadedForm(QStringLiteral("Form22")));
    ASSERT_TRUE(save && save->Visible());
    EXPECT_FALSE(f.Command14.Visible()) << "a new card is no correction";
    for (ui::TextBox* box : {&f.Text29, &f.Text38}) {
        input->key(*box, ui::vbKeyReturn);
        EXPECT_FALSE(f.Command14.Visible()) << box->name().toStdString();
    }
    EXPECT_FALSE(input->click(f.Command14));
    const size_t boxes = svc.dialogs.shown().size();
    ASSERT_TRUE(input->click(save->Command1));
    EXPECT_EQ(svc.dialogs.shown().size(), boxes) << "no message: the card is on screen";

    const LogFile log(logFilePath(M()));
    ASSERT_EQ(log.count(), 5);
    EXPECT_EQ(log.read(2), before);
    const QslRec r = log.read(5);
    expectNewCard(r, "JA2BBB", "new QSO");
}

// The entry panel's name typed over a browsed record starts a new contact with that station
// (today, now, no address): "QSL保存" stores it as a new record, the browsed record left as it was.
TEST_F(IssueSave, newContactStartedByThePanelName_overABrowsedRecord_isAppended) {
    logOnDisk({Contact{"JA1AAA"}, Contact{"JA2BBB", "2018/06/02"}});
    Form1& f = browse();
    const QslRec before = LogFile(logFilePath(M())).read(2);
    ASSERT_TRUE(input->mouseDown(f.Text41));
    typeAndEnter(f.Text41, QStringLiteral("Ken"));
    typeAndEnter(f.Text38, QStringLiteral("again"));
    ASSERT_TRUE(f.Command2.Enabled()) << "the new contact has a save";
    storeThroughSaveWindow(f, "JA2BBB");

    const LogFile log(logFilePath(M()));
    ASSERT_EQ(log.count(), 3);
    EXPECT_EQ(log.read(2), before);
    const QslRec r = log.read(3);
    expectNewCard(r, "JA2BBB", "again");
    EXPECT_EQ(trimmedField(r.NAME), "Ken");
}

// A contact without a card is stored as "CardNO", uses up no number and reads back as saved.
TEST_F(IssueSave, noCardContact_usesUpNoCardNumber_andIsBrowsedAsSaved) {
    struct Case { std::vector<Contact> log; int recno; const char* lastCard; };
    const Case cases[] = {{std::vector<Contact>(3, Contact{"JA1AAA"}), 4, "000057"}, {{Contact{"ZZ0DMY"}}, 1, "000057"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recno);
        TearDown();
        SetUp();
        logOnDisk(c.log);
        Form1& f = newCardFor("ZZ1ABC");
        typeAndEnter(f.Text38, QStringLiteral("memo"));
        ASSERT_TRUE(input->mouseDown(f.Check8));
        ASSERT_TRUE(input->click(f.Command2));
        EXPECT_EQ(f.Text6.Text(), "CardNO");
        EXPECT_EQ(f.Label112.Caption(), "CardNO");
        ASSERT_TRUE(input->click(form<Form22>().Command1));

        const QslRec r = LogFile(logFilePath(M())).read(c.recno);
        EXPECT_EQ(r.CARDNO, "CardNO");
        EXPECT_EQ(r.FLAGS.mid(1, 1), "N");
        EXPECT_EQ(M().sQSLI[123], c.lastCard) << "no number is used up";
        EXPECT_EQ(f.Text6.Text(), "CardNO");
        EXPECT_EQ(f.Check8.Value(), ui::vbChecked) << "the saved record is shown without a card";
        f.HScroll2.setValue(1);
        f.HScroll2.setValue(c.recno);
        if (c.recno > 1) {
            EXPECT_EQ(f.Check8.Value(), ui::vbChecked) << "browsed again, the record shows as saved";
            EXPECT_EQ(f.Label112.Caption(), "CardNO");
        }
    }
}

// A new card is dated today, century and all, whatever record the window showed before.
TEST_F(IssueSave, newCardDate_isTodaysWholeDate) {
    struct Case { std::vector<Contact> log; int recno; };
    const Case cases[] = {{{Contact{"ZZ0DMY", ""}}, 1}, {{Contact{"JA1AAA", "1999/05/03"}}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recno);
        TearDown();
        SetUp();
        logOnDisk(c.log);
        issueCard("ZZ1ABC");
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(c.recno).DATE), "2026/12/14");
    }
}

// A last card number damaged in the station file gives a six-digit number, never an overflow; one
// past the six digits leaves none to give, and the card is not stamped.
TEST_F(IssueSave, damagedLastCardNumber_givesASixDigitCardNumber) {
    const std::pair<const char*, const char*> cases[] = {{"-1E30", "000001"}, {"abc", "000001"}, {" 41", "000042"}};
    for (const auto& [stored, next] : cases) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        M().sQSLI[123] = QString::fromUtf8(stored);
        logOnDisk(std::vector<Contact>(2, Contact{"JA1AAA"}));
        issueCard("ZZ1ABC");
        EXPECT_EQ(LogFile(logFilePath(M())).read(3).CARDNO, next);
    }
    TearDown();
    SetUp();
    M().sQSLI[123] = QStringLiteral("1E30");
    logOnDisk(std::vector<Contact>(2, Contact{"JA1AAA"}));
    const int before = LogFile(logFilePath(M())).count();
    Form1& f = newCardFor("ZZ1ABC");
    ASSERT_TRUE(input->mouseDown(f.Check10));
    typeAndEnter(f.Text38, QStringLiteral("first QSO"));
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f.Command2));
    EXPECT_FALSE(program->isLoaded("Form22"));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "カード番号が上限（999999）に達しています。新しいカード番号を付けられません。");
    EXPECT_EQ(LogFile(logFilePath(M())).count(), before);
}

}  // namespace

// A settings file that could not be written keeps its older count. The view switch ("画大/小")
// does not take that count back over the run's: the next card goes after the one saved before.
TEST_F(IssueSave, viewSwitchAfterASettingsFileLeftBehind_nextCardGoesAfterTheLastOne) {
    Module1& m = M();
    m.sAPPDIR = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    m.sPFDIR = QStringLiteral("C:\\Program Files (x86)\\");
    m.sTMPDIR = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
    m.sBITS = QStringLiteral("64");
    rebuildStationFileNames(m);
    makeFile(QStringLiteral("Program Files (x86)/QSLTMP/kousin.jpg"));
    makeFolder(QStringLiteral("Program Files (x86)/PLOVANE"));
    logOnDisk(std::vector<Contact>(10, Contact{"JA1AAA"}));
    m.sQSLSET[1] = m.sOWNCALL;
    m.sQSLSET[19] = QStringLiteral("000010");
    ASSERT_TRUE(writeSettingsFile(settingsFilePath(m), m.sQSLSET, kQslsetItems));
    const QString settings = QStringLiteral("Program Files (x86)/PLOVANE/QSLSET.ini");
    const QByteArray older = contents(settings);

    // The write of the settings file fails (a folder stands in its way); the card is saved.
    ASSERT_TRUE(QFile::remove(host(settings)));
    makeFolder(settings);
    svc.dialogs.queueAnswer(ui::vbOK);
    issueCard("zz1abc");
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "設定ファイルに書き込めませんでした。カードは保存されています。");
    ASSERT_EQ(m.iRECCNT, 11);
    // The disk keeps the older file, as a full disk does.
    ASSERT_TRUE(QDir(host(settings)).removeRecursively());
    makeFile(settings, older);

    svc.dialogs.autoAnswerOk = true;  // this station has no design pictures, which each view names
    ASSERT_TRUE(input->click(f1().Command1));  // the large view
    ASSERT_TRUE(input->click(f1().Command1));  // and back
    svc.dialogs.autoAnswerOk = false;
    EXPECT_EQ(m.iRECCNT, 11);
    issueCard("zz2abc");

    const LogFile log(logFilePath(m));
    ASSERT_EQ(log.count(), 12);
    EXPECT_EQ(trimmedField(log.read(11).CALL), "ZZ1ABC");
    EXPECT_EQ(trimmedField(log.read(12).CALL), "ZZ2ABC");
    EXPECT_EQ(log.read(12).CARDNO, "000059");
}
