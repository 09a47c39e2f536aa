// The hand-off to the converter: the working trio moved into the work folder under its .bak
// names, the converter started, the program ended; all three or none.
#include "station_drive.h"

#include "mainwin/entry/form12.h"
#include "mainwin/form1.h"
#include "store/items.h"

#include "rename_refusal.h"

#include <QFile>

using namespace lifecycle_testing;
using namespace plovane;

namespace {

class HandOffTest : public StationDrive {
protected:
    void SetUp() override {
        StationDrive::SetUp();
        startStopped(contacts(3));
        svc.dialogs.queueAnswer(ui::vbNo);  // the mouse tool
        input->click(f().Command15);
        makeFile(kApp + "LogList.csv");
        input->click(f().Command27);
        ASSERT_TRUE(f().Command31.Enabled());
    }
    Form1& f() { return form<Form1>(); }
    QStringList trio(const QString& folder, const QString& ini, const QString& dat) {
        return {folder + "QSLSET" + ini, folder + kCall + "QSLI" + ini, folder + kCall + "QSLD" + dat};
    }
};

TEST_F(HandOffTest, movesTheTrioOverTheOldCopies_startsTheConverter_andEnds) {
    for (const QString& stale : trio(kWork, ".bak", ".bak")) makeFile(stale, "stale");
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    const QByteArray settings = contents(kApp + "QSLSET.ini");
    input->click(f().Command31);

    EXPECT_TRUE(program->ended());
    for (const QString& moved : trio(kApp, ".ini", ".dat")) EXPECT_FALSE(present(moved)) << moved.toStdString();
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), log);
    EXPECT_EQ(contents(kWork + "QSLSET.bak"), settings);
    EXPECT_NE(contents(kWork + kCall + "QSLI.bak"), "stale");
    // The older copies set aside while the files moved are gone once the converter runs.
    for (const QString& stale : trio(kWork, ".bak", ".bak")) EXPECT_FALSE(present(stale + ".replaced")) << stale.toStdString();
    ASSERT_FALSE(svc.shell.started.empty());
    const auto& converter = svc.shell.started.back();
    EXPECT_EQ(converter.path, "C:\\Program Files (x86)\\PLOVANE\\Brondaxel.exe");
    EXPECT_EQ(converter.arguments, "");
    EXPECT_EQ(converter.windowStyle, plat::sys::vbNormalFocus);
    EXPECT_FALSE(converter.waited);
}

// What the run keeps for the station file's next whole write goes with the files.
TEST_F(HandOffTest, itemsKeptForTheNextWrite_goWithTheStationFile) {
    ASSERT_TRUE(input->click(f().Check14));  // the 12-hour clock
    ASSERT_EQ(item(kClockMode), "12");
    input->click(f().Command31);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(fileItem(kWork + kCall + "QSLI.bak", kClockMode), "12");
}

// A converter that cannot be started gets the files moved back; one that cannot go back (a folder
// of its name in the install folder) is named with where it lies, the box never says all came
// back, and the program ends with the files where the next start takes them back.
class ConverterNotStarted : public HandOffTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConverterNotStarted, fileThatCannotGoBack_isNamed_andTheProgramEnds) {
    const QString blocked = kApp + QString::fromUtf8(GetParam());
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    svc.shell.onStart = [&](const testing_support::StartedProgram&) {
        makeFolder(blocked + "/blocker");
        return false;
    };
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(f().Command31);

    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★ TuboHAMLOG 変換");
    EXPECT_FALSE(box.prompt.contains("戻しました")) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains("C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLD.bak")) << box.prompt.toStdString();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(contents(kWork + kCall + "QSLD.bak"), log);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ConverterNotStarted, ::testing::Values("JA1ZZZQSLD.dat", "QSLSET.ini"));

// A hand-off that cannot go on (a move refused, the converter not started) leaves every file as it
// was: the working files in the install folder and the between-run copies in the work folder,
// byte for byte, and the program goes on.
TEST_F(HandOffTest, handOffThatCannotGoOn_leavesTheBetweenRunCopiesAsTheyWere) {
    for (const bool converterStarts : {true, false}) {
        SCOPED_TRACE(converterStarts ? "the settings file's move refused" : "the converter not started");
        const QStringList copies = trio(kWork, ".bak", ".bak");
        for (const QString& copy : copies) makeFile(copy, "earlier copy of " + copy.toUtf8());
        const QStringList working = trio(kApp, ".ini", ".dat");
        std::vector<QByteArray> before;
        for (const QString& file : working) before.push_back(contents(file));
        svc.shell.onStart = [&](const testing_support::StartedProgram&) { return converterStarts; };
        svc.dialogs.queueAnswer(ui::vbOK);
        {
            const RenameRefusal stuck(converterStarts ? "C:\\Program Files (x86)\\PLOVANE\\QSLSET.ini" : QString(),
                                      converterStarts ? "C:\\Program Files (x86)\\QSLTMP\\QSLSET.bak" : QString());
            input->click(f().Command31);
        }
        EXPECT_FALSE(program->ended());
        for (size_t k = 0; k < working.size(); ++k) EXPECT_EQ(contents(working[k]), before[k]) << working[k].toStdString();
        for (const QString& copy : copies) EXPECT_EQ(contents(copy), "earlier copy of " + copy.toUtf8()) << copy.toStdString();
    }
}

