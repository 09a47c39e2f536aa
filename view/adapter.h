// The base of the control adapters: one Qt widget that follows one control of the model and sends
// the user's actions on it to the model's input entry points, nothing else.
#pragma once

#include "platform/ui/controls.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QInputMethodEvent;

namespace view {

class QtView;

// Windows key code of a key the model knows (Enter, Esc, Tab, arrows, F-keys...), or 0.
int vbKeyCode(const QKeyEvent& e, bool spaceIsKey);
// The Shift argument of the key events (ui::ShiftMask bits) for the held modifier keys.
int vbShift(Qt::KeyboardModifiers m);
// Windows mouse button of a Qt button (0 for others), and of a set of pressed buttons.
int vbButton(Qt::MouseButton b);
int vbButtons(Qt::MouseButtons b);

class Adapter : public QObject {
public:
    // widget may be null for controls with nothing to show (timers).
    Adapter(QtView& view, ui::Control& control, QWidget* widget);

    // Null once the control's form has been unloaded: the adapter then waits to be deleted.
    ui::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    virtual void detach() { control_ = nullptr; }
    // Re-reads one property from the model.
    virtual void sync(ui::Prop p);
    void syncAll();
    // Work held back until the event loop is idle, done now (screenshots, tests).
    virtual void flush() {}
    // Where a contained control's (0, 0) lies inside this widget (inside a picture box's border).
    virtual QPoint contentOffset() const { return {}; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Input from the widget (or a watched child). True: eaten, the widget never sees it.
    virtual bool mouseEvent(QObject* watched, QMouseEvent* e);
    virtual bool keyEvent(QObject* watched, QKeyEvent* e);
    virtual bool inputMethodEvent(QObject* watched, QInputMethodEvent* e) { return false; }
    // Called after each user action that reached the model: re-read what the widget may have
    // changed by itself so that it shows the model again.
    virtual void afterInput() {}
    // The widget's place for the control's designed place: a control whose text the chosen font
    // makes larger than the design may take the room it needs.
    virtual QRect fitted(const QRect& designed) const { return designed; }
    virtual void applyColors() {}
    // Takes the events of a child widget too (a viewport, a line edit inside a combo box).
    void watch(QObject* child);
    // Sets a palette colour; foreground roles keep their greyed look when disabled.
    void setColor(QPalette::ColorRole role, ui::Color c, bool foreground);
    bool attached() const { return control_ != nullptr; }
    QPoint containerOffset() const;
    bool pressDelivered() const { return pressed_; }

    QtView& view_;
    ui::Control* control_;
    QPointer<QWidget> widget_;

private:
    bool pressed_ = false;      // the last press reached the model
    bool secondPress_ = false;  // the last press was the second of a double click
};

}  // namespace view
