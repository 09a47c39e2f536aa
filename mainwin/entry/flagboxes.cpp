// The QSL flag boxes: a mouse press on a box clears or sets its partners before the box itself
// toggles, shows or takes back the no-card look, and enables or disables the new-card button.
#include "mainwin/form1.h"
#include "lists/detail/form7.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/itemnumber.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;

namespace {
constexpr ui::Color kLightRed = 0x8080FF;
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kWhite = 0xFFFFFF;
bool ticked(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }
}  // namespace

void Form1::wireFlagBoxes() {
    const auto press = [this](ui::CheckBox& box, void (Form1::*handler)()) {
        box.onMouseDown = [this, handler](int, int, double, double) { (this->*handler)(); };
    };
    press(Check1, &Form1::Check1_MouseDown);
    press(Check2, &Form1::Check2_MouseDown);
    press(Check5, &Form1::Check5_MouseDown);
    press(Check6, &Form1::Check6_MouseDown);
    press(Check7, &Form1::Check7_MouseDown);
    press(Check8, &Form1::Check8_MouseDown);
    press(Check9, &Form1::Check9_MouseDown);
    press(Check10, &Form1::Check10_MouseDown);
    press(Check11, &Form1::Check11_MouseDown);
    press(Check12, &Form1::Check12_MouseDown);
}

// A pair: the partner is unticked, the new-card button enabled; the pressed box then toggles.
void Form1::pressPair(ui::CheckBox& partner) {
    P.Beep();
    partner.setValue(ui::vbUnchecked);
    Command5.setEnabled(true);
}

void Form1::Check1_MouseDown() { pressPair(Check2); }
void Form1::Check2_MouseDown() { pressPair(Check1); }
void Form1::Check5_MouseDown() { pressPair(Check6); }
void Form1::Check6_MouseDown() { pressPair(Check5); }

void Form1::Check7_MouseDown() {
    P.Beep();
    if (ticked(Check7)) Command5.setEnabled(true);
}

// A route box: "Pse QSL Tnx" on, no-card off, the other routes off; pressing the ticked route
// drops it (a ticked "I" passes on to "J", a ticked "T" to "I") and disables the new-card button.
// A route chosen for a contact marked without a card takes the mark back as the no-card box does:
// the card shows its number again, which the save stores, not the no-card word under a route.
void Form1::pressRoute(ui::CheckBox& pressed, ui::CheckBox* passTo, bool beep) {
    if (beep) P.Beep();
    const bool wasTicked = ticked(pressed);
    if (ticked(Check8)) showCardNumberAgain();
    Check5.setValue(ui::vbChecked);
    Check6.setValue(ui::vbUnchecked);
    Check8.setValue(ui::vbUnchecked);
    for (ui::CheckBox* route : {&Check9, &Check10, &Check11, &Check12})
        if (route != &pressed) route->setValue(ui::vbUnchecked);
    if (wasTicked && passTo) passTo->setValue(ui::vbChecked);
    Command5.setEnabled(!wasTicked);
    Label65.setVisible(false);
}

void Form1::Check9_MouseDown() { pressRoute(Check9, &Check11, false); }
void Form1::Check10_MouseDown() { pressRoute(Check10, nullptr, false); }
void Form1::Check11_MouseDown() { pressRoute(Check11, nullptr, false); }
void Form1::Check12_MouseDown() { pressRoute(Check12, &Check9, true); }

void Form1::Check8_MouseDown() {
    P.Beep();
    if (!ticked(Check8)) {
        Text6.setText(QStringLiteral("NoCard"));
        Text6.setBackColor(kLightRed);
        Label65.setVisible(true);
        Label65.setForeColor(kRed);
        Label65.setCaption(QStringLiteral("QSL CARD NO"));
        bindBannerTo(shownRecord());
        Label69.setVisible(true);
        Label69.setForeColor(kRed);
        Label112.setCaption(QStringLiteral("NoCard"));
        Label112.setBackColor(kLightRed);
        for (ui::CheckBox* c : {&Check5, &Check7, &Check9, &Check10, &Check11, &Check12}) c->setValue(ui::vbUnchecked);
        if (!P.form<Form7>().Visible()) {
            setWidth(11840);
            setHeight(9000);
            Shape1.setLeft(380);
        }
        Show();
        return;
    }
    Check5.setValue(ui::vbChecked);
    Check9.setValue(ui::vbChecked);
    showCardNumberAgain();
    Label65.setVisible(false);
    Label65.setForeColor(kRed);
    Show();
}

// The no-card look taken back. A record shown keeps the number it was issued: the next number is
// only for a new card or a contact stored without one (a correction issues none to a numbered
// record, and two contacts would share one). A last card number that is not a number counts as 0.
void Form1::showCardNumberAgain() {
    Text6.setBackColor(kWhite);
    const QString own = TrimWide(shown.cardCell);
    const bool numbered = M.sMODE != tag::HK && shown.recno >= 1 && isCardNumber(own);
    Text6.setText(numbered ? own : sixDigits(nextCardNumber(M.sQSLI[kLastCard])));
    Label69.setVisible(true);
    Label69.setForeColor(kBlue);
    Label112.setCaption(TrimWide(Text6.Text()));
    Label112.setBackColor(kWhite);
}

}  // namespace plovane
