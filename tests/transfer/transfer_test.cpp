// The main window's record transfer: what ABCGET shows (with the nested change handlers in their
// order) and what ABCPUT writes, above all that an unedited save leaves a record's bytes alone.
#include "app/programs.h"
#include "lists/detail/common.h"
#include "lists/detail/form7.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "platform/fs/drives.h"
#include "program_test.h"
#include "qstring_print.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace plovane;

namespace {

// Builds one contact whose call, name, flags, presets, design, time and report vary by case. Every
// other field is the same fixed value, so each field's way to the screen can be told by its text.
QslRec contact(const char* call, const char* name, const char* flags, const char* presets, const char* design,
               const char* time, const char* rst) {
    QslRec r;
    r.CALL = QString::fromUtf8(call);
    r.NAME = QString::fromUtf8(name);
    r.CARDNO = QStringLiteral("000012");
    r.DATE = QStringLiteral("2024/05/03");
    r.TIME = QString::fromUtf8(time);
    r.RST = QString::fromUtf8(rst);
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.POWER = QStringLiteral("50");
    r.JCC = QStringLiteral("100105");
    r.GL = QStringLiteral("PM95");
    r.FLAGS = QString::fromUtf8(flags);
    r.PRESETS = QString::fromUtf8(presets);
    r.DESIGN = QString::fromUtf8(design);
    r.POSTAL = QStringLiteral("1234567");
    r.QTH1 = QStringLiteral("東京都千代田区");
    r.QTH2 = QStringLiteral("丸の内");
    r.MEMO1 = QStringLiteral("Memo one");
    r.MEMO2 = QString();
    return r;
}

// Each case starts with three records written to disk and loaded into both of Form8's tables.
// Record 1 has no card; record 2 is marked deleted, with a ten-letter call, a UTC time and
// presets; record 3 is plain, with a time lacking a zone letter.
class RecordTransfer : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        makeFolder(QStringLiteral("PLOVANE"));
        Module1& m = program->module1;
        m.sQSLI[17] = QStringLiteral("ZZ0XYZ");
        // Items 31 to 69 are named by their number, so a box showing a preset reveals which item
        // it took, as in "preset 34".
        for (int i = 31; i <= 69; ++i) m.sQSLI[i] = QStringLiteral("preset %1").arg(i);
        form<Form8>();  // its load takes the own call from item 17
        // Set before rebuildStationFileNames, so the log path it derives is the one fileBytes
        // reads: PLOVANE/ZZ0XYZQSLD.dat on the temporary drive.
        m.sAPPDIR = QStringLiteral("C:\\PLOVANE\\");
        m.sOWNCALL = QStringLiteral("ZZ0XYZ");
        rebuildStationFileNames(m);
        QslRec noCard = contact("JA1ABC", "Tanaka", "XNCJPX", "", "Z", "12:34J", "59 59 ");
        noCard.CARDNO = QStringLiteral("CardNO");  // a no-card record carries no card number
        const QslRec records[] = {
            noCard,
            contact("ZZ1ABCDEFG", "*Suzuki", "UXUUTI", "34455261", "BB", "23:05U", "599599"),
            contact("JR2XYZ", "Sato", "XXCJPD", "31415161", "A ", "08:00", "59 599"),
        };
        LogFile log(logFilePath(m));
        // Records are numbered from 1 in the file.
        for (int n = 0; n < 3; ++n) ASSERT_TRUE(log.write(n + 1, records[n]));
        Form8& f8 = form<Form8>();
        // The loader's count becomes the record count the window uses; anything but 3 stops the
        // case here.
        m.iRECCNT = loadLogTables(logFilePath(m), f8.MSHFlexGrid2, f8.MSHFlexGrid3);
        ASSERT_EQ(m.iRECCNT, 3);
    }

    Module1& M() { return program->module1; }
    Form1& f1() { return form<Form1>(); }
    // The own call is handed over as a local copy, so nothing ABCGET does to its second argument
    // can reach sOWNCALL.
    void get(int n) {
        QString call = M().sOWNCALL;
        program->runEvent([&] { f1().ABCGET(n, call); });
    }
    // ta decides the delete mark: "11" sets it, "00" clears it, and the own call or an empty
    // string keeps it as stored (see deleteMark_onlyChangesWhenAsked).
    void put(int n, QString ta) {
        program->runEvent([&] { f1().ABCPUT(n, ta); });
    }
    // The whole log file, for byte-for-byte comparisons across a save.
    QByteArray fileBytes() { return contents(QStringLiteral("PLOVANE/ZZ0XYZQSLD.dat")); }
    // Read back from the file rather than the tables, so it shows what a save wrote.
    QslRec stored(int n) { return LogFile(logFilePath(M())).read(n); }
};

