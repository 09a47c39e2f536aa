// The control kinds: the exact rule for when each runs its handlers is written here, once.
#include "platform/ui/controls.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/sys/picturesize.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace ui {

namespace {
// Matching is exact and case-sensitive, so "text" does not match "Text"; every property name below
// must be spelled as written here.
bool is(const QString& a, const char* b) { return a == QLatin1String(b); }
// Blanks around the number are dropped first, so " 12 " gives 12. Text that does not parse gives 0
// with ok false, and callers below still pass that 0 to the setter.
int toInt(const QString& v, bool& ok) { return v.trimmed().toInt(&ok); }
}  // namespace

// ---- TextBox

TextBox::TextBox(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbWindowBackground);
}

void TextBox::setText(const QString& t) {
    // Text set by code puts the caret at the start, as the edit control does.
    modified_ = false;
    // Modified is cleared before assign so that a Change handler reading Modified sees false for
    // text set by code; the caret goes to 0 as the comment says.
    assign(cut(t), 0);
}

bool TextBox::fits(const QString& text) const {
    // MaxLength 0 means no limit, so every text fits.
    if (maxLength_ <= 0) return true;
    // In byte mode the limit is checked against the CP932 width, otherwise against the count of
    // UTF-16 units. With MaxLength 4, two double-byte characters measure 4 in byte mode and 2
    // otherwise.
    return (maxBytes_ ? plat::text::cp932Width(text) : int(text.size())) <= maxLength_;
}

QString TextBox::cut(const QString& text) const {
    // Text within the limit comes back unchanged, so cutting only happens when needed.
    if (fits(text)) return text;
    // In character mode the first MaxLength UTF-16 units are kept; in byte mode the cut is left to
    // the CP932 helper.
    return maxBytes_ ? plat::text::cutToCp932Width(text, maxLength_) : text.left(maxLength_);
}

void TextBox::assign(const QString& text, int caret) {
    // The same text is a no-op: no Change runs and the caret is not moved, even when a different
    // caret was asked for.
    if (text == text_) return;
    text_ = text;
    // The caret is kept within 0..length and the selection is collapsed, so SelStart and SelLength
    // always describe a place in the new text.
    selStart_ = std::clamp(caret, 0, int(text_.size()));
    selLength_ = 0;
    // The view hears of both the text and the selection before the handler runs, so it matches the
    // state the handler sees.
    changed(Prop::Text);
    changed(Prop::Selection);
    // The change handler may move the caret or set the text again; what it leaves stands.
    if (onChange) onChange();
}

void TextBox::setMaxLength(int n) {
    // A negative limit becomes 0, which means no limit.
    maxLength_ = std::max(0, n);
    // Text that is now too long is cut through setText, so Change runs, Modified is cleared and
    // the caret goes to the start.
    if (!fits(text_)) setText(text_);
}

void TextBox::setMaxLengthInBytes(bool bytes) {
    maxBytes_ = bytes;
    // Switching to bytes can make fitting text too long: two double-byte characters under
    // MaxLength 3 fit as characters but measure 4 bytes, so the text is cut.
    if (!fits(text_)) setText(text_);
}

void TextBox::setSelStart(int pos) {
    // Setting the start collapses any selection; a position past the end lands at the end.
    selStart_ = std::clamp(pos, 0, int(text_.size()));
    selLength_ = 0;
    changed(Prop::Selection);
}

void TextBox::setSelLength(int n) {
    // The selection may not run past the end: with text of 5, SelStart 3 and n 10, SelLength
    // becomes 2; a negative n gives 0.
    selLength_ = std::clamp(n, 0, int(text_.size()) - selStart_);
    changed(Prop::Selection);
}

// Any value is stored as given; only the view is told.
void TextBox::setAlignment(int a) { alignment_ = a; changed(Prop::Style); }

