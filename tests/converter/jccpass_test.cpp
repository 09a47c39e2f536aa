// The JCC pass of the conversion: a code for contacts without one, found from the QTH text.
#include "converter_drive.h"

#include "converter/jccpass.h"
#include "platform/text/cp932.h"

#include <optional>

namespace converter_testing {
namespace {

class JccPass : public ConverterDrive {
protected:
    void SetUp() override
    {
        ConverterDrive::SetUp();
        // Long QTHs are kept shorter in the log and said so at the end; not what these tests look at.
        svc.dialogs.autoAnswerOk = true;
        writeCityList({
            {2, cityLine("0101", "札幌")},      // area 8: lines 1 to 315
            {3, cityLine("010101", "中央")},
            {503, cityLine("0999", "長野")},    // area 0: the block's first line is passed over
            {550, cityLine("0901", "長野")},
            {607, cityLine("1099", "千代田")},  // area 1: first line passed over
            {700, cityLine("100101", "千代田")},
            {702, cityLine("100102", "中央")},
            {703, cityLine("100199", "中央")},  // the same name later in the list
            {710, cityLine("1430", "かすみがうら")},
            {1400, cityLine("2507", "堺")},     // area 3
        });
    }

    // The JCC field of the only contact, converted with the given suffix option.
    QByteArray convertedJcc(const QString& call, const QString& jcc, const QString& qth,
                            ui::OptionButton brondaxel::Form1::*suffix)
    {
        freshProgram();
        // Each case converts into a station without a log, as the first conversion of a set-up.
        QFile::remove(host(kWork + "JA1ABCQSLD.bak"));
        writeLogList({QStringList{call, "24/05/03", "12:34J", "59", "59", "430", "FM", jcc, "", "J", "山田太郎",
                                  qth, "", "", ""}
                          .join(',')});
        start();
        input->click(f().*suffix);
        input->click(f().Command1);
        return record(1).mid(59, 6);
    }
};

TEST_F(JccPass, jccPass_codeFromQthByAreaAndSuffix)
{
    using F = brondaxel::Form1;
    struct Case {
        const char* call;
        const char* jcc;
        const char* qth;
        ui::OptionButton F::*suffix;
        QByteArray expected;
    } cases[] = {
        {"JA1XYZ", "", "東京都千代田区一ツ橋", &F::Option1, "100101"},
        {"JA1XYZ", "12", "東京都千代田区", &F::Option1, "100101"},      // under four characters: taken up
        {"JA1XYZ", "1001", "東京都千代田区", &F::Option1, "1001  "},    // four characters: left
        {"JA1XYZ", "12", "", &F::Option1, "12    "},                    // no QTH: left
        {"JA1XYZ", "", "東京都中央区", &F::Option1, "100102"},          // the earlier of two equal names
        {"JA1XYZ", "", "東京都港区", &F::Option1, "      "},            // no entry: unchanged
        {"JA1XYZ", "", "東京都千代田区", &F::Option3, "      "},         // no 市 in the QTH
        {"JA8XYZ", "", "札幌市中央区", &F::Option3, "0101  "},          // the suffix within the first four
        {"JA8XYZ", "", "札幌市中央区", &F::Option1, "010101"},          // leading zero kept, six digits
        {"JA1XYZ/3", "", "大阪府堺市北区", &F::Option3, "2507  "},      // 8 characters: the last one
        {"JAXABC", "", "長野県長野市", &F::Option3, "0901  "},          // a letter counts as area 0
        {"JA1XYZ", "", "茨城県かすみがうら市", &F::Option3, "1430  "},  // longer than the QTH1 field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.qth);
        EXPECT_EQ(convertedJcc(c.call, c.jcc, c.qth, c.suffix), c.expected);
    }
}

// Wards of different cities share names: a QTH that names its city before the ward gets that
// city's ward, or no code when the call's area holds no such city.
TEST_F(JccPass, jccPass_wardOfTheCityTheQthNames)
{
    writeCityList({
        {663, cityLine("100117", "北")},     // area 1: Tokyo's 北区
        {1256, cityLine("2201", "京都")},    // area 3
        {1260, cityLine("220101", "北")},
        {1300, cityLine("2501", "大阪")},
        {1301, cityLine("250101", "北")},
        {1302, cityLine("250127", "中央")},
        {1450, cityLine("2701", "神戸")},
        {1451, cityLine("270107", "北")},
        {1452, cityLine("270108", "中央")},
    });
    const struct {
        const char* call;
        const char* qth;
        QByteArray expected;
    } cases[] = {
        {"JA3XYZ", "京都市北区紫野", "220101"},
        {"JA3XYZ", "大阪市北区梅田", "250101"},
        {"JA3XYZ", "神戸市北区鈴蘭台", "270107"},
        {"JA3XYZ", "神戸市中央区", "270108"},
        {"JA1XYZ", "東京都北区赤羽", "100117"},
        {"JA1XYZ", "大阪市北区梅田", "      "},  // no Osaka in area 1's block
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qth);
        EXPECT_EQ(convertedJcc(c.call, "", c.qth, &brondaxel::Form1::Option1), c.expected);
    }
}

// Counties of different prefectures share names too: a QTH that begins with its prefecture gets
// a place of that prefecture, whether the prefecture's name has three characters or four.
TEST_F(JccPass, jccPass_placeOfThePrefectureTheQthNames)
{
    using F = brondaxel::Form1;
    writeCityList({
        {700, cityLine("1101", "横浜")},     // area 1
        {1300, cityLine("23005", "神崎")},  // area 3: Shiga's 神崎郡
        {1420, cityLine("26001", "海草")},  // Wakayama's 海草郡
        {1450, cityLine("27011", "神崎")},  // Hyogo's
        {1900, cityLine("4601", "鹿児島")},  // area 6
    });
    const struct {
        const char* call;
        const char* qth;
        ui::OptionButton F::*suffix;
        QByteArray expected;
    } cases[] = {
        {"JA3XYZ", "滋賀県神崎郡", &F::Option2, "23005 "},
        {"JA3XYZ", "兵庫県神崎郡市川町", &F::Option2, "27011 "},
        {"JA3XYZ", "京都府神崎郡", &F::Option2, "      "},  // no 神崎郡 in Kyoto
        {"JA1XYZ", "神奈川県横浜市港北区", &F::Option3, "1101  "},
        {"JA3XYZ", "和歌山県海草郡紀美野町", &F::Option2, "26001 "},
        {"JA6XYZ", "鹿児島県鹿児島市", &F::Option3, "4601  "},
        {"JA3XYZ", "和歌山県神崎郡", &F::Option2, "      "},  // no 神崎郡 in Wakayama
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qth);
        EXPECT_EQ(convertedJcc(c.call, "", c.qth, c.suffix), c.expected);
    }
}

