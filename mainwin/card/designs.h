// The five card designs A to E: letters, codes and colours shared by the picture handlers.
#pragma once

#include "platform/ui/control.h"

#include <QString>

namespace plovane::card {

// 1 to 5 for the letters "A" to "E" (or their codes "AA" to "EE"); 0 for anything else.
int designOfLetter(const QString& letter);
int designOfCode(const QString& code);
QString designLetter(int design);  // "A"
QString designCode(int design);    // "AA"

// The work-row cells in which the design buttons leave a design's code.
inline constexpr int kDesignLetterCell = 11;
inline constexpr int kDesignCodeCellLow = 20;   // "A", "B", "C" and the design switch
inline constexpr int kDesignCodeCellHigh = 14;  // "D" and "E"

inline constexpr ui::Color kRed = 0x0000FF;
inline constexpr ui::Color kBlue = 0xFF0000;
inline constexpr ui::Color kPink = 0xFFC0FF;
inline constexpr ui::Color kWhite = 0xFFFFFF;
inline constexpr ui::Color kEntryYellow = 0xC0FFFF;  // RGB(255,255,192)

}  // namespace plovane::card
