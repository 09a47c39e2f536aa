// A restore made in the list mode, from the contact editor's backup button: the records picked in
// the log from before it are forgotten, so "TOP/修正" and the windows that follow it work on the
// restored log only.
#include "listmode_fixture.h"

#include "editor/form15.h"
#include "lifecycle/form18.h"
#include "store/items.h"
#include "store/settings.h"

using namespace listmode_testing;
using namespace lifecycle_testing;
using namespace plovane;

namespace {

const QString kArchive = kWork + "QSLIDSBK.zip";

// The restored log: five contacts whose calls the old log of twelve does not hold at their places.
std::vector<QslRec> restoredLog() {
    std::vector<QslRec> records;
    for (int n = 21; n <= 25; ++n) {
        QslRec r = contact(n);
        r.NAME = QStringLiteral("鈴木%1").arg(n);
        records.push_back(r);
    }
    return records;
}

class RestoreInListMode : public ListMode {
protected:
    // The unpack batch as it works: the archive's settings (this station's, counting five) and its
    // log laid down in the work folder.
    void unpackBatchGivesTheRestoredLog() {
        svc.shell.onRun = [this](const testing_support::StartedProgram&) {
            const QString win = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
            std::array<QString, 21> settings{};
            std::array<QString, 201> station{};
            readSettingsFile(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini"), settings, kQslsetItems);
            readSettingsFile(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini"), station, kStationItems);
            settings[kRecordTotal] = " 5";
            station[kRecordCount] = " 5";
            writeSettingsFile(win + "QSLSET.bak", settings, kQslsetItems);
            writeSettingsFile(win + "QSLI.bak", station, kStationItems);
            makeFile(kWork + "QSLD.bak", logBytes(restoredLog()));
            return 0;
        };
    }
    // "圧縮/解凍BucUP" of the contact editor, then "QSL解凍" with Yes to both questions.
    void restore() {
        makeFile(kArchive, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));  // a whole archive of no entries
        unpackBatchGivesTheRestoredLog();
        ASSERT_TRUE(input->click(form<Form15>().Command8));
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(form<Form18>().Command2));
        ASSERT_EQ(M().iRECCNT, 5);
    }
};

// Row 12 of a twelve-record log picked, a five-record archive restored: "TOP/修正" opens the main
// window on the restored log's newest record, with the record box, the count and the record bar
// in step, instead of on a record 12 the log no longer has.
TEST_F(RestoreInListMode, topAfterARestore_opensTheRestoredLogsNewestRecord_notThePickOfTheOldLog) {
    enter(12);
    pick(12);
    ASSERT_EQ(M().sPKREC, "000012");
    ASSERT_TRUE(form<Form15>().Visible());
    restore();

    ASSERT_TRUE(input->click(w().Command3));
    EXPECT_EQ(f().Text43.Text(), "000005");
    EXPECT_EQ(f().Label33.Caption(), "5");
    EXPECT_EQ(f().Text12.Text(), restoredLog()[4].CALL);
    EXPECT_EQ(f().Text40.Text(), restoredLog()[4].NAME);
    EXPECT_EQ(M().iRECNO, 5);
    EXPECT_LE(f().HScroll2.Min(), f().HScroll2.Max());
    EXPECT_EQ(f().HScroll2.Max(), 5);
    EXPECT_EQ(f().HScroll2.Value(), 5);
}

// Every record number the old log's picks left behind in memory is forgotten, and the record taken
// as shown lies inside the restored log.
TEST_F(RestoreInListMode, restore_forgetsEveryRecordNumberPickedInTheOldLog) {
    enter(12);
    pick(12);
    M().sHITNO[1] = "000011";  // a call search's hits of the old log
    restore();

    for (const char* name : {"sPKREC", "sCELL21", "sCELL0", "sLISTNO", "sHITNO(1)"}) {
        QString value;
        ASSERT_TRUE(M().variable(QString::fromLatin1(name), value)) << name;
        EXPECT_EQ(value, "") << name;
    }
    EXPECT_EQ(M().iRECNO, 5) << "the record taken as shown is the restored log's newest";
}

}  // namespace
