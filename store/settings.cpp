// Whole reads and writes of the settings files over the platform's quoted-line text files.
#include "store/settings.h"

#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"

#include <QStringList>
#include <algorithm>

namespace plovane {

namespace {

int itemsOf(std::span<const QString> table, int count)
{
    return std::clamp(count, 0, int(table.size()) - 1);
}

}  // namespace

bool readSettingsFile(const QString& winPath, std::span<QString> table, int count)
{
    if (!plat::fs::FileExists(winPath)) return false;
    const QStringList lines = plat::fs::readQuotedLines(winPath);
    const int items = itemsOf(table, count);
    for (int n = 1; n <= items; ++n) table[size_t(n)] = n <= lines.size() ? lines[n - 1] : QString();
    return true;
}

bool writeSettingsFile(const QString& winPath, std::span<const QString> table, int count)
{
    const int items = itemsOf(table, count);
    QStringList lines;
    lines.reserve(items);
    for (int n = 1; n <= items; ++n) lines << table[size_t(n)];
    return plat::fs::writeQuotedLines(winPath, lines);
}

}  // namespace plovane
