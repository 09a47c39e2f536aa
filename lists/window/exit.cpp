// The list bar's "PEINT" (the paint program for a screen capture) and "QSL 受" (the received-card
// statistics beside the bar). Its "END" buttons run the exit (lifecycle/exit.cpp).
#include "lists/stats/qslcount.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "store/outsideprograms.h"

#include "platform/text/vbnumber.h"

namespace plovane {

using namespace listmode;

// Paint is started only when it is found, and the user is told when it is not; the capture
// itself is the user's.
void Form10::Command7_Click()
{
    closeWindows(P, {"Form9"});
    const QString path = plat::text::Val(M.sBITS) == 64 ? M.sSYSDIR + QStringLiteral("mspaint.exe")
                                                        : QStringLiteral("c:\\windows\\system32\\mspaint.exe");
    startPaintProgram(P, {path});
}

void Form10::Command3_MouseDown(int, int, double, double) { runQslStatistics(P, StatsRun::ListBar); }

}  // namespace plovane
