// The colours and texts the contact editor's handlers share.
#pragma once

#include "platform/ui/control.h"

namespace plovane::editor {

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
