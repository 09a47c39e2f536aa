// "訂正/保存" writing the record shown back under its number after its question, and the entry
// cancel returning to the record kept when the entry began.
#include "browsing_fixture.h"
#include "store/logfile.h"
#include "store/settings.h"

#include <array>

using namespace plovane;
using testing_support::Contact;

namespace {

const std::vector<Contact> kLog{{"JA1AAA"}, {"JA1BBB"}, {"JA1CCC"}, {"JA1DDD"}, {"JA1EEE"}, {"JR2BBB"}};

class CorrectionSave : public testing_support::BrowsingLog {
protected:
    void SetUp() override {
        BrowsingLog::SetUp();
        makeFolder(QStringLiteral("PLOVANE"));
        makeLog(kLog);
        for (int n = 1; n <= int(kLog.size()); ++n) ASSERT_TRUE(LogFile(logFilePath(M())).write(n, record(kLog[size_t(n - 1)], n)));
    }
    // A field of the shown record changed, with "訂正/保存" offered as the correcting entries do.
    Form1& corrected(int n) {
        Form1& f = onRecord(n);
        f.Text33.setText(QStringLiteral("東京都"));
        f.Command14.setVisible(true);
        return f;
    }
    // Record n as the log file holds it, each field trimmed.
    QslRec onDisk(int n) {
        QslRec r = LogFile(logFilePath(M())).read(n);
        for (QString* field : {&r.CALL, &r.NAME, &r.CARDNO, &r.QTH1, &r.MEMO1}) *field = trimmedField(*field);
        return r;
    }
    QString stationItem(int n) {
        std::array<QString, 201> items;
        readSettingsFile(stationFilePath(M()), items, kStationItems);
        return items[size_t(n)];
    }
    void saveAnswering(int answer) {
        svc.dialogs.queueAnswer(answer);
        ASSERT_TRUE(input->click(f1().Command14));
    }
};

TEST_F(CorrectionSave, yes_writesTheRecordInPlace_asksByItsNumberAndCall) {
    Form1& f = corrected(3);
    M().sQSLI[114] = QStringLiteral("000003");
    saveAnswering(ui::vbYes);
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, "  RecodNo 000003 訂正保存しますか？");
    EXPECT_EQ(box.prompt, "JA1CCC 局を訂正保存しますか？ はい(Y) / いいえ(N) ");
    EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion);

    EXPECT_EQ(onDisk(3).QTH1, "東京都");
    EXPECT_EQ(onDisk(3).NAME, "Taro") << "no delete mark";
    EXPECT_EQ(onDisk(3).CARDNO, "000003");
    EXPECT_EQ(form<Form8>().MSHFlexGrid2.TextMatrix(3, QslCol::QTH1), "東京都");
    EXPECT_EQ(onDisk(2).QTH1, "");
    EXPECT_EQ(M().iRECCNT, 6);
    EXPECT_EQ(M().sQSLI[123], "000077");
    EXPECT_EQ(M().sOWNCALL, "ZZ0XYZ");
    EXPECT_EQ(M().sMODE, "TT");
    EXPECT_EQ(M().sMODE2, "11");
    EXPECT_EQ(stationItem(114), "000003") << "the station file is written whole";
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_FALSE(f.Command24.Enabled());
    EXPECT_FALSE(f.Label21.Visible());
    EXPECT_TRUE(f.Command5.Enabled());
    EXPECT_EQ(program->focused(), &f.Command5);
}

TEST_F(CorrectionSave, yes_writesTheRecordTheNumberBoxNames) {
    Form1& f = corrected(3);
    f.Text43.setText(QStringLiteral("000005"));
    saveAnswering(ui::vbYes);
    EXPECT_EQ(onDisk(5).CALL, "JA1CCC");
    EXPECT_EQ(onDisk(5).QTH1, "東京都");
    EXPECT_EQ(onDisk(3).QTH1, "");
}

TEST_F(CorrectionSave, numberBoxNamingNoRecord_writesNothing_andSaysSo) {
    for (const char* number : {"", "000009"}) {
        Form1& f = corrected(3);
        f.Text43.setText(QString::fromUtf8(number));
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f.Command14));
        EXPECT_EQ(svc.dialogs.shown().back().title, "訂正保存") << number;
        EXPECT_EQ(onDisk(3).QTH1, "");
    }
}

