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
    // Where the form's (0, 0) lies in this widget.
    QPoint insideOffset() const { return QPoint(border_, border_); }
    std::vector<Adapter*>& adapters() { return adapters_; }
    // The form is going away: no further reads of the model; the window hides and is deleted later.
    void detach();
    void sync(ui::Prop p);
    void syncAll();
    void flush();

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
    void applyGeometry();
    void placeBySystem();

    QtView& view_;
    ui::Form* form_;
    std::vector<Adapter*> adapters_;
    bool pressed_ = false;
    bool titleBar_ = false;
    int border_ = 0;           // the border drawn by the view, in pixels a side
    QPoint placed_;            // where the window was last put, in pixels
    bool placedOnce_ = false;
    bool applying_ = false;    // a move of our own is under way
    bool placedBySystem_ = false;
};

}  // namespace view
