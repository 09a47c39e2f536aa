// The converter window's boxes: Enter moves on, a mouse press clears or places the caret, the
// power box resets the suffix, the suffix options reset the status lines.
#include "converter/form1.h"

#include "store/fieldbox.h"

namespace brondaxel {

namespace {

void focusAtEnd(ui::TextBox& box)
{
    box.SetFocus();
    box.setSelStart(int(box.Text().size()));
}

}  // namespace

void Form1::wireFieldEditing()
{
    const auto boxes = settingsBoxes();
    // Enter in a box of the route column moves down it and on to the first band box; the last
    // band box goes back to the second. The other band boxes and the second route box stay.
    const std::pair<ui::TextBox*, ui::TextBox*> enterMoves[] = {
        {&Text1, &Text2}, {&Text3, &Text4}, {&Text4, &Text5}, {&Text5, &Text6}, {&Text6, &Text7},
        {&Text7, &Text8}, {&Text8, &Text9}, {&Text9, &Text10}, {&Text10, &Text11}, {&Text20, &Text12}};
    for (const auto& [from, to] : enterMoves) {
        from->onKeyPress = [to](int& KeyAscii) {
            if (KeyAscii == ui::vbKeyReturn) focusAtEnd(*to);
        };
    }
    // The log holds the power in ASCII, and the route codes and bands are matched against the
    // export's ASCII columns: digits and letters typed with the input method on are the
    // half-width ones, as in the main program's boxes.
    Text21.onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) Command1.SetFocus();
    };
    for (ui::TextBox* box : boxes) plovane::foldTypedWidth(*box);
    plovane::foldTypedWidth(Text21);
    // The first box of each column is emptied by a press; the others take the caret at their end.
    for (ui::TextBox* box : boxes) {
        const bool first = box == &Text1 || box == &Text11;
        box->onMouseDown = [box, first](int, int, double, double) {
            if (first) box->setText(QString());
            focusAtEnd(*box);
        };
    }
    Text21.onMouseDown = [this](int b, int s, double x, double y) { Text21_MouseDown(b, s, x, y); };
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3}) option->onClick = [this] { Option_Click(); };
}

// The power box is emptied for a new value and the suffix goes back to 区. The folders stay the
// ones start-up found by the work folder's marker, where the station's files lie: taken again from
// the install folder's "(x86)" marker they could name folders without the export or the station,
// and the conversion after the press would find no data or write another folder's log.
void Form1::Text21_MouseDown(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    Option1.setValue(true);
    Text21.setText(QString());
    Text21.SetFocus();
}

void Form1::Option_Click() { showStartTexts(); }

void Form1::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    Show();
}

}  // namespace brondaxel
