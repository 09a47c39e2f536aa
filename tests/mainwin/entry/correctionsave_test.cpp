// "訂正/保存" writing the record shown back under its number after its question, and the entry
// cancel returning to the record kept when the entry began.
#include "browsing_fixture.h"
#include "mainwin/entry/form22.h"
#include "mainwin/entry/form6.h"
#include "platform/fs/drives.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <functional>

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
    // Record n back as the log was made, in the tables and the file.
    void restore(int n) {
        const QslRec r = record(kLog[size_t(n - 1)], n);
        for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) setTableRow(*t, n, rowFromRecord(r, n));
        ASSERT_TRUE(LogFile(logFilePath(M())).write(n, r));
    }
    QByteArray logBytes() {
        QFile file(plat::fs::hostPath(logFilePath(M())));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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

// The record-number box can hold another number than the card's record (the count, a hit number,
// a number typed and not confirmed, nothing): the save writes the record the card shows, to its
// own number, and asks by that number.
TEST_F(CorrectionSave, yes_writesTheRecordShown_whateverTheNumberBoxHolds) {
    for (const char* number : {"000005", "000006", "", "000009", "2"}) {
        Form1& f = corrected(3);
        f.Text43.setText(QString::fromUtf8(number));
        saveAnswering(ui::vbYes);
        EXPECT_EQ(svc.dialogs.shown().back().title, "  RecodNo 000003 訂正保存しますか？") << number;
        EXPECT_EQ(onDisk(3).QTH1, "東京都") << number;
        for (int other : {2, 5, 6}) {
            EXPECT_EQ(onDisk(other).CALL, kLog[size_t(other - 1)].call) << number;
            EXPECT_EQ(onDisk(other).QTH1, "") << number;
        }
        EXPECT_EQ(f.Text43.Text(), "000003") << number;
        EXPECT_EQ(M().iRECNO, 3) << number;
        restore(3);
    }
}

TEST_F(CorrectionSave, no_writesNoRecord_endsTheCorrection_andKeepsWhatWasTyped) {
    Form1& f = corrected(6);
    // Search-and-correct: the shown record is the only hit, shown afresh once the QTH typed before
    // is given up at the question.
    svc.dialogs.queueAnswer(ui::vbYes);
    ASSERT_TRUE(input->mouseDown(f.Command11));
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

// The entry panel's record boxes take what their fields hold, counted in CP932 bytes; the save
// stores what they show, in the log file and in the log table alike.
TEST_F(CorrectionSave, recordBoxes_holdWhatTheirFieldsHold_andTheSaveStoresWhatTheyShow) {
    const QString kanji = QStringLiteral("漢");
    const struct {
        const char* box;
        QString typed, shown;
        QString QslRec::*field;
        int col;
    } cases[] = {
        {"Text33", QStringLiteral("茨城県かすみがうら市"), QStringLiteral("茨城県かすみがう"), &QslRec::QTH1, QslCol::QTH1},
        {"Text34", QStringLiteral("千代田一丁目"), QStringLiteral("千代田一丁"), &QslRec::QTH2, QslCol::QTH2},
        {"Text37", QStringLiteral("PM95AB12"), QStringLiteral("PM95AB12"), &QslRec::GL, QslCol::GL},
        {"Text38", kanji.repeated(25), kanji.repeated(20), &QslRec::MEMO1, QslCol::MEMO1},
        {"Text39", kanji.repeated(25), kanji.repeated(20), &QslRec::MEMO2, QslCol::MEMO2},
    };
    for (const auto& c : cases) {
        Form1& f = onRecord(3);
        auto& box = *static_cast<ui::TextBox*>(f.control(QString::fromUtf8(c.box)));
        box.setText(QString());
        ASSERT_TRUE(input->typeText(box, c.typed));
        EXPECT_EQ(box.Text(), c.shown) << c.box;
        f.Command14.setVisible(true);
        saveAnswering(ui::vbYes);
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).*c.field), c.shown) << c.box;
        EXPECT_EQ(trimmedField(form<Form8>().MSHFlexGrid2.TextMatrix(3, c.col)), c.shown) << c.box;
    }
}

// The station file written after the question, on Yes and on No alike: a write that fails is told.
// A call correction taken back (the box emptied and entered) gives the card its record's call in
// the call box and in the six call boxes the card prints alike; the save keeps that call.
TEST_F(CorrectionSave, callCorrectionTakenBack_showsTheRecordsCallInEveryCallBox) {
    Form1& f = onRecord(3);
    ASSERT_TRUE(input->mouseDown(f.Label19));
    ASSERT_TRUE(input->typeText(f.Text35, QStringLiteral("ja9qqq")));
    ASSERT_TRUE(input->key(f.Text35, ui::vbKeyReturn));
    ASSERT_EQ(f.Label86.Caption(), "9");
    ASSERT_TRUE(input->mouseDown(f.Label19));
    ASSERT_TRUE(input->key(f.Text35, ui::vbKeyReturn));
    QString boxes;
    for (ui::Label* b : {&f.Label84, &f.Label85, &f.Label86, &f.Label87, &f.Label88, &f.Label89}) boxes += b->Caption();
    EXPECT_EQ(f.Text12.Text(), "JA1CCC");
    EXPECT_EQ(boxes, "JA1CCC");
    EXPECT_EQ(M().sREC[QslCol::CALL], "JA1CCC");
    f.Text33.setText(QStringLiteral("東京都"));
    f.Command14.setVisible(true);
    saveAnswering(ui::vbYes);
    EXPECT_EQ(onDisk(3).CALL, "JA1CCC");
    EXPECT_EQ(onDisk(3).QTH1, "東京都");
}

