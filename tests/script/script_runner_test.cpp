// The scenario runner itself: line splitting, and expectations that fail when they should.
#include "demo_program.h"
#include "programs.h"
#include "script_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each case gives a raw script line, the words it must split into, and whether splitting succeeds;
// on a false result the words are not compared.
TEST(ScriptRunner, splitScriptLine_quotesEscapesAndComments) {
    struct Case { const char* line; QStringList words; bool ok; };
    // The third case shows that a two-hex-digit \x escape becomes that character, while \x
    // followed by one digit or by a non-hex digit stays as written, backslash included.
    const std::vector<Case> cases = {
        {"type Form1.Text12 \"JA1 ABC\"", {"type", "Form1.Text12", "JA1 ABC"}, true},
        {"input \"a\\\"b\\\\c\\r\\n\"", {"input", "a\"b\\c\r\n"}, true},
        {"input \"a\\x07b\\x1A\\x1\\xg1\"", {"input", "a\x07" "b\x1A" "\\x1\\xg1"}, true},
        {"click Form1.Command5   # a comment", {"click", "Form1.Command5"}, true},
        {"expect var sMODE \"#not a comment\"", {"expect", "var", "sMODE", "#not a comment"}, true},
        {"expect var sMODE \"\"", {"expect", "var", "sMODE", ""}, true},
        {"expect file \"C:\\Program Files (x86)\\PLOVANE\\kousin.jpg\" exists", {"expect", "file", "C:\\Program Files (x86)\\PLOVANE\\kousin.jpg", "exists"}, true},
        {"type F.C \"open", {}, false},
    };
    for (const auto& c : cases) {
        QStringList words;
        EXPECT_EQ(splitScriptLine(QString::fromUtf8(c.line), words), c.ok) << c.line;
        if (c.ok) EXPECT_EQ(words, c.words) << c.line;
    }
}

// Declared before runner, drive is constructed first, so its path exists when the runner takes it
// as drive C:; registerPrograms then adds the programs the scripts start, Demo among them.
struct ScriptRun {
    QTemporaryDir drive;
    ScriptRunner runner{drive.path()};
    ScriptRun() { registerPrograms(runner); }
};

// Each line starts Demo and then fails once, on a fresh drive and runner, so no failure carries
// over between cases.
TEST(ScriptRunner, expectations_failWhenTheyShould) {
    const std::vector<std::pair<const char*, const char*>> wrong = {
        {"property", "expect Demo.Text1.Text \"not this\""},
        {"form property", "expect Demo.Caption \"other\""},
        {"variable", "expect var loads \"7\""},
        {"beeps", "expect beeps 3"},
        {"message box", "expect msg \"t\" \"p\""},
        {"file", "expect file \"C:\\nothing.txt\" exists"},
        {"started", "expect started \"C:\\x.bat\""},
        {"ended", "expect ended"},
        {"unknown control", "click Demo.Nothing"},
        {"refused input", "set Demo.Command1.Enabled \"False\"\nclick Demo.Command1"},
    };
    // The last case sets Enabled to False and then clicks, so the one failure must come from the
    // click being refused, not from the set step.
    for (const auto& [name, line] : wrong) {
        ScriptRun r;
        EXPECT_FALSE(r.runner.run(QStringLiteral("start Demo\n") + QString::fromUtf8(line))) << name;
        EXPECT_EQ(r.runner.failed(), 1) << name;
        // Even a failing run ends its output with the tally, and the passed count in it is
        // whatever the runner itself counted.
        EXPECT_EQ(r.runner.output().last(), QStringLiteral("%1 passed, 1 failed").arg(r.runner.passed())) << name;
    }
}

