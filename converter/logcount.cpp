// The converted log and the count its station file keeps of it, written in an order a kill leaves
// whole: the count never stands above the records the log holds.
#include "converter/form1.h"

#include "store/itemnumber.h"
#include "store/items.h"
#include "store/logtables.h"
#include "store/settings.h"

#include <array>

namespace brondaxel {

// The main program's start and every copy of the log compare the log with its station file's
// count, so the station file counts the converted contacts. A smaller count is written before the
// log (and put back when the log cannot be written), a larger one after it: at every moment the log
// holds at least as many records as counted. A larger count that cannot be written leaves the old
// one below the log, which the start takes and counts anew, so the conversion stands.
bool Form1::writeCountedLog(const QString& logBak, const QString& stationBak, const QByteArray& log)
{
    std::array<QString, plovane::kStationItems + 1> station;
    if (!plovane::readSettingsFile(stationBak, station, plovane::kStationItems)) return false;
    const QString before = station[plovane::kRecordCount];
    const int count = int(log.size() / plovane::kQslRecLength);
    const bool fewer = plovane::recordNumberItem(before) > count;
    const auto writeCount = [&](const QString& item) {
        station[plovane::kRecordCount] = item;
        return plovane::writeSettingsFile(stationBak, station, plovane::kStationItems);
    };
    if (fewer && !writeCount(plovane::blankNumber(count))) return false;
    if (!writeLog(logBak, log)) {
        if (fewer) writeCount(before);
        return false;
    }
    if (!fewer) writeCount(plovane::blankNumber(count));
    return true;
}

}  // namespace brondaxel
