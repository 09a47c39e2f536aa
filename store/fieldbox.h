// Boxes that show a contact record field: their length comes from the record's one declaration of
// its fields (store/qslrec), and a value the field cannot keep whole is refused in one wording.
#pragma once

#include "platform/ui/controls.h"
#include "store/qslrec.h"

namespace plovane {

class Plovane;

// The box holds what the field holds, counted in CP932 bytes as the field is, after markPlaces
// leading places the window keeps for a mark (the call and name boxes' two). Typing, pasting and
// text set by the program stop at the field's last whole character, so a stored value shows whole.
void holdField(ui::TextBox& box, QString QslRec::*member, int markPlaces = 0);

// The CP932 bytes text takes beyond the field's width, 0 when it fits whole.
int bytesOverField(const QString& text, QString QslRec::*member);

// The lead of every refusal of a value too long for its field: what the field keeps and how many
// bytes the value takes.
QString tooLongText(const QString& box, int width, int used);

// The message that a box holds more bytes than its field (used of them) can keep; nothing is
// saved.
void tellTooLong(Plovane& P, const QString& box, int width, int used);

// Boxes of fields that hold codes, numbers, calls or reports in ASCII (band, mode, power, reports,
// card number, design letter, JCC, postal code, grid locator, and the boxes that search for calls
// and JCC codes): a full-width letter, digit or sign typed with the input method on goes in as its
// half-width form, as the main window's call, band and report boxes take theirs. A full-width
// "１４" would fill the band's four bytes by itself and never match the "14" of the log. The box's
// own key handler is kept and runs after the fold: call this after wiring it.
void foldTypedWidth(ui::TextBox& box);

// The box's text folded the same way, put back into the box when the fold changed it, so that a
// text that reached the box without key presses shows what the file will hold.
QString foldedText(ui::TextBox& box);

// The item whole in its box. A box stops typing where its window has room, but an item may have
// been taken longer elsewhere (the set-up's address, the card's JCC): shown cut, the next Enter or
// save would store the cut. The box then takes typed as many characters as the item has, never
// fewer than typed; a box that takes any length (typed 0) stays so.
void showWhole(ui::TextBox& box, int typed, const QString& item);

// The postal code as a save stores it: seven characters without a dash get the dash after the
// third; any other text (a code the box's Enter already dashed among them) is stored as shown.
QString dashedPostalCode(const QString& code);

// Why the postal code as a save stores it (dashed) cannot go into its field, empty when it can: a
// code of seven characters with a double-byte one among them ("〒123456") is one byte too long
// once dashed.
QString postalCodeRefusal(const QString& code);

// Why the two reports cannot go into their shared field, empty when they can: each is three
// single-byte characters at most (a double-byte character would run into the other report).
QString reportRefusal(const QString& his, const QString& mine);

// The delete mark is the first byte of the name field: it fits only where the whole name (blanks
// around it aside) still fits behind it.
bool deleteMarkFits(const QString& name);

// The message that the mark cannot go on this name: the field has no room to keep the part the
// mark would push out of it. Nothing is changed.
void tellDeleteMarkDoesNotFit(Plovane& P, const QString& name);

}  // namespace plovane
