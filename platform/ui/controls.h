// The control kinds of the window model other than the grid: boxes, labels, buttons, lists,
// containers, pictures, shapes, scroll bars, timers and the month calendar.
#pragma once

#include "platform/ui/control.h"

#include <QSize>
#include <QVariant>

namespace ui {

// Input method modes of a text box.
enum ImeMode { imeNoControl = 0, imeOn = 1, imeOff = 2, imeHiragana = 4, imeAlpha = 8 };

class TextBox : public Control {
public:
    TextBox(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "TextBox"; }
    bool focusable() const override { return true; }

    const QString& Text() const { return text_; }
    // Cut to MaxLength, then Change runs when the text differs. Clears Modified.
    void setText(const QString& t);
    // The edit control's modify flag: the user typed into the box since the program last set its
    // text (or the flag).
    bool Modified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);  // 0 = no limit; cuts the current text too
    // MaxLength counted in CP932 bytes (a double-byte character counts two), as the edit control
    // of a Japanese system counts it; a box whose text is stored in a field of so many bytes.
    bool MaxLengthInBytes() const { return maxBytes_; }
    void setMaxLengthInBytes(bool bytes);  // cuts the current text too, never half a character
    int SelStart() const { return selStart_; }
    void setSelStart(int pos);
    int SelLength() const { return selLength_; }
    void setSelLength(int n);
    bool Locked = false;
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int IMEMode = imeNoControl;
    bool MultiLine = false;
    int BorderStyle = 1;        // 0 none, 1 single
    bool HideSelection = true;  // the selection shows only while the box has the focus

    // What typing does: the character goes in at the caret (replacing the selection), within
    // MaxLength and not when locked; backspace removes the character before the caret.
    void typeChar(QChar c);
    void typeBackspace();
    // The Delete key: the selection, or else the character after the caret, goes.
    void typeDelete();

    std::function<void()> onChange;

    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    void assign(const QString& text, int caret);
    QString text_;
    bool modified_ = false;
    bool fits(const QString& text) const;
    QString cut(const QString& text) const;
    int maxLength_ = 0;
    bool maxBytes_ = false;
    int selStart_ = 0, selLength_ = 0;
    int alignment_ = vbLeftJustify;
};

class Label : public Control {
public:
    Label(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Label"; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);  // Change runs when the caption differs
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int BorderStyle = 0;  // 0 none, 1 single
    int BackStyle = 1;    // 0 transparent, 1 opaque
    bool WordWrap = false;
    bool AutoSize = false;  // the label takes the size of its caption
    std::function<void()> onChange;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString caption_;
    int alignment_ = vbLeftJustify;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "CommandButton"; }
    bool focusable() const override { return true; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // Default answers Enter and Cancel answers Esc anywhere on the form.
    bool Default = false;
    bool Cancel = false;
    int Style = 0;  // 1 graphical: the back colour shows
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString caption_;
};

// Check box values.
enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control {
public:
    CheckBox(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "CheckBox"; }
    bool focusable() const override { return true; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    int Value() const { return value_; }
    // Click runs inside the assignment when the value changes.
    void setValue(int v);
    int Alignment = vbLeftJustify;  // 1: the caption stands left of the box
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString caption_;
    int value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "OptionButton"; }
    bool focusable() const override { return true; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Value() const { return value_; }
    // True clears the other options of the same container without events, then Click runs
    // when this one was not already on. False just clears it.
    void setValue(bool v);
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString caption_;
    bool value_ = false;
};

// The list part shared by list boxes and combo boxes.
class ListControl : public Control {
public:
    using Control::Control;
    bool focusable() const override { return true; }
    int ListCount() const { return int(items_.size()); }
    QString List(int i) const;  // "" outside the list
    void setList(int i, const QString& text);
    void AddItem(const QString& text, int index = -1);
    // The texts added at the end in order, as AddItem would one by one, told to the view once.
    void AddItems(const QStringList& texts);
    void RemoveItem(int index);
    virtual void Clear();
    int ListIndex() const { return listIndex_; }
    // Click runs inside the assignment when the index changes.
    virtual void setListIndex(int i);
    const QStringList& items() const { return items_; }
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;
    QString dump() const override;

protected:
    void setListIndexSilently(int i);
    QStringList items_;
    int listIndex_ = -1;
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "ListBox"; }
    // The selected entry's text.
    QString Text() const { return List(listIndex_); }
    bool getProperty(const QString& p, QString& v) const override;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "ComboBox"; }
    int Style = 0;  // 0 drop-down combo (editable), 2 drop-down list
    const QString& Text() const { return text_; }
    // Change runs when the text differs.
    void setText(const QString& t);
    // Emptying the list also empties the edit text (without Change).
    void Clear() override;
    // Setting the index from code shows the entry's text and runs Click.
    void setListIndex(int i) override;
    // The user's pick from the drop-down list: the text follows, Click runs, Change does not.
    void pickFromList(int i);
    // Typing into the edit part, as a text box.
    void typeChar(QChar c);
    void typeBackspace();
    int SelStart = 0;
    int IMEMode = imeNoControl;
    std::function<void()> onChange;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString text_;
};

