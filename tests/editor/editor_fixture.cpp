// The contact editor tests' station in the list mode.
#include "editor_fixture.h"

#include "editor/editorfiles.h"
#include "platform/text/vbstring.h"

namespace editor_testing {

using namespace plovane;
using lifecycle_testing::kApp;
using lifecycle_testing::kCall;

// The list window's top at 1710 equals the bar's height of 1710, so the list sits directly under
// the bar and runs 6000 high.
void EditorTest::startWith(const std::vector<QslRec>& records, const std::map<int, QString>& stationItems) {
    startStopped(records, stationItems);
    // The stopped start must have counted every given record; otherwise the fixture stops here,
    // before anything is listed.
    ASSERT_EQ(M().iRECCNT, int(records.size()));
    program->runEvent([&] {
        Form10& bar = form<Form10>();
        bar.Move(0, 0, 19200, 1710);
        bar.Show();
        Form8& l = lists();
        l.Move(0, 1710, 19200, 6000);
        l.Show();
        editor::listNewest(*program, 1, M().iRECCNT);
        l.Label9.setCaption(QStringLiteral("000001"));
        l.Label5.setCaption(QString::number(M().iRECCNT));
        M().sNUMHEAD = QStringLiteral("RecdNo");
        // The mode tag is cleared here; pickRow later sets it to "F15" before the editor loads.
        M().sMODE = QString();
    });
}

void EditorTest::pickRow(int row) {
    // What the list's row pick hands over before it opens the editor.
    program->runEvent([&] {
        ui::FlexGrid& g = list();
        g.setRow(row);
        // sPKREC must be set first: iRECNO below is read from this trimmed cell, while sCELL21
        // keeps the same cell untrimmed.
        M().sPKREC = plat::text::Trim(g.TextMatrix(row, QslCol::RECNO));
        M().sCELL21 = g.TextMatrix(row, QslCol::RECNO);
        M().sCELL0 = g.TextMatrix(row, QslCol::LISTNO);
        M().sLISTNO = M().sCELL0;
        M().sCELL3 = g.TextMatrix(row, QslCol::CARDNO);
        M().iRECNO = recnoOfCell(M().sPKREC);
        M().sMODE = QStringLiteral("F15");
        form<Form10>().GETF15(M().iRECNO);
    });
    // Checked after the event has run: a pick that opened no editor fails here.
    ASSERT_TRUE(e().Visible());
}

void EditorTest::correctionSave(int first, int second) {
    svc.dialogs.queueAnswer(first);
    // A second answer is queued only after a Yes, since a No ends the save at its first question.
    if (first == ui::vbYes) svc.dialogs.queueAnswer(second);
    ASSERT_TRUE(input->click(e().Command1));
}

// Records are numbered from 1: record 3 starts at byte 2 * kQslRecLength and runs kQslRecLength
// bytes.
QslRec EditorTest::fileRecord(int n) { return decodeQslRec(logFile().mid((n - 1) * kQslRecLength, kQslRecLength)); }

void EditorTest::expectFileTablesAndListAgree(int count) {
    // The file must hold exactly count whole records, no partial tail.
    ASSERT_EQ(logFile().size(), qsizetype(count) * kQslRecLength);
    ASSERT_EQ(M().iRECCNT, count);
    const ui::FlexGrid& log = lists().MSHFlexGrid2;
    const ui::FlexGrid& copy = lists().MSHFlexGrid3;
    for (int k = 1; k <= count; ++k) {
        const QslRec rec = fileRecord(k);
        const QString call = trimmedField(rec.CALL);
        SCOPED_TRACE(k);
        EXPECT_EQ(bareCall(log.TextMatrix(k, QslCol::CALL)), call);
        EXPECT_EQ(bareCall(copy.TextMatrix(k, QslCol::CALL)), call);
        EXPECT_EQ(log.TextMatrix(k, QslCol::DATE), trimmedField(rec.DATE));
        EXPECT_EQ(log.TextMatrix(k, QslCol::TIME), timeHhMm(rec));
        EXPECT_EQ(recnoOfCell(log.TextMatrix(k, QslCol::RECNO)), k);
        EXPECT_EQ(recnoOfCell(copy.TextMatrix(k, QslCol::RECNO)), k);
        EXPECT_EQ(bareCall(list().TextMatrix(k, QslCol::CALL)), call);
        // The list shows the date without its first two characters, so a stored "2024/05/01"
        // matches "24/05/01".
        EXPECT_EQ(list().TextMatrix(k, QslCol::DATE), trimmedField(rec.DATE).mid(2));
        EXPECT_EQ(recnoOfCell(list().TextMatrix(k, QslCol::RECNO)), k);
    }
}

}  // namespace editor_testing
