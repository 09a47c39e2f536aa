// "開  始" on exports that cannot be converted as they stand: each is refused with a message that
// names the line and the item, and the log stays as it was; exports in UTF-8 are converted like
// Shift-JIS ones; the log a conversion replaces is kept in a dated folder.
#include "converter_drive.h"

#include "converter/loglist.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"

namespace converter_testing {
namespace {

const QString kGood = "JA1XYZ,24/05/03,12:34J,59,57,430,FM,100101,PM95RO,J*,太郎,東京都千代田区,memo,,x";
const QByteArray kOldLog(2 * 203, 'L');
const QString kNoBand = "がバンドとして読めません（MHz の数か GHz の数と「G」か「V/U」で、ログの周波数欄 4 文字に入らないものは "
                        "0.13、0.47、1.9、3.5、7、10、14、18、21、24、28、50、144、430、1200、2400、5600、10G、24G、47G、77G、"
                        "135G、248G のバンドの中の周波数だけを記録できます）。";

class BadExport : public ConverterDrive {
protected:
    void SetUp() override
    {
        ConverterDrive::SetUp();
        svc.clock.now = plat::text::DateSerial(2024, 5, 3);
    }
    QByteArray cp932(const QString& text) { return plat::text::toCp932(text); }
    // A fresh program with an old log converts `file` at `power`: the start's box answered, the
    // refusal's box is the last shown and says `message`; the old log stays.
    void convertRefused(const QByteArray& file, const QString& power, const QString& message)
    {
        freshProgram();
        makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);
        makeFile(kApp + "LogList.csv", file);
        svc.dialogs.queueAnswer(ui::vbOK);
        start();
        f().Text21.setText(power);
        ASSERT_TRUE(input->click(f().Command1));
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().prompt, message + "\r変換しませんでした。");
        EXPECT_EQ(svc.dialogs.shown().back().title, "  ★変換中止");
        EXPECT_EQ(logBak(), kOldLog);
    }
};

