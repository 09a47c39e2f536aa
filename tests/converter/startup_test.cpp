// The converter's start-up: layout by the work folder's marker, the station's files, its
// settings file, and the save of its settings boxes.
#include "converter_drive.h"

#include "platform/text/cp932.h"

#include "form_design_checks.h"
#include "rename_refusal.h"

#include <QDir>

namespace converter_testing {
namespace {

class StartUp : public ConverterDrive {};

TEST_F(StartUp, design_textsAndPlaces)
{
    withoutLoad<brondaxel::Form1>();
    using testing_support::colourText;
    testing_support::expectUniqueNamesWithContainersFirst(f());
    testing_support::expectDesignSamples(f(), {
        {"Label1", "Label", "Form1", {{"Caption", "TubHAM > Mirelka"}, {"ForeColor", colourText(0xFF0000)}}},
        {"Label2", "Label", "Form1", {{"Caption", "変 換 開 始"}, {"ForeColor", colourText(0x0000FF)}}},
        {"Label21", "Label", "Form1", {{"Caption", "局名>"}}},
        {"Command2", "CommandButton", "Form1", {{"Caption", "MirelkaOn"}, {"Left", "240"}}},
        {"Command1", "CommandButton", "Form1", {{"Caption", "開  始"}, {"Left", "1680"}}},
        {"Option3", "OptionButton", "Form1", {{"Caption", "市"}, {"Left", "1320"}}},
        {"Text21", "TextBox", "Form1", {{"Text", "10"}, {"MaxLength", "3"}, {"ToolTipText", " OutPut On/Off "}}},
        {"Text6", "TextBox", "Form1", {{"Text", "J*"}, {"Top", "4080"}, {"BackColor", colourText(0xE0E0E0)}}},
        {"Text20", "TextBox", "Form1", {{"Text", "tub"}, {"Left", "1920"}, {"Top", "5520"}}},
        {"Label4", "Label", "Form1", {{"Caption", " 1)"}}},
        {"Label35", "Label", "Form1", {{"Caption", "10)"}}},
        {"Command3", "CommandButton", "Form1", {{"Caption", "終 了"}}},
        {"Command4", "CommandButton", "Form1", {{"Caption", "全CLS"}}},
        {"Timer1", "Timer", "Form1", {{"Interval", "3000"}, {"Enabled", "False"}}},
    });
    EXPECT_EQ(f().Caption(), "Mirelka");
    EXPECT_TRUE(f().Option1.Value());
}

TEST_F(StartUp, startUp_layoutByWorkFolderMarker_x86FirstAndLetterCaseCounts)
{
    struct Case {
        const char* name;
        bool x86Marker, x86OtherCase;
        QString bits, appDir;
    } cases[] = {
        {"both markers", true, false, "64", kWinApp},
        {"plain only", false, false, "32", "C:\\Program Files\\PLOVANE\\"},
        {"(x86) named Kousin.jpg", false, true, "32", "C:\\Program Files\\PLOVANE\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(host(kWork)).removeRecursively();
        if (c.x86Marker) makeFile(kWork + "kousin.jpg");
        if (c.x86OtherCase) makeFile(kWork + "Kousin.jpg");
        makeFile(kWork32 + "kousin.jpg");
        writeSettings((c.bits == "64" ? kWork : kWork32) + "QSLSET.bak", programSettings("JA1ABC"));
        freshProgram();
        start();
        QString bits, appDir;
        program->variable("sBITS", bits);
        program->variable("sAPPDIR", appDir);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(appDir, c.appDir);
        EXPECT_TRUE(f().Visible());
    }
}

// Without the work folder's marker the converter cannot know where the station's files lie: it
// names both markers, moves and reads nothing, and ends without a window.
TEST_F(StartUp, startUp_noMarker_saysSo_andEndsWithoutWindowNorMove)
{
    QFile::remove(host(kWork + "kousin.jpg"));
    makeFile(kApp + "QSLSET.ini", "\"JA1ABC\"\r\n");
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★作業フォルダの目印");
    EXPECT_EQ(svc.dialogs.shown()[0].prompt,
              "作業フォルダの目印 C:\\Program Files (x86)\\QSLTMP\\kousin.jpg も C:\\Program Files\\QSLTMP\\kousin.jpg もありません。"
              "このため、DATA のある場所が分かりません。\rPLOVANE を起動すると、インストールフォルダの目印から作り直します。"
              "ファイルは変更せずに終了します　（OK) ");
    EXPECT_EQ(contents(kApp + "QSLSET.ini"), "\"JA1ABC\"\r\n");
}

// The program settings the main program left in the install folder, newer than the work folder's.
QStringList newerSettings()
{
    QStringList settings = programSettings("JA1ABC");
    settings[1] = "new";
    return settings;
}

// The station file the main program left in the install folder, newer than the work folder's.
QStringList newerStation()
{
    QStringList station = stationSettings("JA1ABC");
    station[0] = "new";
    return station;
}

// The main program's working files in the install folder are those of a run that was stopped
// without its exit, or of one still running: the files cannot tell which, the user can. Only
// once he says none runs are they moved; else nothing is touched and the converter ends.
TEST_F(StartUp, startUp_mainProgramFilesInInstallFolder_askedWhetherItRuns_NoLeavesThemToIt)
{
    writeSettings(kApp + "QSLSET.ini", newerSettings());
    writeSettings(kApp + "JA1ABCQSLI.ini", newerStation());
    makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog());
    const auto drive = driveFiles();
    svc.dialogs.queueAnswer(ui::vbNo);
    start();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    const auto& box = svc.dialogs.shown()[0];
    EXPECT_EQ(box.title, "  ★PLOVANE");
    EXPECT_EQ(box.prompt,
              "インストールフォルダーに PLOVANE の作業ファイルがあります（PLOVANE が起動中か、「終了」で終えていません）。\r"
              "PLOVANE が起動中なら「いいえ」を押し、PLOVANE を「終了」で終えてから Brondaxel を起動して下さい。作業ファイルはそのままにして終わります。\r"
              "PLOVANE が起動していなければ「はい」を押して下さい。作業ファイルを作業フォルダーに移して続けます。");
    EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2 + ui::vbMsgBoxSetForeground);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(driveFiles(), drive);
}

TEST_F(StartUp, startUp_mainProgramFilesInInstallFolder_movedIntoWorkFolderOverOlderCopies)
{
    writeSettings(kApp + "QSLSET.ini", newerSettings());
    writeSettings(kApp + "JA1ABCQSLI.ini", newerStation());
    const QByteArray station = contents(kApp + "JA1ABCQSLI.ini");
    makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog());
    svc.dialogs.queueAnswer(ui::vbYes);
    start();
    EXPECT_EQ(fileLines(kWork + "QSLSET.bak").value(1), "\"new\"");
    EXPECT_EQ(contents(kWork + "JA1ABCQSLI.bak"), station);
    EXPECT_EQ(contents(kWork + "JA1ABCQSLD.bak"), oneContactLog());
    for (const char* name : {"QSLSET.ini", "JA1ABCQSLI.ini", "JA1ABCQSLD.dat"}) EXPECT_FALSE(present(kApp + name)) << name;
}