TEST_F(JccPass, jccPass_takenUpRecord_keepsItsWholeName)
{
    convertedJcc("JA1XYZ", "", "東京都港区", &brondaxel::Form1::Option1);
    EXPECT_EQ(record(1).mid(10, 10), plat::text::toCp932("山田太郎  "));
    EXPECT_EQ(record(1).mid(43, 6), "59 59 ");
}

TEST_F(JccPass, jccPass_missingCityList_convertsWithoutCodesAndSaysSo)
{
    QFile::remove(host(kApp + "JCC201601a.txt"));
    svc.dialogs.queueAnswer(ui::vbOK);
    EXPECT_EQ(convertedJcc("JA1XYZ", "", "東京都千代田区", &brondaxel::Form1::Option1), "      ");
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★JCC 無し");
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.contains("JCC201601a.txt"));
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    EXPECT_EQ(f().Label18.Caption(), " 　 JCC 記録なし");  // no "区記録ＯＫ": no code was recorded
}

// A city list that is not whole (a copy that stopped part way, random bytes) is checked as the main
// program's start checks it: the pass does not run, so no contact gets a code from what is left of
// it, the message names the list, and the JCC line says that no code was recorded.
TEST_F(JccPass, jccPass_cityListNotWhole_stopsThePassNamingIt)
{
    const QByteArray whole = contents(kApp + "JCC201601a.txt");
    const QByteArray damaged[] = {whole.left(whole.size() / 2), whole.left(whole.indexOf("\r\n", 20000) + 2),
                                  QByteArray(whole.size(), '\x93')};
    for (const QByteArray& list : damaged) {
        SCOPED_TRACE(list.size());
        makeFile(kApp + "JCC201601a.txt", list);
        const size_t before = svc.dialogs.shown().size();
        EXPECT_EQ(convertedJcc("JA8XYZ", "", "札幌市中央区", &brondaxel::Form1::Option1), "      ");
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        const auto& box = svc.dialogs.shown().back();
        EXPECT_EQ(box.title, "  ★JCC 無し");
        EXPECT_TRUE(box.prompt.startsWith("JCC リスト C:\\Program Files (x86)\\PLOVANE\\JCC201601a.txt が途中で切れているか、壊れています（"))
            << box.prompt.toStdString();
        EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
        EXPECT_EQ(f().Label18.Caption(), " 　 JCC 記録なし");
        EXPECT_EQ(contents(kApp + "JCC201601a.txt"), list);
    }
}

