// The two JCC list files: their names, the tables' limits, the line layout and the call areas.
// Shared by the program, which reads the lists, and the install-set generator, which writes them.
#pragma once

#include <QStringView>

#include <array>
#include <optional>

namespace plovane::jcc {

// Both files lie in the install folder, CP932 text, one entry a line.
inline constexpr char16_t kCityListFile[] = u"JCC201601a.txt";   // numbers and place names
inline constexpr char16_t kBlockListFile[] = u"JCC201601c.txt";  // blocks of the city list

// Lines the tables sJCCA and sJCCC hold, from element 1 (element 0 stays unused).
inline constexpr int kCityListCapacity = 2145;
inline constexpr int kBlockListCapacity = 70;

// The typed-code search and the converter read the city list up to this line, so the
// generated list has exactly this many lines.
inline constexpr int kCityListLines = 2141;

// A city list line starting with one of these is a heading: counted as a line, never listed.
inline constexpr char16_t kHeadingMark = u'■';
inline constexpr char16_t kNoteMark = u'※';

// An entry line: the number from character 1, padded with blanks to kNumberWidth characters,
// then the bare place name right-aligned in the last kNameWidth characters.
inline constexpr int kNumberWidth = 6;
inline constexpr int kNameWidth = 13;
// The converter takes a name from the last ten characters and a number from the first seven,
// so a name longer than this would be cut there or run into the number.
inline constexpr int kLongestName = 10;

// A block line: its title, then in its last kBlockRangeWidth characters the first and the last
// city list line of the block, "ffff-llll" and one character more that is not read.
inline constexpr int kBlockRangeWidth = 10;

// A call area: which block lines the picker offers for the area digit of a call sign, which
// prefectures (JARL numbering) lie in the area, and which city list lines the converter
// searches for it (it passes over the first of them).
struct CallArea {
    char16_t digit;
    int firstBlock;     // iAREA1
    int furtherBlocks;  // iAREAN: the area offers firstBlock to firstBlock + furtherBlocks
    int firstPrefecture;
    int lastPrefecture;
    int firstCityLine;
    int lastCityLine;
};

// In the order of both files: the prefecture numbers and the blocks rise from area to area.
// Block line 40 belongs to no area.
inline constexpr std::array<CallArea, 10> kCallAreas{{
    {u'8', 1, 4, 1, 1, 1, 315},
    {u'7', 6, 6, 2, 7, 316, 502},
    {u'0', 13, 2, 8, 9, 503, 606},
    {u'1', 16, 11, 10, 17, 607, 1029},
    {u'2', 28, 4, 18, 21, 1030, 1253},
    {u'3', 33, 6, 22, 27, 1254, 1539},
    {u'9', 41, 3, 28, 30, 1540, 1607},
    {u'4', 45, 5, 31, 35, 1608, 1773},
    {u'5', 51, 4, 36, 39, 1774, 1860},
    {u'6', 56, 10, 40, 47, 1861, 2141},
}};

// The call area of an area digit "0" to "9"; none for any other text (a letter, "", "12").
inline std::optional<CallArea> callArea(QStringView digit)
{
    if (digit.size() != 1)
        return std::nullopt;
    for (const CallArea& area : kCallAreas)
        if (digit.front() == QChar(area.digit))
            return area;
    return std::nullopt;
}

}  // namespace plovane::jcc
