// The exit from the main window: the settings written, the working files copied into the work
// folder and packed when no archive exists, this station's working files removed, the end.
#include "station_drive.h"

#include "file_size_limit.h"

#include "store/items.h"
#include "mainwin/form1.h"

#include <QDir>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

const QString kArchive = kWork + "QSLIDSBK.zip";

class ExitTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        installArchiver();
    }
    void startStation(int records = 3, const std::map<int, QString>& programItems = {},
                      const std::map<int, QString>& stationItems = {}) {
        stopStation(contacts(records), programItems, stationItems);
        startAnswering(ui::vbYes);
    }
    static QByteArray wholeArchive() { return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'); }  // of no entries
    // The pack batch as it works: the stage packed into the archive.
    void packBatchMakesTheArchive() {
        svc.shell.onRun = [this](const testing_support::StartedProgram&) {
            makeFile(kArchive, wholeArchive());
            return 0;
        };
    }
    void clickExit() { ASSERT_TRUE(input->click(form<Form1>().Command17)); }
    QStringList installFilesEndingIn(const QString& suffix) {
        return QDir(host(kApp)).entryList({"*" + suffix}, QDir::Files);
    }
};

TEST_F(ExitTest, withoutArchive_copiesTheTrio_packsTheStage_andLeavesNoWorkingFile) {
    startStation();
    packBatchMakesTheArchive();
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();

    EXPECT_TRUE(program->ended());
    for (const char* name : {"QSLSET.bak", "JA1ZZZQSLI.bak", "JA1ZZZQSLD.bak", "QSLIDSBK.zip"})
        EXPECT_TRUE(present(kWork + name)) << name;
    for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"}) EXPECT_FALSE(present(kWork + stage)) << stage;
    EXPECT_TRUE(installFilesEndingIn(".ini").isEmpty());
    EXPECT_TRUE(installFilesEndingIn(".dat").isEmpty());
    EXPECT_FALSE(present(kApp + "qsl352y1.jpg"));
    EXPECT_FALSE(present(kApp + "QSL522T3.JPG"));
    EXPECT_FALSE(present(kApp + "QSLSET.qsl"));
    EXPECT_TRUE(present(kApp + "JA1ZZZqsl352y1.jpg"));
    EXPECT_TRUE(present(kApp + "kousin.jpg"));

    const auto& ready = svc.dialogs.shown().back();
    EXPECT_EQ(ready.title, "");
    EXPECT_EQ(ready.prompt, "BAC UP 準備OK　Yes（OK) ");
    EXPECT_EQ(ready.style, ui::vbOKOnly);
    ASSERT_EQ(svc.shell.started.size(), 1u);
    EXPECT_EQ(svc.shell.started[0].path, "C:\\Program Files (x86)\\PLOVANE\\QSLDIBK64.bat");
    EXPECT_TRUE(svc.shell.started[0].waited);
    EXPECT_EQ(contents(kWork + "JA1ZZZQSLD.bak"), logBytes(contacts(3)));
}

struct PackFailure {
    int result;
    const char* reason;
};

class PackFails : public ExitTest, public ::testing::WithParamInterface<PackFailure> {};

