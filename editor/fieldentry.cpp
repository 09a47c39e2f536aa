// Enter through the editor's boxes: each box normalises its text and hands the focus on, from the
// name to the second memo and on to the save button of the current mode; presses in the boxes.
#include "editor/form15.h"
#include "editor/colours.h"
#include "editor/recordcontrols.h"
#include "store/items.h"
#include "lists/window/form8.h"
#include "platform/text/cp932.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/itemnumber.h"
#include "store/logtables.h"
#include "store/modetags.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

namespace {

constexpr int kNameField = 10;  // bytes of a stored name

void caretToEnd(ui::TextBox& box) { box.setSelStart(int(box.Text().size())); }

void unloadIfLoaded(Plovane& P, const char* name) { P.Unload(QString::fromLatin1(name)); }

}  // namespace

void Form15::goTo(ui::TextBox& from, ui::TextBox& to) {
    from.setBackColor(kWhite);
    to.setBackColor(kLightCyan);
    caretToEnd(to);
    to.SetFocus();
}

void Form15::wireFieldEntry() {
    const auto onEnter = [](ui::TextBox& box, std::function<void()> fn) {
        box.onKeyPress = [fn = std::move(fn)](int& k) {
            if (k == ui::vbKeyReturn) fn();
        };
    };
    const auto focus = [](ui::TextBox& box) {
        caretToEnd(box);
        box.SetFocus();
    };
    const auto emptyGets = [](ui::TextBox& box, const char* text) {
        if (TrimWide(box.Text()).isEmpty()) box.setText(QString::fromUtf8(text));
    };

    onEnter(Text2, [this, focus] {
        const QString name = TrimWide(Text2.Text());
        if (name.isEmpty() || name == QStringLiteral("交信無")) {
            Text2.setText(QString());
            focus(Text2);
        } else if (const int used = plat::text::cp932Width(name); used > kNameField) {
            // The two places of the mark would push the name's end out of the box: told, kept
            // as typed for the user to shorten.
            tellTooLong(P, QStringLiteral("NAME"), kNameField, used);
            focus(Text2);
        } else {
            Text2.setBackColor(kWhite);
            Text2.setText(QStringLiteral("  ") + name);
            goTo(Text2, Text3);
        }
        applyMarkRule(true);
    });
    onEnter(Text3, [this, focus] {
        if (Text3.Text().isEmpty()) {
            // The number a new card would get; none when the last one is issued.
            if (cardNumberLeft(M.sQSLI[kLastCard])) Text3.setText(sixDigits(nextCardNumber(M.sQSLI[kLastCard])));
            focus(Text3);
        } else {
            goTo(Text3, Text4);
        }
    });
    onEnter(Text4, [this] {
        // A date typed with its four-digit year names its century: the heading takes it. One that
        // names no real day (1900/02/29) stays as typed, for the save to refuse: cut to "yy/mm/dd"
        // under the heading it could become a real day of another century.
        const QString date = TrimWide(Text4.Text());
        if (const auto day = dayWithItsCentury(date)) showDate(*day);
        else if (writtenWithFourDigitYear(date)) Text4.setText(date);
        else if (date.size() == 8) Text4.setText(date);
        else if (date.size() == 10) Text4.setText(Mid(date, 3, 8));
        else if (date.isEmpty()) showDate(nowInZone());
        P.Unload(QStringLiteral("Form16"));
        goTo(Text4, Text5);
        P.form<Form8>().Command11.setEnabled(true);
    });
    onEnter(Text5, [this] {
        Form8& lists = P.form<Form8>();
        lists.Show();
        lists.Command11.setEnabled(true);
        lists.MSHFlexGrid1.setEnabled(true);
        // A time typed without its colon (1905) is shown as the record will store it (19:05).
        const QString time = TrimWide(Text5.Text());
        if (time.isEmpty()) Text5.setText(FormatDate(nowInZone(), QStringLiteral("hh:mm")));
        else if (const auto typed = storedClockTime(time)) Text5.setText(*typed);
        else if (time.size() == 2) Text5.setText(time + QLatin1Char(':'));
        Text4.setBackColor(kWhite);
        Text5.setBackColor(kWhite);
        goTo(Text5, Text6);
    });
    // Any key in the His report sets the save buttons by the add-mode mark.
    Text6.onKeyPress = [this, emptyGets](int& k) {
        if (k == ui::vbKeyReturn) {
            emptyGets(Text6, "59");
            goTo(Text6, Text7);
        }
        applyMarkRule(true);
    };
    onEnter(Text7, [this, emptyGets] {
        emptyGets(Text7, "59");
        goTo(Text7, Text8);
    });
    onEnter(Text8, [this, emptyGets] {
        emptyGets(Text6, "59");
        emptyGets(Text7, "59");
        emptyGets(Text8, "430");
        goTo(Text8, Text9);
        applyModeRule();
    });
    onEnter(Text9, [this, emptyGets] {
        emptyGets(Text9, "FM");
        goTo(Text9, Text10);
    });
    onEnter(Text10, [this, emptyGets] {
        emptyGets(Text10, "50");
        goTo(Text10, Text11);
    });
    onEnter(Text11, [this] {
        const QString letter = UCase(TrimWide(Text11.Text()));
        Text11.setText(letter.isEmpty() ? QStringLiteral("A") : letter);
        goTo(Text11, Text12);
        Text11.IMEMode = ui::imeNoControl;
    });
    onEnter(Text13, [this] {
        const QString typed = foldedText(Text13);
        // A code the dash would push past its field is told and stays as typed, with the focus:
        // the box would keep only the field's bytes of the dashed code.
        if (const QString refusal = postalCodeRefusal(TrimWide(typed)); !refusal.isEmpty()) {
            P.MsgBox(refusal + QStringLiteral("郵便番号は変えていません。"),
                     ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" 郵便番号"));
            Text13.SetFocus();
            return;
        }
        if (TrimWide(typed).isEmpty()) Text13.setText(QString());
        else Text13.setText(dashedPostalCode(TrimWide(typed)));
        goTo(Text13, Text14);
        applyModeRule();
    });
    onEnter(Text14, [this] {
        goTo(Text14, Text15);
        unloadIfLoaded(P, "Form4");
        applyModeRule();
    });
    onEnter(Text15, [this] {
        if (addUnderWay()) {
            Command1.setEnabled(false);
            Command3.setEnabled(true);
            openAddDialog();
        } else if (M.sMODE == tag::F15 || M.sMODE == tag::F15HK || loaded.recno > 0) {
            // A stored record open for a correction (a row pick leaves "F0" and others) gets the
            // correction's buttons back.
            Command3.setEnabled(false);
            Command1.setEnabled(true);
        }
        goTo(Text15, Text16);
        unloadIfLoaded(P, "Form4");
    });
    onEnter(Text16, [this] {
        Text16.setText(UCase(Text16.Text()));
        goTo(Text16, Text17);
        unloadIfLoaded(P, "Form4");
        applyModeRule();
    });
    Text17.onKeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            goTo(Text17, Text18);
            applyModeRule();
        }
        applyMarkRule(false);
    };
    onEnter(Text18, [this] {
        if (addUnderWay()) {
            Command1.setEnabled(false);
            Command3.setEnabled(true);
            Text18.setBackColor(kWhite);
            Command3.setBackColor(kPink);
            Command3.SetFocus();
            unloadIfLoaded(P, "Form4");
        } else if (M.sMODE == tag::F15 || M.sMODE == tag::F15HK) {
            Text18.setBackColor(kWhite);
            Command3.setEnabled(false);
            Command1.setEnabled(true);
            Command1.setBackColor(kLightCyan);
            Command1.SetFocus();
        } else if (M.sMODE == tag::CR) {
            Command2.setBackColor(0x8000000D);  // the system highlight colour
            Command1.SetFocus();
        } else if (M.sMODE == tag::SK) {
            Command1.setBackColor(kLightCyan);
            Command1.SetFocus();
        }
    });
    ui::TextBox* digits[] = {&Text19, &Text20, &Text21, &Text22};
    for (int i = 0; i < 3; ++i)
        onEnter(*digits[i], [box = digits[i], next = digits[i + 1], focus] { focus(box->Text().isEmpty() ? *box : *next); });
    onEnter(Text22, [this, emptyGets] {
        emptyGets(Text22, "1");
        Command13.SetFocus();
    });

    // Presses and clicks.
    Text2.onMouseDown = [this, focus](int, int, double, double) {
        if (TrimWide(Text2.Text()) == QStringLiteral("交信無")) Text2.setText(QString());
        Text2.IMEMode = ui::imeHiragana;
        focus(Text2);
    };
    Text2.onClick = [this] {
        Text2.setText(QString());
        Text2.IMEMode = ui::imeHiragana;
    };
    for (ui::TextBox* t : {&Text4, &Text7, &Text8, &Text10, &Text11, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22})
        t->onMouseDown = [t, focus](int, int, double, double) { focus(*t); };
    for (ui::TextBox* t : {&Text13, &Text14, &Text15})
        t->onMouseDown = [this, t, focus](int, int, double, double) {
            focus(*t);
            P.Unload(QStringLiteral("Form16"));
            if (t == &Text15) P.form<Form8>().MSHFlexGrid1.setEnabled(true);
        };
    Text9.onMouseDown = [this](int, int, double, double) { Text9.setText(QString()); };
}

}  // namespace plovane