TEST_F(RecordTransfer, abcget_noCardRecord_showsEveryControlInItsOrder) {
    get(1);
    Form1& f = f1();
    EXPECT_EQ(f.Text12.Text(), "JA1ABC");
    EXPECT_EQ(f.Text35.Text(), "JA1ABC");
    // The call is also spelled out one character to a label.
    const char* boxes[] = {"J", "A", "1", "A", "B", "C"};
    ui::Label* labels[] = {&f.Label84, &f.Label85, &f.Label86, &f.Label87, &f.Label88, &f.Label89};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(labels[i]->Caption(), boxes[i]);
    EXPECT_EQ(f.Text40.Text(), "Tanaka") << "the whole name";
    // The stored date 2024/05/03 is shown with a two-digit year.
    EXPECT_EQ(f.Text1.Text(), "24/05/03");
    EXPECT_EQ(f.Label22.Caption(), "20'  DATE");
    // The zone letter of "12:34J" is left out of both time boxes.
    EXPECT_EQ(f.Text29.Text(), "12:34");
    EXPECT_EQ(f.Text2.Text(), "12:34");
    EXPECT_EQ(f.Combo1.Text(), "  430");
    EXPECT_EQ(f.Text4.Text(), "430") << "the band box's change mirrors it onto the card";
    EXPECT_EQ(f.Combo2.Text(), "FM") << "the mode box's change drops the leading blank";
    EXPECT_EQ(f.Text5.Text(), "FM");
    EXPECT_EQ(f.Check8.Value(), ui::vbChecked);
    for (ui::CheckBox* c : {&f.Check9, &f.Check10, &f.Check11, &f.Check12}) EXPECT_EQ(c->Value(), ui::vbUnchecked);
    EXPECT_EQ(f.Label69.ForeColor(), 0x0000FFu);
    EXPECT_EQ(f.Check1.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check2.Value(), ui::vbUnchecked);
    EXPECT_EQ(f.Check3.Value(), ui::vbChecked);
    EXPECT_EQ(f.Label24.Caption(), "24J");
    EXPECT_EQ(f.Check5.Value(), ui::vbChecked);
    EXPECT_TRUE(f.Label65.Visible());
    EXPECT_EQ(f.Label65.Caption(), "QSL NO Card");
    EXPECT_TRUE(f.Timer4.Enabled()) << "the banner's timer starts after the time box stopped it";
    EXPECT_EQ(f.Text7.Text(), "preset 31") << "empty presets show the first item of each row";
    EXPECT_EQ(f.Text9.Text(), "preset 41");
    EXPECT_EQ(f.Text11.Text(), "preset 61");
    // Follows the first preset row's item: 31 here gives " 1", and record 2's 34 gives " 4".
    EXPECT_EQ(f.Label59.Caption(), " 1");
    EXPECT_EQ(f.Label35.Caption(), "A") << "a design outside A to E shows A";
    EXPECT_TRUE(f.Picture2.Picture().endsWith("ZZ0XYZqsl352y1.jpg"));
    // Text43 carries the record number 1 in six digits; Label27 shows 3, matching the three
    // records loaded in SetUp.
    EXPECT_EQ(f.Text43.Text(), "000001");
    EXPECT_EQ(f.Label33.Caption(), "1");
    EXPECT_EQ(f.Label27.Caption(), "000003");
    EXPECT_EQ(f.Text32.Text(), "1234567") << "the postal cell as the log table holds it";
    // RST "59 59 " holds two three-character reports, his then mine, and each box shows its half
    // trimmed.
    EXPECT_EQ(f.Text30.Text(), "59");
    EXPECT_EQ(f.Text31.Text(), "59");
}

