// The first-run set-up through the user's input: each field's Enter rule, the save with its
// question and the station file set in both folders, the refusals that leave nothing half made.
#include "station_drive.h"

#include "install/installset.h"
#include "lifecycle/form23.h"
#include "lists/window/form8.h"
#include "mainwin/form1.h"
#include "store/folders.h"
#include "store/items.h"

#include "file_size_limit.h"
#include "kill_at_write.h"

#include <QDir>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

constexpr int kEnter = 13;
const QString kNewCall = QStringLiteral("JA1ABC");

class SetupTest : public StationDrive {
protected:
    void SetUp() override
    {
        StationDrive::SetUp();
        if (HasFatalFailure()) return;
        installArchiver();
        start();  // a first run: no between-run copy, the set-up screen
    }
    Form1& f() { return form<Form1>(); }

    void enter(ui::TextBox& box, const QString& text)
    {
        input->typeText(box, text);
        input->key(box, kEnter);
    }
    // The eight fields in their order, each with its Enter, up to the enabled save button.
    void fillStation(const QString& call = kNewCall, const QString& homePage = QStringLiteral("example.jp/ja1abc"))
    {
        enter(f().Text20, QStringLiteral("山田 太郎"));
        enter(f().Text21, call);
        enter(f().Text22, QStringLiteral("1000001"));
        enter(f().Text26, QStringLiteral("100101"));
        enter(f().Text27, QStringLiteral("pm95ro"));
        enter(f().Text23, QStringLiteral("東京都千代田区"));
        enter(f().Text24, QStringLiteral("ja1abc@example.jp"));
        enter(f().Text25, homePage);
    }
    // The era window opened with the era label, the name typed and "OK".
    void storeEraName(const QString& name)
    {
        ASSERT_TRUE(input->mouseDown(f().Label98));
        Form23& era = form<Form23>();
        input->mouseDown(era.Text1);
        input->typeText(era.Text1, name);
        ASSERT_TRUE(input->click(era.Command1));
    }
    void save(int answer)
    {
        svc.dialogs.queueAnswer(answer);
        input->click(f().Command12);
    }
    // The save answered yes, over an earlier station's files it moves aside and says so.
    void saveMovingFilesAside()
    {
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        input->click(f().Command12);
    }
    QStringList filesIn(const QString& folder) const
    {
        return QDir(host(folder)).entryList(QDir::Files, QDir::Name);
    }
    // The program started again on the drive as it is, as the user's next start.
    void nextStart()
    {
        input.reset();
        program = std::make_unique<Program>(svc.services());
        input = std::make_unique<ui::UserInput>(*program);
        start();
    }
    // What the next start must find when no station was made: the set-up screen, nothing said,
    // no file that says a station exists.
    void expectSetUpOfferedAgain()
    {
        const size_t shownBefore = svc.dialogs.shown().size();
        nextStart();
        EXPECT_FALSE(program->ended());
        EXPECT_EQ(svc.dialogs.shown().size(), shownBefore) << "the start says nothing";
        EXPECT_TRUE(f().Frame2.Visible());
        EXPECT_TRUE(f().Label70.Visible());
        EXPECT_EQ(program->focused(), &f().Text20);
        EXPECT_FALSE(present(kApp + "QSLSET.ini"));
        EXPECT_FALSE(present(kWork + "QSLSET.bak"));
    }
};

// A set-up begun and never saved: the installer's program settings, whose item 1 "SETUP" sends
// the start to the set-up screen, in the install folder.
class SetupBegunTest : public SetupTest {
protected:
    void SetUp() override
    {
        StationDrive::SetUp();
        if (HasFatalFailure()) return;
        installArchiver();
        makeFile(kApp + "QSLSET.ini", contents(kApp + "QSLSET.qsl"));
        start();
    }
};

// Every start comes back to this screen until the set-up is saved, so it is ready for input: the
// panel shown, the call box without the "SETUP" mark, the focus in the name; the save then
// makes the station that "スタート" opens.
TEST_F(SetupBegunTest, setUpScreen_isReadyForInput_andTheSaveMakesTheStationTheStartOpens)
{
    EXPECT_TRUE(f().Frame2.Visible());
    EXPECT_TRUE(f().Frame2.Enabled());
    EXPECT_TRUE(f().Frame3.Visible());
    EXPECT_EQ(f().Label70.Caption(), " Mirelka 初期設定 ");
    EXPECT_EQ(f().Text21.Text(), "");
    EXPECT_EQ(program->focused(), &f().Text20);
    EXPECT_FALSE(f().Command15.Enabled());

    fillStation();
    saveMovingFilesAside();  // the begun set-up's settings file
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kNewCall);
    EXPECT_EQ(fileItem(kWork + "QSLSET.bak", 1), kNewCall);
    svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
    ASSERT_TRUE(input->click(f().Command15));
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_EQ(M().sOWNCALL, kNewCall);
    EXPECT_EQ(f().Text12.Text(), "ZZ0DMY");
}

