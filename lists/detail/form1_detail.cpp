// "詳細 List" of the main window's bottom row: any mouse button opens the detailed list afresh.
#include "mainwin/entry/form12.h"
#include "lists/detail/opening.h"
#include "mainwin/form1.h"
#include "store/logtables.h"

namespace plovane {

void Form1::wireDetailList()
{
    Command28.onMouseDown = [this](int Button, int Shift, double X, double Y) { Command28_MouseDown(Button, Shift, X, Y); };
}

void Form1::Command28_MouseDown(int Button, int Shift, double X, double Y)
{
    // The list opens on another record and closes the lists window: a correction offered for the
    // card, or lists typed and not stored, are not dropped without a word, and the correction is
    // not left offered for a record the list only shows. A log too short for the list opens
    // nothing, so nothing is asked and the card keeps its correction.
    if (detail::Opening::opens(M)) {
        if (!closeListsWindowAsking(P)) return;
        if (!mayLeaveCorrection(QStringLiteral("詳細 List を開きますか"), QStringLiteral("詳細 List"))) return;
        withdrawCorrection();
    }
    detail::Opening(*this, P).run();
}

}  // namespace plovane
