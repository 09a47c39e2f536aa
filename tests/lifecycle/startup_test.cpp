// The start paths: normal start with its question, first run, start in place, and the ways the
// start-up ends the program (screen too small, an answer of no, missing working files or lists).
#include "station_drive.h"

#include "jcc/form4.h"
#include "store/items.h"
#include "mainwin/form1.h"
#include "platform/text/cp932.h"

#include "rename_refusal.h"

#include <random>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class StartUpTest : public StationDrive {};

const QString kStartPrompt = QStringLiteral("起動します？ はい(Y) / いいえ(N)\r\rDataをLOADします??\r");

TEST_F(StartUpTest, normalStart_asksOnce_thenTakesTheTrioBackAndLoadsTheLog) {
    installArchiver();
    stopStation(contacts(3));
    startAnswering(ui::vbYes);

    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    const auto& question = svc.dialogs.shown()[0];
    EXPECT_EQ(question.title, QStringLiteral("     Mirelka "));
    EXPECT_EQ(question.prompt, kStartPrompt);
    EXPECT_EQ(question.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    for (const char* name : {"QSLSET.ini", "JA1ZZZQSLI.ini", "JA1ZZZQSLD.dat"}) EXPECT_TRUE(present(kApp + name)) << name;
    for (const char* name : {"QSLSET.bak", "JA1ZZZQSLI.bak", "JA1ZZZQSLD.bak"}) EXPECT_FALSE(present(kWork + name)) << name;
    EXPECT_EQ(M().iRECCNT, 3);
    EXPECT_EQ(M().iRECNO, 3);
    EXPECT_TRUE(form<Form1>().Visible());
    EXPECT_EQ(M().sMODE, "ST");
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(M().sSORTST, "OFF");
    EXPECT_EQ(item(kExitMark), "XX");
    EXPECT_EQ(M().sSCREEN, "1920 X 1080");
    EXPECT_FALSE(M().sJCCA[1].isEmpty());
    ASSERT_TRUE(program->isLoaded("Form4")) << "the JCC picker is made with its block list";
    const ui::ListBox& blocks = form<Form4>().List2;
    EXPECT_EQ(blocks.ListCount(), 65);
    EXPECT_EQ(blocks.List(0), QLatin1Char(' ') + M().sJCCC[1]);
    EXPECT_EQ(blocks.List(64), QLatin1Char(' ') + M().sJCCC[65]);
    EXPECT_TRUE(svc.shell.started.empty());
    EXPECT_FALSE(svc.pointer.busy);
}

TEST_F(StartUpTest, answerNo_endsWithTheTrioMoved_andTheNextStartReadsItInPlaceWithoutAsking) {
    installArchiver();
    stopStation(contacts(2));
    startAnswering(ui::vbNo);
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
    EXPECT_TRUE(present(kApp + "JA1ZZZQSLD.dat"));

    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    start();
    EXPECT_EQ(svc.dialogs.shown().size(), 1u);  // only the first start's question
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_TRUE(M().sJCCA[1].isEmpty());  // a start in place reads no lists and asks nothing
    EXPECT_EQ(M().sSCREEN, "1920 X 1080") << "but it knows the screen its windows are laid out for";
    EXPECT_TRUE(form<Form1>().Frame3.Visible());
}

TEST_F(StartUpTest, startInPlace_onAScreenTooSmall_endsTheProgram) {
    leaveStationRunning(contacts(1));
    svc.screen.w = 1024;
    svc.screen.h = 600;
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(svc.dialogs.shown().back().title, "  ★画面解像度を上げて下さい");
}

TEST_F(StartUpTest, firstRun_showsTheSetUpScreenWithoutAQuestion_andLoadsNoLog) {
    installArchiver();
    start();
    const Form1& f = form<Form1>();
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Command17.Enabled());
    EXPECT_EQ(f.Label70.Caption(), " Mirelka 初期設定 ");
    EXPECT_EQ(f.Label74.Caption(), "2024年5月01日");
    EXPECT_EQ(program->focused(), &f.Text20);
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(M().sQSLSETQ[1], "SETUP");  // the template read for the set-up
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(item(kStartStamp), "2024-05-01 10:30:00");
}

