// The postcard address window's handlers: the typed postal code spread over the seven boxes, the
// Enter chain through the address lines, the name handed back to the main window, close and drag.
#include "mainwin/card/form3.h"

#include "mainwin/form1.h"
#include "platform/text/narrow.h"
#include "platform/text/vbstring.h"
#include "store/fieldbox.h"

namespace plovane {

using namespace plat::text;

namespace {

constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr int kNameCell = 2;

bool isEnter(int KeyAscii) { return KeyAscii == ui::vbKeyReturn; }

// Two blanks and the honorific, after the addressee's name.
const QString kHonorific = QStringLiteral("  様");

// The name of an addressee box: trimmed, and without the honorific when it stands after a blank
// (a name that merely ends in the character keeps it).
QString withoutHonorific(const QString& text) {
    const QString name = TrimWide(text);
    const qsizetype n = name.size();
    if (n >= 3 && name.endsWith(u'様') && (name[n - 2] == u' ' || name[n - 2] == u'\u3000')) return TrimWide(name.left(n - 1));
    return name;
}

}  // namespace

Form3::Form3(ui::Application& app) : Window(app, kName) {
    design();
    wire();
}

void Form3::wire() {
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int&) {
        if (auto* main = static_cast<Form1*>(P.loadedForm(QString::fromLatin1(Form1::kName))))
            main->restoreLayoutAfterAddressWindow();
    };
    onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    Frame2.onMouseDown = [this](int b, int s, double x, double y) { Frame2_MouseDown(b, s, x, y); };
    Command1.onClick = [this] { Command1_Click(); };
    Text9.onKeyPress = [this](int& k) { Text9_KeyPress(k); };
    ui::TextBox* chain[] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < 5; ++i) chain[i]->onKeyPress = [this, next = chain[i + 1]](int& k) { DigitBox_KeyPress(*next, k); };
    Text8.onKeyPress = [this](int& k) { Text8_KeyPress(k); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text10.onKeyPress = [this](int& k) { Text10_KeyPress(k); };
    Text11.onKeyPress = [this](int& k) { Text11_KeyPress(k); };
}

void Form3::Form_Load() {
    Label5.setCaption(QStringLiteral("赤線内、範囲を決めて180度回転後葉書面へ移動後貼付けです"));
    Label8.setCaption(QStringLiteral("書き込後(PrintScreen)を押す、Paint起動で貼付てす"));
    Label5.setForeColor(kRed);
    Label8.setForeColor(kRed);
}

void Form3::Form_MouseDown(int Button, int, double, double) {
    if (Button == ui::vbLeftButton) DragMove();
}

void Form3::Frame2_MouseDown(int, int, double, double) { Frame2.setVisible(false); }

void Form3::Command1_Click() {
    P.form<Form1>().Frame4.setVisible(true);
    P.Unload(*this);
}

// Digits and "－" typed with the input method on are the half-width ones a postal code is made of.
void Form3::Text9_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (!isEnter(KeyAscii)) return;
    const QString code = NarrowAscii(Text9.Text());
    if (!postalCodeFits(code)) {
        Text9.setText(code);
        Text9.setSelStart(int(code.size()));
        Text9.SetFocus();
        return;
    }
    spreadPostalCode(code);
    Label4.setVisible(false);
    Text9.setText(QString());
    codeFilled.clear();
    Text9.setBackColor(kWhite);
    moveToAddressBox(Text1, M.sWKF);
}

// Seven characters, or any text whose fourth character is not a separator, go one a box and also
// become the contact's postal code; "123-4567" and "123 4567" skip the separator and leave the
// contact's code alone.
bool Form3::separatedPostalCode(const QString& code) {
    return code.size() != 7 && code.size() >= 4 && (code.at(3) == u' ' || code.at(3) == u'-');
}

void Form3::spreadPostalCode(const QString& code) {
    const bool separated = separatedPostalCode(code);
    const int plain[] = {1, 2, 3, 4, 5, 6, 7};
    const int skipping[] = {1, 2, 3, 5, 6, 7, 8};
    ui::TextBox* boxes[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < 7; ++i) boxes[i]->setText(Mid(code, separated ? skipping[i] : plain[i], 1));
    if (separated) return;
    P.form<Form1>().Text32.setText(code);
    M.sWKG = Right(code, 4);
}