// The time box of the next record stops the banner's timer: a record with a card shown before the
// timer ran out takes the no-card banner down itself, or it would stand over that card.
TEST_F(RecordTransfer, abcget_recordWithACardAfterANoCardRecord_takesTheNoCardBannerDown) {
    get(1);
    ASSERT_EQ(f1().Label65.Caption(), "QSL NO Card");
    get(3);
    EXPECT_FALSE(f1().Label65.Visible());
    EXPECT_EQ(f1().Label65.Caption(), "");
}

TEST_F(RecordTransfer, abcget_receivedDeletedLongCallWithPresets) {
    M().sMODE = QStringLiteral("HK");
    get(2);
    Form1& f = f1();
    EXPECT_EQ(f.Text12.Text(), "ZZ1ABCDEFG") << "the box holds the call field's ten";
    EXPECT_EQ(f.Text40.Text(), "Suzuki") << "the whole name after the delete mark";
    EXPECT_EQ(f.Text12.ForeColor(), 0x0000FFu) << "a deleted record is drawn red wherever it is shown";
    EXPECT_EQ(f.Label65.Caption(), "削 除 フアイル");
    // Showing a deleted record sounds the beeper at least once; the exact count is left open.
    EXPECT_EQ(svc.beeper.count > 0, true);
    EXPECT_EQ(f.Check7.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check8.Value(), ui::vbUnchecked);
    EXPECT_EQ(f.Check9.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check2.Value(), ui::vbChecked);
    EXPECT_EQ(f.Check4.Value(), ui::vbChecked);
    // The U of "23:05U" shows as Utc and ticks Check4, where record 1's J ticked Check3.
    EXPECT_EQ(f.Label24.Caption(), "Utc");
    EXPECT_EQ(f.Check6.Value(), ui::vbChecked);
    // The presets "34455261" are read two digits at a time, one item per scroll bar: 34, 45, 52
    // and 61.
    EXPECT_EQ(f.VScroll1.Value(), 34);
    EXPECT_EQ(f.Label59.Caption(), " 4");
    EXPECT_EQ(f.Text7.Text(), "preset 34");
    EXPECT_EQ(f.VScroll2.Value(), 45);
    EXPECT_EQ(f.VScroll3.Value(), 52);
    EXPECT_EQ(f.VScroll4.Value(), 61);
    EXPECT_EQ(f.Label35.Caption(), "B") << "a design stored \"BB\" is shown as its letter";
}

// No record has been shown yet, so before is whatever the fresh window holds; "SETUP" as the
// second argument must leave it untouched.
TEST_F(RecordTransfer, abcget_whileSettingUp_changesNothing) {
    QString setup = QStringLiteral("SETUP");
    int n = 1;
    const QString before = f1().Text12.Text();
    program->runEvent([&] { f1().ABCGET(n, setup); });
    EXPECT_EQ(f1().Text12.Text(), before);
}

TEST_F(RecordTransfer, unchangedSave_leavesEveryRecordsBytesAlone) {
    const QByteArray before = fileBytes();
    // Indexed 1 to 3 to match record numbers; was[0] stays default.
    QslRec was[4];
    for (int n = 1; n <= 3; ++n) was[n] = stored(n);
    for (const bool twelveHours : {false, true}) {
        // Item 13 switches the time display between 24 and 12 hours. Each pass shows and saves all
        // three records unedited, then checks every field through kQslFields.
        M().sQSLI[13] = twelveHours ? QStringLiteral("12") : QStringLiteral("24");
        for (int n = 1; n <= 3; ++n) {
            get(n);
            put(n, M().sOWNCALL);
        }
        for (int n = 1; n <= 3; ++n)
            for (const QslField& f : kQslFields)
                EXPECT_EQ(stored(n).*(f.member), was[n].*(f.member)) << "record " << n << " field at " << f.offset;
        // The raw bytes are compared as well, catching any byte that the field-by-field check does
        // not cover.
        EXPECT_TRUE(fileBytes() == before) << (twelveHours ? "12-hour display" : "24-hour display");
    }
    EXPECT_EQ(M().sOWNCALL, "ZZ0XYZ") << "the second argument is left alone";
}

