// Loading a record into the contact editor and saving it back: the boxes, the zone display, and a
// save without an edit leaving every record's bytes as they were.
#include "editor_fixture.h"

#include "platform/text/vbstring.h"

namespace editor_testing {
namespace {

using namespace plovane;

struct Variant {
    const char* name;
    std::function<void(QslRec&)> change;
};

QslRec variant(int n, const Variant& v) {
    QslRec r = lifecycle_testing::contact(n);
    // Dated one day apart, oldest first, so the log is in date-and-time order.
    r.DATE = QStringLiteral("2023/06/%1").arg(n, 2, 10, QChar(u'0'));
    v.change(r);
    return r;
}

const std::vector<Variant>& variants() {
    static const std::vector<Variant> table = {
        {"jst", [](QslRec&) {}},
        {"utc", [](QslRec& r) { r.TIME = QStringLiteral("08:20U"); r.FLAGS = QStringLiteral("XXCUPJ"); }},
        {"utcAfterMidnight", [](QslRec& r) { r.TIME = QStringLiteral("02:05U"); r.FLAGS = QStringLiteral("UXUUTI"); }},
        {"received", [](QslRec& r) { r.FLAGS = QStringLiteral("UXCJPJ"); }},
        {"noCard", [](QslRec& r) { r.FLAGS = QStringLiteral("XNCJPX"); r.CARDNO = QStringLiteral("CardNO"); }},
        {"noRoute", [](QslRec& r) { r.FLAGS = QStringLiteral("XXCJPX"); }},
        {"converted", [](QslRec& r) { r.CARDNO = QStringLiteral("THMDNo"); r.FLAGS = QStringLiteral("ZXCJPJ"); }},
        {"presetsEmpty", [](QslRec& r) { r.PRESETS = QString(); }},
        {"presetsSet", [](QslRec& r) { r.PRESETS = QStringLiteral("33425261"); }},
        {"deletedName", [](QslRec& r) { r.NAME = QStringLiteral("*鈴木一郎"); }},
        {"longName", [](QslRec& r) { r.NAME = QStringLiteral("ABCDEFGHIJ"); }},
        {"call8", [](QslRec& r) { r.CALL = QStringLiteral("JA1ABC/1"); }},
        {"call9", [](QslRec& r) { r.CALL = QStringLiteral("JA1ABC/QR"); }},
        {"call10", [](QslRec& r) { r.CALL = QStringLiteral("7J1ABC/QRP"); }},
        {"call10Received", [](QslRec& r) { r.CALL = QStringLiteral("7J1ABC/QRP"); r.FLAGS = QStringLiteral("UXCJPI"); }},
        {"rst59_59", [](QslRec& r) { r.RST = QStringLiteral("59 59 "); }},
        {"rst599_599", [](QslRec& r) { r.RST = QStringLiteral("599599"); }},
        {"rst599_59", [](QslRec& r) { r.RST = QStringLiteral("59959 "); }},
        {"rst59_599", [](QslRec& r) { r.RST = QStringLiteral("59599 "); }},
        {"longFields", [](QslRec& r) { r.QTH1 = QStringLiteral("ABCDEFGHIJKLMNOP"); r.GL = QStringLiteral("PM95AB12"); r.POWER = QStringLiteral("100"); }},
    };
    return table;
}

std::vector<QslRec> variantLog() {
    std::vector<QslRec> records;
    int n = 0;
    for (const Variant& v : variants()) records.push_back(variant(++n, v));
    return records;
}

class EditorTransfer : public EditorTest {};

TEST_F(EditorTransfer, loadThenSaveWithoutAnEdit_leavesEveryRecordsBytes) {
    const std::vector<QslRec> records = variantLog();
    startWith(records);
    const QByteArray before = logFile();
    for (int k = 1; k <= int(records.size()); ++k) {
        SCOPED_TRACE(variants()[size_t(k - 1)].name);
        pickRow(k);
        correctionSave();
        EXPECT_EQ(logFile().mid((k - 1) * kQslRecLength, kQslRecLength).toHex(' ').toStdString(),
                  before.mid((k - 1) * kQslRecLength, kQslRecLength).toHex(' ').toStdString());
    }
    EXPECT_EQ(logFile(), before);
    expectFileTablesAndListAgree(int(records.size()));
}

// A record holds its time in its own zone, as the main window stores it: a UTC record shows its
// stored time under UTC and nine hours later under JST.
TEST_F(EditorTransfer, utcRecord_showsItsStoredTime_andJstNineHoursLater) {
    QslRec r = lifecycle_testing::contact(1);
    r.DATE = QStringLiteral("2019/04/11");
    r.TIME = QStringLiteral("08:20U");
    r.FLAGS = QStringLiteral("UXUUTI");
    startWith({r});
    pickRow(1);
    EXPECT_EQ(e().Label5.Caption(), QStringLiteral(" Time U"));
    EXPECT_EQ(e().Text4.Text(), QStringLiteral("19/04/11"));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("08:20"));
    EXPECT_EQ(e().Check4.Value(), ui::vbChecked);
    // Received, reception report, Tnx, internet.
    EXPECT_EQ(e().Check7.Value(), ui::vbChecked);
    EXPECT_EQ(e().Check2.Value(), ui::vbChecked);
    EXPECT_EQ(e().Check6.Value(), ui::vbChecked);
    EXPECT_EQ(e().Check9.Value(), ui::vbChecked);
    EXPECT_EQ(e().Text1.Text(), QStringLiteral("↓") + trimmedField(r.CALL));
    EXPECT_EQ(e().Text1.BackColor(), 0xC0C0FFu);
    ASSERT_TRUE(input->click(e().Check3));
    EXPECT_EQ(e().Label5.Caption(), QStringLiteral(" Time J"));
    EXPECT_EQ(e().Text4.Text(), QStringLiteral("19/04/11"));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("17:20"));
    EXPECT_EQ(e().Check4.Value(), ui::vbUnchecked);
    // Back under UTC: the stored time again.
    ASSERT_TRUE(input->click(e().Check4));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("08:20"));
}

