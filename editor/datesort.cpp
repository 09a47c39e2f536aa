// The editor's "DT/Sot": the whole log put into date-and-time order (the log file rewritten with
// it when rows move) and the sort window opened beside the editor to confirm it or to cancel.
#include "editor/form15.h"
#include "editor/colours.h"
#include "editor/editorfiles.h"
#include "store/items.h"
#include "lifecycle/form18.h"
#include "platform/ui/hourglass.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"

namespace plovane {

using namespace plat::text;
using namespace editor;

void Form15::Command16_Click() {
    ui::Hourglass busy(P);
    Form8& lists = P.form<Form8>();
    Form10& bar = P.form<Form10>();
    // A sort confirmed once stands: the button and the list's year controls are switched off.
    if (M.sSORTST == u"SOT") {
        Command16.setEnabled(false);
        lists.Label2.setForeColor(kBlue);
        lists.VScroll1.setEnabled(false);
        lists.Show();
        return;
    }
    const bool wholeLog = M.sSORTST == u"OFF";
    if (wholeLog) {
        M.iLSTFROM = 1;
        M.iLSTTO = M.iRECCNT;
    }
    lists.VScroll1.setEnabled(!wholeLog);
    lists.Label2.setEnabled(!wholeLog);

    Form18& window = P.form<Form18>();
    window.setUpForSort(Top(), Left());
    window.Show();
    window.Command4.SetFocus();
    // The count is the tables' own: a settings item that says otherwise must not make the sort
    // leave rows out, nor the rewrite cut the file short.
    int count = M.iRECCNT;
    // The sort renumbers the listed rows with their contacts; the list then shows again what its
    // range labels say. A refused sort leaves the list as it was.
    const ListedBefore listed = listedBefore(P);
    if (F15SC(P, count)) {
        relistAfterSort(P, listed, loaded.recno);
        // Row 1 holds the oldest contact only once the sort stands: the year the lists show from.
        M.sQSLI[kOldestYear] = Left(TrimWide(lists.MSHFlexGrid2.TextMatrix(1, QslCol::DATE)), 4);
    }
    bar.Command6.setEnabled(true);
    lists.Show();
}

}  // namespace plovane
