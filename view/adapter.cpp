// The shared part of every adapter: place, visibility, font, tool tip, focus, mouse and keys.
#include "view/adapter.h"

#include "view/look.h"
#include "view/qtview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace view {

// F-keys map by their distance from F1, so Qt::Key_F3 gives vbKeyF1 + 2; the other keys are listed
// one by one. Space counts only when spaceIsKey is set, and any key not listed gives 0, which
// callers take as "no key for the model".
int vbKeyCode(const QKeyEvent& e, bool spaceIsKey) {
    const int k = e.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return ui::vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Return: case Qt::Key_Enter: return ui::vbKeyReturn;
        case Qt::Key_Escape: return ui::vbKeyEscape;
        case Qt::Key_Tab: case Qt::Key_Backtab: return ui::vbKeyTab;
        case Qt::Key_Insert: return ui::vbKeyInsert;
        case Qt::Key_Backspace: return ui::vbKeyBack;
        case Qt::Key_Left: return ui::vbKeyLeft;
        case Qt::Key_Up: return ui::vbKeyUp;
        case Qt::Key_Right: return ui::vbKeyRight;
        case Qt::Key_Down: return ui::vbKeyDown;
        case Qt::Key_Home: return ui::vbKeyHome;
        case Qt::Key_End: return ui::vbKeyEnd;
        case Qt::Key_PageUp: return ui::vbKeyPageUp;
        case Qt::Key_PageDown: return ui::vbKeyPageDown;
        case Qt::Key_Delete: return ui::vbKeyDelete;
        case Qt::Key_Space: return spaceIsKey ? ui::vbKeySpace : 0;
        default: return 0;
    }
}

// Each held modifier adds its own mask, so Shift+Ctrl gives vbShiftMask | vbCtrlMask; any other
// modifier adds nothing.
int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ui::vbShiftMask : 0) | (m & Qt::ControlModifier ? ui::vbCtrlMask : 0) |
           (m & Qt::AltModifier ? ui::vbAltMask : 0);
}

// Maps one button, the one that changed in a press or release; any other button gives 0, and
// mouseEvent then sends no press or release to the model.
int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return ui::vbLeftButton;
        case Qt::RightButton: return ui::vbRightButton;
        case Qt::MiddleButton: return ui::vbMiddleButton;
        default: return 0;
    }
}

// Maps the whole set of buttons held during a move, so left+right held gives both bits.
int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? ui::vbLeftButton : 0) | (b & Qt::RightButton ? ui::vbRightButton : 0) |
           (b & Qt::MiddleButton ? ui::vbMiddleButton : 0);
}

// The adapter is a child of its widget, so Qt deletes the two together; with a null widget there
// is no parent and no widget setup.
Adapter::Adapter(QtView& view, ui::Control& control, QWidget* widget)
    : QObject(widget), view_(view), control_(&control), widget_(widget) {
    if (!widget) return;
    widget->setObjectName(control.name());
    // Focus policy follows the model, so a control the model marks unfocusable takes focus by
    // neither click nor Tab.
    widget->setFocusPolicy(control.focusable() ? Qt::StrongFocus : Qt::NoFocus);
    widget->setContextMenuPolicy(Qt::NoContextMenu);  // its edit commands would bypass the model
    // Tracking lets moves with no button held reach the model's mouseMove too.
    widget->setMouseTracking(true);
    watch(widget);
}

void Adapter::watch(QObject* child) { child->installEventFilter(this); }

// Place and look come first and Enabled, Visible and Focus last, so focus is set on a widget
// already placed, enabled and shown; attached() is checked before each property so that a detach
// part way stops the rest.
void Adapter::syncAll() {
    using ui::Prop;
    for (Prop p : {Prop::Geometry, Prop::Font, Prop::ForeColor, Prop::BackColor, Prop::ToolTip, Prop::Text,
                   Prop::Caption, Prop::List, Prop::ListIndex, Prop::Value, Prop::Style, Prop::Selection,
                   Prop::Picture, Prop::Drawing, Prop::Grid, Prop::Timer, Prop::Enabled, Prop::Visible, Prop::Focus})
        if (attached()) sync(p);
}

// Only the shared properties are handled here; the rest fall through to nothing and are left to
// the subclasses' overrides.
void Adapter::sync(ui::Prop p) {
    if (!control_ || !widget_) return;
    ui::Control& c = *control_;
    switch (p) {
        case ui::Prop::Geometry:
            // The designed rect, in pixels, is moved into its container before fitted() sees it,
            // so a subclass grows the widget from its final place.
            widget_->setGeometry(fitted(pixelRect(c.Left(), c.Top(), c.Width(), c.Height()).translated(containerOffset())));
            break;
        case ui::Prop::Visible: widget_->setVisible(c.Visible()); break;
        case ui::Prop::Enabled: widget_->setEnabled(c.Enabled()); break;
        case ui::Prop::Font: widget_->setFont(qtFont(c.font())); break;
        case ui::Prop::ToolTip: widget_->setToolTip(c.ToolTipText()); break;
        case ui::Prop::ForeColor:
        case ui::Prop::BackColor: applyColors(); break;
        case ui::Prop::Focus:
            // Only gaining focus is pushed to the widget; a control that loses focus in the model
            // is not told here.
            if (c.hasFocus()) {
                QWidget* window = widget_->window();
                if (window->isVisible() && QApplication::activeWindow() != window) window->activateWindow();
                widget_->setFocus(Qt::OtherFocusReason);
            }
            break;
        default: break;
    }
}

