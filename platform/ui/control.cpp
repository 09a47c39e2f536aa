// The shared part of every control: geometry, colours, font, focus, events and by-name access.
#include "platform/ui/control.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

// Gives the "True"/"False" texts that getProperty reports and that textBool reads back.
QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Trims the text and takes "True" or "False" in any case, "-1" or "1" as true and "0" as false.
// Anything else returns false and sets *ok to false, so " yes " gives false with ok false. ok may
// be null.
bool textBool(const QString& s, bool* ok) {
    const QString t = s.trimmed();
    bool good = true;
    bool v = false;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-1") || t == QLatin1String("1"))
        v = true;
    else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        v = false;
    else
        good = false;
    if (ok) *ok = good;
    return v;
}

Control::Control(Form& form, QString name, Control* container)
    : form_(form), name_(std::move(name)), container_(container) {
    // Registers with the form in the constructor, so the form knows the control before any
    // property of it changes.
    form_.registerControl(this);
}

Application& Control::app() const { return form_.app(); }

void Control::changed(Prop p) { form_.controlChanged(*this, p); }

void Control::setContainer(Control* c) {
    // Always reports Geometry, even for the same container, because Left and Top are relative to
    // the container.
    container_ = c;
    changed(Prop::Geometry);
}

// Each setter reports a change only when the value differs, so setting the same value makes the
// observer re-read nothing.
void Control::setLeft(int v) { if (left_ != v) { left_ = v; changed(Prop::Geometry); } }
void Control::setTop(int v) { if (top_ != v) { top_ = v; changed(Prop::Geometry); } }
void Control::setWidth(int v) { if (width_ != v) { width_ = v; changed(Prop::Geometry); } }
void Control::setHeight(int v) { if (height_ != v) { height_ = v; changed(Prop::Geometry); } }

// Left and top are always set, but width and height only when zero or more. The header's -1
// defaults keep the size, so Move(120, 240) keeps the width at 1215. Geometry is reported once for
// all four values, even when none of them changed.
void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed(Prop::Visible);
    // Only hiding asks the application to move the focus off controls that can no longer take it.
    // Showing a control does not.
    if (!v) app().focusLeavesUnusable();
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed(Prop::Enabled);
    if (!v) app().focusLeavesUnusable();
}

bool Control::shownOnScreen() const {
    // Walks up the chain of containers, so any hidden container hides the control. The form's own
    // Visible is checked last.
    for (const Control* c = this; c; c = c->container())
        if (!c->Visible()) return false;
    return form_.Visible();
}

bool Control::takesInput() const {
    // Being shown comes first, then the form being enabled, then each control up the chain being
    // enabled.
    if (!shownOnScreen() || !form_.Enabled()) return false;
    for (const Control* c = this; c; c = c->container())
        if (!c->Enabled()) return false;
    return true;
}

void Control::setForeColor(Color c) { if (foreColor_ != c) { foreColor_ = c; changed(Prop::ForeColor); } }
void Control::setBackColor(Color c) { if (backColor_ != c) { backColor_ = c; changed(Prop::BackColor); } }
void Control::setFont(const Font& f) { if (!(font_ == f)) { font_ = f; changed(Prop::Font); } }
// Each of these copies the font, changes one field and goes through setFont, so a font that ends
// up unchanged is not reported.
void Control::setFontSize(double size) { Font f = font_; f.size = size; setFont(f); }
void Control::setFontBold(bool bold) { Font f = font_; f.bold = bold; setFont(f); }
void Control::setFontName(const QString& name) { Font f = font_; f.name = name; setFont(f); }
void Control::setToolTipText(const QString& t) { if (toolTip_ != t) { toolTip_ = t; changed(Prop::ToolTip); } }

// Whether the control can take the focus is left to the application.
void Control::SetFocus() { app().setFocus(*this); }
bool Control::hasFocus() const { return app().focused() == this; }