TEST_F(BadExport, refusedExports_sayWhereAndWhy_andKeepTheOldLog)
{
    const QByteArray good = plat::text::toCp932(kGood);
    const QString at1 = "LogList.csv の 1 行目（1 件目の交信の ";
    // A contact of fifteen items with the given name, and the export of it and a whole contact.
    const QString named = "JA1XYZ,24/05/03,12:34J,59,57,430,FM,100101,PM95RO,J,%1,東京都千代田区,memo one,memo two,";
    const auto twoContacts = [&](const QString& name) { return cp932(named.arg(name) + "\r\n" + named.arg("Jiro") + "\r\n"); };
    const auto itemsOver = [](int first, int line, int over) {
        return QString("LogList.csv の %1 行目から始まる交信は %2 行目の途中で 15 項目になり、%2 行目の残りの %3 項目が余ります。"
                       "名前や備考などの項目の中に改行があると、そこで項目が分かれ、あとの項目が別の欄にずれます。")
            .arg(first)
            .arg(line)
            .arg(over);
    };
    const auto otherCount = [](const QString& where, int items, int usual) {
        return QString("LogList.csv の %1交信は %2 項目で、ほかの行の交信の %3 項目と数が違います。項目がずれていないか確かめてください"
                       "（項目の中のコンマ（,）は、項目を引用符（\"）で囲まないと項目の区切りになります）。")
            .arg(where)
            .arg(items)
            .arg(usual);
    };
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
        {"a quote left open", "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,\"Taro,Tokyo,m,m,x\r\n", "10",
         "LogList.csv の 1 行目の 11 項目目の引用符（\"）が行の終わりまでに閉じていません。"},
        {"a doubled quote that leaves the item open", "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,\"say \"\"hi\"\",,,,\r\n", "10",
         "LogList.csv の 1 行目の 11 項目目の引用符（\"）が行の終わりまでに閉じていません。"},
        {"text after a closing quote", cp932(QString(kGood).replace("太郎", "\"太\"郎")), "10",
         "LogList.csv の 1 行目の 11 項目目で、閉じた引用符（\"）のあとに「郎」があります（項目の中の引用符は \"\" と二つ重ねて書きます）。"},
        {"a part of a contact before a whole one", "JA1AAA,24/05/03,12:00J,59,59,7,CW\r\n" + good + "\r\n", "10",
         "LogList.csv の 1 行目から始まる交信が 2 行目の前で途中で切れています（15 項目のうち 7 項目）。"},
        {"a NUL byte in the name", cp932(kGood).replace(cp932("太郎"), QByteArray("Ta\0ro", 5)), "10",
         at1 + "11 項目目）の名前に NUL 文字（0x00 のバイト）があります。"},
        {"a NUL byte in a remark", cp932(kGood).replace("memo", QByteArray("me\0mo", 5)), "10",
         at1 + "13 項目目）の備考 1に NUL 文字（0x00 のバイト）があります。"},
        {"a NUL byte in the time", cp932(kGood).replace("12:34J", QByteArray("12:34\0", 6)), "10",
         at1 + "3 項目目）の時刻に NUL 文字（0x00 のバイト）があります。"},
        // The main program stores no contact without a call, and no box of it takes a control character.
        {"an empty call", cp932(QString(kGood).replace("JA1XYZ", "")), "10",
         at1 + "1 項目目）のコールが空です（コールのない交信はログに記録できません）。"},
        {"a call of full-width blanks", cp932(QString(kGood).replace("JA1XYZ", "　　")), "10",
         at1 + "1 項目目）のコールが空です（コールのない交信はログに記録できません）。"},
        {"a BEL byte in the call", cp932(QString(kGood).replace("JA1XYZ", "JA1\aXYZ")), "10",
         at1 + "1 項目目）のコールに制御文字（0x07 のバイト）があります。"},
        {"an ESC byte in the name", cp932(QString(kGood).replace("太郎", "太\x1B郎")), "10",
         at1 + "11 項目目）の名前に制御文字（0x1B のバイト）があります。"},
        {"a Ctrl-Z byte in a remark", cp932(QString(kGood).replace("memo", "me\x1Amo")), "10",
         at1 + "13 項目目）の備考 1に制御文字（0x1A のバイト）があります。"},
        {"a Ctrl-Z after a last contact cut short", good + "\r\nJA1BBB,24/05/03,\r\n\x1A", "10",
         "LogList.csv の 2 行目から始まる最後の交信が途中で切れています（15 項目のうち 3 項目）。"},
        // Bytes after the last contact that are no contact are named as the bytes they are.
        {"NUL padding after the last contact", good + "\r\n" + good + "\r\n" + QByteArray(16, '\0'), "10",
         "LogList.csv の 3 行目に NUL 文字（0x00 のバイト）があり、交信として読めません。"},
        {"NUL padding after an end-of-file mark", good + "\r\n" + good + "\r\n\x1A" + QByteArray(16, '\0'), "10",
         "LogList.csv の 3 行目に制御文字（0x1A のバイト）があり、交信として読めません。"},
        {"NUL padding after a last line without its line end", good + "\r\n" + good + QByteArray(16, '\0'), "10",
         "LogList.csv の 2 行目の 15 項目目に NUL 文字（0x00 のバイト）があります（ログに記録しない項目ですが、ファイルの壊れた部分かもしれません）。"},
        {"NUL padding after a last line of sixteen items without its line end",
         cp932(named.arg("Taro") + ",0\r\n" + named.arg("Jiro") + ",0") + QByteArray(16, '\0'), "10",
         "LogList.csv の 2 行目の 16 項目目に NUL 文字（0x00 のバイト）があります（ログに記録しない項目ですが、ファイルの壊れた部分かもしれません）。"},
        {"an end-of-file mark and more text", good + "\r\n\x1A\r\nJA1BBB\r\n", "10",
         "LogList.csv の 2 行目に制御文字（0x1A のバイト）があり、交信として読めません。"},
        {"a line of a control byte between contacts", good + "\r\n\x07\r\n" + good + "\r\n", "10",
         "LogList.csv の 2 行目に制御文字（0x07 のバイト）があり、交信として読めません。"},
        // A line end inside an item splits it in two: every item after it would land in the next
        // field, the last of them past the contact.
        {"a line feed inside a name", twoContacts("Ta\nro"), "10", itemsOver(1, 2, 1)},
        {"a carriage return inside a name", twoContacts("Ta\rro"), "10", itemsOver(1, 2, 1)},
        {"a line end inside a name", twoContacts("Ta\r\nro"), "10", itemsOver(1, 2, 1)},
        {"a line end inside a name of the second contact", cp932(named.arg("Jiro") + "\r\n" + named.arg("Sa\r\nburo") + "\r\n"), "10",
         itemsOver(2, 3, 1)},
        {"a line end inside the remark of a line of sixteen items",
         cp932(named.arg("Taro") + ",0\r\n" + QString(named.arg("Jiro")).replace("memo one", "memo\r\none") + ",0\r\n"), "10",
         itemsOver(2, 3, 2)},
        {"empty items after a contact over two lines", cp932("JA1XYZ,24/05/03,12:34J,59,57,430,FM\r\n,,J,Taro,,,,,\r\n") + good, "10",
         itemsOver(1, 2, 1)},
        {"a line of empty items before a contact", ",,,\r\n" + good, "10",
         "LogList.csv の 1 行目から始まる交信が 2 行目の前で途中で切れています（15 項目のうち 4 項目）。"},
        // An unquoted comma inside an item makes one line longer than the export's others.
        {"a comma inside the first remark", cp932(QString(named.arg("Taro")).replace("memo one", "QSL via bureau, thanks") + "\r\n" + named.arg("Jiro")), "10",
         otherCount("1 行目の", 16, 15)},
        {"a comma inside a remark of the middle line",
         cp932(named.arg("Taro") + "\r\n" + QString(named.arg("Jiro")).replace("memo one", "QSL via bureau, thanks") + "\r\n" + named.arg("Hana")), "10",
         otherCount("2 行目の", 16, 15)},
        {"one line of fifteen items among lines of sixteen",
         cp932(named.arg("Taro") + ",a\r\n" + named.arg("Jiro") + "\r\n" + named.arg("Hana") + ",x\r\n"), "10",
         otherCount("2 行目の", 15, 16)},
        {"a contact over two lines among lines of sixteen",
         cp932(named.arg("Taro") + ",a\r\n" + named.arg("Jiro").section(',', 0, 6) + "\r\n" + named.arg("Jiro").section(',', 7) + "\r\n"
               + named.arg("Hana") + ",x\r\n"),
         "10", otherCount("2 行目から始まる", 15, 16)},
        // The log reads a name starting with "*" as the mark of a deleted contact.
        {"a name starting with the delete mark", cp932(QString(kGood).replace("太郎", "*太郎")), "10",
         at1 + "11 項目目）の名前「*太郎」が「*」で始まっています（ログでは名前の先頭の「*」は削除した交信の印で、"
               "このまま記録すると削除した交信になります）。"},
        {"a quoted name of a blank and the delete mark", cp932(QString(kGood).replace("太郎", "\"　*Taro\"")), "10",
         at1 + "11 項目目）の名前「*Taro」が「*」で始まっています（ログでは名前の先頭の「*」は削除した交信の印で、"
               "このまま記録すると削除した交信になります）。"},
        {"bytes that are no Shift-JIS character", cp932(kGood).replace(cp932("千代田"), "\x85\x40"), "10",
         at1 + "12 項目目）のQTH「東京都\uFFFD区」に Shift-JIS の文字として読めないバイトがあります。"},
        {"half a character before a comma", cp932(kGood).replace("memo", "memo\x82"), "10",
         at1 + "13 項目目）の備考 1「memo\uFFFD」に Shift-JIS の文字として読めないバイトがあります。"},
        {"MHz that do not fit, in no band", cp932(QString(kGood).replace(",430,", ",12000,")), "10",
         at1 + "6 項目目）の周波数「12000」" + kNoBand},
        {"GHz in no band", cp932(QString(kGood).replace(",430,", ",12.1G,")), "10",
         at1 + "6 項目目）の周波数「12.1G」" + kNoBand},
        {"GHz beside a band's name, in no band", cp932(QString(kGood).replace(",430,", ",1.2004G,")), "10",
         at1 + "6 項目目）の周波数「1.2004G」" + kNoBand},
        {"a band that is no number", cp932(QString(kGood).replace(",430,", ",10.1X,")), "10",
         at1 + "6 項目目）の周波数「10.1X」" + kNoBand},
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
        {"a year of four digits below 100", cp932(QString(kGood).replace("24/05/03", "0099/12/31")), "10",
         at1 + "2 項目目）の日付「0099/12/31」が日付として読めません。"},
        {"an empty date", cp932(QString(kGood).replace("24/05/03", "")), "10",
         at1 + "2 項目目）の日付「」が日付として読めません。"},
        {"no such time", cp932(QString(kGood).replace("12:34J", "99:99X")), "10",
         at1 + "3 項目目）の時刻「99:99X」が時刻（hh:mm と J か U）として読めません。"},
        {"a time without its colon", cp932(QString(kGood).replace("12:34J", "1234J")), "10",
         at1 + "3 項目目）の時刻「1234J」が時刻（hh:mm と J か U）として読めません。"},
        {"a bad item on the second contact", good + "\r\n" + cp932(QString(kGood).replace("12:34J", "24:00J")), "10",
         "LogList.csv の 2 行目（2 件目の交信の 3 項目目）の時刻「24:00J」が時刻（hh:mm と J か U）として読めません。"},
        {"a frequency of letters", cp932(QString(kGood).replace(",430,", ",abc,")), "10", at1 + "6 項目目）の周波数「abc」" + kNoBand},
        {"a frequency below zero", cp932(QString(kGood).replace(",430,", ",-7,")), "10", at1 + "6 項目目）の周波数「-7」" + kNoBand},
        {"a frequency of zero", cp932(QString(kGood).replace(",430,", ",0,")), "10", at1 + "6 項目目）の周波数「0」" + kNoBand},
        {"a frequency outside every band", cp932(QString(kGood).replace(",430,", ",99.999,")), "10", at1 + "6 項目目）の周波数「99.999」" + kNoBand},
        {"a time without its zone letter", cp932(QString(kGood).replace("12:34J", "12:34")), "10",
         at1 + "3 項目目）の時刻「12:34」が時刻（hh:mm と J か U）として読めません。"},
        {"power that is no number", good, "abc", "出力「abc」が 1 以上の数ではありません。"},
        {"power below one", good, "0.5", "出力「0.5」が 1 以上の数ではありません。"},
        {"power left empty", good, "", "出力「」が 1 以上の数ではありません。"},
        {"power with a kana after its digit", good, "5あ", "出力「5あ」は半角の英数字で入れてください。"},
        {"power with half-width katakana", good, "5ｱ", "出力「5ｱ」は半角の英数字で入れてください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        convertRefused(c.file, c.power, c.message);
        if (HasFatalFailure()) return;
        EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
        EXPECT_FALSE(program->ended());
        EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"})) << "nothing kept aside";
    }
}
// Contacts are converted as they are read, yet what keeps the file from being read is told before
// a contact that cannot be converted, wherever each stands; of the contacts, the first is told.
TEST_F(BadExport, aFileThatCannotBeRead_isToldBeforeAContactThatCannotBeConverted)
{
    const QByteArray good = cp932(kGood);
    const QByteArray badDate = cp932(QString(kGood).replace("24/05/03", "24/13/01"));
    const QByteArray badTime = cp932(QString(kGood).replace("12:34J", "24:00J"));
    const struct Case {
        const char* what;
        QByteArray file;
        QString message;
    } cases[] = {
        {"a quote left open after a bad date", badDate + "\r\n" + good + "\r\nJA1XYZ,\"24/05/03\r\n",
         "LogList.csv の 3 行目の 2 項目目の引用符（\"）が行の終わりまでに閉じていません。"},
        {"a contact cut short after a bad time", good + "\r\n" + badTime + "\r\nJA1BBB,24/05/03\r\n",
         "LogList.csv の 3 行目から始まる最後の交信が途中で切れています（15 項目のうち 2 項目）。"},
        {"a line of another count after a bad date", badDate + "\r\n" + good + ",x\r\n" + good + ",y\r\n",
         "LogList.csv の 1 行目の交信は 15 項目で、ほかの行の交信の 16 項目と数が違います。項目がずれていないか確かめてください"
         "（項目の中のコンマ（,）は、項目を引用符（\"）で囲まないと項目の区切りになります）。"},
        {"a bad time after a bad date: the first", good + "\r\n" + badTime + "\r\n" + badDate + "\r\n",
         "LogList.csv の 2 行目（2 件目の交信の 3 項目目）の時刻「24:00J」が時刻（hh:mm と J か U）として読めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        convertRefused(c.file, "10", c.message);
    }
}


// The export is read in pieces, not whole: whatever falls across a piece's boundary (half of a
// double-byte character, a quoted item with a doubled quote, a CR and its LF, a contact over two
// lines, the end-of-file mark) reads in pieces of every size as in one piece holding the file.
TEST_F(BadExport, exportReadInPiecesOfAnySize_readsAsInOnePiece)
{
    struct Read {
        QStringList contacts;  // each contact's items, and the line each begins on
        qsizetype lines = 0;
        QString problem;
        QByteArray fingerprint;
        bool operator==(const Read&) const = default;
    };
    const QString path = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\LogList.csv");
    const auto readIn = [&](qsizetype piece) {
        Read r;
        const auto read = brondaxel::readLogList(
            path, [&](qsizetype lines) { r.lines = lines; },
            [&](const brondaxel::ExportContact& c, const brondaxel::ExportLines& at) {
                QStringList items;
                for (int k = 0; k < brondaxel::kExportColumns; ++k) items << QStringLiteral("%1@%2").arg(c[size_t(k)]).arg(at[size_t(k)]);
                r.contacts << items.join(u'|');
            },
            piece);
        r.problem = read.problem;
        r.fingerprint = read.fingerprint;
        return r;
    };
    const QString text = QStringLiteral("JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J*,\"山田 \"\"太郎\"\"\",東京都千代田区,ﾒﾓ,,x\r\n"
                                        "  \r\n"
                                        "JA2XYZ,24/05/04,12:35J,59,57,7,CW\r"
                                        ",,J*,鈴木,大阪府,\"a, b\",,y\n"
                                        "JA3XYZ,24/05/05,12:36J,59,57,7,CW,,,J*,ｱｲｳ,,,,z,"
                                        "JA4XYZ,24/05/06,12:37J,59,57,7,CW,,,J*,漢字,,,,w\r\n");
    const struct Case {
        const char* what;
        QByteArray file;
        QString name2;  // the second contact's name as read
    } cases[] = {
        {"Shift-JIS, ending with a mark", plat::text::toCp932(text) + "\x1A\r\n", "鈴木"},
        {"Shift-JIS, a byte of no character, a lead byte at the very end",
         plat::text::toCp932(QString(text).replace("鈴木", "x")).replace("x,", "\x85\x40,") + "JA5,\x82", QStringLiteral("\uFFFD")},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), "鈴木"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(kApp + "LogList.csv", c.file);
        const Read whole = readIn(c.file.size());
        ASSERT_GE(whole.contacts.size(), 4);
        EXPECT_TRUE(whole.contacts[0].startsWith("JA1XYZ@1|24/05/03@1|"));
        EXPECT_TRUE(whole.contacts[0].contains(QStringLiteral("|山田 \"太郎\"@1|東京都千代田区@1|ﾒﾓ@1|")));
        EXPECT_TRUE(whole.contacts[1].contains("|CW@3|@4|@4|J*@4|" + c.name2 + "@4|")) << whole.contacts[1].toStdString();
        EXPECT_TRUE(whole.contacts[3].startsWith("JA4XYZ@5|"));
        EXPECT_EQ(whole.lines, 5);  // line ends and one
        for (qsizetype piece = 1; piece < c.file.size(); ++piece) EXPECT_EQ(readIn(piece), whole) << "pieces of " << piece;
    }
}

