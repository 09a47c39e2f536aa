// The single-column search box: the text one column of the list is searched for, and whether
// the cell must equal it or contain it.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form20 : public Window {
public:
    static constexpr const char* kName = "Form20";
    explicit Form20(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1"};  // "単一検索エンジン"
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{*this, "Option1", &Frame1};  // "同文字": the cell equals the text
    ui::OptionButton Option2{*this, "Option2", &Frame1};  // "含文字": the cell contains it
    ui::CommandButton Command1{*this, "Command1"};  // "CLS"
    ui::TextBox Text1{*this, "Text1"};  // the search text
    ui::Label Label2{*this, "Label2"};

    // The box's own handlers (singlecolumn.cpp).
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    void Option1_Click();
    void Option2_Click();
    void Text1_KeyPress(int& KeyAscii);
    void Command1_Click();

    // What the box holds before the user gives a text.
    static QString prompt() { return QStringLiteral("検索文字入力"); }

    // The list column the box was put under by a click on one of its cells, the column its text
    // came from and the one "再 検 索" searches; none (-1) until a cell is clicked. The box is made
    // afresh each time the search is switched on, so a column chosen before never carries over.
    int column = -1;

private:
    void wire();
};

}  // namespace plovane
