// The pop-up record editor opened by a double click on the row open in the contact editor: a save
// without an edit leaves the file byte for byte, a correction writes the record it loaded, a new
// record goes after the last, "CLS" writes nothing; its flag boxes' reactions.
#include "editor_fixture.h"
#include "file_size_limit.h"

#include "editor/editorfiles.h"
#include "editor/form26.h"
#include "jcc/form4.h"
#include "lifecycle/form18.h"
#include "lists/window/form8.h"
#include "mainwin/entry/form6.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "platform/fs/drives.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>

namespace editor_testing {
namespace {

using namespace plovane;
using lifecycle_testing::contact;
using lifecycle_testing::contacts;

// Records in the forms a log holds: received, UTC, deleted, a converter's, a long call, a
// report with its blank and a power written left-aligned by another writer.
std::vector<QslRec> variedLog() {
    std::vector<QslRec> log = contacts(7);
    log[0].FLAGS = QStringLiteral("UXCJPI");
    log[1].FLAGS = QStringLiteral("XXUUTD");
    log[1].TIME = QStringLiteral("08:00U");
    log[2].NAME = QStringLiteral("*山田");
    log[3].CARDNO = QStringLiteral("THMDNo");
    log[3].FLAGS = QStringLiteral("XNCJPX");
    log[4].CALL = QStringLiteral("JA1ABC/QRP");
    log[5].RST = QStringLiteral("59 59 ");
    log[5].POWER = QStringLiteral("10 ");
    return log;
}

class PopupEditor : public EditorTest {
protected:
    Form26& w() { return form<Form26>(); }
    // The row picked into the contact editor, then double-clicked.
    void openPopup(int row) {
        pickRow(row);
        ASSERT_TRUE(input->dblClickCell(list(), row, 1));
        ASSERT_TRUE(program->isLoaded("Form26"));
        ASSERT_TRUE(w().Visible());
    }
};

TEST_F(PopupEditor, saveWithoutAnEdit_leavesEveryRecordByteForByte) {
    startWith(variedLog());
    const QByteArray before = logFile();
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        openPopup(row);
        EXPECT_FALSE(e().Enabled());
        EXPECT_TRUE(w().Frame1.Caption().endsWith(sixDigits(row) + " "));
        ASSERT_TRUE(input->click(w().Command2));
        EXPECT_FALSE(program->isLoaded("Form26"));
        EXPECT_TRUE(e().Enabled());
        EXPECT_EQ(e().loaded.recno, row);
        EXPECT_EQ(logFile(), before);
    }
}

TEST_F(PopupEditor, correction_writesTheRecordItLoaded_only) {
    startWith(contacts(6));
    const QByteArray before = logFile();
    openPopup(4);
    ASSERT_TRUE(retype(w().Text10, QStringLiteral("50")));
    ASSERT_TRUE(retype(w().Text17, QStringLiteral("QSL via bureau")));
    ASSERT_TRUE(input->click(w().Command2));
    const QByteArray after = logFile();
    ASSERT_EQ(after.size(), before.size());
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        if (k != 4) EXPECT_EQ(after.mid((k - 1) * kQslRecLength, kQslRecLength), before.mid((k - 1) * kQslRecLength, kQslRecLength));
    }
    const QslRec rec = fileRecord(4);
    EXPECT_EQ(trimmedField(rec.CARDNO), "000004");
    EXPECT_EQ(trimmedField(rec.POWER), "50");
    EXPECT_EQ(trimmedField(rec.MEMO1), "QSL via bureau");
    EXPECT_EQ(lists().MSHFlexGrid2.TextMatrix(4, QslCol::POWER), "50");
    EXPECT_EQ(list().TextMatrix(4, QslCol::POWER), "50");
    // The contact editor shows the record saved.
    EXPECT_EQ(e().Text10.Text(), "50");
    EXPECT_EQ(item(6), " 4");
}

TEST_F(PopupEditor, correctionMovingTheContactInTime_keepsFileAndTablesInOneOrder) {
    startWith(contacts(6));
    openPopup(2);
    ASSERT_TRUE(retype(w().Text4, QStringLiteral("23/05/30")));
    ASSERT_TRUE(input->click(w().Command2));
    expectFileTablesAndListAgree(6);
    EXPECT_EQ(trimmedField(fileRecord(6).CARDNO), "000002");
    EXPECT_EQ(e().loaded.recno, 6);
}

