// The free-text fields of the contact: postal code, QTH, call correction, grid locator, memos
// and the addressee's name. Enter confirms a box and moves on, so a card fills top to bottom.
#include "platform/ui/design.h"
#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace design;

namespace {
constexpr ui::Color kYellow = 0x0FFFFF;  // the JCC box after a call correction
}

void Form1::wireContactFields() {
    const std::pair<ui::TextBox*, void (Form1::*)(int&)> keys[] = {
        {&Text32, &Form1::Text32_KeyPress}, {&Text33, &Form1::Text33_KeyPress}, {&Text34, &Form1::Text34_KeyPress},
        {&Text35, &Form1::Text35_KeyPress}, {&Text37, &Form1::Text37_KeyPress}, {&Text38, &Form1::Text38_KeyPress},
        {&Text39, &Form1::Text39_KeyPress}, {&Text40, &Form1::Text40_KeyPress}, {&Text41, &Form1::Text41_KeyPress}};
    for (const auto& [box, handler] : keys) box->onKeyPress = [this, h = handler](int& k) { (this->*h)(k); };
    const std::pair<ui::TextBox*, void (Form1::*)()> presses[] = {
        {&Text32, &Form1::Text32_MouseDown}, {&Text33, &Form1::Text33_MouseDown}, {&Text34, &Form1::Text34_MouseDown},
        {&Text35, &Form1::Text35_MouseDown}, {&Text40, &Form1::Text40_MouseDown}, {&Text41, &Form1::Text41_MouseDown}};
    for (const auto& [box, handler] : presses)
        box->onMouseDown = [this, h = handler](int, int, double, double) { (this->*h)(); };
}

// The common step of Enter: the box is done, the next one is to be filled.
void Form1::moveToField(ui::TextBox& done, ui::TextBox& next, int caret) {
    done.setBackColor(kLightYellow);
    next.setSelStart(caret);
    next.SetFocus();
}

// Digits and "－" typed with the input method on go in half-width: the box holds the field's eight
// bytes, and full-width digits would stop the typing at four. Seven characters get the dash after
// the third; any other code is kept as typed (cut and joined, "12" would become "12-12"). A code
// that does not fit is told and left as typed, never cut by the box.
void Form1::Text32_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != 13) return;
    const QString postal = TrimWide(NarrowAscii(Text32.Text()));
    if (!postal.isEmpty()) {
        const QString formatted = dashedPostalCode(postal);
        if (!postalCodeFits(formatted)) {
            Text32.SetFocus();
            return;
        }
        Text32.setText(formatted);
    }
    Text33.setBackColor(kWhite);
    Text33.IMEMode = ui::imeHiragana;
    moveToField(Text32, Text33, int(Text33.Text().size()));
}

bool Form1::postalCodeFits(const QString& code) {
    const QString refusal = postalCodeRefusal(code);
    if (refusal.isEmpty()) return true;
    P.MsgBox(refusal + QStringLiteral("カードの郵便番号は変えていません。"),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" 郵便番号"));
    return false;
}

void Form1::Text33_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    if (Text33.Text().isEmpty()) Text36.setBackColor(kWhite);
    moveToField(Text33, Text34, int(TrimWide(Text34.Text()).size()));
}

void Form1::Text34_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    Text36.setBackColor(kWhite);
    moveToField(Text34, Text36, int(TrimWide(Text36.Text()).size()));
}

