// The date-and-time sort of the log tables and the whole-file rewrite of the log.
#include "lifecycle/logsort.h"

#include "lifecycle/form18.h"
#include "lifecycle/hourglass.h"
#include "lifecycle/items.h"
#include "lifecycle/startup.h"
#include "lists/window/form8.h"
#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/text/vbnumber.h"
#include "platform/text/vbstring.h"
#include "store/folders.h"
#include "store/logtables.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace plovane::lifecycle {

using namespace plat::text;

namespace {

bool earlier(const QslRow& a, const QslRow& b)
{
    for (int col : {int(QslCol::DATE), int(QslCol::TIME), int(QslCol::LISTNO)}) {
        const int order = a[col].compare(b[col], Qt::CaseInsensitive);
        if (order != 0) return order < 0;
    }
    return false;
}

bool rewriteArmed(Plovane& P)
{
    const auto* window = static_cast<const Form18*>(P.loadedForm(QString::fromUtf8(Form18::kName)));
    return window && window->Command4.Caption() == u" 記 録 ";
}

// The bytes of the file after its first `records` records, kept by the rewrite.
QByteArray tailAfter(const QString& winPath, int records)
{
    QFile file(plat::fs::hostPath(winPath));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    const qint64 from = qint64(records) * kQslRecLength;
    if (file.size() <= from || !file.seek(from)) return QByteArray();
    return file.readAll();
}

}  // namespace

void F15SC(Plovane& P, int& sEND)
{
    Module1& M = P.module1;
    Form8& lists = P.form<Form8>();
    ui::FlexGrid& log = lists.MSHFlexGrid2;
    ui::FlexGrid& copy = lists.MSHFlexGrid3;
    const int n = std::clamp(M.iRECCNT, 0, std::max(log.Rows() - 1, 0));
    std::vector<QslRow> rows;
    rows.reserve(size_t(n));
    for (int k = 1; k <= n; ++k) rows.push_back(tableRow(log, k));
    const bool ordered = std::is_sorted(rows.begin(), rows.end(), earlier);
    if (!ordered) std::stable_sort(rows.begin(), rows.end(), earlier);

    log.setRedraw(false);
    copy.setRedraw(false);
    copy.setCols(kQslRowCells);
    copy.setRows(n + 2);
    for (int k = 1; k <= n; ++k) {
        QslRow& row = rows[size_t(k - 1)];
        row[QslCol::LISTNO] = sixDigits(k);
        row[QslCol::RECNO] = blankLed(k);
        setTableRow(copy, k, row);
        setTableRow(log, k, row);
    }
    copy.setRedraw(true);
    log.setRedraw(true);

    // Rows that moved are written out even without the rewrite option: the saves address the
    // file by the tables' record numbers, so a file left in the old order would take one
    // contact's save over another contact's record.
    if (ordered && !rewriteArmed(P)) return;
    M.iRECCNT = sEND;
    M.sOWNCALL = TrimWide(M.sQSLI[kOwnCall]);
    HDISK(P, QString::number(M.iRECCNT), M.sOWNCALL);
}

bool HDISK(Plovane& P, const QString& sEND, const QString& sKORU)
{
    Module1& M = P.module1;
    Hourglass busy(P);
    const QString bits = findLayout(MarkerSearch::Install);
    if (applyLayout(M, bits)) M.sQSLI[kBits] = bits;
    M.sQSLIFILE = prefixedName(sKORU, QString::fromUtf16(kStationIniBase));
    M.sQSLDFILE = prefixedName(sKORU, QString::fromUtf16(kLogDatBase));
    M.iRECCNT = CInt(Val(sEND));
    const ui::FlexGrid& log = P.form<Form8>().MSHFlexGrid2;
    const int n = std::clamp(M.iRECCNT, 0, std::max(log.Rows() - 1, 0));

    QByteArray bytes;
    bytes.reserve(qsizetype(n) * kQslRecLength);
    for (int k = 1; k <= n; ++k) bytes += encodeQslRec(recordFromRow(tableRow(log, k)));
    if (n > 0) copyRowToWork(log, n, M.sREC);
    const QString path = M.sQSLDFILE.isEmpty() ? QString() : M.sAPPDIR + M.sQSLDFILE;
    if (!path.isEmpty() && plat::fs::writeFileAtomic(path, bytes + tailAfter(path, n))) return true;
    P.MsgBox(QStringLiteral("ログファイル %1 を書き換えられません。ファイルは元のままです　Yes（OK) ").arg(path),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ Hdisk保存"));
    return false;
}

}  // namespace plovane::lifecycle
