// Whole reads and writes of the settings files over the platform's quoted-line text files.
#include "store/settings.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/fs/textfiles.h"
#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/items.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <array>

namespace plovane {

namespace {

int itemsOf(std::span<const QString> table, int count)
{
    return std::clamp(count, 0, int(table.size()) - 1);
}

// Items whose bytes are no valid CP932 (a damaged file, another program's bytes) read as a text
// that would be written back as other bytes. Their bytes are kept here by the text they read as,
// so writing an item unchanged (to its own file or to a copy) gives back the bytes it was read
// from. An item the user changed is a new text and is written as such.
class KeptBytes {
public:
    void keep(const QString& text, const QByteArray& bytes)
    {
        QMutexLocker lock(&mutex_);
        bytes_.insert(text, bytes);
    }
    bool find(const QString& text, QByteArray& bytes) const
    {
        QMutexLocker lock(&mutex_);
        const auto it = bytes_.constFind(text);
        if (it == bytes_.constEnd()) return false;
        bytes = it.value();
        return true;
    }
    bool empty() const
    {
        QMutexLocker lock(&mutex_);
        return bytes_.isEmpty();
    }

private:
    mutable QMutex mutex_;
    QHash<QString, QByteArray> bytes_;
};

KeptBytes& keptBytes()
{
    static KeptBytes kept;
    return kept;
}

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t';
}

// The bytes of each line's item, split as the quoted-line reader splits the decoded text: CR,
// LF and the double quote are never part of a double-byte character in CP932, so the same
// places split the bytes.
QList<QByteArray> rawItems(const QByteArray& bytes)
{
    QList<QByteArray> items;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const QByteArray line = bytes.mid(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        const qsizetype first = line.indexOf('"'), last = line.lastIndexOf('"');
        if (first < 0) {
            qsizetype from = 0, to = line.size();
            while (from < to && isBlankByte(line[from])) ++from;
            while (to > from && isBlankByte(line[to - 1])) --to;
            items.append(line.mid(from, to - from));
        } else {
            items.append(first == last ? line.mid(first + 1) : line.mid(first + 1, last - first - 1));
        }
    }
    return items;
}

void keepInvalidItems(const QString& winPath, const QStringList& texts)
{
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> raw = rawItems(file.readAll());
    if (raw.size() != texts.size()) return;
    for (qsizetype n = 0; n < raw.size(); ++n)
        if (plat::text::toCp932(texts[n]) != raw[n]) keptBytes().keep(texts[n], raw[n]);
}

}  // namespace

bool readSettingsFile(const QString& winPath, std::span<QString> table, int count)
{
    if (!plat::fs::FileExists(winPath)) return false;
    const QStringList lines = plat::fs::readQuotedLines(winPath);
    keepInvalidItems(winPath, lines);
    const int items = itemsOf(table, count);
    for (int n = 1; n <= items; ++n) table[size_t(n)] = n <= lines.size() ? lines[n - 1] : QString();
    return true;
}

int stationCallItem(const QString& winPath)
{
    const QString name = winPath.mid(winPath.lastIndexOf(u'\\') + 1);
    if (name == QStringView(kQslsetIni)) return kPrefix;
    if (name.endsWith(QStringView(kStationIniBase))) return kOwnCall;
    return 0;
}

bool namesStation(std::span<const QString> table, int callItem)
{
    return size_t(callItem) < table.size() && !plat::text::TrimWide(table[size_t(callItem)]).isEmpty();
}

bool writeSettingsFile(const QString& winPath, std::span<const QString> table, int count)
{
    const int items = itemsOf(table, count);
    const int callItem = stationCallItem(winPath);
    if (callItem > 0 && items >= callItem && !namesStation(table, callItem)) return false;
    QStringList lines;
    lines.reserve(items);
    for (int n = 1; n <= items; ++n) lines << table[size_t(n)];
    if (keptBytes().empty()) return plat::fs::writeQuotedLines(winPath, lines);
    // As the quoted-line writer writes them, with kept bytes in place of their texts.
    QByteArray bytes;
    for (const QString& line : lines) {
        QByteArray item;
        if (!keptBytes().find(line, item)) item = plat::text::toCp932(QString(line).replace(u'\r', u' ').replace(u'\n', u' '));
        bytes += '"' + item + "\"\r\n";
    }
    return plat::fs::writeFileAtomic(winPath, bytes);
}

bool settingsItemLineCut(const QString& line)
{
    // Every writer here closes each item with its quote; the reader takes a line without quotes
    // as its text, so such a line stands for its item whole.
    const QString item = line.trimmed();
    return item.startsWith(u'"') && (item.count(u'"') < 2 || !item.endsWith(u'"'));
}

int wholeSettingsLines(const QString& winPath, int count)
{
    const QStringList lines = plat::fs::readTextLines(winPath);
    if (lines.size() < count) return int(lines.size());
    return settingsItemLineCut(lines[count - 1]) ? count - 1 : count;
}

bool changeSettingsItem(const QString& winPath, int count, int item, const QString& text)
{
    std::array<QString, kStationItems + 1> items;
    if (item < 1 || item > count || wholeSettingsLines(winPath, count) < count || !readSettingsFile(winPath, items, count))
        return false;
    items[size_t(item)] = text;
    return writeSettingsFile(winPath, items, count);
}

bool readSettingsFileUnlessHeld(const QString& winPath, std::span<QString> table, int count, int callItem)
{
    if (namesStation(table, callItem)) return true;
    return readSettingsFile(winPath, table, count);
}

QString settingsFilesNotWrittenLead(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) names << path.mid(path.lastIndexOf(u'\\') + 1);
    return QStringLiteral("設定ファイル ") + names.join(QStringLiteral("、")) +
           QStringLiteral(" に書き込めませんでした。\rディスクの空きとフォルダに書き込めるかを確かめて下さい。\r");
}

QString settingsFilesNotWrittenText(const QStringList& paths)
{
    return settingsFilesNotWrittenLead(paths) + QStringLiteral("設定は、次に設定ファイルを保存するときに書き込まれます。");
}

}  // namespace plovane
