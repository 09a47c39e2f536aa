// A form's top-level window: follows the form's own properties and turns clicks on its background
// and its close box into the model's input.
#include "view/formwindow.h"

#include "view/adapter.h"
#include "view/look.h"
#include "view/qtview.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace view {

namespace {
// What the Windows frame takes from a bordered form's outer size (borders and title bar), in pixels.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 31;

bool sizable(int borderStyle) { return borderStyle == 2 || borderStyle == 5; }
}  // namespace

FormWindow::FormWindow(QtView& view, ui::Form& form) : QWidget(nullptr), view_(view), form_(&form) {
    setObjectName(form.name());
    setAutoFillBackground(true);
    setMouseTracking(true);
    applyFrame();
}

void FormWindow::applyFrame() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_->BorderStyle == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_->ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_->ControlBox && sizable(form_->BorderStyle)) flags |= Qt::WindowMinMaxButtonsHint;
        if (form_->BorderStyle >= 4) flags |= Qt::Tool;
    }
    setWindowFlags(flags);
}

void FormWindow::applyGeometry() {
    // Left, Top, Width and Height are the outer frame's; the controls sit in the inside.
    const int border = form_->BorderStyle;
    const int w = std::max(1, px(form_->Width()) - (border ? kFrameWidth : 0));
    const int h = std::max(1, px(form_->Height()) - (border ? kFrameHeight : 0));
    move(px(form_->Left()), px(form_->Top()));
    if (sizable(border)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h);
    } else {
        setFixedSize(w, h);
    }
}

void FormWindow::sync(ui::Prop p) {
    if (!form_) return;
    switch (p) {
        case ui::Prop::Caption: setWindowTitle(form_->Caption()); break;
        case ui::Prop::Enabled: setEnabled(form_->Enabled()); break;
        case ui::Prop::Geometry: applyGeometry(); break;
        case ui::Prop::BackColor: {
            QPalette pal = palette();
            pal.setColor(QPalette::Window, qtColor(form_->BackColor()));
            setPalette(pal);
            break;
        }
        case ui::Prop::Visible:
            if (!form_->Visible()) hide();
            else if (form_->WindowState == 2) showMaximized();
            else if (form_->WindowState == 1) showMinimized();
            else show();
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
    hide();
    // An event of this very window may still be on the stack: delete once it has returned.
    deleteLater();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: its Unload may cancel, and unloading deletes this window.
    e->ignore();
    if (form_) view_.input().closeForm(*form_);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    const int button = vbButton(e->button());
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
