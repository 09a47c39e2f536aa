// "スタート" after a first-run set-up and after a normal start: the card view with the newest
// record, the mouse tool offered only from what is there, and the tool-row toggle.
#include "station_drive.h"

#include "jcc/form4.h"
#include "lists/detail/form7.h"
#include "mainwin/form1.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <QDir>
#include <QFileInfo>
#include <map>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

constexpr int kEnter = 13;
const QString kVarnixTitle = QStringLiteral("     Varnix解凍(Mus) ");
const QString kVarnixPrompt = QStringLiteral("Varnixを起動します？ はい(Y) / いいえ(N)\r\rVarnixを起動します??\r");
const QString kTool = QStringLiteral("C:\\Program Files\\RUVOK\\PALMITER.EXE");

class StartButtonTest : public StationDrive {
protected:
    Form1& f() { return form<Form1>(); }
    void enter(ui::TextBox& box, const QString& text)
    {
        input->typeText(box, text);
        input->key(box, kEnter);
    }
    // A first run up to the saved station on the title screen.
    void setUpStation()
    {
        installArchiver();
        start();
        const std::pair<ui::TextBox*, const char*> fields[] = {
            {&f().Text20, "山田 太郎"}, {&f().Text21, "ja1abc"}, {&f().Text22, "1000001"}, {&f().Text26, "100101"},
            {&f().Text27, "pm95"},      {&f().Text23, "東京都"},  {&f().Text24, "a@b.jp"},   {&f().Text25, ""}};
        for (const auto& [box, text] : fields) enter(*box, QString::fromUtf8(text));
        svc.dialogs.queueAnswer(ui::vbYes);
        input->click(f().Command12);
    }
    void clickStart(int varnixAnswer)
    {
        svc.dialogs.queueAnswer(varnixAnswer);
        input->click(f().Command15);
    }
};

TEST_F(StartButtonTest, afterTheSetUp_showsThePlaceholderRecordAsANewCard)
{
    setUpStation();
    clickStart(ui::vbNo);
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_TRUE(f().Frame4.Visible());
    EXPECT_FALSE(f().Frame3.Visible());
    EXPECT_FALSE(f().Frame2.Visible());
    EXPECT_EQ(f().Height(), 9120);
    EXPECT_EQ(M().iRECNO, 1);
    EXPECT_EQ(f().Text12.Text(), "ZZ0DMY");
    EXPECT_EQ(f().Text43.Text(), "000001");
    EXPECT_EQ(f().Label33.Caption(), "1");
    EXPECT_EQ(f().Check1.Value(), ui::vbChecked);
    EXPECT_EQ(f().Check2.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().HScroll2.Max(), 1);
    EXPECT_FALSE(f().Command11.Enabled());  // fewer than eleven records
    EXPECT_TRUE(f().Command27.Enabled());
    EXPECT_EQ(M().sOWNCALL, "JA1ABC");
    EXPECT_EQ(M().sMODE, "ST");
    EXPECT_EQ(M().sMODE2, "F0");
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 20), "令和");
    EXPECT_EQ(fileItem(kApp + "JA1ABCQSLI.ini", 4), "令和");
}

TEST_F(StartButtonTest, afterANormalStart_showsTheNewestRecord_andOpensTheButtonsOfAStation)
{
    installArchiver();
    stopStation(contacts(12));
    startAnswering(ui::vbYes);
    clickStart(ui::vbNo);
    EXPECT_EQ(M().iRECNO, 12);
    EXPECT_EQ(f().Text12.Text(), contact(12).CALL);
    EXPECT_TRUE(f().Command11.Enabled());
    EXPECT_TRUE(f().Command21.Enabled());
    EXPECT_EQ(f().Command27.Caption(), "D↓");
}

// A log longer than the record bar's 32767 positions: the record number is the newest record
// the card shows, not the bar's value, after "スタート" and after opening the detailed list.
TEST_F(StartButtonTest, logBeyondTheBarsReach_theRecordNumberIsTheRecordShown)
{
    installArchiver();
    leaveStationRunning(contacts(40000));
    start();
    clickStart(ui::vbNo);
    EXPECT_EQ(M().iRECNO, 40000);
    EXPECT_EQ(f().Text12.Text(), contact(40000).CALL);
    EXPECT_EQ(M().sREC[QslCol::CARDNO], "040000");
    EXPECT_EQ(f().HScroll2.Value(), 32767);
    input->click(f().Command28);
    EXPECT_EQ(M().iRECNO, 40000);
    EXPECT_EQ(f().Text12.Text(), contact(40000).CALL);
}

