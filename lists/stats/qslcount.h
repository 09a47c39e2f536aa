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

// After a write that can change what the table counts (a card received, a band or mode, a contact
// added or deleted): the table on screen counts the log file again where it stands. A table not
// shown is left alone; the next press counts afresh all the same.
void recountShownStatistics(Plovane& P);

}  // namespace plovane
