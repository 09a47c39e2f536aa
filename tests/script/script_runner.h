// The scenario runner behind plovane-script: reads a text script, one step a line, and drives a
// program through the user-input entry points with fixed services, headless.
#pragma once

#include "file_size_limit.h"

#include "script_printer.h"
#include "test_services.h"

#include "platform/ui/application.h"
#include "platform/ui/input.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace testing_support {

class ScriptRunner {
public:
    using ProgramFactory = std::function<std::unique_ptr<ui::Application>(ui::Services)>;
    // Lays the install set out on a drive root; false with a message on failure.
    using Installer = std::function<bool(const QString& driveRoot, QString* error)>;

    // driveRoot is the host folder used as drive C: for the whole run.
    explicit ScriptRunner(QString driveRoot);
    ~ScriptRunner();

    void addProgram(const QString& name, ProgramFactory factory) { programs_[name] = std::move(factory); }
    void setInstaller(Installer installer) { installer_ = std::move(installer); }

    // Runs every line; returns true when no expectation failed and no step went wrong.
    bool run(const QString& scriptText);
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    // What the run printed: failures, dumps and the closing "N passed, N failed" line.
    const QStringList& output() const { return output_; }
    ui::Application* program() const { return app_.get(); }
    TestServices& services() { return svc_; }
    // Called at every start with the program made and its first window not yet loaded: what a
    // program's own main does there (a view of the windows, other services).
    std::function<void(ui::Application&)> beforeStart;

private:
    bool step(const QStringList& words);
    bool expect(const QStringList& words);
    bool act(const QString& verb, const QStringList& words);
    void check(bool ok, const QString& expected, const QString& actual);
    void fail(const QString& message);
    ui::Control* control(const QString& path, bool load);
    bool readProperty(const QString& path, QString& value);
    QString fileCheck(const QStringList& words, QString& expected);
    bool writeFile(const QStringList& words);
    QString pdfCheck(const QStringList& words, QString& expected);
    std::map<QString, QByteArray> driveFiles() const;

    QString driveRoot_;
    TestServices svc_;
    ScriptPrinter printer_{svc_.printer};
    std::map<QString, ProgramFactory> programs_;
    Installer installer_;
    std::unique_ptr<ui::Application> app_;
    std::unique_ptr<ui::UserInput> input_;
    int lineNo_ = 0;
    QString line_;
    int passed_ = 0, failed_ = 0;
    QStringList output_;
    std::map<QString, QByteArray> keptFiles_;  // the drive as "keep files" found it
    std::unique_ptr<FileSizeLimit> diskFull_;  // "disk full N" until "disk free"
    std::map<QString, std::pair<QString, QString>> batchPacks_;  // "batch": program, the archive and its text
};

// Splits a script line into words: blanks separate, "..." is one word with \" \\ \r \n escapes,
// and # outside quotes starts a comment. False on an unterminated quote.
bool splitScriptLine(const QString& line, QStringList& words);

}  // namespace testing_support
