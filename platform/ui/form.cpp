// A form's own properties, its controls by name, and change notification.
#include "platform/ui/form.h"

#include "platform/ui/appearing.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace ui {

Form::Form(Application& app, QString name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

// Linear search in registration order, so with two controls of the same name the first one
// registered wins; null when no control has the name.
Control* Form::control(const QString& name) const {
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

// Appends without checking for duplicates. The vector's order is the design order that Tab walks
// and that defaultButton and cancelButton search.
void Form::registerControl(Control* c) { controls_.push_back(c); }

// Only a notification: with no observer set, the change still stands but nobody hears of it.
void Form::changed(Prop p) {
    if (auto* o = app_.observer()) o->formChanged(*this, p);
}

void Form::controlChanged(Control& c, Prop p) {
    if (auto* o = app_.observer()) o->controlChanged(c, p);
}

// Each property setter notifies only when the value actually differs, so setting the same caption
// twice raises nothing.
void Form::setCaption(const QString& c) { if (caption_ != c) { caption_ = c; changed(Prop::Caption); } }

void Form::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Hiding a form makes the application forget the focus held on it. Showing it runs
    // formAppeared before the Visible notification goes out.
    if (!v) app_.forgetFocus(*this);
    else formAppeared(app_, *this);
    changed(Prop::Visible);
}

// Show on a shown window brings it to the front (and back from the task bar when minimised).
void Form::Show() {
    // On an already visible form, state stays as it is and Visible is notified again, which the
    // view takes as bring-to-front.
    if (visible_) changed(Prop::Visible);
    else setVisible(true);
}
void Form::Hide() { setVisible(false); }

void Form::setEnabled(bool v) { if (enabled_ != v) { enabled_ = v; changed(Prop::Enabled); } }

void Form::setLeft(int v) { if (left_ != v) { left_ = v; changed(Prop::Geometry); } }
void Form::setTop(int v) { if (top_ != v) { top_ = v; changed(Prop::Geometry); } }
// onResize runs after the Geometry notification and only when the size really changed.
void Form::setWidth(int v) { if (width_ != v) { width_ = v; changed(Prop::Geometry); if (onResize) onResize(); } }
void Form::setHeight(int v) { if (height_ != v) { height_ = v; changed(Prop::Geometry); if (onResize) onResize(); } }

void Form::Move(int left, int top, int width, int height) {
    // resized is computed before the fields are overwritten. A negative width or height keeps the
    // current one: Move(10, 20) on a 4800x3600 form gives resized false.
    const bool resized = (width >= 0 && width != width_) || (height >= 0 && height != height_);
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    // Geometry is notified unconditionally, even when nothing moved.
    changed(Prop::Geometry);
    if (resized && onResize) onResize();
}

void Form::setBackColor(Color c) { if (backColor_ != c) { backColor_ = c; changed(Prop::BackColor); } }

void Form::DragMove() {
    if (auto* o = app_.observer()) o->beginMove(*this);
}

Control* Form::ActiveControl() const {
    Control* f = app_.focused();
    // The focused control counts only if it belongs to this form; otherwise null.
    return f && &f->form() == this ? f : nullptr;
}

namespace {
// Whether some of the control lies within its window: one placed beyond the window's edge is
// out of the user's sight, however visible it is.
bool liesInside(const Control& c) {
    int left = c.Left(), top = c.Top();
    // Adds each container's offset to reach form coordinates. Example: Left 100 inside a frame at
    // Left 500 gives 600, which is inside a 4800-wide form when 600 < 4800 and 600 + Width > 0.
    for (const Control* box = c.container(); box; box = box->container()) {
        left += box->Left();
        top += box->Top();
    }
    const Form& f = c.form();
    return left < f.Width() && top < f.Height() && left + c.Width() > 0 && top + c.Height() > 0;
}

template <class Pred>
Control* findButton(const std::vector<Control*>& controls, Pred pred) {
    for (Control* c : controls) {
        auto* b = dynamic_cast<CommandButton*>(c);
        // The first button in design order that matches, takes input and lies inside the form is
        // returned.
        if (b && pred(*b) && b->takesInput() && liesInside(*b)) return b;
    }
    return nullptr;
}
}  // namespace

Control* Form::defaultButton() const {
    return findButton(controls_, [](const CommandButton& b) { return b.Default; });
}

Control* Form::cancelButton() const {
    return findButton(controls_, [](const CommandButton& b) { return b.Cancel; });
}

// Unknown names return false and leave v untouched. ActiveControl and WindowState can be read here
// but are not settable through setProperty.
bool Form::getProperty(const QString& p, QString& v) const {
    if (p == QLatin1String("Caption")) v = caption_;
    else if (p == QLatin1String("Visible")) v = boolText(visible_);
    else if (p == QLatin1String("Enabled")) v = boolText(enabled_);
    else if (p == QLatin1String("Left")) v = QString::number(left_);
    else if (p == QLatin1String("Top")) v = QString::number(top_);
    else if (p == QLatin1String("Width")) v = QString::number(width_);
    else if (p == QLatin1String("Height")) v = QString::number(height_);
    else if (p == QLatin1String("BackColor")) v = QString::number(backColor_);
    else if (p == QLatin1String("Tag")) v = Tag;
    else if (p == QLatin1String("WindowState")) v = QString::number(WindowState);
    else if (p == QLatin1String("ActiveControl")) v = ActiveControl() ? ActiveControl()->name() : QString();
    else return false;
    return true;
}

bool Form::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (p == QLatin1String("Caption")) setCaption(v);
    else if (p == QLatin1String("Visible")) setVisible(textBool(v, &ok));
    else if (p == QLatin1String("Enabled")) setEnabled(textBool(v, &ok));
    else if (p == QLatin1String("Left")) setLeft(v.toInt(&ok));
    else if (p == QLatin1String("Top")) setTop(v.toInt(&ok));
    else if (p == QLatin1String("Width")) setWidth(v.toInt(&ok));
    else if (p == QLatin1String("Height")) setHeight(v.toInt(&ok));
    else if (p == QLatin1String("BackColor")) setBackColor(v.toUInt(&ok));
    else if (p == QLatin1String("Tag")) Tag = v;
    else return false;
    // ok reports whether the text converted; the setter has already run with the converted value
    // either way.
    return ok;
}

}  // namespace ui