// A time the user did not touch keeps its stored bytes in both editors, whatever zone letter
// it carries and whatever the flags say, with or without an edit of another field.
TEST_F(PopupEditor, untouchedTime_keepsItsStoredBytes_inBothEditors) {
    const struct { const char* time; const char* flags; } cases[] = {
        {"99:99X", "XXCJPI"}, {"12:34U", "XXCJPI"}, {"12:34J", "XXUUTD"}, {"12:34 ", "XXCJPI"}, {"12:34Z", "XXUUTD"},
    };
    std::vector<QslRec> log = contacts(5);
    for (int i = 0; i < 5; ++i) {
        log[size_t(i)].TIME = QString::fromLatin1(cases[i].time);
        log[size_t(i)].FLAGS = QString::fromLatin1(cases[i].flags);
    }
    startWith(log);
    const QByteArray before = logFile();
    const auto timeBytes = [](const QByteArray& file, int row) { return QString::fromLatin1(file.mid((row - 1) * kQslRecLength + 36, 7)); };
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(cases[row - 1].time);
        const QByteArray start = logFile();
        pickRow(row);
        correctionSave();
        EXPECT_EQ(timeBytes(logFile(), row), timeBytes(before, row)) << "contact editor, no edit";
        EXPECT_TRUE(logFile() == start) << "contact editor, no edit";
        openPopup(row);
        ASSERT_TRUE(input->click(w().Command2));
        EXPECT_TRUE(logFile() == start) << "pop-up editor, no edit";
        openPopup(row);
        ASSERT_TRUE(retype(w().Text10, QStringLiteral("50")));
        ASSERT_TRUE(input->click(w().Command2));
        EXPECT_EQ(timeBytes(logFile(), row), timeBytes(before, row)) << "pop-up editor, power edited";
        pickRow(row);
        ASSERT_TRUE(retype(e().Text10, QStringLiteral("20")));
        correctionSave();
        EXPECT_EQ(timeBytes(logFile(), row), timeBytes(before, row)) << "contact editor, power edited";
        EXPECT_EQ(trimmedField(fileRecord(row).POWER), "20");
    }
}

// A save that moves its contact in time is one replace of the whole log: when the disk refuses
// it, the file is byte for byte as before, the tables, the list and the count are the file's,
// and the message says that nothing was saved.
TEST_F(PopupEditor, refusedReplace_onEachRoadThatMovesAContact_changesNothing) {
    const struct {
        const char* road;
        std::function<void()> save;
    } roads[] = {
        {"contact editor, date changed", [this] {
             pickRow(2);
             ASSERT_TRUE(retype(e().Text4, QStringLiteral("23/05/30")));
             correctionSave();
         }},
        {"pop-up editor, date changed", [this] {
             openPopup(2);
             ASSERT_TRUE(retype(w().Text4, QStringLiteral("23/05/30")));
             ASSERT_TRUE(input->click(w().Command2));
         }},
        {"pop-up editor, saved new into the middle", [this] {
             openPopup(2);
             ASSERT_TRUE(input->click(w().Command1));
         }},
    };
    startWith(contacts(6));
    const QByteArray before = logFile();
    const QString count = item(kRecordCount);
    svc.dialogs.autoAnswerOk = true;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        {
            FileSizeLimit full(before.size() - 1);
            ASSERT_TRUE(full.active());
            r.save();
        }
        EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("何も保存していません")));
        EXPECT_TRUE(logFile() == before);
        EXPECT_EQ(item(kRecordCount), count);
        expectFileTablesAndListAgree(6);
        if (program->isLoaded("Form26")) {
            // The date typed and refused is given up by the close.
            if (w().typingPending()) svc.dialogs.queueAnswer(ui::vbYes);
            ASSERT_TRUE(input->click(w().Command3));
        }
    }
}