// A settings file that cannot be written (a folder in its place) is named in one message after
// the card view is up; the view works from the items in memory.
TEST_F(StartButtonTest, settingsFilesThatCannotBeWritten_areTold_andTheCardViewStillOpens)
{
    const QString settings = QStringLiteral("QSLSET.ini"), station = kCall + QStringLiteral("QSLI.ini");
    const QStringList cases[] = {{settings}, {station}, {station, settings}};
    for (const QStringList& blocked : cases) {
        SCOPED_TRACE(blocked.join(u' ').toStdString());
        installArchiver();
        stopStation(contacts(12));
        startAnswering(ui::vbYes);
        for (const QString& name : blocked) {
            ASSERT_TRUE(QFile::remove(host(kApp + name)));
            makeFile(kApp + name + QStringLiteral("/blocker"));
        }
        const size_t before = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbOK);
        clickStart(ui::vbNo);
        ASSERT_EQ(svc.dialogs.shown().size(), before + 2);  // the mouse tool's question, then this
        const auto& box = svc.dialogs.shown().back();
        EXPECT_EQ(box.title, "スタート");
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("設定ファイル ") + blocked.join(QStringLiteral("、")) +
                                          QStringLiteral(" に書き込めませんでした。")))
            << box.prompt.toStdString();
        EXPECT_TRUE(f().Frame1.Visible());
        EXPECT_EQ(M().iRECNO, 12);
        EXPECT_EQ(f().Text12.Text(), contact(12).CALL);
        TearDown();
        for (const char* folder : {"Program Files (x86)", "Program Files"}) QDir(host(folder)).removeRecursively();
        SetUp();
    }
}

// Settings files cut short between the own-station save and "スタート" (a crash, a full disk) are
// not read and written back with their lost items (presets, bands, modes) empty: "スタート" stops,
// naming them and the work folder's whole copies, and changes no file; the exit from the title
// screen names them too and ends without writing the program settings or copying over the copies.
TEST_F(StartButtonTest, settingsFilesCutAfterTheSetUp_startAndExitRefuseThem_andTheWholeCopiesStay)
{
    setUpStation();
    ASSERT_TRUE(QFile::resize(host(kApp + "QSLSET.ini"), 60));
    ASSERT_TRUE(QFile::resize(host(kApp + "JA1ABCQSLI.ini"), 500));
    const QString files[] = {kApp + "QSLSET.ini", kApp + "JA1ABCQSLI.ini", kWork + "QSLSET.bak", kWork + "JA1ABCQSLI.bak"};
    std::map<QString, QByteArray> before;
    for (const QString& file : files) before[file] = contents(file);

    const size_t shown = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command15));
    ASSERT_EQ(svc.dialogs.shown().size(), shown + 1);  // the mouse tool is not offered: the road stopped first
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★設定ファイル");
    for (const char* part : {"C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini が途中で切れています",
                             "C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLI.ini が途中で切れています",
                             "C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak\r", "「スタート」を中止します"})
        EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(part))) << box.prompt.toStdString();
    EXPECT_TRUE(f().Frame3.Visible());
    EXPECT_FALSE(f().Frame1.Visible());
    for (const QString& file : files) EXPECT_EQ(contents(file), before[file]) << file.toStdString();

    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command17));
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(QStringLiteral("QSLSET.ini が途中で切れています")));
    for (const QString& file : {kApp + "QSLSET.ini", kWork + "QSLSET.bak", kWork + "JA1ABCQSLI.bak"})
        EXPECT_EQ(contents(file), before[file]) << file.toStdString();
    EXPECT_TRUE(present(kApp + "JA1ABCQSLD.dat"));
}

// Whole lists as an editor saves them (empty and blank lines after the last entry, the end-of-file
// mark Ctrl-Z) are loaded by "スタート" after a start in place without a word, their entries alone.
TEST_F(StartButtonTest, startInPlace_wholeJccListsWithAnEditorsTail_loadWithoutAWord)
{
    installArchiver();
    leaveStationRunning(contacts(3));
    for (const char* name : {"JCC201601a.txt", "JCC201601c.txt"})
        makeFile(kApp + name, contents(kApp + name) + "\r\n  \r\n\x1a");
    start();
    const size_t before = svc.dialogs.shown().size();
    clickStart(ui::vbNo);
    ASSERT_EQ(svc.dialogs.shown().size(), before + 1);  // the mouse tool's question alone
    EXPECT_EQ(svc.dialogs.shown().back().title, kVarnixTitle);
    EXPECT_TRUE(f().Frame1.Visible());
    EXPECT_EQ(form<Form4>().List2.ListCount(), 65);
    EXPECT_FALSE(M().sJCCA[2141].isEmpty());
    EXPECT_EQ(M().sJCCA[2142], QString());
    EXPECT_EQ(M().sJCCC[67], QString());
}

