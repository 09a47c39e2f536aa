// The program object: the registry of forms (created on first touch, discarded on Unload), the
// focus, the services, End, and the nesting of events.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

// Everything outside the windows that handlers use.
struct Services {
    Dialogs* dialogs = nullptr;
    plat::sys::Clock* clock = nullptr;
    plat::sys::Random* random = nullptr;
    plat::sys::Screen* screen = nullptr;
    plat::sys::Beeper* beeper = nullptr;
    plat::sys::Pointer* pointer = nullptr;
    plat::sys::Shell* shell = nullptr;
    plat::sys::Printer* printer = nullptr;
};

// What the view follows: forms coming and going, and every property change.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void formLoaded(Form& f) = 0;
    virtual void formUnloaded(Form& f) = 0;  // called before the form is destroyed
    virtual void formChanged(Form& f, Prop p) = 0;
    virtual void controlChanged(Control& c, Prop p) = 0;
    virtual void programEnded() = 0;
    // A borderless window asks to be dragged by the mouse (the system move).
    virtual void beginMove(Form& f) {}
};

// Thrown by End() and caught where the event began: the running handler stops at once.
struct EndRequested {};

class Application {
public:
    explicit Application(Services services);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Services& services() { return services_; }
    void setObserver(Observer* o) { observer_ = o; }
    Observer* observer() const { return observer_; }

    // Forms by type (each form class has `static constexpr const char* kName`) or by name.
    using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;
    void registerForm(const QString& name, FormFactory factory);
    template <class F>
    void registerForm() {
        registerForm(F::kName, [](Application& a) { return std::make_unique<F>(a); });
    }
    template <class F>
    F& form() { return static_cast<F&>(form(QString::fromUtf8(F::kName))); }
    // Loads the form (hidden, Load run) when it is not loaded.
    Form& form(const QString& name);
    // Without loading: null when not loaded or unknown.
    Form* loadedForm(const QString& name) const;
    bool isLoaded(const QString& name) const { return loadedForm(name) != nullptr; }
    bool isRegistered(const QString& name) const { return factories_.count(name) != 0; }
    // The names of every form the program knows, loaded or not.
    std::vector<QString> registeredForms() const;
    std::vector<Form*> loadedForms() const;
    // Unload runs the form's QueryUnload and Unload events (either may cancel), hides and
    // discards it; the next touch creates it afresh. Unloading a form that is not loaded does
    // nothing.
    void Unload(Form& f, UnloadMode mode = vbFormCode);
    void Unload(const QString& name);
    // "Form1.Text12" without loading anything.
    Control* findControl(const QString& path) const;

    // Focus, tracked here and not by the toolkit.
    Control* focused() const { return focused_; }
    // False (and nothing happens) when the control cannot take the focus now.
    bool setFocus(Control& c);
    bool canTakeFocus(const Control& c) const;
    // The focused control was hidden or disabled (itself or a container): the focus moves on to
    // the next control of its window that can take it, or leaves the window when none can, so
    // that keys never go to a control the user cannot see or use.
    void focusLeavesUnusable();

    // Ends the program at once: no further statements, no Unload events.
    [[noreturn]] void End();
    bool ended() const { return ended_; }

    // Runs fn as one event from outside (a user action, a timer, the start): handles End,
    // and destroys unloaded forms once no handler of theirs can still be running.
    void runEvent(const std::function<void()>& fn);
    int eventDepth() const { return depth_; }

    // Module-wide state by name ("sMODE", "sQSLI(17)") for the test driver; false when unknown.
    virtual bool variable(const QString& name, QString& value) const { return false; }
    // Starts the program: creates its first form and runs its load.
    virtual void start() {}

    // Convenience for handlers.
    void Beep();
    int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
    QString InputBox(const QString& prompt, const QString& title = QString(), const QString& def = QString());

private:
    friend class Form;
    void forgetFocus(Form& f);
    void collectGarbage();

    Services services_;
    Observer* observer_ = nullptr;
    std::map<QString, FormFactory> factories_;
    std::map<QString, std::unique_ptr<Form>> loaded_;
    std::vector<std::unique_ptr<Form>> unloaded_;  // kept until the outermost event returns
    std::vector<QString> loadOrder_;
    Control* focused_ = nullptr;
    bool ended_ = false;
    int depth_ = 0;
};

template <class F>
F& Form::form() const {
    return app_.form<F>();
}

}  // namespace ui
