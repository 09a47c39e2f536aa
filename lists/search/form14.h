// The text search in the shown list: a text looked for in the cells the list window shows, the
// hits listed one line a matching cell.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "store/plovane.h"

#include <vector>

namespace plovane {

class Form14 : public Window {
public:
    static constexpr const char* kName = "Form14";
    explicit Form14(ui::Application& app);

    ui::Label Label3{*this, "Label3"};    // title
    ui::Label Label12{*this, "Label12"};  // "M": drag handle
    ui::Label Label5{*this, "Label5"};
    ui::TextBox Text1{*this, "Text1"};    // the search text
    ui::Label Label6{*this, "Label6"};
    ui::Label Label1{*this, "Label1"};    // count line
    ui::Label Label7{*this, "Label7"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label10{*this, "Label10"};
    ui::Label Label2{*this, "Label2"};    // record (or list) number of the last hit or the pick
    ui::Label Label8{*this, "Label8"};    // its card number
    ui::CommandButton Command2{*this, "Command2"};  // "LIST": show or hide the hit list
    ui::CommandButton Command1{*this, "Command1"};  // "同検索": whole cells equal
    ui::CommandButton Command3{*this, "Command3"};  // "含検索": cells contain
    ui::CommandButton Command4{*this, "Command4"};  // "CLS"
    ui::Line Line1{*this, "Line1"};
    ui::Label Label11{*this, "Label11"};  // heading of the hit list
    ui::ListBox List1{*this, "List1"};    // hit lines
    ui::Label Label4{*this, "Label4"};

    // The window's own handlers (textsearch.cpp).
    void Text1_KeyPress(int& KeyAscii);
    void Text1_MouseDown(int Button, int Shift, double X, double Y);
    void Label1_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Command4_Click();
    void List1_KeyPress(int& KeyAscii);
    void List1_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Label12_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);

    // The hit lines go: the window opens again, over whatever list is shown now, without the
    // hits of the list it was last opened over (a window only hidden keeps them otherwise).
    void forgetHits();

    static constexpr int kClosedHeight = 2400;
    static constexpr int kOpenHeight = 4100;

    // The list row a hit line stands for, and the contact that row showed: its record number and
    // its call. A save writes the number in another form, and a delete or a sort gives the number
    // to another contact; the two together name the line's contact, or no row at all.
    struct HitRow {
        int row = 0;
        int record = 0;
        QString call;
    };

private:
    void wire();
    void pickSelectedLine();
    int rowOfLine(const ui::FlexGrid& list, int index) const;

    std::vector<HitRow> hitRows_;  // one a line of List1, in its order
};

}  // namespace plovane
