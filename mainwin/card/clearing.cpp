// Presses on the card face that clear a field or hide a picture. Only the boxes change: the
// record, the work row and the settings keep their values until an Enter or a save.
#include "mainwin/form1.h"

namespace plovane {

namespace {

void clearAndFocus(ui::TextBox& box) {
    box.setText(QString());
    box.SetFocus();
}

// The mail and home-page captions step aside for a fresh entry; the postal view brings them back.
void clearForNewEntry(ui::Label& caption, ui::TextBox& box) {
    caption.setVisible(false);
    box.setText(QString());
    box.setBackColor(ui::vbWhite);
    box.SetFocus();
}

}  // namespace

// Captions of the contact row, the card number and the preset rows.
void Form1::Label3_MouseDown(int, int, double, double) { clearAndFocus(Text6); }
void Form1::Label6_MouseDown(int, int, double, double) { clearAndFocus(Text3); }
void Form1::Label7_MouseDown(int, int, double, double) { clearAndFocus(Text4); }
void Form1::Label8_MouseDown(int, int, double, double) { clearAndFocus(Text5); }
void Form1::Label10_MouseDown(int, int, double, double) { clearAndFocus(Text7); }
void Form1::Label11_MouseDown(int, int, double, double) { clearAndFocus(Text9); }
void Form1::Label9_MouseDown(int, int, double, double) { clearAndFocus(Text10); }
void Form1::Label105_Click() { clearAndFocus(Text11); }

// Captions of the own-station block.
void Form1::Label29_MouseDown(int, int, double, double) { Text44.setText(QString()); }
void Form1::Label30_MouseDown(int, int, double, double) { Text45.setText(QString()); }
void Form1::Label32_Click() { clearForNewEntry(Label32, Text18); }
void Form1::Label36_MouseDown(int, int, double, double) { clearForNewEntry(Label36, Text19); }

// The word before the addressee name clears the second memo of the entry panel.
void Form1::Label44_MouseDown(int, int, double, double) { Text39.setText(QString()); }

// Presses on the fields themselves.
void Form1::Text2_MouseDown(int, int, double, double) {
    Text2.setText(QString());
    Text29.setText(QString());
    Text2.setBackColor(ui::vbWhite);
    Text29.setBackColor(ui::vbWhite);
}

void Form1::Text3_MouseDown(int, int, double, double) { Text3.setText(QString()); }
void Form1::Text8_MouseDown(int, int, double, double) { Text8.setText(QString()); }
void Form1::Text14_MouseDown(int, int, double, double) { Text14.setText(QString()); }

void Form1::Text44_MouseDown(int, int, double, double) {
    Text44.setText(QString());
    Label29.setCaption(QStringLiteral("JCC#"));
}

void Form1::Text45_MouseDown(int, int, double, double) {
    Label30.setCaption(QStringLiteral("G.L:"));
    Text45.setText(QString());
}

// The card number stays for correcting: the caret goes to its end.
void Form1::Text6_MouseDown(int, int, double, double) {
    Text6.SetFocus();
    Text6.setSelStart(Text6.Text().size());
}

// The program icon gives its place to the addressee line; the postal view puts it back.
void Form1::Picture1_MouseDown(int, int, double, double) {
    Picture1.setVisible(false);
    Label1.setLeft(530);
    Label1.setAlignment(ui::vbLeftJustify);
    Text12.setLeft(300);
    Text12.setAlignment(ui::vbCenter);
    Line1.setEnds(200, Line1.Y1(), 1600, Line1.Y2());
}

// The own-station picture: the next record shows it again, the postal view its second place.
void Form1::Picture3_MouseDown(int, int, double, double) { Picture3.setVisible(false); }
void Form1::Picture6_MouseDown(int, int, double, double) { Picture6.setVisible(false); }

}  // namespace plovane
