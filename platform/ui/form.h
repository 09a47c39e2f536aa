// A window of the model: its named controls in design order, its own properties and events.
#pragma once

#include "platform/ui/control.h"

#include <QString>
#include <functional>
#include <vector>

namespace ui {

class Application;

// Where a window first opens: where its Left and Top put it, centred on the screen, or where the
// window system chooses (its Left and Top then follow that place).
enum StartUpPosition { vbStartUpManual = 0, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3 };
// Who closes a form: the user with its close box, or the program's Unload.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1 };

class Form {
public:
    Form(Application& app, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    Application& app() const { return app_; }

    // Another form, loaded (hidden, with its Load run) when it is not.
    template <class F>
    F& form() const;

    // Controls, in the order of the window's design.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const QString& name) const;
    void registerControl(Control* c);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    void Show();  // modeless
    void Hide();
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width = -1, int height = -1);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    // 0 none (borderless, dragged by its background), 1 fixed single, 2 sizable.
    int BorderStyle = 2;
    int WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    bool KeyPreview = false;
    bool ControlBox = true;
    bool ShowInTaskbar = true;
    // Applied when the window is first shown after its load, over what the load set.
    ui::StartUpPosition StartUpPosition = vbStartUpManual;
    QString Tag;
    Control* ActiveControl() const;

    // Drags the window with the mouse, as the system does for a caption: borderless windows
    // call this from a mouse press on their background or a handle.
    void DragMove();

    // The button that Enter or Esc presses, if any: one the user can see and use (visible,
    // enabled, within the window).
    Control* defaultButton() const;
    Control* cancelButton() const;

    std::function<void()> onLoad;
    // After the window's width or height changed, whoever changed it.
    std::function<void()> onResize;
    // Asked before Unload, with who closes the form: a cancel keeps it loaded as it is.
    std::function<void(int& cancel, int unloadMode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;
    std::function<void()> onClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int& keyAscii)> onKeyPress;

    bool getProperty(const QString& prop, QString& value) const;
    bool setProperty(const QString& prop, const QString& value);

    // Change notification to the view.
    void changed(Prop p);
    void controlChanged(Control& c, Prop p);

private:
    Application& app_;
    QString name_;
    std::vector<Control*> controls_;
    QString caption_;
    bool visible_ = false;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    Color backColor_ = vbButtonFace;
};

}  // namespace ui