// The replace that moves a contact writes every other record as the bytes it had, in whatever
// form its writer gave it, and the moved one as the save built it.
TEST_F(PopupEditor, correctionMovingTheContact_keepsEveryOtherRecordByteForByte) {
    startWith(variedLog());
    const QByteArray before = logFile();
    openPopup(1);
    ASSERT_TRUE(retype(w().Text4, QStringLiteral("23/05/30")));
    ASSERT_TRUE(input->click(w().Command2));
    const QByteArray after = logFile();
    ASSERT_EQ(after.size(), before.size());
    const auto record = [](const QByteArray& file, int k) { return file.mid(qsizetype(k - 1) * kQslRecLength, kQslRecLength); };
    // The first contact went last: the others moved up one place each, unchanged.
    for (int k = 2; k <= 7; ++k) EXPECT_TRUE(record(after, k - 1) == record(before, k)) << k;
    EXPECT_EQ(trimmedField(fileRecord(7).CARDNO), trimmedField(decodeQslRec(record(before, 1)).CARDNO));
    EXPECT_EQ(fileRecord(7).DATE, "2023/05/30");
    expectFileTablesAndListAgree(7);
}

TEST_F(PopupEditor, newSave_writesTheRecordAfterTheLast_andTheCountFollows) {
    startWith(contacts(120));
    openPopup(120);
    svc.dialogs.queueAnswer(ui::vbOK);  // the copy takes the next card number, told
    ASSERT_TRUE(input->click(w().Command1));
    EXPECT_EQ(logFile().size(), 121 * kQslRecLength);
    EXPECT_EQ(M().iRECCNT, 121);
    EXPECT_EQ(item(kRecordCount), " 121");
    EXPECT_EQ(M().sQSLSET[kRecordTotal], " 121");
    // The list bar's total counts the new contact, as after the contact editor's add.
    EXPECT_EQ(form<Form10>().Frame1.Caption(), QStringLiteral(" Mirelka LIST(B) 総件数  121件"));
    EXPECT_EQ(fileRecord(121).CALL, fileRecord(120).CALL);
    EXPECT_NE(fileRecord(121).CARDNO, fileRecord(120).CARDNO);
    EXPECT_FALSE(program->isLoaded("Form26"));
    EXPECT_FALSE(program->isLoaded("Form15"));
    expectFileTablesAndListAgree(121);
}

// A free number typed for the copy is stored as the log keeps card numbers, six digits.
TEST_F(PopupEditor, newSave_freeNumberTypedWithoutZeros_isStoredAsSixDigits) {
    startWith(contacts(6));
    openPopup(6);
    ASSERT_TRUE(retype(w().Text3, QStringLiteral("77")));
    ASSERT_TRUE(input->click(w().Command1));
    EXPECT_EQ(trimmedField(fileRecord(7).CARDNO), QStringLiteral("000077"));
    EXPECT_EQ(item(kLastCard), QStringLiteral("000077"));
    expectFileTablesAndListAgree(7);
}

// The copy of an older contact sorts in among the records: the counts are the new count all the
// same, in memory and in the settings files.
TEST_F(PopupEditor, newSaveThatTheSortMoves_storesTheNewCount) {
    startWith(contacts(8));
    openPopup(3);
    svc.dialogs.queueAnswer(ui::vbOK);  // the copy takes the next card number, told
    ASSERT_TRUE(input->click(w().Command1));
    EXPECT_EQ(M().iRECCNT, 9);
    EXPECT_EQ(item(kRecordCount), " 9");
    EXPECT_EQ(M().sQSLSET[kRecordTotal], " 9");
    EXPECT_EQ(fileItem(lifecycle_testing::kApp + QStringLiteral("QSLSET.ini"), 19), " 9");
    EXPECT_EQ(fileItem(lifecycle_testing::kApp + lifecycle_testing::kCall + QStringLiteral("QSLI.ini"), 10), " 9");
    expectFileTablesAndListAgree(9);
}

// A copy that the date order puts among the records is listed with the newest records, and the
// range labels name the first and last listed: the correction save and the paging read them.
class PopupNewSaveRange : public PopupEditor {
protected:
    // A log of count contacts in date order, the list showing records from..count; the row of
    // record picked is saved as a new record, which the date order puts right after it.
    void copyAmongTheRecords(int count, int from, int picked) {
        std::vector<QslRec> log = contacts(count);
        for (int n = 1; n <= count; ++n)
            log[size_t(n - 1)].DATE = QDate(1998, 1, 1).addDays(7 * n).toString(QStringLiteral("yyyy/MM/dd"));
        startWith(log);
        program->runEvent([&] {
            editor::listNewest(*program, from, count);
            lists().Label9.setCaption(sixDigits(from));
            lists().Label5.setCaption(sixDigits(count));
        });
        openPopup(picked - from + 1);
        svc.dialogs.queueAnswer(ui::vbOK);  // the copy takes the next card number, told
        ASSERT_TRUE(input->click(w().Command1));
        ASSERT_EQ(M().iRECCNT, count + 1);
        EXPECT_EQ(fileRecord(picked + 1).DATE, log[size_t(picked - 1)].DATE) << "stored in date order";
        EXPECT_EQ(list().Rows() - 1, count + 2 - from);
        EXPECT_EQ(recnoOfCell(list().TextMatrix(1, QslCol::RECNO)), from);
        EXPECT_EQ(recnoOfCell(list().TextMatrix(list().Rows() - 1, QslCol::RECNO)), count + 1);
        EXPECT_EQ(lists().Label9.Caption(), sixDigits(from));
        EXPECT_EQ(lists().Label5.Caption(), sixDigits(count + 1));
    }
};

