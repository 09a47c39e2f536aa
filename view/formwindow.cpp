// A form's top-level window: follows the form's own properties and turns clicks on its background
// and its close box into the model's input.
#include "view/formwindow.h"

#include "view/adapter.h"
#include "view/look.h"
#include "view/qtview.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QApplication>
#include <QScreen>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <qdrawutil.h>

namespace view {

namespace {
// What the Windows frame takes from a bordered form's outer size, in pixels: a border on every
// side, and the title bar above when the form has one.
constexpr int kBorder = 4;
constexpr int kTitleBar = 23;

bool sizable(int borderStyle) { return borderStyle == 2 || borderStyle == 5; }

// Where on the screen a window at the place may stand: the screen there (else the first one)
// less its task bars and panels.
QRect roomAt(QPoint place) {
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
}  // namespace

bool hasTitleBar(const ui::Form& f) { return f.BorderStyle != 0 && (!f.Caption().isEmpty() || f.ControlBox); }

int drawnBorder(const ui::Form& f) {
    if (f.BorderStyle == 0 || hasTitleBar(f)) return 0;
    // Without a caption Windows keeps the style's own frame: a one-pixel line for fixed single
    // and the fixed tool window, the three-pixel dialog frame, the four-pixel sizing frame.
    switch (f.BorderStyle) {
        case 3: return 3;
        case 2: case 5: return kBorder;
        default: return 1;
    }
}

QSize insideSize(const ui::Form& f) {
    const int border = hasTitleBar(f) ? 2 * kBorder : 2 * drawnBorder(f);
    const int title = hasTitleBar(f) ? kTitleBar : 0;
    return QSize(std::max(1, px(f.Width()) - border), std::max(1, px(f.Height()) - border - title));
}

FormWindow::FormWindow(QtView& view, ui::Form& form) : QWidget(nullptr), view_(view), form_(&form) {
    setObjectName(form.name());
    setAutoFillBackground(true);
    setMouseTracking(true);
    applyFrame();
}

void FormWindow::applyFrame() {
    // Only a caption or a control box makes a title bar, as on Windows; a bordered form without
    // either keeps its border alone, whatever the window manager would add by default.
    titleBar_ = hasTitleBar(*form_);
    border_ = drawnBorder(*form_);
    Qt::WindowFlags flags = Qt::Window;
    if (form_->BorderStyle == 0 || !titleBar_) {
        // Without a title bar the window manager draws nothing round it: the view draws the
        // border Windows has there.
        flags |= Qt::FramelessWindowHint;
        if (form_->BorderStyle >= 4) flags |= Qt::Tool;
    } else {
        flags |= Qt::CustomizeWindowHint;
        if (titleBar_) flags |= Qt::WindowTitleHint;
        if (titleBar_ && form_->ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (titleBar_ && form_->ControlBox && sizable(form_->BorderStyle)) flags |= Qt::WindowMinMaxButtonsHint;
        if (form_->BorderStyle >= 4) flags |= Qt::Tool;
    }
    const bool shown = isVisible();
    setWindowFlags(flags);  // hides the window
    if (shown) show();
}

void FormWindow::applyGeometry() {
    // Left and Top place the outer frame, whatever frame the window manager draws (Qt moves the
    // frame of a top-level window); the inside has the size Windows gives it. A window moves only
    // when its Left or Top changed, so that a new size never shifts it, unless the new size
    // would run off the screen.
    const QPoint place(px(form_->Left()), px(form_->Top()));
    const QSize size = insideSize(*form_) + QSize(2 * border_, 2 * border_);
    if (!placedOnce_ || place != placed_ || size != sized_) {
        const bool moved = !placedOnce_ || place != placed_;
        placedOnce_ = true;
        placed_ = place;
        sized_ = size;
        QRect r(place, size);
        QPoint cut;
        if (!isMaximized()) r = keptOnScreen(r, cut);
        if (moved || r.topLeft() != shown_.topLeft()) moveOurselves(r.topLeft());
        shown_ = r;
        if (cut != cutAtStart_) {
            cutAtStart_ = cut;
            for (Adapter* a : adapters_) a->sync(ui::Prop::Geometry);
        }
    }
    if (sizable(form_->BorderStyle)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(shown_.size());
    } else {
        setFixedSize(shown_.size());
    }
}

void FormWindow::moveOurselves(QPoint to) {
    const bool was = applying_;
    applying_ = true;
    move(to);
    applying_ = was;
}

QMargins FormWindow::frameMargins() const {
    QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (m.isNull() && titleBar_) m = QMargins(kBorder, kTitleBar + kBorder, kBorder, kBorder);
    return m;
}

QRect FormWindow::keptOnScreen(QRect r, QPoint& cutAtStart) const {
    // On Windows a window the program places may run off the screen, and the user cannot reach
    // what lies there: here it is moved in from the edge. One larger than the screen is cut to
    // it: the screen shows the part of it that Windows shows there, the part the program put
    // beyond the left (or upper) edge cut first, then what runs beyond the other.
    cutAtStart = QPoint();
    const QRect room = roomAt(r.topLeft());
    if (room.isEmpty()) return r;
    const QMargins m = frameMargins();
    const QSize frame(m.left() + m.right(), m.top() + m.bottom());
    const QSize whole = r.size() + frame;
    const QSize shown = whole.boundedTo(room.size());
    cutAtStart = QPoint(std::clamp(room.left() - r.x(), 0, whole.width() - shown.width()),
                        std::clamp(room.top() - r.y(), 0, whole.height() - shown.height()));
    r.setSize(shown - frame);
    r.moveTopLeft(QPoint(std::clamp(r.x(), room.left(), room.right() + 1 - shown.width()),
                         std::clamp(r.y(), room.top(), room.bottom() + 1 - shown.height())));
    return r;
}

void FormWindow::movedByUser(QPoint to) {
    if (!form_) return;
    moveOurselves(to);
    placed_ = to;
    shown_.moveTopLeft(to);
    form_->setLeft(int(twips(to.x())));
    form_->setTop(int(twips(to.y())));
}

void FormWindow::applyStartUpPosition() {
    startUpApplied_ = true;
    if (form_->StartUpPosition == ui::vbStartUpWindowsDefault) placeBySystem();
    if (form_->StartUpPosition != ui::vbStartUpScreen) return;
    // The whole window, frame included, in the middle of the screen.
    const QRect room = roomAt(QPoint());
    const QSize outer(px(form_->Width()), px(form_->Height()));
    const QPoint at = room.topLeft() + QPoint((room.width() - outer.width()) / 2, (room.height() - outer.height()) / 2);
    form_->setLeft(int(twips(at.x())));
    form_->setTop(int(twips(at.y())));
}

void FormWindow::placeBySystem() {
    // As a window system puts a new window: where it covers least of the program's other
    // windows on the screen, beside one of them when there is room.
    const QRect room = roomAt(QPoint());
    if (room.isEmpty()) return;
    const QSize size(px(form_->Width()), px(form_->Height()));
    QList<QRect> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->isMinimized() && dynamic_cast<FormWindow*>(w)) others << w->frameGeometry();
    QList<QPoint> candidates = {room.topLeft(), QPoint(room.right() - size.width() + 1, room.top()),
                                QPoint(room.left(), room.bottom() - size.height() + 1),
                                QPoint(room.right() - size.width() + 1, room.bottom() - size.height() + 1)};
    for (const QRect& r : others)
        candidates << QPoint(r.right() + 1, r.top()) << QPoint(r.left(), r.bottom() + 1)
                   << QPoint(r.left() - size.width(), r.top()) << QPoint(r.left(), r.top() - size.height());
    // Of the places that cover least, the one nearest the window the user works in.
    const QWidget* active = QApplication::activeWindow();
    const QPoint near = active ? active->frameGeometry().center() : room.center();
    qint64 best = -1;
    int bestDistance = 0;
    QPoint at = room.topLeft();
    for (const QPoint& p : candidates) {
        const QRect r(p, size);
        if (!room.contains(r)) continue;
        qint64 covered = 0;
        for (const QRect& o : others) {
            const QRect both = r & o;
            if (!both.isEmpty()) covered += qint64(both.width()) * both.height();
        }
        const int distance = (r.center() - near).manhattanLength();
        if (best < 0 || covered < best || (covered == best && distance < bestDistance)) {
            best = covered;
            bestDistance = distance;
            at = p;
        }
    }
    form_->setLeft(int(twips(at.x())));
    form_->setTop(int(twips(at.y())));
}

QRect FormWindow::inside() const { return rect().adjusted(border_, border_, -border_, -border_); }

void FormWindow::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (!border_) return;
    QPainter p(this);
    const QRect r = rect();
    if (border_ == 1) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // The dialog and sizing frames: a raised edge, the rest in the face colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    pal.setColor(QPalette::Light, QColor(0xD4, 0xD0, 0xC8));
    pal.setColor(QPalette::Midlight, Qt::white);
    pal.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x40));
    qDrawWinPanel(&p, r, pal, false);
    for (int k = 2; k < border_; ++k) {
        p.setPen(pal.color(QPalette::Button));
        p.drawRect(r.adjusted(k, k, -k - 1, -k - 1));
    }
}