// Opened again with the own items in memory (a JCC entered on the card face, whose box takes
// ten): it is shown whole, and a save without it typed again stores it whole.
TEST_F(SetupBegunTest, setUpScreenAgain_showsALongOwnJccWhole_andTheSaveStoresIt)
{
    M().sOWNJCC = QStringLiteral("1001012A");
    f().ABCSET(M().iRECCNT);
    EXPECT_EQ(f().Text26.Text(), "1001012A");
    enter(f().Text20, QStringLiteral("山田 太郎"));
    enter(f().Text21, kNewCall);
    input->key(f().Text25, kEnter);
    saveMovingFilesAside();
    EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", 26), "1001012A");
}

// Opened again with a station's items in memory: every box shows its item whole, the grid
// locator too (the card face takes a longer one than this box types), and a save without typing
// stores each item as it was.
TEST_F(SetupBegunTest, setUpScreenAgain_showsEveryOwnItem_andTheSaveKeepsThem)
{
    M().sOWNNAME = QStringLiteral("山田 太郎");
    M().sOWNCALL = kNewCall;
    M().sOWNZIP = QStringLiteral("100-0001");
    M().sOWNQTH = QStringLiteral("東京都千代田区千代田一丁目一番一号皇居東御苑");
    M().sOWNMAIL = QStringLiteral("ja1abc@example.jp");
    M().sOWNHP = QStringLiteral("http://www.example.jp/ja1abc");
    M().sOWNJCC = QStringLiteral("100101");
    M().sQSLI[kOwnGridLocator] = QStringLiteral("PM95RO12");
    f().ABCSET(M().iRECCNT);
    const struct {
        ui::TextBox& box;
        QString item;
        int stored;
    } cases[] = {{f().Text20, M().sOWNNAME, kOwnName},     {f().Text21, M().sOWNCALL, kOwnCall},
                 {f().Text22, M().sOWNZIP, kOwnZip},       {f().Text23, M().sOWNQTH, kOwnQth},
                 {f().Text24, M().sOWNMAIL, kOwnMail},     {f().Text25, M().sOWNHP, kOwnHomePage},
                 {f().Text26, M().sOWNJCC, kOwnJcc},       {f().Text27, QStringLiteral("PM95RO12"), kOwnGridLocator}};
    for (const auto& c : cases) EXPECT_EQ(c.box.Text(), c.item) << c.stored;
    input->key(f().Text25, kEnter);
    saveMovingFilesAside();
    for (const auto& c : cases) EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", c.stored), c.item) << c.stored;
}

// Its "終　了" is off, as on the first run: pressed, it ended the program without a word and wrote
// the unfinished settings file's items 19 and 20.
TEST_F(SetupBegunTest, exitButton_isOff_andTheSettingsFileStaysAsItIs)
{
    const QByteArray settings = contents(kApp + "QSLSET.ini");
    EXPECT_FALSE(f().Command17.Enabled());
    EXPECT_FALSE(input->click(f().Command17));
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(contents(kApp + "QSLSET.ini"), settings);
    EXPECT_TRUE(svc.dialogs.shown().empty());
}

// ---- Enter rules, one field at a time on a fresh set-up screen ----

struct EnterCase {
    const char* what;
    ui::TextBox Form1::*field;
    QString typed;
    QString shown;                   // the field's text after Enter
    ui::TextBox Form1::*focusAfter;  // where the focus went
};

const EnterCase kEnterCases[] = {
    {"name typed", &Form1::Text20, QStringLiteral("山田"), QStringLiteral("山田"), &Form1::Text21},
    {"name empty", &Form1::Text20, QString(), QString(), &Form1::Text20},
    {"call in lower case with blanks", &Form1::Text21, QStringLiteral(" ja1abc "), QStringLiteral("JA1ABC"), &Form1::Text22},
    {"call of blanks only moves on", &Form1::Text21, QStringLiteral("   "), QString(), &Form1::Text22},
    {"call with a slash is refused", &Form1::Text21, QStringLiteral("JA1AB/1"), QString(), &Form1::Text21},
    {"call with a backslash is refused", &Form1::Text21, QStringLiteral("JA\\1AB"), QString(), &Form1::Text21},
    {"call with two dots is refused", &Form1::Text21, QStringLiteral("..JA1"), QString(), &Form1::Text21},
    // "SETUP" in the program settings sends every start to the set-up screen.
    {"call SETUP is refused", &Form1::Text21, QStringLiteral("setup"), QString(), &Form1::Text21},
    {"call typed full-width", &Form1::Text21, QStringLiteral("ｊａ１ａｂｃ"), QStringLiteral("JA1ABC"), &Form1::Text22},
    {"postal code typed full-width", &Form1::Text22, QStringLiteral("１２３４５６７"), QStringLiteral("123-4567"), &Form1::Text26},
    {"grid locator typed full-width", &Form1::Text27, QStringLiteral("ｐｍ９５ｒｏ"), QStringLiteral("PM95RO"), &Form1::Text23},
    {"postal code of seven digits", &Form1::Text22, QStringLiteral("1234567"), QStringLiteral("123-4567"), &Form1::Text26},
    {"postal code with its dash", &Form1::Text22, QStringLiteral("123-4567"), QStringLiteral("123-4567"), &Form1::Text26},
    {"postal code of four", &Form1::Text22, QStringLiteral("1234"), QStringLiteral("123-1234"), &Form1::Text26},
    {"postal code of three", &Form1::Text22, QStringLiteral("123"), QString(), &Form1::Text26},
    // A code the dash would take characters from stays in its box, told, to be typed again.
    {"postal code of eight digits", &Form1::Text22, QStringLiteral("12345678"), QStringLiteral("12345678"), &Form1::Text22},
    {"postal code one digit over", &Form1::Text22, QStringLiteral("100-00012"), QStringLiteral("100-00012"), &Form1::Text22},
    {"postal code with its mark", &Form1::Text22, QStringLiteral("〒100-0001"), QStringLiteral("〒100-0001"), &Form1::Text22},
    {"postal code dashed after four", &Form1::Text22, QStringLiteral("1000-001"), QStringLiteral("1000-001"), &Form1::Text22},
    {"JCC", &Form1::Text26, QStringLiteral("100101"), QStringLiteral("100101"), &Form1::Text27},
    {"grid locator upper-cased", &Form1::Text27, QStringLiteral("pm95ro"), QStringLiteral("PM95RO"), &Form1::Text23},
    {"QTH typed", &Form1::Text23, QStringLiteral("東京都"), QStringLiteral("東京都"), &Form1::Text24},
    {"QTH empty", &Form1::Text23, QString(), QString(), &Form1::Text23},
    {"mail gives the home-page prefix", &Form1::Text24, QStringLiteral("a@b.jp"), QStringLiteral("a@b.jp"), &Form1::Text25},
};

