// The view's bookkeeping: windows and adapters by model object, change routing, End and moving.
#include "view/qtview.h"

#include "view/adapters.h"
#include "view/formwindow.h"
#include "view/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include "view/look.h"
#include <QTimer>
#include <QWindow>

namespace view {

// A window dragged by the mouse: moves with the pointer while the left button is held and ends on
// its release (or on the first move without it), whatever widget the press was on. Done here, not
// by the window manager's move, so that the release that ends it is always ours to see.
class QtView::WindowDrag : public QObject {
public:
    WindowDrag(QtView& view, ui::Form& form, FormWindow* window, QPoint grab)
        : view_(view), formName_(form.name()), window_(window), grab_(grab - window->pos()) {
        qApp->installEventFilter(this);
    }
    ~WindowDrag() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (!window_ || e->type() == QEvent::MouseButtonRelease || !(me->buttons() & Qt::LeftButton)) {
            end();
            return false;  // the release still reaches its control
        }
        const QPoint to = me->globalPosition().toPoint() - grab_;
        // The form's Left and Top follow the user's move, as on Windows.
        if (to != window_->pos() && view_.app().loadedForm(formName_)) window_->movedByUser(to);
        return true;  // the pointer moves the window, not the control under it
    }

private:
    void end() {
        if (view_.drag_ == this) view_.drag_ = nullptr;
        deleteLater();
        qApp->removeEventFilter(this);
    }

    QtView& view_;
    QString formName_;
    QPointer<FormWindow> window_;
    QPoint grab_;
};

QtView::QtView(ui::Application& app) : app_(app), input_(app) {
    // The text boxes' cut, copy and paste use the system clipboard.
    input_.readClipboard = [] { return QGuiApplication::clipboard()->text(); };
    input_.writeClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    app_.setObserver(this);
    for (ui::Form* f : app_.loadedForms()) formLoaded(*f);
}

QtView::~QtView() {
    delete drag_;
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
    // A caption's room runs to the next control shown beside it: one that appears, goes or moves
    // changes that room (a status label that sizes itself would run under a button shown after its
    // caption was set).
    if (p == ui::Prop::Visible || p == ui::Prop::Geometry) refitRoomBefore(c);
}

void QtView::refitRoomBefore(const ui::Control& c) {
    if (!widgetOf(c.form())) return;
    for (ui::Control* o : c.form().controls()) {
        if (o == &c || o->container() != c.container() || o->Left() >= c.Left()) continue;
        if (!dynamic_cast<ui::Label*>(o) && !dynamic_cast<ui::CheckBox*>(o) && !dynamic_cast<ui::OptionButton*>(o)) continue;
        if (o->Top() >= c.Top() + c.Height() || c.Top() >= o->Top() + o->Height()) continue;
        if (Adapter* a = adapterOf(*o)) a->sync(ui::Prop::Geometry);
    }
}

void QtView::programEnded() {
    if (onProgramEnded) onProgramEnded();
    else QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // also when End comes before exec()
}

void QtView::beginMove(ui::Form& f) {
    auto it = forms_.find(&f);
    FormWindow* w = it == forms_.end() ? nullptr : it->second;
    if (!w || !w->isVisible()) return;
    delete drag_;  // never from inside its own filter: a drag starts from a press, which it lets by
    drag_ = new WindowDrag(*this, f, w, lastPress_);
}

bool QtView::returnKeyboardToFocus() {
    ui::Control* c = app_.focused();
    QWidget* w = c ? widgetOf(*c) : nullptr;
    if (!w || !w->window()->isVisible()) return false;
    if (QApplication::activeWindow() != w->window()) w->window()->activateWindow();
    w->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void QtView::keysBackToProgram(QPointer<QWidget> asking) {
    // Once the handler at work has returned, so that the keys go where it left the focus (the
    // window that asked, or another it moved them to); never while a box is open: the box asked
    // next, the second of a confirmation, would lose them (its own close hands them on).
    QTimer::singleShot(0, this, [this, asking] {
        if (QApplication::activeModalWidget() || returnKeyboardToFocus()) return;
        // No control has the focus: the window that asked, else the one active before (as
        // Windows activates the window beneath); its control that had the keys has them again.
        QWidget* to = asking && asking->isVisible() && !asking->isMinimized() ? asking.data() : lastActiveShown();
        if (to && QApplication::activeWindow() != to) to->activateWindow();
    });
}

void QtView::noteActive(QWidget* window) {
    activeOrder_.removeAll(window);
    activeOrder_.removeAll(nullptr);
    activeOrder_.append(window);
}

QWidget* QtView::lastActiveShown() const {
    for (auto it = activeOrder_.rbegin(); it != activeOrder_.rend(); ++it)
        if (*it && (*it)->isVisible() && !(*it)->isMinimized()) return *it;
    return nullptr;
}

void QtView::serveBoxes(QtDialogs& dialogs) {
    dialogs.askingWindow = [this] { return askingWindow(); };
    dialogs.closed = [this](QWidget* asking) { keysBackToProgram(asking); };
}

QWidget* QtView::askingWindow() const {
    if (ui::Control* c = app_.focused())
        if (QWidget* w = widgetOf(c->form()); w && w->isVisible() && !w->isMinimized()) return w;
    QWidget* active = QApplication::activeWindow();
    for (const auto& [form, window] : forms_)
        if (window == active && window->isVisible()) return window;
    QWidget* shown = nullptr;
    for (const auto& [form, window] : forms_)
        if (window->isVisible() && !window->isMinimized() && (!shown || window->width() * window->height() > shown->width() * shown->height()))
            shown = window;
    return shown;
}

bool QtView::dragging() const { return drag_ != nullptr; }

QWidget* QtView::widgetOf(const ui::Form& f) const {
    auto it = forms_.find(&f);
    return it == forms_.end() ? nullptr : it->second;
}

Adapter* QtView::adapterOf(const ui::Control& c) const {
    auto it = adapters_.find(&c);
    return it == adapters_.end() ? nullptr : it->second;
}

QPoint QtView::insideOffset(const ui::Form& f) const {
    auto it = forms_.find(&f);
    return it == forms_.end() ? QPoint() : it->second->insideOffset();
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
