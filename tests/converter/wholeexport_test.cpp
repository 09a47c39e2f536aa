// "開  始" converts an export whole or not at all. Each case is the export's bytes (and the work
// folder's settings copy the conversion reads), what the window says, and the log afterwards: the
// old log as it was after a refusal, every contact's record after a conversion. "MirelkaOn" then
// keeps a refused export and deletes a converted one.
#include "converter_drive.h"

#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"

#include <ctime>

namespace converter_testing {
namespace {

const QByteArray kOldLog(2 * 203, 'L');
const QString kRefused = QStringLiteral("\r変換しませんでした。");
const QString kSettingsBak = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak");
const QString kStationBak = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLI.bak");
const QByteArray kGone = "(no file)";

// The contact "CALL,24/05/03,12:34J,59,57,430,FM,,,J,NAME,,REMARK,," as the log keeps it at 10 W.
QByteArray contactRecord(const QString& call, const QString& name, const QString& remark = {})
{
    return plat::text::cp932Field(call, 10) + plat::text::cp932Field(name, 10)
           + "THMDNo2024/05/0312:34J 59 57  430FM  10              XXCJPJ31415161AA" + QByteArray(8 + 16 + 10, ' ')
           + plat::text::cp932Field(remark, 40) + QByteArray(40, ' ');
}

QString contactLine(const QString& call, const QString& name, const QString& remark = {})
{
    return QStringLiteral("%1,24/05/03,12:34J,59,57,430,FM,,,J,%2,,%3,,").arg(call, name, remark);
}

QByteArray settingsBytes(const QStringList& lines)
{
    return plat::text::toCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

class WholeExport : public ConverterDrive {
protected:
    void SetUp() override
    {
        ConverterDrive::SetUp();
        svc.clock.now = plat::text::DateSerial(2024, 5, 3);
    }
};

TEST_F(WholeExport, everyContactConverted_orNothingWritten_andARefusedExportKept)
{
    const QByteArray one = plat::text::toCp932(contactLine("JA1XYZ", "Taro") + "\r\n");
    QStringList whole;
    for (const QString& item : programSettings("JA1ABC")) whole << '"' + item + '"';
    const QString hugeRemark(2'000'000, u'あ');
    QStringList station;
    for (const QString& item : stationSettings("JA1ABC")) station << '"' + item + '"';
    const QByteArray stationCut = settingsBytes(station.mid(0, 100));
    const struct Case {
        const char* what;
        QByteArray file;
        QByteArray settings;  // the work folder's "QSLSET.bak"; empty: the drive's whole one
        QString message;      // the refusal; for a conversion, the status line
        std::vector<QByteArray> records;  // none: refused, the old log stays
        QString notice;                   // the word at a conversion's end, if any
        QString power = "10";             // the power box
        QByteArray station;               // the work folder's station copy; empty: the drive's whole one
    } cases[] = {
        {"the settings copy cut to its first bytes", one, "\"JA1A", kSettingsBak + " が途中で切れています（1 行／20 行）。"},
        {"the settings copy's last item left open", one, settingsBytes(whole).chopped(3),
         kSettingsBak + " が途中で切れています（19 行／20 行）。"},
        {"the settings copy without its own call", one, settingsBytes(QStringList(20, "\"\"")),
         kSettingsBak + " の 1 行目にコールサインがありません。"},
        // The station copy the main program's next start would refuse.
        {"the station copy cut short", one, {}, kStationBak + " が途中で切れています（100 行／200 行）。", {}, {}, "10", stationCut},
        {"the station copy missing", one, {}, "局の設定ファイル " + kStationBak + " がありません。", {}, {}, "10", kGone},
        {"thirty items on a line",
         "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,,JA2BBB,24/05/04,13:00J,59,57,430,FM,,,J,Jiro,,,,\r\n", {},
         "交信数2局 変換成功 ",
         {contactRecord("JA1XYZ", "Taro"), contactRecord("JA2BBB", "Jiro").replace(26, 17, "2024/05/0413:00J ")}},
        {"forty-five items on a line",
         plat::text::toCp932(contactLine("JA1AAA", "A") + ',' + contactLine("JA1BBB", "B") + ',' + contactLine("JA1CCC", "C")), {},
         "交信数3局 変換成功 ", {contactRecord("JA1AAA", "A"), contactRecord("JA1BBB", "B"), contactRecord("JA1CCC", "C")}},
        {"seventeen items on a line", plat::text::toCp932(contactLine("JA1AAA", "A") + "\r\n" + contactLine("JA1BBB", "B") + ",x,y\r\n"), {},
         "LogList.csv の 2 行目に 17 項目あります。1 行の項目が 15 の倍数（15 項目で交信 1 件）か、HAMLOG の 16 項目でないと、"
         "交信に分けられません。"},
        {"thirty-one items on a line",
         plat::text::toCp932(contactLine("JA1AAA", "A") + ',' + contactLine("JA1BBB", "B") + ",x\r\n"), {},
         "LogList.csv の 1 行目に 31 項目あります。1 行の項目が 15 の倍数（15 項目で交信 1 件）か、HAMLOG の 16 項目でないと、"
         "交信に分けられません。"},
        {"a half-width kana name that is also UTF-8", "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,\xD0\xB6,,,,\r\n", {},
         "交信数1局 変換成功 ", {contactRecord("JA1XYZ", "ﾐｶ")}},
        {"a half-width kana name that is no UTF-8", "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,\xD5\xB7,,,,\r\n", {},
         "交信数1局 変換成功 ", {contactRecord("JA1XYZ", "ﾕｷ")}},
        {"the same name in UTF-8 with its mark", "\xEF\xBB\xBF" + contactLine("JA1XYZ", "ﾐｶ").toUtf8(), {},
         "交信数1局 変換成功 ", {contactRecord("JA1XYZ", "ﾐｶ")}},
        {"a remark of two million characters", plat::text::toCp932(contactLine("JA1XYZ", "Taro", hugeRemark)), {},
         "交信数1局 変換成功 ", {contactRecord("JA1XYZ", "Taro", hugeRemark)},
         "1 件の交信で、ログの欄に入りきらない分を切って記録しました（モードは先頭 3 文字を残します）。\r"
         "1 行目：備考 1「" + QString(40, u'あ') + "…」→「" + QString(20, u'あ') + "」"},
        // Full-width letters, digits and signs in the columns the log holds in ASCII are the
        // half-width ones, measured as such: nothing is cut that the fold keeps. Names keep theirs.
        {"full-width call, date, time, reports, band, mode, JCC, grid locator and route",
         plat::text::toCp932("ＪＡ１ＸＹＺ,２４／０５／０３,１２：３４Ｊ,５９,５７,４３０,ＦＭ,１００１０１,ＰＭ９５ｒｏ,Ｊ＊,ＴＡＲＯ,,,,\r\n"), {},
         "交信数1局 変換成功 ",
         {contactRecord("JA1XYZ", "ＴＡＲＯ").replace(59, 20, "100101PM95ro  XXCJPJ")}},
        // Calls in capitals, as the main program stores them and its lists search them.
        {"calls in small letters, half-width and full-width",
         plat::text::toCp932(contactLine("ja1xyz/1", "Taro") + "\r\n" + contactLine("ｊａ２ｂｂｂ", "Jiro") + "\r\n"), {},
         "交信数2局 変換成功 ", {contactRecord("JA1XYZ/1", "Taro"), contactRecord("JA2BBB", "Jiro")}},
        {"bands and modes of full-width characters",
         plat::text::toCp932(QString(contactLine("JA1AAA", "A")).replace(",430,FM,", ",７,ＣＷ,") + "\r\n"
                             + QString(contactLine("JA1BBB", "B")).replace(",430,", ",１４,") + "\r\n"),
         {}, "交信数2局 変換成功 ",
         {contactRecord("JA1AAA", "A").replace(49, 7, "   7CW "), contactRecord("JA1BBB", "B").replace(49, 4, "  14")}},
        {"a power with a full-width letter", one, {}, "交信数1局 変換成功 ",
         {contactRecord("JA1XYZ", "Taro").replace(56, 3, " 5W")}, {}, "5Ｗ"},
        {"a power of full-width digits", one, {}, "交信数1局 変換成功 ",
         {contactRecord("JA1XYZ", "Taro").replace(56, 3, "100")}, {}, "１００"},
        {"a power wider than its field", one, {}, "出力「10瓦」がログの出力欄（半角 3 文字）に入りません。", {}, {}, "10瓦"},
        // The report field holds two reports of three characters each, read by characters.
        {"reports longer than three characters", "JA1XYZ,24/05/03,12:34J,5999,-15dB,430,FM,,,J,Taro,,,,\r\n", {},
         "交信数1局 変換成功 ", {contactRecord("JA1XYZ", "Taro").replace(43, 6, "599-15")},
         "1 件の交信で、ログの欄に入りきらない分を切って記録しました（モードは先頭 3 文字を残します）。\r"
         "1 行目：送ったレポート「5999」→「599」、受けたレポート「-15dB」→「-15」"},
        {"a report with a double-byte character",
         plat::text::toCp932(QString(contactLine("JA1XYZ", "Taro")).replace(",57,", ",５７○,") + "\r\n"), {},
         "LogList.csv の 1 行目（1 件目の交信の 5 項目目）の受けたレポート「57○」に全角の文字があります（ログのレポート欄は半角 3 文字ずつです）。"},
        {"a route of a double-byte letter",
         plat::text::toCp932(QString(contactLine("JA1XYZ", "Taro")).replace(",J,", ",ビ*,") + "\r\n"), {},
         "LogList.csv の 1 行目（1 件目の交信の 10 項目目）のQSL 経路「ビ*」の 1 文字目が全角で、ログの経路の欄（半角 1 文字）に入りません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        svc.shell.started.clear();
        makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);
        makeFile(kWork + "QSLSET.bak", c.settings.isEmpty() ? settingsBytes(whole) : c.settings);
        makeFile(kWork + "JA1ABCQSLI.bak", c.station.isEmpty() ? settingsBytes(station) : c.station);
        if (c.station == kGone) QFile::remove(host(kWork + "JA1ABCQSLI.bak"));
        makeFile(kApp + "LogList.csv", c.file);
        const QStringList workBefore = entries(kWork);
        start();
        f().Text21.setText(QString());
        ASSERT_TRUE(c.power.isEmpty() || input->typeText(f().Text21, c.power));  // typed, as the user gives it
        const bool refused = c.records.empty();
        svc.dialogs.queueAnswer(ui::vbOK);
        if (!refused) svc.dialogs.queueAnswer(ui::vbOK);
        const size_t boxes = svc.dialogs.shown().size();
        ASSERT_TRUE(input->click(f().Command1));
        // The box the click showed: the refusal, or after a conversion the one that says where the
        // old log was kept and then the word at the conversion's end.
        const size_t told = refused ? 1 : 2;
        if (!refused) {
            ASSERT_GT(svc.dialogs.shown().size(), boxes);
            EXPECT_EQ(svc.dialogs.shown()[boxes].title, "  ★変換前のログ");
        }
        const bool one = svc.dialogs.shown().size() == boxes + told;
        const QString shown = one ? svc.dialogs.shown().back().prompt : QString();
        if (refused) {
            EXPECT_EQ(shown, c.message + kRefused);
            EXPECT_EQ(one ? svc.dialogs.shown().back().title : QString(), "  ★変換中止");
            EXPECT_EQ(logBak(), kOldLog);
            EXPECT_EQ(entries(kWork), workBefore) << "nothing written beside the log";
        } else {
            EXPECT_EQ(f().Label2.Caption(), c.message);
            QByteArray log;
            for (const QByteArray& record : c.records) log += record;
            EXPECT_EQ(logBak(), log);
            EXPECT_EQ(shown, c.notice);
        }
        ASSERT_TRUE(input->click(f().Command2));
        EXPECT_EQ(svc.shell.started.size(), 1u) << "handed back";
        EXPECT_EQ(present(kApp + "LogList.csv"), refused) << "the export stays only when refused";
        if (refused) EXPECT_EQ(contents(kApp + "LogList.csv"), c.file);
    }
}

// A field of millions of characters in every text column converts in the time its bytes take
// to read, and the words at the end quote each value cut to a few dozen characters.
TEST_F(WholeExport, hugeFields_convertInTimeLinearInTheirSize_andAreQuotedCut)
{
    const QString huge(2'000'000, u'x');
    const QString line = QStringLiteral("JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,%1,東京都%1,%1,%1,%1\r\n").arg(huge);
    writeText(kApp + "LogList.csv", {line, line});
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    const std::clock_t begun = std::clock();
    ASSERT_TRUE(input->click(f().Command1));
    const double seconds = double(std::clock() - begun) / CLOCKS_PER_SEC;
    std::printf("two contacts of four 2,000,000-character fields: %.3f s of processor time\n", seconds);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(f().Label2.Caption(), "交信数2局 変換成功 ");
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_LT(svc.dialogs.shown()[0].prompt.size(), 1000);
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.contains("名前「" + huge.left(40) + "…」→「xxxxxxxxxx」")) << "the name cut";
}

}  // namespace
}  // namespace converter_testing