// A move that cannot be made (a folder in the way of the station file's copy) puts back what
// was moved, says why and ends: the main program finds its three files where it left them.
TEST_F(StartUp, startUp_aWorkingFileThatCannotBeMoved_leavesAllThreeInTheInstallFolder)
{
    writeSettings(kApp + "QSLSET.ini", newerSettings());
    writeSettings(kApp + "JA1ABCQSLI.ini", newerStation());
    const QByteArray station = contents(kApp + "JA1ABCQSLI.ini");
    makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog());
    QFile::remove(host(kWork + "JA1ABCQSLI.bak"));
    ASSERT_TRUE(QDir().mkpath(host(kWork + "JA1ABCQSLI.bak")));
    svc.dialogs.queueAnswer(ui::vbYes);  // no run of the main program works on them
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    EXPECT_EQ(svc.dialogs.shown()[1].title, "  ★作業ファイル");
    EXPECT_TRUE(svc.dialogs.shown()[1].prompt.startsWith("C:\\Program Files (x86)\\PLOVANE\\JA1ABCQSLI.ini を "));
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(fileLines(kApp + "QSLSET.ini").value(1), "\"new\"");
    EXPECT_EQ(contents(kApp + "JA1ABCQSLI.ini"), station);
    EXPECT_EQ(contents(kApp + "JA1ABCQSLD.dat"), oneContactLog());
    EXPECT_EQ(fileLines(kWork + "QSLSET.bak").value(0), "\"JA1ABC\"");  // the older copy, not replaced
}

