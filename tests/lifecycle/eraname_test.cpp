// The era name window: opened and closed from the main window, Enter previewing the name, "OK"
// storing it trimmed in both settings files.
#include "station_drive.h"

#include "lifecycle/form23.h"
#include "store/items.h"
#include "mainwin/form1.h"
#include "platform/text/vbdate.h"

using namespace lifecycle_testing;
using namespace plovane;

namespace {

constexpr int kEnter = 13;
const QString kProgramFile = kApp + "QSLSET.ini";
const QString kStationFile = kApp + kCall + "QSLI.ini";

class EraNameTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        startStopped(contacts(3), {{kEraName, "令和"}});
        ASSERT_TRUE(input->mouseDown(f().Label98));
        ASSERT_TRUE(program->isLoaded("Form23"));
    }
    Form1& f() { return form<Form1>(); }
    Form23& era() { return form<Form23>(); }
    void type(const QString& name) {
        input->mouseDown(era().Text1);
        input->typeText(era().Text1, name);
    }
};

TEST_F(EraNameTest, pressOnTheToolRowLabel_opensTheWindowAtTheMainWindowsRightSide) {
    EXPECT_TRUE(era().Visible());
    EXPECT_EQ(era().Top(), f().Top() + 4560);
    EXPECT_EQ(era().Left(), f().Left() + f().Width() - 1100);
    EXPECT_EQ(era().Label1.Caption(), "和 名 変 更");
    EXPECT_EQ(era().Command1.Caption(), "OK");
}

TEST_F(EraNameTest, enter_previewsTheNameAsTyped_andStoresNothing) {
    type("  平成 ");
    input->key(era().Text1, kEnter);
    EXPECT_EQ(f().Command25.Caption(), "  平成 ");
    EXPECT_EQ(f().Label68.Caption(), "  平成  6年5月1日");
    EXPECT_EQ(program->focused(), &era().Command1);
    EXPECT_EQ(era().Text1.Alignment(), ui::vbCenter);
    EXPECT_EQ(fileItem(kStationFile, kEraName), "令和");
    EXPECT_TRUE(era().Visible());
}

TEST_F(EraNameTest, ok_storesTheTrimmedNameInBothFiles_showsItsDateLine_andCloses) {
    type("　平成 ");
    input->key(era().Text1, kEnter);
    svc.clock.now = plat::text::DateSerial(2025, 5, 3);
    ASSERT_TRUE(input->click(era().Command1));
    EXPECT_EQ(fileItem(kStationFile, kEraName), "平成");
    EXPECT_EQ(fileItem(kProgramFile, kEraSetting), "平成");
    EXPECT_EQ(f().Command25.Caption(), "平成");
    EXPECT_EQ(f().Label68.Caption(), "平成 7年5月3日");
    EXPECT_FALSE(program->isLoaded("Form23"));
}

TEST_F(EraNameTest, openingAndOk_keepTheItemsChangedInThisRun_andStoreThemWithTheName) {
    input->mouseDown(f().Label98);  // closed, then opened again over items changed in memory
    M().sQSLI[15] = "東京都港区";       // an address typed on the card, not yet written
    M().sQSLSET[5] = "300";
    ASSERT_TRUE(input->mouseDown(f().Label98));
    type("令和");
    input->click(era().Command1);
    EXPECT_EQ(M().sQSLI[15], "東京都港区");
    EXPECT_EQ(fileItem(kStationFile, 15), "東京都港区");
    EXPECT_EQ(M().sQSLSET[5], "300");
    EXPECT_EQ(fileItem(kProgramFile, 5), "300");
    EXPECT_EQ(fileItem(kStationFile, kEraName), "令和");
    EXPECT_EQ(f().Label68.Caption(), "令和 6年5月1日");
}

