// Starts on damaged or unusual station files: every stop says which file is wrong and why, and
// leaves every file as it was; interrupted moves and restores are completed, never replaced by an
// empty log.
#include "station_drive.h"

#include "mainwin/form1.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/settings.h"

#include <QDirIterator>

#include <random>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

// Every file below the two folders with its bytes: what a start must leave unchanged.
using Snapshot = std::map<QString, QByteArray>;

class DamagedStartTest : public StationDrive {
protected:
    Snapshot snapshot() {
        Snapshot files;
        for (const QString& folder : {kApp, kWork}) {
            QDirIterator it(host(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files[path.mid(host(QString()).size())] = contents(path.mid(host(QString()).size()));
            }
        }
        return files;
    }
    // Settings lines as a file holds them: only the first `lines`, the last one cut after `cut` bytes.
    void cutFile(const QString& relative, int lines, int cut = -1) {
        QByteArray bytes = contents(relative);
        int at = 0;
        for (int i = 0; i < lines; ++i) at = int(bytes.indexOf("\r\n", at)) + 2;
        if (cut >= 0) at = int(bytes.lastIndexOf("\r\n", at - 3)) + 2 + cut;
        makeFile(relative, bytes.left(at));
    }
    const testing_support::MsgBoxRecord& lastBox() const { return svc.dialogs.shown().back(); }
    // The station file of the install folder with its item 10 counting `count` contacts, as a
    // station's archived files hold it beside their log.
    QByteArray stationFileCounting(int count) {
        QList<QByteArray> lines = contents(kApp + kCall + "QSLI.ini").split('\n');
        lines[9] = "\" " + QByteArray::number(count) + "\"\r";
        return lines.join('\n');
    }
};

struct DamageCase {
    const char* name;
    bool inPlace;  // the files lie in the install folder (the last run ended without the exit)
    std::map<int, QString> stationItems;
    int stationLines;  // the station file cut to this many lines (0: whole)
    int settingsLines;
    bool removeLog;
    const char* says;  // what the message names
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStationFiles : public DamagedStartTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStationFiles, startStopsWithTheFileNamed_andChangesNothing) {
    const DamageCase& c = GetParam();
    installArchiver();
    const QString folder = c.inPlace ? kApp : kWork;
    const QString settings = folder + (c.inPlace ? "QSLSET.ini" : "QSLSET.bak");
    const QString station = folder + kCall + (c.inPlace ? "QSLI.ini" : "QSLI.bak");
    const QString log = folder + kCall + (c.inPlace ? "QSLD.dat" : "QSLD.bak");
    if (c.inPlace) leaveStationRunning(contacts(3), {}, c.stationItems);
    else stopStation(contacts(3), {}, c.stationItems);
    if (c.stationLines) cutFile(station, c.stationLines);
    if (c.settingsLines) cutFile(settings, c.settingsLines);
    if (c.removeLog) QFile::remove(host(log));
    const Snapshot before = snapshot();

    svc.dialogs.queueAnswer(ui::vbOK);
    start();

    EXPECT_TRUE(program->ended());
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(lastBox().title, " ★DATA が合いません");
    EXPECT_TRUE(lastBox().prompt.contains(QString::fromUtf8(c.says))) << lastBox().prompt.toStdString();
    EXPECT_TRUE(lastBox().prompt.endsWith("ファイルは変更していません。起動を中止します　Yes（OK) "));
    EXPECT_EQ(snapshot(), before);
}

const QString kWinWork = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DamagedStationFiles,
    ::testing::Values(
        DamageCase{"noCall", false, {{17, ""}}, 0, 0, false, "JA1ZZZQSLI.bak の 17 行目にコールサインがありません"},
        DamageCase{"stationCutShort", false, {}, 120, 0, false, "JA1ZZZQSLI.bak が途中で切れています（120 行／200 行）"},
        DamageCase{"stationCutShortInPlace", true, {}, 16, 0, false, "JA1ZZZQSLI.ini が途中で切れています（16 行／200 行）"},
        DamageCase{"settingsCutShort", false, {}, 0, 12, false, "QSLSET.bak が途中で切れています（12 行／20 行）"},
        DamageCase{"logMissingInPlace", true, {}, 0, 0, true, "ログファイル C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat がありません"},
        DamageCase{"logMissing", false, {}, 0, 0, true, "ログファイル C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak がありません"}));