// A corrected call goes to the card; "*" in front marks a call of the deleted-records file.
// A call typed with the input method on goes in half-width, as the call prompt takes it: the box
// holds the call whole, and the card keeps the call the searches find.
void Form1::Text35_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != 13) return;
    P.Beep();
    M.sKEYCALL = TrimWide(NarrowAscii(Text35.Text()));
    QString call = UCase(M.sKEYCALL);
    if (call.isEmpty()) {
        // The card's own call: the work row may hold the last row a search read, another station.
        // It goes into every place a correction put the corrected call, the six call boxes the
        // card prints included.
        showCardCall(shownRecordCall());
    } else {
        if (call.startsWith(QLatin1Char('*'))) {
            // The box holds the call field's width with the "*": what follows it is the call, whole.
            call = Mid(call, 2);
            Text12.setText(call);
            Label65.setVisible(true);
            Label65.setCaption(QStringLiteral("削除ファイル"));
            bindBannerTo(shownRecord());
        } else {
            Text12.setText(call);
            Text35.setText(TrimWide(call));
            Label65.setVisible(false);
            Label65.setCaption(QString());
        }
        M.sREC[QslCol::CALL] = call;
        showCallBoxes(call);
        Text35.setBackColor(kLightYellow);
    }
    Command5.setEnabled(true);
    Text33.setBackColor(kLightYellow);
    Text36.setBackColor(kYellow);
    Text36.SetFocus();
}

// The card's call in every place the card shows it and a save reads it: the call box, the work
// row and the six call boxes, and the call-correction box, which would otherwise still show a call
// given up while the save stores this one.
void Form1::showCardCall(const QString& call) {
    Text12.setText(call);
    Text35.setText(call);
    M.sREC[QslCol::CALL] = call;
    showCallBoxes(call);
}

void Form1::showCallBoxes(const QString& call) {
    ui::Label* boxes[] = {&Label84, &Label85, &Label86, &Label87, &Label88, &Label89};
    for (int i = 0; i < 6; ++i) boxes[i]->setCaption(Mid(call, i + 1, 1));
    if (Mid(call, 6, 1) == QLatin1String("/")) Label89.setCaption(QString());
}

void Form1::Text37_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    hideJccPicker();
    P.Beep();
    if (M.sWKG != QLatin1String("OK")) Text37.setText(UCase(Text37.Text()));
    Text38.setBackColor(kWhite);
    moveToField(Text37, Text38, int(Text38.Text().size()));
}

void Form1::Text38_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    hideJccPicker();
    P.Beep();
    Text39.setBackColor(kWhite);
    allowIssueSave();
    if (M.sMODE != tag::HK) {
        // A card that shows no stored record (a new station) has nothing to correct.
        if (offerCorrection()) {
            Label21.setVisible(true);
            setStatus(QStringLiteral("QSL 一部訂正"));
        }
    } else {
        setStatus(QStringLiteral("Card 追加保存"));
        Label21.setVisible(false);
        Command14.setVisible(false);
    }
    moveToField(Text38, Text39, int(Text39.Text().size()));
}

void Form1::Text39_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    Text39.setBackColor(kLightYellow);
    if (M.sMODE == tag::CR) {
        if (offerCorrection()) {
            Label21.setVisible(true);
            setStatus(QStringLiteral("QSL 一部訂正"));
            Command14.SetFocus();
        }
    } else if (M.sMODE == tag::HK) {
        setStatus(QStringLiteral("Card 追加保存"));
        Label21.setVisible(false);
        allowIssueSave();
        Command2.SetFocus();
        Command14.setVisible(false);
    } else {
        setStatus(QStringLiteral(" 訂正 On/Off "));
        Command14.setCaption(QStringLiteral(" Yes/No "));
    }
}