// A code that becomes the contact's (Algorithm 2's plain form) must fit the record's postal field:
// the card's box would cut it, and the card be stored with a part of it. Told, and nothing spread.
bool Form3::postalCodeFits(const QString& code) {
    return separatedPostalCode(code) || P.form<Form1>().postalCodeFits(code);
}

void Form3::DigitBox_KeyPress(ui::TextBox& next, int& KeyAscii) {
    if (isEnter(KeyAscii)) next.SetFocus();
}

void Form3::Text8_KeyPress(int& KeyAscii) {
    if (!isEnter(KeyAscii)) return;
    Label4.setVisible(false);
    Text9.setVisible(false);
    Text1.setText(QString());
    Text1.SetFocus();
}

// Each box of the chain starts again from the text handed over when the window opened.
void Form3::moveToAddressBox(ui::TextBox& box, const QString& handedOver) {
    box.setText(Trim(handedOver));
    box.setSelStart(box.Text().size());
    if (&box == &Text11) nameFilled = box.Text();
    box.SetFocus();
}

void Form3::Text1_KeyPress(int& KeyAscii) {
    if (!isEnter(KeyAscii)) return;
    if (!Text1.Text().isEmpty()) moveToAddressBox(Text10, M.sADRNO);
    Text1.setBackColor(kWhite);
}

void Form3::Text10_KeyPress(int& KeyAscii) {
    if (!isEnter(KeyAscii)) return;
    Text10.setBackColor(kWhite);
    moveToAddressBox(Text11, M.sQRA);
}

// The name goes back to the card and the entry panel; the honorific is added here only, after
// the name, and taken off again on a second Enter, so it never reaches the boxes that hold the
// record's name. A name longer than the record's name field is told and handed nowhere: the
// card's name boxes would cut it.
void Form3::Text11_KeyPress(int& KeyAscii) {
    if (!isEnter(KeyAscii) || Text11.Text().isEmpty()) return;
    const QString name = withoutHonorific(Text11.Text());
    if (const int over = bytesOverField(name, &QslRec::NAME); over > 0) {
        const int width = qslField(&QslRec::NAME).width;
        P.MsgBox(tooLongText(QStringLiteral("NAME"), width, width + over) + QStringLiteral("短くしてから Enter を押してください。カードの名前は変えていません。"),
                 ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" 名前"));
        Text11.SetFocus();
        return;
    }
    Form1& main = P.form<Form1>();
    M.sREC[kNameCell] = name;
    main.Text40.setText(name);
    main.Text41.setText(name);
    Text11.setText(name + kHonorific);
    nameFilled = Text11.Text();
    Text11.setBackColor(kWhite);
    main.Command18.setEnabled(true);
    main.Command18.SetFocus();
}

void Form3::holdFilledTexts() {
    codeFilled = Text9.Text();
    nameFilled = Text11.Text();
}

// A code Enter would make the contact's, other than the one it holds. Emptied, the box would
// empty the contact's code as well.
bool Form3::codePending() const {
    if (!Text9.Visible() || Text9.Text() == codeFilled) return false;
    const QString code = NarrowAscii(Text9.Text());
    return !separatedPostalCode(code) && code != P.form<Form1>().Text32.Text();
}

// A name Enter would put on the card, other than the one it shows; an emptied box hands nothing.
bool Form3::namePending() const {
    if (Text11.Text() == nameFilled || Text11.Text().isEmpty()) return false;
    return withoutHonorific(Text11.Text()) != TrimWide(P.form<Form1>().Text40.Text());
}

bool Form3::typingPending() const { return Visible() && cardRecord >= 0 && (codePending() || namePending()); }

QString Form3::pendingWhat() const {
    if (codePending() && namePending()) return QStringLiteral("郵便番号と名前");
    return codePending() ? QStringLiteral("郵便番号") : QStringLiteral("名前");
}

void Form3::giveUpTyping() { holdFilledTexts(); }

void Form3::focusTyping() {
    ui::TextBox& box = codePending() ? Text9 : Text11;
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
}

}  // namespace plovane
