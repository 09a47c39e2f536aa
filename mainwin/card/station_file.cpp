// The whole rewrite of the station settings file from the in-memory station items.
#include "mainwin/card/station_file.h"

#include "store/folders.h"
#include "store/settings.h"

namespace plovane {

bool rewriteStationFile(const Module1& m)
{
    const QString path = stationFilePath(m);
    if (path.isEmpty()) return false;
    return writeSettingsFile(path, m.sQSLI, kStationItems);
}

bool storeStationItems(Plovane& P, const StationItems& before)
{
    Module1& m = P.module1;
    if (rewriteStationFile(m)) return true;
    const QString file = m.sOWNCALL + QStringLiteral("QSLI.ini");
    m.sQSLI = before;
    P.MsgBox(QStringLiteral("局設定ファイル（") + file + QStringLiteral("）に書き込めませんでした。\r変更は保存されていません。"),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral("設定保存"));
    return false;
}

}  // namespace plovane
