// The backup window beside the contact editor: opening and closing it, the pack into the archive
// and the restore from it, with the batches as the install set's scripts behave.
#include "station_drive.h"

#include "editor/form15.h"
#include "lifecycle/form18.h"
#include "lifecycle/restoreswitch.h"
#include "store/items.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "store/logtables.h"
#include "store/settings.h"

#include "rename_refusal.h"

#include <QDir>
#include <QFile>

#include <optional>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

const QString kArchive = kWork + "QSLIDSBK.zip";
const QString kDated = QStringLiteral("Program Files (x86)/2024-05-01QSLIDSBK.zip");
const QString kKept = QStringLiteral("Program Files (x86)/QSLTMP 2024-05-01/");
const QStringList kStage = {kWork + "QSLS.bak", kWork + "QSLI.bak", kWork + "QSLD.bak"};

// A whole archive of no entries, told apart by its comment.
QByteArray zip(const QByteArray& comment) {
    QByteArray end("PK\x05\x06", 4);
    end.append(16, '\0');
    end.append(char(comment.size() & 0xFF)).append(char(comment.size() >> 8));
    return end + comment;
}

class BackupTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        startStopped(contacts(3));
    }
    Form18& window() { return form<Form18>(); }
    void toggle() {
        program->runEvent([&] { lifecycle::toggleBackupWindow(*program); });
    }
    QString lastPrompt() const { return svc.dialogs.shown().back().prompt; }
    QString lastTitle() const { return svc.dialogs.shown().back().title; }
    void answer(std::initializer_list<int> answers) {
        for (int a : answers) svc.dialogs.queueAnswer(a);
    }
    // The pack batch as it works: what it finds staged is packed into the archive.
    QByteArray packedLog;
    void packBatchWorks() {
        svc.shell.onRun = [this](const testing_support::StartedProgram&) {
            packedLog = contents(kWork + "QSLD.bak");
            makeFile(kArchive, zip("PK new"));
            return 0;
        };
    }
    // The unpack batch as it works: the archive's three files laid down in the work folder.
    void unpackBatchGives(const std::vector<QslRec>& records, const QString& call = kCall,
                          const QString& listSize = "500") {
        unpackBatchGivesLog(logBytes(records), records.size(), call, listSize);
    }
    // The same with the log's bytes as the archive holds them, the settings counting `counted`.
    void unpackBatchGivesLog(const QByteArray& log, size_t counted, const QString& call = kCall,
                             const QString& listSize = "500") {
        svc.shell.onRun = [=, this](const testing_support::StartedProgram&) {
            const QString win = QStringLiteral("C:\\Program Files (x86)\\QSLTMP\\");
            std::array<QString, 21> program{};
            std::array<QString, 201> station{};
            readSettingsFile(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini"), program, 20);
            readSettingsFile(QStringLiteral("C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini"), station, 200);
            program[1] = call;
            program[5] = listSize;
            station[10] = u' ' + QString::number(counted);
            station[150] = "copied";
            writeSettingsFile(win + "QSLSET.bak", program, 20);
            writeSettingsFile(win + "QSLI.bak", station, 200);
            makeFile(kWork + "QSLD.bak", log);
            return 0;
        };
    }
    std::vector<QslRec> twoRestored() {
        std::vector<QslRec> records = {contact(7), contact(8)};
        records[0].RST = "599599";
        records[1].RST = "59 59 ";
        return records;
    }
};

TEST_F(BackupTest, opens_besideTheEditorInBackupMode_andClosesOnTheSecondClick) {
    const Form15& editor = form<Form15>();
    toggle();
    ASSERT_TRUE(window().Visible());
    EXPECT_EQ(window().Left(), editor.Left() + editor.Width());
    EXPECT_EQ(window().Top(), editor.Top());
    EXPECT_EQ(window().Width(), 2295);
    EXPECT_EQ(window().Height(), 1640);
    EXPECT_EQ(window().Command1.Caption(), "QSL圧縮");
    EXPECT_EQ(window().Command2.Caption(), "QSL解凍");
    EXPECT_FALSE(window().Command3.Visible());
    EXPECT_FALSE(window().Command4.Visible());
    EXPECT_EQ(program->focused(), &window().Command1);
    EXPECT_EQ(M().sSORTST, "OFF");
    toggle();
    EXPECT_FALSE(program->isLoaded("Form18"));
}

TEST_F(BackupTest, eitherClick_makesTodaysDatedCopy_replacingOneOfTheSameDay_andRemovesTheStage) {
    makeFile(kArchive, zip("PK 1"));
    makeFile(kDated, "PK earlier today");
    for (const QString& stage : kStage) makeFile(stage);
    toggle();
    EXPECT_EQ(contents(kDated), zip("PK 1"));
    for (const QString& stage : kStage) EXPECT_FALSE(present(stage));
    makeFile(kArchive, zip("PK 2"));
    M().sSORTST = "SOT";
    toggle();
    EXPECT_EQ(contents(kDated), zip("PK 2"));
    EXPECT_EQ(M().sSORTST, "SOT") << "a sort confirmed stands";
}