// The refusal names where copies lie to bring back: the between-run copies and the pack stage in
// the work folder (not the refused file itself), the archive and the earlier one a pack set
// aside, the dated folders beside it, the archive's dated copies, the newest first; with none
// the user is told so. An archive that cannot be unpacked is said to be damaged beside its name.
TEST_F(DamagedStartTest, refusal_namesWhereCopiesLie) {
    installArchiver();
    leaveStationRunning(contacts(3));
    QFile::remove(host(kApp + kCall + "QSLD.dat"));
    for (const QString& name : {QStringLiteral("QSLSET.bak"), kCall + "QSLI.bak", QStringLiteral("QSLD.bak")})
        makeFile(kWork + name);
    makeFile(kWork + "QSLIDSBK.zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));  // whole, holding nothing
    makeFile(kWork + "OLDQSLIDSBK.zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));  // set aside by a pack not finished
    makeFolder(QStringLiteral("Program Files (x86)/QSLTMP 2026-01-02/"));
    makeFolder(QStringLiteral("Program Files (x86)/QSLTMP 2026-03-04/"));
    makeFile(QStringLiteral("Program Files (x86)/2026-02-03QSLIDSBK.zip"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    const QString pf = QStringLiteral("C:\\Program Files (x86)\\");
    EXPECT_TRUE(lastBox().prompt.contains(
        "\r控えのある場所（戻すときはファイル名を合わせて下さい）：\r" + pf + "QSLTMP\\QSLSET.bak\r" + pf + "QSLTMP\\JA1ZZZQSLI.bak\r"
        + pf + "QSLTMP\\QSLD.bak\r" + pf + "QSLTMP\\QSLIDSBK.zip\r" + pf
        + "QSLTMP\\OLDQSLIDSBK.zip\r" + pf + "QSLTMP 2026-03-04\\\r" + pf
        + "QSLTMP 2026-01-02\\\r" + pf + "2026-02-03QSLIDSBK.zip は壊れています（1 バイトで、終わりの部分がありません（途中で切れています））\rファイルは変更していません。"))
        << lastBox().prompt.toStdString();
}

// The unprefixed station file and log an unpack left (a restore answered No) are named as copies
// only when they are this station's: another station's log brought back under this station's
// name would replace its contacts with another's.
class UnpackedStage : public DamagedStartTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnpackedStage, isNamedAmongTheCopies_onlyWhenItIsThisStations) {
    installArchiver();
    leaveStationRunning(contacts(3));
    QFile::remove(host(kApp + kCall + "QSLD.dat"));
    const QString pf = QStringLiteral("C:\\Program Files (x86)\\");
    const QString call = QString::fromUtf8(GetParam());
    std::array<QString, kStationItems + 1> station{};
    ASSERT_TRUE(readSettingsFile(pf + "PLOVANE\\" + kCall + "QSLI.ini", station, kStationItems));
    station[kOwnCall] = call;
    ASSERT_TRUE(writeSettingsFile(pf + "QSLTMP\\QSLI.bak", station, kStationItems));
    makeFile(kWork + "QSLD.bak", logBytes(contacts(5)));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    const bool own = call == kCall;
    EXPECT_EQ(lastBox().prompt.contains(pf + "QSLTMP\\QSLI.bak\r"), own) << lastBox().prompt.toStdString();
    EXPECT_EQ(lastBox().prompt.contains(pf + "QSLTMP\\QSLD.bak\r"), own) << lastBox().prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, UnpackedStage, ::testing::Values("JA1ZZZ", "JA2XYZ"));

// A work folder holding nothing but the refused files: no copy to name.
TEST_F(DamagedStartTest, refusal_withNoCopies_saysSo) {
    installArchiver();
    stopStation(contacts(3));
    QFile::remove(host(kWork + kCall + "QSLD.bak"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(lastBox().prompt.contains("がありません\r控えは見つかりません。\rファイルは変更していません。")) << lastBox().prompt.toStdString();
}

// A station file cut inside its last item (no closing quote, no line end) is cut short too.
TEST_F(DamagedStartTest, stationFileCutInsideItsLastItem_isRefused) {
    installArchiver();
    stopStation(contacts(2));
    const QString station = kWork + kCall + "QSLI.bak";
    QByteArray bytes = contents(station);
    bytes.chop(3);  // '"' CR LF of item 200
    makeFile(station, bytes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(lastBox().prompt.contains("JA1ZZZQSLI.bak が途中で切れています（199 行／200 行）")) << lastBox().prompt.toStdString();
    EXPECT_EQ(contents(station), bytes);
}

// The station file is found by the program settings' call: one whose own call was changed (as
// the card's own-call box of earlier versions did) takes the station's call back, says so and
// loads the whole log, in the work folder and in place alike.
class AnotherCallInStationFile : public DamagedStartTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnotherCallInStationFile, takesTheStationsCallBack_andLoads) {
    installArchiver();
    if (GetParam()) leaveStationRunning(contacts(3), {}, {{17, "JA9XXX"}});
    else stopStation(contacts(3), {}, {{17, "JA9XXX"}});
    svc.dialogs.queueAnswer(ui::vbYes);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(lastBox().title, " ★自局コールサイン");
    EXPECT_EQ(lastBox().prompt, "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini の 17 行目のコールサイン JA9XXX を、"
                                "ログと設定ファイルの名前のコールサイン JA1ZZZ に戻しました。　Yes（OK) ");
    EXPECT_EQ(M().iRECCNT, 3);
    EXPECT_EQ(M().sOWNCALL, kCall);
    EXPECT_EQ(fileItem(kApp + kCall + "QSLI.ini", 17), kCall);
    EXPECT_FALSE(present(kApp + "JA9XXXQSLD.dat"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, AnotherCallInStationFile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "inPlace" : "workFolder"; });

// A log without a whole record: the start asks, naming where copies lie, also when the station
// file counts no contact (an item left empty), as every copy and move refuses such a log. No ends
// the start with every file as it was; Yes starts on the empty log.
struct EmptyLogCase {
    int bytes;
    int answer;
    const char* count = " 5000";  // the station file's count item
};

class EmptyLogCounted : public DamagedStartTest, public ::testing::WithParamInterface<EmptyLogCase> {};

TEST_P(EmptyLogCounted, isAskedAbout_namingTheCopies) {
    installArchiver();
    leaveStationRunning({}, {}, {{10, GetParam().count}});
    makeFile(kApp + kCall + "QSLD.dat", QByteArray(GetParam().bytes, ' '));
    makeFile(kWork + kCall + "QSLD.bak", logBytes(contacts(3)));
    const Snapshot before = snapshot();
    svc.dialogs.queueAnswer(GetParam().answer);
    svc.dialogs.queueAnswer(ui::vbOK);  // a cut-off record, when there are bytes, is said after it
    start();
    ASSERT_FALSE(svc.dialogs.shown().empty());
    const testing_support::MsgBoxRecord& asked = svc.dialogs.shown().front();
    EXPECT_EQ(asked.title, " ★ログが空です");
    EXPECT_EQ(asked.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    const QString counted = QString::fromUtf8(GetParam().count).trimmed();
    EXPECT_TRUE(asked.prompt.startsWith(QStringLiteral("ログファイル C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat に交信の記録がありません（%1 バイト）。%2\r")
                                            .arg(GetParam().bytes)
                                            .arg(counted.isEmpty() ? QString() : QStringLiteral("設定では %1 件の交信があります。").arg(counted))))
        << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains("C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak")) << asked.prompt.toStdString();
    if (GetParam().answer == ui::vbNo) {
        EXPECT_TRUE(program->ended());
        EXPECT_EQ(snapshot(), before);
    } else {
        EXPECT_FALSE(program->ended());
        EXPECT_EQ(M().iRECCNT, 1);
        EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), logBytes(contacts(3)));
    }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, EmptyLogCounted,
                         ::testing::Values(EmptyLogCase{0, ui::vbNo}, EmptyLogCase{150, ui::vbNo}, EmptyLogCase{0, ui::vbYes},
                                           EmptyLogCase{0, ui::vbNo, ""}, EmptyLogCase{150, ui::vbNo, ""}),
                         [](const auto& info) {
                             const EmptyLogCase& c = info.param;
                             return std::string(*c.count ? "counted_" : "countEmpty_") + std::to_string(c.bytes) + "bytes_"
                                    + (c.answer == ui::vbYes ? "yes" : "no");
                         });

// A station file padded to a longer field keeps naming the same files: the start goes on.
TEST_F(DamagedStartTest, stationCallPaddedToThirteen_namesTheSameFiles_andLoads) {
    installArchiver();
    stopStation(contacts(2), {{1, "JA1ZZ"}}, {{17, "JA1ZZ        "}});
    for (const char* base : {"QSLI.bak", "QSLD.bak"}) QFile::rename(host(kWork + kCall + base), host(kWork + "JA1ZZ" + base));
    for (const QString& base : stationPictureBases()) QFile::rename(host(kWork + kCall + base), host(kWork + "JA1ZZ" + base));
    startAnswering(ui::vbYes);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_EQ(M().sQSLIFILE, "JA1ZZQSLI.ini");
    EXPECT_EQ(M().sQSLDFILE, "JA1ZZQSLD.dat");
}

// The exit removes the settings file last and the hand-off moves it out last, so a crash part
// way leaves it in the install folder: the next start brings back what was moved out already.
TEST_F(DamagedStartTest, settingsInPlace_logAndStationOnlyInTheWorkFolder_areBroughtBackAndLoaded) {
    installArchiver();
    leaveStationRunning(contacts(4));
    for (const char* base : {"QSLI", "QSLD"}) {
        const QString ext = base == QByteArrayView("QSLI") ? ".ini" : ".dat";
        QFile::rename(host(kApp + kCall + base + ext), host(kWork + kCall + base + ".bak"));
    }
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(svc.dialogs.shown().empty());
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(contacts(4)));
    EXPECT_FALSE(present(kWork + kCall + "QSLD.bak"));
}

// An older between-run copy beside the working file (a pack made it) is not taken.
TEST_F(DamagedStartTest, settingsInPlace_workingLogBesideAnOlderCopy_theWorkingOneIsLoaded) {
    installArchiver();
    leaveStationRunning(contacts(4));
    makeFile(kWork + kCall + "QSLD.bak", logBytes(contacts(2)));
    start();
    EXPECT_EQ(M().iRECCNT, 4);
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), logBytes(contacts(2)));
}

// Both the working log and a copy in the work folder on a normal start: which one is newer cannot
// be told, so nothing is moved and the user is told of both.
TEST_F(DamagedStartTest, normalStart_logInBothFolders_movesNothingAndNamesBoth) {
    installArchiver();
    stopStation(contacts(2));
    makeFile(kApp + kCall + "QSLD.dat", logBytes(contacts(3)));
    const Snapshot before = snapshot();
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_TRUE(lastBox().prompt.contains("JA1ZZZQSLD.bak と C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat の両方があり"))
        << lastBox().prompt.toStdString();
    EXPECT_EQ(snapshot(), before);
}

// The same log in both folders, byte for byte (an exit that copied it and could not delete it left
// it so): no question which is newer, the start takes the station and loads that log; the copy
// stays in the work folder as the between-run copy it is.
TEST_F(DamagedStartTest, normalStart_sameLogInBothFolders_isNoConflict) {
    installArchiver();
    stopStation(contacts(3));
    makeFile(kApp + kCall + "QSLD.dat", logBytes(contacts(3)));
    svc.dialogs.queueAnswer(ui::vbYes);
    start();
    EXPECT_FALSE(program->ended()) << lastBox().prompt.toStdString();
    EXPECT_EQ(lastBox().title, "     Mirelka ");
    EXPECT_EQ(M().iRECCNT, 3);
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(contacts(3)));
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), logBytes(contacts(3)));
}