// A moved file whose put-back fails too is named where it lies, and the box never says nothing was
// moved; the file is whole there.
TEST_F(StartUp, startUp_aMovedFileThatCannotGoBack_isNamedWhereItLies)
{
    writeSettings(kApp + "QSLSET.ini", newerSettings());
    writeSettings(kApp + "JA1ABCQSLI.ini", newerStation());
    makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog());
    QFile::remove(host(kWork + "JA1ABCQSLI.bak"));
    ASSERT_TRUE(QDir().mkpath(host(kWork + "JA1ABCQSLI.bak")));
    const RenameRefusal stuck("C:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak", kWinApp + "JA1ABCQSLD.dat");
    svc.dialogs.queueAnswer(ui::vbYes);  // no run of the main program works on them
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_EQ(svc.dialogs.shown().size(), 2u);
    const QString prompt = svc.dialogs.shown()[1].prompt;
    EXPECT_TRUE(prompt.contains("戻せません：\rC:\\Program Files (x86)\\QSLTMP\\JA1ABCQSLD.bak\r")) << prompt.toStdString();
    EXPECT_FALSE(prompt.contains("移さずに")) << prompt.toStdString();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(contents(kWork + "JA1ABCQSLD.bak"), oneContactLog());
}

// The main program's settings or station file in the install folder that its start would refuse
// (cut short, or without its own call) is named, and nothing is moved: the work folder's copies
// stay whole, and the station's files stay where the main program left them.
TEST_F(StartUp, startUp_settingsFileTheMainProgramWouldRefuse_movesNothingAndEnds)
{
    const auto bytes = [](const QStringList& items) {
        QByteArray text;
        for (const QString& item : items) text += plat::text::toCp932(u'"' + item + u'"') + "\r\n";
        return text;
    };
    const QByteArray settings = bytes(newerSettings()), station = bytes(newerStation());
    const struct Case {
        const char* what;
        QByteArray settings, station;
        QString problem;
    } cases[] = {
        {"settings cut to their first bytes", "\"JA1A", station, kWinApp + "QSLSET.ini が途中で切れています（1 行／20 行）"},
        {"settings without their own call", QByteArray("\"\"\r\n").repeated(20), station,
         kWinApp + "QSLSET.ini の 1 行目にコールサインがありません"},
        {"the station file cut short", settings, bytes(newerStation().mid(0, 12)),
         kWinApp + "JA1ABCQSLI.ini が途中で切れています（12 行／200 行）。\r" + kWinApp + "JA1ABCQSLI.ini の 17 行目にコールサインがありません"},
        {"the station file's last item left open", settings, station.chopped(3),
         kWinApp + "JA1ABCQSLI.ini が途中で切れています（199 行／200 行）"},
    };
    const QByteArray workSettings = contents(kWork + "QSLSET.bak"), workStation = contents(kWork + "JA1ABCQSLI.bak");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        makeFile(kApp + "QSLSET.ini", c.settings);
        makeFile(kApp + "JA1ABCQSLI.ini", c.station);
        makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog());
        svc.dialogs.queueAnswer(ui::vbOK);
        start();
        EXPECT_TRUE(program->ended());
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, "  ★作業ファイル");
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.startsWith(c.problem + "。\r何も置き換えていません。"));
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.endsWith("作業ファイルは移さずに終わります。PLOVANE を起動して確かめて下さい。"));
        EXPECT_EQ(contents(kApp + "QSLSET.ini"), c.settings);
        EXPECT_EQ(contents(kApp + "JA1ABCQSLI.ini"), c.station);
        EXPECT_TRUE(present(kApp + "JA1ABCQSLD.dat"));
        EXPECT_EQ(contents(kWork + "QSLSET.bak"), workSettings);
        EXPECT_EQ(contents(kWork + "JA1ABCQSLI.bak"), workStation);
        EXPECT_FALSE(present(kWork + "JA1ABCQSLD.bak"));
    }
}

