// The Qt view of the window model: one top-level widget per loaded form, one adapter per control,
// following every change the model reports and sending user input back through ui::UserInput.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/input.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QObject>
#include <functional>
#include <unordered_map>

class QWidget;

namespace view {

class Adapter;
class FormWindow;
class QtDialogs;

class QtView : public QObject, public ui::Observer {
public:
    // Attaches itself as the application's observer and shows the forms already loaded.
    explicit QtView(ui::Application& app);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    void formLoaded(ui::Form& f) override;
    void formUnloaded(ui::Form& f) override;
    void formChanged(ui::Form& f, ui::Prop p) override;
    void controlChanged(ui::Control& c, ui::Prop p) override;
    void programEnded() override;
    void beginMove(ui::Form& f) override;

    // What End does to the toolkit; by default the event loop quits (QCoreApplication::quit).
    std::function<void()> onProgramEnded;

    // The widgets of a loaded form and of its controls; null for anything else.
    QWidget* widgetOf(const ui::Form& f) const;
    QWidget* widgetOf(const ui::Control& c) const;
    Adapter* adapterOf(const ui::Control& c) const;
    // Where a form's (0, 0) lies in its window (inside the border the view draws).
    QPoint insideOffset(const ui::Form& f) const;
    // The form's window as it looks now (updates held back are done first), for screenshots.
    QImage renderForm(ui::Form& f);

    ui::Application& app() { return app_; }
    ui::UserInput& input() { return input_; }

    // Where the last mouse press on any window happened (screen pixels): a drag the press starts
    // moves the window from there.
    void notePress(QPoint global) { lastPress_ = global; }
    // The window holding the model's focused control becomes the active one again and its
    // widget takes the keys; false (and nothing happens) while no shown control has the focus.
    bool returnKeyboardToFocus();
    // The program's active window went away (a message box closed, a window hid): the keyboard
    // goes back to the program, as Windows gives it to the window beneath. A window manager may
    // leave it with the window that has gone, and every key typed next would be lost.
    void keysBackToProgram(QPointer<QWidget> asking = nullptr);
    // A window of the program became the active one.
    void noteActive(QWidget* window);
    // The program's message and input boxes: each stands over the window that asks, and once it
    // has closed the keys go back to the program.
    void serveBoxes(QtDialogs& dialogs);
    // The window that asks the user something now: the one holding the model's focused control,
    // else the active window of the program, else its largest shown window; null when none
    // is shown.
    QWidget* askingWindow() const;
    // A window drag is under way: it follows the mouse until the button is released.
    bool dragging() const;

private:
    void createAdapters(ui::Form& f, FormWindow& window);
    // The shown window of the program that was active last, if any.
    QWidget* lastActiveShown() const;
    void dropForm(ui::Form& f);
    // The captions before c on its row that are fitted to the room up to it, fitted again.
    void refitRoomBefore(const ui::Control& c);

    class WindowDrag;

    ui::Application& app_;
    ui::UserInput input_;
    QPoint lastPress_;
    WindowDrag* drag_ = nullptr;
    std::unordered_map<const ui::Form*, FormWindow*> forms_;
    std::unordered_map<const ui::Control*, Adapter*> adapters_;
    QList<QPointer<QWidget>> activeOrder_;  // the program's windows, the one active last at the end
};

}  // namespace view