// An archive cut short (a pack on a full disk, a kill) never replaces the day's good copy, by the
// button's click or by the pack; the user is told which file is damaged and that the copy stays.
TEST_F(BackupTest, damagedArchive_neverReplacesTodaysCopy_andIsSaid) {
    const QByteArray whole = zip("PK earlier today");
    QByteArray withEntry("PK\x03\x04 entry", 10);
    withEntry += QByteArray("PK\x01\x02 dir", 8);
    QByteArray end("PK\x05\x06", 4);
    end.append(8, '\0');
    end.append(char(8)).append(3, '\0').append(char(10)).append(3, '\0').append(2, '\0');
    const struct { const char* what; QByteArray bytes; } damaged[] = {
        {"empty", QByteArray()},
        {"cut before its end record", (withEntry + end).left(20)},
        {"cut inside its end record", (withEntry + end).chopped(3)},
        {"zero-filled", QByteArray(4096, '\0')},
        {"end record naming a directory past it", QByteArray("PK\x03\x04", 4) + end},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        makeFile(kArchive, c.bytes);
        makeFile(kDated, whole);
        const size_t before = svc.dialogs.shown().size();
        answer({ui::vbOK});
        toggle();
        EXPECT_EQ(contents(kDated), whole);
        ASSERT_EQ(svc.dialogs.shown().size(), before + 1);
        EXPECT_EQ(lastTitle(), " ★ DATA 控え");
        EXPECT_TRUE(lastPrompt().startsWith("圧縮ファイル C:\\Program Files (x86)\\QSLTMP\\QSLIDSBK.zip は壊れています（"))
            << lastPrompt().toStdString();
        EXPECT_TRUE(lastPrompt().contains("C:\\Program Files (x86)\\2024-05-01QSLIDSBK.zip")) << lastPrompt().toStdString();
        answer({ui::vbOK});  // closing the window tries the copy again
        toggle();
        EXPECT_EQ(contents(kDated), whole);
    }
    // The whole archive after its entries and directory is copied.
    makeFile(kArchive, withEntry + end);
    toggle();
    EXPECT_EQ(contents(kDated), withEntry + end);
    toggle();

    // The pack's archive, left empty by the batch: the pack fails, the day's copy stays.
    svc.shell.onRun = [this](const testing_support::StartedProgram&) {
        makeFile(kArchive, QByteArray());
        return 0;
    };
    toggle();
    answer({ui::vbYes, ui::vbOK});
    ASSERT_TRUE(input->click(window().Command1));
    EXPECT_EQ(lastTitle(), " ★BAC UP 失敗");
    EXPECT_TRUE(lastPrompt().contains("0 バイトです")) << lastPrompt().toStdString();
    EXPECT_EQ(contents(kDated), withEntry + end);
}

// Today's dated copy that cannot be made (a folder in its place) is said, naming it, by the
// button's click and by the pack alike; the archive in the work folder stays as it is.
TEST_F(BackupTest, datedCopyThatCannotBeMade_isSaidByTheClickAndByThePack) {
    makeFile(kArchive, zip("PK 1"));
    makeFolder(kDated + "/blocker");
    answer({ui::vbOK});
    toggle();
    EXPECT_EQ(lastTitle(), " ★ DATA 控え");
    EXPECT_TRUE(lastPrompt().contains("C:\\Program Files (x86)\\2024-05-01QSLIDSBK.zip")) << lastPrompt().toStdString();
    EXPECT_EQ(contents(kArchive), zip("PK 1"));

    packBatchWorks();
    const size_t before = svc.dialogs.shown().size();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    ASSERT_TRUE(input->click(window().Command1));
    ASSERT_EQ(svc.dialogs.shown().size(), before + 3);
    EXPECT_EQ(lastTitle(), " ★ DATA 控え");
    EXPECT_EQ(contents(kArchive), zip("PK new"));
}

TEST_F(BackupTest, archiverMissing_offersItsInstallBatch) {
    ASSERT_TRUE(QFile::remove(host("Program Files (x86)/7-Zip/7z.exe")));
    answer({ui::vbOK});
    toggle();
    EXPECT_EQ(lastTitle(), " ★ 圧縮/解凍ソフトウェア ★ ");
    EXPECT_EQ(lastPrompt(), "ソフトウェアのインストール　Yes（OK) ");
    ASSERT_FALSE(svc.shell.started.empty());
    EXPECT_EQ(svc.shell.started.back().path, "C:\\Program Files (x86)\\PLOVANE\\Q7ZIP64.bat");
    EXPECT_EQ(svc.shell.started.back().windowStyle, plat::sys::vbMinimizedFocus);
}

