// The contact editor's date-and-time sort F15SC and whole-file rewrite HDISK: the order and the
// rewrite (store/logsort) run over the list window's log tables, the lists and the open editor
// kept on the records they named, the backup window's rewrite option heeded.
#include "editor/form15.h"
#include "editor/form26.h"

#include "lifecycle/form18.h"
#include "lists/window/form8.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "platform/ui/hourglass.h"
#include "store/folders.h"
#include "store/items.h"
#include "store/logsort.h"
#include "store/logtables.h"

#include <algorithm>
#include <vector>

namespace plovane {

using namespace plat::text;

namespace {

bool rewriteArmed(Plovane& P)
{
    const auto* window = static_cast<const Form18*>(P.loadedForm(QString::fromUtf8(Form18::kName)));
    return window && window->Command4.Caption() == u" 記 録 ";
}

// HDISK, trying for row k first the stored record it was read from (origin[k], when given); row
// saved.at is written as saved.bytes.
bool rewriteLog(Plovane& P, const QString& sEND, const QString& sKORU, const std::vector<int>& origin,
                const FileRecord& saved = {})
{
    Module1& M = P.module1;
    ui::Hourglass busy(P);
    const QString bits = findLayout(MarkerSearch::Install);
    if (applyLayout(M, bits)) M.sQSLI[kBits] = bits;
    M.sQSLIFILE = prefixedName(sKORU, QString::fromUtf16(kStationIniBase));
    M.sQSLDFILE = prefixedName(sKORU, QString::fromUtf16(kLogDatBase));
    M.iRECCNT = CInt(Val(sEND));
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const int n = std::clamp(M.iRECCNT, 0, std::max(log.Rows() - 1, 0));

    const QString path = M.sQSLDFILE.isEmpty() ? QString() : M.sAPPDIR + M.sQSLDFILE;
    if (n > 0) copyRowToWork(log, n, M.sREC);
    if (rewriteLogFile(path, log, n, origin, saved)) return true;
    // A save that brought its record tells its own failure: nothing of it was saved.
    if (saved.at > 0) return false;
    P.MsgBox(QStringLiteral("ログファイル %1 を書き換えられません。ファイルは元のままです　Yes（OK) ").arg(path),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ Hdisk保存"));
    return false;
}

// The listed rows and the record open in the contact editor keep naming the same contacts
// after the sort moved them: a pick or a save by an old number would reach another contact.
void followMovedRecords(Plovane& P, const std::vector<int>& newNumber)
{
    Module1& M = P.module1;
    const int n = int(newNumber.size()) - 1;
    const auto moved = [&](int recno) { return recno >= 1 && recno <= n ? newNumber[size_t(recno)] : recno; };
    ui::FlexGrid& list = P.form<Form8>().MSHFlexGrid1;
    const bool numberedByRecord = list.TextMatrix(0, QslCol::LISTNO) == u"RecdNo";
    for (int r = 1; r < list.Rows(); ++r) {
        const int old = recnoOfCell(list.TextMatrix(r, QslCol::RECNO));
        if (old < 1 || old > n) continue;
        list.setTextMatrix(r, QslCol::RECNO, blankNumber(moved(old)));
        if (numberedByRecord) list.setTextMatrix(r, QslCol::LISTNO, sixDigits(moved(old)));
    }
    if (auto* editor = static_cast<Form15*>(P.loadedForm(QString::fromUtf8(Form15::kName)))) {
        if (editor->loaded.recno > 0) {
            editor->loaded.recno = moved(editor->loaded.recno);
            editor->showHeader();
        }
        // The record shown before a new contact was started, shown again when the add is abandoned.
        editor->recnoBeforeAdd = moved(editor->recnoBeforeAdd);
    }
    // The pop-up editor beside it (the sort window's own sort runs while it is open) saves the
    // record it loaded: by its old number that would be another contact's.
    if (auto* popup = static_cast<Form26*>(P.loadedForm(QString::fromUtf8(Form26::kName))); popup && popup->loaded.recno > 0) {
        const int old = popup->loaded.recno;
        popup->loaded.recno = moved(old);
        const QString tail = sixDigits(old) + QLatin1Char(' ');
        const QString caption = popup->Frame1.Caption();
        if (caption.endsWith(tail)) popup->Frame1.setCaption(caption.left(caption.size() - tail.size()) + sixDigits(moved(old)) + QLatin1Char(' '));
    }
    M.iRECNO = moved(M.iRECNO);
    if (recnoOfCell(M.sPKREC) > 0) M.sPKREC = QString::number(moved(recnoOfCell(M.sPKREC)));
    if (recnoOfCell(M.sCELL21) > 0) M.sCELL21 = blankNumber(moved(recnoOfCell(M.sCELL21)));
}

}  // namespace

bool Form15::F15SC(Plovane& P, int& sEND, FileRecord* saved)
{
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& log = lists.MSHFlexGrid2;
    ui::FlexGrid& copy = lists.MSHFlexGrid3;
    const int n = std::clamp(M.iRECCNT, 0, std::max(log.Rows() - 1, 0));
    // origin[k] is the row that row k was before the sort, newNumber[j] where row j went.
    const std::vector<int> origin = timeOrder(log, n);
    std::vector<int> newNumber(size_t(n) + 1);
    bool ordered = true;
    for (int k = 1; k <= n; ++k) {
        newNumber[size_t(origin[size_t(k)])] = k;
        ordered = ordered && origin[size_t(k)] == k;
    }
    // The rows go where timeOrder found them, as the grid's own stable sort on the same keys and
    // rule would put them.
    putRowsInOrder(log, copy, n, ordered ? nullptr : &origin);
    if (!ordered) {
        followMovedRecords(P, newNumber);
        // The marked records' numbers moved with them (a save counts them once it is written).
        if (!saved) countDeleteMarks(log, n, M.sQSLI);
        lists.showMarkedRecords();
    }

    // Rows that moved are written out even without the rewrite option: the saves address the
    // file by the tables' record numbers, so a file left in the old order would take one
    // contact's save over another contact's record.
    if (saved && saved->row >= 1 && saved->row <= n) saved->at = newNumber[size_t(saved->row)];
    if (ordered && !rewriteArmed(P) && !saved) return true;
    M.iRECCNT = sEND;
    M.sOWNCALL = TrimWide(M.sQSLI[kOwnCall]);
    if (rewriteLog(P, QString::number(M.iRECCNT), M.sOWNCALL, origin, saved ? *saved : FileRecord{})) return true;
    // Refused (and told): the file keeps its order, so the tables, the lists and the record
    // numbers go back to it; a later save by number then reaches the contact the file holds
    // there. Cells changed in memory only (a bulk rewrite) stay changed.
    if (!ordered) {
        putRowsInOrder(log, copy, n, &newNumber);
        followMovedRecords(P, origin);
        if (!saved) countDeleteMarks(log, n, M.sQSLI);
        lists.showMarkedRecords();
    }
    if (saved) saved->at = saved->row;
    return false;
}

bool Form15::HDISK(Plovane& P, const QString& sEND, const QString& sKORU) { return rewriteLog(P, sEND, sKORU, {}); }

}  // namespace plovane