void TextBox::typeChar(QChar c) {
    // Locked stops typing only; setText from code still changes the text.
    if (Locked) return;
    // A one-line box takes a pasted tab or line end as a blank, as it takes text by widths: the
    // file it is stored in holds text, and a control byte in a record reads as no contact.
    if (!MultiLine && (c.unicode() < 0x20 || c.unicode() == 0x7F)) c = u' ';
    // The edit is built on a copy, so a character that would break MaxLength is dropped whole and
    // the text, selection and Modified stay as they were.
    QString t = text_;
    t.remove(selStart_, selLength_);
    t.insert(selStart_, c);
    if (!fits(t)) return;
    // Modified is set before assign, so a Change handler sees true for typed text.
    modified_ = true;
    // The caret lands just after the inserted character, with the selection gone.
    assign(t, selStart_ + 1);
}

void TextBox::typeDelete() {
    // With no selection and the caret at the end there is nothing to delete, so Modified stays as
    // it was.
    if (Locked || (selLength_ == 0 && selStart_ >= text_.size())) return;
    QString t = text_;
    // A selection goes whole; otherwise one unit after the caret goes and the caret stays put.
    t.remove(selStart_, selLength_ > 0 ? selLength_ : 1);
    modified_ = true;
    assign(t, selStart_);
}

void TextBox::typeBackspace() {
    if (Locked) return;
    QString t = text_;
    int caret = selStart_;
    // With "abc", caret 2 and no selection, backspace gives "ac" with the caret at 1; a selection
    // is removed with the caret left at its start.
    if (selLength_ > 0) {
        t.remove(selStart_, selLength_);
    } else if (selStart_ > 0) {
        t.remove(selStart_ - 1, 1);
        caret = selStart_ - 1;
    } else {
        // At the start with no selection nothing changes, and Modified is not set.
        return;
    }
    modified_ = true;
    assign(t, caret);
}

bool TextBox::getProperty(const QString& p, QString& v) const {
    // True means this kind handled the name; unknown names go on to Control.
    if (is(p, "Text")) v = text_;
    else if (is(p, "MaxLength")) v = QString::number(maxLength_);
    else if (is(p, "SelStart")) v = QString::number(selStart_);
    else if (is(p, "SelLength")) v = QString::number(selLength_);
    else if (is(p, "Locked")) v = boolText(Locked);
    else if (is(p, "Alignment")) v = QString::number(alignment_);
    else if (is(p, "IMEMode")) v = QString::number(IMEMode);
    else return Control::getProperty(p, v);
    return true;
}

bool TextBox::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    // Text set by name goes through setText, so it is cut to MaxLength, clears Modified and may
    // run Change.
    if (is(p, "Text")) setText(v);
    else if (is(p, "MaxLength")) setMaxLength(toInt(v, ok));
    else if (is(p, "SelStart")) setSelStart(toInt(v, ok));
    else if (is(p, "SelLength")) setSelLength(toInt(v, ok));
    else if (is(p, "Locked")) Locked = textBool(v, &ok);
    else if (is(p, "Alignment")) setAlignment(toInt(v, ok));
    else if (is(p, "IMEMode")) IMEMode = toInt(v, ok);
    else return Control::setProperty(p, v);
    // ok only says whether the value parsed; the setter has already run, with 0 on a bad number.
    return ok;
}

// ---- Label

Label::Label(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

void Label::setCaption(const QString& c) {
    // Change runs only when the caption really differs; setting the same caption is silent.
    if (caption_ == c) return;
    caption_ = c;
    changed(Prop::Caption);
    if (onChange) onChange();
}
void Label::setAlignment(int a) { alignment_ = a; changed(Prop::Style); }

bool Label::getProperty(const QString& p, QString& v) const {
    if (is(p, "Caption")) v = caption_;
    else if (is(p, "Alignment")) v = QString::number(alignment_);
    else if (is(p, "BorderStyle")) v = QString::number(BorderStyle);
    else return Control::getProperty(p, v);
    return true;
}

bool Label::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Caption")) setCaption(v);
    else if (is(p, "Alignment")) setAlignment(toInt(v, ok));
    else return Control::setProperty(p, v);
    return ok;
}

