// The block list "JCC201601c.txt": for each call area exactly as many blocks as the call-area
// table offers for it, cut from the area's prefectures.
//
// An area starts with one block a prefecture and one more for a prefecture's wards. When that is
// too many, the smallest ward blocks go back into their prefecture's block; when too few, the
// block with the most entries a part is split: first into its cities and its counties, then
// into equal parts. A block covers entry lines only, so the picker never starts on a heading.
#include "install/jcclayout.h"

#include "store/jcclistformat.h"

namespace installset::jcclists {
namespace {

using plovane::jcc::CallArea;

struct Unit {
    int prefecture = 0;
    std::vector<int> cities, counties, wards;
    int parts = 1;

    int size() const { return int(cities.size() + counties.size() + wards.size()); }
    int kinds() const { return !cities.empty() + !counties.empty() + !wards.empty(); }
    std::vector<int> entries() const  // in file order
    {
        std::vector<int> all = cities;
        all.insert(all.end(), counties.begin(), counties.end());
        all.insert(all.end(), wards.begin(), wards.end());
        return all;
    }
};

std::vector<Unit> startingUnits(const CallArea& area, const CityList& list)
{
    std::vector<Unit> units;
    for (const PrefectureLines& lines : list.prefectures) {
        if (lines.prefecture < area.firstPrefecture || lines.prefecture > area.lastPrefecture)
            continue;
        if (lines.wards.empty() || (lines.cities.empty() && lines.counties.empty())) {
            units.push_back({lines.prefecture, lines.cities, lines.counties, lines.wards});
            continue;
        }
        units.push_back({lines.prefecture, lines.cities, lines.counties, {}});
        units.push_back({lines.prefecture, {}, {}, lines.wards});
    }
    return units;
}

// Puts the smallest ward block back into its prefecture's block, which stands just before it.
bool mergeSmallestWards(std::vector<Unit>& units)
{
    int smallest = -1;
    for (int i = 1; i < int(units.size()); ++i) {
        const Unit& unit = units[size_t(i)];
        if (unit.kinds() == 1 && !unit.wards.empty() && units[size_t(i) - 1].prefecture == unit.prefecture
            && (smallest < 0 || unit.size() < units[size_t(smallest)].size()))
            smallest = i;
    }
    if (smallest < 0)
        return false;
    Unit& owner = units[size_t(smallest) - 1];
    owner.wards = units[size_t(smallest)].wards;
    units.erase(units.begin() + smallest);
    return true;
}

// Splits the block with the most entries a part: a block of several kinds loses its first kind
// to a block of its own; a block of one kind gets one part more.
bool splitLargest(std::vector<Unit>& units)
{
    size_t largest = 0;
    for (size_t i = 1; i < units.size(); ++i)
        if (units[i].size() * units[largest].parts > units[largest].size() * units[i].parts)
            largest = i;
    Unit& unit = units[largest];
    if (unit.parts == 1 && unit.kinds() > 1) {
        Unit first{unit.prefecture, {}, {}, {}};
        if (!unit.cities.empty())
            std::swap(first.cities, unit.cities);
        else
            std::swap(first.counties, unit.counties);
        units.insert(units.begin() + std::ptrdiff_t(largest), first);
        return true;
    }
    if (unit.parts >= unit.size())
        return false;
    ++unit.parts;
    return true;
}

size_t blockCount(const std::vector<Unit>& units)
{
    size_t count = 0;
    for (const Unit& unit : units)
        count += size_t(unit.parts);
    return count;
}

QString blockLine(const QString& title, int first, int last)
{
    const QString range = QStringLiteral(" (%1-%2)").arg(first, 4, 10, QChar(u'0')).arg(last, 4, 10, QChar(u'0'));
    return title + range;  // the last ten characters: "ffff-llll)"
}

QString unitTitle(const Unit& unit, const QString& prefectureName)
{
    if (unit.kinds() > 1)
        return prefectureName;
    return prefectureName + (!unit.cities.empty() ? QStringLiteral(" 市") : !unit.counties.empty() ? QStringLiteral(" 郡") : QStringLiteral(" 区"));
}

void appendUnitBlocks(const Unit& unit, const ReferenceData& data, QStringList& blocks)
{
    const std::vector<int> entries = unit.entries();
    const int count = int(entries.size());
    const QString title = unitTitle(unit, data.prefectureNames[unit.prefecture]);
    for (int part = 0; part < unit.parts; ++part) {
        const int from = part * count / unit.parts;
        const int to = (part + 1) * count / unit.parts - 1;
        const QString partTitle = unit.parts == 1 ? title : title + QString::number(part + 1);
        blocks.append(blockLine(partTitle, entries[size_t(from)], entries[size_t(to)]));
    }
}

bool appendArea(const CallArea& area, const ReferenceData& data, const CityList& list, QStringList& blocks, QString* error)
{
    // A block line that no call area offers (line 40) points at the next area's heading: valid,
    // and it lists nothing.
    while (blocks.size() + 1 < area.firstBlock)
        blocks.append(blockLine(QStringLiteral("予備"), area.firstCityLine, area.firstCityLine));
    if (blocks.size() + 1 != area.firstBlock)
        return fail(error, QStringLiteral("the blocks of call area %1 do not start on line %2").arg(QChar(area.digit)).arg(area.firstBlock));
    const size_t wanted = size_t(area.furtherBlocks) + 1;
    std::vector<Unit> units = startingUnits(area, list);
    while (blockCount(units) > wanted)
        if (!mergeSmallestWards(units))
            return fail(error, QStringLiteral("call area %1 has more prefectures than blocks").arg(QChar(area.digit)));
    while (blockCount(units) < wanted)
        if (!splitLargest(units))
            return fail(error, QStringLiteral("call area %1 has fewer entries than blocks").arg(QChar(area.digit)));
    for (const Unit& unit : units)
        appendUnitBlocks(unit, data, blocks);
    return true;
}

}  // namespace

bool layOutBlocks(const ReferenceData& data, const CityList& list, QStringList& blocks, QString* error)
{
    blocks.clear();
    for (const CallArea& area : plovane::jcc::kCallAreas)
        if (!appendArea(area, data, list, blocks, error))
            return false;
    if (blocks.size() > plovane::jcc::kBlockListCapacity)
        return fail(error, QStringLiteral("%1 blocks, more than the %2 the table holds").arg(blocks.size()).arg(plovane::jcc::kBlockListCapacity));
    return true;
}

}  // namespace installset::jcclists