TEST_P(PackFails, packBatchFails_keepsTheStageAndSaysSo) {
    startStation(2);
    svc.shell.runResult = GetParam().result;
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();
    EXPECT_TRUE(program->ended());
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★BAC UP 失敗");
    EXPECT_EQ(box.style, ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground);
    EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(GetParam().reason))) << box.prompt.toStdString();
    // The reason on its own line, and the stage named as it lies in the work folder.
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("圧縮ファイル QSLIDSBK.zip を作れませんでした。\r（"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("作業フォルダの QSLS.bak / QSLI.bak / QSLD.bak は残します"))) << box.prompt.toStdString();
    for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"}) EXPECT_TRUE(present(kWork + stage)) << stage;
    EXPECT_TRUE(present(kWork + "JA1ZZZQSLD.bak"));
    EXPECT_FALSE(present(kApp + "JA1ZZZQSLD.dat"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, PackFails,
                         ::testing::Values(PackFailure{1, "終了コード 1"},
                                           PackFailure{plat::sys::Shell::kTimedOut, "終わりません"},
                                           PackFailure{plat::sys::Shell::kNotStarted, "起動できません"},
                                           PackFailure{0, "圧縮ファイルがありません"}));

// A stage copy that cannot be made (a folder in its place, as a work folder that cannot be
// written leaves the older stage) stops the backup before the batch: no "準備OK", nothing packed
// from the stage an earlier exit left, and the message names the copy that failed.
class StageCopyFails : public ExitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StageCopyFails, backupStopsBeforeTheBatch_namingTheFile) {
    startStation(2);
    for (const char* stage : {"QSLS.bak", "QSLI.bak", "QSLD.bak"}) makeFile(kWork + stage, "an earlier run's copy");
    const QString failing = QString::fromUtf8(GetParam());
    ASSERT_TRUE(QFile::remove(host(kWork + failing)));
    makeFolder(kWork + failing + "/blocker");
    packBatchMakesTheArchive();
    const size_t before = svc.dialogs.shown().size();
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();

    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(svc.shell.started.empty()) << "the pack batch was started";
    EXPECT_FALSE(present(kArchive));
    ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★BAC UP 失敗");
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\") + failing + QStringLiteral(" へ写せません")))
        << box.prompt.toStdString();
    // The between-run copies were made: the working files are put away as on every exit.
    EXPECT_EQ(contents(kWork + "JA1ZZZQSLD.bak"), logBytes(contacts(2)));
    EXPECT_FALSE(present(kApp + "JA1ZZZQSLD.dat"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, StageCopyFails, ::testing::Values("QSLS.bak", "QSLI.bak", "QSLD.bak"));

// A disk that fills while the log is staged: the stage an earlier exit left (its pack failed) is
// one set, and stays one, not this run's settings beside the earlier run's shorter log.
TEST_F(ExitTest, stageLogThatCannotBeWritten_leavesTheEarlierStageAsOneSet) {
    startStation(30);
    const QByteArray earlier[] = {"earlier settings", "earlier station file", logBytes(contacts(2))};
    const char* stage[] = {"QSLS.bak", "QSLI.bak", "QSLD.bak"};
    for (int i = 0; i < 3; ++i) makeFile(kWork + stage[i], earlier[i]);
    packBatchMakesTheArchive();
    for (int i = 0; i < 4; ++i) svc.dialogs.queueAnswer(ui::vbOK);
    {
        FileSizeLimit full(logBytes(contacts(30)).size() - 1);
        ASSERT_TRUE(full.active());
        clickExit();
    }
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(svc.shell.started.empty()) << "the pack batch was started";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(contents(kWork + stage[i]), earlier[i]) << stage[i];
    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★BAC UP 失敗");
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("前に作った組のまま"))) << box.prompt.toStdString();
}

TEST_F(ExitTest, archivePresent_noStageNoBatchNoMessage) {
    startStation();
    makeFile(kArchive, wholeArchive());
    const size_t boxes = svc.dialogs.shown().size();
    clickExit();
    EXPECT_EQ(svc.dialogs.shown().size(), boxes);
    EXPECT_TRUE(svc.shell.started.empty());
    EXPECT_FALSE(present(kWork + "QSLS.bak"));
    EXPECT_TRUE(present(kWork + "QSLSET.bak"));
    EXPECT_FALSE(present(kApp + "QSLSET.ini"));
}

// A working log cut short during the run replaces nothing at the exit; the box names as left
// as they are only the backups that are there (the start moved the between-run copies in).
struct BackupsThere {
    const char* what;
    bool archive, copies;
    const char* says;
    bool setAside = false;  // the archive lies where a pack set it aside and could not put it back
};

class WorkingLogNotWhole : public ExitTest, public ::testing::WithParamInterface<BackupsThere> {};