// A station of twelve contacts left running, its good copies in the work folder: a working file
// that is not whole, or that belongs to another station or to none, moves nothing. Every file of
// the work folder stays byte for byte, the damaged file is named, and the program ends.
TEST_F(StartUp, startUp_damagedOrForeignWorkingFile_movesNothing_andNamesIt)
{
    QStringList station = stationSettings("JA1ABC");
    station[9] = " 12";
    writeSettings(kWork + "JA1ABCQSLI.bak", station);
    makeFile(kWork + "JA1ABCQSLD.bak", QByteArray(12 * 203, 'L'));
    QByteArray randomBytes(12 * 203, Qt::Uninitialized);
    for (int i = 0; i < randomBytes.size(); ++i) randomBytes[i] = char((i * 7919 + 13) % 251);
    const struct Case {
        const char* what;
        QString settingsCall;
        QByteArray log;  // empty with folder: the log is a folder
        bool folder;
        QString named;
    } cases[] = {
        {"log of 0 bytes", "JA1ABC", "", false, kWinApp + "JA1ABCQSLD.dat に交信の記録が 1 件もありません（0 バイト）"},
        {"log cut to 1,000 bytes", "JA1ABC", QByteArray(1000, 'L'), false,
         kWinApp + "JA1ABCQSLD.dat には 4 件の記録しかありません（1000 バイト）。設定では 12 件の交信があります"},
        {"log of random bytes", "JA1ABC", randomBytes, false, kWinApp + "JA1ABCQSLD.dat の 12 件の記録のうち"},
        {"log that is a folder", "JA1ABC", "", true, kWinApp + "JA1ABCQSLD.dat はファイルではなくフォルダです"},
        {"another station's log", "JA1ABC", QByteArray(5 * 203, 'M'), false,
         kWinApp + "JA1ABCQSLD.dat には 5 件の記録しかありません"},
        {"settings of another station", "JA2XYZ", QByteArray(12 * 203, 'L'), false,
         kWinApp + "QSLSET.ini は別の局 JA2XYZ のファイルです（置き換える先は JA1ABC の局のファイルです）"},
        {"settings of no station", "SETUP", QByteArray(12 * 203, 'L'), false,
         kWinApp + "QSLSET.ini はどの局も指していません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        QDir(host(kApp + "JA1ABCQSLD.dat")).removeRecursively();
        QFile::remove(host(kApp + "JA1ABCQSLD.dat"));
        writeSettings(kApp + "QSLSET.ini", programSettings(c.settingsCall));
        writeSettings(kApp + "JA1ABCQSLI.ini", station);
        if (c.folder) makeFile(kApp + "JA1ABCQSLD.dat/inside", "x");
        else makeFile(kApp + "JA1ABCQSLD.dat", c.log);
        std::map<QString, QByteArray> before;
        for (const auto& [path, bytes] : driveFiles()) before[path] = bytes;
        svc.dialogs.queueAnswer(ui::vbOK);
        start();
        EXPECT_TRUE(program->ended());
        ASSERT_FALSE(svc.dialogs.shown().empty());
        EXPECT_EQ(svc.dialogs.shown().back().title, "  ★作業ファイル");
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains(c.named)) << svc.dialogs.shown().back().prompt.toStdString();
        const QString good = c.settingsCall == "JA1ABC" ? "JA1ABCQSLD.bak" : "QSLSET.bak";  // where the good copy lies
        EXPECT_TRUE(svc.dialogs.shown().back().prompt.contains("\rC:\\Program Files (x86)\\QSLTMP\\" + good + "\r"));
        EXPECT_TRUE(driveFiles() == before) << "a file was moved or changed";
    }
}

TEST_F(StartUp, startUp_noSettingsInEitherFolder_saysDataMissingAndEnds)
{
    QFile::remove(host(kWork + "QSLSET.bak"));
    svc.dialogs.queueAnswer(ui::vbOK);
    start();
    ASSERT_EQ(svc.dialogs.shown().size(), 1u);
    EXPECT_EQ(svc.dialogs.shown()[0].title, "  ★DATA無し");
    EXPECT_EQ(svc.dialogs.shown()[0].prompt, "DATA無しです　（OK) ");
    EXPECT_EQ(svc.dialogs.shown()[0].style, ui::vbCritical + ui::vbOKOnly);
    EXPECT_TRUE(program->ended());
}

TEST_F(StartUp, startUp_showsSettingsOwnCallAndStartTexts_focusOnStart)
{
    QStringList settings(20, QString());
    settings[0] = " JA1ABCDE ";
    writeSettings(kWork + "QSLSET.bak", settings);
    writeSettings(kApp + "Qlist.txt", {"j1", "", "", "", "", "", "", "", "", "", "b11", "", "", "", "", "", "", "",
                                       "", "b20"});
    start();
    EXPECT_EQ(f().Text1.Text(), "j1");
    EXPECT_EQ(f().Text2.Text(), "");
    EXPECT_EQ(f().Text11.Text(), "b11");
    EXPECT_EQ(f().Text20.Text(), "b20");
    EXPECT_EQ(f().Label20.Caption(), "JA1ABC");
    EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
    EXPECT_EQ(f().Label2.ForeColor(), 0xFF0000u);
    EXPECT_EQ(f().Label3.Caption(), " >  C://\\Tubo HAMLOG\\LogList.csv");
    EXPECT_EQ(f().Label18.Caption(), " >  保存 C://\\QSLTMP\\QSLD.bak");
    EXPECT_EQ(f().Top(), 2000);
    EXPECT_EQ(f().Left(), 3000);
    EXPECT_EQ(f().Height(), 6800);
    EXPECT_TRUE(f().Timer1.Enabled());
    EXPECT_TRUE(f().Command1.hasFocus());
    EXPECT_TRUE(f().Option1.Value());
}