TEST_F(SetupTest, fieldEnter_checksTheFieldAndMovesTheFocus_caseTable)
{
    for (const EnterCase& c : kEnterCases) {
        SCOPED_TRACE(c.what);
        ui::TextBox& box = f().*c.field;
        box.setText(QString());
        enter(box, c.typed);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(program->focused(), &(f().*c.focusAfter));
    }
}

// A postal code the dash would cut is told in red and taken by nothing.
TEST_F(SetupTest, postalCodeTooLongForTheDash_isToldAndNotTaken)
{
    enter(f().Text22, QStringLiteral("1000001"));
    f().Text22.setText(QString());
    enter(f().Text22, QStringLiteral("12345678"));
    EXPECT_EQ(f().Label40.Caption(), QStringLiteral("＊ 郵便番号「12345678」は記録できません。7 桁か 123-4567 の形で入れてください ＊"));
    EXPECT_EQ(f().Label40.ForeColor(), 0x0000FFu);
    EXPECT_EQ(M().sOWNZIP, "100-0001");
}

TEST_F(SetupTest, fieldEnter_storesWhatTheSaveAndTheCardFaceUse)
{
    input->mouseDown(f().Text21);  // the press empties the call's pattern "J?3???"
    enter(f().Text21, QStringLiteral(" ja1abc "));
    EXPECT_EQ(M().sOWNCALL, " JA1ABC ");  // the save trims it
    enter(f().Text22, QStringLiteral("1234"));
    EXPECT_EQ(M().sOWNZIP, "123-1234");
    enter(f().Text26, QStringLiteral("100101"));
    EXPECT_EQ(f().Text44.Text(), "100101");
    enter(f().Text27, QStringLiteral("pm95"));
    EXPECT_EQ(f().Text45.Text(), "PM95");
    enter(f().Text24, QStringLiteral("a@b.jp"));
    EXPECT_EQ(f().Text25.Text(), "http://www.");
    EXPECT_EQ(f().Text25.SelStart(), 11);
}

// A home page typed before the mail's Enter (the user went back to the mail box) is kept; the
// caret goes to its end.
TEST_F(SetupTest, mailEnter_keepsAHomePageTypedAlready)
{
    input->mouseDown(f().Label54);  // the home-page box emptied and focused
    input->typeText(f().Text25, QStringLiteral("https://ja1abc.example.jp"));
    enter(f().Text24, QStringLiteral("a@b.jp"));
    EXPECT_EQ(f().Text25.Text(), "https://ja1abc.example.jp");
    EXPECT_EQ(f().Text25.SelStart(), 25);
}

// Typed with the input method on, the fields stored in ASCII go into the files in half-width (a
// converted word put into a box without key presses too), so the call names the station's files
// as every search reads it; the name and the QTH keep their characters.
TEST_F(SetupTest, fieldsTypedFullWidth_areStoredInHalfWidth_theNameAndQthAsTyped)
{
    enter(f().Text20, QStringLiteral("山田　太郎"));
    enter(f().Text21, QStringLiteral("ｊａ１ａｂｃ"));
    enter(f().Text22, QStringLiteral("１０００００１"));
    f().Text26.setText(QStringLiteral("１００１０１"));  // the input method's word, no key pressed
    input->key(f().Text26, kEnter);
    EXPECT_EQ(f().Text44.Text(), "100101");
    enter(f().Text27, QStringLiteral("ｐｍ９５ｒｏ"));
    enter(f().Text23, QStringLiteral("東京都千代田区１－１"));
    enter(f().Text24, QStringLiteral("ｊａ１ａｂｃ＠ｅｘａｍｐｌｅ．ｊｐ"));
    enter(f().Text25, QStringLiteral("ｅｘａｍｐｌｅ．ｊｐ"));
    f().Text22.setText(QStringLiteral("１００－０００２"));  // changed after its Enter
    save(ui::vbYes);

    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kNewCall);
    const std::pair<int, QString> stationItems[] = {
        {14, "100-0002"}, {15, "東京都千代田区１－１"}, {16, "山田　太郎"}, {17, kNewCall},
        {18, "ja1abc@example.jp"}, {19, "http://www.example.jp"}, {26, "100101"}, {27, "PM95RO"}};
    for (const auto& [n, v] : stationItems) EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", n), v) << n;
    EXPECT_TRUE(present(kWork + "JA1ABCQSLD.bak"));
    EXPECT_TRUE(present(kApp + "JA1ABCqsl352st1.jpg"));
}