// The export is read twice, once for what its text is and once for its contacts: a file another
// program writes in between is refused, not read as half the one and half the other.
TEST_F(BadExport, anExportWrittenWhileItIsRead_isRefused)
{
    makeFile(kApp + "LogList.csv", cp932(kGood + "\r\n"));
    const auto read = brondaxel::readLogList(
        QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\LogList.csv"),
        [&](qsizetype) { makeFile(kApp + "LogList.csv", cp932(QString(kGood).replace("JA1XYZ", "JA9XYZ") + "\r\n")); },
        [](const brondaxel::ExportContact&, const brondaxel::ExportLines&) {});
    EXPECT_EQ(read.problem, "LogList.csv が読んでいる間に書き換えられました。書き出しが終わってから、もう一度変換してください。");
}

// Exports as HAMLOG writes them convert contact by contact: one contact a line of 15 items (the
// reference, converted as it always was) or of 16, two contacts on a line of 30, doubled quotes,
// empty lines, a last line without its line end; every case names the records it must give.
TEST_F(BadExport, hamlogForms_convertEachLineIntoItsContact)
{
    const QString line15 = "JA1AAA,25/10/18,01:00U,59,59,7,CW,,,N,,JA/KN-001,,,";
    const auto contact = [&](const QString& call) { return QString(line15).replace("JA1AAA", call); };
    // Remark 2, a class and an identification item after the remarks.
    const auto sixteen = [&](const QString& call) { return contact(call).chopped(3) + ",,memo,0,"; };
    // A contact over two lines: seven items, then eight.
    const auto twoLines = [&](const QString& call, const QString& between) {
        return contact(call).section(',', 0, 6) + "\r\n" + between + contact(call).section(',', 7);
    };
    svc.dialogs.autoAnswerOk = true;  // each run after the first tells where the log it replaced lies
    const QByteArray reference = [&] {
        freshProgram();
        writeLogList({contact("JA1AAA"), contact("JA1BBB"), contact("JA1CCC")});
        startAndConvert();
        return logBak();
    }();
    ASSERT_EQ(reference.size(), 3 * 203);
    ASSERT_TRUE(reference.startsWith("JA1AAA    "));
    const auto withMemo = [&](const QByteArray& log, int offset, const QString& memo) {
        QByteArray out = log;
        for (int n = 0; n < 3; ++n) out.replace(n * 203 + offset, 40, plat::text::cp932Field(memo, 40));
        return out;
    };
    const struct Case {
        const char* what;
        QByteArray file;
        QByteArray log;
    } cases[] = {
        {"sixteen items a line", cp932(sixteen("JA1AAA") + "\r\n" + sixteen("JA1BBB") + "\r\n" + sixteen("JA1CCC") + "\r\n"),
         withMemo(reference, 163, "memo")},
        {"two contacts on one line", cp932(contact("JA1AAA") + "," + contact("JA1BBB") + "\r\n" + contact("JA1CCC") + "\r\n"), reference},
        {"empty lines between and inside contacts",
         cp932("\r\n" + contact("JA1AAA") + "\r\n\r\n  \r\n\t \r\n" + twoLines("JA1BBB", "\r\n") + "\n" + contact("JA1CCC") + "\r\n\r\n"),
         reference},
        {"doubled quotes inside a quoted item",
         cp932(QString(contact("JA1AAA")).replace(",JA/KN-001,,", ",JA/KN-001,\"say \"\"hi\"\", there\",") + "\r\n"
               + QString(contact("JA1BBB")).replace(",JA/KN-001,,", ",JA/KN-001,\"say \"\"hi\"\", there\",") + "\r\n"
               + QString(contact("JA1CCC")).replace(",JA/KN-001,,", ",JA/KN-001,\"say \"\"hi\"\", there\",")),
         withMemo(reference, 123, "say \"hi\", there")},
        {"the last line without its line end", cp932(contact("JA1AAA") + "\r\n" + contact("JA1BBB") + "\r" + contact("JA1CCC")), reference},
        {"a DOS end-of-file mark after the last line",
         cp932(contact("JA1AAA") + "\r\n" + contact("JA1BBB") + "\r\n" + contact("JA1CCC") + "\r\n") + "\x1A", reference},
        {"an end-of-file mark and a line end after the last line",
         cp932(contact("JA1AAA") + "\r\n" + contact("JA1BBB") + "\r\n" + contact("JA1CCC") + "\r\n") + "\x1A\r\n", reference},
        {"two end-of-file marks after the last line",
         cp932(contact("JA1AAA") + "\r\n" + contact("JA1BBB") + "\r\n" + contact("JA1CCC") + "\r\n") + "\x1A\x1A", reference},
        {"end-of-file marks between line ends after a last line without its line end",
         cp932(contact("JA1AAA") + "\r\n" + contact("JA1BBB") + "\r\n" + contact("JA1CCC")) + "\x1A\n\x1A\r\n\r\n", reference},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        makeFile(kApp + "LogList.csv", c.file);
        startAndConvert();
        EXPECT_EQ(f().Label2.Caption(), "交信数3局 変換成功 ");
        EXPECT_EQ(logBak(), c.log);
    }
}