TEST_F(BackupTest, pack_stagesTheTrio_packsIt_keepsTheDatedCopyAndTheBetweenRunCopies) {
    packBatchWorks();
    toggle();
    answer({ui::vbYes, ui::vbYes});
    ASSERT_TRUE(input->click(window().Command1));

    const auto& shown = svc.dialogs.shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].title, QString(15, u' ') + " >>> DataをBacUP圧縮保存します？<<<");
    EXPECT_EQ(shown[shown.size() - 2].prompt, " Dataを圧縮保存しますか？ はい(Y) / いいえ(N) ");
    EXPECT_EQ(lastTitle(), QString(10, u' ') + " >>> DataをBacUP準備OKです？<<<");
    EXPECT_EQ(lastPrompt(), " Dataを圧縮保存？ ( OK ) ");
    EXPECT_EQ(packedLog, contents(kApp + kCall + "QSLD.dat"));
    EXPECT_EQ(svc.shell.started.back().path, "C:\\Program Files (x86)\\PLOVANE\\QSLDIBK64.bat");
    EXPECT_EQ(contents(kDated), zip("PK new"));
    for (const QString& stage : kStage) EXPECT_FALSE(present(stage)) << stage.toStdString();
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini"));
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), contents(kApp + kCall + "QSLD.dat"));
    EXPECT_FALSE(program->isLoaded("Form18"));
    EXPECT_EQ(M().sMODE2, "List8");
    EXPECT_TRUE(form<Form8>().Enabled());
    EXPECT_TRUE(form<Form15>().Enabled());
}

TEST_F(BackupTest, pack_noAfterTheBatch_removesTheStage_andKeepsTheCopiesAsTheyWere) {
    packBatchWorks();
    toggle();
    answer({ui::vbYes, ui::vbNo});
    input->click(window().Command1);
    for (const QString& stage : kStage) EXPECT_FALSE(present(stage));
    EXPECT_FALSE(present(kDated));
    EXPECT_FALSE(present(kWork + "QSLSET.bak"));
}

TEST_F(BackupTest, pack_batchFails_saysSo_keepsTheOldArchive_andRemovesTheStage) {
    makeFile(kArchive, zip("PK old"));
    svc.shell.runResult = 1;
    toggle();
    answer({ui::vbYes, ui::vbOK});
    input->click(window().Command1);
    EXPECT_EQ(lastTitle(), " ★BAC UP 失敗");
    EXPECT_TRUE(lastPrompt().contains("圧縮バッチの終了コード 1"));
    EXPECT_EQ(contents(kArchive), zip("PK old"));
    for (const QString& stage : kStage) EXPECT_FALSE(present(stage));
    EXPECT_FALSE(program->isLoaded("Form18"));
}

// A pack that fails names as kept only the backups that are there: with no archive before it,
// none is said to stay, and the between-run copies (moved in by the start) are not claimed.
TEST_F(BackupTest, pack_failing_saysOnlyThatTheBackupsThereStay) {
    const QString log = kApp + kCall + "QSLD.dat";
    const QByteArray whole = contents(log);
    const struct { const char* what; bool archive; bool cutLog; const char* says; } cases[] = {
        {"batch fails, no archive before", false, false, "保存された圧縮ファイルはまだありません"},
        {"batch fails over an archive", true, false, "今までの QSLIDSBK.zip はそのままです"},
        {"working log cut, no archive before", false, true, "保存された圧縮ファイルはまだありません"},
        {"working log cut, an archive", true, true, "今までの QSLIDSBK.zip はそのままです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.archive) makeFile(kArchive, zip("PK old"));
        else QFile::remove(host(kArchive));
        makeFile(log, c.cutLog ? whole.chopped(10) : whole);
        svc.shell.runResult = 1;
        toggle();
        answer({ui::vbYes, ui::vbOK});
        ASSERT_TRUE(input->click(window().Command1));
        const QString prompt = lastPrompt();
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(c.says))) << prompt.toStdString();
        EXPECT_EQ(prompt.contains("QSLIDSBK.zip はそのまま") || prompt.contains("QSLIDSBK.zip と"), c.archive) << prompt.toStdString();
        EXPECT_FALSE(prompt.contains("控えはそのまま")) << prompt.toStdString();
        EXPECT_EQ(present(kArchive), c.archive);
    }
}