// A move that fails part way (here the log's place is taken by a folder) puts the moved files
// back and says which move failed: the next start finds the files where they were.
TEST_F(DamagedStartTest, moveFailsPartWay_putsTheMovedFilesBack_andSaysWhich) {
    installArchiver();
    stopStation(contacts(2));
    makeFolder(kApp + kCall + "QSLD.dat");
    const Snapshot before = snapshot();
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(lastBox().title, " ★起動できません");
    EXPECT_TRUE(lastBox().prompt.startsWith(kWinWork + "JA1ZZZQSLD.bak を C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLD.dat へ移せません"))
        << lastBox().prompt.toStdString();
    EXPECT_EQ(snapshot(), before);
}

// A work folder the program may not write: the first move fails, is said, and nothing changes.
// (An administrator writes into any folder, so this runs only as an ordinary user.)
TEST_F(DamagedStartTest, workFolderReadOnly_startSaysSo_andChangesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the administrator";
    installArchiver();
    stopStation(contacts(2));
    const Snapshot before = snapshot();
    QFile::setPermissions(host(kWork), QFile::ReadOwner | QFile::ExeOwner);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    QFile::setPermissions(host(kWork), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(lastBox().title, " ★起動できません");
    EXPECT_EQ(snapshot(), before);
}

// A restore interrupted after its switch was recorded: the next start completes it, so the
// restored files are the working files and the replaced ones lie in the dated folder.
TEST_F(DamagedStartTest, restoreRecordedAndInterrupted_isCompletedByTheNextStart) {
    installArchiver();
    leaveStationRunning(contacts(5));
    const QString staging = kWork + "QSLRESTORE/";
    const QString kept = "Program Files (x86)/QSLTMP 2024-05-01/";
    makeFolder(kept);
    makeFile(staging + "QSLSET.ini", contents(kApp + "QSLSET.ini"));
    makeFile(staging + kCall + "QSLI.ini", stationFileCounting(2));
    makeFile(staging + kCall + "QSLD.dat", logBytes(contacts(2)));
    const QString winApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    const QString winKept = QStringLiteral("C:\\Program Files (x86)\\QSLTMP 2024-05-01\\");
    const QString winStaging = kWinWork + "QSLRESTORE\\";
    QString record;
    for (const QString& name : {QStringLiteral("QSLSET.ini"), kCall + "QSLI.ini", kCall + "QSLD.dat"})
        record += winApp + name + '\t' + winKept + name + "\r\n";
    for (const QString& name : {QStringLiteral("QSLSET.ini"), kCall + "QSLI.ini", kCall + "QSLD.dat"})
        record += winStaging + name + '\t' + winApp + name + "\r\n";
    makeFile(staging + "switch.txt", record.toUtf8());
    // The crash came after the first two moves.
    const QByteArray oldLog = contents(kApp + kCall + "QSLD.dat");
    QFile::rename(host(kApp + "QSLSET.ini"), host(kept + "QSLSET.ini"));
    QFile::rename(host(kApp + kCall + "QSLI.ini"), host(kept + kCall + "QSLI.ini"));

    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    // The user learns that the restore he asked for stands, and where the replaced log lies.
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "前回途中で止まった保存DATAの戻しを終えました。それまでの DATA（ログ 5 件）は次のフォルダへ移してあります：\r"
                                                 + winKept + "\r削除はしていません　Yes（OK) ");
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(contacts(2)));
    EXPECT_EQ(contents(kept + kCall + "QSLD.dat"), oldLog);
    EXPECT_FALSE(present(staging));
}