// ---- CommandButton

CommandButton::CommandButton(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

// Button captions raise no event.
void CommandButton::setCaption(const QString& c) { if (caption_ != c) { caption_ = c; changed(Prop::Caption); } }

bool CommandButton::getProperty(const QString& p, QString& v) const {
    if (is(p, "Caption")) v = caption_;
    else if (is(p, "Default")) v = boolText(Default);
    else if (is(p, "Cancel")) v = boolText(Cancel);
    else return Control::getProperty(p, v);
    return true;
}

bool CommandButton::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Caption")) setCaption(v);
    else if (is(p, "Default")) Default = textBool(v, &ok);
    else if (is(p, "Cancel")) Cancel = textBool(v, &ok);
    else return Control::setProperty(p, v);
    return ok;
}

// ---- CheckBox

CheckBox::CheckBox(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

void CheckBox::setCaption(const QString& c) { if (caption_ != c) { caption_ = c; changed(Prop::Caption); } }

void CheckBox::setValue(int v) {
    // Any integer is stored; nothing keeps it within the three check values.
    if (value_ == v) return;
    value_ = v;
    changed(Prop::Value);
    // Click is raised after the view is told, so code that sets Value runs the Click handler as a
    // user's click would.
    raiseClick();
}

bool CheckBox::getProperty(const QString& p, QString& v) const {
    if (is(p, "Caption")) v = caption_;
    else if (is(p, "Value")) v = QString::number(value_);
    else return Control::getProperty(p, v);
    return true;
}

bool CheckBox::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Caption")) setCaption(v);
    else if (is(p, "Value")) setValue(toInt(v, ok));
    else return Control::setProperty(p, v);
    return ok;
}

// ---- OptionButton

OptionButton::OptionButton(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

void OptionButton::setCaption(const QString& c) { if (caption_ != c) { caption_ = c; changed(Prop::Caption); } }

void OptionButton::setValue(bool v) {
    // Setting the value it already has does nothing, so turning on an option that is on raises no
    // Click.
    if (value_ == v) return;
    if (v) {
        // The group is the set of options in the same container.
        for (Control* c : form().controls()) {
            // Each OptionButton of the form in the same container as this one is cleared.
            auto* o = dynamic_cast<OptionButton*>(c);
            if (o && o != this && o->container() == container() && o->value_) {
                // Others are cleared by writing the field directly, so none of them raises Click;
                // the view is still told.
                o->value_ = false;
                o->changed(Prop::Value);
            }
        }
    }
    value_ = v;
    changed(Prop::Value);
    // Turning an option off raises no Click; only turning one on does.
    if (v) raiseClick();
}

bool OptionButton::getProperty(const QString& p, QString& v) const {
    if (is(p, "Caption")) v = caption_;
    else if (is(p, "Value")) v = boolText(value_);
    else return Control::getProperty(p, v);
    return true;
}

bool OptionButton::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Caption")) setCaption(v);
    else if (is(p, "Value")) setValue(textBool(v, &ok));
    else return Control::setProperty(p, v);
    return ok;
}

// ---- ListControl

QString ListControl::List(int i) const { return i >= 0 && i < items_.size() ? items_[i] : QString(); }

void ListControl::setList(int i, const QString& text) {
    // An index outside the list is ignored; the selected index is never changed here and no Click
    // runs.
    if (i < 0 || i >= items_.size()) return;
    items_[i] = text;
    changed(Prop::List);
}

void ListControl::AddItem(const QString& text, int index) {
    // -1 or any index past the end appends.
    if (index < 0 || index > items_.size()) index = int(items_.size());
    items_.insert(index, text);
    // The selection keeps pointing at the same entry: with entry 2 selected, an item added at 1
    // makes the index 3. No Click runs for this shift.
    if (listIndex_ >= index) ++listIndex_;
    changed(Prop::List);
}

