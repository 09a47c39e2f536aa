// His and my report through every road a record takes: read from the forms stored files hold,
// typed and saved as a correction, written by the converter, and rewritten whole by the sort's
// rewrite. Each road gives back the two reports it was given.
#include "app/programs.h"
#include "converter/jccpass.h"
#include "converter/loglist.h"
#include "editor/form15.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "program_test.h"
#include "qstring_print.h"
#include "store/folders.h"
#include "store/logfile.h"
#include "store/logtables.h"

#include <gtest/gtest.h>

using namespace plovane;

namespace {

const QString kCall = QStringLiteral("ZZ0XYZ");

QslRec contact(const QString& rst)
{
    QslRec r;
    r.CALL = QStringLiteral("JA1ABC");
    r.NAME = QStringLiteral("Taro");
    r.CARDNO = QStringLiteral("000012");
    r.DATE = QStringLiteral("2024/05/03");
    r.TIME = QStringLiteral("12:34J");
    r.RST = rst;
    r.MHZ = QStringLiteral(" 430");
    r.MODE = QStringLiteral("FM");
    r.POWER = QStringLiteral(" 50");
    r.FLAGS = QStringLiteral("XXCJPJ");
    r.PRESETS = QStringLiteral("31415161");
    r.DESIGN = QStringLiteral("A ");
    r.QTH1 = QStringLiteral("東京都千代田区");
    return r;
}

struct Reports {
    QString his, mine;
    bool operator==(const Reports&) const = default;
};

void PrintTo(const Reports& r, std::ostream* os)
{
    *os << '"' << r.his.toStdString() << "\" / \"" << r.mine.toStdString() << '"';
}

class ReportRoads : public testing_support::ProgramTest<Program> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        withoutLoad<Form1>();
        makeFile(QStringLiteral("Program Files (x86)/PLOVANE/kousin.jpg"));
        Module1& m = program->module1;
        m.sQSLI[17] = kCall;
        for (int i = 31; i <= 69; ++i) m.sQSLI[i] = QStringLiteral("preset %1").arg(i);
        form<Form8>();
        applyLayout(m, QStringLiteral("64"));
        m.sOWNCALL = kCall;
        rebuildStationFileNames(m);
    }

    Module1& M() { return program->module1; }
    Form1& f1() { return form<Form1>(); }
    QString logPath() { return logFilePath(M()); }
    QByteArray logBytes() { return contents(QStringLiteral("Program Files (x86)/PLOVANE/ZZ0XYZQSLD.dat")); }
    void putLog(const QByteArray& bytes) { makeFile(QStringLiteral("Program Files (x86)/PLOVANE/ZZ0XYZQSLD.dat"), bytes); }

    // The log read into the tables as the start-up reads it; the first record's row.
    Reports loaded()
    {
        Form8& lists = form<Form8>();
        M().iRECCNT = loadLogTables(logPath(), lists.MSHFlexGrid2, lists.MSHFlexGrid3);
        const QslRow row = tableRow(lists.MSHFlexGrid2, 1);
        return {row[QslCol::HRS].trimmed(), row[QslCol::MRS].trimmed()};
    }
    // Record 1 on the card, as the entry panel shows it.
    Reports shown()
    {
        int n = 1;
        QString call = kCall;
        program->runEvent([&] { f1().ABCGET(n, call); });
        return {f1().Text30.Text().trimmed(), f1().Text31.Text().trimmed()};
    }
    // The reports typed over record 1 and saved as a correction.
    void correct(const Reports& typed)
    {
        shown();
        f1().Text30.setText(typed.his);
        f1().Text31.setText(typed.mine);
        int n = 1;
        QString ta = kCall;
        bool saved = false;
        program->runEvent([&] { saved = f1().ABCPUT(n, ta); });
        ASSERT_TRUE(saved);
    }
    // The whole log rewritten from the tables.
    void rewrite()
    {
        bool done = false;
        program->runEvent([&] { done = Form15::HDISK(*program, QString::number(M().iRECCNT), kCall); });
        ASSERT_TRUE(done);
    }
};

struct ReportCase {
    const char* what;
    const char* stored;  // a form a stored file holds, or none
    const char* his;
    const char* mine;
};

const ReportCase kCases[] = {
    {"two two-character reports spaced", "59 59 ", "59", "59"},
    {"two three-character reports joined", "599599", "599", "599"},
    {"two then three, joined as older files hold them", "59599 ", "59", "599"},
    {"three then two, joined as an earlier save left them", "59959 ", "599", "59"},
    {"three then two, spaced as the converter left them", "599 57", "599", "57"},
    {"two then three", nullptr, "59", "599"},
    {"one then two", nullptr, "5", "59"},
    {"none", "      ", "", ""},
};