// HAMLOG's frequencies as logged are stored as the amateur band they lie in, the value the band
// boxes, searches and statistics know; modes longer than the log's three letters are kept as far
// as they fit, and the conversion says so at its end: how many contacts, and the first by line.
TEST_F(BadExport, frequenciesAreStoredAsTheirBands_longModesAreCutAndToldAtTheEnd)
{
    const QString line = "JA1AAA,25/10/18,01:00U,59,59,%1,%2,,,N,,,,,";
    QStringList lines;
    const std::pair<QString, QString> bandModes[] = {
        {"7.030", "CW"},  {"14.074", "FT8"}, {"7", "RTTY"},  {"144.10", "FM"}, {"21.080", "PSK31"},
        {"430", "FM"},    {"1296.1", "SSB"}, {"3.5", "SSTV"}, {"1.910", "CW"}, {"V/U", "FM"},
    };
    for (const auto& [band, mode] : bandModes) lines << line.arg(band, mode);
    writeLogList(lines);
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    EXPECT_EQ(f().Label2.Caption(), "交信数10局 変換成功 ");
    const QByteArray expected[] = {"   7CW ", "  14FT8", "   7RTT", " 144FM ", "  21PSK",
                                   " 430FM ", "1200SSB", " 3.5SST", " 1.9CW ", " V/UFM "};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(record(n).mid(49, 7), expected[n - 1]) << "record " << n;
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★変換の注意");
    EXPECT_EQ(svc.dialogs.shown()[0].prompt,
              "3 件の交信で、ログの欄に入りきらない分を切って記録しました（モードは先頭 3 文字を残します）。\r"
              "3 行目：モード「RTTY」→「RTT」\r"
              "5 行目：モード「PSK31」→「PSK」\r"
              "8 行目：モード「SSTV」→「SST」");
}

