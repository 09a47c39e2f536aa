// The top-level window of one form: caption, place, back colour, frame, close box and mouse on
// its background; the controls' adapters live inside it.
#pragma once

#include "platform/ui/form.h"

#include <QWidget>
#include <vector>

namespace view {

class Adapter;
class QtView;

// Whether a form shows a title bar: bordered, with a caption or a control box.
bool hasTitleBar(const ui::Form& f);
// The border a bordered form without a title bar has on Windows, drawn by the view itself (the
// window manager draws none there): a line for the fixed styles, the dialog frame, the sizing
// frame. 0 for forms without a border and for those with a title bar (the window manager's frame).
int drawnBorder(const ui::Form& f);
// The inside of a form's window in pixels: its Width and Height less what the Windows frame takes.
QSize insideSize(const ui::Form& f);

class FormWindow : public QWidget {
public:
    FormWindow(QtView& view, ui::Form& form);

    ui::Form* form() const { return form_; }
    // The window's inside (where the controls lie), inside the border the view draws.
    QRect inside() const;
    // Where the form's (0, 0) lies in this widget (left of and above it when the window, larger
    // than the screen, shows its part on the screen only).
    QPoint insideOffset() const { return QPoint(border_, border_) - cutAtStart_; }
    std::vector<Adapter*>& adapters() { return adapters_; }
    // The form is going away: no further reads of the model; the window hides and is deleted later.
    void detach();
    void sync(ui::Prop p);
    void syncAll();
    void flush();
    // The user moved the window (a drag): it stays there, and the form's Left and Top follow.
    void movedByUser(QPoint to);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void applyFrame();
    void hideWindow();
    void applyGeometry();
    // A move of the program's own, not the user's (the form's Left and Top do not follow).
    void moveOurselves(QPoint to);
    // What the window manager's frame adds round the window: known once it has framed the
    // window, until then what the Windows frame takes.
    QMargins frameMargins() const;
    // The window at r (the frame's top left, the inside's size) moved and cut to lie wholly on
    // the screen; cutAtStart is how much of it was cut at its left and upper edges.
    QRect keptOnScreen(QRect r, QPoint& cutAtStart) const;
    void applyStartUpPosition();
    void placeBySystem();

    QtView& view_;
    ui::Form* form_;
    std::vector<Adapter*> adapters_;
    bool pressed_ = false;
    bool titleBar_ = false;
    int border_ = 0;           // the border drawn by the view, in pixels a side
    QPoint placed_;            // where the form's Left and Top last put the window, in pixels
    QSize sized_;              // the size its Width and Height last gave it
    QRect shown_;              // where it stands and its size: kept wholly on the screen
    QPoint cutAtStart_;        // what a window larger than the screen loses at its left and top
    bool placedOnce_ = false;
    bool applying_ = false;    // a move of our own is under way
    bool startUpApplied_ = false;
};

}  // namespace view
