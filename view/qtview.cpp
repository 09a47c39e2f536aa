// The view's bookkeeping: windows and adapters by model object, change routing, End and moving.
#include "view/qtview.h"

#include "view/adapters.h"
#include "view/formwindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace view {

QtView::QtView(ui::Application& app) : app_(app), input_(app) {
    app_.setObserver(this);
    for (ui::Form* f : app_.loadedForms()) formLoaded(*f);
}

QtView::~QtView() {
    if (app_.observer() == this) app_.setObserver(nullptr);
    for (auto& [form, window] : forms_) {
        window->detach();
        delete window;
    }
}

void QtView::formLoaded(ui::Form& f) {
    auto* window = new FormWindow(*this, f);
    forms_[&f] = window;
    createAdapters(f, *window);
    window->syncAll();
}

void QtView::createAdapters(ui::Form& f, FormWindow& window) {
    std::vector<Adapter*>& made = window.adapters();
    for (ui::Control* c : f.controls()) {
        Adapter* a = makeAdapter(*this, *c, &window);
        if (!a) continue;
        adapters_[c] = a;
        made.push_back(a);
    }
    // A container may come after what it holds in the design; place children once all exist.
    for (Adapter* a : made) {
        ui::Control* box = a->control()->container();
        Adapter* holder = box ? adapterOf(*box) : nullptr;
        if (a->widget() && holder && holder->widget()) a->widget()->setParent(holder->widget());
    }
    // Windowless controls lie under the windowed ones, in design order among themselves.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        ui::Control* c = (*it)->control();
        const bool windowless = dynamic_cast<ui::Label*>(c) || dynamic_cast<ui::Image*>(c) ||
                                dynamic_cast<ui::Shape*>(c) || dynamic_cast<ui::Line*>(c);
        if (windowless && (*it)->widget()) (*it)->widget()->lower();
    }
    for (Adapter* a : made) a->syncAll();
}

void QtView::formUnloaded(ui::Form& f) { dropForm(f); }

void QtView::dropForm(ui::Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end()) return;
    for (ui::Control* c : f.controls()) adapters_.erase(c);
    FormWindow* window = it->second;
    forms_.erase(it);
    window->detach();
}

void QtView::formChanged(ui::Form& f, ui::Prop p) {
    auto it = forms_.find(&f);
    if (it != forms_.end()) it->second->sync(p);
}

void QtView::controlChanged(ui::Control& c, ui::Prop p) {
    // Changes made while a form is being built arrive before formLoaded: its design is read then.
    if (Adapter* a = adapterOf(c)) a->sync(p);
}

void QtView::programEnded() {
    if (onProgramEnded) onProgramEnded();
    else QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // also when End comes before exec()
}

void QtView::beginMove(ui::Form& f) {
    QWidget* w = widgetOf(f);
    if (w && w->windowHandle()) w->windowHandle()->startSystemMove();
}

QWidget* QtView::widgetOf(const ui::Form& f) const {
    auto it = forms_.find(&f);
    return it == forms_.end() ? nullptr : it->second;
}

Adapter* QtView::adapterOf(const ui::Control& c) const {
    auto it = adapters_.find(&c);
    return it == adapters_.end() ? nullptr : it->second;
}

QWidget* QtView::widgetOf(const ui::Control& c) const {
    Adapter* a = adapterOf(c);
    return a ? a->widget() : nullptr;
}

QImage QtView::renderForm(ui::Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end()) return {};
    it->second->flush();
    return it->second->grab().toImage();
}

}  // namespace view