TEST_F(PopupNewSaveRange, onASmallLogListedWhole) { copyAmongTheRecords(6, 1, 2); }

TEST_F(PopupNewSaveRange, onALongLogListedFromTheMiddle) { copyAmongTheRecords(1200, 700, 800); }

TEST_F(PopupEditor, wholeName_isShownAndStored) {
    std::vector<QslRec> log = contacts(4);
    log[1].NAME = QStringLiteral("YAMAMOTOTA");
    startWith(log);
    openPopup(2);
    EXPECT_EQ(w().Text2.Text(), QStringLiteral("  YAMAMOTOTA"));
    ASSERT_TRUE(retype(w().Text2, QStringLiteral("KENJIROUXY")));
    ASSERT_TRUE(input->click(w().Command2));
    EXPECT_EQ(trimmedField(fileRecord(2).NAME), QStringLiteral("KENJIROUXY"));
}

// The pop-up editor keeps the digits it saves as the station's last chosen preset lines.
TEST_F(PopupEditor, presetDigits_areKeptAsTheStationsChoice) {
    startWith(contacts(3));
    openPopup(2);
    ASSERT_TRUE(retype(w().Text19, QStringLiteral("4")));
    ASSERT_TRUE(input->click(w().Command2));
    EXPECT_EQ(fileRecord(2).PRESETS, QStringLiteral("34415161"));
    EXPECT_EQ(item(30), QStringLiteral("34"));
}

// With card 999999 issued, a copy of a numbered contact has no number left: it is not stored
// under a number another record holds.
TEST_F(PopupEditor, newSaveWithNoCardNumberLeft_isRefused_andNothingIsAdded) {
    std::vector<QslRec> log = contacts(6);
    log[5].CARDNO = QStringLiteral("999999");
    startWith(log);
    openPopup(6);
    const QByteArray before = logFile();
    svc.dialogs.autoAnswerOk = true;
    input->click(w().Command1);
    EXPECT_EQ(boxes().back().prompt, noCardNumberLeftText());
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().iRECCNT, 6);
    EXPECT_EQ(item(kLastCard), QStringLiteral("999999"));
    EXPECT_EQ(w().Text3.Text(), QStringLiteral("999999"));
    EXPECT_TRUE(program->isLoaded("Form26"));
    expectFileTablesAndListAgree(6);
}

TEST_F(PopupEditor, newSaveThatCannotBeWritten_isTold_andTheCountStays) {
    startWith(contacts(4));
    openPopup(4);
    const QByteArray before = logFile();
    const QString count = item(kRecordCount);
    // A folder where the log file was: nothing can open it for writing.
    const QString host = plat::fs::hostPath(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\") + lifecycle_testing::kCall + QStringLiteral("QSLD.dat"));
    ASSERT_TRUE(QFile::rename(host, host + QStringLiteral(".aside")));
    ASSERT_TRUE(QDir().mkdir(host));
    svc.dialogs.autoAnswerOk = true;
    input->click(w().Command1);
    ASSERT_TRUE(QDir().rmdir(host));
    ASSERT_TRUE(QFile::rename(host + QStringLiteral(".aside"), host));
    EXPECT_TRUE(boxes().back().prompt.contains(QStringLiteral("書き込めません")));
    EXPECT_EQ(logFile(), before);
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(item(kRecordCount), count);
    EXPECT_TRUE(program->isLoaded("Form26"));
    expectFileTablesAndListAgree(4);
}

TEST_F(PopupEditor, cls_writesNothing_andGivesTheEditorBack) {
    startWith(contacts(5));
    const QByteArray before = logFile();
    openPopup(2);
    ASSERT_TRUE(retype(w().Text10, QStringLiteral("50")));
    svc.dialogs.queueAnswer(ui::vbYes);  // the power typed is given up
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_FALSE(program->isLoaded("Form26"));
    EXPECT_TRUE(e().Enabled());
    EXPECT_EQ(M().sMODE, "F15");
    EXPECT_EQ(logFile(), before);
}

// The JCC box's Enter opens the picker for the pop-up's record and leaves its three buttons as
// they were: "CLS" still leaves without saving.
TEST_F(PopupEditor, jccEnter_leavesClsWorking) {
    startWith(contacts(5));
    const QByteArray before = logFile();
    openPopup(2);
    ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));
    ASSERT_TRUE(form<Form4>().Visible());
    for (ui::CommandButton* b : {&w().Command1, &w().Command2, &w().Command3}) EXPECT_TRUE(b->Enabled()) << b->Caption().toStdString();
    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_FALSE(program->isLoaded("Form26"));
    EXPECT_TRUE(e().Enabled());
    EXPECT_EQ(logFile(), before);
}