// A batch that ends well without making a whole archive of this pack (it wrote nothing, or left
// a cut file) is a failed pack: said so, the earlier archive whole in its place, nothing asked.
TEST_F(BackupTest, pack_batchEndingWellWithoutANewWholeArchive_isAFailure_andTheOldArchiveStays) {
    const struct { const char* what; std::optional<QByteArray> left; const char* reason; } cases[] = {
        {"nothing written", std::nullopt, "圧縮ファイルがありません"},
        {"an empty file", QByteArray(), "0 バイトです"},
        {"a cut archive", zip("PK cut").chopped(4), "終わりの部分がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(kArchive, zip("PK old"));
        svc.shell.onRun = [&](const testing_support::StartedProgram&) {
            if (c.left) makeFile(kArchive, *c.left);
            return 0;
        };
        toggle();
        const QByteArray settingsCopy = contents(kWork + "QSLSET.bak");
        answer({ui::vbYes, ui::vbOK});
        ASSERT_TRUE(input->click(window().Command1));
        EXPECT_EQ(lastTitle(), " ★BAC UP 失敗");
        EXPECT_TRUE(lastPrompt().contains(QString::fromUtf8(c.reason))) << lastPrompt().toStdString();
        EXPECT_EQ(contents(kArchive), zip("PK old"));
        EXPECT_EQ(contents(kWork + "QSLSET.bak"), settingsCopy);
        EXPECT_FALSE(program->isLoaded("Form18"));
    }
}

// A pack that makes no archive over a cut one puts the cut one back and says it is damaged: the
// failure's "it stays" is no backup to rely on.
TEST_F(BackupTest, pack_failingOverACutArchive_saysTheArchiveInPlaceIsDamaged) {
    const QByteArray cut = zip("PK cut").chopped(4);
    makeFile(kArchive, cut);
    answer({ui::vbOK});  // the opening says the day's copy is not made from it
    toggle();
    answer({ui::vbYes, ui::vbOK});
    ASSERT_TRUE(input->click(window().Command1));
    EXPECT_EQ(lastTitle(), " ★BAC UP 失敗");
    EXPECT_TRUE(lastPrompt().contains("今までの QSLIDSBK.zip も壊れています（")) << lastPrompt().toStdString();
    EXPECT_EQ(contents(kArchive), cut);
}

// An earlier archive that lies set aside and cannot go back (its name taken) is a backup: a pack
// that fails, by its batch or by a working file not whole, says where it lies, never that there is
// none, and leaves it as it is.
TEST_F(BackupTest, pack_failingWithTheEarlierArchiveSetAside_saysWhereItLies) {
    const QString aside = kWork + "OLDQSLIDSBK.zip";
    const QString log = kApp + kCall + "QSLD.dat";
    const QByteArray whole = contents(log);
    makeFolder(kArchive + "/taken");
    for (const bool cutLog : {false, true}) {
        SCOPED_TRACE(cutLog ? "working log cut" : "batch fails");
        makeFile(aside, zip("PK old"));
        makeFile(log, cutLog ? whole.chopped(10) : whole);
        svc.shell.runResult = 1;
        toggle();
        answer({ui::vbYes, ui::vbOK});
        ASSERT_TRUE(input->click(window().Command1));
        const QString prompt = lastPrompt();
        EXPECT_FALSE(prompt.contains("まだありません")) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains("今までの圧縮ファイルは C:\\Program Files (x86)\\QSLTMP\\OLDQSLIDSBK.zip にあります"))
            << prompt.toStdString();
        EXPECT_EQ(contents(aside), zip("PK old"));
    }
}

// A program ended while the pack batch ran leaves the earlier archive set aside: the window's
// opening puts it back where no whole archive lies, and leaves a whole one in its place alone.
TEST_F(BackupTest, archiveSetAsideByAnUnfinishedPack_isBackAtTheOpening) {
    const QString aside = kWork + "OLDQSLIDSBK.zip";
    const struct { const char* what; std::optional<QByteArray> inPlace; QByteArray after; } cases[] = {
        {"none in place", std::nullopt, zip("PK old")},
        {"a cut one in place", zip("PK cut").chopped(4), zip("PK old")},
        {"a whole one in place", zip("PK new"), zip("PK new")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(host(kArchive));
        if (c.inPlace) makeFile(kArchive, *c.inPlace);
        makeFile(aside, zip("PK old"));
        toggle();
        EXPECT_EQ(contents(kArchive), c.after);
        EXPECT_EQ(contents(kDated), c.after);
        toggle();
    }
}

// A pack that makes a whole archive leaves no earlier one set aside, also one a failed put-back
// left there: the archive in place is the backup.
TEST_F(BackupTest, pack_makingAWholeArchive_leavesNoArchiveSetAside) {
    const QString aside = kWork + "OLDQSLIDSBK.zip";
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "set aside and its name taken at the opening" : "in place");
        QFile::remove(host(aside));
        if (stuck) {
            QFile::remove(host(kArchive));
            makeFolder(kArchive + "/taken");
            makeFile(aside, zip("PK old"));
        } else {
            makeFile(kArchive, zip("PK old"));
        }
        packBatchWorks();
        toggle();
        if (stuck) QDir(host(kArchive)).removeRecursively();
        answer({ui::vbYes, ui::vbNo});
        ASSERT_TRUE(input->click(window().Command1));
        EXPECT_EQ(contents(kArchive), zip("PK new"));
        EXPECT_FALSE(present(aside));
    }
}