// A crash after the last move, before the record was removed: every working name holds its
// restored file again, which is not taken for a move still to make.
TEST_F(DamagedStartTest, restoreRecordedWithEveryMoveMade_startsOnTheRestoredFiles) {
    installArchiver();
    leaveStationRunning(contacts(5));
    const QString kept = "Program Files (x86)/QSLTMP 2024-05-01/";
    makeFolder(kept);
    const QString winApp = QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\");
    const QString winKept = QStringLiteral("C:\\Program Files (x86)\\QSLTMP 2024-05-01\\");
    const QString winStaging = kWinWork + "QSLRESTORE\\";
    QString record;
    const QStringList names = {QStringLiteral("QSLSET.ini"), kCall + "QSLI.ini", kCall + "QSLD.dat"};
    for (const QString& name : names) record += winApp + name + '\t' + winKept + name + "\r\n";
    for (const QString& name : names) record += winStaging + name + '\t' + winApp + name + "\r\n";
    makeFile(kWork + "QSLRESTORE/switch.txt", record.toUtf8());
    for (const QString& name : names) makeFile(kept + name, contents(kApp + name));
    makeFile(kApp + kCall + "QSLI.ini", stationFileCounting(2));
    makeFile(kApp + kCall + "QSLD.dat", logBytes(contacts(2)));

    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    // No fault is told: only that the restore stands, and where the replaced log lies.
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown().back().prompt, "前回途中で止まった保存DATAの戻しを終えました。それまでの DATA（ログ 5 件）は次のフォルダへ移してあります：\r"
                                                 + winKept + "\r削除はしていません　Yes（OK) ");
    EXPECT_EQ(M().iRECCNT, 2);
    EXPECT_EQ(contents(kept + kCall + "QSLD.dat"), logBytes(contacts(5)));
    EXPECT_FALSE(present(kWork + "QSLRESTORE"));
}

