// The pop-up record editor: one record of the log in the contact editor's fields, saved over its
// record or as a new record after the last; opened beside a disabled contact editor.
#pragma once

#include "editor/form15.h"
#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form26 : public Window {
public:
    static constexpr const char* kName = "Form26";
    explicit Form26(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label26{*this, "Label26", &Frame1};  // "全件数 " and the record count
    ui::Label Label1{*this, "Label1", &Frame1};    // "↓  CALL"; its red back colour marks an add
    ui::TextBox Text1{*this, "Text1", &Frame1};    // call, with the received mark in front
    ui::Label Label2{*this, "Label2", &Frame1};    // "*NAME"
    ui::TextBox Text2{*this, "Text2", &Frame1};    // name, with the delete mark in front
    ui::Label Label3{*this, "Label3", &Frame1};    // "CardNo"
    ui::TextBox Text3{*this, "Text3", &Frame1};    // card number
    ui::Label Label4{*this, "Label4", &Frame1};    // "DATE"; its first two characters are the century
    ui::TextBox Text4{*this, "Text4", &Frame1};    // date "yy/mm/dd"
    ui::Label Label5{*this, "Label5", &Frame1};    // "Time J"; its last letter is the zone
    ui::TextBox Text5{*this, "Text5", &Frame1};    // time "hh:mm"
    ui::Label Label6{*this, "Label6", &Frame1};    // "His"
    ui::TextBox Text6{*this, "Text6", &Frame1};    // report given
    ui::Label Label7{*this, "Label7", &Frame1};    // "My"
    ui::TextBox Text7{*this, "Text7", &Frame1};    // report received
    ui::Label Label8{*this, "Label8", &Frame1};    // "MHz"
    ui::TextBox Text8{*this, "Text8", &Frame1};    // band
    ui::Label Label9{*this, "Label9", &Frame1};    // "Mod"
    ui::TextBox Text9{*this, "Text9", &Frame1};    // mode
    ui::Label Label10{*this, "Label10", &Frame1};  // "Out"
    ui::TextBox Text10{*this, "Text10", &Frame1};  // power
    ui::Label Label11{*this, "Label11", &Frame1};  // "H"
    ui::TextBox Text11{*this, "Text11", &Frame1};  // card design letter
    ui::Label Label12{*this, "Label12", &Frame1};  // "  JCC": the JCC picker on and off
    ui::TextBox Text12{*this, "Text12", &Frame1};  // JCC code
    ui::Label Label13{*this, "Label13", &Frame1};  // "〒"
    ui::TextBox Text13{*this, "Text13", &Frame1};  // postal code
    ui::Label Label14{*this, "Label14", &Frame1};  // "QTH1"
    ui::TextBox Text14{*this, "Text14", &Frame1};
    ui::Label Label15{*this, "Label15", &Frame1};  // "QTH2"
    ui::TextBox Text15{*this, "Text15", &Frame1};
    ui::Label Label16{*this, "Label16", &Frame1};  // "G.L#"
    ui::TextBox Text16{*this, "Text16", &Frame1};  // grid locator
    ui::Label Label17{*this, "Label17", &Frame1};  // "Memo1"
    ui::TextBox Text17{*this, "Text17", &Frame1};
    ui::Label Label18{*this, "Label18", &Frame1};  // "Memo2"
    ui::TextBox Text18{*this, "Text18", &Frame1};
    // Preset digits: preset item = digit + 30, 40, 50, 60.
    ui::Label Label19{*this, "Label19", &Frame1};  // "Rig"
    ui::TextBox Text19{*this, "Text19", &Frame1};
    ui::Label Label20{*this, "Label20", &Frame1};  // "Antn"
    ui::TextBox Text20{*this, "Text20", &Frame1};
    ui::Label Label21{*this, "Label21", &Frame1};  // "Rmks1"
    ui::TextBox Text21{*this, "Text21", &Frame1};
    ui::Label Label22{*this, "Label22", &Frame1};  // "Rmks2"
    ui::TextBox Text22{*this, "Text22", &Frame1};
    // Buttons and pickers of the first row.
    ui::CommandButton Command6{*this, "Command6", &Frame1};  // "↓": received mark on and off
    ui::CommandButton Command9{*this, "Command9", &Frame1};  // "CLS": empties the call box
    ui::CommandButton Command5{*this, "Command5", &Frame1};  // " * ": delete mark on and off
    ui::Label Label24{*this, "Label24", &Frame1};            // "RST": empties both reports
    ui::HScrollBar HScroll1{*this, "HScroll1", &Frame1};     // band picker, items 70 to 79
    ui::HScrollBar HScroll2{*this, "HScroll2", &Frame1};     // mode picker, items 80 to 87
    ui::CommandButton Command14{*this, "Command14", &Frame1};  // "ip"
    // The flag boxes.
    ui::CheckBox Check1{*this, "Check1", &Frame1};    // "Confirming Our OSO"
    ui::CheckBox Check2{*this, "Check2", &Frame1};    // "UrPeception Repot"
    ui::CheckBox Check3{*this, "Check3", &Frame1};    // "J24"
    ui::CheckBox Check4{*this, "Check4", &Frame1};    // "UTC"
    ui::CheckBox Check5{*this, "Check5", &Frame1};    // "Pse QSO"
    ui::CheckBox Check6{*this, "Check6", &Frame1};    // "Tnx"
    ui::CheckBox Check7{*this, "Check7", &Frame1};    // " 受 取"
    ui::CheckBox Check8{*this, "Check8", &Frame1};    // "Card NO"
    ui::Label Label30{*this, "Label30", &Frame1};     // ">"
    ui::CheckBox Check9{*this, "Check9", &Frame1};    // "I"
    ui::CheckBox Check10{*this, "Check10", &Frame1};  // "D"
    ui::CheckBox Check11{*this, "Check11", &Frame1};  // "J"
    ui::CheckBox Check12{*this, "Check12", &Frame1};  // "T"
    ui::Line Line1{*this, "Line1", &Frame1};
    ui::Line Line2{*this, "Line2", &Frame1};
    ui::Line Line3{*this, "Line3", &Frame1};
    ui::Line Line4{*this, "Line4", &Frame1};
    ui::Line Line5{*this, "Line5", &Frame1};
    ui::Line Line6{*this, "Line6", &Frame1};
    // The contact editor's tools, here without use.
    ui::CommandButton Command8{*this, "Command8", &Frame1};    // "圧縮/解凍BucUP"
    ui::CommandButton Command7{*this, "Command7", &Frame1};    // "削 除"
    ui::CommandButton Command12{*this, "Command12", &Frame1};  // "開 始"
    ui::OptionButton Option1{*this, "Option1", &Frame1};       // "連 続"
    ui::CommandButton Command13{*this, "Command13", &Frame1};  // "開 始"
    ui::OptionButton Option2{*this, "Option2", &Frame1};       // "OFF"
    // The bottom row.
    ui::CommandButton Command1{*this, "Command1"};  // "新規保存": saved as a new record after the last
    ui::CommandButton Command2{*this, "Command2"};  // "訂正保存": saved over its record
    ui::CommandButton Command3{*this, "Command3"};  // "CLS": closed without saving

    // The record as the load left it, for a save that keeps what was not edited.
    Form15::Loaded loaded;
    // The boxes or flags differ from what the load left.
    bool typingPending() const;
    // Asked before a step closes this window over typing not saved (it closes with the contact
    // editor): true when there is none or the user lets it go; No shows the window again.
    bool mayDropTyping(const QString& step);

    // While the window is shown the contact editor waits disabled on the record shown here: a pick
    // in the list opens no record in either editor, and "TOP/修正" does not end the list mode; the
    // list's status says why and this window comes forward. True when refused so.
    static bool refuseListPick(Plovane& P);
    // The window is shown, and the contact editor waits (disabled) on its record: no other window
    // wakes the editor until this one closes.
    static bool holdsEditorsRecord(Plovane& P);

    void Command1_Click();
    // The card number "新規保存" stores: one no other record holds.
    bool takeOwnCardNumber();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();
    // Flag boxes: Check1 to Check7 react to every change of value, Check8 to Check12 to a press.
    void pairClick(ui::CheckBox& box, ui::CheckBox& other);
    void Check7_Click();
    void Check8_MouseDown(int Button, int Shift, double X, double Y);
    void Check9_MouseDown(int Button, int Shift, double X, double Y);
    void routeMouseDown(ui::CheckBox& box);
    // Headings and boxes.
    void emptyAndFocus(ui::TextBox& box, bool caretAtStart);
    void enterMovesOn(ui::TextBox& from, ui::TextBox& to);
    // The JCC lookup: Enter in the JCC box opens the picker, on the typed number's block when
    // there is one; the "  JCC" heading empties the box for a new number.
    void wireJcc();
    void Text12_KeyPress(int& KeyAscii);
    void Label12_MouseDown(int Button, int Shift, double X, double Y);
    void Label12_Click();

private:
    void design();
    void wire();
    // Leaves the window and gives the contact editor back.
    void close();
};

}  // namespace plovane