TEST_F(CorrectionSave, no_writesNoRecord_endsTheCorrection_andKeepsWhatWasTyped) {
    Form1& f = corrected(6);
    ASSERT_TRUE(input->mouseDown(f.Command11));  // search-and-correct: the shown record is the only hit
    f.Text33.setText(QStringLiteral("東京都"));
    f.Text12.setText(QStringLiteral("JR2BBX"));
    f.Check8.setValue(ui::vbChecked);
    f.Check1.setValue(ui::vbUnchecked);
    M().sQSLI[114] = QStringLiteral("000006");
    saveAnswering(ui::vbNo);
    EXPECT_EQ(onDisk(6).QTH1, "");
    EXPECT_EQ(stationItem(114), "000006");
    EXPECT_EQ(f.Text33.Text(), "東京都");
    EXPECT_EQ(f.Text12.Text(), "JR2BBB") << "the call of the record shown, not of the last row the scan read";
    EXPECT_EQ(f.Check1.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check8.Value(), ui::vbUnchecked);
    EXPECT_TRUE(f.Command11.Enabled());
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_EQ(f.HScroll2.Value(), 6);
    EXPECT_EQ(M().sMODE, "SK");
}

TEST_F(CorrectionSave, shortCall_onlyBeeps) {
    Form1& f = corrected(3);
    f.Label88.setCaption(QStringLiteral(" "));
    ASSERT_TRUE(input->click(f.Command14));
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.beeper.count, 2);
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_FALSE(svc.pointer.busy);
}

class EntryCancel : public CorrectionSave {
protected:
    // The call-box search begun on record n, a call typed: the cancel is offered.
    Form1& searchingFrom(int n, const char* kept) {
        Form1& f = onRecord(n);
        M().sQSLI[114] = QString::fromUtf8(kept);
        EXPECT_TRUE(input->mouseDown(f.Label84));
        EXPECT_TRUE(input->typeText(f.Text12, QStringLiteral("JA9")));
        return f;
    }
    void cancel() { ASSERT_TRUE(input->mouseDown(f1().Command24)); }
};

TEST_F(EntryCancel, returnsToTheKeptRecord_inBrowse) {
    Form1& f = searchingFrom(3, "3");
    M().sMODE2 = QStringLiteral("BB");
    cancel();
    EXPECT_EQ(M().sMODE, "");
    EXPECT_EQ(M().sMODE2, "");
    EXPECT_EQ(M().iRECNO, 3);
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
    EXPECT_EQ(f.Text6.Text(), "000003") << "the record's own card number";
    EXPECT_EQ(f.Text43.Text(), "000003");
    EXPECT_EQ(f.Label33.Caption(), "3");
    EXPECT_EQ(f.HScroll2.Value(), 3);
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_FALSE(f.HScroll1.Enabled());
    EXPECT_EQ(f.Label28.Caption(), " T     Recod No    E ");
    EXPECT_EQ(f.Label15.Caption(), "番号JP");
    EXPECT_TRUE(f.Option2.Visible() && f.Option3.Visible());
    for (ui::CommandButton* b : {&f.Command1, &f.Command3, &f.Command4, &f.Command5, &f.Command6, &f.Command11, &f.Command18,
                                 &f.Command26, &f.Command27, &f.Command28})
        EXPECT_TRUE(b->Enabled()) << b->name().toStdString();
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_FALSE(f.Command24.Enabled());
    EXPECT_FALSE(f.Command14.Visible());
    EXPECT_EQ(f.Command5.Caption(), "QSL発行");
    EXPECT_EQ(program->focused(), &f.Command5);
}

TEST_F(EntryCancel, keptRecordDifferentFromTheTag_isTheOneShown) {
    Form1& f = searchingFrom(3, "000005");
    cancel();
    EXPECT_EQ(M().iRECNO, 5);
    EXPECT_EQ(f.HScroll2.Value(), 5);
    EXPECT_EQ(f.Text12.Text(), "JA1EEE");
}

TEST_F(EntryCancel, tagWithoutANumber_stillShowsTheKeptRecord) {
    Form1& f = searchingFrom(3, "3");
    f.Tag = QString();
    cancel();
    EXPECT_EQ(M().iRECNO, 3);
    EXPECT_EQ(f.Text12.Text(), "JA1CCC") << "not the call typed into the emptied card";
}

TEST_F(EntryCancel, keptRecordOutsideTheLog_leavesTheBrowserOnTheTagRecord) {
    Form1& f = searchingFrom(3, "40");
    cancel();
    EXPECT_EQ(M().iRECNO, 3);
    EXPECT_EQ(f.HScroll2.Value(), 3);
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
}

}  // namespace