TEST(ScriptRunner, passingRun_reportsCounts_andUnansweredBoxFailsNamingItsTitle) {
    ScriptRun ok;
    // Three lines give "2 passed": start adds nothing to the count, and each of the two
    // expectations adds one.
    EXPECT_TRUE(ok.runner.run("start Demo\nexpect Demo.Visible \"True\"\nexpect var loads \"1\""));
    EXPECT_EQ(ok.runner.output().last(), "2 passed, 0 failed");

    ScriptRun box;
    box.runner.addProgram("Boxy", [](ui::Services s) {
        struct Boxy : DemoProgram {
            using DemoProgram::DemoProgram;
            void start() override { DemoProgram::start(); MsgBox("本当に?", ui::vbYesNo, " 確認タイトル"); }
        };
        return std::make_unique<Boxy>(s);
    });
    // A box shown during start with no answer queued fails the run, and the output names the box
    // by its title; the leading blank is part of the searched text.
    EXPECT_FALSE(box.runner.run("start Boxy"));
    EXPECT_TRUE(box.runner.output().join("\n").contains(" 確認タイトル"));

    ScriptRun answered;
    answered.runner.addProgram("Boxy", [](ui::Services s) {
        struct Boxy : DemoProgram {
            using DemoProgram::DemoProgram;
            // The answer decides the form's Tag, so the later "expect Demo.Tag" shows which button
            // the queued answer pressed.
            void start() override { DemoProgram::start(); ui::Form& f = form<DemoForm>(); f.Tag = MsgBox("本当に?", ui::vbYesNo, "t") == ui::vbYes ? "yes" : "no"; }
        };
        return std::make_unique<Boxy>(s);
    });
    // The answer must come before start, because the box appears inside start; after it is
    // answered, the box is still recorded for "expect msg", title first and then prompt.
    EXPECT_TRUE(answered.runner.run("answer Yes\nstart Boxy\nexpect Demo.Tag \"yes\"\nexpect msg \"t\" \"本当に?\""));
}

TEST(ScriptRunner, writeSteps_changeOnlyWhatTheyName_andFailOnWhatIsNotThere) {
    ScriptRun r;
    QFile ini(r.drive.path() + "/s.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("\"a\"\r\n\"b\"\r\n");
    ini.close();
    EXPECT_TRUE(r.runner.run("write line \"C:\\s.ini\" 2 \"\\\"取\\\"\"\n"
                             "write record \"C:\\log.dat\" 1 \"JA1AAA\" \"2026/11/10\" \"000048\"\n"
                             "expect bytes \"C:\\log.dat\" 20 \"0000482026/11/10\"\n"
                             "expect file \"C:\\log.dat\" size 203\n"
                             "write text \"C:\\export.csv\" \"JA1AAA,取\\r\\n\""));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The expected bytes for the quoted character are checked raw, so the step's own text encoding
    // is under test here, not the script's UTF-8.
    EXPECT_EQ(ini.readAll(), QByteArray("\"a\"\r\n\"\x8e\xe6\"\r\n"));
    QFile csv(r.drive.path() + "/export.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("JA1AAA,\x8e\xe6\r\n"));

    // Each wrong line runs on a fresh, empty drive. A line past the end, a missing file, record 3
    // of a file with no records, and a folder that does not exist must each fail the run.
    for (const char* wrong : {"write line \"C:\\s.ini\" 9 \"x\"", "write line \"C:\\none.ini\" 1 \"x\"",
                              "write record \"C:\\log.dat\" 3 \"JA1AAA\" \"2026/11/10\" \"000048\"",
                              "write text \"C:\\missing\\a.csv\" \"x\""}) {
        ScriptRun w;
        EXPECT_FALSE(w.runner.run(QString::fromUtf8(wrong))) << wrong;
    }
}

// "expect files kept" names a file changed, removed or added since "keep files"; "write random"
// gives the same bytes every run.
TEST(ScriptRunner, keptFiles_failOnAnyChange_andRandomBytesRepeat) {
    ScriptRun same;
    // "expect files kept" passes after the second write only because "write random" wrote the same
    // 600 bytes both times.
    EXPECT_TRUE(same.runner.run("write random \"C:\\a.dat\" 600\nkeep files\nwrite random \"C:\\a.dat\" 600\nexpect files kept"));
    QFile random(same.drive.path() + "/a.dat");
    ASSERT_TRUE(random.open(QIODevice::ReadOnly));
    // Fewer than 600 zero bytes shows the content is not simply a zero fill.
    EXPECT_LT(random.readAll().count('\0'), 600);

    const std::vector<std::pair<const char*, const char*>> changes = {
        {"write size \"C:\\a.dat\" 599", "a.dat changed"},
        {"write gone \"C:\\a.dat\"", "a.dat missing"},
        {"write text \"C:\\b.txt\" \"x\"", "b.txt new"},
    };
    for (const auto& [change, says] : changes) {
        ScriptRun r;
        EXPECT_FALSE(r.runner.run(QStringLiteral("write random \"C:\\a.dat\" 600\nkeep files\n") + QString::fromUtf8(change)
                                  + QStringLiteral("\nexpect files kept")))
            << change;
        // The failure text must name the file together with "changed", "missing" or "new".
        EXPECT_TRUE(r.runner.output().join("\n").contains(QString::fromUtf8(says))) << r.runner.output().join("\n").toStdString();
    }
}

}  // namespace
