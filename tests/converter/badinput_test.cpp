// "開  始" on exports that cannot be converted as they stand: each is refused with a message that
// names the line and the item, and the log stays as it was; exports in UTF-8 are converted like
// Shift-JIS ones; the log a conversion replaces is kept in a dated folder.
#include "converter_drive.h"

#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"

namespace converter_testing {
namespace {

const QString kGood = "JA1XYZ,24/05/03,12:34J,59,57,430,FM,100101,PM95RO,J*,太郎,東京都千代田区,memo,,x";
const QByteArray kOldLog(2 * 203, 'L');

class BadExport : public ConverterDrive {
protected:
    void SetUp() override
    {
        ConverterDrive::SetUp();
        svc.clock.now = plat::text::DateSerial(2024, 5, 3);
    }
    QByteArray cp932(const QString& text) { return plat::text::toCp932(text); }
};

TEST_F(BadExport, refusedExports_sayWhereAndWhy_andKeepTheOldLog)
{
    const QByteArray good = plat::text::toCp932(kGood);
    const QString at1 = "LogList.csv の 1 行目（1 件目の交信の ";
    const struct Case {
        const char* what;
        QByteArray file;
        QString power;
        QString message;
    } cases[] = {
        {"empty file", "", "10", "LogList.csv に交信がありません。"},
        {"blank lines only", "\r\n  \r\n", "10", "LogList.csv に交信がありません。"},
        {"a last contact cut short", good + "\r\nJA1BBB,24/05/03,\r\n12:00J\r\n", "10",
         "LogList.csv の 2 行目から始まる最後の交信が途中で切れています（15 項目のうち 4 項目）。"},
        {"sixteen columns", good + ",extra\r\n", "10",
         "LogList.csv の 1 行目から始まる最後の交信が途中で切れています（15 項目のうち 1 項目）。"},
        {"a quote left open", "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,\"Taro,Tokyo,m,m,x\r\n", "10",
         "LogList.csv の 1 行目から始まる最後の交信が途中で切れています（15 項目のうち 11 項目）。"},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + QByteArray("J\0A\0", 4), "10",
         "LogList.csv は UTF-16 で保存されていて読めません。Shift-JIS か UTF-8 で書き出してください。"},
        {"UTF-8 mark over other bytes", "\xEF\xBB\xBF" + good, "10",
         "LogList.csv は UTF-8 の印で始まりますが、UTF-8 として読めないバイトがあります。"},
        {"UTF-8 with a character Shift-JIS lacks", "\xEF\xBB\xBF" + QString(kGood).replace("太郎", "Zoë😀").toUtf8(), "10",
         at1 + "11 項目目）の「Zoë😀」に Shift-JIS で書けない文字があります。"},
        {"a time in the date column", cp932(QString(kGood).replace("24/05/03", "12:34")), "10",
         at1 + "2 項目目）の日付「12:34」が日付として読めません。"},
        {"no such day", cp932(QString(kGood).replace("24/05/03", "2024/13/01")), "10",
         at1 + "2 項目目）の日付「2024/13/01」が日付として読めません。"},
        {"an empty date", cp932(QString(kGood).replace("24/05/03", "")), "10",
         at1 + "2 項目目）の日付「」が日付として読めません。"},
        {"no such time", cp932(QString(kGood).replace("12:34J", "99:99X")), "10",
         at1 + "3 項目目）の時刻「99:99X」が時刻（hh:mm と J か U）として読めません。"},
        {"a time without its colon", cp932(QString(kGood).replace("12:34J", "1234J")), "10",
         at1 + "3 項目目）の時刻「1234J」が時刻（hh:mm と J か U）として読めません。"},
        {"a bad item on the second contact", good + "\r\n" + cp932(QString(kGood).replace("12:34J", "24:00J")), "10",
         "LogList.csv の 2 行目（2 件目の交信の 3 項目目）の時刻「24:00J」が時刻（hh:mm と J か U）として読めません。"},
        {"power that is no number", good, "abc", "出力「abc」が 1 以上の数ではありません。"},
        {"power below one", good, "0.5", "出力「0.5」が 1 以上の数ではありません。"},
        {"power left empty", good, "", "出力「」が 1 以上の数ではありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);
        makeFile(kApp + "LogList.csv", c.file);
        svc.dialogs.queueAnswer(ui::vbOK);
        start();
        f().Text21.setText(c.power);
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().prompt, c.message + "\r変換しませんでした。");
        EXPECT_EQ(svc.dialogs.shown().back().title, "  ★変換中止");
        EXPECT_EQ(logBak(), kOldLog);
        EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
        EXPECT_FALSE(program->ended());
        EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"})) << "nothing kept aside";
    }
}

TEST_F(BadExport, utf8Exports_convertAsShiftJisOnes)
{
    const struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"Shift-JIS", plat::text::toCp932(kGood + "\r\n")},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + (kGood + "\r\n").toUtf8()},
        {"UTF-8 without a mark", (kGood + "\r\n").toUtf8()},
    };
    QByteArray first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        makeFile(kApp + "LogList.csv", c.file);
        startAndConvert();
        EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
        ASSERT_EQ(logBak().size(), 203);
        EXPECT_EQ(record(1).mid(10, 10), plat::text::toCp932("太郎      "));
        EXPECT_EQ(record(1).mid(97, 16), plat::text::toCp932("東京都千代田区  "));
        if (first.isEmpty()) first = logBak();
        EXPECT_EQ(logBak(), first);
    }
}

TEST_F(BadExport, replacedLog_isKeptInADatedFolderBesideTheWorkFolder)
{
    writeLogList({kGood});
    startAndConvert();
    EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"})) << "no log to keep yet";
    const QByteArray firstLog = logBak();

    makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_EQ(contents("Program Files (x86)/QSLTMP 2024-05-03/JA1ABCQSLD.bak"), kOldLog);
    EXPECT_EQ(logBak(), firstLog);

    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_EQ(contents("Program Files (x86)/QSLTMP 2024-05-03 (2)/JA1ABCQSLD.bak"), firstLog);
    EXPECT_EQ(contents("Program Files (x86)/QSLTMP 2024-05-03/JA1ABCQSLD.bak"), kOldLog);
}

TEST_F(BadExport, settingsFileThatCannotBeWritten_isToldAndNothingGoesOn)
{
    // A folder in the settings file's place: no file can be written there.
    QFile::remove(host(kApp + "Qlist.txt"));
    makeFolder(kApp + "Qlist.txt");
    writeLogList({kGood});
    makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);

    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★Qlist保存");
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.startsWith("設定ファイル C:\\Program Files (x86)\\PLOVANE\\Qlist.txt に書き込めません。"));
    EXPECT_EQ(logBak(), kOldLog) << "the conversion does not go on";

    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[1].title, "  ★Qlist保存");
    EXPECT_TRUE(svc.shell.started.empty()) << "the main program is not started";
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(present(kWork + "JA1ABCQSLD.bak"));
    EXPECT_TRUE(present(kWork + "QSLSET.bak"));
}

}  // namespace
}  // namespace converter_testing
