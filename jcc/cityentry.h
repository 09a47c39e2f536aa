// Reading the lines of the JCC lists: a city-list entry's code and name, a block line's range,
// and the picker's entry text made of them.
#pragma once

#include <QString>

namespace plovane {

// A city-list line that starts with "※" or "■" is a heading: counted as a line, never listed.
bool isJccHeading(const QString& line);

struct JccCityEntry {
    QString code;  // the number's value without blanks, "0" kept in front when the line has one
    QString name;  // the last 13 characters, blanks at both ends removed
};
JccCityEntry jccCityEntry(const QString& line);

// The picker's entry: one blank, the code, blanks that line the names up (8 after a code of 4
// characters, two fewer for each further character), the name.
QString jccPickerEntry(const JccCityEntry& entry);

// Codes shorter than this are kept in the block's code list but not offered.
inline constexpr int kShortestListedCode = 3;

// The city-list lines a block line names in its last ten characters, "ffff-llll" and one more.
// Text that is no number reads as 0.
struct JccBlockRange {
    int first = 0;
    int last = 0;
};
JccBlockRange jccBlockRange(const QString& blockLine);

}  // namespace plovane
