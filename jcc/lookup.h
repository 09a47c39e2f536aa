// The JCC lookup: the picker opened beside the asking window on the blocks of the call's area.
#pragma once

#include "store/modetags.h"
#include "store/plovane.h"

#include <QString>

namespace plovane {

// What the asking control gives the picker.
struct JccLookup {
    int top = 0;
    int left = 0;
    QString note;        // the picker's note line
    QString callLabel;   // the call sign as the picker shows it
    QString areaDigit;   // "0" to "9"; anything else offers every block of the block list
    QString typedCode;   // a number already typed: the picker opens on the block that holds it
};

// How a caller reads the area digit from its call sign (blanks at both ends removed).
enum class AreaDigitRule {
    LastOfPortableCall,   // 7 or 8 characters: the last one (the JCC box is emptied)
    PortableOrNineLong,   // 7 or 8: the last as a number; 9 ending in a digit: the last (box emptied)
    PortableAsNumber,     // 7 or 8: the last as a number
};

struct AreaDigit {
    QString digit;
    bool emptiesJccBox = false;
};
// Any other length, and a 9-character call where its rule gives nothing, use the third character.
AreaDigit areaDigitOf(const QString& call, AreaDigitRule rule);

// Places and loads the picker (2560 x 6760), notes the lookup, lists the blocks of the area and
// selects the first one (which lists its entries), or with a typed code the block that holds it,
// then shows the picker. Its picks go to the asker, the window that opened it.
void openJccPicker(Plovane& P, const JccLookup& lookup, JccPickTarget asker);

// The picker is loaded and on screen.
bool jccPickerShown(const Plovane& P);

}  // namespace plovane