// Staged files without a record: the crash came before the switch, so the staging is dropped and
// the working files are loaded as they were.
TEST_F(DamagedStartTest, restoreStagedButNotRecorded_isRolledBack) {
    installArchiver();
    leaveStationRunning(contacts(5));
    makeFile(kWork + "QSLRESTORE/QSLSET.ini", contents(kApp + "QSLSET.ini"));
    makeFile(kWork + "QSLRESTORE/" + kCall + "QSLD.dat", logBytes(contacts(2)));
    start();
    EXPECT_EQ(M().iRECCNT, 5);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(contacts(5)));
    EXPECT_FALSE(present(kWork + "QSLRESTORE"));
}

}  // namespace

namespace {

// A last record cut off by a crash or a full disk: said at the start, its bytes kept in a side
// file, the log read (and later written) without them.
TEST_F(DamagedStartTest, logWithACutOffLastRecord_isSaid_andTheStrayBytesAreKept) {
    installArchiver();
    leaveStationRunning(contacts(10));
    const QByteArray stray = logBytes(contacts(11)).mid(10 * 203, 50);
    makeFile(kApp + kCall + "QSLD.dat", logBytes(contacts(10)) + stray);
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(lastBox().title, " ★ログの最後が欠けています");
    EXPECT_TRUE(lastBox().prompt.contains("（50 バイト）")) << lastBox().prompt.toStdString();
    EXPECT_TRUE(lastBox().prompt.contains("JA1ZZZQSLD.dat.cut")) << lastBox().prompt.toStdString();
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat.cut"), stray);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(contacts(10)));
    EXPECT_EQ(M().iRECCNT, 10);
}

}  // namespace

