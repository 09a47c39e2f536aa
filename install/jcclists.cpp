// Builds the JCC list files of the install set: the city list and its blocks, as CP932 text.
#include "install/jcclists.h"

#include "install/jcclayout.h"
#include "store/jcclistformat.h"
#include "platform/text/cp932.h"

namespace installset {
namespace {

using jcclists::fail;

// Lines the program reads item by item: a comma or a double quote would split a line, and a
// blank at either end would be dropped and shift the fixed character positions.
bool readsBackWhole(const QString& line)
{
    return !line.isEmpty() && !line.contains(u',') && !line.contains(u'"') && !line.front().isSpace()
        && !line.back().isSpace();
}

bool encode(const QString& name, const QStringList& lines, int capacity, QByteArray& bytes, QString* error)
{
    if (lines.size() > capacity)
        return fail(error, QStringLiteral("%1 has %2 lines, more than the %3 the program reads").arg(name).arg(lines.size()).arg(capacity));
    for (const QString& line : lines)
        if (!readsBackWhole(line))
            return fail(error, QStringLiteral("%1: a line would not read back whole: \"%2\"").arg(name, line));
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    bytes = plat::text::toCp932(text);
    if (plat::text::fromCp932(bytes) != text)
        return fail(error, name + QStringLiteral(" holds a character that CP932 lacks"));
    return true;
}

}  // namespace

bool buildJccListFiles(JccListFiles& files, QString* error)
{
    jcclists::ReferenceData data;
    jcclists::CityList cityList;
    QStringList blocks;
    return jcclists::readReferenceData(data, error) && jcclists::layOutCityList(data, cityList, error)
        && jcclists::layOutBlocks(data, cityList, blocks, error)
        && encode(QString::fromUtf16(plovane::jcc::kCityListFile), cityList.lines, plovane::jcc::kCityListCapacity,
                  files.cityList, error)
        && encode(QString::fromUtf16(plovane::jcc::kBlockListFile), blocks, plovane::jcc::kBlockListCapacity,
                  files.blockList, error);
}

}  // namespace installset
