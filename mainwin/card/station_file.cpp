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

}  // namespace plovane