// A whole city list as an editor saves it (the end-of-file mark right after the last entry, or empty
// and blank lines and the mark after it) is read to its last entry, which gives its code as it stands.
TEST_F(JccPass, jccPass_cityListWithAnEditorsTail_isReadToItsLastEntry)
{
    writeCityList({{2141, cityLine("4701", "那覇")}});
    const QByteArray list = contents(kApp + "JCC201601a.txt");
    const QByteArray entries = list.left(list.size() - 2);  // without the last line end
    for (const QByteArray& tail : {QByteArray("\x1a"), QByteArray("\r\n\r\n   \r\n\x1a")}) {
        SCOPED_TRACE(tail.toHex().toStdString());
        makeFile(kApp + "JCC201601a.txt", entries + tail);
        EXPECT_EQ(convertedJcc("JA6XYZ", "", "沖縄県那覇市", &brondaxel::Form1::Option3), "4701  ");
        for (const auto& box : svc.dialogs.shown()) EXPECT_NE(box.title, "  ★JCC 無し");
        EXPECT_EQ(contents(kApp + "JCC201601a.txt"), entries + tail);
    }
}

// The pass reads the city list alone: whatever the main program's block index holds, every area's
// block of the list is searched.
TEST_F(JccPass, jccPass_findsCodesWhateverTheBlockIndexHolds)
{
    const struct {
        const char* what;
        std::optional<QStringList> blockIndex;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QStringList{}},
        {"shorter than the city list", QStringList{"北海道       1-  10 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(host(kApp + "JCC201601c.txt"));
        if (c.blockIndex) writeText(kApp + "JCC201601c.txt", *c.blockIndex);
        EXPECT_EQ(convertedJcc("JA1XYZ", "", "東京都千代田区一ツ橋", &brondaxel::Form1::Option1), "100101");
        EXPECT_EQ(convertedJcc("JA3XYZ", "", "大阪府堺市北区", &brondaxel::Form1::Option3), "2507  ");
        for (const auto& box : svc.dialogs.shown()) EXPECT_NE(box.title, "  ★JCC 無し");
    }
}

TEST(JccRules, callAreaDigit_byLengthOfTheCall)
{
    const std::pair<QString, int> cases[] = {{"ZZ0PQR", 0}, {"JA1ABC", 1}, {"JA1ABC/3", 3}, {"JA1AB/3", 3},
                                             {"JAXABC", 0}, {"JA1ABCDE3", 1}, {"J", 0}};
    for (const auto& [call, digit] : cases) EXPECT_EQ(brondaxel::callAreaDigit(call), digit) << call.toStdString();
}

TEST(JccRules, jccEntryOfLine_keepsTheListsLeadingZero)
{
    const std::pair<QString, QString> cases[] = {{"0101", "0101"}, {"1001", "1001"}, {"01001", "01001"},
                                                 {"010101", "010101"}};
    for (const auto& [number, code] : cases) {
        const brondaxel::JccEntry entry = brondaxel::jccEntryOfLine(cityLine(number, "札幌"));
        EXPECT_EQ(entry.code, code);
        EXPECT_EQ(entry.name, "札幌");
    }
}

}  // namespace
}  // namespace converter_testing
