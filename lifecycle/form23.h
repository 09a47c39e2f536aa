// The era name window: the Japanese era name typed, previewed on the main window's date line and stored.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

#include <optional>
#include <span>

namespace plovane {

class Form23 : public Window {
public:
    static constexpr const char* kName = "Form23";
    explicit Form23(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    void Text1_KeyPress(int& KeyAscii);
    void Command1_Click();

private:
    void showEraOnMainWindow(const QString& eraName);
    void previewOnMainWindow(const QString& eraName);
    void withdrawPreview();
    // What the main window's date line and era button showed before Enter previewed a name, and
    // the line the last preview drew; kept until "OK" stores a name. Closing the window without
    // it takes the preview back.
    struct MainWindowEra {
        QString dateLine, button, previewLine;
    };
    std::optional<MainWindowEra> beforePreview;
    QString storeEraItem(const QString& path, std::span<const QString> table, int count, int item);
    void putBack(const QString& program, bool existed, const QByteArray& before);
};

}  // namespace plovane