void ListControl::AddItems(const QStringList& texts) {
    if (texts.isEmpty()) return;
    // Appending leaves the selected index valid, so it needs no adjustment; an empty list sends no
    // notice.
    items_.append(texts);
    changed(Prop::List);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= items_.size()) return;
    items_.removeAt(index);
    // Removing the selected entry leaves no selection, without Click; with entry 3 selected,
    // removing entry 1 makes the index 2.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Prop::List);
}

void ListControl::Clear() {
    items_.clear();
    // The index goes to -1 without Click.
    listIndex_ = -1;
    changed(Prop::List);
}

void ListControl::setListIndexSilently(int i) {
    // An index outside the list becomes -1, and the view is told even when nothing changed.
    listIndex_ = (i >= 0 && i < items_.size()) ? i : -1;
    changed(Prop::ListIndex);
}

void ListControl::setListIndex(int i) {
    const int before = listIndex_;
    setListIndexSilently(i);
    // Click runs only when the index ends up different: asking for 99 with no selection leaves -1
    // and no Click, while asking for 99 with entry 2 selected gives -1 and a Click.
    if (listIndex_ != before) raiseClick();
}

bool ListControl::getProperty(const QString& p, QString& v) const {
    if (is(p, "ListIndex")) v = QString::number(listIndex_);
    else if (is(p, "ListCount")) v = QString::number(items_.size());
    else if (p.startsWith(QLatin1String("List(")) && p.endsWith(QLatin1Char(')')))
        v = List(p.mid(5, p.size() - 6).toInt());
    else return Control::getProperty(p, v);
    return true;
}

bool ListControl::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    // setListIndex is virtual, so a combo box set by name takes its own path that also updates the
    // text.
    if (is(p, "ListIndex")) setListIndex(toInt(v, ok));
    else return Control::setProperty(p, v);
    return ok;
}

QString ListControl::dump() const {
    // A list named L1 holding "a" and "b" with entry 0 selected dumps as "L1 (2 entries, index 0)"
    // followed by "0: a" and "1: b" on their own lines.
    QString out = QStringLiteral("%1 (%2 entries, index %3)").arg(name()).arg(items_.size()).arg(listIndex_);
    for (int i = 0; i < items_.size(); ++i) out += QStringLiteral("\n%1: %2").arg(i).arg(items_[i]);
    return out;
}

// ---- ListBox

ListBox::ListBox(Form& f, QString name, Control* container) : ListControl(f, std::move(name), container) {}

bool ListBox::getProperty(const QString& p, QString& v) const {
    // Text is read-only here: this kind has no setProperty of its own, so setting "Text" by name
    // goes on to ListControl.
    if (is(p, "Text")) v = Text();
    else return ListControl::getProperty(p, v);
    return true;
}

// ---- ComboBox

ComboBox::ComboBox(Form& f, QString name, Control* container) : ListControl(f, std::move(name), container) {}

void ComboBox::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    // No length limit applies; the caret is only pulled back so that it stays within the new text.
    SelStart = std::min(SelStart, int(text_.size()));
    changed(Prop::Text);
    if (onChange) onChange();
}

void ComboBox::Clear() {
    // The list part is emptied first, then the text; the text is emptied by hand, so Change does
    // not run.
    ListControl::Clear();
    if (!text_.isEmpty()) {
        text_.clear();
        SelStart = 0;
        changed(Prop::Text);
    }
}

void ComboBox::setListIndex(int i) {
    const int before = listIndex_;
    setListIndexSilently(i);
    // Asking again for the same index (or for an invalid index with no selection) changes nothing
    // and raises no Click.
    if (listIndex_ == before) return;
    // The text is written directly, so Change does not run; with no selection the text is left as
    // it was.
    if (listIndex_ >= 0 && text_ != items_[listIndex_]) {
        text_ = items_[listIndex_];
        changed(Prop::Text);
    }
    raiseClick();
}

