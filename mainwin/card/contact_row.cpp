// Enter in the card face's contact row: date, time, report, band, mode, card number and power.
#include "store/items.h"
#include "mainwin/form1.h"

#include "platform/text/narrow.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/contactdate.h"
#include "store/fieldbox.h"
#include "store/logtables.h"

namespace plovane {

using namespace plat::text;

namespace {

const QString kTime12 = QStringLiteral("hh:mm AM/PM");

// The report a contact gets when none is typed.
const QString kDefaultReport = QStringLiteral("59");

// A band or mode longer than its record field is told, and stays in its box for the user to
// shorten: handed on, the picker would keep only the field's first characters.
bool fitsItsField(Plovane& P, ui::TextBox& box, const QString& value, QString QslRec::*field, const QString& what) {
    const int over = bytesOverField(value, field);
    if (over == 0) return true;
    const int width = qslField(field).width;
    P.MsgBox(tooLongText(what, width, width + over) +
                 QStringLiteral("短くしてから Enter を押してください。カードの %1 は変えていません。").arg(what),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QLatin1Char(' ') + what);
    // Still the user's typing, not handed over: a save asks for it.
    box.setModified(true);
    box.setSelStart(int(box.Text().size()));
    box.SetFocus();
    return false;
}

}  // namespace

// The work row (sREC) keeps what was last confirmed on the card face until the next record is
// shown or saved, each in the column of its own field (other handlers read the row as a record).

// A date typed on the card face is read as the entry panel reads one (with its year written whole,
// as the large view shows it, or a two-digit year in the century nearest the contact) and goes to
// the entry panel's box as "yy/mm/dd" with its century in the heading: copied as typed, the
// eight-character box would cut a whole year's date ("1999/12/31" to "1999/12/"). A text that
// names no day (nor one of a year before 100) is told, and the box shows again the date the save
// keeps, so the card never shows a date it does not store.
void Form1::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    if (Text1.Text().isEmpty()) {
        Text1.setText(Text28.Text());
    } else {
        const auto day = typedDay(Text1.Text());
        if (!day) {
            P.MsgBox(QStringLiteral("日付「%1」は日付として読めません。yy/mm/dd（例 99/12/31）か、年を 4 桁にして "
                                    "yyyy/mm/dd（例 1999/12/31）で入れてください。カードの日付は変えていません。")
                         .arg(TrimWide(Text1.Text())),
                     ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" DATE"));
            const auto kept = storedDate(Left(Label22.Caption(), 2), Text28.Text());
            const auto keptDay = kept ? dayWithItsCentury(*kept) : std::nullopt;
            if (keptDay) putContactDay(*keptDay);
            else Text1.setText(Text28.Text());
            Text1.setSelStart(int(Text1.Text().size()));
            Text1.SetFocus();
            return;
        }
        const QString typed = Text1.Text();
        putContactDay(*day);
        Text1.setText(typed);
        keepContactTime(FormatDate(*day, QStringLiteral("yyyy/mm/dd")), keptTime, contactTimeInUtc);
    }
    Text2.SetFocus();
    Command5.setEnabled(true);
}

// An empty box takes the time now in the zone the card shows (UTC with "U" ticked), as the entry
// panel's empty time box does; a typed one is read as the save reads a time (four digits
// without the colon are hours and minutes) and shown in the form of the clock mode. The entry
// panel's box is filled first: its own change handling rewrites the card's box. A text that is no
// time ("25:61", "930", "12.30") is told here and left in the box; nothing else changes.
void Form1::Text2_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const bool typed = !Text2.Text().isEmpty();
    const auto hhmm = typed ? storedClockTime(Text2.Text()) : std::optional<QString>(contactTimeNow());
    if (!hhmm) {
        tellTimeNotRead(Text2);
        return;
    }
    const bool twelveHour = Trim(M.sCLOCK) == u"12";
    Text29.setText(*hhmm);
    Text2.setText(twelveHour ? Format(*hhmm, kTime12) : *hhmm);
    keepContactTime(keptDate, *hhmm, contactTimeInUtc);
    Text3.SetFocus();
    Command5.setEnabled(true);
}

// The one message of a typed time that does not read; the box keeps the text and the focus.
void Form1::tellTimeNotRead(ui::TextBox& box) {
    P.MsgBox(timeNotReadMessage(TrimWide(box.Text())), ui::vbOKOnly + ui::vbExclamation, QStringLiteral(" TIME"));
    box.SetFocus();
}

void Form1::Text3_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);  // as in the entry panel's report box
    if (KeyAscii != ui::vbKeyReturn) return;
    Text3.setText(NarrowAscii(Text3.Text()));
    if (Text3.Text().isEmpty()) Text3.setText(kDefaultReport);
    Text30.setText(Text3.Text());
    Text4.SetFocus();
}

// The band and mode go to the entry panel's pickers, which the save stores: full-width letters
// and digits typed with the input method on go in half-width, and a value longer than its record
// field is refused, never cut. An empty box shows again what the picker holds, the band or mode
// the save stores.
void Form1::Text4_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    Text4.setText(NarrowAscii(Text4.Text()));
    if (Text4.Text().isEmpty()) {
        Text4.setText(TrimWide(Combo1.Text()));
    } else {
        if (!fitsItsField(P, Text4, TrimWide(Text4.Text()), &QslRec::MHZ, QStringLiteral("MHz"))) return;
        M.sREC[QslCol::MHZ] = Text4.Text();
        Combo1.setText(Text4.Text());
    }
    Text5.SetFocus();
    Command5.setEnabled(true);
}

void Form1::Text5_KeyPress(int& KeyAscii) {
    KeyAscii = NarrowAsciiKey(KeyAscii);
    if (KeyAscii != ui::vbKeyReturn) return;
    Text5.setText(NarrowAscii(Text5.Text()));
    if (Text5.Text().isEmpty()) {
        Text5.setText(TrimWide(Combo2.Text()));
    } else {
        const QString mode = UCase(Text5.Text());
        if (!fitsItsField(P, Text5, TrimWide(mode), &QslRec::MODE, QStringLiteral("MODE"))) return;
        Text5.setText(mode);
        Combo2.setText(QLatin1Char(' ') + mode);
        M.sREC[QslCol::MODE] = mode;
    }
    Command5.setEnabled(true);
    Text8.SetFocus();
}

// An empty card-number box shows the last issued number.
void Form1::Text6_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    if (Text6.Text().isEmpty()) {
        const QString last = Trim(M.sQSLI[kLastCard]);
        Text6.setText(last);
        Label112.setCaption(last);
    } else {
        Label112.setCaption(Trim(Text6.Text()));
        // Kept for the next correction of the record shown, which stores it if no other
        // record holds it.
        typedCardNumber = TrimWide(Text6.Text());
    }
    Text38.SetFocus();
}

// Confirming the power takes the current record back from the record-number label.
void Form1::Text8_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    P.Beep();
    M.iRECNO = CInt(Val(Label33.Caption()));
    if (Text8.Text().isEmpty()) Text8.SetFocus();
}

}  // namespace plovane
