// "開  始": the export's contacts become the station's log in the work folder, field by field.
#include "converter_drive.h"

#include "converter/loglist.h"
#include "store/checkedcopy.h"
#include "platform/text/cp932.h"

namespace converter_testing {
namespace {

using brondaxel::ExportContact;

class Conversion : public ConverterDrive {};

const QString kContact = "JA1XYZ,24/05/03,12:34J,59,57,430,FM,100101,PM95RO,J*,Taro,東京都千代田区,memo one,\"memo, two\",x";

TEST_F(Conversion, conversion_contact_writtenByteForByte)
{
    writeLogList({kContact});
    startAndConvert();
    const QByteArray expected = plat::text::toCp932(
        QStringLiteral("JA1XYZ    Taro      THMDNo2024/05/0312:34J 59 57  430FM  10100101PM95RO  XXCJPJ31415161AA"
                       "        東京都千代田区            ")
        + QStringLiteral("memo one").leftJustified(40) + QStringLiteral("memo, two").leftJustified(40));
    ASSERT_EQ(expected.size(), 203);
    EXPECT_EQ(logBak(), expected);
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    EXPECT_EQ(f().Label2.ForeColor(), 0x0000FFu);
    EXPECT_EQ(f().Label3.Caption(), " >  C:///\\QSLTMP\\QSLD.bak");
    EXPECT_EQ(f().Label3.ForeColor(), 0xFF0000u);
    EXPECT_EQ(svc.beeper.count, 1);
    EXPECT_FALSE(svc.pointer.busy);
    EXPECT_GE(svc.pointer.switches, 2);
}

// A station whose lists paged a log of 1,200 contacts converts an export of a few: the lists'
// windows and pages in the settings copy name the new log's records, the other items stay.
TEST_F(Conversion, listPagesOfALongerLog_followTheConvertedLog)
{
    QStringList items = programSettings(QStringLiteral("JA1ABC"));
    items[1] = QStringLiteral("山田 太郎");
    items[4] = QStringLiteral("500");
    for (int item : {10, 12, 16}) items[item - 1] = QStringLiteral(" 700");
    for (int item : {11, 13, 15, 17}) items[item - 1] = QStringLiteral(" 1200");
    items[18] = QStringLiteral("001200");
    writeSettings(kWork + QStringLiteral("QSLSET.bak"), items);
    writeLogList({kContact, kContact, kContact});
    startAndConvert();
    ASSERT_EQ(logBak().size(), 3 * 203);
    const QStringList kept = fileLines(kWork + QStringLiteral("QSLSET.bak"));
    ASSERT_EQ(kept.size(), 20);
    for (int item : {10, 12, 16}) EXPECT_EQ(kept[item - 1], "\" 1\"") << "item " << item;
    for (int item : {11, 13, 15, 17}) EXPECT_EQ(kept[item - 1], "\" 3\"") << "item " << item;
    EXPECT_EQ(kept[0], "\"JA1ABC\"");
    EXPECT_EQ(kept[1], "\"山田 太郎\"");
    EXPECT_EQ(kept[4], "\"500\"");
}

// The station file counts the contacts of the converted log, fewer or more than before, so the
// main program's start and every copy compare the converted log with its count as any log.
TEST_F(Conversion, stationCopy_countsTheConvertedContacts)
{
    for (const int before : {50, 1}) {
        SCOPED_TRACE(before);
        freshProgram();
        QStringList station = fileLines(kWork + "JA1ABCQSLI.bak");
        for (QString& line : station) line = line.mid(1, line.size() - 2);
        station[9] = QString::number(before);
        writeSettings(kWork + "JA1ABCQSLI.bak", station);
        writeLogList({kContact, kContact, kContact});
        svc.dialogs.autoAnswerOk = true;  // the word on the log the second run replaces
        startAndConvert();
        ASSERT_EQ(logBak().size(), 3 * 203);
        EXPECT_EQ(plovane::countedContacts(QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak")), 3);
        EXPECT_EQ(fileLines(kWork + "JA1ABCQSLI.bak").size(), 200);
    }
}

TEST(ContactRecord, convertContact_fieldRules)
{
    const ExportContact base = {"JA1XYZ", "2024/05/03", "12:34J", "59", "57", "430", "FM", "", "", "J",
                                "Taro",   "",           "",       "",   ""};
    struct Case {
        int column;  // 1-based; 0 changes only the power
        QString value;
        QString plovane::QslRec::*field;
        QString expected;
    } cases[] = {
        {6, "7", &plovane::QslRec::MHZ, "   7"},
        {6, "1200", &plovane::QslRec::MHZ, "1200"},
        {6, "14.074", &plovane::QslRec::MHZ, "  14"},
        {6, "7.074", &plovane::QslRec::MHZ, "   7"},
        {6, "21.074", &plovane::QslRec::MHZ, "  21"},
        {6, "430.1", &plovane::QslRec::MHZ, " 430"},
        {6, "10.136", &plovane::QslRec::MHZ, "  10"},
        {6, "5760.1", &plovane::QslRec::MHZ, "5600"},
        {6, "V/U", &plovane::QslRec::MHZ, " V/U"},
        // The bands below 1 MHz keep the MHz the field holds, the microwave bands their GHz.
        {6, "0.1357", &plovane::QslRec::MHZ, "0.13"},
        {6, "0.137", &plovane::QslRec::MHZ, "0.13"},
        {6, "0.475", &plovane::QslRec::MHZ, "0.47"},
        {6, "10000", &plovane::QslRec::MHZ, " 10G"},
        {6, "10368.1", &plovane::QslRec::MHZ, " 10G"},
        {6, "10.1G", &plovane::QslRec::MHZ, " 10G"},
        {6, "10G", &plovane::QslRec::MHZ, " 10G"},
        {6, "24.048G", &plovane::QslRec::MHZ, " 24G"},
        {6, "47088", &plovane::QslRec::MHZ, " 47G"},
        {6, "77.5G", &plovane::QslRec::MHZ, " 77G"},
        {6, "5.76G", &plovane::QslRec::MHZ, "5600"},
        // A band named by its GHz, as the microwave bands above are.
        {6, "1.2G", &plovane::QslRec::MHZ, "1200"},
        {6, "2.4G", &plovane::QslRec::MHZ, "2400"},
        {6, "5.6G", &plovane::QslRec::MHZ, "5600"},
        {6, "1.2g", &plovane::QslRec::MHZ, "1200"},
        {6, "7.07", &plovane::QslRec::MHZ, "7.07"},
        {6, "144.10", &plovane::QslRec::MHZ, " 144"},
        {6, "", &plovane::QslRec::MHZ, "    "},
        {7, "RTTY", &plovane::QslRec::MODE, "RTT"},
        {0, "5", &plovane::QslRec::POWER, "  5"},
        {0, "100", &plovane::QslRec::POWER, "100"},
        {10, "J", &plovane::QslRec::FLAGS, "XXCJPJ"},
        // HAMLOG's route letter, sent mark and received mark: received only with the third.
        {10, "J*", &plovane::QslRec::FLAGS, "XXCJPJ"},
        {10, "JH", &plovane::QslRec::FLAGS, "XXCJPJ"},
        {10, "J**", &plovane::QslRec::FLAGS, "UXCJPJ"},
        {10, "JHH", &plovane::QslRec::FLAGS, "UXCJPJ"},
        {10, "JEE", &plovane::QslRec::FLAGS, "UXCJPJ"},
        {10, "N", &plovane::QslRec::FLAGS, "XXCJPN"},
        {10, "N**", &plovane::QslRec::FLAGS, "UXCJPN"},
        {10, "", &plovane::QslRec::FLAGS, "XXCJP "},
        {4, "599", &plovane::QslRec::RST, "599 57"},
        {2, "2024/5/3", &plovane::QslRec::DATE, "2024/05/03"},
        {2, "99/12/31", &plovane::QslRec::DATE, "1999/12/31"},
        {2, "1999/12/31", &plovane::QslRec::DATE, "1999/12/31"},
        {2, "00/01/01", &plovane::QslRec::DATE, "2000/01/01"},
        {2, "00/02/29", &plovane::QslRec::DATE, "2000/02/29"},
        // A year of two digits is the latest that ends in them and is not after this year (2031).
        {2, "31/01/05", &plovane::QslRec::DATE, "2031/01/05"},
        {2, "31-12-31", &plovane::QslRec::DATE, "2031/12/31"},
        {2, "32/02/29", &plovane::QslRec::DATE, "1932/02/29"},
        {2, "29/12/31", &plovane::QslRec::DATE, "2029/12/31"},
        {3, " 12:34J", &plovane::QslRec::TIME, "12:34J "},
        {3, "9:05u", &plovane::QslRec::TIME, "09:05U "},
        // The zone letter of the flags is the zone of the exported time.
        {3, "9:05u", &plovane::QslRec::FLAGS, "XXCUPJ"},
        {3, "03:00U", &plovane::QslRec::FLAGS, "XXCUPJ"},
        {3, "23:59J", &plovane::QslRec::FLAGS, "XXCJPJ"},
        {4, "5", &plovane::QslRec::RST, "5  57 "},
        {5, "599", &plovane::QslRec::RST, "59 599"},
        {1, " JA1XYZ/1234 ", &plovane::QslRec::CALL, "JA1XYZ/123"},
        {11, "山田太郎次郎", &plovane::QslRec::NAME, "山田太郎次"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ExportContact csv = base;
        if (c.column > 0) csv[size_t(c.column - 1)] = c.value;
        const auto rec = brondaxel::convertContact(csv, c.column == 0 ? c.value : QStringLiteral("10"), 2031).record;
        ASSERT_TRUE(rec);
        // As stored: cut at the field's width and padded with blanks.
        const plovane::QslRec stored = plovane::decodeQslRec(plovane::encodeQslRec(*rec));
        EXPECT_EQ(stored.*c.field, c.expected);
    }
}

// The export's own date forms ("yy/mm/dd", "yyyy/mm/dd") are read without the general date
// reader, and must give what it gives: the two-digit years' hundred, leap days, days that are
// none, the years the reader does not take, and the forms that still go the general way.
TEST(ContactRecord, logDate_hamlogFormsAsTheGeneralReaderReadsThem)
{
    const struct Case {
        const char* text;
        int thisYear;
        const char* expected;  // "" for no date
    } cases[] = {
        {"24/05/03", 2024, "2024/05/03"},   {"2024/05/03", 2024, "2024/05/03"}, {"29/12/31", 2024, "2029/12/31"},
        {"30/01/01", 2024, "1930/01/01"},   {"30/01/01", 2031, "2030/01/01"},   {"99/12/31", 2101, "2099/12/31"},
        {"00/02/29", 2024, "2000/02/29"},   {"00/02/29", 2101, ""},             {"23/02/29", 2024, ""},
        {"24/02/29", 2024, "2024/02/29"},   {"2000/02/29", 2024, "2000/02/29"}, {"1900/02/29", 2024, ""},
        {"2100/02/29", 2024, ""},           {"1900/01/01", 2024, "1900/01/01"}, {"1899/12/31", 2024, "1899/12/31"},
        {"1899/12/30", 2024, ""},           {"0100/01/01", 2024, ""},           {"0099/12/31", 2024, ""},
        {"9999/12/31", 2024, "9999/12/31"}, {"24/13/01", 2024, ""},             {"24/00/10", 2024, ""},
        {"24/04/31", 2024, ""},             {"24/05/00", 2024, ""},             {"13/24/01", 2024, ""},
        {" 24/05/03 ", 2024, "2024/05/03"}, {"24-05-03", 2024, "2024/05/03"},   {"2024/5/3", 2024, "2024/05/03"},
        {"24/05/3", 2024, "2024/05/03"},    {"24/05/03 12:34", 2024, "2024/05/03"}, {"24/05/03J", 2024, ""},
        {"12:34", 2024, ""},                {"２０２４/05/03", 2024, ""},        {"+24/05/03", 2024, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.thisYear));
        const auto date = brondaxel::logDate(QString::fromUtf8(c.text), c.thisYear);
        EXPECT_EQ(date.value_or(QString()), QString::fromUtf8(c.expected));
        EXPECT_EQ(date.has_value(), *c.expected != '\0');
    }
}

// A contact over lines of fewer items is counted across them; a line of thirty items is two
// contacts.
TEST_F(Conversion, conversion_itemsCountedAcrossLines_quotedCommaStaysInItsItem)
{
    const QString first15 = "JA1AAA,2024/05/01,10:00J,59,59,7,CW,,,J,A,\"Q, one\",,,";
    writeLogList({"JA1AAA,2024/05/01,10:00J,59,59,7,CW", ",,J,A,\"Q, one\",,,",
                  QString(first15).replace("JA1AAA", "JA1BBB") + "," + QString(first15).replace("JA1AAA", "JA1CCC")});
    startAndConvert();
    ASSERT_EQ(logBak().size(), 3 * 203);
    EXPECT_TRUE(record(1).startsWith("JA1AAA    A         "));
    EXPECT_TRUE(record(2).startsWith("JA1BBB"));
    EXPECT_TRUE(record(3).startsWith("JA1CCC"));
    EXPECT_EQ(record(1).mid(97, 16), "Q, one          ");
    EXPECT_EQ(record(3).mid(97, 16), "Q, one          ");
    EXPECT_EQ(f().Label2.Caption(), "交信数3局 変換成功 ");
}

TEST_F(Conversion, conversion_longerLog_replacedWholeByTheExport)
{
    makeFile(kWork + "JA1ABCQSLD.bak", QByteArray(3 * 203, 'L'));
    writeLogList({kContact});
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    EXPECT_EQ(logBak().size(), 203);
    EXPECT_TRUE(logBak().startsWith("JA1XYZ"));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().title, "  ★変換前のログ");
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "ログは LogList.csv の 1 件の交信に置き換わりました。\r"
                                                 "変換前のログ（3 件の記録）は C:\\Program Files (x86)\\QSLTMP 1899-12-30\\ に残してあります。");
}

TEST_F(Conversion, conversion_exportNameInOtherLetterCase_countsAsMissing)
{
    writeText(kApp + "loglist.csv", {kContact});
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★DATA無し");
    EXPECT_EQ(svc.dialogs.shown()[0].prompt, "DATA無しです　（OK) ");
    EXPECT_TRUE(program->ended());
    EXPECT_FALSE(present(kWork + "JA1ABCQSLD.bak"));
}

// Without an export "開  始" ends the program, but settings typed and not saved are asked for
// first, as "終 了" asks: "No" keeps the window and the typing, "Yes" ends without writing them.
TEST_F(Conversion, conversion_noExport_asksOverTypedSettingsBeforeItEnds)
{
    const QByteArray saved = contents(kApp + "Qlist.txt");
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer);
        freshProgram();
        start();
        ASSERT_TRUE(input->typeText(f().Text12, "8"));
        const QString typed = f().Text12.Text();
        svc.dialogs.queueAnswer(ui::vbOK);
        svc.dialogs.queueAnswer(answer);
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, "  ★終 了");
        EXPECT_EQ(program->ended(), answer == ui::vbYes);
        if (answer == ui::vbNo) {
            EXPECT_EQ(f().Text12.Text(), typed);
        }
        EXPECT_EQ(contents(kApp + "Qlist.txt"), saved);
    }
}

