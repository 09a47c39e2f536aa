// Connects the card face's fields, captions and pictures to their handlers.
#include "mainwin/form1.h"

namespace plovane {

namespace {

using KeyHandler = void (Form1::*)(int&);
using PressHandler = void (Form1::*)(int, int, double, double);

// Hands every key press to the member handler, not only Enter; the handler tests the key itself.
// The lambda keeps a reference to the form, so the form must outlive the control's handler.
void onEnterKey(Form1& f, ui::Control& c, KeyHandler h) {
    c.onKeyPress = [&f, h](int& KeyAscii) { (f.*h)(KeyAscii); };
}

// Passes button, shift state and position to the member handler unchanged; like onEnterKey, it
// holds the form by reference.
void onPress(Form1& f, ui::Control& c, PressHandler h) {
    c.onMouseDown = [&f, h](int Button, int Shift, double X, double Y) { (f.*h)(Button, Shift, X, Y); };
}

}  // namespace

// Binds each card-face control to the Form1 handler of the same name, then calls the wiring of the
// panels that have their own files. The member pointers are checked against the handler signatures
// at compile time, so a handler whose parameters change will not build here.
void Form1::wireCardFace() {
    onEnterKey(*this, Text1, &Form1::Text1_KeyPress);
    onEnterKey(*this, Text2, &Form1::Text2_KeyPress);
    onEnterKey(*this, Text3, &Form1::Text3_KeyPress);
    onEnterKey(*this, Text4, &Form1::Text4_KeyPress);
    onEnterKey(*this, Text5, &Form1::Text5_KeyPress);
    onEnterKey(*this, Text6, &Form1::Text6_KeyPress);
    onEnterKey(*this, Text8, &Form1::Text8_KeyPress);
    onEnterKey(*this, Text13, &Form1::Text13_KeyPress);
    onEnterKey(*this, Text14, &Form1::Text14_KeyPress);
    onEnterKey(*this, Text15, &Form1::Text15_KeyPress);
    onEnterKey(*this, Text16, &Form1::Text16_KeyPress);
    onEnterKey(*this, Text17, &Form1::Text17_KeyPress);
    onEnterKey(*this, Text18, &Form1::Text18_KeyPress);
    onEnterKey(*this, Text19, &Form1::Text19_KeyPress);
    onEnterKey(*this, Text44, &Form1::Text44_KeyPress);
    onEnterKey(*this, Text45, &Form1::Text45_KeyPress);

    onPress(*this, Label3, &Form1::Label3_MouseDown);
    onPress(*this, Label6, &Form1::Label6_MouseDown);
    onPress(*this, Label7, &Form1::Label7_MouseDown);
    onPress(*this, Label8, &Form1::Label8_MouseDown);
    onPress(*this, Label9, &Form1::Label9_MouseDown);
    onPress(*this, Label10, &Form1::Label10_MouseDown);
    onPress(*this, Label11, &Form1::Label11_MouseDown);
    onPress(*this, Label29, &Form1::Label29_MouseDown);
    onPress(*this, Label30, &Form1::Label30_MouseDown);
    onPress(*this, Label36, &Form1::Label36_MouseDown);
    onPress(*this, Label44, &Form1::Label44_MouseDown);
    onPress(*this, Picture1, &Form1::Picture1_MouseDown);
    onPress(*this, Picture3, &Form1::Picture3_MouseDown);
    onPress(*this, Picture6, &Form1::Picture6_MouseDown);
    // These text boxes already have key handlers above; the press handler goes in the separate
    // onMouseDown slot, so each box gets both.
    onPress(*this, Text2, &Form1::Text2_MouseDown);
    onPress(*this, Text3, &Form1::Text3_MouseDown);
    onPress(*this, Text6, &Form1::Text6_MouseDown);
    onPress(*this, Text8, &Form1::Text8_MouseDown);
    onPress(*this, Text14, &Form1::Text14_MouseDown);
    onPress(*this, Text44, &Form1::Text44_MouseDown);
    onPress(*this, Text45, &Form1::Text45_MouseDown);

    Label32.onClick = [this] { Label32_Click(); };
    Label105.onClick = [this] { Label105_Click(); };

    // Each of these sets its own controls' handlers; wireWindowPlace also sets the form's own
    // mouse-down and Timer1.
    wireDesigns();
    wirePictureCopies();
    wirePostalFrame();
    wireClocks();
    wireWindowPlace();
    wirePaintCapture();
}

}  // namespace plovane