void Control::raiseClick() { if (onClick) onClick(); }
void Control::raiseDblClick() { if (onDblClick) onDblClick(); }
// The mouse events always pass shift as 0.
void Control::raiseMouseDown(int button, double x, double y) { if (onMouseDown) onMouseDown(button, 0, x, y); }
void Control::raiseMouseUp(int button, double x, double y) { if (onMouseUp) onMouseUp(button, 0, x, y); }
void Control::raiseMouseMove(int button, double x, double y) { if (onMouseMove) onMouseMove(button, 0, x, y); }
// The key is passed by reference, so a handler can change the code that the caller sees
// afterwards.
void Control::raiseKeyPress(int& keyAscii) { if (onKeyPress) onKeyPress(keyAscii); }
void Control::raiseKeyDown(int& keyCode, int shift) { if (onKeyDown) onKeyDown(keyCode, shift); }
void Control::raiseKeyUp(int& keyCode, int shift) { if (onKeyUp) onKeyUp(keyCode, shift); }
void Control::raiseGotFocus() { if (onGotFocus) onGotFocus(); }
void Control::raiseLostFocus() { if (onLostFocus) onLostFocus(); }

// An unknown name returns false and leaves v as it was. Colours read as unsigned decimal, so
// vbWindowText (0x80000008) reads "2147483656", and the default font size reads "9".
bool Control::getProperty(const QString& p, QString& v) const {
    if (p == QLatin1String("Name")) v = name_;
    else if (p == QLatin1String("Left")) v = QString::number(left_);
    else if (p == QLatin1String("Top")) v = QString::number(top_);
    else if (p == QLatin1String("Width")) v = QString::number(width_);
    else if (p == QLatin1String("Height")) v = QString::number(height_);
    else if (p == QLatin1String("Visible")) v = boolText(visible_);
    else if (p == QLatin1String("Enabled")) v = boolText(enabled_);
    else if (p == QLatin1String("ForeColor")) v = QString::number(foreColor_);
    else if (p == QLatin1String("BackColor")) v = QString::number(backColor_);
    else if (p == QLatin1String("ToolTipText")) v = toolTip_;
    else if (p == QLatin1String("Tag")) v = Tag;
    else if (p == QLatin1String("FontName")) v = font_.name;
    else if (p == QLatin1String("FontSize")) v = QString::number(font_.size);
    else if (p == QLatin1String("FontBold")) v = boolText(font_.bold);
    else if (p == QLatin1String("HasFocus")) v = boolText(hasFocus());
    else return false;
    return true;
}

// Name, FontName and HasFocus are not settable here and return false. For the other names the
// result is whether the value parsed.
bool Control::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (p == QLatin1String("Left")) setLeft(v.toInt(&ok));
    else if (p == QLatin1String("Top")) setTop(v.toInt(&ok));
    else if (p == QLatin1String("Width")) setWidth(v.toInt(&ok));
    else if (p == QLatin1String("Height")) setHeight(v.toInt(&ok));
    else if (p == QLatin1String("Visible")) setVisible(textBool(v, &ok));
    else if (p == QLatin1String("Enabled")) setEnabled(textBool(v, &ok));
    else if (p == QLatin1String("ForeColor")) setForeColor(v.toUInt(&ok));
    else if (p == QLatin1String("BackColor")) setBackColor(v.toUInt(&ok));
    else if (p == QLatin1String("ToolTipText")) setToolTipText(v);
    else if (p == QLatin1String("Tag")) Tag = v;
    else if (p == QLatin1String("FontSize")) setFontSize(v.toDouble(&ok));
    else if (p == QLatin1String("FontBold")) setFontBold(textBool(v, &ok));
    else return false;
    return ok;
}

// Uses the first of Caption, Text and Value that the kind answers to, as in "Label1.Caption =
// Total". The base getProperty answers none of them, so a control that adds none of these
// properties dumps as "name (kind)".
QString Control::dump() const {
    QString v;
    for (const char* p : {"Caption", "Text", "Value"})
        if (getProperty(QLatin1String(p), v)) return QStringLiteral("%1.%2 = %3").arg(name_, QLatin1String(p), v);
    return QStringLiteral("%1 (%2)").arg(name_, QLatin1String(kind()));
}

}  // namespace ui