// The call heading's prompt stays open while the pop-up editor holds the contact editor's record:
// a call handed over then would start an add over the pop-up's typing. It waits in the prompt
// until the pop-up is saved or closed; Esc closes the prompt and leaves the editor waiting.
TEST_F(PopupEditor, callHeadingPrompt_waitsWhileThePopupIsOpen) {
    startWith(contacts(5));
    pickRow(2);
    ASSERT_TRUE(input->mouseDown(e().Label1));
    ASSERT_TRUE(input->dblClickCell(list(), 2, 1));
    ASSERT_TRUE(w().Visible());
    ASSERT_TRUE(retype(w().Text10, QStringLiteral("50")));
    Form6& prompt = form<Form6>();
    ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("jr1xyz")));
    ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
    ASSERT_TRUE(program->isLoaded("Form26"));
    EXPECT_EQ(w().Text10.Text(), QStringLiteral("50"));
    EXPECT_FALSE(e().Enabled());
    ASSERT_TRUE(program->isLoaded("Form6"));
    EXPECT_EQ(form<Form6>().Text1.Text(), QStringLiteral("jr1xyz"));
    ASSERT_TRUE(input->key(form<Form6>().Text1, ui::vbKeyEscape));
    EXPECT_FALSE(program->isLoaded("Form6"));
    ASSERT_TRUE(program->isLoaded("Form26"));
    EXPECT_FALSE(e().Enabled()) << "the editor waits on the pop-up";
}

// Steps of the windows beside that end while the pop-up is open leave the contact editor waiting
// on the pop-up's record: woken beside it, it would take picks and saves of the same record.
class PopupBeside : public PopupEditor {
protected:
    void stepLeavesTheEditorWaiting(const std::function<void()>& before, const std::function<void()>& step) {
        startWith(contacts(5));
        pickRow(2);
        before();
        ASSERT_TRUE(input->dblClickCell(list(), 2, 1));
        ASSERT_TRUE(w().Visible());
        ASSERT_FALSE(e().Enabled());
        step();
        ASSERT_TRUE(program->isLoaded("Form26"));
        EXPECT_FALSE(e().Enabled());
    }
};

TEST_F(PopupBeside, shortCallAtTheCallHeadingsPrompt) {
    stepLeavesTheEditorWaiting([&] { ASSERT_TRUE(input->mouseDown(e().Label1)); },
                               [&] {
                                   Form6& prompt = form<Form6>();
                                   ASSERT_TRUE(input->typeText(prompt.Text1, QStringLiteral("jr1")));
                                   ASSERT_TRUE(input->key(prompt.Text1, ui::vbKeyReturn));
                                   EXPECT_FALSE(program->isLoaded("Form6"));
                               });
}

TEST_F(PopupBeside, packOfTheBackupWindow) {
    stepLeavesTheEditorWaiting(
        [&] {
            for (int i = 0; i < 3; ++i) svc.dialogs.queueAnswer(ui::vbNo);  // the archiver's offers
            ASSERT_TRUE(input->click(e().Command8));
        },
        [&] {
            svc.dialogs.queueAnswer(ui::vbNo);  // no pack
            ASSERT_TRUE(input->click(form<Form18>().Command1));
            EXPECT_FALSE(program->isLoaded("Form18"));
        });
}