TEST_F(BackupTest, pack_withRewriteOptionAndNo_writesTheLogFromTheTableOnly) {
    ui::FlexGrid& log = form<Form8>().MSHFlexGrid2;
    log.setTextMatrix(2, QslCol::NAME, " 鈴木");
    toggle();
    input->click(window().Option1);
    EXPECT_EQ(window().Command4.Caption(), " 記 録 ");
    answer({ui::vbNo});
    input->click(window().Command1);
    EXPECT_TRUE(svc.shell.started.empty());
    for (const QString& stage : kStage) EXPECT_FALSE(present(stage));
    const QslRec second = decodeQslRec(contents(kApp + kCall + "QSLD.dat").mid(kQslRecLength, kQslRecLength));
    EXPECT_EQ(trimmedField(second.NAME), "鈴木");
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat").size(), 3 * kQslRecLength);
}

TEST_F(BackupTest, restore_withoutArchive_onlySaysSo) {
    toggle();
    answer({ui::vbOK});
    input->click(window().Command2);
    EXPECT_EQ(lastTitle(), "    >>> 保存DETAが有りません？ <<<");
    EXPECT_EQ(lastPrompt(), " 保存DATDが有りません？");
    EXPECT_EQ(svc.dialogs.shown().back().style, ui::vbOKOnly + ui::vbQuestion + ui::vbMsgBoxSetForeground);
    EXPECT_TRUE(svc.shell.started.empty());
    EXPECT_EQ(M().sSORTST, "");
    EXPECT_EQ(M().sMODE2, "ListS");
    EXPECT_FALSE(program->isLoaded("Form18"));
}

// An archive a pack left set aside is the backup: the restore puts it back and unpacks it, and
// while its name stays taken says where it lies, never that there is none.
TEST_F(BackupTest, restore_withTheArchiveSetAside_unpacksIt_orSaysWhereItLies) {
    const QString aside = kWork + "OLDQSLIDSBK.zip";
    for (const bool nameFreed : {false, true}) {
        SCOPED_TRACE(nameFreed ? "name freed before the restore" : "name taken");
        makeFolder(kArchive + "/taken");
        makeFile(aside, zip("PK old"));
        svc.shell.runResult = 2;
        toggle();
        if (nameFreed) QDir(host(kArchive)).removeRecursively();
        if (nameFreed) answer({ui::vbYes, ui::vbOK});
        else answer({ui::vbOK});
        ASSERT_TRUE(input->click(window().Command2));
        EXPECT_NE(lastTitle(), "    >>> 保存DETAが有りません？ <<<");
        EXPECT_EQ(lastTitle(), " ★解凍 DATA を使えません");
        if (nameFreed) {
            EXPECT_TRUE(lastPrompt().contains("解凍バッチの終了コード 2")) << lastPrompt().toStdString();
            EXPECT_EQ(contents(kArchive), zip("PK old"));
        } else {
            EXPECT_TRUE(lastPrompt().contains("C:\\Program Files (x86)\\QSLTMP\\OLDQSLIDSBK.zip を")) << lastPrompt().toStdString();
            EXPECT_EQ(contents(aside), zip("PK old"));
        }
    }
}