TEST_F(CorrectionSave, stationFileThatCannotBeWritten_isTold_andTheRecordIsSaved) {
    makeFolder(QStringLiteral("PLOVANE/ZZ0XYZQSLI.ini"));  // a folder in the station file's place
    for (const int answer : {ui::vbYes, ui::vbNo}) {
        Form1& f = corrected(3);
        svc.dialogs.queueAnswer(answer);
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f.Command14));
        EXPECT_EQ(svc.dialogs.shown().back().prompt, "局設定ファイル C:\\PLOVANE\\ZZ0XYZQSLI.ini に書き込めませんでした。") << answer;
        EXPECT_EQ(svc.dialogs.shown().back().title, "訂正保存") << answer;
    }
    EXPECT_EQ(onDisk(3).QTH1, "東京都");
}

// A log file that cannot be written: the box says the correction was not saved, and the card keeps
// what was typed, not the record as it was; the table stays as it was, and so does the entry: the
// correction is still offered, the cancel and the mode as before the press.
TEST_F(CorrectionSave, logFileThatCannotBeWritten_isTold_andTheCardKeepsTheTyping) {
    Form1& f = corrected(3);
    M().sMODE = QStringLiteral("CR");
    f.Command24.setEnabled(true);
    const QByteArray before = logBytes();
    const QString path = plat::fs::hostPath(logFilePath(M()));
    ASSERT_TRUE(QFile::remove(path));
    makeFolder(QStringLiteral("PLOVANE/ZZ0XYZQSLD.dat"));  // a folder in the log file's place
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.autoAnswerOk = true;
    ASSERT_TRUE(input->click(f.Command14));
    const auto told = std::find_if(svc.dialogs.shown().begin(), svc.dialogs.shown().end(),
                                   [](const testing_support::MsgBoxRecord& box) { return box.prompt.startsWith(u"記録番号"); });
    ASSERT_NE(told, svc.dialogs.shown().end());
    EXPECT_EQ(told->prompt, "記録番号 000003 に書き込めませんでした。\n訂正は保存されていません。");
    EXPECT_EQ(f.Text33.Text(), "東京都");
    EXPECT_NE(trimmedField(form<Form8>().MSHFlexGrid2.TextMatrix(3, QslCol::QTH1)), "東京都");
    EXPECT_TRUE(f.Command14.Visible());
    EXPECT_TRUE(f.Command24.Enabled());
    EXPECT_EQ(M().sMODE, "CR");
    EXPECT_NE(M().sMODE2, "11");
    ASSERT_TRUE(QDir(path).removeRecursively());
    QFile restored(path);
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    restored.write(before);
}

// The call is cut short in the call box with the keyboard while the six call boxes above it still
// show the old letters: the save tests the call it would store, so a call of fewer than five
// characters is refused as too short, and one of five as differing from the call boxes the card
// shows; nothing is written either way.
TEST_F(CorrectionSave, callCutShortInTheCallBox_isRefusedBelowFiveCharacters) {
    const struct {
        int backs;
        const char* call;
        const char* why;
    } cases[] = {
        {4, "JA", "コールサイン「JA」は 5 文字に足りません。コール欄に 5 文字以上のコールサインを入れてください。"},
        {2, "JA1C", "コールサイン「JA1C」は 5 文字に足りません。コール欄に 5 文字以上のコールサインを入れてください。"},
        {1, "JA1CC", "コール欄の「JA1CC」はまだ Enter で渡していません。カードのコールは「JA1CCC」のままです。\n"
                     "コール欄を「JA1CCC」に戻してください。コールを直すときは「コール訂正」欄に入れて Enter を押してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Form1& f = corrected(3);
        ASSERT_TRUE(input->key(f.Text12, ui::vbKeyEnd));
        for (int i = 0; i < c.backs; ++i) ASSERT_TRUE(input->key(f.Text12, ui::vbKeyBack));
        ASSERT_EQ(f.Text12.Text(), QString::fromUtf8(c.call));
        ASSERT_EQ(f.Label88.Caption(), "C") << "the call boxes still show the old call";
        const QByteArray before = logBytes();
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f.Command14));
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1);
        EXPECT_EQ(svc.dialogs.shown().back().title, "訂正保存");
        EXPECT_EQ(svc.dialogs.shown().back().prompt, QString::fromUtf8(c.why) + QStringLiteral("記録は書き換えていません。"));
        EXPECT_EQ(logBytes(), before);
        EXPECT_TRUE(f.Command14.Visible()) << "the correction waits for the call";
        EXPECT_FALSE(svc.pointer.busy);
    }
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