// While cells are copied from the list, its clicks only collect cells.
TEST_F(PopupEditor, doubleClickInCellCopy_opensNothing) {
    startWith(contacts(5));
    pickRow(2);
    ASSERT_TRUE(input->click(e().Check13));
    ASSERT_EQ(e().Check13.Value(), int(ui::vbChecked));
    ASSERT_TRUE(input->dblClickCell(list(), 2, 8));
    EXPECT_FALSE(program->isLoaded("Form26"));
}

TEST_F(PopupEditor, zoneBoxes_showTheStoredTimeOrNineHoursEarlier) {
    std::vector<QslRec> log = contacts(3);
    log[1].DATE = QStringLiteral("2024/05/01");
    log[1].TIME = QStringLiteral("08:00J");
    startWith(log);
    openPopup(2);
    ASSERT_TRUE(input->click(w().Check4));
    EXPECT_EQ(w().Text4.Text(), "24/04/30");
    EXPECT_EQ(w().Text5.Text(), "23:00");
    EXPECT_EQ(w().Label5.Caption(), " Time U");
    EXPECT_EQ(w().Check3.Value(), int(ui::vbUnchecked));
    ASSERT_TRUE(input->click(w().Check3));
    EXPECT_EQ(w().Text4.Text(), "24/05/01");
    EXPECT_EQ(w().Text5.Text(), "08:00");
    EXPECT_EQ(w().Label5.Caption(), " Time J");
}

TEST_F(PopupEditor, receivedBox_putsItsMarkBeforeTheWholeCall) {
    std::vector<QslRec> log = contacts(3);
    log[1].CALL = QStringLiteral("7J1ABC/QRP");  // ten characters
    startWith(log);
    openPopup(2);
    const QString call = e().Text1.Text().trimmed();
    ASSERT_TRUE(input->click(w().Check7));
    EXPECT_EQ(w().Text1.Text(), QStringLiteral("↓") + call);
    EXPECT_EQ(w().Text1.BackColor(), 0xC0C0FFu);
    ASSERT_TRUE(input->click(w().Check7));
    EXPECT_EQ(w().Text1.Text(), QStringLiteral("　") + call);
    EXPECT_EQ(w().Text1.BackColor(), 0xFFFFFFu);
}

TEST_F(PopupEditor, routeBoxes_designLetterMovesOnI_andDOffLeavesEveryRouteClear) {
    startWith(contacts(3));
    openPopup(2);
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case c : {Case{"C", "D"}, Case{"E", "A"}, Case{"x", "x"}}) {
        SCOPED_TRACE(c.from);
        program->runEvent([&] { w().Text11.setText(QString::fromLatin1(c.from)); });
        ASSERT_TRUE(input->click(w().Check9));
        EXPECT_EQ(w().Text11.Text(), QString::fromLatin1(c.to));
    }
    program->runEvent([&] { w().Check10.setValue(ui::vbChecked); });
    ASSERT_TRUE(input->click(w().Check10));
    for (ui::CheckBox* box : {&w().Check8, &w().Check9, &w().Check10, &w().Check11, &w().Check12})
        EXPECT_EQ(box->Value(), int(ui::vbUnchecked)) << box->name().toStdString();
    EXPECT_EQ(w().Text3.Text(), "000002");
}

