// The postcard address window: the address side of a postcard drawn with its postal-code boxes,
// into which the contacted station's postal code, address and name are typed for a screen capture.
#pragma once

#include "platform/ui/controls.h"
#include "store/plovane.h"

namespace plovane {

class Form3 : public Window {
public:
    static constexpr const char* kName = "Form3";
    explicit Form3(ui::Application& app);

    ui::Shape Shape1{*this, "Shape1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1", &Frame1};
    ui::Shape Shape8{*this, "Shape8", &Frame1};
    ui::Shape Shape9{*this, "Shape9", &Frame1};
    ui::Shape Shape10{*this, "Shape10", &Frame1};
    ui::Shape Shape11{*this, "Shape11", &Frame1};
    ui::Shape Shape12{*this, "Shape12", &Frame1};
    ui::Shape Shape13{*this, "Shape13", &Frame1};
    ui::Shape Shape14{*this, "Shape14", &Frame1};
    ui::Line Line1{*this, "Line1", &Frame1};
    ui::TextBox Text2{*this, "Text2", &Frame1};
    ui::TextBox Text3{*this, "Text3", &Frame1};
    ui::TextBox Text4{*this, "Text4", &Frame1};
    ui::TextBox Text5{*this, "Text5", &Frame1};
    ui::TextBox Text6{*this, "Text6", &Frame1};
    ui::TextBox Text7{*this, "Text7", &Frame1};
    ui::TextBox Text8{*this, "Text8", &Frame1};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Shape Shape15{*this, "Shape15", &Frame2};
    ui::Label Label6{*this, "Label6", &Frame2};
    ui::Label Label4{*this, "Label4"};
    ui::TextBox Text9{*this, "Text9"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text10{*this, "Text10"};
    ui::TextBox Text11{*this, "Text11"};
    ui::Label Label3{*this, "Label3"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label2{*this, "Label2"};

    // The record whose card the window hands its postal code and name to (0: a new contact's
    // card, not stored yet); -1 while the opening is still putting that card up.
    int cardRecord = -1;

    // The code or the name box holds what the user typed and Enter has not handed to the card yet
    // (a code in the separated form, which Enter spreads over the boxes only, is not handed).
    bool typingPending() const;
    QString pendingWhat() const;  // "郵便番号", "名前" or both, for a question
    void giveUpTyping();          // the typing goes with the window; not asked for again
    void holdFilledTexts();       // the code and name boxes as the opening filled them
    void focusTyping();           // the caret back in the box typed in

    // The window's own handlers (mainwin/card/form3.cpp); the constructor wires them.
    void Form_Load();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Frame2_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_Click();
    void Text9_KeyPress(int& KeyAscii);
    void DigitBox_KeyPress(ui::TextBox& next, int& KeyAscii);  // Text3 to Text7
    void Text8_KeyPress(int& KeyAscii);
    void Text1_KeyPress(int& KeyAscii);
    void Text10_KeyPress(int& KeyAscii);
    void Text11_KeyPress(int& KeyAscii);

private:
    void design();
    void wire();
    void spreadPostalCode(const QString& code);
    static bool separatedPostalCode(const QString& code);  // "123-4567", "123 4567": the boxes only
    bool postalCodeFits(const QString& code);              // false: told, nothing spread
    void moveToAddressBox(ui::TextBox& box, const QString& handedOver);
    bool codePending() const;
    bool namePending() const;

    // What the program last put in the code box and the name box.
    QString codeFilled, nameFilled;
};

}  // namespace plovane