TEST_F(BackupTest, restore_putsTheUnpackedTrioInPlace_keepsTheReplacedOnes_andReloads) {
    makeFile(kArchive, zip("PK"));
    const QByteArray oldLog = contents(kApp + kCall + "QSLD.dat");
    const QByteArray oldSettings = contents(kApp + "QSLSET.ini");
    unpackBatchGives(twoRestored());
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    input->click(window().Command2);

    const auto& shown = svc.dialogs.shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3].title, "  >>>Dataを解凍します？<<<");
    EXPECT_EQ(shown[shown.size() - 2].title, "  >>> 解凍成功です？ <<<");
    EXPECT_EQ(shown[shown.size() - 2].prompt, " 解凍DATAを使用しますか？ はい(Y) / いいえ(N) ");
    // The user is told where the data the restore replaced went.
    EXPECT_EQ(lastTitle(), " ★解凍 DATA");
    EXPECT_EQ(lastPrompt(), "保存DATAを戻しました。それまでの DATA（ログ " + QString::number(oldLog.size() / kQslRecLength)
                                + " 件）は次のフォルダへ移してあります：\rC:\\Program Files (x86)\\QSLTMP 2024-05-01\\\r削除はしていません　Yes（OK) ");
    EXPECT_EQ(svc.shell.started.back().path, "C:\\Program Files (x86)\\PLOVANE\\QSLDIFF64.bat");
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(twoRestored()));
    EXPECT_EQ(contents(kKept + kCall + "QSLD.dat"), oldLog);
    EXPECT_EQ(contents(kKept + "QSLSET.ini"), oldSettings);
    EXPECT_TRUE(present(kKept + kCall + "QSLI.ini"));
    EXPECT_FALSE(present(kWork + "QSLI.bak"));
    EXPECT_FALSE(present(kWork + "QSLD.bak"));

    EXPECT_EQ(M().iRECCNT, 2);
    const ui::FlexGrid& log = form<Form8>().MSHFlexGrid2;
    EXPECT_EQ(log.TextMatrix(1, QslCol::HRS), "599");
    EXPECT_EQ(log.TextMatrix(1, QslCol::MRS), "599");
    EXPECT_EQ(log.TextMatrix(2, QslCol::HRS), "59");
    EXPECT_EQ(log.TextMatrix(2, QslCol::MRS), "59");
    EXPECT_EQ(log.TextMatrix(2, QslCol::CARDNO), "000008");
    EXPECT_EQ(M().sQSLI[kEraName], "令和");
    EXPECT_EQ(M().sQSLI[150], "");
    EXPECT_EQ(M().sSORTST, "");
    // The list is searched again over the restored log: its two records, nothing of the old one.
    EXPECT_EQ(form<Form8>().MSHFlexGrid1.Rows(), 3);
    EXPECT_EQ(form<Form10>().Text3.Text(), "500");
}

// A switch whose move fails and whose put-back fails too is told with the file not back, the
// program ends with the files as they are, and the switch's record stays: the next start finishes
// the restore, nothing lost.
TEST_F(BackupTest, restore_switchThatCannotBePutBack_isTold_andTheNextStartFinishesIt) {
    makeFile(kArchive, zip("PK"));
    const QByteArray oldLog = contents(kApp + kCall + "QSLD.dat");
    unpackBatchGives(twoRestored());
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    {
        const QString app = "C:\\Program Files (x86)\\PLOVANE\\", staging = "C:\\Program Files (x86)\\QSLTMP\\QSLRESTORE\\";
        const RenameRefusal stuck({{staging + kCall + "QSLD.dat", app + kCall + "QSLD.dat"},
                                   {app + kCall + "QSLI.ini", staging + kCall + "QSLI.ini"}});
        input->click(window().Command2);
    }
    EXPECT_EQ(lastTitle(), " ★解凍 DATA");
    EXPECT_TRUE(lastPrompt().contains("戻せません：\rC:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini\r")) << lastPrompt().toStdString();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(contents(kKept + kCall + "QSLD.dat"), oldLog);
    EXPECT_TRUE(present(kWork + "QSLRESTORE/switch.txt"));

    EXPECT_EQ(lifecycle::settleInterruptedRestore(M()), "");
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), logBytes(twoRestored()));
    EXPECT_EQ(contents(kKept + kCall + "QSLD.dat"), oldLog);
    EXPECT_FALSE(present(kWork + "QSLRESTORE"));
}

// After the restore no window goes on with the log from before: the contact editor (holding a
// typed value of an old record) is closed, and the list shows the restored records only.
TEST_F(BackupTest, restore_leavesNoWindowWithTheOldLog) {
    makeFile(kArchive, zip("PK"));
    form<Form15>().Text10.setText("50");
    form<Form15>().Show();
    unpackBatchGives(twoRestored());
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    ASSERT_EQ(M().iRECCNT, 2);
    EXPECT_FALSE(program->isLoaded("Form15"));
    const ui::FlexGrid& list = form<Form8>().MSHFlexGrid1;
    QStringList calls;
    for (int r = 1; r < list.Rows(); ++r)
        if (!list.TextMatrix(r, QslCol::CALL).trimmed().isEmpty()) calls << list.TextMatrix(r, QslCol::CALL).trimmed();
    EXPECT_EQ(calls, QStringList({contact(7).CALL.trimmed(), contact(8).CALL.trimmed()}));
}

struct ListSizeCase {
    const char* item;
    const char* shown;
};

class RestoreListSize : public BackupTest, public ::testing::WithParamInterface<ListSizeCase> {};