// The tables hold each saved record as the file holds it: a later rewrite of the whole log from
// the tables (a sort, a save that moves a contact) must not change a record nobody saved since,
// such as blank presets the card's boxes show as their defaults.
TEST_F(RecordTransfer, save_leavesTheTablesHoldingTheRecordAsTheFileHoldsIt) {
    // Record 1 has blank presets that the card shows as items 31, 41 and 61. The tables must keep
    // them blank, as rowFromRecord makes them from the stored record, rather than take the shown
    // defaults.
    for (int n = 1; n <= 3; ++n) {
        get(n);
        put(n, M().sOWNCALL);
        const QslRow fromFile = rowFromRecord(stored(n), n);
        for (const ui::FlexGrid* table : {&form<Form8>().MSHFlexGrid2, &form<Form8>().MSHFlexGrid3})
            EXPECT_EQ(table->TextMatrix(n, QslCol::PRESETS), fromFile[QslCol::PRESETS]) << "record " << n;
        // The round trip from a table row back to a record must give the stored presets too, with
        // blanks trimmed on both sides.
        EXPECT_EQ(trimmedField(recordFromRow(tableRow(form<Form8>().MSHFlexGrid2, n)).PRESETS), trimmedField(stored(n).PRESETS)) << "record " << n;
    }
}

TEST_F(RecordTransfer, save_keepsReportsApart_andTheContactsTime) {
    // With the 12-hour display the time box takes "03:30 PM", and the save turns it into 15:30,
    // keeping record 1's J.
    M().sQSLI[13] = QStringLiteral("12");
    get(1);
    f1().Text30.setText(QStringLiteral("59"));
    f1().Text31.setText(QStringLiteral("599"));
    f1().Text29.setText(QStringLiteral("03:30 PM"));
    put(1, M().sOWNCALL);
    const QslRec r = stored(1);
    EXPECT_EQ(rstHis(r), "59");
    EXPECT_EQ(rstMine(r), "599");
    EXPECT_EQ(r.TIME.trimmed(), "15:30J") << "a 12-hour display stores the time in 24 hours";
}

// The date and time a save stores are kept in the zone they were stored in: the JST press after
// saving a contact shown in UTC moves them back by nine hours, whichever zone the card kept before.
TEST_F(RecordTransfer, save_inUtc_theJstPressShowsTheStoredContactInJst) {
    M().sQSLI[13] = QStringLiteral("24");
    // Record 3 was stored as 08:00 on 2024/05/03 with no zone letter. The UTC press makes it 23:00
    // of the day before, stored as 23:00U, and the JST press adds nine hours back to 08:00 on
    // 24/05/03. Record 2 is already 23:05U on 2024/05/03, so JST gives 08:05 on 24/05/04.
    struct Case {
        int recno;
        const char *storedTime, *jstDate, *jstTime;
    } const cases[] = {
        {3, "23:00U", "24/05/03", "08:00"},  // kept in JST by the UTC press
        {2, "23:05U", "24/05/04", "08:05"},  // shown in UTC as stored
    };
    for (const Case& c : cases) {
        get(c.recno);
        // Check4's press is the UTC press and Check3's the JST press, as the zone boxes ticked in
        // the get tests show.
        program->runEvent([&] { f1().Check4_MouseDown(); });
        put(c.recno, M().sOWNCALL);
        EXPECT_EQ(stored(c.recno).TIME.trimmed(), c.storedTime) << c.recno;
        program->runEvent([&] { f1().Check3_MouseDown(); });
        EXPECT_EQ(f1().Text28.Text(), c.jstDate) << c.recno;
        EXPECT_EQ(f1().Text29.Text(), c.jstTime) << c.recno;
    }
}
TEST_F(RecordTransfer, deleteMark_onlyChangesWhenAsked) {
    struct Case { int recno; const char* ta; bool deleted; };
    // The cases run in order and carry state. Record 2 stays deleted for the own call and for an
    // empty ta, then "00" clears its mark. Record 1 gets a mark from "11" and loses it again with
    // "00".
    const Case cases[] = {{2, "ZZ0XYZ", true}, {2, "", true}, {2, "00", false}, {1, "11", true}, {1, "00", false}};
    for (const Case& c : cases) {
        get(c.recno);
        put(c.recno, QString::fromUtf8(c.ta));
        EXPECT_EQ(stored(c.recno).NAME.startsWith('*'), c.deleted) << c.recno << " " << c.ta;
        EXPECT_TRUE(stored(c.recno).NAME.contains(c.recno == 2 ? "Suzuki" : "Tanaka")) << "the whole name is kept";
    }
}