// A contact dated before 1899/12/30, where the runtime's day count holds the time of day apart
// from the day, is moved nine hours along the calendar by the zone boxes too: stored or typed.
TEST_F(EditorTransfer, contactBefore1900_zoneSwitchMovesItNineHours) {
    struct Case {
        const char* date;
        const char* time;
        const char* typedTime;  // empty: the stored time
        const char* jstDate;
        const char* jstTime;
    };
    const Case cases[] = {
        {"1850/06/15", "08:20U", "", "50/06/15", "17:20"},
        {"1850/06/16", "20:00U", "", "50/06/17", "05:00"},
        {"1850/06/17", "08:20U", "09:00", "50/06/17", "18:00"},
    };
    std::vector<QslRec> log;
    for (const Case& c : cases) {
        QslRec r = lifecycle_testing::contact(int(log.size()) + 1);
        r.DATE = QString::fromLatin1(c.date);
        r.TIME = QString::fromLatin1(c.time);
        r.FLAGS = QStringLiteral("UXUUTI");
        log.push_back(r);
    }
    startWith(log);
    for (int k = 1; k <= int(log.size()); ++k) {
        const Case& c = cases[k - 1];
        SCOPED_TRACE(c.date);
        pickRow(k);
        if (*c.typedTime) ASSERT_TRUE(retype(e().Text5, QString::fromLatin1(c.typedTime)));
        ASSERT_TRUE(input->click(e().Check3));
        EXPECT_EQ(e().Text4.Text(), QString::fromLatin1(c.jstDate));
        EXPECT_EQ(e().Text5.Text(), QString::fromLatin1(c.jstTime));
        EXPECT_EQ(e().Label4.Caption().left(3), QStringLiteral("18'"));
    }
}