TEST_F(SetupTest, unsafeCall_isRefusedWhereItIsTyped_withAMessage)
{
    enter(f().Text21, QStringLiteral("JA1/AB"));
    EXPECT_EQ(f().Label40.Caption(), QString::fromUtf16(u"＊ コールサインに \\ / : * ? \" < > | や .. は使えません ＊"));
    EXPECT_EQ(f().Label40.ForeColor(), 0x0000FFu);
    EXPECT_TRUE(M().sOWNCALL.isEmpty());
}

struct FinalCase {
    const char* what;
    QString name, call, homePage;
    QString message;
    bool saveOffered;
    QString homePageAfter;
};

const FinalCase kFinalCases[] = {
    {"no name", QString(), QStringLiteral("JA1ABC"), QString(), QStringLiteral("＊ 入力DATD無し ＊"), false, QString()},
    {"call of four", QStringLiteral("山田"), QStringLiteral("JA1A"), QString(), QStringLiteral("＊ 入力DATD異常です ＊"), false, QString()},
    {"call of five, prefix only", QStringLiteral("山田"), QStringLiteral("JA1AB"), QString(),
     QStringLiteral("＊ 入力DATAの確認して下さい、以後保存です ＊"), true, QString()},
    {"a home page", QStringLiteral("山田"), QStringLiteral("JA1AB"), QStringLiteral("a.jp"),
     QStringLiteral("＊ 入力DATAの確認して下さい、以後保存です ＊"), true, QStringLiteral("http://www.a.jp")},
};

TEST_F(SetupTest, homePageEnter_finalCheck_caseTable)
{
    for (const FinalCase& c : kFinalCases) {
        SCOPED_TRACE(c.what);
        f().Text20.setText(c.name);
        f().Text21.setText(c.call);
        f().Command12.setEnabled(false);
        enter(f().Text24, QStringLiteral("a@b.jp"));
        enter(f().Text25, c.homePage);
        EXPECT_EQ(f().Label40.Caption(), c.message);
        EXPECT_EQ(f().Command12.Enabled(), c.saveOffered);
        if (c.saveOffered) {
            EXPECT_EQ(f().Text25.Text(), c.homePageAfter);
            EXPECT_EQ(program->focused(), &f().Command12);
        }
    }
}

TEST_F(SetupTest, clearingPresses_emptyTheirField)
{
    fillStation();
    input->mouseDown(f().Text22);
    EXPECT_TRUE(f().Text22.Text().isEmpty());
    EXPECT_EQ(program->focused(), &f().Text22);
    input->click(f().Label43);
    EXPECT_TRUE(f().Text23.Text().isEmpty());
    EXPECT_EQ(program->focused(), &f().Text23);
    input->mouseDown(f().Label54);
    EXPECT_TRUE(f().Text25.Text().isEmpty());
}

TEST_F(SetupTest, cancel_emptiesEveryField_andKeepsTheSaveOffered)
{
    fillStation();
    input->click(f().Command19);
    for (ui::TextBox* box : {&f().Text20, &f().Text21, &f().Text22, &f().Text23, &f().Text24, &f().Text25,
                             &f().Text26, &f().Text27})
        EXPECT_TRUE(box->Text().isEmpty()) << box->name().toStdString();
    EXPECT_TRUE(f().Command12.Enabled());
    EXPECT_FALSE(f().Command15.Enabled());
    EXPECT_EQ(program->focused(), &f().Text20);
}

TEST_F(SetupTest, endButton_endsWithoutWritingAnything)
{
    fillStation();
    input->click(f().Command20);
    EXPECT_TRUE(program->ended());
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
    EXPECT_FALSE(QDir(host(kWork)).exists());
}

// ---- The era window before the first "スタート" ----

// Before the set-up is saved no station exists: the era window's "OK" writes no settings file (a
// file written from the empty tables would name no station, and every later start would refuse
// it); the name waits for the set-up's save, which stores it in both of the station's files.
TEST_F(SetupTest, eraWindowOnTheSetUpScreen_writesNoFile_andTheSaveStoresTheName)
{
    storeEraName(QStringLiteral("平成"));
    EXPECT_FALSE(program->isLoaded("Form23"));
    EXPECT_EQ(f().Command25.Caption(), "平成");
    for (const char* name : {"QSLSET.ini", "SETUPQSLI.ini", "QSLI.ini"}) EXPECT_FALSE(present(kApp + name)) << name;

    fillStation();
    save(ui::vbYes);
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kNewCall);
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 20), "平成");
    EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", 4), "平成");
    EXPECT_EQ(fileItem(kWork + "QSLSET.bak", 20), "平成");
    EXPECT_FALSE(present(kApp + "SETUPQSLI.ini"));
}