// A control in a container starts at that container adapter's contentOffset, one on the form at
// the view's inside offset of the form; a container with no adapter gives (0, 0).
QPoint Adapter::containerOffset() const {
    ui::Control* box = control_ ? control_->container() : nullptr;
    if (!box) return control_ ? view_.insideOffset(control_->form()) : QPoint();
    Adapter* a = view_.adapterOf(*box);
    return a ? a->contentOffset() : QPoint();
}

// A foreground colour is set for the Active and Inactive groups only, so the Disabled group keeps
// the style's grey; a background colour is set for every group.
void Adapter::setColor(QPalette::ColorRole role, ui::Color c, bool foreground) {
    QPalette pal = widget_->palette();
    const QColor color = qtColor(c);
    if (foreground) {
        pal.setColor(QPalette::Active, role, color);
        pal.setColor(QPalette::Inactive, role, color);
    } else {
        pal.setColor(role, color);
    }
    widget_->setPalette(pal);
}

bool Adapter::eventFilter(QObject* watched, QEvent* e) {
    if (!control_) {
        // The form is gone; swallow input until the widget is deleted.
        switch (e->type()) {
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::InputMethod: case QEvent::Wheel:
                return true;
            default: return false;
        }
    }
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            // The view notes where the press happened before the model hears of it.
            view_.notePress(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return mouseEvent(watched, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return mouseEvent(watched, static_cast<QMouseEvent*>(e));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return keyEvent(watched, static_cast<QKeyEvent*>(e));
        case QEvent::InputMethod:
            return inputMethodEvent(watched, static_cast<QInputMethodEvent*>(e));
        case QEvent::Shortcut:
            return true;  // mnemonics would press the widget behind the model's back
        case QEvent::Wheel:
            // The wheel passes to the widget only while the form is enabled, so the widget scrolls
            // itself then.
            return !control_->form().Enabled();  // a disabled window's lists do not scroll
        default:
            return false;
    }
}

// Every mouse event is eaten, so the widget never sees one. A double click on a button or check
// box counts as a fresh press; on other controls it is marked as a second press, and its release
// then goes to mouseUp, not release. Example: press a button, drag off it, let go: over is false,
// and the model is told the release was outside.
bool Adapter::mouseEvent(QObject* watched, QMouseEvent* e) {
    ui::Control& c = *control_;
    ui::UserInput& input = view_.input();
    const int button = vbButton(e->button());
    // Buttons and check boxes take a quick second click as another click, as on Windows.
    const bool clickAgain = dynamic_cast<ui::CommandButton*>(&c) || dynamic_cast<ui::CheckBox*>(&c);
    auto* w = qobject_cast<QWidget*>(watched);
    // The position is in the watched widget's own coordinates, which may be a child such as a
    // viewport.
    const bool over = w && w->rect().contains(e->position().toPoint());
    switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            if (!clickAgain) {
                if (button) secondPress_ = view_.input().secondPress(c);
                break;
            }
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            if (button) {
                secondPress_ = false;
                pressed_ = input.mouseDown(c, button);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (!button) break;
            if (secondPress_) input.mouseUp(c, button);
            else if (pressed_) view_.input().release(c, button, over);
            pressed_ = secondPress_ = false;
            break;
        default:
            // Moves return at once, without afterInput.
            input.mouseMove(c, vbButtons(e->buttons()));
            return true;
    }
    if (attached()) afterInput();
    return true;
}

// A release is eaten without reaching the model. A key with no code, such as punctuation, is still
// eaten, and afterInput still runs.
bool Adapter::keyEvent(QObject*, QKeyEvent* e) {
    // Keys go to the model only; the widget never applies them itself.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();  // keep application shortcuts from taking the key first
        return true;
    }
    if (e->type() != QEvent::KeyPress) return true;
    ui::Control& c = *control_;
    int code = vbKeyCode(*e, true);
    const int k = e->key();
    if (!code && ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)))
        code = k;  // the virtual key of a letter or digit is its capital's code
    if (code) view_.input().key(c, code, vbShift(e->modifiers()), e->isAutoRepeat());
    if (attached()) afterInput();
    return true;
}

}  // namespace view
