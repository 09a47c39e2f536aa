// The colours of the card face's status label: whatever back colour a road gives it, its caption
// reads on it, dark text on a light back and light text only on a dark one.
#pragma once

#include "platform/ui/controls.h"

namespace plovane {

// The text colour that reads on a back colour: white on a dark one, blue on a light one. The
// system's window and face colours are light.
inline ui::Color statusTextColourOn(ui::Color back) {
    if (back & 0x80000000u) return 0xFF0000;
    const unsigned red = back & 0xFF, green = (back >> 8) & 0xFF, blue = (back >> 16) & 0xFF;
    const bool dark = red * 299 + green * 587 + blue * 114 < 128 * 1000;
    return dark ? 0xFFFFFF : 0xFF0000;
}

// The status label on a back colour, its text in the colour that reads on it. The roads give the
// label its colours here, or set its caption through Form1::setStatus, which does the same for
// the back colour it finds; none sets the text colour itself.
// The status of a card stamped by "QSL保存" while its save window is open.
inline const QString kIssuedCardStatus = QStringLiteral(" 追加保存 ");

inline void paintStatus(ui::Label& status, ui::Color back) {
    status.setBackColor(back);
    status.setForeColor(statusTextColourOn(back));
}

}  // namespace plovane