// A start in place reads no JCC lists: "スタート" and then "詳細 List" load them. A list that is
// missing or not whole is named by both as the start names it, with what is wrong, and left as it
// lies; the card view and the detailed list still open, and the picker offers no blocks. The list
// put back whole, the next "詳細 List" loads it without a word.
TEST_F(StartButtonTest, startInPlace_aJccListNotLoadable_isNamedByStartAndDetailedList_andLoadedOncePutBack)
{
    struct Damage {
        const char* file;
        int keptBytes;  // -1: the file removed
        const char* says;
        const char* fault;
    } cases[] = {
        {"JCC201601a.txt", -1, "が見つかりません。", ""},
        {"JCC201601c.txt", 1395 / 2, "が途中で切れているか、壊れています（", "行しかありません。66 行目まで要ります）"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.file);
        const QString list = kApp + QString::fromLatin1(c.file);
        const QByteArray whole = contents(list);
        installArchiver();
        leaveStationRunning(contacts(12));
        if (c.keptBytes < 0) ASSERT_TRUE(QFile::remove(host(list)));
        else makeFile(list, whole.left(c.keptBytes));
        const bool present = c.keptBytes >= 0;
        const QByteArray damaged = present ? contents(list) : QByteArray();
        const size_t before = svc.dialogs.shown().size();
        start();
        ASSERT_EQ(svc.dialogs.shown().size(), before) << "a start in place reads no lists and asks nothing";
        const QString named = QStringLiteral("JCC リスト C:\\Program Files (x86)\\PLOVANE\\") + QString::fromLatin1(c.file) +
                              QLatin1Char(' ') + QString::fromUtf8(c.says);
        const auto expectNamed = [&](const char* road, size_t boxes, size_t at) {
            ASSERT_EQ(svc.dialogs.shown().size(), before + boxes) << road;
            const auto& box = svc.dialogs.shown()[before + at];
            EXPECT_EQ(box.title, " ★JCC リスト") << road;
            EXPECT_TRUE(box.prompt.startsWith(named)) << road << ": " << box.prompt.toStdString();
            EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(c.fault))) << road << ": " << box.prompt.toStdString();
            EXPECT_TRUE(M().sJCCA[1].isEmpty()) << road;
            EXPECT_EQ(form<Form4>().List2.ListCount(), 0) << road;
            EXPECT_EQ(QFileInfo::exists(host(list)), present) << road;
            if (present) EXPECT_EQ(contents(list), damaged) << road;
        };

        svc.dialogs.queueAnswer(ui::vbOK);
        clickStart(ui::vbNo);
        expectNamed("スタート", 2, 0);  // before the mouse tool's question
        EXPECT_TRUE(f().Frame1.Visible());
        EXPECT_EQ(f().Text12.Text(), contact(12).CALL);

        svc.dialogs.queueAnswer(ui::vbOK);
        ASSERT_TRUE(input->click(f().Command28));
        expectNamed("詳細 List", 3, 2);
        EXPECT_TRUE(form<Form7>().Visible());

        makeFile(list, whole);
        const size_t told = svc.dialogs.shown().size();
        ASSERT_TRUE(input->click(f().Command28));
        EXPECT_EQ(svc.dialogs.shown().size(), told);
        EXPECT_FALSE(M().sJCCA[1].isEmpty());
        EXPECT_EQ(form<Form4>().List2.ListCount(), 65);
        TearDown();
        for (const char* folder : {"Program Files (x86)", "Program Files"}) QDir(host(folder)).removeRecursively();
        SetUp();
    }
}

// Pressed again after "TOP", the start keeps what the run holds and has not written (the clock
// form) and what a write that failed left out of the files (their older count).
TEST_F(StartButtonTest, againAfterTop_keepsTheItemsOfTheRun_overTheFiles)
{
    installArchiver();
    stopStation(contacts(12));
    startAnswering(ui::vbYes);
    clickStart(ui::vbNo);
    ASSERT_TRUE(input->click(f().Check14));  // the 12-hour clock, kept for the next write
    ASSERT_EQ(item(kClockMode), "12");
    // The files as a failed write left them: one contact fewer than the log holds.
    std::array<QString, 201> station{};
    ASSERT_TRUE(readSettingsFile(stationFilePath(M()), station, kStationItems));
    station[kRecordCount] = QStringLiteral(" 11");
    ASSERT_TRUE(writeSettingsFile(stationFilePath(M()), station, kStationItems));

    ASSERT_TRUE(input->click(f().Command3));  // TOP
    ASSERT_TRUE(f().Frame3.Visible());
    clickStart(ui::vbNo);
    EXPECT_EQ(item(kClockMode), "12");
    EXPECT_EQ(fileItem(kApp + kCall + "QSLI.ini", kClockMode), "12");
    EXPECT_EQ(M().iRECCNT, 12);
    EXPECT_EQ(fileItem(kApp + kCall + "QSLI.ini", kRecordCount).trimmed(), "12");
    EXPECT_EQ(f().Text12.Text(), contact(12).CALL);
}

