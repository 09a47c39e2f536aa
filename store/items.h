// The settings items by their line in the settings files: the station file (sQSLI, the own call
// and "QSLI.ini", 200 items) and the program settings file (sQSLSET, "QSLSET.ini", 20 items).
// Every window reads and writes them by these names.
#pragma once

namespace plovane {

// Station file (sQSLI).
inline constexpr int kLogBegun = 1;         // the date the log was begun
inline constexpr int kBits = 2;             // layout "64" / "32"; its 2nd and 3rd characters the watch mode
inline constexpr int kCardCopy = 3;
inline constexpr int kEraName = 4;          // the era name, two characters ("令和")
inline constexpr int kVersionText = 5;
inline constexpr int kLastRecNo = 6;        // the number of the record last saved
inline constexpr int kYearText = 7;
inline constexpr int kRecordCount = 10;     // blank-led
inline constexpr int kClockMode = 13;       // "12" for the 12-hour form, anything else 24
inline constexpr int kOwnZip = 14;          // the own station: postal code to home page, 14 to 19
inline constexpr int kOwnQth = 15;
inline constexpr int kOwnName = 16;
inline constexpr int kOwnCall = 17;
inline constexpr int kOwnMail = 18;
inline constexpr int kOwnHomePage = 19;
inline constexpr int kFirstYear = 21;
inline constexpr int kRowSpacing = 23;      // the list window's row spacing letter
inline constexpr int kPrintOffset = 25;
inline constexpr int kOwnJcc = 26;
inline constexpr int kOwnGridLocator = 27;
inline constexpr int kWindowTop = 28;       // the main window's place, twips
inline constexpr int kWindowLeft = 29;
inline constexpr int kRigSel = 30;          // 30, 40, 50, 60: the preset items last chosen
inline constexpr int kBandFirst = 70;       // band list 70 to 79
inline constexpr int kBandLast = 79;
inline constexpr int kModeFirst = 80;       // mode list 80 to 87: the pickers offer at most eight
inline constexpr int kModeThird = 82;       // the statistics' third mode row reads "XX" when it is empty
inline constexpr int kModeLast = 87;
inline constexpr int kModeAreaLast = 89;    // emptying the mode list clears 80 to 89
inline constexpr int kStartStamp = 92;      // date, a blank, time of the last start
inline constexpr int kDeletedCount = 95;    // blank-led
inline constexpr int kDeletedList = 96;     // "00000#/" a deleted record
inline constexpr int kDeletedList2 = 97;
inline constexpr int kHitRangeCaption = 98; // the list window's range caption after a search; nothing reads it
inline constexpr int kSavedRec = 114;       // the record the main window returns to after a correction
inline constexpr int kF8Year = 117;         // the list window's year as "全List"/"LAST" keep it
inline constexpr int kPickMemo = 118;
inline constexpr int kF8YearCopy = 120;     // a second copy of the list window's year caption; nothing reads it
inline constexpr int kSearchReset = 122;
inline constexpr int kLastCard = 123;       // the highest card number
inline constexpr int kPickNo = 125;
inline constexpr int kCallSearchRec = 130;  // the record shown when the call box search was switched on
inline constexpr int kListPos1 = 135;
inline constexpr int kListPos2 = 136;
inline constexpr int kOldestYear = 140;     // the year filter of the lists
inline constexpr int kFirstRecordYear = 141;
inline constexpr int kPickRec = 145;
inline constexpr int kPickCol = 146;
inline constexpr int kPickRow = 147;
inline constexpr int kPickIdx = 148;
inline constexpr int kCopyRecord = 150;     // the copied row, 150 to 154: its record or row,
inline constexpr int kCopyCell = 151;       // the cell, the name, the card number, the list number
inline constexpr int kCopyName = 152;
inline constexpr int kCopyCard = 153;
inline constexpr int kCopyListNo = 154;
inline constexpr int kListYear = 155;       // the detailed list's first year, handed to the list window
inline constexpr int kDelMemo = 156;
inline constexpr int kExitMark = 157;
inline constexpr int kPromptTop = 161;      // the call prompt's place, twips
inline constexpr int kPromptLeft = 162;
inline constexpr int kHitRows = 170;        // blank-led: the rows the last list search listed; nothing reads it

// Program settings file (sQSLSET).
inline constexpr int kPrefix = 1;           // the own call, or "SETUP" before the first set-up
inline constexpr int kOpName = 2;
inline constexpr int kListSize = 5;         // how many of the newest records the lists take
inline constexpr int kLoadFrom = 10;        // 10 to 17: the windows of the newest records
inline constexpr int kLoadTo = 11;
inline constexpr int kF7From = 12;
inline constexpr int kF7To = 13;
inline constexpr int kPageOne = 14;
inline constexpr int kWinSize2 = 15;
inline constexpr int kF8From = 16;
inline constexpr int kF8To = 17;
inline constexpr int kSetVersion = 18;
inline constexpr int kRecordTotal = 19;
inline constexpr int kEraSetting = 20;

// The own call of a set-up that was begun and never saved.
inline constexpr char16_t kSetupPrefix[] = u"SETUP";

}  // namespace plovane