// A tab inside an item is taken as a blank, as the main program's boxes take a pasted one.
// Past five contacts with cut texts the word names the first five and counts the others.
TEST_F(BadExport, moreThanFiveContactsCut_theFirstFiveAreNamed_theOthersCounted)
{
    QStringList lines;
    for (int n = 1; n <= 8; ++n) lines << QStringLiteral("JA1AA%1,25/10/18,01:00U,59,59,7,%2,,,N,,,,,").arg(n).arg(n % 4 ? "RTTY" : "CW");
    writeLogList(lines);
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    EXPECT_EQ(f().Label2.Caption(), "交信数8局 変換成功 ");
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].prompt,
              "6 件の交信で、ログの欄に入りきらない分を切って記録しました（モードは先頭 3 文字を残します）。\r"
              "1 行目：モード「RTTY」→「RTT」\r2 行目：モード「RTTY」→「RTT」\r3 行目：モード「RTTY」→「RTT」\r"
              "5 行目：モード「RTTY」→「RTT」\r6 行目：モード「RTTY」→「RTT」\rほか 1 件");
}

TEST_F(BadExport, aTabInARemark_isStoredAsABlank)
{
    writeLogList({QString(kGood).replace("memo", "via\tbureau")});
    startAndConvert();
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    EXPECT_EQ(record(1).mid(123, 12), "via bureau  ");
}

