// The entry panel's captions that erase their field: a press empties the box beside the caption
// and puts the caret there; " 〒" and "CALL" also offer the correction save of the shown record.
#include "platform/ui/design.h"
#include "mainwin/entry/statuslabel.h"
#include "mainwin/form1.h"

#include <initializer_list>

namespace plovane {

using namespace design;

namespace {
constexpr ui::Color kHover = 0xFF80FF;
}  // namespace

void Form1::wireClearLabels() {
    const std::pair<ui::Label*, void (Form1::*)()> presses[] = {
        {&Label14, &Form1::Label14_MouseDown}, {&Label102, &Form1::Label102_MouseDown},
        {&Label19, &Form1::Label19_MouseDown}, {&Label92, &Form1::Label92_MouseDown},
        {&Label18, &Form1::Label18_MouseDown}, {&Label20, &Form1::Label20_MouseDown}};
    for (const auto& [label, handler] : presses)
        label->onMouseDown = [this, h = handler](int, int, double, double) { (this->*h)(); };
    // A caption hidden while its button is held comes back on the release.
    for (ui::Label* label : {&Label92, &Label18, &Label20})
        label->onMouseUp = [label](int, int, double, double) { label->setVisible(true); };
    // Under the pointer a caption turns light magenta; some keep their colour while the call
    // prompt shows.
    for (ui::Label* label : {&Label102, &Label92})
        label->onMouseMove = [label](int, int, double, double) { label->setBackColor(kHover); };
    for (ui::Label* label : {&Label14, &Label19, &Label18, &Label20})
        label->onMouseMove = [this, label](int, int, double, double) {
            if (!sideWindowShowing("Form6")) label->setBackColor(kHover);
        };
}

void Form1::putCaretAtEnd(ui::TextBox& box) {
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
}

// The box emptied and marked as being typed anew.
void Form1::clearForRetyping(ui::TextBox& box) {
    box.setText(QString());
    box.setBackColor(kWhite);
    putCaretAtEnd(box);
}

// Offered only over a stored record: during a new card, or over a card emptied for a search or
// prepared for a new station, the box is only emptied (the card is stored by its own save).
void Form1::offerCorrectionSave(const QString& status) {
    if (!offerCorrection()) return;
    Label21.setVisible(true);
    setStatus(status);
}

void Form1::Label14_MouseDown() {
    P.Beep();
    offerCorrectionSave(QStringLiteral(" 郵便番号 "));
    clearForRetyping(Text32);
}

void Form1::Label102_MouseDown() {
    P.Beep();
    // The whole address cleared is the user's own: QTH1 and JCC, emptied before for the JCC
    // picker's offer, stay empty too, not the place the offer set aside to give back.
    jccKept.offered = false;
    for (ui::TextBox* box : {&Text32, &Text33, &Text34, &Text36, &Text37}) box->setText(QString());
    Label91.setBackColor(kWhite);
    putCaretAtEnd(Text33);
}

void Form1::Label19_MouseDown() {
    P.Beep();
    Text35.setText(QString());
    offerCorrectionSave(QStringLiteral(" CALL 訂正 "));
    putCaretAtEnd(Text35);
}

void Form1::clearWithHiddenCaption(ui::Label& caption, ui::TextBox& box) {
    P.Beep();
    caption.setVisible(false);
    clearForRetyping(box);
}

void Form1::Label92_MouseDown() { clearWithHiddenCaption(Label92, Text37); }
void Form1::Label18_MouseDown() { clearWithHiddenCaption(Label18, Text38); }
void Form1::Label20_MouseDown() { clearWithHiddenCaption(Label20, Text39); }

}  // namespace plovane
