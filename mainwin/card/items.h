// The station settings items and work-row cells that the card face's fields read and write.
#pragma once

namespace plovane::card {

// Station items (sQSLI), by their line in the station settings file.
inline constexpr int kOwnPostal = 14;
inline constexpr int kOwnQth = 15;
inline constexpr int kOwnName = 16;
inline constexpr int kOwnCall = 17;
inline constexpr int kOwnMail = 18;
inline constexpr int kOwnHomePage = 19;
inline constexpr int kOwnJcc = 26;
inline constexpr int kOwnGridLocator = 27;
inline constexpr int kWindowTop = 28;   // the main window's place, twips
inline constexpr int kWindowLeft = 29;
inline constexpr int kLastCard = 123;

// Work-row cells (sREC) that keep what was last confirmed on the card face until the next record
// is shown or saved, each the column of its own field (other handlers read the row as a record:
// the call in cell 1, the kept JST date and time in cells 4 and 5); Enter in an empty band box
// brings its cell back.
inline constexpr int kCardDateCell = 4;
inline constexpr int kCardTimeCell = 5;
inline constexpr int kBandCell = 8;  // so a shown record's band comes back too
inline constexpr int kCardModeCell = 9;

}  // namespace plovane::card