// A marked contact keeps its mark in front of its name: a name typed there is stored whole after
// the mark, or the save is refused and the record stays as it was, never cut by the mark.
TEST_F(RecordTransfer, nameTypedOnAMarkedRecord_isStoredWholeAfterTheMark_orRefused) {
    struct Case { const char* typed; const char* stored; };
    // The name field holds ten CP932 bytes and the mark takes one, leaving nine. "ABCDEFGHIJ",
    // "鈴木一郎花" and "ABCD鈴木一" each need ten and are refused. "鈴木一郎" needs eight and is padded with
    // one blank.
    const Case cases[] = {{"ABCDEFGHIJ", nullptr}, {"鈴木一郎花", nullptr},       {"ABCD鈴木一", nullptr},
                          {"ABCDEFGHI", "*ABCDEFGHI"}, {"鈴木一郎", "*鈴木一郎 "}, {"ABC鈴木一", "*ABC鈴木一"}};
    for (const Case& c : cases) {
        get(2);
        f1().Text40.setText(QString::fromUtf8(c.typed));
        ASSERT_EQ(f1().Text40.Text(), QString::fromUtf8(c.typed)) << "the box takes the field's ten bytes";
        const QByteArray before = fileBytes();
        // Asked before the save, so a refusal can be told apart from a save that happens to change
        // nothing; an empty string means the save goes ahead.
        const QString refusal = f1().refusalToStore(2);
        put(2, M().sOWNCALL);
        if (c.stored) {
            EXPECT_TRUE(refusal.isEmpty()) << c.typed;
            EXPECT_EQ(stored(2).NAME, QString::fromUtf8(c.stored)) << c.typed;
        } else {
            EXPECT_TRUE(refusal.contains(QStringLiteral("削除印"))) << c.typed << " " << refusal.toStdString();
            EXPECT_TRUE(fileBytes() == before) << c.typed;
        }
    }
}

// The save dashes a postal code of seven characters: a code the dash would push past its field is
// refused, as its Enter refuses it, and never stored cut.
TEST_F(RecordTransfer, postalCodeTheDashWouldPushPastItsField_isRefused_notCut) {
    struct Case { const char* typed; const char* stored; };
    // The postal field holds eight bytes, and "7654321" fills them once dashed. "〒123456" is also
    // seven characters, but its mark takes two bytes, so dashing would need nine. Shorter codes
    // are stored undashed and padded with blanks.
    const Case cases[] = {{"〒123456", nullptr}, {"7654321", "765-4321"}, {"〒1000", "〒1000  "}, {"A,B", "A,B     "}};
    for (const Case& c : cases) {
        get(3);
        f1().Text32.setText(QString::fromUtf8(c.typed));
        ASSERT_EQ(f1().Text32.Text(), QString::fromUtf8(c.typed)) << "the box takes the field's eight bytes";
        const QByteArray before = fileBytes();
        const QString refusal = f1().refusalToStore(3);
        put(3, M().sOWNCALL);
        if (c.stored) {
            EXPECT_TRUE(refusal.isEmpty()) << c.typed;
            EXPECT_EQ(stored(3).POSTAL, QString::fromUtf8(c.stored)) << c.typed;
        } else {
            EXPECT_TRUE(refusal.contains(QStringLiteral("郵便番号"))) << c.typed << " " << refusal.toStdString();
            EXPECT_TRUE(fileBytes() == before) << c.typed;
        }
    }
}