TEST_F(StartButtonTest, mouseToolNowhere_copiesAndStartsNothing_yetAsks_andYesSaysItIsNotAvailable)
{
    setUpStation();
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    const size_t before = svc.dialogs.shown().size();
    input->click(f().Command15);
    ASSERT_EQ(svc.dialogs.shown().size(), before + 2);
    const auto& asked = svc.dialogs.shown()[before];
    EXPECT_EQ(asked.title, kVarnixTitle);
    EXPECT_EQ(asked.prompt, kVarnixPrompt);
    EXPECT_EQ(svc.dialogs.shown().back().prompt, QStringLiteral("マウスツール Varnix はこのシステムでは使えません（Windows 専用です）。"));
    EXPECT_TRUE(svc.shell.started.empty());
    EXPECT_FALSE(present("Program Files/ruvok37.exe"));
}

TEST_F(StartButtonTest, mouseToolQuestion_answeredNo_saysNothingMore)
{
    setUpStation();
    const size_t before = svc.dialogs.shown().size();
    clickStart(ui::vbNo);
    ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
    EXPECT_EQ(svc.dialogs.shown().back().title, kVarnixTitle);
}

TEST_F(StartButtonTest, mouseToolInstallerPresent_isCopiedAndStarted_thenAsked)
{
    setUpStation();
    makeFile(kApp + "ruvok37.exe", "installer");
    makeFolder("Program Files");
    clickStart(ui::vbNo);
    EXPECT_EQ(contents("Program Files/ruvok37.exe"), "installer");
    ASSERT_EQ(svc.shell.started.size(), 1u);
    EXPECT_EQ(svc.shell.started[0].path, "C:\\Program Files\\ruvok37.exe");
    EXPECT_EQ(svc.shell.started[0].windowStyle, plat::sys::vbMinimizedFocus);
    EXPECT_EQ(svc.dialogs.shown().back().title, kVarnixTitle);
}

TEST_F(StartButtonTest, mouseToolInstalled_isStartedAtOnce_withoutAQuestion)
{
    setUpStation();
    makeFile("Program Files/RUVOK/PALMITER.EXE");
    const size_t asked = svc.dialogs.shown().size();
    input->click(f().Command15);
    EXPECT_EQ(svc.dialogs.shown().size(), asked);
    ASSERT_EQ(svc.shell.started.size(), 1u);
    EXPECT_EQ(svc.shell.started[0].path, kTool);
}

TEST_F(StartButtonTest, toolRowToggle_opensAndClosesTheRow_andOffersTheConverterOnlyWithItsExport)
{
    setUpStation();
    clickStart(ui::vbNo);
    f().Command27.setCaption(QStringLiteral("D↓"));
    input->click(f().Command27);
    EXPECT_EQ(f().Height(), 10040);
    EXPECT_EQ(f().Command27.Caption(), "D↑");
    EXPECT_TRUE(f().Line13.Visible());
    EXPECT_FALSE(f().Command31.Enabled());
    EXPECT_EQ(program->focused(), &f().Command28);

    makeFile(kApp + "LogList.csv");
    input->click(f().Command27);
    EXPECT_EQ(f().Height(), 9150);
    EXPECT_EQ(f().Command27.Caption(), "D↓");
    EXPECT_FALSE(f().Line13.Visible());
    EXPECT_TRUE(f().Command31.Enabled());
    EXPECT_EQ(M().sPKREC, "000001");
}

}  // namespace

namespace {

// Roads that set the window's height while the tool row stands open: the button names what its
// next press does to the window as shown, and that press acts.
TEST_F(StartButtonTest, toolRowOpen_thenARoadThatSetsTheHeight_theNextPressActs)
{
    setUpStation();
    clickStart(ui::vbNo);
    ASSERT_EQ(f().Command27.Caption(), "D↓");
    input->click(f().Command27);
    ASSERT_EQ(f().Height(), 10040);
    ASSERT_EQ(f().Command27.Caption(), "D↑");

    ASSERT_TRUE(input->mouseDown(f().Text43));
    enter(f().Text43, QStringLiteral("1"));
    EXPECT_LT(f().Height(), 10040);
    EXPECT_EQ(f().Command27.Caption(), "D↓");
    input->click(f().Command27);
    EXPECT_EQ(f().Height(), 10040);
    EXPECT_EQ(f().Command27.Caption(), "D↑");
    EXPECT_TRUE(f().Line13.Visible());
}

}  // namespace
