// The station's band and mode lists as the pickers offer them, and the whole station file read and
// write that the lists' handlers use.
#include "mainwin/entry/bandlists.h"

#include "platform/text/cp932.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/settings.h"

#include <array>

namespace plovane {

using plat::text::Space;
using plat::text::TrimWide;

QString pickerEntry(const QString& item, int width, QString QslRec::*field)
{
    const QString t = storedForm(item, field);
    return Space(width - int(t.size())) + t;
}

QStringList pickerEntries(const Module1& m, int first, int last, int width, QString QslRec::*field)
{
    QStringList entries;
    for (int n = first; n <= last; ++n) {
        const QString& item = m.sQSLI[size_t(n)];
        if (TrimWide(item).isEmpty()) break;
        entries << pickerEntry(item, width, field);
    }
    return entries;
}

QString tooLongEntryText(QString QslRec::*field)
{
    const int width = qslField(field).width;
    if (field == &QslRec::MODE)
        return QStringLiteral("モードは記録に %1 文字までしか残りません（RTTY は RTT になります）。%1 文字以内にしてください。登録していません。").arg(width);
    return QStringLiteral("バンド（MHz）は記録に %1 文字までしか残りません。%1 文字以内にしてください。登録していません。").arg(width);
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

QString stationWriteFailedText() { return QStringLiteral("設定ファイルに書き込めませんでした。バンドとモードの一覧は変えていません。"); }
QString listsWindowTitle() { return QStringLiteral("MHz / Mode 登録"); }

}  // namespace plovane