TEST_F(Conversion, conversion_ownCallUnfitForAFileName_writesNothing)
{
    writeSettings(kWork + "QSLSET.bak", programSettings("..\\JA1ABC"));
    writeLogList({kContact});
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★変換中止");
    EXPECT_EQ(entries(kWork), QStringList({"JA1ABCQSLI.bak", "QSLSET.bak", "kousin.jpg"}));
    EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"}));
}

TEST_F(Conversion, conversion_blankLinesAtTheEnd_areNoContact)
{
    writeLogList({kContact, "", ""});
    startAndConvert();
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
}

TEST_F(Conversion, conversion_statusAndFocusBySuffix)
{
    struct Case {
        ui::OptionButton brondaxel::Form1::*option;
        QString line;
        bool focusOnExit;
    } cases[] = {
        {&brondaxel::Form1::Option1, "　  区記録ＯＫ", false},
        {&brondaxel::Form1::Option2, " 　 郡記録ＯＫ", false},
        {&brondaxel::Form1::Option3, " 　 市記録ＯＫ", true},
    };
    writeLogList({kContact});
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ASSERT_TRUE(input->click(f().*c.option));
        ASSERT_TRUE(input->click(f().Command1));
        EXPECT_EQ(f().Label18.Caption(), c.line);
        EXPECT_EQ(f().Label18.ForeColor(), 0x0000FFu);
        EXPECT_EQ(f().Command3.hasFocus(), c.focusOnExit);
    }
}

TEST_F(Conversion, conversion_noSettingsFileYet_savesTheBoxesFirst)
{
    QFile::remove(host(kApp + "Qlist.txt"));
    writeLogList({kContact});
    startAndConvert();
    const QStringList lines = fileLines(kApp + "Qlist.txt");
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "\"J\"");
    EXPECT_EQ(lines[10], "\"7\"");
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
}

}  // namespace
}  // namespace converter_testing
