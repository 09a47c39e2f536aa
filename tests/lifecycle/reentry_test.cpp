// The main window loaded again on the way back from a list: the picked record on the record screen.
#include "station_drive.h"

#include "mainwin/form1.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class ReEntryTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        installArchiver();
        stopStation(contacts(5));
        startAnswering(ui::vbYes);
    }
    // What the list window's way back does: the tags set, then the main window touched again.
    void returnFromList(const QString& pickedRecord) {
        program->runEvent([&] {
            program->Unload("Form1");
            M().sMODE2 = QStringLiteral("List8");
            M().sPKREC = pickedRecord;
            program->form<Form1>();
        });
    }
};

TEST_F(ReEntryTest, pickedRecord_isShownOnTheRecordScreen_withoutReadingAnything) {
    QFile::remove(host(kApp + "JA1ZZZQSLD.dat"));  // nothing may be read from disk on this path
    const size_t boxes = svc.dialogs.shown().size();
    returnFromList(QStringLiteral(" 2"));
    const Form1& f = form<Form1>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.BackColor(), 0xFFFFFFu);
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_FALSE(f.Frame7.Visible());
    EXPECT_EQ(f.Frame4.Top(), 220);
    EXPECT_EQ(f.Frame4.Left(), f.Frame1.Left() + f.Frame1.Width() + 60);
    EXPECT_EQ(f.Text43.Text(), "000002");
    EXPECT_EQ(f.Text6.Text(), "000002");
    EXPECT_EQ(M().iRECNO, 2);
    EXPECT_EQ(program->focused(), &f.Command27);
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(svc.dialogs.shown().size(), boxes);
}

TEST_F(ReEntryTest, noPickedRecord_showsTheNewest_andNamesItAsTheCurrentRecord) {
    returnFromList(QString());
    EXPECT_EQ(form<Form1>().Text43.Text(), "000005");
    EXPECT_EQ(M().sPKREC, " 5");
    EXPECT_EQ(M().iRECNO, 5);
}

// The window made anew shows today's date on the watch, never the labels' design texts, also
// when the title screen comes back later without a tick in between.
TEST_F(ReEntryTest, watch_showsTodaysDate_whenTheWindowIsMadeAnew) {
    returnFromList(QStringLiteral(" 2"));
    const Form1& f = form<Form1>();
    EXPECT_EQ(f.Label68.Caption(), "令和 6年5月1日");
    EXPECT_EQ(f.Label111.Caption(), "水曜日");
}

}  // namespace