class Frame : public Control {
public:
    Frame(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Frame"; }
    bool isContainer() const override { return true; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    int BorderStyle = 1;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    QString caption_;
};

// One drawing step on a picture box, kept so that the view (or a test) can replay it.
struct DrawOp {
    enum Kind { Cls, Line, Box, FilledBox, Text } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
    Color color = 0;
    QString text;
    Font font;
};

// The picture shown in a picture box or image: a Windows path and its pixel size.
class PictureHolder {
public:
    const QString& Picture() const { return picturePath_; }
    QSize pictureSize() const { return pictureSize_; }

protected:
    // Loads the picture's pixel size through the application's picture service; a missing
    // or unreadable file leaves an empty picture.
    void loadPicture(Control& self, const QString& winPath);
    QString picturePath_;
    QSize pictureSize_;
};

class PictureBox : public Control, public PictureHolder {
public:
    PictureBox(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "PictureBox"; }
    bool isContainer() const override { return true; }
    // Loads the picture (a Windows path; "" clears it). With AutoSize the box takes the
    // picture's size, 15 twips a pixel.
    void setPicture(const QString& winPath);
    bool AutoSize = false;
    int BorderStyle = 1;
    // Simple drawing, in twips.
    void Cls();
    void DrawLine(double x1, double y1, double x2, double y2, Color c, bool box = false, bool filled = false);
    void Print(double x, double y, const QString& text);
    const std::vector<DrawOp>& drawing() const { return drawing_; }
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    std::vector<DrawOp> drawing_;
};

class Image : public Control, public PictureHolder {
public:
    Image(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Image"; }
    void setPicture(const QString& winPath);
    bool Stretch = false;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;
};

class Shape : public Control {
public:
    Shape(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Shape"; }
    int ShapeKind = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth = 1;
    int BorderStyle = 1;
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c);
    int FillStyle = 1;  // 0 solid, 1 transparent
    int BackStyle = 0;  // 0 transparent, 1 opaque (filled with BackColor)
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    Color borderColor_ = vbWindowText;
    Color fillColor_ = vbBlack;
};

class Line : public Control {
public:
    Line(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Line"; }
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth = 1;
    int BorderStyle = 1;  // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
    int DrawMode = 13;    // 13 copy pen; others combine with what lies below
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = vbWindowText;
};

// Scroll bars keep the Windows 16-bit range: Min, Max and Value lie in -32768..32767.
class ScrollBar : public Control {
public:
    ScrollBar(Form& f, QString name, bool horizontal, Control* container = nullptr);
    const char* kind() const override { return horizontal_ ? "HScrollBar" : "VScrollBar"; }
    bool focusable() const override { return true; }
    bool horizontal() const { return horizontal_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    // Change runs inside the assignment when the value changes. A value outside the range
    // is brought to the nearer end of it.
    void setValue(int v);
    // A new range that leaves the value outside moves it to the nearer end, and that counts
    // as a change.
    void setMin(int v);
    void setMax(int v);
    int SmallChange = 1;
    int LargeChange = 1;
    std::function<void()> onChange;
    std::function<void()> onScroll;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    void keepValueInRange();
    bool horizontal_;
    int min_ = 0, max_ = 32767, value_ = 0;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Form& f, QString name, Control* container = nullptr) : ScrollBar(f, std::move(name), true, container) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Form& f, QString name, Control* container = nullptr) : ScrollBar(f, std::move(name), false, container) {}
};

// Timers fire only from the event loop (the view's QTimer, or tick() in tests).
class Timer : public Control {
public:
    Timer(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "Timer"; }
    int Interval() const { return interval_; }
    void setInterval(int ms);
    // Setting Enabled (even to the same True) restarts the interval: the view watches
    // the generation number.
    void setEnabled(bool on) override;
    unsigned generation() const { return generation_; }
    // One firing of the timer, when it is enabled with an interval.
    void tick();
    std::function<void()> onTimer;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    int interval_ = 0;
    unsigned generation_ = 0;
};

// The month calendar: its value is a day count (whole days).
class MonthView : public Control {
public:
    // The days it shows: day 0 (1899-12-30) to 9999-12-31.
    static constexpr double kFirstDay = 0, kLastDay = 2958465;

    MonthView(Form& f, QString name, Control* container = nullptr);
    const char* kind() const override { return "MonthView"; }
    bool focusable() const override { return true; }
    double Value() const { return value_; }
    void setValue(double day);  // no event, as on Windows
    // The user's click on a day: the value follows, then DateClick runs.
    void clickDay(double day);
    std::function<void(double day)> onDateClick;
    bool getProperty(const QString& p, QString& v) const override;
    bool setProperty(const QString& p, const QString& v) override;

private:
    double value_ = 0;
};

}  // namespace ui
