// Runs a scenario through the real Qt windows: the user's steps (click, type, key, cell, pick, and
// close, the close box of a window's title bar)
// become mouse and key events on the widgets a user would reach at that place, through the
// toolkit's own focus; every other step (install, answer, expect, ...) is the scenario runner's.
// A `shot NAME` step keeps a picture of every shown window and measures it with the fit check.
#pragma once

#include "script_runner.h"
#include "view/qtview.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QTableView;
namespace ui { class FlexGrid; }

namespace view_testing {

class RealWidgetRun {
public:
    // Pictures go to shotFolder (created when missing).
    explicit RealWidgetRun(QString shotFolder);
    ~RealWidgetRun();

    // Runs the lines; false when a step failed (failures() says which).
    bool run(const QString& script);
    const QStringList& failures() const { return failures_; }
    // What the fit check found at each shot, "state: misfit".
    const QStringList& misfits() const { return misfits_; }
    // Pictures and measures every shown window now.
    void shot(const QString& state);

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
    std::unique_ptr<view::QtView> view_;
    QString line_;
    QStringList failures_, misfits_;
};

}  // namespace view_testing
