// The base of every control of the window model: name, place in twips, colours, font and the
// events every kind shares, plus the by-name property access that the view and the test driver use.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {

class Form;
class Application;

// Colours are Windows colour values &HBBGGRR.
using Color = unsigned int;
constexpr Color vbBlack = 0x000000;
constexpr Color vbWhite = 0xFFFFFF;
constexpr Color vbButtonFace = 0x8000000F;  // system colour, the default face of buttons and forms
constexpr Color vbWindowBackground = 0x80000005;
constexpr Color vbWindowText = 0x80000008;

// Mouse buttons and key codes as the events carry them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;

// What changed, so that an observer (the Qt view) re-reads only that.
enum class Prop {
    Text, Caption, Value, Visible, Enabled, Geometry, ForeColor, BackColor, Font, ToolTip,
    List, ListIndex, Picture, Drawing, Grid, GridCells, Timer, Selection, Style, Focus, Mouse
};

struct Font {
    QString name = QStringLiteral("ＭＳ Ｐゴシック");
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Alignment of texts: 0 left, 1 right, 2 centre.
enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Control {
public:
    Control(Form& form, QString name, Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    Form& form() const { return form_; }
    Application& app() const;
    virtual const char* kind() const = 0;
    // Controls that can take the focus (buttons, boxes, lists, grids, scroll bars).
    virtual bool focusable() const { return false; }
    // Frames and picture boxes hold other controls.
    virtual bool isContainer() const { return false; }

    Control* container() const { return container_; }
    void setContainer(Control* c);

    // Place and size in twips, relative to the container (or the form's inside).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width = -1, int height = -1);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool v);
    // Shown on screen: visible itself, every container visible and the form shown.
    bool shownOnScreen() const;
    // Takes input: shown, and enabled itself, every container and the form.
    bool takesInput() const;

    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontSize(double size);
    void setFontBold(bool bold);
    void setFontName(const QString& name);
    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& t);
    // Scratch text; no event and nothing shown.
    QString Tag;
    int TabIndex = 0;

    // Gives this control the focus; refused (ignored) when it cannot take it.
    void SetFocus();
    bool hasFocus() const;

    // Events shared by the kinds. A handler that is not set does nothing.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Raising events (used by the controls themselves and by the user-input entry points).
    void raiseClick();
    void raiseDblClick();
    void raiseMouseDown(int button, double x = 0, double y = 0);
    void raiseMouseUp(int button, double x = 0, double y = 0);
    void raiseMouseMove(int button, double x = 0, double y = 0);
    void raiseKeyPress(int& keyAscii);
    void raiseKeyDown(int& keyCode, int shift = 0);
    void raiseKeyUp(int& keyCode, int shift = 0);
    void raiseGotFocus();
    void raiseLostFocus();

    // By-name access for the view and the test driver: values as text (True/False, decimal).
    // Returns false for a name this kind does not have.
    virtual bool getProperty(const QString& prop, QString& value) const;
    virtual bool setProperty(const QString& prop, const QString& value);
    // A readable dump of the control's content (the runner's `dump`).
    virtual QString dump() const;

protected:
    void changed(Prop p);

private:
    Form& form_;
    QString name_;
    Control* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool visible_ = true;
    bool enabled_ = true;
    Color foreColor_ = vbWindowText;
    Color backColor_ = vbWindowBackground;
    Font font_;
    QString toolTip_;
};

// Property values as text, the way the test driver compares them.
QString boolText(bool b);
bool textBool(const QString& s, bool* ok = nullptr);

}  // namespace ui