// Between the own-station save and "スタート" the program settings are on disk only: "OK" changes
// the era items in both files as they stand, every other item (own call, operator, list size) kept.
TEST_F(SetupTest, eraWindowAfterTheSave_changesTheEraItemsInTheFilesAsTheyStand)
{
    fillStation();
    save(ui::vbYes);
    QStringList program, station;
    for (int n = 1; n <= 20; ++n) program << fileItem(kApp + "QSLSET.ini", n);
    for (int n = 1; n <= 200; ++n) station << fileItem(kApp + "JA1ABCQSLI.ini", n);
    storeEraName(QStringLiteral("昭和"));
    program[19] = station[3] = QStringLiteral("昭和");
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(fileItem(kApp + "QSLSET.ini", n), program[n - 1]) << "program settings item " << n;
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", n), station[n - 1]) << "station item " << n;
    EXPECT_FALSE(present(kApp + "QSLI.ini"));

    // "スタート" finds the station as the set-up left it.
    svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
    ASSERT_TRUE(input->click(f().Command15));
    EXPECT_EQ(M().sOWNCALL, kNewCall);
    EXPECT_EQ(M().sQSLSET[2], "山田 太郎");
    EXPECT_EQ(M().sQSLSET[5], "500");
}

// ---- The save ----

// Where the n-th line of a text file's bytes ends, its line end included.
qsizetype nthLineEnd(const QByteArray& bytes, int n)
{
    qsizetype at = 0;
    for (int line = 0; line < n; ++line) at = bytes.indexOf('\n', at) + 1;
    return at;
}

QStringList pictureNames(const QString& call)
{
    QStringList names;
    for (const QString& base : stationPictureBases()) names << call + base;
    return names;
}

TEST_F(SetupTest, save_asksFirst_thenMakesTheStationFileSetInBothFolders)
{
    const QByteArray logTemplate = contents(kApp + "QSLD.qsl");
    fillStation();
    save(ui::vbYes);

    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  自局 DATAを保存しますか？");
    EXPECT_EQ(svc.dialogs.shown()[0].prompt, "確認保存しますか？ はい(Y) / いいえ(N)");
    EXPECT_EQ(svc.dialogs.shown()[0].style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);

    // The templates carry the station, and the working files are their exact copies.
    EXPECT_EQ(contents(kApp + "QSLSET.ini"), contents(kApp + "QSLSET.qsl"));
    EXPECT_EQ(contents(kApp + "JA1ABCQSLI.ini"), contents(kApp + "QSLI.qsl"));
    EXPECT_EQ(contents(kApp + "JA1ABCQSLD.dat"), logTemplate);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.qsl"));
    EXPECT_EQ(contents(kWork + "JA1ABCQSLI.bak"), contents(kApp + "QSLI.qsl"));
    EXPECT_EQ(contents(kWork + "JA1ABCQSLD.bak"), logTemplate);
    for (const QString& base : stationPictureBases()) {
        EXPECT_EQ(contents(kApp + kNewCall + base), contents(kApp + base)) << base.toStdString();
        EXPECT_EQ(contents(kWork + kNewCall + base), contents(kApp + base)) << base.toStdString();
    }
    QStringList expectedWork = pictureNames(kNewCall) << "QSLSET.bak" << "JA1ABCQSLI.bak" << "JA1ABCQSLD.bak" << "kousin.jpg";
    expectedWork.sort();
    EXPECT_EQ(filesIn(kWork), expectedWork);

    const std::pair<int, QString> programItems[] = {{1, kNewCall}, {2, QStringLiteral("山田 太郎")}, {19, QStringLiteral("1")}};
    for (const auto& [n, v] : programItems) EXPECT_EQ(fileItem(kApp + "QSLSET.ini", n), v) << n;
    const std::pair<int, QString> stationItems[] = {
        {1, "2024/05/01"}, {2, "64"}, {6, "1"}, {7, " 2019"}, {8, ""}, {10, "1"}, {13, ""},
        {14, "100-0001"}, {15, "東京都千代田区"}, {16, "山田 太郎"}, {17, kNewCall}, {18, "ja1abc@example.jp"},
        {19, "http://www.example.jp/ja1abc"}, {20, "AA"}, {21, "1"}, {26, "100101"}, {27, "PM95RO"}};
    for (const auto& [n, v] : stationItems) EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", n), v) << n;
}