// A move that fails puts the moved files back; one whose put-back fails too is named where it lies,
// the box never says the files stay in the install folder, and the program ends with them where
// the next start takes them back.
TEST_F(HandOffTest, movedFileThatCannotGoBack_isNamed_andTheProgramEnds) {
    const QByteArray station = contents(kApp + kCall + "QSLI.ini");
    const QByteArray log = contents(kApp + kCall + "QSLD.dat");
    makeFolder(kWork + kCall + "QSLD.bak/taken");
    const RenameRefusal stuck("C:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLI.bak",
                              "C:\\Program Files (x86)\\PLOVANE\\JA1ZZZQSLI.ini");
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(f().Command31);

    const auto& box = svc.dialogs.shown().back();
    EXPECT_EQ(box.title, " ★ TuboHAMLOG 変換");
    EXPECT_FALSE(box.prompt.contains("インストールフォルダに残します")) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains("戻せません：\rC:\\Program Files (x86)\\QSLTMP\\JA1ZZZQSLI.bak")) << box.prompt.toStdString();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(contents(kWork + kCall + "QSLI.bak"), station);
    EXPECT_EQ(contents(kApp + kCall + "QSLD.dat"), log);
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
}

TEST_F(HandOffTest, logMissing_movesNothing_saysSo_andStays) {
    const QString log = kApp + kCall + "QSLD.dat";
    ASSERT_TRUE(QFile::remove(host(log)));
    const size_t started = svc.shell.started.size();
    svc.dialogs.queueAnswer(ui::vbOK);
    input->click(f().Command31);

    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
    EXPECT_TRUE(present(kApp + kCall + "QSLI.ini"));
    EXPECT_FALSE(present(kWork + "QSLSET.bak"));
    EXPECT_EQ(svc.shell.started.size(), started);
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("JA1ZZZQSLD.dat"));
}

TEST_F(HandOffTest, withoutLayoutOrProgramSettings_theClickDoesNothing) {
    const size_t boxes = svc.dialogs.shown().size();
    M().sBITS = "16";
    input->click(f().Command31);
    M().sBITS = "64";
    ASSERT_TRUE(QFile::remove(host(kApp + "QSLSET.ini")));
    input->click(f().Command31);

    EXPECT_FALSE(program->ended());
    EXPECT_EQ(svc.dialogs.shown().size(), boxes);
    EXPECT_TRUE(present(kApp + kCall + "QSLD.dat"));
    EXPECT_FALSE(present(kWork + kCall + "QSLD.bak"));
}

// A correction typed on the card and not saved is asked for before the program hands over:
// No keeps the card as typed and moves nothing, Yes hands over.
TEST_F(HandOffTest, correctionTypedOnTheCard_isAskedForBeforeTheHandOff) {
    input->typeText(f().Text33, "横浜");
    const QString typed = f().Text33.Text();
    svc.dialogs.queueAnswer(ui::vbNo);
    input->click(f().Command31);

    EXPECT_FALSE(program->ended());
    EXPECT_EQ(f().Text33.Text(), typed);
    EXPECT_TRUE(present(kApp + kCall + "QSLD.dat"));
    EXPECT_FALSE(present(kWork + kCall + "QSLD.bak"));
    EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("000003 の訂正"));

    svc.dialogs.queueAnswer(ui::vbYes);
    input->click(f().Command31);
    EXPECT_TRUE(program->ended());
}

// The band and mode lists typed and not saved are asked for the same way.
TEST_F(HandOffTest, bandListTypedAndNotSaved_isAskedForBeforeTheHandOff) {
    ASSERT_TRUE(input->mouseDown(f().Label5));
    input->mouseDown(form<Form12>().Text2);
    input->typeText(form<Form12>().Text2, "28");
    svc.dialogs.queueAnswer(ui::vbNo);
    input->click(f().Command31);

    EXPECT_FALSE(program->ended());
    ASSERT_TRUE(program->isLoaded("Form12"));
    EXPECT_EQ(form<Form12>().Text2.Text(), "28");
    EXPECT_TRUE(present(kApp + kCall + "QSLD.dat"));
}

}  // namespace