// The bar takes the restored list size; the list then holds the restored records whatever it is.
TEST_P(RestoreListSize, barFollowsTheRestoredListSize_andTheListTheRestoredLog) {
    makeFile(kArchive, zip("PK"));
    unpackBatchGives(twoRestored(), kCall, QString::fromUtf8(GetParam().item));
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    EXPECT_EQ(form<Form8>().MSHFlexGrid1.Rows(), 3);
    EXPECT_EQ(form<Form10>().Text3.Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, RestoreListSize,
                         ::testing::Values(ListSizeCase{"1000", "1000"}, ListSizeCase{"0", "XXX"},
                                           ListSizeCase{"XXX", "XXX"},
                                           // a damaged item gives a size the bar's scroll bar can show
                                           ListSizeCase{"1E30", "1E30"}));

TEST_F(BackupTest, restore_noToUsingTheUnpackedData_refreshesTheBetweenRunCopiesOnly) {
    makeFile(kArchive, zip("PK"));
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    unpackBatchGives(twoRestored());
    toggle();
    answer({ui::vbYes, ui::vbNo});
    input->click(window().Command2);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini"));
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), log);
    EXPECT_TRUE(present(kWork + "QSLD.bak"));
    EXPECT_FALSE(QDir(host(kKept)).exists());
    EXPECT_EQ(M().iRECCNT, 3);
}