TEST_F(StartUpTest, archiverMissing_startsItsInstallBatchBeforeAndAfterTheLoad) {
    stopStation(contacts(1));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_EQ(svc.shell.started.size(), 2u);
    for (const auto& s : svc.shell.started) {
        EXPECT_EQ(s.path, "C:\\Program Files (x86)\\PLOVANE\\Q7ZIP64.bat");
        EXPECT_EQ(s.windowStyle, plat::sys::vbMinimizedFocus);
    }
    const auto& offer = svc.dialogs.shown().back();
    EXPECT_EQ(offer.title, " ★ 圧縮/解凍ソフトウェア ★ ");
    EXPECT_EQ(offer.prompt, "ソフトウェアのインストール　Yes（OK) ");
    EXPECT_EQ(offer.style, ui::vbOKOnly + ui::vbCritical + ui::vbMsgBoxSetForeground);
}

TEST_F(StartUpTest, archiverAndItsBatchMissing_startsNothingBeforeTheLoad_onlyAfterTheOffer) {
    QFile::remove(host(kApp + "Q7ZIP64.bat"));
    stopStation(contacts(1));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_EQ(M().iRECCNT, 1);
    EXPECT_EQ(titlesShown(), QStringList({"     Mirelka ", " ★ 圧縮/解凍ソフトウェア ★ "}));
    EXPECT_EQ(svc.shell.started.size(), 1u);
}

// The screen needs 1024 pixels across and 768 down, compared as numbers (as text "800 X 600"
// would sort after "1024 X 768" and "1024 X 1024" before it).
struct ScreenCase {
    int width, height;
    bool refused;
};

class ScreenSize : public StationDrive, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSize, screenNarrowerOrLowerThan1024By768_endsTheProgram) {
    const ScreenCase c = GetParam();
    installArchiver();
    stopStation(contacts(1));
    svc.screen.w = c.width;
    svc.screen.h = c.height;
    svc.dialogs.queueAnswer(c.refused ? ui::vbOK : ui::vbNo);
    start();
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    if (c.refused) {
        EXPECT_EQ(box.title, "  ★画面解像度を上げて下さい");
        EXPECT_EQ(box.prompt, "画面解像度が足りません　Yes（OK) ");
        EXPECT_EQ(box.style, ui::vbOKOnly + ui::vbCritical);
        EXPECT_TRUE(present(kWork + "QSLSET.bak"));  // nothing was moved yet
    } else {
        EXPECT_EQ(box.title, "     Mirelka ");
    }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ScreenSize,
                         ::testing::Values(ScreenCase{1024, 600, true}, ScreenCase{1024, 1024, false},
                                           ScreenCase{800, 600, true}, ScreenCase{1280, 720, true},
                                           ScreenCase{1366, 768, false}, ScreenCase{1024, 768, false},
                                           ScreenCase{1280, 1024, false}));