TEST_F(EntryCancel, keptRecordOfAnEarlierRoad_givesWayToTheRecordTheEntryBeganOn) {
    struct Case {
        const char* road;
        int from;
        const char* kept;  // the station item left by an earlier entry
    };
    for (const Case& c : {Case{"call boxes", 3, "000001"}, Case{"call boxes", 4, "000005"}, Case{"plain call search", 3, "000001"},
                          Case{"plain call search", 2, "000006"}}) {
        Form1& f = onRecord(c.from);
        M().sQSLI[114] = QString::fromUtf8(c.kept);
        if (c.road == std::string("call boxes")) {
            ASSERT_TRUE(input->mouseDown(f.Label84));
            ASSERT_TRUE(input->typeText(f.Text12, QStringLiteral("JA9")));
        } else {
            cardSearch("JA1EEE");
        }
        cancel();
        EXPECT_EQ(M().iRECNO, c.from) << c.road << " " << c.kept;
        EXPECT_EQ(f.HScroll2.Value(), c.from) << c.road;
        EXPECT_EQ(f.Text12.Text(), kLog[size_t(c.from - 1)].call) << c.road;
        EXPECT_EQ(f.Text43.Text(), QStringLiteral("00000%1").arg(c.from)) << c.road;
    }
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

// What the correction keeps of a record that the window shows only through its boxes: the card
// number, the no-card letter and the route letter.
class CorrectionKeeps : public CorrectionSave {
protected:
    // Record 3 with these flags and card number, in the log table and the log file.
    void storeRecord3(const char* flags, const char* card, const char* time = "12:34J") {
        QslRec r = record(kLog[2], 3);
        r.FLAGS = QString::fromUtf8(flags);
        r.CARDNO = QString::fromUtf8(card);
        r.TIME = QString::fromUtf8(time);
        for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) setTableRow(*t, 3, rowFromRecord(r, 3));
        ASSERT_TRUE(LogFile(logFilePath(M())).write(3, r));
    }
    void press(ui::CheckBox& box) { ASSERT_TRUE(input->click(box)) << box.name().toStdString(); }
    void save() {
        f1().Command14.setVisible(true);
        saveAnswering(ui::vbYes);
    }
    QString flagsOnDisk() { return LogFile(logFilePath(M())).read(3).FLAGS; }
};

TEST_F(CorrectionKeeps, cardNumberAndLetters_throughRoutePressesAndTheNoCardBox) {
    struct Case {
        const char* why;
        const char* flags;
        const char* card;
        std::vector<const char*> presses;  // boxes pressed before the first save
        const char* savedFlags;
        const char* savedCard;
        const char* lastCard;  // LASTCARD after the saves (it was 000077)
    };
    const Case cases[] = {
        {"a postcard route dropped keeps the number", "XXCJPD", "000003", {"Check10"}, "XXCJPX", "000003", "000077"},
        {"a bureau route dropped keeps the number", "XXCJPJ", "000003", {"Check11"}, "XXCJPX", "000003", "000077"},
        {"a route letter no box stands for is kept", "XXCJPQ", "000003", {}, "XXCJPQ", "000003", "000077"},
        {"the no-card mark set and taken back keeps the number", "XXCJPI", "000003", {"Check8", "Check8"}, "XXCJPI", "000003",
         "000077"},
        {"the no-card mark set is stored", "XXCJPI", "000003", {"Check8"}, "XNCJTX", "CardNO", "000077"},
        {"a contact without a card given one takes the next number", "XNCJPX", "CardNO", {"Check8"}, "XXCJPI", "000078",
         "000078"},
        {"a contact without a card given a route takes the next number", "XNCJPX", "CardNO", {"Check10"}, "XXCJPD", "000078",
         "000078"},
        {"the no-card mark set, then a route chosen, keeps the number", "XXCJPI", "000003", {"Check8", "Check11"}, "XXCJPJ",
         "000003", "000077"},
    };
    for (const Case& c : cases) {
        storeRecord3(c.flags, c.card);
        M().sQSLI[123] = QStringLiteral("000077");
        Form1& f = onRecord(3);
        for (const char* box : c.presses) press(*static_cast<ui::CheckBox*>(f.control(QString::fromUtf8(box))));
        save();
        EXPECT_EQ(flagsOnDisk(), c.savedFlags) << c.why;
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).CARDNO), c.savedCard) << c.why;
        // Shown again and saved once more unchanged: nothing moves.
        onRecord(3);
        save();
        EXPECT_EQ(flagsOnDisk(), c.savedFlags) << c.why << " (second save)";
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).CARDNO), c.savedCard) << c.why << " (second save)";
        EXPECT_EQ(M().sQSLI[123], c.lastCard) << c.why;
    }
}

TEST_F(CorrectionKeeps, routeDropped_isShownWithNoBoxTicked_andNotAsANoCardContact) {
    storeRecord3("XXCJPX", "000003");
    Form1& f = onRecord(3);
    EXPECT_EQ(f.Check8.Value(), ui::vbUnchecked);
    for (ui::CheckBox* box : {&f.Check9, &f.Check10, &f.Check11, &f.Check12}) EXPECT_EQ(box->Value(), ui::vbUnchecked);
    EXPECT_EQ(f.Text6.Text(), "000003");
}

TEST_F(CorrectionKeeps, reportHeadingPressedTwice_leavesBandAndMode_forTheSave) {
    Form1& f = onRecord(3);
    ASSERT_TRUE(input->mouseDown(f.Label25));  // his report filled in: both cleared
    ASSERT_TRUE(input->mouseDown(f.Label25));  // empty: the usual report in both
    EXPECT_EQ(f.Text30.Text(), "59");
    EXPECT_EQ(f.Combo1.Text(), "  144");
    EXPECT_EQ(f.Text4.Text(), "144");
    EXPECT_EQ(program->focused(), &f.Text30);
    save();
    EXPECT_EQ(LogFile(logFilePath(M())).read(3).MHZ, " 144");
    EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).MODE), "SSB");
    EXPECT_EQ(LogFile(logFilePath(M())).read(3).RST, "59 59 ");
}