// The JCC box: Enter opens the picker beside the window on the call's area (JA1ABB: area 1, block
// lines 16 to 27), and a pick lands in this window while the contact editor waits disabled.
TEST_F(PopupEditor, jccEnterInTheEmptyBox_opensThePicker_andAPickLandsHereNotInTheEditor) {
    startWith(contacts(3));
    openPopup(1);
    const QString editorJcc = e().Text12.Text();
    const QString editorQth1 = e().Text14.Text();
    ASSERT_TRUE(retype(w().Text12, QString()));
    M().sMODE2 = QStringLiteral("F0");
    ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));

    Form4& picker = form<Form4>();
    ASSERT_TRUE(picker.Visible());
    QStringList blocks;
    for (int n = 16; n <= 27; ++n) blocks << QLatin1Char(' ') + M().sJCCC[size_t(n)];
    EXPECT_EQ(picker.List2.items(), blocks);
    EXPECT_EQ(picker.List2.ListIndex(), 0);
    EXPECT_EQ(picker.Label104.Caption(), QStringLiteral(" JA1ABB "));
    EXPECT_EQ(picker.Top(), lists().Top() + 1840);
    EXPECT_EQ(picker.Left(), windowPlaceItem(M().sQSLI[29]) + w().Width() + 40);
    EXPECT_EQ(M().sMODE2, QStringLiteral("F15"));
    EXPECT_TRUE(w().Command1.Enabled());
    EXPECT_TRUE(w().Command3.Enabled()) << "CLS";
    EXPECT_EQ(program->focused(), &w().Text12);

    ASSERT_GT(picker.List1.ListCount(), 0);
    const QString code = picker.List1.List(0).left(7).remove(u' ');
    ASSERT_TRUE(input->pick(picker.List1, 0));
    EXPECT_FALSE(program->isLoaded(QStringLiteral("Form4")));
    EXPECT_EQ(w().Text12.Text(), code) << "no blank before the code here";
    EXPECT_FALSE(w().Text14.Text().isEmpty());
    EXPECT_EQ(w().Text15.BackColor(), 0xFFFFC0u);
    EXPECT_EQ(program->focused(), &w().Text15);
    EXPECT_EQ(e().Text12.Text(), editorJcc);
    EXPECT_EQ(e().Text14.Text(), editorQth1);
    EXPECT_FALSE(e().Enabled());
}

// A typed number opens the picker on the block that holds it and goes on to the postal code;
// a second Enter leaves the picker open. During an add the mode tag follows the add mark; the
// window's buttons stay as they are.
TEST_F(PopupEditor, jccEnterWithATypedNumber_opensOnItsBlock_andMovesOn) {
    startWith(contacts(3));
    openPopup(1);
    Form4& picker = form<Form4>();
    struct Case {
        const char* typed;
        const char* block;  // the block line selected
        bool listed;        // the number is one of the block's entries
    };
    for (const Case& c : {Case{"100105", "(0647-0669)", true}, Case{"1003", "(0609-0645)", true},
                          Case{"0101", "(0609-0645)", false}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(retype(w().Text12, QString::fromUtf8(c.typed)));
        ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));
        ASSERT_TRUE(picker.Visible());
        EXPECT_TRUE(picker.List2.Text().endsWith(QString::fromUtf8(c.block))) << picker.List2.Text().toStdString();
        EXPECT_EQ(w().Text12.Text(), QString::fromUtf8(c.typed)) << "a typed number is taken as typed";
        EXPECT_EQ(program->focused(), &w().Text13);
        EXPECT_EQ(w().Text13.BackColor(), 0xFFFFC0u);
        bool listed = false;
        for (int i = 0; i < picker.List1.ListCount(); ++i)
            listed |= picker.List1.List(i).left(7).remove(u' ') == QString::fromUtf8(c.typed);
        EXPECT_EQ(listed, c.listed);
    }

    // Moved by the user, the open picker stays where it is on the next Enter.
    picker.Move(100, 200, picker.Width(), picker.Height());
    ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));
    EXPECT_TRUE(picker.Visible());
    EXPECT_EQ(picker.Left(), 100);
    EXPECT_EQ(picker.Top(), 200);

    M().sMODE2 = QStringLiteral("F15HK");
    w().Label1.setBackColor(0x0000FF);
    ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));
    EXPECT_EQ(M().sMODE, QStringLiteral("F15HK"));
    EXPECT_TRUE(w().Command1.Enabled());
    EXPECT_TRUE(w().Command3.Enabled());
}

// The "  JCC" heading empties the box for a new number and tags the mode; the picker is left as it is.
TEST_F(PopupEditor, jccHeading_emptiesTheBox_andTagsTheMode) {
    startWith(contacts(3));
    openPopup(2);
    ASSERT_FALSE(w().Text12.Text().isEmpty());
    for (bool pickerOpen : {false, true}) {
        SCOPED_TRACE(pickerOpen);
        if (pickerOpen) ASSERT_TRUE(input->key(w().Text12, ui::vbKeyReturn));
        ASSERT_TRUE(input->click(w().Label12));
        EXPECT_EQ(w().Text12.Text(), QString());
        EXPECT_EQ(program->focused(), &w().Text12);
        EXPECT_EQ(M().sMODE, QStringLiteral("F15Z"));
        EXPECT_EQ(program->isLoaded(QStringLiteral("Form4")) && form<Form4>().Visible(), pickerOpen);
    }
}

}  // namespace
}  // namespace editor_testing