void Form1::Text40_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    P.Beep();
    const QString name = TrimWide(Text40.Text());
    if (name.isEmpty()) {
        Text40.SetFocus();
        return;
    }
    Label65.setVisible(false);
    if (M.sMODE == tag::HK) setStatus(QStringLiteral("追 加 保 存"));
    if (M.sMODE == tag::CR) {
        setStatus(QStringLiteral("訂 正 保 存"));
        Command14.setEnabled(correctableRecord() > 0);
    }
    // A new card's date is still to come: a date typed on it is asked for before it goes, and on
    // No the name waits in its box.
    const bool dateToCome = (M.sMODE == tag::HK || M.sMODE == tag::CR) && correctableRecord() == 0;
    if (dateToCome && !mayOverwriteTypingIn({&Text28}, QStringLiteral("日付を消しますか"), QStringLiteral("NAME"))) return;
    if (M.sMODE == tag::HK || M.sMODE == tag::CR) {
        // A stored contact keeps its own date and time, which Enter through the boxes then leaves
        // as they are.
        if (dateToCome) {
            const CardBeforeFill before = cardBeforeFill();
            Text28.setText(kDatePlaceholder);
            holdProgramFill(before);
        }
        Text28.setBackColor(kWhite);
        Command11.setEnabled(false);
        allowIssueSave();
        for (ui::TextBox* box : {&Text40, &Text41}) {
            box->IMEMode = ui::imeOff;
            box->setAlignment(ui::vbCenter);
            box->setText(name);
            box->setBackColor(kLightYellow);
        }
        Text40.setForeColor(kBlue);
    }
    Text28.setSelStart(int(Text28.Text().size()));
    Text28.SetFocus();
}

// The entry-panel name starts the contact's remaining fields afresh: today, now, empty address.
// The card then shows a new contact, no longer the record it showed: a correction would store
// today over that contact's own date and empty its address, so none is offered: "QSL保存"
// stores the new contact as a new record, on a browsed record as on a new card.
void Form1::Text41_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    const QString name = TrimWide(Text41.Text());
    if (name.isEmpty()) {
        Text40.setText(QStringLiteral("NoNeme"));
        Text41.setText(QStringLiteral("NoNeme"));
        return;
    }
    // The new contact's fields replace the date, the time, the address and the memos: what was
    // typed there is asked for first, and on No the name waits in its box.
    if (!mayOverwriteTypingIn({&Text1, &Text2, &Text28, &Text29, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37, &Text38, &Text39},
                              QStringLiteral("新しい交信として入力しますか"), QStringLiteral("NAME")))
        return;
    const CardBeforeFill before = cardBeforeFill();
    for (ui::TextBox* box : {&Text40, &Text41}) {
        box->setText(name);
        box->setBackColor(kLightYellow);
        box->IMEMode = ui::imeOff;
        box->setAlignment(ui::vbCenter);
    }
    M.sREC[QslCol::NAME] = name;
    shown.startedAfresh = true;
    // The correction offered before, and its status, go with the record; the cancel shows the
    // record again.
    withdrawCorrection();
    Command24.setEnabled(true);
    putContactDay(contactNow());
    Text29.setText(Left(contactTimeNow(), 5));
    for (ui::TextBox* box : {&Text32, &Text33, &Text34, &Text36, &Text37, &Text38, &Text39}) box->setText(QString());
    Text35.setText(TrimWide(Text12.Text()));
    Text43.setText(sixDigits(M.iRECCNT));
    Label33.setCaption(QLatin1Char(' ') + QString::number(M.iRECCNT));
    Command15.setVisible(false);
    holdProgramFill(before);
    Text29.setSelStart(int(TrimWide(Text29.Text()).size()));
    Text29.SetFocus();
}

void Form1::Text32_MouseDown() { Text32.SetFocus(); }
void Form1::Text33_MouseDown() { Text33.SetFocus(); }

void Form1::Text34_MouseDown() {
    Text34.setText(QString());
    Text34.SetFocus();
}

void Form1::Text35_MouseDown() {
    P.Beep();
    Label21.setVisible(true);
    setStatus(QStringLiteral("CALL 訂正"));
    offerCorrection();
    Text35.setSelStart(int(Text35.Text().size()));
    Text35.SetFocus();
}

void Form1::Text40_MouseDown() {
    if (M.sMODE != tag::HK && M.sMODE != tag::CR) M.sMODE = tag::XX;
    Text40.setText(QString());
    Text41.setText(QString());
    Text40.IMEMode = ui::imeHiragana;
    Text40.setAlignment(ui::vbLeftJustify);
    Text40.SetFocus();
}

void Form1::Text41_MouseDown() {
    Text41.setText(QString());
    Text41.SetFocus();
    Text41.IMEMode = ui::imeHiragana;
}

}  // namespace plovane