TEST_F(CorrectionKeeps, anySequenceOfZonePresses_thenASave_storesTheContactsTrueTime) {
    struct Case {
        const char* stored;  // time with its zone letter, on 2024/05/03
        std::vector<const char*> presses;
        const char* savedDate;
        const char* savedTime;
    };
    const Case cases[] = {
        {"12:34J", {"Check4"}, "2024/05/03", "03:34U"},
        {"12:34J", {"Check4", "Check3"}, "2024/05/03", "12:34J"},
        {"12:34J", {"Check4", "Check4"}, "2024/05/03", "03:34U"},
        {"12:34J", {"Check4", "Check4", "Check3"}, "2024/05/03", "12:34J"},
        {"12:34J", {"Check3"}, "2024/05/03", "12:34J"},  // both boxes end unticked
        {"05:00J", {"Check4"}, "2024/05/02", "20:00U"},  // back over midnight
        {"03:34U", {"Check3"}, "2024/05/03", "12:34J"},
        {"03:34U", {"Check4"}, "2024/05/03", "03:34U"},  // both boxes end unticked
        {"03:34U", {"Check3", "Check4"}, "2024/05/03", "03:34U"},
        {"20:00U", {"Check3", "Check3"}, "2024/05/03", "05:00J"},
    };
    for (const Case& c : cases) {
        const bool utc = QString::fromUtf8(c.stored).endsWith(u'U');
        storeRecord3(utc ? "XXCUPI" : "XXCJPI", "000003", c.stored);
        if (QString::fromUtf8(c.stored).startsWith(u"20")) {
            QslRec r = LogFile(logFilePath(M())).read(3);
            r.DATE = QStringLiteral("2024/05/02");
            for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) setTableRow(*t, 3, rowFromRecord(r, 3));
            ASSERT_TRUE(LogFile(logFilePath(M())).write(3, r));
        }
        Form1& f = onRecord(3);
        std::string road = c.stored;
        for (const char* box : c.presses) {
            press(*static_cast<ui::CheckBox*>(f.control(QString::fromUtf8(box))));
            road += std::string(" ") + box;
        }
        save();
        const QslRec saved = LogFile(logFilePath(M())).read(3);
        EXPECT_EQ(saved.DATE, c.savedDate) << road;
        EXPECT_EQ(trimmedField(saved.TIME), c.savedTime) << road;
        EXPECT_EQ(saved.FLAGS.mid(3, 1), trimmedField(saved.TIME).right(1)) << road << ": the flags' zone letter";
    }
}

// Entering a picker offers a fresh choice; a picker left without one gets back what it showed,
// so tabbing through the panel never stores a blank band or mode.
TEST_F(CorrectionKeeps, pickersLeftWithoutAChoice_keepTheShownBandAndMode_forTheSave) {
    struct Case {
        const char* why;
        std::function<void(Form1&)> road;
        const char* savedMhz;
        const char* savedMode;
    };
    auto click = [&](ui::Control& c) { ASSERT_TRUE(input->click(c)) << c.name().toStdString(); };
    auto key = [&](ui::Control& c, int k) { ASSERT_TRUE(input->key(c, k)) << c.name().toStdString(); };
    const Case cases[] = {
        {"tabbed through both", [&](Form1& f) { click(f.Combo1); key(f.Combo1, ui::vbKeyTab); click(f.Combo2); key(f.Combo2, ui::vbKeyTab); },
         "144", "SSB"},
        {"Enter through both", [&](Form1& f) { click(f.Combo1); key(f.Combo1, ui::vbKeyReturn); key(f.Combo2, ui::vbKeyReturn); },
         "144", "SSB"},
        {"entered twice", [&](Form1& f) { click(f.Combo1); click(f.Text33); click(f.Combo1); click(f.Text33); }, "144", "SSB"},
        {"a band picked, the mode passed", [&](Form1& f) { click(f.Combo1); ASSERT_TRUE(input->pick(f.Combo1, 0)); click(f.Combo2); click(f.Text33); },
         "7", "SSB"},
        {"a band typed, the mode passed", [&](Form1& f) { ASSERT_TRUE(input->typeText(f.Combo1, "50")); key(f.Combo1, ui::vbKeyReturn); click(f.Text33); },
         "50", "SSB"},
        {"the band list emptied with its C", [&](Form1& f) { ASSERT_TRUE(input->mouseDown(f.Label103)); click(f.Text33); }, "144", "SSB"},
        {"the mode list emptied in its picker", [&](Form1& f) { click(f.Combo2); ASSERT_TRUE(input->mouseDown(f.Label104)); click(f.Text33); },
         "144", "SSB"},
        {"a band typed and rubbed out by the user", [&](Form1& f) { ASSERT_TRUE(input->typeText(f.Combo1, QStringLiteral("5\b"))); click(f.Text33); },
         "", "SSB"},
    };
    for (const Case& c : cases) {
        for (int n = 70; n <= 89; ++n) M().sQSLI[size_t(n)].clear();
        M().sQSLI[70] = QStringLiteral("7");
        M().sQSLI[80] = QStringLiteral("CW");
        Form1& f = onRecord(3);
        c.road(f);
        if (c.savedMhz == std::string("144")) {
            EXPECT_EQ(f.Combo1.Text(), "  144") << c.why << ": the record's band shown again";
            EXPECT_EQ(f.Text4.Text(), "144") << c.why;
        }
        if (c.savedMode == std::string("SSB")) {
            EXPECT_EQ(f.Combo2.Text(), "SSB") << c.why;
            EXPECT_EQ(f.Text5.Text(), "SSB") << c.why;
        }
        // The card face shows the band and mode the save stores, a pick among them.
        EXPECT_EQ(f.Text4.Text(), f.Combo1.Text().trimmed()) << c.why;
        EXPECT_EQ(f.Text5.Text(), f.Combo2.Text().trimmed()) << c.why;
        save();
        const QslRec saved = LogFile(logFilePath(M())).read(3);
        EXPECT_EQ(trimmedField(saved.MHZ), QString::fromUtf8(c.savedMhz)) << c.why;
        EXPECT_EQ(trimmedField(saved.MODE), QString::fromUtf8(c.savedMode)) << c.why;
        storeRecord3("XXCJPI", "000003");
    }
}