TEST_F(BackupTest, restore_unpackFailsOrAnotherStationsArchive_changesNothingAndSaysSo) {
    makeFile(kArchive, zip("PK"));
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    svc.shell.runResult = 2;
    toggle();
    answer({ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    EXPECT_EQ(lastTitle(), " ★解凍 DATA を使えません");
    EXPECT_TRUE(lastPrompt().contains("解凍バッチの終了コード 2"));

    unpackBatchGives(twoRestored(), "JA9OLD");
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    EXPECT_TRUE(lastPrompt().contains("JA9OLD"));
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_EQ(fileItem(kApp + "QSLSET.ini", 1), kCall);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini"));
    EXPECT_FALSE(QDir(host(kKept)).exists());
    EXPECT_EQ(M().iRECCNT, 3);
}

// An unpack batch that fails after laying the archive's settings over the between-run copy
// leaves that copy as the working settings, as a No to the unpacked data does: never another
// station's settings beside this station's copies.
TEST_F(BackupTest, restore_unpackFailingPartWay_leavesTheSettingsCopyAsTheWorkingOne) {
    makeFile(kArchive, zip("PK"));
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    unpackBatchGives(twoRestored(), "JA9OLD");
    const auto unpack = svc.shell.onRun;
    svc.shell.onRun = [unpack](const testing_support::StartedProgram& p) {
        unpack(p);
        return 1;
    };
    toggle();
    answer({ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    EXPECT_EQ(lastTitle(), " ★解凍 DATA を使えません");
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_EQ(fileItem(kWork + "QSLSET.bak", 1), kCall);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini"));
}

// An archive cut short is said to be damaged before anything is asked or unpacked, and nothing
// changes: the archiver would only fail on it with its exit code.
TEST_F(BackupTest, restore_ofAnArchiveCutShort_saysItIsDamaged_andUnpacksNothing) {
    makeFile(kArchive, zip("PK").chopped(3));
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    const QByteArray settingsCopy = contents(kWork + "QSLSET.bak");
    svc.shell.runResult = 2;
    answer({ui::vbOK});  // the opening says the day's copy is not made from it
    toggle();
    answer({ui::vbOK});
    input->click(window().Command2);
    EXPECT_TRUE(svc.shell.started.empty()) << "the unpack batch was started";
    EXPECT_EQ(lastTitle(), " ★解凍 DATA を使えません");
    EXPECT_TRUE(lastPrompt().startsWith("圧縮ファイル C:\\Program Files (x86)\\QSLTMP\\QSLIDSBK.zip は壊れています（"))
        << lastPrompt().toStdString();
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), settingsCopy);
    EXPECT_EQ(M().iRECCNT, 3);
}

// An archive whose log holds no whole record, or ends in part of one, is refused before anything
// is moved: the user's log stays in place, the count as it was, and the box says why.
struct DamagedArchive {
    int wholeRecords;
    int strayBytes;
    const char* reason;
};

class RestoreDamagedArchive : public BackupTest, public ::testing::WithParamInterface<DamagedArchive> {};

TEST_P(RestoreDamagedArchive, isRefusedWithTheReason_andTheLogStaysInPlace) {
    makeFile(kArchive, zip("PK"));
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    const DamagedArchive d = GetParam();
    std::vector<QslRec> records;
    for (int n = 1; n <= d.wholeRecords; ++n) records.push_back(contact(n));
    unpackBatchGivesLog(logBytes(records) + QByteArray(d.strayBytes, ' '), 5000);
    toggle();
    answer({ui::vbYes, ui::vbYes, ui::vbOK});
    input->click(window().Command2);
    EXPECT_EQ(lastTitle(), " ★解凍 DATA を使えません");
    EXPECT_TRUE(lastPrompt().contains(QString::fromUtf8(d.reason))) << lastPrompt().toStdString();
    EXPECT_TRUE(lastPrompt().endsWith("DATA は変わっていません　Yes（OK) "));
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini"));
    EXPECT_FALSE(QDir(host(kKept)).exists());
    EXPECT_EQ(M().iRECCNT, 3);
    EXPECT_EQ(form<Form8>().MSHFlexGrid2.TextMatrix(3, QslCol::CARDNO), "000003");
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, RestoreDamagedArchive,
    ::testing::Values(DamagedArchive{0, 0, "に交信の記録が 1 件もありません（0 バイト）"},
                      DamagedArchive{0, 100, "に交信の記録が 1 件もありません（100 バイト）"},
                      DamagedArchive{0, 202, "に交信の記録が 1 件もありません（202 バイト）"},
                      DamagedArchive{2, 50, "の最後の記録が途中で切れています（2 件と 50 バイト）"}));

// An archive whose log the start would question (fewer records than its station file counts,
// records that hold no contact, a log of zero bytes) is named before anything is moved. No keeps
// the working files as they are; Yes puts the log in place as it is, counted as it holds.
struct QuestionedArchive {
    const char* name;
    int records;            // whole records of contacts
    int zeroRecords;        // then records of zero bytes
    size_t counted;         // what the unpacked station file counts
    const char* title;
    const char* damage;
};

void PrintTo(const QuestionedArchive& c, std::ostream* os) { *os << c.name; }

class RestoreQuestionedArchive : public BackupTest, public ::testing::WithParamInterface<QuestionedArchive> {
protected:
    QByteArray unpackedLog() const {
        std::vector<QslRec> records;
        for (int n = 1; n <= GetParam().records; ++n) records.push_back(contact(n));
        return logBytes(records) + QByteArray(GetParam().zeroRecords * kQslRecLength, '\0');
    }
    void restoreAnswering(int last) {
        makeFile(kArchive, zip("PK"));
        unpackBatchGivesLog(unpackedLog(), GetParam().counted);
        toggle();
        answer({ui::vbYes, ui::vbYes, last});
        if (last == ui::vbYes) answer({ui::vbOK});  // where the replaced data went
        input->click(window().Command2);
    }
};

TEST_P(RestoreQuestionedArchive, isNamed_andNoKeepsTheWorkingFilesByteForByte) {
    const QuestionedArchive& c = GetParam();
    const QStringList working = {kApp + kCall + "QSLD.dat", kApp + kCall + "QSLI.ini", kApp + "QSLSET.ini"};
    std::vector<QByteArray> before;
    for (const QString& f : working) before.push_back(contents(f));
    const size_t boxes = svc.dialogs.shown().size();
    restoreAnswering(ui::vbNo);
    ASSERT_EQ(svc.dialogs.shown().size(), boxes + 3) << c.name << ": the unpack, using it, and the log's question";
    EXPECT_EQ(lastTitle(), QString::fromUtf8(c.title)) << c.name;
    EXPECT_TRUE(lastPrompt().contains(QString::fromUtf8(c.damage))) << c.name << ": " << lastPrompt().toStdString();
    EXPECT_TRUE(lastPrompt().endsWith("（いいえ：戻さずに、今の DATA をそのままにします） はい(Y) / いいえ(N) ")) << c.name;
    for (size_t n = 0; n < working.size(); ++n) EXPECT_EQ(contents(working[n]), before[n]) << c.name << " " << working[n].toStdString();
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), contents(kApp + "QSLSET.ini")) << c.name;
    EXPECT_FALSE(QDir(host(kKept)).exists()) << c.name;
    EXPECT_EQ(M().iRECCNT, 3) << c.name;
    EXPECT_EQ(form<Form8>().MSHFlexGrid2.TextMatrix(3, QslCol::CARDNO), "000003") << c.name;
}

TEST_P(RestoreQuestionedArchive, yesPutsTheLogInPlaceAsItIs) {
    const QuestionedArchive& c = GetParam();
    const QByteArray oldLog = contents(kApp + kCall + "QSLD.dat");
    restoreAnswering(ui::vbYes);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), unpackedLog()) << c.name;
    EXPECT_EQ(contents(kKept + kCall + "QSLD.dat"), oldLog) << c.name;
    EXPECT_EQ(M().iRECCNT, c.records + c.zeroRecords) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, RestoreQuestionedArchive,
    ::testing::Values(
        QuestionedArchive{"fewer records than counted", 2, 0, 5, " ★解凍したログの記録が足りません",
                          "には 2 件の記録しかありません（406 バイト）。設定では 5 件の交信があります。"},
        QuestionedArchive{"every byte zero", 0, 3, 3, " ★解凍したログが壊れています",
                          "は 609 バイトがすべて 0 で、交信の記録として読めるものがありません。"},
        QuestionedArchive{"a record of zero bytes among contacts", 2, 1, 3, " ★解凍したログが壊れています",
                          "の 3 件の記録のうち 1 件が、交信の記録として読めません（最初は 3 件目のコールサインの欄）。"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