TEST_F(SetupTest, save_leavesTheTitleScreenWithThePlaceholderInTheLogTable)
{
    fillStation();
    save(ui::vbYes);
    EXPECT_TRUE(f().Visible());
    EXPECT_FALSE(f().Frame2.Visible());
    EXPECT_TRUE(f().Frame3.Visible());
    EXPECT_TRUE(f().Frame7.Visible());
    // The banner over the start picture as the start's title shows it, not its design colour.
    EXPECT_EQ(f().Label65.Caption(), "Mirelka");
    EXPECT_EQ(f().Label65.ForeColor(), 0x0000FFu);
    EXPECT_FALSE(f().Label70.Visible());
    EXPECT_EQ(f().Label49.Caption(), "Ver 5.00");
    EXPECT_EQ(M().sVER, "Ver 5.00");
    EXPECT_EQ(f().Label75.Caption(), "2024/05/01");
    EXPECT_EQ(f().Label111.Caption(), "Wednesday ");
    EXPECT_TRUE(f().Command15.Enabled());
    EXPECT_EQ(program->focused(), &f().Command15);
    EXPECT_EQ(M().iRECCNT, 1);
    EXPECT_EQ(M().sMODE2, "SETOK");
    const ui::FlexGrid& log = form<Form8>().MSHFlexGrid2;
    EXPECT_EQ(log.Rows(), 2);
    EXPECT_EQ(log.TextMatrix(0, 1), "↓ CALL");
    EXPECT_EQ(log.TextMatrix(1, 0), "000001");
    EXPECT_EQ(log.TextMatrix(1, 1), "ZZ0DMY");
    EXPECT_EQ(log.ColWidth(19), 0);
}

// A home page is dropped only when nothing was typed after its prefix: a short address is stored.
TEST_F(SetupTest, save_homePageWithNothingAfterItsPrefixIsDropped_aShortAddressKept)
{
    fillStation(kNewCall, QStringLiteral("a.jp"));  // "http://www.a.jp", 15 characters
    save(ui::vbYes);
    EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", 19), "http://www.a.jp");
    EXPECT_EQ(f().Text25.Text(), "http://www.a.jp");
}

TEST_F(SetupTest, save_answeredNo_writesNothingAndKeepsTheFields)
{
    const QByteArray before = contents(kApp + "QSLSET.qsl");
    fillStation();
    save(ui::vbNo);
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
    EXPECT_FALSE(QDir(host(kWork)).exists());
    EXPECT_EQ(contents(kApp + "QSLSET.qsl"), before);
    EXPECT_EQ(f().Text20.Text(), "山田 太郎");
    EXPECT_FALSE(f().Command15.Enabled());
}

TEST_F(SetupTest, save_workFolderOfAnotherStation_isKeptInADatedFolder_notDeleted)
{
    makeFile(kWork + "kousin.jpg");
    makeFile(kWork + "JA9XYZQSLD.bak", "the other log");
    makeFile(kWork + "QSLIDSBK.zip", "the archive");
    fillStation();
    saveMovingFilesAside();
    // Where the earlier station's files and its log went is said: nothing is set aside without a word.
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[1].title, " ★作業フォルダのファイル");
    EXPECT_EQ(svc.dialogs.shown()[1].prompt, "新しい局のために、作業フォルダにあった 3 個のファイルを次のフォルダへ移しました。\r"
                                             "C:\\Program Files (x86)\\QSLTMP 2024-05-01\\\rその中のログ：\r"
                                             "C:\\Program Files (x86)\\QSLTMP 2024-05-01\\JA9XYZQSLD.bak（0 件）\r削除はしていません　Yes（OK) ");
    const QString kept = QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/");
    EXPECT_EQ(contents(kept + "JA9XYZQSLD.bak"), "the other log");
    EXPECT_EQ(contents(kept + "QSLIDSBK.zip"), "the archive");
    EXPECT_FALSE(present(kWork + "JA9XYZQSLD.bak"));
    EXPECT_TRUE(present(kWork + "JA1ABCQSLD.bak"));
    EXPECT_TRUE(f().Command15.Enabled());
}