TEST_F(RecordTransfer, editedBoxes_areSaved_andTheLastCardNumberStays) {
    // The last issued card number, which saving a correction to an existing record must not
    // advance.
    M().sQSLI[123] = QStringLiteral("000057");
    get(3);
    f1().Text12.setText(QStringLiteral("JR2XYW"));
    f1().Text40.setText(QStringLiteral("Ito"));
    // Two route boxes are ticked at once; the stored flag's last letter shows which one the save
    // keeps.
    f1().Check11.setValue(ui::vbChecked);
    f1().Check9.setValue(ui::vbChecked);
    put(3, M().sOWNCALL);
    const QslRec r = stored(3);
    EXPECT_EQ(r.CALL.trimmed(), "JR2XYW");
    EXPECT_EQ(r.NAME.trimmed(), "Ito");
    EXPECT_EQ(r.FLAGS.right(1), "J") << "of I and J ticked together, the later route wins";
    EXPECT_EQ(M().sQSLI[123], "000057") << "a correction issues no card number";
    const QslRow row = tableRow(form<Form8>().MSHFlexGrid2, 3);
    // Table cells have their own layout: the call has two leading blanks, the stored postal
    // 1234567 is dashed, and the record number takes two places.
    EXPECT_EQ(row[QslCol::CALL], "  JR2XYW");
    EXPECT_EQ(row[QslCol::POSTAL], "123-4567");
    EXPECT_EQ(row[QslCol::RECNO], " 3");
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid3, 3)[QslCol::CALL], "  JR2XYW") << "both tables in step";
}

TEST_F(RecordTransfer, save_replacesTheDetailedListRowOfItsRecord_notTheCurrentRow) {
    // The detailed list holds records 1 and 2 in rows 1 and 2, with row 1 current. A save of
    // record 2 must therefore find its row by record, not by the cursor.
    Form7& f7 = form<Form7>();
    ui::FlexGrid& list = f7.MSHFlexGrid1;
    list.setCols(22);
    list.setRows(3);
    for (int r = 1; r <= 2; ++r) {
        setTableRow(list, r, tableRow(form<Form8>().MSHFlexGrid2, r));
    }
    f7.rowForm = {&detail::kOpeningCells, false};
    list.setRow(1);
    f7.Show();
    get(2);
    f1().Text40.setText(QStringLiteral("Kato"));
    put(2, M().sOWNCALL);
    EXPECT_TRUE(list.TextMatrix(1, QslCol::NAME).contains("Tanaka")) << "the current row is another record";
    EXPECT_TRUE(list.TextMatrix(2, QslCol::NAME).contains("Kato"));
    // The replaced row takes the list's short date form, as the card shows it.
    EXPECT_EQ(list.TextMatrix(2, QslCol::DATE), "24/05/03");
}

TEST_F(RecordTransfer, ownCallTypedOnTheCard_doesNotMoveTheSaveToAnotherFile) {
    // Item 17 is changed after the log path was built; the save still goes by sOWNCALL and writes
    // ZZ0XYZ's file.
    M().sQSLI[17] = QStringLiteral("JA9NEW");
    get(1);
    f1().Text38.setText(QStringLiteral("changed memo"));
    put(1, M().sOWNCALL);
    EXPECT_EQ(M().sOWNCALL, "ZZ0XYZ");
    EXPECT_EQ(stored(1).MEMO1.trimmed(), "changed memo");
    EXPECT_FALSE(present(QStringLiteral("PLOVANE/JA9NEWQSLD.dat")));
}

// The card is mailed to the name the boxes show: the whole name, as its field holds it.
TEST_F(RecordTransfer, abcget_showsTheWholeName) {
    struct Case { const char* stored; const char* shown; };
    const Case cases[] = {{"Taro", "Taro"},      {"鈴木一郎", "鈴木一郎"}, {"*Taro", "Taro"},  {"Tanaka", "Tanaka"}, {"ABCDEFGHIJ", "ABCDEFGHIJ"}, {"*山田太郎", "山田太郎"},
                          {"　Taro", "Taro"},    {"*　花子", "花子"},        {"", ""},         {"山田 太郎", "山田 太郎"}};
    // Each case writes record 3's name straight to the file and reloads the tables, so the window
    // shows it as a fresh load would. A leading mark and leading blanks, full-width ones included,
    // are left off the shown name, while inner blanks stay. An unedited save must still keep the
    // file's bytes.
    for (const Case& c : cases) {
        QslRec r = stored(3);
        r.NAME = QString::fromUtf8(c.stored);
        ASSERT_TRUE(LogFile(logFilePath(M())).write(3, r));
        Form8& f8 = form<Form8>();
        loadLogTables(logFilePath(M()), f8.MSHFlexGrid2, f8.MSHFlexGrid3);
        get(3);
        EXPECT_EQ(f1().Text40.Text(), QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_EQ(f1().Text41.Text(), QString::fromUtf8(c.shown)) << c.stored;
        const QByteArray before = fileBytes();
        put(3, M().sOWNCALL);
        EXPECT_TRUE(fileBytes() == before) << "an unedited save keeps the name " << c.stored;
    }
}

// Every trimming of the window's call and name takes the full-width blank too.
TEST_F(RecordTransfer, save_trimsFullWidthBlanksOffCallAndName) {
    get(3);
    // Full-width blanks sit at both ends of both boxes; the call is stored padded to its ten
    // places.
    f1().Text12.setText(QStringLiteral("　JR2XYW　"));
    f1().Text40.setText(QStringLiteral("　伊藤　"));
    put(3, M().sOWNCALL);
    const QslRec r = stored(3);
    EXPECT_EQ(r.CALL, "JR2XYW    ");
    EXPECT_EQ(r.NAME.trimmed(), "伊藤");
    // Table cells keep their own leading blanks after the trimming.
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid2, 3)[QslCol::CALL], "  JR2XYW");
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid2, 3)[QslCol::NAME], " 伊藤");
}