void ComboBox::pickFromList(int i) {
    setListIndexSilently(i);
    // An index outside the list clears the selection, which the view has already been told, and
    // raises no Click.
    if (listIndex_ < 0) return;
    if (text_ != items_[listIndex_]) {
        text_ = items_[listIndex_];
        // The caret goes to the end of the picked text.
        SelStart = int(text_.size());
        changed(Prop::Text);
    }
    // Unlike setListIndex, Click runs even when the same entry is picked again.
    raiseClick();
}

void ComboBox::typeChar(QChar c) {
    // Style 2 is a pure drop-down list, so its text cannot be typed into.
    if (Style == 2) return;
    QString t = text_;
    // SelStart is a public field and may hold anything, so it is brought into the text before the
    // insert.
    const int pos = std::clamp(SelStart, 0, int(t.size()));
    t.insert(pos, c);
    // The caret is moved before setText, whose own check then leaves it after the new character.
    SelStart = pos + 1;
    setText(t);
}

void ComboBox::typeBackspace() {
    // A drop-down list or a caret at the start takes no backspace.
    if (Style == 2 || SelStart <= 0) return;
    QString t = text_;
    t.remove(SelStart - 1, 1);
    --SelStart;
    setText(t);
}

bool ComboBox::getProperty(const QString& p, QString& v) const {
    if (is(p, "Text")) v = text_;
    else if (is(p, "Style")) v = QString::number(Style);
    else return ListControl::getProperty(p, v);
    return true;
}

bool ComboBox::setProperty(const QString& p, const QString& v) {
    // Only Text is handled here; Style is read by name but a set of "Style" goes on to
    // ListControl.
    if (is(p, "Text")) setText(v);
    else return ListControl::setProperty(p, v);
    return true;
}

// ---- Frame

Frame::Frame(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

// Frame captions raise no event.
void Frame::setCaption(const QString& c) { if (caption_ != c) { caption_ = c; changed(Prop::Caption); } }

bool Frame::getProperty(const QString& p, QString& v) const {
    if (is(p, "Caption")) v = caption_;
    else return Control::getProperty(p, v);
    return true;
}

bool Frame::setProperty(const QString& p, const QString& v) {
    if (is(p, "Caption")) setCaption(v);
    else return Control::setProperty(p, v);
    return true;
}

// ---- pictures

void PictureHolder::loadPicture(Control& self, const QString& winPath) {
    picturePath_ = winPath;
    // An empty path gives Qt's invalid size, so PictureWidth and PictureHeight then read -1.
    pictureSize_ = winPath.isEmpty() ? QSize() : plat::sys::pictureSize(winPath);
}

PictureBox::PictureBox(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    setBackColor(vbButtonFace);
}

void PictureBox::setPicture(const QString& winPath) {
    loadPicture(*this, winPath);
    // AutoSize resizes at 15 twips a pixel: a 100 by 50 pixel picture makes the box 1500 by 750
    // twips, at the same Left and Top; an invalid size leaves the box as it is.
    if (AutoSize && pictureSize_.isValid())
        Move(Left(), Top(), pictureSize_.width() * 15, pictureSize_.height() * 15);
    changed(Prop::Picture);
}

void PictureBox::Cls() {
    // The recorded steps are dropped rather than a Cls step being added, so a replay starts from
    // an empty box.
    drawing_.clear();
    changed(Prop::Drawing);
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2, Color c, bool box, bool filled) {
    // filled wins over box: filled true gives a filled box whatever box says.
    DrawOp op{filled ? DrawOp::FilledBox : box ? DrawOp::Box : DrawOp::Line};
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
    drawing_.push_back(op);
    changed(Prop::Drawing);
}

void PictureBox::Print(double x, double y, const QString& text) {
    DrawOp op{DrawOp::Text};
    // The fore colour and font are taken at the time of the call, so later changes leave text
    // already printed as it was.
    op.x1 = x; op.y1 = y; op.color = ForeColor(); op.text = text; op.font = font();
    drawing_.push_back(op);
    changed(Prop::Drawing);
}

bool PictureBox::getProperty(const QString& p, QString& v) const {
    if (is(p, "Picture")) v = picturePath_;
    else if (is(p, "PictureWidth")) v = QString::number(pictureSize_.width());
    else if (is(p, "PictureHeight")) v = QString::number(pictureSize_.height());
    else if (is(p, "AutoSize")) v = boolText(AutoSize);
    else return Control::getProperty(p, v);
    return true;
}

bool PictureBox::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Picture")) setPicture(v);
    else if (is(p, "AutoSize")) AutoSize = textBool(v, &ok);
    else return Control::setProperty(p, v);
    return ok;
}