TEST_P(WorkingLogNotWhole, namesOnlyTheBackupsThatAreThere) {
    const BackupsThere& c = GetParam();
    startStation();
    if (c.archive && c.setAside) makeFolder(kArchive + "/taken");
    if (c.archive) makeFile(c.setAside ? kWork + "OLDQSLIDSBK.zip" : kArchive, wholeArchive());
    if (c.copies) makeFile(kWork + "QSLSET.bak", contents(kApp + "QSLSET.ini"));
    makeFile(kApp + "JA1ZZZQSLD.dat", logBytes(contacts(3)).chopped(10));
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();
    ASSERT_TRUE(titlesShown().contains(" ★作業ファイルが壊れています"));
    const QString prompt = svc.dialogs.shown().back().prompt;
    EXPECT_TRUE(prompt.contains(QString::fromUtf8(c.says))) << prompt.toStdString();
    EXPECT_EQ(prompt.contains("圧縮ファイルも") || prompt.contains("QSLIDSBK.zip "), c.archive) << prompt.toStdString();
    EXPECT_TRUE(present(kApp + "JA1ZZZQSLD.dat"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, WorkingLogNotWhole,
                         ::testing::Values(BackupsThere{"none", false, false, "保存された圧縮ファイルはまだありません"},
                                           BackupsThere{"archive", true, false, "今までの QSLIDSBK.zip はそのままです"},
                                           BackupsThere{"copies", false, true,
                                                        "作業フォルダの控えはそのままです。保存された圧縮ファイルはまだありません"},
                                           BackupsThere{"both", true, true, "QSLIDSBK.zip と作業フォルダの控えはそのままです"},
                                           BackupsThere{"setAside", true, true,
                                                        "今までの圧縮ファイルは C:\\Program Files (x86)\\QSLTMP\\OLDQSLIDSBK.zip "
                                                        "にあります。作業フォルダの控えはそのままです",
                                                        true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExitTest, anotherStationsWorkingFiles_stayInTheInstallFolder) {
    startStation();
    makeFile(kArchive, wholeArchive());
    makeFile(kApp + "JA9OLDQSLI.ini");
    makeFile(kApp + "JA9OLDQSLD.dat");
    clickExit();
    EXPECT_TRUE(present(kApp + "JA9OLDQSLI.ini"));
    EXPECT_TRUE(present(kApp + "JA9OLDQSLD.dat"));
    EXPECT_FALSE(present(kWork + "JA9OLDQSLD.bak"));
    EXPECT_FALSE(present(kApp + "JA1ZZZQSLD.dat"));
}

TEST_F(ExitTest, workFolderGone_keepsTheWorkingFilesAndSaysSo) {
    startStation();
    ASSERT_TRUE(QDir(host(kWork)).removeRecursively());
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(titlesShown().contains(" ★DATA 保存できません"));
    for (const char* name : {"QSLSET.ini", "JA1ZZZQSLI.ini", "JA1ZZZQSLD.dat"}) EXPECT_TRUE(present(kApp + name)) << name;
}

// A program settings file that cannot be written (a folder in its place): before anything else
// the exit says so, naming the file, and then goes on to its end.
TEST_F(ExitTest, settingsFileThatCannotBeWritten_isToldFirst_andTheProgramStillEnds) {
    startStation();
    makeFile(kArchive, wholeArchive());
    ASSERT_TRUE(QFile::remove(host(kApp + "QSLSET.ini")));
    makeFolder(kApp + "QSLSET.ini/blocker");
    const size_t before = svc.dialogs.shown().size();
    for (int i = 0; i < 3; ++i) svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();
    EXPECT_TRUE(program->ended());
    ASSERT_GT(svc.dialogs.shown().size(), before);
    const auto& told = svc.dialogs.shown()[before];
    EXPECT_EQ(told.title, " ★設定 保存できません");
    EXPECT_TRUE(told.prompt.startsWith(QStringLiteral("設定ファイル QSLSET.ini に書き込めませんでした。"))) << told.prompt.toStdString();
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kExitMark), "XX");
}

TEST_F(ExitTest, programSettingsNeverLoaded_areReadBeforeTheyAreWrittenWhole) {
    startStation(3, {{kListSize, "300"}});
    makeFile(kArchive, wholeArchive());
    M().sQSLSET.fill(QString());  // as a set-up leaves the table until the start button reads the file
    clickExit();
    const QString file = kWork + "QSLSET.bak";
    EXPECT_EQ(fileItem(file, kPrefix), "JA1ZZZ");
    EXPECT_EQ(fileItem(file, kListSize), "300");
    EXPECT_EQ(fileItem(file, kRecordTotal), "000003");
}

TEST_F(ExitTest, stationFileMissing_writesTheProgramSettingsOnlyAndEnds) {
    startStation();
    makeFile(kArchive, wholeArchive());
    QFile::remove(host(kApp + "JA1ZZZQSLI.ini"));
    // The click alone: a click's press writes the station file before it.
    program->runEvent([&] { form<Form1>().Command17.raiseClick(); });
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
    EXPECT_TRUE(present(kApp + "JA1ZZZQSLD.dat"));
    EXPECT_FALSE(present(kWork + "QSLSET.bak"));
}

// A log the exit cannot delete (marked read-only, as the user or another program leaves it): the
// deletes stop there with the station's files in the install folder, and the exit says which file
// and that the next start reads the station in place. That start (the mark taken off) opens the
// station without a question or an alarm, the log byte for byte; its exit leaves the station
// stopped as usual.
TEST_F(ExitTest, logThatCannotBeDeleted_isSaid_andTheNextStartReadsTheStationInPlace) {
    const QString name = "JA1ZZZQSLD.dat";
    startStation(3);
    makeFile(kArchive, wholeArchive());
    const QString held = kApp + name;
    QFile::setPermissions(host(held), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    svc.dialogs.queueAnswer(ui::vbOK);
    clickExit();
    QFile::setPermissions(host(held), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    EXPECT_TRUE(program->ended());
    ASSERT_FALSE(svc.dialogs.shown().empty());
    const auto& told = svc.dialogs.shown().back();
    EXPECT_EQ(told.title, " ★作業ファイル");
    EXPECT_EQ(told.prompt, "C:\\Program Files (x86)\\PLOVANE\\" + name +
                               " を削除できませんでした（読み取り専用か、ほかのプログラムが使っています）。\r"
                               "作業フォルダへの控えは済んでいます。設定ファイル QSLSET.ini をインストールフォルダに残しますので、"
                               "次の起動でこの局の DATA をそのまま読みます　Yes（OK) ");
    for (const char* file : {"QSLSET.ini", "JA1ZZZQSLI.ini", "JA1ZZZQSLD.dat"}) EXPECT_TRUE(present(kApp + file)) << file;
    EXPECT_EQ(contents(kWork + "JA1ZZZQSLD.bak"), logBytes(contacts(3)));

    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    const size_t before = svc.dialogs.shown().size();
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(svc.dialogs.shown().size(), before) << svc.dialogs.shown().back().prompt.toStdString();
    EXPECT_EQ(M().iRECCNT, 3);
    EXPECT_TRUE(form<Form1>().Frame3.Visible());
    EXPECT_EQ(contents(kApp + "JA1ZZZQSLD.dat"), logBytes(contacts(3)));
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", kPrefix), "JA1ZZZ");

    clickExit();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(svc.dialogs.shown().size(), before);
    EXPECT_TRUE(installFilesEndingIn(".ini").isEmpty());
    EXPECT_TRUE(installFilesEndingIn(".dat").isEmpty());
    EXPECT_EQ(contents(kWork + "JA1ZZZQSLD.bak"), logBytes(contacts(3)));
}

struct CountCase {
    int count;
    const char* listSize;
    const char* total;     // item 19
    const char* loadFrom;  // item 10
};

class ExitCounts : public ExitTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ExitCounts, programSettings_rangesFrom500Records_totalSixDigitsBelow) {
    const CountCase c = GetParam();
    startStation(c.count, {{kListSize, c.listSize}, {kLoadFrom, "7"}});
    makeFile(kArchive, wholeArchive());
    clickExit();
    const QString file = kWork + "QSLSET.bak";
    EXPECT_EQ(fileItem(file, kRecordTotal), c.total);
    EXPECT_EQ(fileItem(file, kLoadFrom), c.loadFrom);
    EXPECT_EQ(fileItem(file, kEraSetting), "令 和");
    EXPECT_EQ(fileItem(kWork + "JA1ZZZQSLI.bak", kRecordCount), " " + QString::number(c.count));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ExitCounts,
                         ::testing::Values(CountCase{499, "500", "000499", "7"}, CountCase{500, "500", " 500", " 0"},
                                           CountCase{500, "XXX", " 500", " 500"}));

TEST_F(ExitTest, stationItems_resetForTheNextStart) {
    startStation(3, {}, {{kF8Year, "1998"}, {kPickRec, "12"}});
    makeFile(kArchive, wholeArchive());
    clickExit();
    const QString file = kWork + "JA1ZZZQSLI.bak";
    EXPECT_EQ(fileItem(file, kF8Year), "2019");
    EXPECT_EQ(fileItem(file, kPickRec), "");
    EXPECT_EQ(fileItem(file, kLastCard), "1");
    EXPECT_EQ(fileItem(file, kDeletedCount), "0");
    EXPECT_EQ(fileItem(file, kBits), "64");
    EXPECT_EQ(fileItem(file, kVersionText), "Ver 5.00");
}

TEST_F(ExitTest, pressOnTheExitButton_storesTheWindowsPlaceFirst) {
    startStation(3, {}, {{kWindowTop, " 600"}, {kWindowLeft, " 900"}});
    Form1& f = form<Form1>();
    program->runEvent([&] { f.Move(1200, 450); });
    ASSERT_TRUE(input->mouseDown(f.Command17));
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kWindowTop), "450");
    EXPECT_EQ(fileItem(kApp + "JA1ZZZQSLI.ini", kWindowLeft), "1200");
}

TEST_F(ExitTest, nextStart_findsEverythingTheExitLeft) {
    std::vector<QslRec> records = contacts(4);
    records[1].NAME = QStringLiteral("*鈴木");
    stopStation(records);
    startAnswering(ui::vbYes);
    makeFile(kArchive, wholeArchive());
    clickExit();

    program = std::make_unique<plovane::Program>(svc.services());
    input = std::make_unique<ui::UserInput>(*program);
    startAnswering(ui::vbYes);
    EXPECT_EQ(svc.dialogs.shown().back().title, "     Mirelka ");
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(item(kDeletedList), "000002/");
    EXPECT_EQ(item(kLastCard), "000004");
    EXPECT_TRUE(form<Form1>().Frame3.Visible());
    EXPECT_TRUE(present(kApp + "JA1ZZZQSLD.dat"));
}

}  // namespace
