// PUTF26: writes the pop-up record editor as one record of the log file (over its record, or as a
// new record after the last) and keeps the log tables, the list and the settings files in step.
#include "editor/editorfiles.h"
#include "editor/form26.h"
#include "editor/colours.h"
#include "store/items.h"
#include "lists/stats/form9.h"
#include "lists/window/form10.h"
#include "lists/window/form8.h"
#include "platform/text/vbdate.h"
#include "platform/text/vbnumber.h"

#include <algorithm>
#include "store/modetags.h"
#include "transfer/editorrecord.h"

namespace plovane {

using namespace plat::text;
using namespace editor;
using namespace transfer;

bool Form8::PUTF26(int& iNO, int& iNA) {
    (void)iNA;
    Form26& w = P.form<Form26>();
    const RecordControls c = recordControls(w);
    SavedRecord saved;
    if (!readBoxesThatFit(P, c, w.loaded, iNO, CallBox::AsTyped, saved)) return false;
    // An add is the record after the last; a correction one of the records. The record count
    // follows an add, so that the tables, the lists and the next start see the new record.
    const bool adding = M.sMODE == tag::F15HK && iNO == M.iRECCNT + 1;
    if (iNO == 0 || (!adding && (iNO < 1 || iNO > M.iRECCNT))) {
        putItemsBack(P, saved);
        return false;
    }
    // The caller passes iRECNO itself, which the sort moves with the contact: an add's count is
    // the number the record was written as.
    const int recno = iNO;
    if (!adding && !settleCorrectedCardNumber(P, saved, iNO)) {
        putItemsBack(P, saved);
        return false;
    }
    const int at = storeRecord(P, saved, iNO, adding, M.sMODE == tag::F15);
    if (at == 0) return false;
    // The list window's stamp names an edit that was stored.
    Label10.setCaption(editStamp(P, QStringLiteral("編集時時 ")));
    M.sQSLI[kLastRecNo] = Str(at);
    w.Text3.setText(saved.row[QslCol::CARDNO]);
    w.Label1.setBackColor(kWhite);
    w.Label3.setBackColor(kWhite);
    if (adding) {
        // The list takes the new record unless it is held ("▲").
        if (Check1.Value() != ui::vbChecked && at == recno) {
            listNewest(P, std::max(1, CInt(Val(Label9.Caption()))), M.iRECCNT);
            // The range labels name the records now listed, the new one the last.
            showListedRange(P);
        }
        M.sQSLSET[kRecordTotal] = Str(recno);
        M.sQSLI[kRecordCount] = Str(recno);
        // The list bar's total counts the new contact, as after the contact editor's add.
        if (auto* bar = static_cast<Form10*>(P.loadedForm(QString::fromUtf8(Form10::kName)))) bar->showLogTotal(M.iRECCNT);
        M.sMODE2 = tag::F15;
        P.Unload(QStringLiteral("Form1"));
        w.Command3.setEnabled(false);
        w.Command1.setEnabled(true);
    }
    M.iRECNO = at;
    // A received box changed here changes the counts of a statistics table on screen.
    Form9::recountShown(P);
    // The record is stored: a settings file or copy not written is told in one box, not as a failure of the save.
    storeSettingsAndCopiesAfter(P, (adding ? QStringLiteral("追加（%1 番）") : QStringLiteral("訂正（%1 番）")).arg(at));
    return true;
}

}  // namespace plovane
