// GET26: fills the pop-up record editor from one row of the log table and shows it.
#include "editor/form26.h"
#include "lists/window/form8.h"
#include "platform/text/vbformat.h"
#include "platform/text/vbstring.h"
#include "store/logtables.h"
#include "transfer/editorrecord.h"

namespace plovane {

using namespace plat::text;
using namespace transfer;

void Form8::GET26(int& iNO, int& iNA) {
    (void)iNA;
    ui::FlexGrid& log = MSHFlexGrid2;
    // A number that is no record of the table loads nothing.
    if (iNO < 1 || iNO > M.iRECCNT || iNO >= log.Rows()) return;
    Form26& w = P.form<Form26>();
    // The window's own record: a zone box re-shows the date and time of this row.
    beginLoad(P, w.loaded, iNO);
    const bool criteria = M.sKEYCALL != u"X" || M.sKEYJCC != u"X" || M.sKEYMHZ != u"X" || M.sKEYMODE != u"X" ||
                          M.sKEYCARD != u"X";
    if (!criteria) M.sSRCHST = QStringLiteral("XXXXX");
    const RecordControls c = recordControls(w);
    showCallAndName(c, M.sREC, criteria);
    // The caption ends in the number of the record loaded: its save writes that record.
    w.Frame1.setCaption(QStringLiteral("交信局 入力 / 訂正     RecdNo ") + sixDigits(iNO) + QLatin1Char(' '));
    showRestOfRecord(P, c, M.sREC, TrimWide(log.TextMatrix(iNO, QslCol::CARDNO)));
    // The pickers stand on the record's band and mode on every load, the first one included.
    placeRecordPickers(c, M, M.sREC[QslCol::MHZ], M.sREC[QslCol::MODE]);
    if (w.Visible()) w.Label3.setCaption(QStringLiteral("CardNo"));
    rememberShown(P, c, w.loaded, iNO);
    w.Show();
}

}  // namespace plovane