namespace {

// Tells an X11 window manager that the window has no task-bar entry (nor one in a pager): the
// state is put on the window before it is mapped, where the window manager reads it.
void keepOutOfTaskBar(QWidget* w) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE) return;
    const auto id = xcb_window_t(w->winId());
    // Added to what the window already states (the toolkit keeps states it does not manage).
    xcb_get_property_reply_t* had = xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool present = false;
    if (had && had->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(had));
        for (int i = 0; i < xcb_get_property_value_length(had) / 4; ++i) present = present || atoms[i] == skip[0];
    }
    free(had);
    if (!present) xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(c);
}

}  // namespace

bool FormWindow::event(QEvent* e) {
    // A window the design keeps out of the task bar says so before the window manager maps it.
    if (e->type() == QEvent::Show && form_ && !form_->ShowInTaskbar && QGuiApplication::platformName() == QLatin1String("xcb"))
        keepOutOfTaskBar(this);
    // A platform that activates every window it shows (or a window manager that ignores the hint)
    // has the activation handed back to the window whose control has the model's focus.
    if (e->type() == QEvent::WindowActivate && form_ && !form_->Enabled()) view_.returnKeyboardToFocus();
    if (e->type() == QEvent::WindowActivate) view_.noteActive(this);
    const bool handled = QWidget::event(e);
    // The control with the keys is drawn as focused from the start, not only after the first Tab,
    // so that a user of the keyboard sees where the keys go.
    if (e->type() == QEvent::WindowActivate && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = focusWidget()) focused->update();
    }
    return handled;
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The user moved the window (its title bar, a drag): the form's Left and Top follow, as they
    // do on Windows, and the window stays where it was put.
    // (The window manager's word that a window stands where the program put it is no move.)
    if (!form_ || applying_ || !isVisible() || !e->spontaneous() || pos() == shown_.topLeft()) return;
    placed_ = pos();
    shown_.moveTopLeft(placed_);
    form_->setLeft(int(twips(placed_.x())));
    form_->setTop(int(twips(placed_.y())));
}