TEST_F(StartUpTest, workingFileMissingInTheWorkFolder_movesNothingAndSaysWhich) {
    installArchiver();
    stopStation(contacts(2));
    QFile::remove(host(kWork + "JA1ZZZQSLD.bak"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★DATA が合いません");
    EXPECT_TRUE(box.prompt.contains("C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak がありません")) << box.prompt.toStdString();
    EXPECT_TRUE(present(kWork + "QSLSET.bak"));
    EXPECT_TRUE(present(kWork + "JA1ZZZQSLI.bak"));
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
}

// A move into the install folder that fails puts the moved files back; one that cannot go back is
// named where it lies, and the next start takes the three files in from where they lie.
TEST_F(StartUpTest, movedFileThatCannotGoBack_isNamed_andTheNextStartTakesTheFilesIn) {
    installArchiver();
    stopStation(contacts(2));
    {
        const RenameRefusal stuck({{"C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak",
                                    "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat"},
                                   {"C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini",
                                    "C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLI.bak"}});
        svc.dialogs.queueAnswer(ui::vbOK);
        start();
    }
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★起動できません");
    EXPECT_TRUE(box.prompt.contains("JA1ZZZQSLD.bak を C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat へ移せません"))
        << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains("戻せません：\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini")) << box.prompt.toStdString();
    EXPECT_TRUE(present(kApp + "JA1ZZZQSLI.ini"));
    EXPECT_TRUE(present(kWork + "JA1ZZZQSLD.bak"));

    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    startAnswering(ui::vbYes);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(M().iRECCNT, 2);
    for (const char* name : {"QSLSET.ini", "JA1ZZZQSLI.ini", "JA1ZZZQSLD.dat"}) EXPECT_TRUE(present(kApp + name)) << name;
    for (const char* name : {"QSLSET.bak", "JA1ZZZQSLI.bak", "JA1ZZZQSLD.bak"}) EXPECT_FALSE(present(kWork + name)) << name;
}

TEST_F(StartUpTest, betweenRunSettingsWithoutACall_moveNothing) {
    installArchiver();
    stopStation(contacts(1), {{kPrefix, ""}});
    makeFile(kWork + "QSLI.bak", "stage");  // a pack stage left beside them is no station's file
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("QSLSET.bak にコールサインがありません"));
    EXPECT_TRUE(present(kWork + "QSLSET.bak"));
    EXPECT_TRUE(present(kWork + "QSLI.bak"));
    EXPECT_FALSE(present(kApp + "QSLI.ini"));
}

TEST_F(StartUpTest, jccListMissing_endsTheStartWithTheReason) {
    installArchiver();
    stopStation(contacts(1));
    QFile::remove(host(kApp + "JCC201601c.txt"));
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★JCC リスト");
    EXPECT_TRUE(box.prompt.startsWith("JCC リスト C:\\Program Files (x86)\\PLOVANE\\JCC201601c.txt が見つかりません。"))
        << box.prompt.toStdString();
    EXPECT_FALSE(program->isLoaded("Form8"));
}

TEST_F(StartUpTest, jccListTooLong_endsTheStartWithTheReason) {
    installArchiver();
    stopStation(contacts(1));
    QByteArray lines;
    for (int i = 0; i < 2146; ++i) lines += "\"x\"\r\n";
    makeFile(kApp + "JCC201601a.txt", lines);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("行数が多すぎます（2145 行まで）"));
}

// Without the install set's marker "kousin.jpg" the start takes the other layout and finds no
// station there: with the station's files in the install set's folders that is an incomplete
// install set, not a first run. The start says what is missing and how to lay the set out again,
// and ends with every file where it lies, instead of a set-up screen whose exit is off.
class InstallMarkerMissing : public StationDrive, public ::testing::WithParamInterface<bool> {};

