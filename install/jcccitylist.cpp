// The city list "JCC201601a.txt": call area by call area, prefecture by prefecture, each area
// on the lines that the converter searches for it, padded with spare lines to its end.
#include "install/jcclayout.h"

#include "store/jcclistformat.h"

#include <algorithm>
#include <map>

namespace installset::jcclists {
namespace {

using plovane::jcc::CallArea;

// The region each call area covers, for the area's heading line.
QString regionName(char16_t digit)
{
    // Digits are matched one by one. Any digit not listed here gets the last region.
    switch (digit) {
    case u'8': return QStringLiteral("北海道");
    case u'7': return QStringLiteral("東北");
    case u'0': return QStringLiteral("信越");
    case u'1': return QStringLiteral("関東");
    case u'2': return QStringLiteral("東海");
    case u'3': return QStringLiteral("近畿");
    case u'9': return QStringLiteral("北陸");
    case u'4': return QStringLiteral("中国");
    case u'5': return QStringLiteral("四国");
    default: return QStringLiteral("九州・沖縄");
    }
}

QString heading(const QString& text)
{
    // A heading is the heading mark, one blank and the text. The heading lines written here never
    // enter the PrefectureLines numbers, so no block can start on one.
    return QChar(plovane::jcc::kHeadingMark) + QStringLiteral(" ") + text;
}

// A spare line keeps the next area on its fixed lines; the picker and the search skip it.
QString spareLine()
{
    // The spare line starts with the note mark, not the heading mark.
    return QChar(plovane::jcc::kNoteMark) + QStringLiteral(" 予備");
}

QString entryLine(const Place& place)
{
    // The number is padded with blanks after it and the name with blanks before it. This puts
    // every name's last character in the same column. Neither call truncates a longer string.
    return place.code.leftJustified(plovane::jcc::kNumberWidth, u' ')
        + place.name.rightJustified(plovane::jcc::kNameWidth, u' ');
}

// One prefecture's places by kind, each sorted by number.
struct PrefecturePlaces {
    std::vector<Place> cities, counties, wards;
};

// Places are sorted by the number of digits: 4 is a city, 5 a county, and anything else is a ward.
// Within one kind all codes are equally long, so the string order matches the numeric order
// ("0101" comes before "0102"). It also keeps each city's wards next to each other.
std::map<int, PrefecturePlaces> byPrefecture(const std::vector<Place>& places)
{
    std::map<int, PrefecturePlaces> result;
    for (const Place& place : places) {
        PrefecturePlaces& mine = result[place.prefecture];
        (place.code.size() == 4 ? mine.cities : place.code.size() == 5 ? mine.counties : mine.wards).push_back(place);
    }
    for (auto& [number, mine] : result)
        for (auto* kind : {&mine.cities, &mine.counties, &mine.wards})
            std::sort(kind->begin(), kind->end(), [](const Place& a, const Place& b) { return a.code < b.code; });
    return result;
}

std::vector<int> appendEntries(QStringList& lines, const std::vector<Place>& places)
{
    std::vector<int> numbers;
    for (const Place& place : places) {
        lines.append(entryLine(place));
        numbers.push_back(int(lines.size()));
    }
    return numbers;
}

// The wards, each city's under a heading with the city's number and name.
std::vector<int> appendWards(QStringList& lines, const PrefecturePlaces& mine)
{
    std::vector<int> numbers;
    QString city;
    for (const Place& ward : mine.wards) {
        // The wards are sorted by code, so a change in the first four digits means a new city. The
        // city string starts empty, so the first ward always gets a heading. A city missing from
        // the list gets only its four digits in the heading.
        if (ward.code.left(4) != city) {
            city = ward.code.left(4);
            const auto parent = std::find_if(mine.cities.begin(), mine.cities.end(),
                                             [&](const Place& p) { return p.code == city; });
            lines.append(heading(parent == mine.cities.end() ? city : city + u' ' + parent->name));
        }
        lines.append(entryLine(ward));
        numbers.push_back(int(lines.size()));
    }
    return numbers;
}

bool appendArea(const CallArea& area, const ReferenceData& data, const std::map<int, PrefecturePlaces>& places,
                CityList& list, QString* error)
{
    // Each area is padded to its last line, so an area can only start here if the table's
    // firstCityLine is the previous area's lastCityLine plus one.
    if (list.lines.size() + 1 != area.firstCityLine)
        return fail(error, QStringLiteral("call area %1 does not start on line %2").arg(QChar(area.digit)).arg(area.firstCityLine));
    list.lines.append(heading(QString(QChar(area.digit)) + QStringLiteral("エリア ") + regionName(area.digit)));
    for (int prefecture = area.firstPrefecture; prefecture <= area.lastPrefecture; ++prefecture) {
        const auto found = places.find(prefecture);
        // Every prefecture in the area's range must have at least one place.
        if (found == places.end())
            return fail(error, QStringLiteral("no numbers of prefecture %1").arg(prefecture));
        // The number is two digits: prefecture 1 gives "01 " and then its name.
        list.lines.append(heading(QStringLiteral("%1 ").arg(prefecture, 2, 10, QChar(u'0')) + data.prefectureNames[prefecture]));
        PrefectureLines lines{prefecture, {}, {}, {}};
        // Cities, then counties, then wards: the same order in which the block layout's
        // Unit::entries walks them.
        lines.cities = appendEntries(list.lines, found->second.cities);
        lines.counties = appendEntries(list.lines, found->second.counties);
        lines.wards = appendWards(list.lines, found->second);
        list.prefectures.push_back(lines);
    }
    // The size is checked before padding, so an area that is too long fails and never gets spare
    // lines.
    if (list.lines.size() > area.lastCityLine)
        return fail(error, QStringLiteral("call area %1 takes %2 lines, more than its lines %3 to %4")
                               .arg(QChar(area.digit)).arg(list.lines.size() - area.firstCityLine + 1)
                               .arg(area.firstCityLine).arg(area.lastCityLine));
    while (list.lines.size() < area.lastCityLine)
        list.lines.append(spareLine());
    return true;
}

}  // namespace

bool layOutCityList(const ReferenceData& data, CityList& list, QString* error)
{
    // The list is reset so that lines from an earlier call do not shift every area's start.
    list = {};
    const auto places = byPrefecture(data.places);
    for (const CallArea& area : plovane::jcc::kCallAreas)
        if (!appendArea(area, data, places, list, error))
            return false;
    size_t listed = 0;
    for (const PrefectureLines& lines : list.prefectures)
        listed += lines.cities.size() + lines.counties.size() + lines.wards.size();
    // A place whose prefecture lies in no area's range is never written, so the count falls short.
    if (listed != data.places.size())
        return fail(error, QStringLiteral("some numbers lie in no call area"));
    // The areas' fixed ranges must add up to the whole list exactly.
    if (list.lines.size() != plovane::jcc::kCityListLines)
        return fail(error, QStringLiteral("the city list has %1 lines, not %2").arg(list.lines.size()).arg(plovane::jcc::kCityListLines));
    return true;
}

}  // namespace installset::jcclists
