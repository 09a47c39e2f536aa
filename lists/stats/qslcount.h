// The received-card count by band and mode, run from the list bar or from the detailed list.
#pragma once

#include "store/plovane.h"

namespace plovane {

enum class StatsRun {
    ListBar,       // "QSL 受" on the list bar: the main window closes, settings as held
    DetailedList,  // "QSL On/Off" on the detailed list: station settings read again from the file
};

// One press of a statistics button: closes the table when it is on screen; otherwise counts
// the log file's received cards (first flag letter "U") by the station's band items 70 to 79
// and mode items 80 to 86, sizes and fills the table window Form9 and shows it beside the
// list that asked. A log file that is not there is reported and nothing is shown.
void runQslStatistics(Plovane& P, StatsRun run);

}  // namespace plovane
