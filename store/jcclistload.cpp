// The JCC list load: both lists read whole, checked against the tables, and only then stored.
#include "store/jcclistload.h"

#include "store/jcclistformat.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"

#include <QStringList>

#include <span>

namespace plovane {
namespace {

static_assert(std::tuple_size_v<decltype(Module1::sJCCA)> == jcc::kCityListCapacity + 1);
static_assert(std::tuple_size_v<decltype(Module1::sJCCC)> == jcc::kBlockListCapacity + 1);

struct ListFile {
    const char16_t* name;
    int capacity;
    JccListLoad missing, empty, tooLong;
};

constexpr ListFile kCityList{jcc::kCityListFile, jcc::kCityListCapacity, JccListLoad::CityListMissing,
                             JccListLoad::CityListEmpty, JccListLoad::CityListTooLong};
constexpr ListFile kBlockList{jcc::kBlockListFile, jcc::kBlockListCapacity, JccListLoad::BlockListMissing,
                              JccListLoad::BlockListEmpty, JccListLoad::BlockListTooLong};

// Reads one more item than the table holds, so that a list that does not fit is seen as such
// instead of being cut at the table's end.
JccListLoad readList(const QString& appDir, const ListFile& list, QStringList& items)
{
    const QString path = appDir + QString::fromUtf16(list.name);
    if (!plat::fs::FileExists(path))
        return list.missing;
    items = plat::fs::readItems(path, list.capacity + 1);
    if (items.isEmpty())
        return list.empty;
    if (items.size() > list.capacity)
        return list.tooLong;
    return JccListLoad::Loaded;
}

void store(const QStringList& items, std::span<QString> table)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        table[size_t(i) + 1] = items[i];
}

}  // namespace

JccListLoad loadJccLists(Module1& M)
{
    if (!M.sJCCA[1].isEmpty())
        return JccListLoad::AlreadyLoaded;
    M.sJCCA.fill(QString());
    M.sJCCC.fill(QString());
    QStringList cities, blocks;
    if (const JccListLoad result = readList(M.sAPPDIR, kCityList, cities); result != JccListLoad::Loaded)
        return result;
    if (const JccListLoad result = readList(M.sAPPDIR, kBlockList, blocks); result != JccListLoad::Loaded)
        return result;
    store(cities, M.sJCCA);
    store(blocks, M.sJCCC);
    return JccListLoad::Loaded;
}

bool jccListLoadFailed(JccListLoad result)
{
    return result != JccListLoad::Loaded && result != JccListLoad::AlreadyLoaded;
}

QString jccListLoadMessage(JccListLoad result, const QString& appDir)
{
    const bool city = result == JccListLoad::CityListMissing || result == JccListLoad::CityListEmpty
                   || result == JccListLoad::CityListTooLong;
    const ListFile& list = city ? kCityList : kBlockList;
    const QString path = appDir + QString::fromUtf16(list.name);
    switch (result) {
    case JccListLoad::CityListMissing:
    case JccListLoad::BlockListMissing:
        return QStringLiteral("JCC リスト %1 が見つかりません。").arg(path);
    case JccListLoad::CityListEmpty:
    case JccListLoad::BlockListEmpty:
        return QStringLiteral("JCC リスト %1 が空か、読めません。").arg(path);
    case JccListLoad::CityListTooLong:
    case JccListLoad::BlockListTooLong:
        return QStringLiteral("JCC リスト %1 の行数が多すぎます（%2 行まで）。").arg(path).arg(list.capacity);
    case JccListLoad::Loaded:
    case JccListLoad::AlreadyLoaded:
        break;
    }
    return {};
}

}  // namespace plovane
