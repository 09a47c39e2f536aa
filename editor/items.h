// The settings items, colours and texts the contact editor's handlers share.
#pragma once

#include "platform/ui/control.h"

namespace plovane::editor {

// Station file (sQSLI).
inline constexpr int kBits = 2;
inline constexpr int kCardCopy = 3;
inline constexpr int kEraName = 4;
inline constexpr int kRecCount = 10;
inline constexpr int kOwnCall = 17;
inline constexpr int kWinLeft = 29;
inline constexpr int kRigSel = 30;   // 30, 40, 50, 60: the preset items last chosen
inline constexpr int kBandFirst = 70;
inline constexpr int kBandLast = 79;
inline constexpr int kModeFirst = 80;
inline constexpr int kModeLast = 87;
inline constexpr int kLastCard = 123;
inline constexpr int kListYear = 155;

// Program settings file (sQSLSET).
inline constexpr int kPrefix = 1;
inline constexpr int kOpName = 2;
inline constexpr int kListSize = 5;
inline constexpr int kLoadFrom = 10;
inline constexpr int kLoadTo = 11;
inline constexpr int kF7From = 12;
inline constexpr int kF7To = 13;
inline constexpr int kPageOne = 14;
inline constexpr int kWinSize2 = 15;
inline constexpr int kF8From = 16;
inline constexpr int kF8To = 17;
inline constexpr int kRecTotal = 19;
inline constexpr int kEraSet = 20;

// Colours (&HBBGGRR).
inline constexpr ui::Color kWhite = 0xFFFFFF;
inline constexpr ui::Color kBlack = 0x000000;
inline constexpr ui::Color kBlue = 0xFF0000;
inline constexpr ui::Color kRed = 0x0000FF;
inline constexpr ui::Color kMagenta = 0xFF00FF;
inline constexpr ui::Color kPink = 0xC0C0FF;
inline constexpr ui::Color kLightCyan = 0xFFFFC0;    // the box to fill next; the mark off
inline constexpr ui::Color kLightGrey = 0xE0E0E0;    // the editor's background
inline constexpr ui::Color kHeadingCyan = 0xFFFF00;  // the list grid's normal heading
inline constexpr ui::Color kHeadingGrey = 0x808080;  // a list state that refuses the save

inline constexpr char16_t kIdeographicSpace = u'\u3000';

}  // namespace plovane::editor