// A time typed under UTC is stored as typed with the letter U; a JST record switched to UTC and
// saved is stored as the same moment in UTC.
TEST_F(EditorTransfer, timeTypedUnderUtc_isStoredAsTyped_andAZoneSwitchKeepsTheMoment) {
    QslRec a = lifecycle_testing::contact(1);
    a.DATE = QStringLiteral("2019/04/11");
    a.TIME = QStringLiteral("08:20U");
    a.FLAGS = QStringLiteral("XXCUPI");
    QslRec b = lifecycle_testing::contact(2);
    b.DATE = QStringLiteral("2019/04/12");
    startWith({a, b});
    pickRow(1);
    ASSERT_TRUE(retype(e().Text5, QStringLiteral("09:50")));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(1).DATE), QStringLiteral("2019/04/11"));
    EXPECT_EQ(fileRecord(1).TIME, QStringLiteral("09:50U "));
    EXPECT_EQ(fileRecord(1).FLAGS, QStringLiteral("XXCUPI"));

    pickRow(2);
    ASSERT_TRUE(input->click(e().Check4));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(2).DATE), QStringLiteral("2019/04/12"));
    EXPECT_EQ(fileRecord(2).TIME, QString(QStringLiteral("01:%1U ")).arg(2 % 60, 2, 10, QChar(u'0')));
    EXPECT_EQ(fileRecord(2).FLAGS.mid(3, 1), QStringLiteral("U"));
}

// A date and time typed over a JST record, then the zone switched: the boxes show the moment typed
// in UTC, and back in JST the typing itself; the save stores that moment, not the record's old one.
TEST_F(EditorTransfer, typedDateAndTime_followTheZoneSwitch_andAreStored) {
    QslRec a = lifecycle_testing::contact(1);
    a.DATE = QStringLiteral("2019/04/11");
    a.TIME = QStringLiteral("17:20J");
    startWith({a, lifecycle_testing::contact(2)});
    pickRow(1);
    ASSERT_TRUE(retype(e().Text4, QStringLiteral("19/05/02")));
    ASSERT_TRUE(retype(e().Text5, QStringLiteral("08:00")));
    ASSERT_TRUE(input->click(e().Check4));
    EXPECT_EQ(e().Text4.Text(), QStringLiteral("19/05/01"));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("23:00"));
    ASSERT_TRUE(input->click(e().Check3));
    EXPECT_EQ(e().Text4.Text(), QStringLiteral("19/05/02"));
    EXPECT_EQ(e().Text5.Text(), QStringLiteral("08:00"));
    ASSERT_TRUE(input->click(e().Check4));
    correctionSave();
    EXPECT_EQ(trimmedField(fileRecord(1).DATE), QStringLiteral("2019/05/01"));
    EXPECT_EQ(fileRecord(1).TIME, QStringLiteral("23:00U "));
}

TEST_F(EditorTransfer, load_fillsBoxesHeaderAndCount_andLeavesThePickersChangeRulesAlone) {
    QslRec r = lifecycle_testing::contact(3);
    r.NAME = QStringLiteral("*佐藤");
    r.MHZ = QStringLiteral(" 144");
    r.MODE = QStringLiteral("SSB");
    r.PRESETS = QStringLiteral("34445261");
    startWith({lifecycle_testing::contact(1), lifecycle_testing::contact(2), r},
              {{70, QStringLiteral("7")}, {71, QStringLiteral("144")}, {80, QStringLiteral("FM")}, {81, QStringLiteral("SSB")}});
    pickRow(1);
    pickRow(3);
    EXPECT_EQ(e().Text2.Text(), QStringLiteral(" *佐藤"));
    EXPECT_EQ(e().Text2.BackColor(), 0xC0C0FFu);
    EXPECT_EQ(e().Label4.Caption(), QStringLiteral("20' DATE"));
    EXPECT_EQ(e().Frame1.Caption(), QStringLiteral("交信局 入力 / 訂正     RecdNo 000003"));
    EXPECT_EQ(e().Label26.Caption(), QStringLiteral("全件数 000003"));
    EXPECT_EQ(e().HScroll1.Value(), 71);
    EXPECT_EQ(e().HScroll2.Value(), 81);
    // The band step's rule would have put "FM" and Rig "2" over the contact's own values.
    EXPECT_EQ(e().Text9.Text(), QStringLiteral("SSB"));
    EXPECT_EQ(e().Text19.Text(), QStringLiteral("4"));
    EXPECT_EQ(e().Text20.Text(), QStringLiteral("4"));
    EXPECT_EQ(M().iRECNO, 3);
}

