// The registry of forms, the focus, End and the outermost event scope.
#include "platform/ui/application.h"

#include "platform/ui/controls.h"

#include "platform/ui/appearing.h"

#include <algorithm>
#include <map>
#include <vector>

namespace ui {

namespace {

// The windows shown in the running event of each program, last shown last, waiting for the
// keyboard: a window that appears takes the keys, as a shown window becomes the active one, once
// the outermost event is over, unless a handler gave the focus to a control itself after showing
// it. A window hidden again in the same event leaves the keys to the one shown before it.
std::map<const Application*, std::vector<Form*>>& appearing() {
    static std::map<const Application*, std::vector<Form*>> windows;
    return windows;
}

}  // namespace

void formAppeared(Application& app, Form& f) {
    if (app.eventDepth() == 0) return;  // shown by no event of the program: nothing to hand over
    std::vector<Form*>& shown = appearing()[&app];
    std::erase(shown, &f);
    shown.push_back(&f);
}

void focusWindowShown(Application& app) {
    const auto waiting = appearing().find(&app);
    if (waiting == appearing().end()) return;
    const std::vector<Form*> shown = std::move(waiting->second);
    appearing().erase(waiting);
    // Windows still loaded only (an unloaded one was hidden, and so forgotten), shown and enabled.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        Form* f = *it;
        if (!f->Visible() || !f->Enabled()) continue;
        if (Control* focused = app.focused(); focused && &focused->form() == f) return;
        for (Control* c : f->controls())
            if (app.canTakeFocus(*c)) {
                app.runEvent([&app, c] { app.setFocus(*c); });  // its GotFocus is an event
                return;
            }
        return;  // a window without a control for the keys keeps them where they are
    }
}

Application::Application(Services services) : services_(services) {}

Application::~Application() {
    appearing().erase(this);
    // Controls of a form may still be observed: tell the observer before they go.
    for (auto& [name, f] : loaded_)
        if (observer_) observer_->formUnloaded(*f);
    focused_ = nullptr;
}

void Application::registerForm(const QString& name, FormFactory factory) { factories_[name] = std::move(factory); }

Form& Application::form(const QString& name) {
    if (Form* f = loadedForm(name)) return *f;
    auto it = factories_.find(name);
    if (it == factories_.end()) qFatal("no form named %s", qPrintable(name));
    auto made = it->second(*this);
    Form& f = *made;
    loaded_[name] = std::move(made);
    loadOrder_.push_back(name);
    if (observer_) observer_->formLoaded(f);
    if (f.onLoad) f.onLoad();
    return f;
}

std::vector<QString> Application::registeredForms() const {
    std::vector<QString> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

Form* Application::loadedForm(const QString& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

std::vector<Form*> Application::loadedForms() const {
    std::vector<Form*> out;
    for (const QString& n : loadOrder_)
        if (Form* f = loadedForm(n)) out.push_back(f);
    return out;
}

void Application::Unload(Form& f, UnloadMode mode) {
    const QString name = f.name();
    auto it = loaded_.find(name);
    if (it == loaded_.end() || it->second.get() != &f) return;
    int cancel = 0;
    if (f.onQueryUnload) f.onQueryUnload(cancel, mode);
    if (cancel) return;
    it = loaded_.find(name);
    if (it == loaded_.end() || it->second.get() != &f) return;
    if (f.onUnload) f.onUnload(cancel);
    if (cancel) return;
    // The Unload handler may itself have unloaded the form.
    it = loaded_.find(name);
    if (it == loaded_.end() || it->second.get() != &f) return;
    f.setVisible(false);
    forgetFocus(f);
    if (observer_) observer_->formUnloaded(f);
    unloaded_.push_back(std::move(it->second));
    loaded_.erase(it);
    std::erase(loadOrder_, name);
    // Destroyed only when the outermost event returns: a handler of this form may still run.
}

void Application::Unload(const QString& name) {
    if (Form* f = loadedForm(name)) Unload(*f);
}

Control* Application::findControl(const QString& path) const {
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) return nullptr;
    Form* f = loadedForm(path.left(dot));
    return f ? f->control(path.mid(dot + 1)) : nullptr;
}

bool Application::canTakeFocus(const Control& c) const {
    return c.focusable() && c.takesInput() && loadedForm(c.form().name()) == &c.form();
}

bool Application::setFocus(Control& c) {
    if (!canTakeFocus(c)) return false;
    appearing().erase(this);  // the handler chose where the keys go
    if (focused_ == &c) return true;
    Control* old = focused_;
    focused_ = &c;
    if (old) {
        old->form().controlChanged(*old, Prop::Focus);
        old->raiseLostFocus();
    }
    c.form().controlChanged(c, Prop::Focus);
    // A LostFocus handler may have moved the focus elsewhere already.
    if (focused_ == &c) c.raiseGotFocus();
    return true;
}

void Application::focusLeavesUnusable() {
    Control* gone = focused_;
    if (!gone || gone->takesInput() || !gone->form().Visible()) return;
    const auto& all = gone->form().controls();
    const size_t here = size_t(std::find(all.begin(), all.end(), gone) - all.begin());
    for (size_t n = 1; n < all.size(); ++n)
        if (Control* next = all[(here + n) % all.size()]; canTakeFocus(*next)) {
            // Moved on by the window, not chosen by a handler: the windows shown stay waiting.
            const auto waiting = appearing().find(this);
            std::vector<Form*> shown;
            if (waiting != appearing().end()) shown = waiting->second;
            setFocus(*next);
            if (!shown.empty()) appearing()[this] = shown;
            return;
        }
    focused_ = nullptr;
    gone->form().controlChanged(*gone, Prop::Focus);
    gone->raiseLostFocus();
}

void Application::forgetFocus(Form& f) {
    if (focused_ && &focused_->form() == &f) focused_ = nullptr;
    if (const auto waiting = appearing().find(this); waiting != appearing().end()) std::erase(waiting->second, &f);
}

void Application::End() {
    ended_ = true;
    throw EndRequested{};
}

void Application::runEvent(const std::function<void()>& fn) {
    if (ended_) return;
    struct Depth {
        int& depth;
        explicit Depth(int& counter) : depth(counter) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(depth_);
        try {
            fn();
        } catch (const EndRequested&) {
            if (depth_ > 1) throw;  // unwinds to the outermost event
        }
    }
    if (depth_ > 0) return;
    if (!ended_) focusWindowShown(*this);
    // A program whose last window is unloaded, with no handler running, is over.
    if (!ended_ && loaded_.empty() && !unloaded_.empty()) ended_ = true;
    if (ended_) {
        // The program is over: discard every window without its Unload handling.
        for (auto& [name, f] : loaded_) {
            f->setVisible(false);
            if (observer_) observer_->formUnloaded(*f);
            unloaded_.push_back(std::move(f));
        }
        loaded_.clear();
        loadOrder_.clear();
        focused_ = nullptr;
        if (observer_) observer_->programEnded();
    }
    collectGarbage();
}

void Application::collectGarbage() { unloaded_.clear(); }

void Application::Beep() {
    if (services_.beeper) services_.beeper->Beep();
}

int Application::MsgBox(const QString& prompt, int style, const QString& title) {
    return services_.dialogs ? services_.dialogs->MsgBox(prompt, style, title) : vbOK;
}

QString Application::InputBox(const QString& prompt, const QString& title, const QString& def) {
    return services_.dialogs ? services_.dialogs->InputBox(prompt, title, def) : QString();
}

}  // namespace ui