TEST_P(InstallMarkerMissing, withAStationInPlace_isSaid_andNothingChanges) {
    installArchiver();
    if (GetParam()) leaveStationRunning(contacts(2));
    else stopStation(contacts(2));
    QFile::remove(host(kApp + "kousin.jpg"));
    const QString station = GetParam() ? "C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini" : "C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak";
    const QString settings = GetParam() ? kApp + "QSLSET.ini" : kWork + "QSLSET.bak";
    const QByteArray before = contents(settings);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★インストールセットが揃っていません");
    EXPECT_EQ(box.prompt, "インストールフォルダの目印 C:\\Program Files (x86)\\PLOVANE\\kousin.jpg がありません。"
                          "このため、次の局の DATA のある場所が分かりません。\r" + station +
                          "\rインストールセットを配置し直して下さい（tools/run.sh または install/lay-out.sh が、無いファイルを入れ直します）。"
                          "局の DATA は変更していません。起動を中止します　Yes（OK) ");
    EXPECT_EQ(contents(settings), before);
    EXPECT_FALSE(present("Program Files/QSLTMP"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, InstallMarkerMissing, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "settingsInPlace" : "stopped"; });

// The work folder's marker missing (the card-size button and Brondaxel find the folders by it): the
// start makes it again from the install folder's marker and says so before the title screen, on a
// normal start and on a start in place; one that cannot be made is named with what to do. The
// station loads either way.
struct WorkMarkerCase {
    const char* name;
    bool inPlace;
    bool blocked;  // a folder stands where the marker goes
};

void PrintTo(const WorkMarkerCase& c, std::ostream* os) { *os << c.name; }

class WorkMarkerMissing : public StationDrive, public ::testing::WithParamInterface<WorkMarkerCase> {};

TEST_P(WorkMarkerMissing, isMadeAgainAndSaid_beforeTheTitleScreen) {
    const WorkMarkerCase& c = GetParam();
    installArchiver();
    if (c.inPlace) leaveStationRunning(contacts(2));
    else stopStation(contacts(2));
    QFile::remove(host(kWork + "kousin.jpg"));
    if (c.blocked) makeFolder(kWork + "kousin.jpg");
    if (!c.inPlace) svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    ASSERT_FALSE(svc.dialogs.shown().empty());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★作業フォルダの目印");
    const QString lead = "作業フォルダの目印 C:\\Program Files (x86)\\QSLTMP\\kousin.jpg がありません。"
                         "カードの大きさの切り替えと Brondaxel は、この目印で DATA のある場所を見つけます。\r";
    EXPECT_EQ(box.prompt, lead + (c.blocked ? "インストールフォルダの C:\\Program Files (x86)\\PLOVANE\\kousin.jpg から作り直せませんでした。"
                                              "このファイルを作業フォルダへ写すまで、カードの大きさの切り替えと Brondaxel は使えません　Yes（OK) "
                                            : "インストールフォルダの C:\\Program Files (x86)\\PLOVANE\\kousin.jpg から作り直しました　Yes（OK) "));
    if (!c.blocked) EXPECT_EQ(contents(kWork + "kousin.jpg"), contents(kApp + "kousin.jpg"));
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_TRUE(form<Form1>().Frame3.Visible());
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, WorkMarkerMissing,
                         ::testing::Values(WorkMarkerCase{"normalStart", false, false}, WorkMarkerCase{"startInPlace", true, false},
                                           WorkMarkerCase{"cannotBeMade", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the settings copy "QSLSET.bak" lost, the station's files still in the work folder: no silent
// first-run set-up. Before anything else the start names what is missing, where the station's log
// and files lie and where copies are; No ends it with every file as it lies, Yes goes on to the
// set-up of a new station.
TEST_F(StartUpTest, settingsCopyLost_namesItAndTheStationsLog_beforeTheSetUp) {
    installArchiver();
    stopStation(contacts(20));
    makeFile(kWork + "QSLS.bak", contents(kWork + "QSLSET.bak"));
    QFile::remove(host(kWork + "QSLSET.bak"));
    const QByteArray log = contents(kWork + kCall + "QSLD.bak");
    svc.dialogs.queueAnswer(ui::vbNo);
    start();
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★設定ファイルの控えがありません");
    EXPECT_EQ(box.prompt, "作業フォルダに設定ファイルの控え C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak がありません。"
                          "局の DATA は次の場所にあります。\r"
                          "C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak（ログ、20 件）\r"
                          "C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLI.bak\r"
                          "控えのある場所（戻すときはファイル名を合わせて下さい）：\rC:\\Program Files (x86)\\QSLTMP\\QSLS.bak\r"
                          "新しい局の初期設定に進みますか？（はい：初期設定に進みます。保存すると、作業フォルダのファイルは"
                          "日付の名前のフォルダへ移します／いいえ：起動を中止し、ファイルはそのままにします） はい(Y) / いいえ(N) ");
    EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), log);
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));

    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    svc.dialogs.queueAnswer(ui::vbYes);
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(form<Form1>().Frame2.Visible());
    EXPECT_FALSE(form<Form1>().Command17.Enabled());
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), log);
}