TEST_F(SetupTest, save_logOfTheSameCallInTheInstallFolder_isKeptNotOverwritten)
{
    makeFile(kApp + "JA1ABCQSLD.dat", logBytes(contacts(3)));
    fillStation();
    saveMovingFilesAside();
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("C:\\Program Files (x86)\\QSLTMP 2024-05-01\\JA1ABCQSLD.dat（3 件）"))
        << svc.dialogs.shown().back().prompt.toStdString();
    EXPECT_EQ(contents(QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/JA1ABCQSLD.dat")), logBytes(contacts(3)));
    EXPECT_EQ(contents(kApp + "JA1ABCQSLD.dat"), contents(kApp + "QSLD.qsl"));
}

TEST_F(SetupTest, save_secondSetUpTheSameDay_keepsBothEarlierFolders)
{
    makeFile(QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/old.txt"));
    makeFile(kWork + "QSLSET.bak", "earlier");
    fillStation();
    saveMovingFilesAside();
    EXPECT_EQ(contents(QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01 (2)/QSLSET.bak")), "earlier");
    EXPECT_TRUE(present(QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/old.txt")));
}

TEST_F(SetupTest, save_pictureMissing_changesNothing_andTheStartStaysUnusable)
{
    const QByteArray before = contents(kApp + "QSLSET.qsl");
    QFile::remove(host(kApp + "QSL522T3.JPG"));
    fillStation();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(f().Command12);
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_TRUE(svc.dialogs.shown()[1].prompt.contains("QSL522T3.JPG"));
    EXPECT_EQ(svc.dialogs.shown()[1].style, ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground);
    EXPECT_EQ(contents(kApp + "QSLSET.qsl"), before);
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
    EXPECT_FALSE(QDir(host(kWork)).exists());
    EXPECT_FALSE(f().Command15.Enabled());
    EXPECT_TRUE(f().Frame2.Visible());
}

// A settings template cut short (a damaged install set) would be written back and copied with
// its lost items empty, into files every later start takes as whole: the save refuses it, naming
// the template, before anything is changed.
TEST_F(SetupTest, save_templateCutShort_changesNothing_andNamesIt)
{
    const QByteArray program = contents(kApp + "QSLSET.qsl"), station = contents(kApp + "QSLI.qsl");
    const struct Case {
        const char* what;
        QString name;
        QByteArray cut;
        QString problem;
    } cases[] = {
        {"program settings template of five items", "QSLSET.qsl", program.left(nthLineEnd(program, 5)),
         "インストールフォルダの QSLSET.qsl が途中で切れています（5 行／20 行）。"},
        {"station template with its last item left open", "QSLI.qsl", station.chopped(3),
         "インストールフォルダの QSLI.qsl が途中で切れています（199 行／200 行）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(kApp + c.name, c.cut);
        input->click(f().Command19);  // "取 消": the fields empty for the next try
        fillStation();
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbYes);
        svc.dialogs.queueAnswer(ui::vbOK);
        input->click(f().Command12);
        ASSERT_EQ(svc.dialogs.shown().size(), before + 2);
        EXPECT_EQ(svc.dialogs.shown().back().prompt, c.problem + "\r\r自局DATAの保存を中止しました。「スタート」は使えません。");
        EXPECT_EQ(contents(kApp + c.name), c.cut);
        EXPECT_FALSE(present(kApp + "QSLSET.ini"));
        EXPECT_FALSE(present(kApp + "JA1ABCQSLI.ini"));
        EXPECT_FALSE(QDir(host(kWork)).exists());
        EXPECT_FALSE(f().Command15.Enabled());
        EXPECT_TRUE(f().Frame2.Visible());
        makeFile(kApp + "QSLSET.qsl", program);
        makeFile(kApp + "QSLI.qsl", station);
    }
}

// The first exit deletes the templates; a later first run (a new station, the work folder lost)
// is told how to get them back, and once the install set is laid out again the same save makes
// the station.
TEST_F(SetupTest, save_templatesDeletedByAnExit_namesTheWayBack_andALayOutAgainPutsThemBack)
{
    for (const char* name : {"QSLSET.qsl", "QSLI.qsl", "QSLD.qsl", "qsl352y1.jpg"}) QFile::remove(host(kApp + name));
    fillStation();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(f().Command12);
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[1].prompt,
              "インストールフォルダに QSLSET.qsl がありません。\r"
              "インストールセットを配置し直すと、足りないファイルが戻ります（tools/run.sh で起動するか、install/lay-out.sh を実行して下さい）。"
              "\r\r自局DATAの保存を中止しました。「スタート」は使えません。");
    EXPECT_FALSE(f().Command15.Enabled());

    QString error;
    ASSERT_TRUE(installset::layOutInstallSet(drive_.path(), &error)) << error.toStdString();
    save(ui::vbYes);
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kNewCall);
    EXPECT_EQ(fileItem(kWork + "JA1ABCQSLI.bak", 17), kNewCall);
    EXPECT_TRUE(present(kApp + "JA1ABCqsl352y1.jpg"));
    EXPECT_TRUE(f().Command15.Enabled());
}

TEST_F(SetupTest, save_unsafeCallTypedWithoutEnter_isRefusedBeforeTheQuestion)
{
    fillStation();
    f().Text21.setText(QStringLiteral("..\\JA1"));
    input->click(f().Command12);
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
    EXPECT_EQ(program->focused(), &f().Text21);
    EXPECT_FALSE(f().Command15.Enabled());
}

// A call or grid locator changed after the final check and saved without its Enter is taken as
// its Enter takes it: upper case, and a call of four characters or fewer refused.
TEST_F(SetupTest, save_callAndLocatorTypedWithoutEnter_areTakenAsTheirEnterTakesThem)
{
    fillStation();
    f().Text21.setText(QStringLiteral("jh1"));
    input->click(f().Command12);
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_EQ(f().Label40.Caption(), "＊ 入力DATD異常です ＊");
    EXPECT_EQ(program->focused(), &f().Text21);
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));

    f().Text21.setText(QStringLiteral("jh1xyz"));
    f().Text27.setText(QStringLiteral("qm05ab"));
    svc.dialogs.queueAnswer(ui::vbYes);
    input->click(f().Command12);
    EXPECT_EQ(M().sOWNCALL, "JH1XYZ");
    EXPECT_TRUE(present(kApp + "JH1XYZQSLD.dat"));
    EXPECT_EQ(fileItem(kApp + "JH1XYZQSLI.ini", plovane::kOwnCall), "JH1XYZ");
    EXPECT_EQ(f().Text21.Text(), "JH1XYZ");
    EXPECT_EQ(f().Text27.Text(), "QM05AB");
}

// A postal code typed again after the final check and saved without its Enter is stored as its
// Enter shows it, with the dash.
TEST_F(SetupTest, save_postalCodeTypedWithoutEnter_isStoredWithItsDash)
{
    fillStation();
    f().Text22.setText(QStringLiteral("1500002"));
    save(ui::vbYes);
    EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", plovane::kOwnZip), "150-0002");
    EXPECT_EQ(f().Text22.Text(), "150-0002");
}

TEST_F(SetupTest, save_missingNameOrBlankCall_writesNothing)
{
    fillStation();
    f().Text21.setText(QStringLiteral("   "));
    input->click(f().Command12);
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_TRUE(f().Text20.Text().isEmpty());
    EXPECT_EQ(program->focused(), &f().Text20);
    input->click(f().Command12);
    EXPECT_EQ(program->focused(), &f().Text20);
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
}

}  // namespace

// ---- A save that cannot finish: a full disk, a kill ----

// The disk fills while the save writes (no file may grow past the size: the first card picture,
// or already the program settings template). The save says which file it could not write and
// takes back all it wrote or moved: the templates, the new station's files, the work folder it
// made, the files it kept aside, byte for byte as before; the next start offers the set-up again,
// and with room on the disk the same save makes the station.
struct FullDisk {
    const char* what;
    bool workFolderThere;  // a work folder of an earlier installation, with an archive
    qint64 bytes;
    const char* refusal;
};
void PrintTo(const FullDisk& c, std::ostream* os) { *os << c.what; }

class SetupOnAFullDisk : public SetupTest, public ::testing::WithParamInterface<FullDisk> {};

TEST_P(SetupOnAFullDisk, saveTakesBackAllItWrote_andTheNextStartOffersTheSetUpAgain)
{
    const FullDisk c = GetParam();
    if (c.workFolderThere) {
        makeFile(kWork + "kousin.jpg", contents(kApp + "kousin.jpg"));
        makeFile(kWork + "QSLIDSBK.zip", "the archive");
    }
    const auto before = driveFiles();
    fillStation();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(c.bytes);
        ASSERT_TRUE(full.active());
        input->click(f().Command12);
    }
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              QString::fromUtf8(c.refusal) + "\rディスクの空きとフォルダに書き込めるかを確かめて下さい。"
                                              "途中まで書いたファイルは消し、保存の前の状態に戻しました（次の起動も初期設定から始まります）。"
                                              "\r\r自局DATAの保存を中止しました。「スタート」は使えません。");
    EXPECT_EQ(driveFiles(), before);
    EXPECT_FALSE(f().Command15.Enabled());
    EXPECT_TRUE(f().Frame2.Visible());
    EXPECT_TRUE(f().Visible());

    expectSetUpOfferedAgain();
    fillStation();
    if (c.workFolderThere) saveMovingFilesAside();
    else save(ui::vbYes);
    EXPECT_TRUE(f().Command15.Enabled());
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kNewCall);
    EXPECT_EQ(contents(kWork + "JA1ABCQSL522T5.JPG"), contents(kApp + "QSL522T5.JPG"));
    if (c.workFolderThere) EXPECT_EQ(contents(QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/QSLIDSBK.zip")), "the archive");
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, SetupOnAFullDisk,
    ::testing::Values(FullDisk{"8 KB left, no work folder yet", false, 8 * 1024,
                               "ファイルを作れませんでした: C:\\Program Files (x86)\\PLOVANE\\JA1ABCqsl352st1.jpg"},
                      FullDisk{"8 KB left, a work folder of an earlier installation", true, 8 * 1024,
                               "ファイルを作れませんでした: C:\\Program Files (x86)\\PLOVANE\\JA1ABCqsl352st1.jpg"},
                      FullDisk{"100 bytes left", true, 100,
                               "ファイルを書き込めませんでした: C:\\Program Files (x86)\\PLOVANE\\QSLSET.qsl"}),
    [](const ::testing::TestParamInfo<FullDisk>& info) { return "case" + std::to_string(info.index); });

// A kill while the save writes (here where a file first grows past the size): whatever it had
// written, the next start finds no station and offers the set-up, saying nothing, and a save
// then makes the station; never a station without its log or its pictures.
TEST_F(SetupTest, save_killedWhileItWrites_leavesNoStation_andTheNextStartOffersTheSetUpAgain)
{
    const struct Case {
        const char* where;
        qint64 bytes;
    } cases[] = {
        {"the station template", 1000},
        {"the marker picture", 1200},
        {"the start picture", 16000},
        {"the first large design", 20000},
        {"the third large design", 28500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        fillStation();
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(killedAtWriteBeyond(c.bytes, [&] { input->click(f().Command12); }));
        svc.dialogs.dropPending();
        expectSetUpOfferedAgain();
    }
    // What the killed saves left is set aside by this one, which says where.
    fillStation();
    saveMovingFilesAside();
    ASSERT_TRUE(f().Command15.Enabled());
    svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
    ASSERT_TRUE(input->click(f().Command15));
    EXPECT_EQ(M().sOWNCALL, kNewCall);
    EXPECT_EQ(f().Text12.Text(), "ZZ0DMY");
    for (const QString& base : stationPictureBases()) EXPECT_TRUE(present(kApp + kNewCall + base)) << base.toStdString();
}