// A contact without a card goes by no route, so it is read back as saved: the no-card box ticked.
TEST_F(RecordTransfer, noCardSave_storesNoRoute_andReadsBackWithTheNoCardBox) {
    get(3);
    // No-card and a route are ticked together. The save stores the no-card number and N, and the
    // route letter falls back to X.
    f1().Check8.setValue(ui::vbChecked);
    f1().Check9.setValue(ui::vbChecked);
    put(3, M().sOWNCALL);
    EXPECT_EQ(stored(3).CARDNO, "CardNO");
    EXPECT_EQ(stored(3).FLAGS.mid(1, 1), "N");
    EXPECT_EQ(stored(3).FLAGS.right(1), "X");
    get(1);
    get(3);
    // Record 1 is shown in between, so these boxes are filled again from the file rather than left
    // from the edit.
    EXPECT_EQ(f1().Check8.Value(), ui::vbChecked);
    EXPECT_EQ(f1().Check9.Value(), ui::vbUnchecked);
}

TEST_F(RecordTransfer, save_thatCannotWriteTheLog_leavesTablesListAndWorkRowAsTheyWere) {
    Form7& f7 = form<Form7>();
    ui::FlexGrid& list = f7.MSHFlexGrid1;
    list.setCols(22);
    list.setRows(4);
    for (int r = 1; r <= 3; ++r) setTableRow(list, r, tableRow(form<Form8>().MSHFlexGrid2, r));
    f7.Show();
    get(2);
    // Snapshots are taken after the get, so the comparison covers only what the failed save could
    // change.
    const QslRow tableBefore = tableRow(form<Form8>().MSHFlexGrid2, 2);
    const QslRow listBefore = tableRow(list, 2);
    const QslRow workBefore = M().sREC;
    const int rowsBefore = form<Form8>().MSHFlexGrid2.Rows();
    // Removing the log and then creating PLOVANE/ZZ0XYZQSLD.dat/blocker leaves a folder under the
    // log's name, so the save's write fails.
    ASSERT_TRUE(QFile::remove(host(QStringLiteral("PLOVANE/ZZ0XYZQSLD.dat"))));
    makeFile(QStringLiteral("PLOVANE/ZZ0XYZQSLD.dat/blocker"));  // a folder where the log belongs
    f1().Text40.setText(QStringLiteral("Kato"));
    int n = 2;
    QString ta = M().sOWNCALL;
    bool written = true;
    // ABCPUT reports whether the log was written. Every copy of the record must then be as before,
    // with no row added: both tables, the open list and the work row sREC.
    program->runEvent([&] { written = f1().ABCPUT(n, ta); });
    EXPECT_FALSE(written);
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid2, 2), tableBefore);
    EXPECT_EQ(tableRow(form<Form8>().MSHFlexGrid3, 2)[QslCol::NAME], tableBefore[QslCol::NAME]);
    EXPECT_EQ(form<Form8>().MSHFlexGrid2.Rows(), rowsBefore);
    EXPECT_EQ(tableRow(list, 2), listBefore);
    EXPECT_EQ(M().sREC, workBefore);
}

}  // namespace
