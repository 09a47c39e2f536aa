// The real services behind the model's message boxes, screen size, beep and hourglass pointer.
#pragma once

#include "platform/sys/services.h"
#include "platform/ui/dialogs.h"

#include <functional>

class QWidget;

namespace view {

// Message and input boxes as QMessageBox and QInputDialog, with the buttons and icon of the style
// and the Japanese button texts of the system the program was made for.
class QtDialogs : public ui::Dialogs {
public:
    // appTitle is the title of a box whose title is empty, as the program's name is on Windows.
    explicit QtDialogs(QString appTitle) : appTitle_(std::move(appTitle)) {}
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    // The window that asks (a box stands centred over it, every box by the same rule); the
    // active window when not set.
    std::function<QWidget*()> askingWindow;
    // Called once a box has closed, with the window it stood over (null when it had none).
    std::function<void(QWidget* asking)> closed;

private:
    QWidget* owner() const;
    void hasClosed(QWidget* asking) const;
    QString appTitle_;
};

class QtScreen : public plat::sys::Screen {
public:
    int width() override;
    int height() override;
};

class QtBeeper : public plat::sys::Beeper {
public:
    void Beep() override;
};

// The hourglass is a state, not a stack: setting it twice needs one reset.
class QtPointer : public plat::sys::Pointer {
public:
    ~QtPointer() override;
    void setHourglass(bool busy) override;

private:
    bool busy_ = false;
};

}  // namespace view