Image::Image(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {}

void Image::setPicture(const QString& winPath) {
    loadPicture(*this, winPath);
    // The reverse of a picture box: without Stretch the image takes the picture's size at 15 twips
    // a pixel, with Stretch it keeps its own.
    if (!Stretch && pictureSize_.isValid())
        Move(Left(), Top(), pictureSize_.width() * 15, pictureSize_.height() * 15);
    changed(Prop::Picture);
}

bool Image::getProperty(const QString& p, QString& v) const {
    if (is(p, "Picture")) v = picturePath_;
    else if (is(p, "Stretch")) v = boolText(Stretch);
    else return Control::getProperty(p, v);
    return true;
}

bool Image::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Picture")) setPicture(v);
    else if (is(p, "Stretch")) Stretch = textBool(v, &ok);
    else return Control::setProperty(p, v);
    return ok;
}

// ---- Shape and Line

Shape::Shape(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {}

// Border colour is reported to the view as a fore colour change and fill colour as a back colour
// change.
void Shape::setBorderColor(Color c) { if (borderColor_ != c) { borderColor_ = c; changed(Prop::ForeColor); } }
void Shape::setFillColor(Color c) { if (fillColor_ != c) { fillColor_ = c; changed(Prop::BackColor); } }

bool Shape::getProperty(const QString& p, QString& v) const {
    if (is(p, "BorderColor")) v = QString::number(borderColor_);
    else if (is(p, "FillColor")) v = QString::number(fillColor_);
    else if (is(p, "Shape")) v = QString::number(ShapeKind);
    else return Control::getProperty(p, v);
    return true;
}

bool Shape::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    // Colours are parsed as plain unsigned decimal; text that does not parse gives 0 with ok
    // false.
    if (is(p, "BorderColor")) setBorderColor(v.toUInt(&ok));
    else if (is(p, "FillColor")) setFillColor(v.toUInt(&ok));
    else return Control::setProperty(p, v);
    return ok;
}

Line::Line(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {}

// The ends are set with no event, and the view is told even when they are the same.
void Line::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
    changed(Prop::Geometry);
}

void Line::setBorderColor(Color c) { if (borderColor_ != c) { borderColor_ = c; changed(Prop::ForeColor); } }

bool Line::getProperty(const QString& p, QString& v) const {
    if (is(p, "X1")) v = QString::number(x1_);
    else if (is(p, "Y1")) v = QString::number(y1_);
    else if (is(p, "X2")) v = QString::number(x2_);
    else if (is(p, "Y2")) v = QString::number(y2_);
    else if (is(p, "BorderColor")) v = QString::number(borderColor_);
    else return Control::getProperty(p, v);
    return true;
}

bool Line::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    // Only BorderColor is set by name; X1 to Y2 are read by name but set only through setEnds.
    if (is(p, "BorderColor")) setBorderColor(v.toUInt(&ok));
    else return Control::setProperty(p, v);
    return ok;
}

// ---- ScrollBar

ScrollBar::ScrollBar(Form& f, QString name, bool horizontal, Control* container)
    : Control(f, std::move(name), container), horizontal_(horizontal) {}

namespace {
// 40000 becomes 32767 and -40000 becomes -32768.
int clamp16(int v) { return std::clamp(v, -32768, 32767); }
}

