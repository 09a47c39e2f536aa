// "MirelkaOn" hands the work folder back and starts the main program; "終 了" ends; "全CLS" clears.
#include "converter_drive.h"

#include <QDir>
#include <functional>

namespace converter_testing {
namespace {

class HandBack : public ConverterDrive {
protected:
    // The main program's working files of station JA1ABC left in the install folder, beside the
    // files of another station.
    void leaveWorkingFiles()
    {
        writeSettings(kApp + "QSLSET.ini", programSettings("JA1ABC"));
        for (const char* call : {"JA1ABC", "JA2XYZ"}) {
            writeSettings(kApp + call + "QSLI.ini", stationSettings(call));
            makeFile(kApp + call + "QSLD.dat", oneContactLog());  // a log of one contact
        }
    }
};

TEST_F(HandBack, mirelkaOn_savesTheBoxesAsTyped_deletesTheConvertedExportAndStartsMainProgram)
{
    writeLogList({"JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,"});
    start();
    ASSERT_TRUE(input->click(f().Command1));
    ASSERT_TRUE(input->click(f().Text2));
    input->typeText(f().Text2, "typed");
    ASSERT_TRUE(input->click(f().Text12));
    input->typeText(f().Text12, "0");
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_EQ(fileLines(kApp + "Qlist.txt").value(1), "\"Dtyped\"");
    EXPECT_EQ(fileLines(kApp + "Qlist.txt").value(11), "\"140\"");
    EXPECT_EQ(fileLines(kApp + "Qlist.txt").value(19), "\"tub\"");
    EXPECT_FALSE(present(kApp + "LogList.csv"));
    ASSERT_EQ(svc.shell.started.size(), 1u);
    EXPECT_EQ(svc.shell.started[0].path, kWinApp + "PLOVANE.exe");
    EXPECT_EQ(svc.shell.started[0].arguments, "");
    EXPECT_EQ(svc.shell.started[0].windowStyle, plat::sys::vbNormalNoFocus);
    EXPECT_TRUE(program->ended());
}

// The first box of a column decides, as the save does: emptied by a press (while the file
// holds the item) it stops the hand-back; typed into (while the file's item is empty) it goes on.
TEST_F(HandBack, mirelkaOn_firstBoxOfAColumnEmpty_staysWithoutStarting)
{
    struct Case {
        ui::TextBox brondaxel::Form1::*emptied;
        QString status;
    } cases[] = {{&brondaxel::Form1::Text1, "JCC 記録無し "}, {&brondaxel::Form1::Text11, "MHz 記録無し "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        writeSettings(kApp + "Qlist.txt", QStringList(20, "v"));
        freshProgram();
        start();
        ASSERT_TRUE(input->click(f().Text21));
        input->typeText(f().Text21, "50");
        ASSERT_TRUE(input->click(f().Option3));
        ASSERT_TRUE(input->click(f().*c.emptied));  // a press empties the first box of a column
        ASSERT_TRUE(input->click(f().Command2));
        EXPECT_EQ(contents(kApp + "Qlist.txt"), QByteArray("\"v\"\r\n").repeated(20));
        EXPECT_FALSE(program->ended());
        EXPECT_TRUE(f().Visible());
        // The window comes back as the user set it: the power and the suffix of the next conversion.
        EXPECT_EQ(f().Text21.Text(), "50");
        EXPECT_TRUE(f().Option3.Value());
        EXPECT_FALSE(f().Option1.Value());
        EXPECT_EQ(f().Label2.Caption(), c.status);
        EXPECT_EQ(f().Label2.ForeColor(), 0x0000FFu);
        EXPECT_TRUE(f().Timer1.Enabled());
        EXPECT_TRUE(svc.shell.started.empty());
    }
    QStringList items(20, "v");
    items[0] = "";
    writeSettings(kApp + "Qlist.txt", items);
    freshProgram();
    start();
    input->typeText(f().Text1, "J");
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_EQ(fileLines(kApp + "Qlist.txt").value(0), "\"J\"");
    EXPECT_EQ(svc.shell.started.size(), 1u);
}

TEST_F(HandBack, mirelkaOn_routeColumnRefusal_focusesExit)
{
    QStringList items(20, "v");
    items[0] = "";
    writeSettings(kApp + "Qlist.txt", items);
    start();
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_TRUE(f().Command3.hasFocus());
    EXPECT_EQ(f().Timer1.Interval(), 1500);
}

// The station's files put into the install folder after the start are the main program's, started
// by hand meanwhile, newer than the work folder's copies (a contact saved since): "終 了" leaves
// them to it, with or without the copies.
TEST_F(HandBack, exit_leavesTheFilesTheMainProgramPutInTheInstallFolder)
{
    for (bool copies : {true, false}) {
        SCOPED_TRACE(copies ? "work folder copies" : "no log copy");
        // The round before left the main program's files in the install folder; each round starts
        // as after the hand-off.
        for (const char* name : {"QSLSET.ini", "JA1ABCQSLI.ini", "JA1ABCQSLD.dat"}) QFile::remove(host(kApp + name));
        if (copies) makeFile(kWork + "JA1ABCQSLD.bak", oneContactLog());
        else QFile::remove(host(kWork + "JA1ABCQSLD.bak"));
        start();
        leaveWorkingFiles();
        makeFile(kApp + "JA1ABCQSLD.dat", oneContactLog() + oneContactLog());  // a contact saved since
        ASSERT_TRUE(input->click(f().Command3));
        EXPECT_TRUE(program->ended());
        EXPECT_TRUE(present(kApp + "QSLSET.ini"));
        EXPECT_TRUE(present(kApp + "JA1ABCQSLI.ini"));
        EXPECT_EQ(contents(kApp + "JA1ABCQSLD.dat"), oneContactLog() + oneContactLog());
        EXPECT_TRUE(present(kApp + "JA2XYZQSLD.dat"));
        freshProgram();
    }
}

// The station's files back in the install folder after the start were put there by the main program
// started by hand meanwhile: the hand-back leaves them to it and says so; once that run has ended
// (its exit takes them into the work folder) the hand-back goes on.
TEST_F(HandBack, mirelkaOn_whileTheMainProgramHoldsTheFiles_leavesThemAndStartsNothing)
{
    writeLogList({"JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,"});
    start();
    ASSERT_TRUE(input->click(f().Command1));
    const QByteArray converted = logBak();
    leaveWorkingFiles();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_FALSE(program->ended());
    EXPECT_TRUE(f().Visible());
    EXPECT_TRUE(svc.shell.started.empty());
    EXPECT_EQ(contents(kApp + "JA1ABCQSLD.dat"), oneContactLog());
    EXPECT_TRUE(present(kApp + "QSLSET.ini"));
    EXPECT_TRUE(present(kApp + "JA1ABCQSLI.ini"));
    EXPECT_EQ(logBak(), converted);
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "インストールフォルダーに PLOVANE の作業ファイルがあります（PLOVANE が起動中か、「終了」で終えていません）。\r"
              "PLOVANE を（起動していなければ起動して）「終了」で終えてから、もう一度「MirelkaOn」を押して下さい。");

    for (const char* name : {"QSLSET", "JA1ABCQSLI", "JA1ABCQSLD"}) {
        const QString ext = QString::fromLatin1(name) == "JA1ABCQSLD" ? ".dat" : ".ini";
        QFile::remove(host(kWork + name + ".bak"));
        ASSERT_TRUE(QFile::rename(host(kApp + name + ext), host(kWork + name + ".bak")));
    }
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(svc.shell.started.size(), 1u);
    EXPECT_EQ(svc.shell.started[0].path, kWinApp + "PLOVANE.exe");
}

// The main program started by hand while the converter is open takes the station's files into
// the install folder, and its exit copies them over the work folder's: a log converted meanwhile
// would be overwritten. "開  始" converts nothing then and says why; the export stays.
TEST_F(HandBack, convert_whileTheMainProgramHoldsTheFiles_writesNothing)
{
    writeLogList({"JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,"});
    start();
    leaveWorkingFiles();
    const auto drive = driveFiles();
    svc.dialogs.queueAnswer(ui::vbOK);
    ASSERT_TRUE(input->click(f().Command1));
    ASSERT_FALSE(svc.dialogs.shown().empty());
    EXPECT_EQ(svc.dialogs.shown().back().title, "  ★変換中止");
    EXPECT_EQ(svc.dialogs.shown().back().prompt,
              "インストールフォルダーに PLOVANE の作業ファイルがあります（PLOVANE が起動中か、「終了」で終えていません）。\r"
              "PLOVANE を（起動していなければ起動して）「終了」で終えてから、もう一度「開  始」を押して下さい。\r変換しませんでした。");
    EXPECT_EQ(driveFiles(), drive);
    EXPECT_EQ(f().Label2.Caption(), " 変 換 開 始 ");
    ASSERT_TRUE(input->click(f().Command3));
    EXPECT_TRUE(present(kApp + "LogList.csv"));
}

TEST_F(HandBack, exit_keepsAnExportNotConverted_andWritesNoSettings_askingOverTypedOnes)
{
    const struct Way {
        const char* what;
        std::function<bool()> end;
        std::function<bool()> ended;
    } ways[] = {
        {"終 了", [&] { return input->click(f().Command3); }, [&] { return program->ended(); }},
        {"close box", [&] { return input->closeForm(f()); }, [&] { return !program->isLoaded("Form1"); }},
    };
    writeLogList({"JA1XYZ"});
    for (const Way& way : ways) {
        freshProgram();
        start();
        ASSERT_TRUE(input->typeText(f().Text2, "x"));
        const QString typed = f().Text2.Text();
        const QByteArray saved = contents(kApp + "Qlist.txt");
        const size_t boxes = svc.dialogs.shown().size();
        svc.dialogs.queueAnswer(ui::vbNo);
        ASSERT_TRUE(way.end()) << way.what;
        ASSERT_EQ(svc.dialogs.shown().size(), boxes + 1) << way.what;
        EXPECT_EQ(svc.dialogs.shown().back().prompt,
                  "入力した設定はまだ保存されていません（「MirelkaOn」で保存します）。\n保存せずに終了しますか？（いいえ：入力を続けます）");
        EXPECT_FALSE(way.ended()) << way.what;
        EXPECT_TRUE(f().Visible()) << way.what;
        EXPECT_EQ(f().Text2.Text(), typed) << way.what;
        svc.dialogs.queueAnswer(ui::vbYes);
        ASSERT_TRUE(way.end()) << way.what;
        EXPECT_TRUE(way.ended()) << way.what;
        EXPECT_TRUE(present(kApp + "LogList.csv")) << way.what;
        EXPECT_EQ(contents(kApp + "Qlist.txt"), saved) << way.what;
        EXPECT_TRUE(svc.shell.started.empty()) << way.what;

        freshProgram();
        start();
        const size_t shown = svc.dialogs.shown().size();
        ASSERT_TRUE(way.end()) << way.what;
        EXPECT_EQ(svc.dialogs.shown().size(), shown) << way.what;
        EXPECT_TRUE(way.ended()) << way.what;
    }
}

// The user's export is deleted by "MirelkaOn" and "終 了" only when its contacts were converted
// and stored in the log, and only when the hand-back goes on.
TEST_F(HandBack, export_isDeletedOnlyWhenItWasConvertedAndStored)
{
    const QString good = "JA1XYZ,24/05/03,12:34J,59,57,430,FM,,,J,Taro,,,,";
    using Click = ui::CommandButton brondaxel::Form1::*;
    const struct Case {
        const char* what;
        std::function<void()> before;  // after the start, before the button
        bool deleted;
    } cases[] = {
        {"nothing converted", [] {}, false},
        {"the conversion refused",
         [&] {
             writeLogList({QString(good).replace("12:34J", "99:99X")});
             svc.dialogs.queueAnswer(ui::vbOK);
             ASSERT_TRUE(input->click(f().Command1));
         },
         false},
        {"converted", [&] { ASSERT_TRUE(input->click(f().Command1)); }, true},
        {"converted, then exported again",
         [&] {
             ASSERT_TRUE(input->click(f().Command1));
             writeLogList({good, QString(good).replace("JA1XYZ", "JA1NEW")});
         },
         false},
        {"converted, then a new export refused",
         [&] {
             ASSERT_TRUE(input->click(f().Command1));
             writeLogList({good, QString(good).replace("12:34J", "99:99X")});
             svc.dialogs.queueAnswer(ui::vbOK);
             ASSERT_TRUE(input->click(f().Command1));
         },
         false},
        {"converted, the log could not be stored",
         [&] {
             // A folder in the log's place: the converted log cannot be written.
             makeFolder(kWork + "JA1ABCQSLD.bak");
             svc.dialogs.queueAnswer(ui::vbOK);
             ASSERT_TRUE(input->click(f().Command1));
         },
         false},
    };
    for (Click button : {&brondaxel::Form1::Command2, &brondaxel::Form1::Command3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (button == &brondaxel::Form1::Command2 ? " / MirelkaOn" : " / 終 了"));
            QDir(host(kWork + "JA1ABCQSLD.bak")).removeRecursively();
            QFile::remove(host(kWork + "JA1ABCQSLD.bak"));
            writeLogList({good});
            freshProgram();
            start();
            c.before();
            ASSERT_TRUE(input->click(f().*button));
            EXPECT_TRUE(program->ended());
            EXPECT_EQ(present(kApp + "LogList.csv"), !c.deleted);
        }
    }
    // A hand-back refused for its settings (no route item) keeps even a converted export.
    QDir(host(kWork + "JA1ABCQSLD.bak")).removeRecursively();
    QStringList items(20, "v");
    items[0] = "";
    writeSettings(kApp + "Qlist.txt", items);
    writeLogList({good});
    freshProgram();
    start();
    f().Text1.setText("J");
    ASSERT_TRUE(input->click(f().Command1));
    f().Text1.setText("");
    ASSERT_TRUE(input->click(f().Command2));
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(f().Label2.Caption(), "JCC 記録無し ");
    EXPECT_TRUE(present(kApp + "LogList.csv"));
}

TEST_F(HandBack, clearAll_emptiesAFilledColumn_refillsAnEmptyOneFromTheFile)
{
    start();
    f().Text3.setText("typed");
    ASSERT_TRUE(input->click(f().Command4));
    for (ui::TextBox* box : f().settingsBoxes()) EXPECT_EQ(box->Text(), "") << box->name().toStdString();
    ASSERT_TRUE(input->click(f().Command4));
    EXPECT_EQ(f().Text3.Text(), "T");
    EXPECT_EQ(f().Text20.Text(), "tub");

    f().Text11.setText("");
    ASSERT_TRUE(input->click(f().Command4));
    EXPECT_EQ(f().Text1.Text(), "");
    EXPECT_EQ(f().Text11.Text(), "7");
    EXPECT_EQ(f().Text12.Text(), "14");
    EXPECT_EQ(f().Text21.Text(), "10");
}

// Before any settings are saved (the converter's first run) the second press gives back the values
// the window started with, not empty boxes that stop the hand-back.
TEST_F(HandBack, clearAllTwice_withoutASettingsFile_givesTheFirstValuesBack)
{
    QFile::remove(host(kApp + "Qlist.txt"));
    start();
    std::vector<QString> first;
    for (ui::TextBox* box : f().settingsBoxes()) first.push_back(box->Text());
    ASSERT_EQ(first[0], "J");
    ASSERT_TRUE(input->click(f().Command4));
    ASSERT_EQ(f().Text1.Text(), "");
    ASSERT_TRUE(input->click(f().Command4));
    for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(f().settingsBoxes()[k]->Text(), first[k]) << "item " << k + 1;
    EXPECT_FALSE(present(kApp + "Qlist.txt"));
}

}  // namespace
}  // namespace converter_testing
