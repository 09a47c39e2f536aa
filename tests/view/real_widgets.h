// Runs a scenario through the real Qt windows: the user's steps (click, type, key, cell, pick, and
// close, the close box of a window's title bar)
// become mouse and key events on the widgets a user would reach at that place, through the
// toolkit's own focus; every other step (install, answer, expect, ...) is the scenario runner's.
// A `shot NAME` step keeps a picture of every shown window and measures it with the fit check.
#pragma once

#include "script_runner.h"
#include "view/qtservices.h"
#include "view/qtview.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

class QTableView;
class QWidget;
namespace ui { class FlexGrid; }

namespace view_testing {

// The shown window not yet on the screen, if any, after waiting for it. Under a window manager
// a window reaches the screen only once the window manager has framed and mapped it, and the
// toolkit sends the activation asked for it before then only at that moment: a step taken
// earlier could open a window that this late activation then covers. A user acts on what he
// sees, so each step waits for it. Off a window manager every shown window is on the screen.
QWidget* windowNotOnScreen(const QList<QPointer<QWidget>>& givenUp = {});

class RealWidgetRun {
public:
    // Pictures go to shotFolder (created when missing).
    explicit RealWidgetRun(QString shotFolder);
    ~RealWidgetRun();

    // Runs the lines; false when a step failed (failures() says which).
    bool run(const QString& script);
    const QStringList& failures() const { return failures_; }
    // The failures as one text, for a test's message.
    std::string failureText() const { return failures_.join(QLatin1Char('\n')).toStdString(); }
    // What the fit check found at each shot, "state: misfit".
    const QStringList& misfits() const { return misfits_; }
    // The misfits of the controls named: a whole form ("Form11.") or one control ("Form15.Check13 ").
    QStringList misfitsOf(const QStringList& names) const;
    // Pictures and measures every shown window now.
    void shot(const QString& state);
    // From the next start on, the program works as in its own main: its message and input boxes
    // are the real ones (someone must answer them, as a user does), it measures the real screen,
    // and its windows are shown from its start (its first window's load may already ask).
    void realBoxes(const QString& programTitle);

    ui::Application* program() const { return runner_.program(); }
    view::QtView* view() const { return view_.get(); }
    testing_support::ScriptRunner& runner() { return runner_; }

    // The widget of a control ("Form1.Text12"); null when its form is not loaded.
    QWidget* widget(const QString& path) const;

private:
    bool act(const QStringList& words);
    bool clickAt(QWidget* w, QPoint at, Qt::MouseButton button, bool twice);
    bool clickControl(const QString& path, Qt::MouseButton button, bool twice = false);
    bool typeInto(const QString& path, const QString& text);
    bool pressKey(const QString& path, const QString& key);
    // The grid at path and its table on the screen; a failure when either is missing.
    bool shownGrid(const QString& path, ui::FlexGrid*& grid, QTableView*& table);
    bool clickCell(const QString& path, int row, int col, bool twice = false);
    bool pickEntry(const QString& path, int index);
    // The mouse wheel turned over a grid's rows, notches toward its end (negative: its start).
    bool wheel(const QString& path, int notches);
    // The grid rows wholly in sight are first to last (grid row numbers).
    bool rowsInSight(const QString& path, int first, int last);
    // The close box of the form's title bar clicked.
    bool closeWindow(const QString& formName);
    QWidget* focusFor(const QString& path);
    void attachView();
    void fail(const QString& message);

    QTemporaryDir drive_;
    QString shotFolder_;
    testing_support::ScriptRunner runner_;
    std::unique_ptr<view::QtDialogs> boxes_;
    view::QtScreen screen_;
    std::unique_ptr<view::QtView> view_;
    QString line_;
    QStringList failures_, misfits_;
    QList<QPointer<QWidget>> lost_;  // shown windows that never reached the screen
};

// The text of a script file ("" when it cannot be read); with upTo, only what stands before the
// first place it holds that text.
QString readScript(const QString& path, const QString& upTo = QString());
// The same for a scenario of the scenario runner's folder, by its file name.
QString scenario(const QString& name, const QString& upTo = QString());

}  // namespace view_testing