TEST_F(BadExport, utf8Exports_convertAsShiftJisOnes)
{
    const struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"Shift-JIS", plat::text::toCp932(kGood + "\r\n")},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + (kGood + "\r\n").toUtf8()},
        {"UTF-8 without a mark, whose bytes are no Shift-JIS text", (kGood + "\r\n").toUtf8()},
    };
    QByteArray first;
    svc.dialogs.autoAnswerOk = true;  // each run after the first tells where the log it replaced lies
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

// A second conversion in the same run that stops leaves no "変換成功" of the first on the status line.
TEST_F(BadExport, conversionThatStopsAfterOneThatSucceeded_takesItsSuccessOffTheStatusLine)
{
    writeLogList({kGood});
    startAndConvert();
    ASSERT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    const QByteArray converted = logBak();
    makeFile(kApp + "LogList.csv", "");
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command1));
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "LogList.csv に交信がありません。\r変換しませんでした。");
    EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
    EXPECT_EQ(logBak(), converted);
}

// The log a conversion replaces is kept beside the work folder, and the user is told where, when
// it holds contacts that converting would not give back: not an empty log's placeholder, nor the
// log this run wrote from the same export, nor the very log the conversion writes. A log of
// another export, or another run's log that differs, is kept.
TEST_F(BadExport, replacedLog_isKeptInADatedFolderBesideTheWorkFolder_andTheUserToldWhere)
{
    const QString kept = "Program Files (x86)/QSLTMP 2024-05-03/JA1ABCQSLD.bak";
    const QString keptAgain = "Program Files (x86)/QSLTMP 2024-05-03 (2)/JA1ABCQSLD.bak";
    const auto told = [](int contacts, const QString& folder) {
        return QStringLiteral("ログは LogList.csv の 1 件の交信に置き換わりました。\r変換前のログ（%1 件の記録）は "
                              "C:\\Program Files (x86)\\%2\\ に残してあります。")
            .arg(contacts)
            .arg(folder);
    };
    size_t before = 0;
    const auto convert = [&] {
        before = svc.dialogs.shown().size();
        svc.dialogs.autoAnswerOk = true;
        ASSERT_TRUE(input->click(f().Command1));
        EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    };
    // What this conversion told at its end; empty when it showed no box.
    const auto lastTold = [&] { return svc.dialogs.shown().size() == before ? QString() : svc.dialogs.shown().back().prompt; };

    plovane::QslRec placeholder;
    placeholder.CALL = QString::fromUtf16(plovane::kPlaceholderCall);
    makeFile(kWork + "JA1ABCQSLD.bak", plovane::encodeQslRec(placeholder));
    writeLogList({kGood});
    start();
    convert();
    EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"})) << "an empty log's placeholder";
    EXPECT_EQ(lastTold(), QString());
    const QByteArray firstLog = logBak();

    convert();
    EXPECT_EQ(entries("Program Files (x86)"), QStringList({"PLOVANE", "QSLTMP"})) << "the log this export gave";
    EXPECT_EQ(lastTold(), QString());

    makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);
    convert();
    EXPECT_EQ(contents(kept), kOldLog);
    EXPECT_EQ(lastTold(), told(2, "QSLTMP 2024-05-03"));
    EXPECT_EQ(logBak(), firstLog);

    writeLogList({QString(kGood).replace("JA1XYZ", "JA1QQQ")});
    convert();
    EXPECT_EQ(contents(keptAgain), firstLog) << "the log of the export before";
    EXPECT_EQ(lastTold(), told(1, "QSLTMP 2024-05-03 (2)"));

    const QByteArray secondLog = logBak();
    freshProgram();
    start();
    convert();
    EXPECT_EQ(logBak(), secondLog);
    EXPECT_FALSE(present("Program Files (x86)/QSLTMP 2024-05-03 (3)/JA1ABCQSLD.bak")) << "the very log written";
    EXPECT_EQ(lastTold(), QString());

    freshProgram();
    start();
    f().Text21.setText("50");
    convert();
    EXPECT_EQ(contents("Program Files (x86)/QSLTMP 2024-05-03 (3)/JA1ABCQSLD.bak"), secondLog) << "a log of another run";
    EXPECT_EQ(lastTold(), told(1, "QSLTMP 2024-05-03 (3)"));
}

