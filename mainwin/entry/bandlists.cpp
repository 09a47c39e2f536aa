// The station's band and mode lists as the pickers offer them, and the whole station file read and
// write that the lists' handlers use.
#include "mainwin/entry/bandlists.h"

#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <array>

namespace plovane {

using plat::text::Space;
using plat::text::TrimWide;

QString pickerEntry(const QString& item, int width)
{
    const QString t = TrimWide(item);
    if (t.size() > width) return QString();
    return Space(width - int(t.size())) + t;
}

QStringList pickerEntries(const Module1& m, int first, int last, int width)
{
    QStringList entries;
    for (int n = first; n <= last; ++n) {
        const QString& item = m.sQSLI[size_t(n)];
        if (TrimWide(item).isEmpty()) break;
        entries << pickerEntry(item, width);
    }
    return entries;
}

namespace {
// No file is named after an own call that is not there yet: "QSLI.ini" alone belongs to no station.
QString stationFileOf(const Module1& m)
{
    return m.sOWNCALL.isEmpty() ? QString() : stationFilePath(m);
}
}  // namespace

bool writeStationItemsTrimmed(const Module1& m)
{
    const QString path = stationFileOf(m);
    if (path.isEmpty()) return false;
    std::array<QString, 201> items = m.sQSLI;
    for (QString& item : items) item = TrimWide(item);
    return writeSettingsFile(path, items, kStationItems);
}

QString stationWriteFailedText() { return QStringLiteral("設定ファイルに書き込めませんでした。"); }
QString listsWindowTitle() { return QStringLiteral("MHz / Mode 登録"); }

}  // namespace plovane