void ScrollBar::setValue(int v) {
    // Min may exceed Max (a reversed bar); the range is between the two either way.
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // The value is first kept to 16 bits, then to the range: with Min 10 and Max 0, 15 becomes 10.
    v = std::clamp(clamp16(v), lo, hi);
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    if (onChange) onChange();
}

// Going through setValue means a value moved by a new range runs Change, while one already inside
// stays silent.
void ScrollBar::keepValueInRange() { setValue(value_); }

void ScrollBar::setMin(int v) {
    min_ = clamp16(v);
    // The view is told of the new range here, since setValue stays silent when the value itself
    // does not move.
    changed(Prop::Value);
    keepValueInRange();
}

void ScrollBar::setMax(int v) {
    max_ = clamp16(v);
    changed(Prop::Value);
    // With Max 100 and Value 50, setMax(20) moves the value to 20 and runs Change.
    keepValueInRange();
}

bool ScrollBar::getProperty(const QString& p, QString& v) const {
    if (is(p, "Value")) v = QString::number(value_);
    else if (is(p, "Min")) v = QString::number(min_);
    else if (is(p, "Max")) v = QString::number(max_);
    else if (is(p, "SmallChange")) v = QString::number(SmallChange);
    else if (is(p, "LargeChange")) v = QString::number(LargeChange);
    else return Control::getProperty(p, v);
    return true;
}

bool ScrollBar::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Value")) setValue(toInt(v, ok));
    else if (is(p, "Min")) setMin(toInt(v, ok));
    else if (is(p, "Max")) setMax(toInt(v, ok));
    else if (is(p, "SmallChange")) SmallChange = toInt(v, ok);
    else if (is(p, "LargeChange")) LargeChange = toInt(v, ok);
    else return Control::setProperty(p, v);
    return ok;
}

// ---- Timer

Timer::Timer(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {
    // A timer is never shown.
    setVisible(false);
}

void Timer::setInterval(int ms) {
    // A negative interval becomes 0, which tick treats as stopped; the generation is raised so the
    // view restarts its count.
    interval_ = std::max(0, ms);
    ++generation_;
    changed(Prop::Timer);
}

void Timer::setEnabled(bool on) {
    // The generation is raised before Control::setEnabled runs, so the view sees it already
    // changed when it reacts; it is raised even when Enabled does not change.
    ++generation_;
    Control::setEnabled(on);
    changed(Prop::Timer);
}

void Timer::tick() {
    // A tick does nothing when the timer is disabled, has no interval or has no handler.
    if (Enabled() && interval_ > 0 && onTimer) onTimer();
}

bool Timer::getProperty(const QString& p, QString& v) const {
    if (is(p, "Interval")) v = QString::number(interval_);
    else return Control::getProperty(p, v);
    return true;
}

bool Timer::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    if (is(p, "Interval")) setInterval(toInt(v, ok));
    else return Control::setProperty(p, v);
    return ok;
}

// ---- MonthView

MonthView::MonthView(Form& f, QString name, Control* container) : Control(f, std::move(name), container) {}

void MonthView::setValue(double day) {
    // The compare is exact, and no range check against kFirstDay and kLastDay is made here.
    if (value_ == day) return;
    value_ = day;
    changed(Prop::Value);
}

void MonthView::clickDay(double day) {
    setValue(day);
    // DateClick runs even when the clicked day is already the value.
    if (onDateClick) onDateClick(day);
}

bool MonthView::getProperty(const QString& p, QString& v) const {
    // The day is written with no decimals, rounded: 45000.75 reads as "45001".
    if (is(p, "Value")) v = QString::number(value_, 'f', 0);
    else return Control::getProperty(p, v);
    return true;
}

bool MonthView::setProperty(const QString& p, const QString& v) {
    bool ok = true;
    // Any number is taken, so a fractional day is kept in the value though it reads back rounded.
    if (is(p, "Value")) setValue(v.toDouble(&ok));
    else return Control::setProperty(p, v);
    return ok;
}

}  // namespace ui
