// The list mode's "END" buttons, "PEINT" (the paint program for a screen capture) and "QSL 受"
// (the received-card statistics beside the bar).
#include "lifecycle/exit.h"
#include "lists/stats/qslcount.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "lists/window/listmode.h"
#include "mainwin/card/paint.h"

#include "platform/text/vbnumber.h"

namespace plovane {

using namespace listmode;

void Form8::Command5_Click() { lifecycle::runExit(P, lifecycle::ExitButton::ListWindow); }

void Form10::Command9_Click() { lifecycle::runExit(P, lifecycle::ExitButton::ListBar); }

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