// A record without band or mode shows none, whichever record was shown before it, and its
// correction leaves them empty.
TEST_F(CorrectionKeeps, recordWithoutBandOrMode_showsNone_andItsCorrectionKeepsThemEmpty) {
    QslRec r = record(kLog[1], 2);
    r.MHZ.clear();
    r.MODE.clear();
    for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) setTableRow(*t, 2, rowFromRecord(r, 2));
    ASSERT_TRUE(LogFile(logFilePath(M())).write(2, r));
    Form1& f = onRecord(3);
    ASSERT_EQ(f.Combo1.Text(), "  144");
    ASSERT_TRUE(input->scroll(f.HScroll2, 2));
    EXPECT_EQ(f.Combo1.Text(), "");
    EXPECT_EQ(f.Combo2.Text(), "");
    EXPECT_EQ(f.Text4.Text(), "");
    f.Text38.setText(QString());
    typeAndEnter(f.Text38, QStringLiteral("no band"));
    saveAnswering(ui::vbYes);
    const QslRec saved = LogFile(logFilePath(M())).read(2);
    EXPECT_EQ(trimmedField(saved.MHZ), "");
    EXPECT_EQ(trimmedField(saved.MODE), "");
    EXPECT_EQ(trimmedField(saved.MEMO1), "no band");
}

// The zone presses move the century with the date they show: a contact early on the first day of
// a century is the last day of the one before in UTC.
TEST_F(CorrectionKeeps, zonePressesAcrossTheCentury_storeTheDateOfItsOwnCentury) {
    const struct {
        const char* date;
        const char* time;
        std::vector<const char*> presses;
        const char* heading;
        const char* savedDate;
        const char* savedTime;
    } cases[] = {
        {"2000/01/01", "05:00J", {"Check4"}, "19'  DATE", "1999/12/31", "20:00U"},
        {"2000/01/01", "05:00J", {"Check4", "Check3"}, "20'  DATE", "2000/01/01", "05:00J"},
        {"1999/12/31", "20:00U", {"Check3"}, "20'  DATE", "2000/01/01", "05:00J"},
        {"1999/12/31", "20:00U", {"Check3", "Check4"}, "19'  DATE", "1999/12/31", "20:00U"},
    };
    for (const auto& c : cases) {
        const bool utc = QString::fromUtf8(c.time).endsWith(u'U');
        storeRecord3(utc ? "XXCUPI" : "XXCJPI", "000003", c.time);
        QslRec r = LogFile(logFilePath(M())).read(3);
        r.DATE = QString::fromUtf8(c.date);
        for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) setTableRow(*t, 3, rowFromRecord(r, 3));
        ASSERT_TRUE(LogFile(logFilePath(M())).write(3, r));
        Form1& f = onRecord(3);
        std::string road = std::string(c.date) + " " + c.time;
        for (const char* box : c.presses) {
            press(*static_cast<ui::CheckBox*>(f.control(QString::fromUtf8(box))));
            road += std::string(" ") + box;
        }
        EXPECT_EQ(f.Label22.Caption(), c.heading) << road;
        save();
        const QslRec saved = LogFile(logFilePath(M())).read(3);
        EXPECT_EQ(saved.DATE, c.savedDate) << road;
        EXPECT_EQ(trimmedField(saved.TIME), c.savedTime) << road;
    }
}

// "No" ends the correction with the zone boxes naming the zone of the time the card still shows.
TEST_F(CorrectionKeeps, noToTheCorrection_leavesTheZoneBoxesOnTheZoneOfTheTimeShown) {
    storeRecord3("XXCUPI", "000003", "03:34U");
    Form1& f = corrected(3);
    saveAnswering(ui::vbNo);
    EXPECT_EQ(f.Text2.Text(), "03:34");
    EXPECT_EQ(f.Check3.Value(), ui::vbUnchecked);
    EXPECT_EQ(f.Check4.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check1.Value(), ui::vbChecked);
}