// The first opening of the editor places the pickers on the loaded record's band and mode too,
// so that one step lands on that band's neighbour.
TEST_F(EditorTransfer, firstOpen_placesThePickersOnTheRecordsBandAndMode) {
    QslRec r = lifecycle_testing::contact(2);
    r.MHZ = QStringLiteral("  10");
    r.MODE = QStringLiteral("SSB");
    startWith({lifecycle_testing::contact(1), r},
              {{70, QStringLiteral("7")}, {71, QStringLiteral("144")}, {72, QStringLiteral("10")}, {73, QStringLiteral("21")},
               {80, QStringLiteral("FM")}, {81, QStringLiteral("SSB")}});
    ASSERT_FALSE(e().Visible());
    pickRow(2);
    EXPECT_EQ(e().HScroll1.Value(), 72);
    EXPECT_EQ(e().HScroll2.Value(), 81);
    EXPECT_EQ(e().Text8.Text(), QStringLiteral("10"));
    ASSERT_TRUE(input->scroll(e().HScroll1, 73));
    EXPECT_EQ(e().Text8.Text(), QStringLiteral("21"));
}

// A call without contacts fills the first-contact band and mode: the pickers stand on them, so
// that one step reaches their neighbours, not the neighbours of the record shown before.
TEST_F(EditorTransfer, noHitDefaults_placeThePickersOnTheBandAndModeShown) {
    QslRec r = lifecycle_testing::contact(2);
    r.MHZ = QStringLiteral("1200");
    r.MODE = QStringLiteral("SSB");
    startWith({lifecycle_testing::contact(1), r},
              {{70, QStringLiteral("144")}, {71, QStringLiteral("430")}, {72, QStringLiteral("1200")},
               {80, QStringLiteral("FM")}, {81, QStringLiteral("SSB")}, {82, QStringLiteral("CW")}});
    pickRow(2);
    ASSERT_EQ(e().HScroll1.Value(), 72);
    ASSERT_TRUE(retype(e().Text1, QStringLiteral("jh9xyz")));
    ASSERT_TRUE(input->key(e().Text1, ui::vbKeyReturn));
    ASSERT_EQ(e().Text8.Text(), QStringLiteral("430"));
    ASSERT_EQ(e().Text9.Text(), QStringLiteral("FM"));
    EXPECT_EQ(e().HScroll1.Value(), 71);
    EXPECT_EQ(e().HScroll2.Value(), 80);
    ASSERT_TRUE(input->scroll(e().HScroll1, e().HScroll1.Value() + 1));
    EXPECT_EQ(e().Text8.Text(), QStringLiteral("1200"));
    ASSERT_TRUE(input->scroll(e().HScroll2, e().HScroll2.Value() + 1));
    EXPECT_EQ(e().Text9.Text(), QStringLiteral("SSB"));
}

// Items of an older settings file longer than their fields stand for the cut values the records
// hold.
TEST_F(EditorTransfer, itemsLongerThanTheirFields_placeThePickersOnTheRecordsCutValues) {
    QslRec r = lifecycle_testing::contact(2);
    r.MHZ = QStringLiteral("1000");
    r.MODE = QStringLiteral("RTT");
    startWith({lifecycle_testing::contact(1), r},
              {{70, QStringLiteral("7")}, {71, QStringLiteral("10000")}, {72, QStringLiteral("21")},
               {80, QStringLiteral("FM")}, {81, QStringLiteral("RTTY")}, {82, QStringLiteral("SSB")}});
    pickRow(2);
    EXPECT_EQ(e().HScroll1.Value(), 71);
    EXPECT_EQ(e().HScroll2.Value(), 81);
}

}  // namespace
}  // namespace editor_testing
