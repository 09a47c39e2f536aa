// Numbers kept as text in the settings items, read within the bounds their use allows.
#pragma once

#include <QString>

namespace plovane {

// No settings item holds a number of more than seven digits; a few such numbers added or
// subtracted stay far inside an int.
inline constexpr int kItemNumberBound = 9'999'999;
// A window's top or left in twips, as the position items hold them.
inline constexpr int kWindowPlaceBound = 32'767;
// Record numbers and counts: a log may hold far more records than the record browser's 32,767
// positions reach, so only the item bound applies.
inline constexpr int kMostRecordNumber = kItemNumberBound;
// Card numbers are six digits.
inline constexpr int kMostCardNumber = 999'999;

// The number an item begins with, read as Val reads it, rounded and held within lowest..highest.
// An item that holds no number reads as 0 (brought within the bounds). A damaged settings file
// so gives a value that every use can compute with, never an overflow.
int itemNumber(QStringView item, int lowest = -kItemNumberBound, int highest = kItemNumberBound);

// A window position item (top or left, twips).
int windowPlaceItem(const QString& item);
// A record number or count item.
int recordNumberItem(const QString& item);
// The card number after the last one issued (the LASTCARD item), at most six digits.
int nextCardNumber(const QString& lastCard);
// A number of six digits is still free after the last one issued: once 999999 is given, the
// next would need a seventh digit, which the card-number field cannot hold.
bool cardNumberLeft(const QString& lastCard);
// What a save that would number a new card is refused with when no number is left.
QString noCardNumberLeftText();
// What a correction is refused with when its record needs a new card number and none is left.
QString noCardNumberLeftForCorrectionText();

}  // namespace plovane