// A box left empty (the press into it clears it) or holding blanks names no era: "OK" says so and
// stores nothing; the main window keeps the era it showed, and the box waits for the name.
TEST_F(EraNameTest, emptyBox_isRefused_andNothingIsStored) {
    const QString line = f().Label68.Caption(), button = f().Command25.Caption();
    for (const char* typed : {"", " 　 "}) {
        SCOPED_TRACE(typed);
        type(QString::fromUtf8(typed));
        svc.dialogs.queueAnswer(ui::vbOK);
        input->click(era().Command1);
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, " ★ 和名変更");
        EXPECT_EQ(fileItem(kStationFile, kEraName), "令和");
        EXPECT_EQ(fileItem(kProgramFile, kEraSetting), "令和");
        EXPECT_EQ(M().sQSLI[kEraName], "令和");
        EXPECT_EQ(M().sQSLSET[kEraSetting], "令和");
        EXPECT_EQ(f().Command25.Caption(), button);
        EXPECT_EQ(f().Label68.Caption(), line);
        EXPECT_TRUE(era().Visible());
        EXPECT_EQ(program->focused(), &era().Text1);
    }
}

TEST_F(EraNameTest, secondPressOrTitlePanelPress_closesWithoutStoring) {
    type("平成");
    input->mouseDown(f().Label98);
    EXPECT_FALSE(program->isLoaded("Form23"));
    input->mouseDown(f().Label98);
    EXPECT_TRUE(era().Visible());
    EXPECT_EQ(era().Text1.Text(), "");
    input->mouseDown(f().Frame3);
    EXPECT_FALSE(program->isLoaded("Form23"));
    EXPECT_EQ(fileItem(kStationFile, kEraName), "令和");
}

// A name previewed by Enter and not stored by "OK" leaves the main window when the window is
// closed by another road: the date line and the era button show the stored name again.
TEST_F(EraNameTest, previewClosedWithoutOk_showsTheStoredNameAgain) {
    const QString line = f().Label68.Caption(), button = f().Command25.Caption();
    for (ui::Control* closing : std::initializer_list<ui::Control*>{&f().Label98, &f().Frame3}) {
        if (!program->isLoaded("Form23")) ASSERT_TRUE(input->mouseDown(f().Label98));
        type("平成");
        input->key(era().Text1, kEnter);
        ASSERT_EQ(f().Command25.Caption(), "平成");
        input->mouseDown(*closing);
        EXPECT_FALSE(program->isLoaded("Form23"));
        EXPECT_EQ(f().Label68.Caption(), line);
        EXPECT_EQ(f().Command25.Caption(), button);
    }
}

}  // namespace

namespace {

// "OK" stores the name in both files or in neither: when the station file cannot be written, the
// program's settings file is put back as it was, memory and the main window keep the stored name.
TEST_F(EraNameTest, ok_whenTheStationFileCannotBeWritten_leavesBothFilesAndTheNameAsTheyWere) {
    const QByteArray programBefore = contents(kProgramFile);
    ASSERT_TRUE(QFile::remove(host(kStationFile)));
    makeFile(kStationFile + QStringLiteral("/blocker"));  // a folder where the file belongs
    type("平成");
    input->key(era().Text1, kEnter);
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(era().Command1);
    EXPECT_EQ(svc.dialogs.shown().back().title, " ★ 和名変更");
    EXPECT_EQ(contents(kProgramFile), programBefore);
    EXPECT_EQ(M().sQSLSET[kEraSetting], "令和");
    EXPECT_EQ(M().sQSLI[kEraName], "令和");
    EXPECT_EQ(f().Command25.Caption(), "令和");
    EXPECT_EQ(f().Label68.Caption(), "令和 6年5月1日");
    EXPECT_TRUE(era().Visible());
}

// A failed "OK" names the settings file and says what kept the name from it.
struct StoreFailure {
    const char* what;
    const char* file;   // under the install folder
    bool cutShort;      // the file lost its last lines, and the program's table does not hold it
    const char* said;
};

class EraStoreFails : public EraNameTest, public ::testing::WithParamInterface<StoreFailure> {};

TEST_P(EraStoreFails, ok_namesTheFileAndWhatFailed) {
    const StoreFailure& c = GetParam();
    const QString file = kApp + QString::fromUtf8(c.file);
    if (c.cutShort) {
        makeFile(file, contents(file).split('\n').mid(0, 12).join('\n') + '\n');
        M().sQSLSET[kPrefix] = QString();  // as from the own-station save until "スタート"
    } else {
        ASSERT_TRUE(QFile::remove(host(file)));
        makeFile(file + QStringLiteral("/blocker"));
    }
    const QByteArray before = c.cutShort ? contents(file) : QByteArray();
    type("平成");
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(era().Command1);
    if (c.cutShort) EXPECT_EQ(contents(file), before);
    ASSERT_FALSE(svc.dialogs.shown().empty());
    const QString prompt = svc.dialogs.shown().back().prompt;
    EXPECT_TRUE(prompt.contains(QString::fromUtf8(c.said))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("和名を保存できませんでした")));
    EXPECT_EQ(M().sQSLI[kEraName], "令和");
}