// The settings change no converted record: a settings file that cannot be written is told, the
// box says the conversion goes on, and it does; the hand-back waits for the settings, and says so.
TEST_F(BadExport, settingsFileThatCannotBeWritten_isTold_theConversionGoesOn_theHandBackWaits)
{
    // A folder in the settings file's place: no file can be written there.
    QFile::remove(host(kApp + "Qlist.txt"));
    makeFolder(kApp + "Qlist.txt");
    writeLogList({kGood});
    makeFile(kWork + "JA1ABCQSLD.bak", kOldLog);

    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    startAndConvert();
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★Qlist保存");
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.startsWith("設定ファイル C:\\Program Files (x86)\\PLOVANE\\Qlist.txt に書き込めません。"));
    EXPECT_TRUE(svc.dialogs.shown()[0].prompt.endsWith("ログの変換はこのあと続けます（変換の結果は窓の表示か次の知らせで分かります）。"));
    EXPECT_EQ(f().Label2.Caption(), "交信数1局 変換成功 ");
    EXPECT_NE(logBak(), kOldLog);
    EXPECT_EQ(svc.dialogs.shown()[1].title, "  ★変換前のログ");

    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command2));
    ASSERT_EQ(svc.dialogs.shown().size(), 3u);
    EXPECT_EQ(svc.dialogs.shown()[2].title, "  ★Qlist保存");
    EXPECT_TRUE(svc.dialogs.shown()[2].prompt.endsWith("PLOVANE は起動していません。作業フォルダーのファイルはそのままです。"));
    EXPECT_TRUE(svc.shell.started.empty()) << "the main program is not started";
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(present(kWork + "JA1ABCQSLD.bak"));
    EXPECT_TRUE(present(kWork + "QSLSET.bak"));
}

}  // namespace
}  // namespace converter_testing
