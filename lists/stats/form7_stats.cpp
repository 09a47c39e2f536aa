// The detailed list's "QSL On/Off": the received-card statistics counted from the detailed list.
#include "lists/detail/form7.h"
#include "lists/stats/qslcount.h"

namespace plovane {

void Form7::wireStatistics()
{
    Command3.onMouseDown = [this](int b, int s, double x, double y) { Command3_MouseDown(b, s, x, y); };
    Command3.onMouseMove = [this](int b, int s, double x, double y) { Command3_MouseMove(b, s, x, y); };
}

// Any mouse button counts (the button has no click handler): the table opens above the list, or
// closes when it is on screen.
void Form7::Command3_MouseDown(int, int, double, double) { runQslStatistics(P, StatsRun::DetailedList); }

void Form7::Command3_MouseMove(int, int, double, double) { unloadNotice(); }

}  // namespace plovane