TEST_F(ReportRoads, everyRoad_givesBackBothReports)
{
    for (const ReportCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Reports expected{QString::fromUtf8(c.his), QString::fromUtf8(c.mine)};

        if (c.stored) {
            // A stored form: read at the start, shown on the card, and kept byte for byte by the
            // rewrite.
            const QByteArray bytes = encodeQslRec(contact(QString::fromUtf8(c.stored)));
            putLog(bytes);
            EXPECT_EQ(loaded(), expected) << "load";
            EXPECT_EQ(shown(), expected) << "card";
            rewrite();
            EXPECT_EQ(logBytes(), bytes) << "rewrite";
        }

        // Typed as a correction of a record, saved, read again, and rewritten.
        putLog(encodeQslRec(contact(QStringLiteral("57 57 "))));
        loaded();
        correct(expected);
        EXPECT_EQ(loaded(), expected) << "after a correction save";
        EXPECT_EQ(shown(), expected) << "card after a correction save";
        rewrite();
        EXPECT_EQ(loaded(), expected) << "after the correction's rewrite";

        // Exported by HAMLOG and converted (the JCC pass takes the record up: it has a QTH and no
        // JCC), then rewritten.
        brondaxel::ExportContact csv = {"JA1ABC", "2024/05/03", "12:34U", c.his, c.mine, "430", "FM", "", "", "J",
                                        "Taro", "東京都千代田区", "", "", ""};
        const auto converted = brondaxel::convertContact(csv, QStringLiteral("50"), 2024);
        ASSERT_TRUE(converted.record);
        std::vector<QByteArray> records{encodeQslRec(*converted.record)};
        brondaxel::assignJccNumbers(records, {}, {}, QStringLiteral("区"), QStringLiteral("50"));
        putLog(records[0]);
        EXPECT_EQ(loaded(), expected) << "after a conversion";
        rewrite();
        EXPECT_EQ(loaded(), expected) << "after the conversion's rewrite";
        EXPECT_EQ(logBytes(), records[0]) << "the rewrite keeps the converted record, its UTC mark included";
    }
}

}  // namespace

namespace {

// Records in the forms other writers leave: the converter's UTC time under JST flags and its
// spaced reports, a time without its zone letter, a band and power aligned left, a design
// written once, a date without leading zeros, a dashed postal code, no presets.
std::vector<QByteArray> otherWritersRecords()
{
    std::vector<QByteArray> records;
    const auto add = [&records](const char* date, const char* time, auto change) {
        QslRec r = contact(QStringLiteral("59 59 "));
        r.DATE = QString::fromLatin1(date);
        r.TIME = QString::fromLatin1(time);
        change(r);
        records.push_back(encodeQslRec(r));
    };
    add("2024/05/05", "12:34U", [](QslRec& r) { r.RST = QStringLiteral("599 57"); r.CARDNO = QStringLiteral("THMDNo"); r.DESIGN = QStringLiteral("AA"); });
    add("2024/05/01", "08:00", [](QslRec& r) { r.MHZ = QStringLiteral("7"); r.POWER = QStringLiteral("5"); });
    add("2024/5/3", "09:15J", [](QslRec& r) { r.POSTAL = QStringLiteral("100-0001"); r.PRESETS = QString(); });
    add("2024/05/02", "23:59U", [](QslRec& r) { r.RST = QStringLiteral("59599"); r.DESIGN = QStringLiteral("C "); r.FLAGS = QStringLiteral("UXUUTI"); });
    return records;
}

}  // namespace

TEST_F(ReportRoads, sortRewrite_movesRecordsWithTheirOwnBytes_andRebuildsOnlyAChangedOne)
{
    const std::vector<QByteArray> records = otherWritersRecords();
    QByteArray file;
    for (const QByteArray& r : records) file += r;
    putLog(file + QByteArray(50, 'T'));  // bytes behind the count's records go: the file is the count
    loaded();
    ASSERT_EQ(M().iRECCNT, 4);
    int count = M().iRECCNT;
    program->runEvent([&] { Form15::F15SC(*program, count); });
    // Oldest first: 05/01, 05/02, 5/3, 05/05.
    EXPECT_EQ(logBytes(), records[1] + records[3] + records[2] + records[0]);

    // A changed memo rebuilds that record only.
    Form8& lists = form<Form8>();
    lists.MSHFlexGrid2.setTextMatrix(2, QslCol::MEMO1, QStringLiteral("changed"));
    rewrite();
    const QByteArray after = logBytes();
    EXPECT_EQ(after.mid(0, 203), records[1]);
    EXPECT_NE(after.mid(203, 203), records[3]);
    EXPECT_EQ(decodeQslRec(after.mid(203, 203)).MEMO1.trimmed(), "changed");
    EXPECT_EQ(after.mid(406), records[2] + records[0]);
}