// "No" writes nothing, and the flag boxes it resets show the record's own letters: a later
// correction of another field of the same record stores them as they were, no card number given.
TEST_F(CorrectionKeeps, noToTheCorrection_thenALaterSave_keepsTheRecordsLettersAndCard) {
    const struct {
        const char* why;
        const char* flags;
        const char* card;
    } cases[] = {
        {"a contact without a card, not ours, no card asked", "XNUJTX", "CardNO"},
        {"a card by internet, not ours, no card asked", "XXUJTI", "000003"},
        {"a card by the bureau, ours, card asked", "XXCJPJ", "000003"},
    };
    for (const auto& c : cases) {
        storeRecord3(c.flags, c.card);
        M().sQSLI[123] = QStringLiteral("000077");
        Form1& f = corrected(3);
        saveAnswering(ui::vbNo);
        EXPECT_EQ(f.Check1.Value(), c.flags[2] == 'C' ? ui::vbChecked : ui::vbUnchecked) << c.why;
        EXPECT_EQ(f.Check5.Value(), c.flags[4] == 'P' ? ui::vbChecked : ui::vbUnchecked) << c.why;
        EXPECT_EQ(f.Check8.Value(), c.flags[1] == 'N' ? ui::vbChecked : ui::vbUnchecked) << c.why;
        f.Text33.setText(QStringLiteral("大阪府"));
        save();
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).QTH1), "大阪府") << c.why;
        EXPECT_EQ(flagsOnDisk(), c.flags) << c.why;
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).CARDNO), c.card) << c.why;
        EXPECT_EQ(M().sQSLI[123], "000077") << c.why;
    }
}