namespace {

// A log that cannot be what the station file counts is named before any file moves: all zero
// bytes (what some file systems leave after a crash), random bytes, or cut at a record boundary.
// No ends the start with every file byte for byte as it was; Yes starts on the log as it is.
struct LogDamageCase {
    const char* name;
    bool inPlace;
    int answer;
    const char* title;
    const char* says;
};

void PrintTo(const LogDamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedLog : public DamagedStartTest, public ::testing::WithParamInterface<LogDamageCase> {
protected:
    // The station's 50 contacts, their log damaged as the case names.
    QByteArray damagedLog() const {
        const std::string name = GetParam().name;
        if (name.starts_with("zero")) return QByteArray(50 * 203, '\0');
        if (name.starts_with("ff")) return QByteArray(50 * 203, '\xFF');  // erased flash
        if (name.starts_with("converted")) {
            std::vector<plovane::QslRec> converted = contacts(40);
            for (plovane::QslRec& r : converted) r.CARDNO = QStringLiteral("THMDNo");
            return logBytes(converted);
        }
        if (name.starts_with("random")) {
            std::mt19937 random(50);
            QByteArray bytes(50 * 203, Qt::Uninitialized);
            for (char& b : bytes) b = char(random() & 0xFF);
            return bytes;
        }
        return logBytes(contacts(40));  // cut at a record boundary
    }
};

TEST_P(DamagedLog, isNamedBeforeAnythingMoves) {
    const LogDamageCase& c = GetParam();
    installArchiver();
    if (c.inPlace) leaveStationRunning(contacts(50));
    else stopStation(contacts(50));
    const QString log = c.inPlace ? kApp + kCall + "QSLD.dat" : kWork + kCall + "QSLD.bak";
    makeFile(log, damagedLog());
    const Snapshot before = snapshot();
    svc.dialogs.queueAnswer(c.answer);
    svc.dialogs.queueAnswer(ui::vbYes);  // the start question that follows a Yes
    start();
    ASSERT_FALSE(svc.dialogs.shown().empty());
    const testing_support::MsgBoxRecord& asked = svc.dialogs.shown().front();
    EXPECT_EQ(asked.title, QString::fromUtf8(c.title));
    EXPECT_EQ(asked.style, ui::vbYesNo + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    const QString winLog = QStringLiteral("C:\\") + QString(log).replace(u'/', u'\\');
    EXPECT_TRUE(asked.prompt.startsWith("ログファイル " + winLog)) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(QString::fromUtf8(c.says))) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.endsWith("このログのまま起動しますか？（いいえ：起動を中止し、ファイルはそのままにします） はい(Y) / いいえ(N) "));
    if (c.answer == ui::vbNo) {
        EXPECT_TRUE(program->ended());
        EXPECT_EQ(snapshot(), before);
    } else {
        EXPECT_FALSE(program->ended());
        EXPECT_EQ(M().iRECCNT, damagedLog().size() / 203);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DamagedLog,
    ::testing::Values(
        LogDamageCase{"zeroFilled", false, ui::vbNo, " ★ログが壊れています", "は 10150 バイトがすべて 0 で、交信の記録として読めるものがありません。"},
        LogDamageCase{"zeroFilledInPlace", true, ui::vbNo, " ★ログが壊れています", "がすべて 0 で"},
        LogDamageCase{"zeroFilledStartedOn", true, ui::vbYes, " ★ログが壊れています", "がすべて 0 で"},
        LogDamageCase{"randomBytes", false, ui::vbNo, " ★ログが壊れています", "の 50 件の記録のうち"},
        LogDamageCase{"cutAtARecordBoundary", false, ui::vbNo, " ★ログの記録が足りません",
                      "には 40 件の記録しかありません（8120 バイト）。設定では 50 件の交信があります。"},
        LogDamageCase{"ffFilled", false, ui::vbNo, " ★ログが壊れています", "の 50 件の記録のうち 50 件が、交信の記録として読めません（最初は 1 件目の"},
        LogDamageCase{"ffFilledInPlace", true, ui::vbNo, " ★ログが壊れています", "の 50 件の記録のうち 50 件が"},
        LogDamageCase{"convertedCutAtARecordBoundary", false, ui::vbNo, " ★ログの記録が足りません", "には 40 件の記録しかありません"},
        LogDamageCase{"convertedCutAtARecordBoundaryInPlace", true, ui::vbNo, " ★ログの記録が足りません", "には 40 件の記録しかありません"},
        LogDamageCase{"cutAtARecordBoundaryInPlace", true, ui::vbNo, " ★ログの記録が足りません", "には 40 件の記録しかありません"},
        LogDamageCase{"cutAtARecordBoundaryStartedOn", false, ui::vbYes, " ★ログの記録が足りません", "には 40 件の記録しかありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// A converted log is compared with its station file's count as every log is: the converter
// writes the count of the contacts it converted, and a converted log holding fewer than counted
// (cut at a record's end) is asked about.
TEST_F(DamagedStartTest, convertedLogOfTheCountedContacts_isNotAskedAbout) {
    installArchiver();
    stopStation(contacts(2));
    std::vector<QslRec> converted = contacts(2);
    for (QslRec& r : converted) r.CARDNO = QStringLiteral("THMDNo");
    makeFile(kWork + kCall + "QSLD.bak", logBytes(converted));
    startAnswering(ui::vbYes);
    EXPECT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(M().iRECCNT, 2);
}

// A last record cut off is said on its own (its side file keeps it) and counts as the record it was.
TEST_F(DamagedStartTest, cutOffLastRecordOfTheCountedOnes_isSaidOnce) {
    installArchiver();
    leaveStationRunning(contacts(11));
    makeFile(kApp + kCall + "QSLD.dat", logBytes(contacts(11)).left(10 * 203 + 50));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(lastBox().title, " ★ログの最後が欠けています");
    EXPECT_EQ(M().iRECCNT, 10);
}

}  // namespace