void FormWindow::sync(ui::Prop p) {
    if (!form_) return;
    switch (p) {
        case ui::Prop::Caption:
            setWindowTitle(form_->Caption());
            if (hasTitleBar(*form_) != titleBar_) {
                const int border = border_;
                applyFrame();
                applyGeometry();
                // The drawn border came or went: the controls keep their place inside it.
                if (border != border_)
                    for (Adapter* a : adapters_) a->sync(ui::Prop::Geometry);
            }
            break;
        case ui::Prop::Enabled:
            // The model refuses every input to a disabled form's controls; the widgets stay
            // enabled so that they keep their own colours, as a disabled window's controls do on
            // Windows (only a control disabled itself is greyed).
            // A disabled window is never made the active one on Windows, not even by its Show:
            // the keyboard stays with the window whose control has the focus (a notice shown from
            // a text box's press must not take the letters typed next).
            setAttribute(Qt::WA_ShowWithoutActivating, !form_->Enabled());
            break;
        case ui::Prop::Geometry: applyGeometry(); break;
        case ui::Prop::BackColor: {
            QPalette pal = palette();
            pal.setColor(QPalette::Window, qtColor(form_->BackColor()));
            setPalette(pal);
            break;
        }
        case ui::Prop::Visible:
            if (!form_->Visible()) {
                hideWindow();
            } else if (form_->WindowState == 2) {
                showMaximized();
            } else if (form_->WindowState == 1) {
                showMinimized();
            } else if (isMinimized()) {
                // Shown again by the program: back from where the user minimised it.
                showNormal();
                raise();
            } else {
                if (!isVisible() && !startUpApplied_) applyStartUpPosition();
                const bool appearing = !isVisible();
                show();
                // A window that appears holding the focused control takes the keys (a window
                // manager does not always give them to a window kept out of the task bar).
                ui::Control* focused = view_.app().focused();
                if (appearing && focused && &focused->form() == form_ && form_->Enabled()) view_.returnKeyboardToFocus();
            }
            break;
        default: break;
    }
}

void FormWindow::syncAll() {
    for (ui::Prop p : {ui::Prop::Caption, ui::Prop::Enabled, ui::Prop::Geometry, ui::Prop::BackColor, ui::Prop::Visible})
        sync(p);
}

void FormWindow::flush() {
    for (Adapter* a : adapters_) a->flush();
}

void FormWindow::detach() {
    form_ = nullptr;
    for (Adapter* a : adapters_) a->detach();
    adapters_.clear();
    hideWindow();
    // An event of this very window may still be on the stack: delete once it has returned.
    deleteLater();
}

void FormWindow::hideWindow() {
    // The active window going away hands the keyboard back to the program.
    const bool wasActive = isActiveWindow();
    hide();
    if (wasActive) view_.keysBackToProgram();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: its Unload may cancel, and unloading deletes this window. A window
    // without a control box has no close box: only its own buttons close it, so a close asked
    // from outside (the window manager's menu, Alt+F4) is refused.
    e->ignore();
    if (form_ && form_->ControlBox && hasTitleBar(*form_)) view_.input().closeForm(*form_);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    const int button = vbButton(e->button());
    view_.notePress(e->globalPosition().toPoint());
    if (form_ && button) pressed_ = view_.input().mouseDownForm(*form_, button);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    const int button = vbButton(e->button());
    if (form_ && button && pressed_) view_.input().mouseUpForm(*form_, button, rect().contains(e->position().toPoint()));
    pressed_ = false;
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (form_) view_.input().mouseMoveForm(*form_, vbButtons(e->buttons()));
}

void FormWindow::keyPressEvent(QKeyEvent*) {
    // Keys reach the model through the focused control's adapter; the window itself takes none.
}

}  // namespace view