TEST_F(StartUp, startUp_withoutSettingsFile_keepsFirstValuesOfTheBoxes)
{
    QFile::remove(host(kApp + "Qlist.txt"));
    start();
    const char* first[20] = {"J", "D", "T", "I", "N", "J*", "D*", "T*", "I*", "N*",
                             "7", "14", "28", "50", "144", "430", "1200", "5000", "", "tub"};
    const auto boxes = f().settingsBoxes();
    for (int k = 0; k < 20; ++k) EXPECT_EQ(boxes[size_t(k)]->Text(), first[k]) << "Text" << k + 1;
    EXPECT_EQ(f().Text21.Text(), "10");
}

// A settings file cut short, as a full disk or a crash of another writer leaves it: the boxes take
// the values it holds whole, and the others keep the values the window starts with; none is
// emptied or taken half, so the hand-back does not stop on a band list the user never emptied.
TEST_F(StartUp, startUp_settingsFileCutShort_keepsFirstValuesPastItsWholeItems)
{
    const char* first[20] = {"J", "D", "T", "I", "N", "J*", "D*", "T*", "I*", "N*",
                             "7", "14", "28", "50", "144", "430", "1200", "5000", "", "tub"};
    const struct Case {
        const char* what;
        QByteArray file;
        int whole;  // the items taken from the file
    } cases[] = {
        {"empty", "", 0},
        {"two whole items", "\"j1\"\r\n\"d2\"\r\n", 2},
        {"cut inside the third item", "\"j1\"\r\n\"d2\"\r\n\"t", 2},
        {"cut after the quote of the twelfth item", QByteArray("\"j\"\r\n").repeated(11) + "\"", 11},
        {"nineteen whole items and a twentieth cut", QByteArray("\"j\"\r\n").repeated(19) + "\"tu", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProgram();
        makeFile(kApp + "Qlist.txt", c.file);
        start();
        const auto boxes = f().settingsBoxes();
        for (int k = 0; k < 20; ++k) {
            const QString fromFile = k == 0 ? "j1" : k == 1 ? "d2" : "j";
            const QString want = k < c.whole ? (c.whole == 2 ? fromFile : QString("j")) : QString(first[k]);
            EXPECT_EQ(boxes[size_t(k)]->Text(), want) << "Text" << k + 1;
        }
        // "全CLS" twice reads the file again the same way.
        ASSERT_TRUE(input->click(f().Command4));
        ASSERT_TRUE(input->click(f().Command4));
        for (int k = 0; k < 20; ++k) EXPECT_EQ(boxes[size_t(k)]->Text(), f().settingsKept[size_t(k)]) << "Text" << k + 1;
    }
}

TEST_F(StartUp, qlistput_writesEveryBoxQuoted_anEmptyOneAsTwoQuotes)
{
    start();
    f().Text3.setText("X3");
    int items = 20;
    program->runEvent([&] { f().QLISTPUT(items); });
    const QStringList lines = fileLines(kApp + "Qlist.txt");
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[2], "\"X3\"");
    EXPECT_EQ(lines[18], "\"\"");
    EXPECT_EQ(lines[19], "\"tub\"");
}

TEST_F(StartUp, qlistput_firstBoxOfAColumnEmpty_refusesAndLeavesFile)
{
    struct Case {
        ui::TextBox brondaxel::Form1::*emptied;
        QString status;
    } cases[] = {{&brondaxel::Form1::Text1, "J 変 換 無 "}, {&brondaxel::Form1::Text11, "M 変 換 無 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        freshProgram();
        start();
        const QByteArray before = contents(kApp + "Qlist.txt");
        f().Text1.setText("changed");
        (f().*c.emptied).setText("");
        int items = 20;
        program->runEvent([&] { f().QLISTPUT(items); });
        EXPECT_EQ(f().Label2.Caption(), c.status);
        EXPECT_EQ(f().Label2.ForeColor(), 0xFF0000u);  // the colour stays
        EXPECT_EQ(f().Timer1.Interval(), 1500);
        EXPECT_EQ(contents(kApp + "Qlist.txt"), before);
        QString item1;
        program->variable("sQLIST(1)", item1);
        EXPECT_EQ(item1, f().Text1.Text());
    }
}

}  // namespace
}  // namespace converter_testing
