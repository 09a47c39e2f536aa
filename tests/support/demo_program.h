// A small demonstration program for the layer's tests and the scenario runner: one window with a
// control of every kind, whose handlers write the events they see into a log.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"

#include <QStringList>

namespace testing_support {

class DemoProgram;

class DemoForm : public ui::Form {
public:
    static constexpr const char* kName = "Demo";
    explicit DemoForm(ui::Application& app);

    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option3{*this, "Option3", &Frame1};
    ui::OptionButton Option4{*this, "Option4", &Frame1};
    ui::ListBox List1{*this, "List1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Image Image1{*this, "Image1"};
    ui::Shape Shape1{*this, "Shape1"};
    ui::Line Line1{*this, "Line1"};
    ui::HScrollBar HScroll1{*this, "HScroll1"};
    ui::VScrollBar VScroll1{*this, "VScroll1"};
    ui::Timer Timer1{*this, "Timer1"};
    ui::FlexGrid Grid1{*this, "Grid1"};
    ui::MonthView MonthView1{*this, "MonthView1"};

private:
    DemoProgram& program();
    void log(const QString& event);
};

// A second window, to see loading on touch and focus across windows.
class DemoOther : public ui::Form {
public:
    static constexpr const char* kName = "Other";
    explicit DemoOther(ui::Application& app);
    ui::TextBox Text1{*this, "Text1"};
};

class DemoProgram : public ui::Application {
public:
    explicit DemoProgram(ui::Services s);
    void start() override;
    bool variable(const QString& name, QString& value) const override;
    QStringList log;
    int loads = 0;
};

}  // namespace testing_support