namespace {

// Every road of the main window ends with the correction writing the record the card shows, to
// its own number: a card that shows no stored record offers none, and "QSL保存" never stores a
// copy of a record the user browsed to.
class RecordShown : public CorrectionSave {
protected:
    // The install folder of the 32-bit layout, as the windows that set the folders again (the
    // contact editor, loaded by the call prompt) leave it.
    void SetUp() override {
        CorrectionSave::SetUp();
        ASSERT_TRUE(applyLayout(M(), QStringLiteral("32")));
        rebuildStationFileNames(M());
        makeFolder(QStringLiteral("Program Files/PLOVANE"));
        for (int n = 1; n <= int(kLog.size()); ++n) restore(n);
    }
    Form6& prompt() { return *static_cast<Form6*>(program->loadedForm(QStringLiteral("Form6"))); }
    // "新規発行" and the call typed into the prompt.
    void newCard(const char* call) {
        ASSERT_TRUE(input->click(f1().Command5));
        ASSERT_NE(program->loadedForm(QStringLiteral("Form6")), nullptr);
        typeAndEnter(prompt().Text1, QString::fromUtf8(call));
    }
    void memo(const char* text) {
        Form1& f = f1();
        f.Text38.setText(QString());
        typeAndEnter(f.Text38, QString::fromUtf8(text));
    }
    void jumpTo(int n) {
        ASSERT_TRUE(input->mouseDown(f1().Text43));
        typeAndEnter(f1().Text43, QString::number(n));
    }
    // The six records again, in the tables and the file (a card issued before appended one).
    void freshLog() {
        makeLog(kLog);
        QFile::resize(plat::fs::hostPath(logFilePath(M())), 0);
        for (int n = 1; n <= int(kLog.size()); ++n) restore(n);
        M().sQSLI[123] = QStringLiteral("000077");
        M().sMODE = QStringLiteral("ST");
    }
    // A card issued for a new station: appended as record 7.
    void issueCard(const char* call) {
        newCard(call);
        input->key(f1().Text12, ui::vbKeyReturn);
        memo("new");
        ASSERT_TRUE(input->click(f1().Command2));
        ASSERT_TRUE(input->click(form<Form22>().Command1));
        ASSERT_EQ(M().iRECCNT, 7);
    }
};

// A card that is no stored record: a new station found by the call box, a new card before and
// after its call search, the call boxes emptied for a search. None of the entries that offer the
// correction offers it there, and the button left showing writes nothing.
TEST_F(RecordShown, cardShowingNoStoredRecord_offersNoCorrection_andItsSaveWritesNothing) {
    const struct {
        const char* road;
        std::function<void()> walk;
    } roads[] = {
        {"a new station found by the call box", [this] { cardSearch("ZZ9NEW"); }},
        {"a new card, its call not yet searched", [this] { newCard("ZZ9NEW"); }},
        {"a new card for a new station", [this] { newCard("ZZ9NEW"); input->key(f1().Text12, ui::vbKeyReturn); }},
        {"a new card for a station worked before", [this] { newCard("JA1CCC"); input->key(f1().Text12, ui::vbKeyReturn); }},
        {"the call boxes emptied", [this] { ASSERT_TRUE(input->mouseDown(f1().Label84)); }},
    };
    const std::pair<const char*, std::function<void()>> offers[] = {
        {"Memo1 Enter", [this] { memo("memo"); }},
        {"Memo2 Enter", [this] { typeAndEnter(f1().Text39, QStringLiteral("memo2")); }},
        {"the postal-code caption", [this] { ASSERT_TRUE(input->mouseDown(f1().Label14)); }},
        {"the CALL caption", [this] { ASSERT_TRUE(input->mouseDown(f1().Label19)); }},
        {"the call correction box", [this] { ASSERT_TRUE(input->mouseDown(f1().Text35)); }},
        {"DATA入力", [this] { ASSERT_TRUE(input->mouseDown(f1().Label31)); }},
    };
    for (const auto& road : roads) {
        for (const auto& [offer, press] : offers) {
            Form1& f = onRecord(3);
            M().sMODE = QStringLiteral("ST");
            road.walk();
            const QByteArray before = logBytes();
            press();
            EXPECT_FALSE(f.Command14.Visible()) << road.road << ", " << offer;
            // Left showing by any other road, the button writes nothing and says why.
            f.Command14.setVisible(true);
            f.Command14.setEnabled(true);
            svc.dialogs.queueAnswer(ui::vbYes);
            svc.dialogs.queueAnswer(ui::vbOK);
            ASSERT_TRUE(input->click(f.Command14));
            EXPECT_EQ(logBytes(), before) << road.road << ", " << offer;
            EXPECT_EQ(M().iRECCNT, 6) << road.road << ", " << offer;
            EXPECT_EQ(svc.dialogs.shown().back().title, "訂正保存") << road.road << ", " << offer;
            EXPECT_FALSE(f.Command14.Visible()) << road.road << ", " << offer;
            if (program->loadedForm(QStringLiteral("Form6"))) program->Unload(QStringLiteral("Form6"));
        }
    }
}

// A record reached by a typed number or the scroller, also after a card was issued (which leaves
// "訂正/保存" disabled) and after a call refused as too short: "QSL保存" stays off through the
// date press and the Memo and name entries, Memo1 Enter offers the correction enabled, and the
// correction writes the memo into that record.
TEST_F(RecordShown, browsedRecord_isCorrected_neverStoredAgainAsANewCard) {
    const struct {
        const char* road;
        bool issueFirst, refuseFirst, byScroller;
    } roads[] = {
        {"a typed number", false, false, false},
        {"the scroller", false, false, true},
        {"a card issued, then a typed number", true, false, false},
        {"a card issued, then the scroller", true, false, true},
        {"a call refused as too short, then the scroller", false, true, true},
    };
    for (const auto& r : roads) {
        freshLog();
        Form1& f = onRecord(6);
        if (r.issueFirst) issueCard("ZZ9NEW");
        if (r.refuseFirst) newCard("JA1");
        if (r.byScroller) ASSERT_TRUE(input->scroll(f.HScroll2, 3));
        else jumpTo(3);
        ASSERT_EQ(f.Text12.Text(), "JA1CCC") << r.road;
        const int count = M().iRECCNT;
        ASSERT_TRUE(input->mouseDown(f.Text28));
        EXPECT_FALSE(f.Command2.Enabled()) << r.road << ": the date press";
        memo("browsed");
        EXPECT_FALSE(f.Command2.Enabled()) << r.road << ": Memo1 Enter";
        EXPECT_TRUE(f.Command14.Visible()) << r.road;
        EXPECT_TRUE(f.Command14.Enabled()) << r.road;
        // The issue save refuses a browsed record even when reached.
        f.Command2.setEnabled(true);
        ASSERT_TRUE(input->click(f.Command2));
        EXPECT_EQ(program->loadedForm(QStringLiteral("Form22")), nullptr) << r.road;
        EXPECT_EQ(M().iRECCNT, count) << r.road;
        f.Command14.setVisible(true);
        saveAnswering(ui::vbYes);
        EXPECT_EQ(trimmedField(LogFile(logFilePath(M())).read(3).MEMO1), "browsed") << r.road;
        EXPECT_EQ(onDisk(3).CALL, "JA1CCC") << r.road;
        EXPECT_EQ(onDisk(3).CARDNO, "000003") << r.road;
        EXPECT_EQ(M().iRECCNT, count) << r.road;
        if (r.issueFirst) EXPECT_EQ(onDisk(7).CALL, "ZZ9NEW") << r.road;
    }
}

// A call refused as too short leaves the window browsing the last record: "新規発行", the
// browser and "検索/訂正" on, "QSL保存" off also after a press in the date box.
TEST_F(RecordShown, refusedShortCall_leavesTheBrowseState) {
    Form1& f = onRecord(3);
    newCard("JA1");
    EXPECT_EQ(M().sMODE, "F0");
    EXPECT_EQ(f.Text12.Text(), "JR2BBB");
    EXPECT_EQ(f.Command5.Caption(), "新規発行");
    EXPECT_TRUE(f.Command5.Enabled());
    EXPECT_TRUE(f.HScroll2.Enabled());
    EXPECT_TRUE(f.Command11.Enabled());
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_EQ(f.Label65.Caption(), "　誤字入力ミス　");
    ASSERT_TRUE(input->mouseDown(f.Text28));
    EXPECT_FALSE(f.Command2.Enabled());
    typeAndEnter(f.Text28, QStringLiteral("24/05/04"));
    EXPECT_FALSE(f.Command2.Enabled());
}

// The cancel goes back to the record current when the entry began, however often the call box was
// searched within it.
TEST_F(RecordShown, cancelAfterRepeatedSearches_returnsToTheRecordTheEntryBeganOn) {
    const struct {
        const char* road;
        std::function<void()> walk;
    } roads[] = {
        {"several hits and Enter again", [this] { cardSearch("JA1"); input->key(f1().Text12, ui::vbKeyReturn); }},
        {"one hit and Enter again", [this] { cardSearch("JR2"); input->key(f1().Text12, ui::vbKeyReturn); }},
        {"a mistyped call searched again",
         [this] {
             cardSearch("ZZ9");
             f1().Text12.setText(QString());
             typeAndEnter(f1().Text12, QStringLiteral("JA1DDD"));
         }},
        {"a hit picked, then Enter",
         [this] {
             cardSearch("JA1");
             Form5& hits = form<Form5>();
             ASSERT_TRUE(input->pick(hits.List1, 1));
             input->key(f1().Text12, ui::vbKeyReturn);
         }},
        {"the call boxes searched twice",
         [this] {
             ASSERT_TRUE(input->mouseDown(f1().Label84));
             typeAndEnter(f1().Text12, QStringLiteral("JA1DDD"));
             ASSERT_TRUE(input->mouseDown(f1().Label84));
             typeAndEnter(f1().Text12, QStringLiteral("JA1EEE"));
         }},
        {"a new card searched twice",
         [this] {
             newCard("JA1DDD");
             input->key(f1().Text12, ui::vbKeyReturn);
             input->key(f1().Text12, ui::vbKeyReturn);
         }},
    };
    for (const auto& r : roads) {
        Form1& f = onRecord(3);
        M().sMODE = QStringLiteral("ST");
        r.walk();
        ASSERT_TRUE(f.Command24.Enabled()) << r.road;
        ASSERT_TRUE(input->mouseDown(f.Command24));
        EXPECT_EQ(M().iRECNO, 3) << r.road;
        EXPECT_EQ(f.Text12.Text(), "JA1CCC") << r.road;
        EXPECT_EQ(f.Text43.Text(), "000003") << r.road;
        EXPECT_EQ(f.HScroll2.Value(), 3) << r.road;
    }
}

// After a record jump, call box 1 brings back the record a switching-on kept in this run; when
// none did (the station item holds the template's or another run's number), it switches the
// call-box search on.
TEST_F(RecordShown, callBoxAfterARecordJump_switchesOn_unlessARecordWasKeptInThisRun) {
    Form1& f = onRecord(6);
    M().sQSLI[130] = QStringLiteral("1");
    jumpTo(4);
    ASSERT_EQ(M().sMODE, "F1");
    ASSERT_TRUE(input->mouseDown(f.Label84));
    EXPECT_EQ(M().sMODE, "F1");
    EXPECT_EQ(f.Text12.Text(), "") << "the card emptied for a call";
    EXPECT_TRUE(f.Command24.Enabled());
    EXPECT_EQ(M().sQSLI[130], "4");
    ASSERT_TRUE(input->mouseDown(f.Label84));
    EXPECT_EQ(M().sMODE, "");
    EXPECT_EQ(f.Text12.Text(), "JA1DDD");

    // Kept once in this run: a later jump, then the box, brings that record back.
    jumpTo(2);
    ASSERT_TRUE(input->mouseDown(f.Label84));
    EXPECT_EQ(M().sMODE, "");
    EXPECT_EQ(f.Text12.Text(), "JA1DDD");
    EXPECT_EQ(M().iRECNO, 4);
}

// A card number typed into the card-number box and confirmed is stored by the correction when no
// other record holds it; one that another record holds is refused with a message.
TEST_F(RecordShown, typedCardNumber_isStoredUnlessAnotherRecordHoldsIt) {
    const struct {
        const char* typed;
        const char* saved;
        const char* lastCard;  // it was 000077
        bool told;
    } cases[] = {
        {"000099", "000099", "000099", false},
        {"50", "000050", "000077", false},
        {"000005", "000003", "000077", true},
        {"000003", "000003", "000077", false},
    };
    for (const auto& c : cases) {
        restore(3);
        M().sQSLI[123] = QStringLiteral("000077");
        Form1& f = onRecord(3);
        f.Text6.setText(QString());
        typeAndEnter(f.Text6, QString::fromUtf8(c.typed));
        memo("card");
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbYes);
        if (c.told) svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f.Command14));
        EXPECT_EQ(onDisk(3).CARDNO, c.saved) << c.typed;
        EXPECT_EQ(onDisk(5).CARDNO, "000005") << c.typed;
        EXPECT_EQ(M().sQSLI[123], c.lastCard) << c.typed;
        EXPECT_EQ(svc.dialogs.shown().size(), boxes + (c.told ? 2 : 1)) << c.typed;
        if (c.told) EXPECT_NE(svc.dialogs.shown().back().prompt.indexOf(QStringLiteral("000005")), -1);
    }
    // A record without a card number of its own is given the next one when the typed number is
    // refused: the message names the number the record is stored with.
    restore(3);
    M().sQSLI[123] = QStringLiteral("000077");
    for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) t->setTextMatrix(3, QslCol::CARDNO, QString());
    Form1& f = onRecord(3);
    typeAndEnter(f.Text6, QStringLiteral("000005"));
    memo("card");
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f.Command14));
    EXPECT_EQ(onDisk(3).CARDNO, "000078");
    EXPECT_EQ(M().sQSLI[123], "000078");
    EXPECT_NE(svc.dialogs.shown().back().prompt.indexOf(QStringLiteral("次のカード番号 000078")), -1);

    // With 999999 issued there is no next number: the message promises none, and the correction
    // is refused, the record as it was.
    restore(3);
    M().sQSLI[123] = QStringLiteral("999999");
    for (ui::FlexGrid* t : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3}) t->setTextMatrix(3, QslCol::CARDNO, QString());
    const QString before = onDisk(3).CARDNO;
    Form1& g = onRecord(3);
    typeAndEnter(g.Text6, QStringLiteral("000005"));
    memo("card");
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(g.Command14));
    const auto& shown = svc.dialogs.shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NE(shown[shown.size() - 2].prompt.indexOf(QStringLiteral("000005")), -1);
    EXPECT_EQ(shown[shown.size() - 2].prompt.indexOf(QStringLiteral("次のカード番号")), -1);
    EXPECT_NE(shown.back().prompt.indexOf(QStringLiteral("上限（999999）")), -1);
    EXPECT_EQ(onDisk(3).CARDNO, before);
    EXPECT_EQ(M().sQSLI[123], "999999");
}

}  // namespace
