// Fixed and recording services for tests and the scenario runner: scripted message-box answers,
// a fixed clock, fixed random numbers, a fixed screen, and records of beeps, programs and printing.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace testing_support {

struct MsgBoxRecord {
    QString title, prompt;
    int style = 0;
    int answer = 0;
    bool inputBox = false;
};

// A box that finds no answer queued is a failure of the test, named by its title.
struct UnansweredBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptedDialogs : public ui::Dialogs {
public:
    void queueAnswer(int result) { answers_.push_back(result); }
    void queueInput(const QString& text) { inputs_.push_back(text); }
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& def) override;
    const std::vector<MsgBoxRecord>& shown() const { return shown_; }
    bool pending() const { return !answers_.empty() || !inputs_.empty(); }
    // Forgets the answers and inputs still queued (a program killed before it asked).
    void dropPending() {
        answers_.clear();
        inputs_.clear();
    }
    // An OK-only box needs no queued answer unless one is queued.
    bool autoAnswerOk = false;
    // When set, a box or input box with nothing queued is answered by these instead of failing
    // (a random walk answers each box with one of its own buttons).
    std::function<int(const MsgBoxRecord&)> chooseAnswer;
    std::function<QString(const MsgBoxRecord&)> chooseInput;

private:
    std::deque<int> answers_;
    std::deque<QString> inputs_;
    std::vector<MsgBoxRecord> shown_;
};

class FixedClock : public plat::sys::Clock {
public:
    double now = 0;
    double Now() override { return now; }
};

class FixedRandom : public plat::sys::Random {
public:
    double value = 0.5;
    int randomized = 0;
    void Randomize() override { ++randomized; }
    double Rnd() override { return value; }
};

class FixedScreen : public plat::sys::Screen {
public:
    int w = 1920, h = 1080;
    int width() override { return w; }
    int height() override { return h; }
};

class CountingBeeper : public plat::sys::Beeper {
public:
    int count = 0;
    void Beep() override { ++count; }
};

class RecordingPointer : public plat::sys::Pointer {
public:
    bool busy = false;
    int switches = 0;
    void setHourglass(bool b) override { busy = b; ++switches; }
};

struct StartedProgram {
    QString path, arguments;
    int windowStyle = 0;
    bool waited = false;  // run with runAndWait
};

class RecordingShell : public plat::sys::Shell {
public:
    std::vector<StartedProgram> started;
    // onStart when set (it may change the files, as a start that fails part way would), else true.
    std::function<bool(const StartedProgram&)> onStart;
    bool start(const QString& winPath, const QString& arguments, int windowStyle) override {
        started.push_back({winPath, arguments, windowStyle});
        return onStart ? onStart(started.back()) : true;
    }
    // What the host lacks for a stand-in program, by its path (none: the program can run).
    std::map<QString, QString> missing;
    QString missingHostProgram(const QString& winPath) override {
        const auto it = missing.find(winPath);
        return it == missing.end() ? QString() : it->second;
    }
    // A program run and waited for is recorded too; what it does and gives is the test's:
    // onRun when set (it may make the files the program would), else runResult.
    int runResult = 0;
    std::function<int(const StartedProgram&)> onRun;
    int runAndWait(const QString& winPath, const QString& arguments, int) override {
        started.push_back({winPath, arguments, 0, true});
        return onRun ? onRun(started.back()) : runResult;
    }
};

// Records the printing operations, one text line each ("text 1440 720 abc").
// Widths are measured as the printed font would: half an em per CP932 byte.
class RecordingPrinter : public plat::sys::Printer {
public:
    QStringList ops;
    plat::sys::PrintFont font;
    QSizeF pageSize() override { return {11906, 16838}; }  // A4 in twips
    void setFont(const plat::sys::PrintFont& f) override;
    void text(double x, double y, const QString& t) override;
    void line(double x1, double y1, double x2, double y2) override;
    double textWidth(const QString& t) override;
    double textHeight(const QString& t) override;
    void newPage() override { ops << QStringLiteral("newpage"); }
    // The document's end is recorded either way; `fails` makes it report a failed print.
    bool endDoc() override {
        ops << QStringLiteral("enddoc");
        return !fails;
    }
    bool fails = false;
};

// One set of all test services, wired into ui::Services.
struct TestServices {
    ScriptedDialogs dialogs;
    FixedClock clock;
    FixedRandom random;
    FixedScreen screen;
    CountingBeeper beeper;
    RecordingPointer pointer;
    RecordingShell shell;
    RecordingPrinter printer;
    ui::Services services() {
        return {&dialogs, &clock, &random, &screen, &beeper, &pointer, &shell, &printer};
    }
};

}  // namespace testing_support