INSTANTIATE_TEST_SUITE_P(
    EraName, EraStoreFails,
    ::testing::Values(StoreFailure{"stationFileAFolder", "JA1ZZZQSLI.ini", false, "JA1ZZZQSLI.ini に書き込めません"},
                      StoreFailure{"programFileAFolder", "QSLSET.ini", false, "QSLSET.ini を読めません"},
                      StoreFailure{"programFileCutShort", "QSLSET.ini", true, "QSLSET.ini が途中で切れています（12 行／20 行）"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// A preview given up (the window closed without "OK") takes back only what it put on the main
// window: a switch to the Western date made meanwhile stays, and a day that began meanwhile is the
// day the watch shows, in the form shown before the preview, with its own weekday.
struct GivenUp {
    const char* name;
    bool westernBefore;        // the watch showed the Western date when Enter previewed
    bool switchedMeanwhile;    // the date pressed while the preview showed
    bool midnightMeanwhile;    // the next day began while the preview showed
    const char* dateAfter;
    const char* weekdayAfter;
};

class EraPreviewGivenUp : public EraNameTest, public ::testing::WithParamInterface<GivenUp> {};

TEST_P(EraPreviewGivenUp, mainWindowShowsTodayInTheFormTheUserLeftIt) {
    const GivenUp& c = GetParam();
    f().Timer5.setEnabled(true);
    input->tick(f().Timer5);
    if (c.westernBefore) input->mouseDown(f().Label68);
    ASSERT_EQ(f().watchShowsWesternDate(), c.westernBefore);
    const QString buttonBefore = f().Command25.Caption();
    type(QString::fromUtf8(c.name));
    input->key(era().Text1, kEnter);
    if (c.switchedMeanwhile) input->mouseDown(f().Label68);
    if (c.midnightMeanwhile) {
        svc.clock.now = plat::text::DateSerial(2024, 5, 2) + plat::text::TimeSerial(0, 0, 1);
        input->tick(f().Timer5);
    }
    input->mouseDown(f().Label98);
    ASSERT_FALSE(program->isLoaded("Form23"));
    EXPECT_EQ(f().Label68.Caption(), QString::fromUtf8(c.dateAfter));
    EXPECT_EQ(f().Label111.Caption(), QString::fromUtf8(c.weekdayAfter));
    EXPECT_EQ(f().Command25.Caption(), f().watchShowsWesternDate() ? QStringLiteral("西 暦") : buttonBefore);
}

INSTANTIATE_TEST_SUITE_P(
    EraName, EraPreviewGivenUp,
    ::testing::Values(GivenUp{"平成", false, true, false, "2024-05-01", "Wednesday"},
                      GivenUp{"平成", false, false, true, "令和 6年5月2日", "木曜日"},
                      GivenUp{"平成", true, false, true, "2024-05-02", "Thursday"}));

}  // namespace