// A list that is not whole (cut by a failed copy, or garbled) is named as a missing one is, and the
// start stops before the picker offers empty blocks; a list brought up to date in its own layout
// (a name changed, a line added within the table) still starts.
struct JccListDamage {
    const char* name;
    const char* file;
    int keptBytes;  // the first bytes kept (-1: all), as a copy that stopped part way leaves them
    int randomBytes;  // or replaced by this many random bytes
    const char* says;  // "" when the start goes on
    const char* appended = "";  // bytes added after the list's end, as an editor saving it leaves them
};

void PrintTo(const JccListDamage& c, std::ostream* os) { *os << c.name; }

class JccListNotWhole : public StationDrive, public ::testing::WithParamInterface<JccListDamage> {};

TEST_P(JccListNotWhole, isNamedAtTheStart_andStopsIt) {
    const JccListDamage& c = GetParam();
    installArchiver();
    stopStation(contacts(1));
    const QString list = kApp + c.file;
    QByteArray bytes = contents(list);
    if (c.keptBytes >= 0) bytes.truncate(c.keptBytes);
    if (c.randomBytes > 0) {
        std::mt19937 random(7);
        bytes = QByteArray(c.randomBytes, Qt::Uninitialized);
        for (char& b : bytes) b = char(random() & 0xFF);
    }
    QString lastLine;  // of the list before anything is added
    if (*c.appended) lastLine = plat::text::fromCp932(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).constLast();
    bytes += c.appended;
    if (QByteArrayView(c.name) == "updatedByTheUser")
        bytes = plat::text::toCp932(plat::text::fromCp932(bytes).replace(QStringLiteral("    札幌"), QStringLiteral("   新札幌"))
                                    + QStringLiteral("※ 追加\r\n"));
    makeFile(list, bytes);
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    if (!*c.says) {
        EXPECT_FALSE(program->ended()) << svc.dialogs.shown().back().prompt.toStdString();
        EXPECT_EQ(svc.dialogs.shown().size(), 1u);
        EXPECT_FALSE(M().sJCCA[1].isEmpty());
        // What follows the last entry is no entry: the last line as the list holds it, nothing after it.
        const bool city = QByteArrayView(c.file) == "JCC201601a.txt";
        if (*c.appended) {
            EXPECT_EQ(city ? M().sJCCA[2141] : M().sJCCC[66], lastLine);
            EXPECT_EQ(city ? M().sJCCA[2142] : M().sJCCC[67], QString());
        }
        EXPECT_EQ(contents(list), bytes);
        return;
    }
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★JCC リスト");
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("JCC リスト C:\\Program Files (x86)\\PLOVANE\\%1 が途中で切れているか、壊れています（")
                                          .arg(QString::fromLatin1(c.file))))
        << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(c.says))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains("インストールセットを配置し直して下さい")) << box.prompt.toStdString();
    // Laying the set out again puts the shipped list in place of a list the user brought up to date.
    EXPECT_TRUE(box.prompt.contains("入るのはインストールセットに付いている元のリストで、このファイルに加えた変更は入りません。"))
        << box.prompt.toStdString();
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(contents(list), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, JccListNotWhole,
    ::testing::Values(JccListDamage{"cityListCutAt20000Bytes", "JCC201601a.txt", 20000, 0, "行しかありません。2141 行目まで要ります"},
                      JccListDamage{"blockListCutInHalf", "JCC201601c.txt", 1395 / 2, 0, "行しかありません。66 行目まで要ります"},
                      JccListDamage{"blockListsLastRangeCut", "JCC201601c.txt", 1395 - 4, 0, "66 行目が一覧の行の形になっていません"},
                      JccListDamage{"cityListRandom", "JCC201601a.txt", -1, 44141, "JCC201601a.txt"},
                      JccListDamage{"blockListRandom", "JCC201601c.txt", -1, 1395, "JCC201601c.txt"},
                      JccListDamage{"updatedByTheUser", "JCC201601a.txt", -1, 0, ""},
                      // Whole lists as an editor saves them: the end of the list is where its entries end.
                      JccListDamage{"cityListWithAnEmptyLastLine", "JCC201601a.txt", -1, 0, "", "\r\n"},
                      JccListDamage{"cityListWithBlankLastLines", "JCC201601a.txt", -1, 0, "", "   \r\n\t\r\n\x81\x40\r\n"},
                      JccListDamage{"cityListWithAnEndOfFileMark", "JCC201601a.txt", -1, 0, "", "\x1a"},
                      JccListDamage{"cityListWithEmptyLinesAndAMark", "JCC201601a.txt", -1, 0, "", "\r\n\r\n\x1a"},
                      JccListDamage{"blockListWithAnEmptyLastLine", "JCC201601c.txt", -1, 0, "", "\r\n"},
                      JccListDamage{"blockListWithAnEndOfFileMark", "JCC201601c.txt", -1, 0, "", "\x1a"},
                      // Still not whole: a list cut short stays cut short with the blanks after it,
                      // and an entry after an empty line or after the mark is a list garbled.
                      JccListDamage{"cityListCutWithAnEmptyLastLine", "JCC201601a.txt", 20000, 0, "行しかありません。2141 行目まで要ります", "\r\n"},
                      JccListDamage{"emptyLineBeforeAnEntry", "JCC201601c.txt", -1, 0, "67 行目が一覧の行の形になっていません", "\r\nx (0001-0001)\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, startPicturePresent_copiesNoPicture_missing_copiesAllTwelve) {
    installArchiver();
    stopStation(contacts(1));
    startAnswering(ui::vbYes);
    EXPECT_TRUE(present(kApp + "JA1ZZZQSL522T5.JPG"));
    EXPECT_TRUE(present(kApp + "JA1ZZZkousin.jpg"));
}

TEST_F(StartUpTest, savedPlaceWithNegativeTop_opensAtTheScreensCorner) {
    installArchiver();
    leaveStationRunning(contacts(1), {}, {{28, QStringLiteral("-300")}, {29, QStringLiteral(" 900")}});
    start();
    EXPECT_EQ(form<Form1>().Top(), 0);
    EXPECT_EQ(form<Form1>().Left(), 0);
}

TEST_F(StartUpTest, savedPlace_isWhereTheWindowOpens) {
    installArchiver();
    leaveStationRunning(contacts(1), {}, {{28, QStringLiteral(" 450")}, {29, QStringLiteral(" 900")}});
    start();
    EXPECT_EQ(form<Form1>().Top(), 450);
    EXPECT_EQ(form<Form1>().Left(), 900);
}

// Without a station's files beside them, program settings that name no station are a set-up
// begun and never saved: the set-up screen comes back without a question.
TEST_F(StartUpTest, setUpBegunAndNeverSaved_showsTheSetUpScreenAgain) {
    installArchiver();
    leaveStationRunning(contacts(1), {{1, QStringLiteral("SETUP")}});
    for (const char* name : {"JA1ZZZQSLI.ini", "JA1ZZZQSLD.dat"}) QFile::remove(host(kApp + name));
    start();
    EXPECT_TRUE(svc.dialogs.shown().empty());
    const Form1& f = form<Form1>();
    EXPECT_EQ(f.Label70.Caption(), " Mirelka 初期設定 ");
    EXPECT_EQ(f.Text21.Text(), "");  // the mark of no station is no call to offer
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(M().sMODE2, "F0");
}

// The station's files left running in the install folder beside program settings naming no
// station: the box names the folder they lie in and the station they belong to.
TEST_F(StartUpTest, setUpBesideAStationLeftRunning_namesTheInstallFolderAndTheCall) {
    installArchiver();
    leaveStationRunning(contacts(2), {{1, QStringLiteral("SETUP")}});
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbNo);
    start();
    QString prompt;
    for (const auto& box : svc.dialogs.shown())
        if (box.title == " ★初期設定の途中のファイル") prompt = box.prompt;
    EXPECT_TRUE(prompt.contains("インストールフォルダには局 JA1ZZZ の DATA があります。\r")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("除けてから起動すると、局 JA1ZZZ の DATA で起動します")) << prompt.toStdString();
}

}  // namespace
