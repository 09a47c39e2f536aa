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
#include <QHash>
#include <QList>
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

// The log file's records as they stand before a rewrite. A row that says nothing other than a
// stored record says is written as that record's own bytes, so the rewrite never changes the
// form another writer (the converter, an older version) gave a record it does not change: a
// time's zone letter, a report's spacing, a field's alignment.
class StoredRecords {
public:
    explicit StoredRecords(const QString& winPath)
    {
        QFile file(plat::fs::hostPath(winPath));
        if (file.open(QIODevice::ReadOnly)) bytes_ = file.readAll();
        count_ = int(bytes_.size() / kQslRecLength);
        used_.assign(size_t(count_) + 1, false);
    }

    // The bytes to write for row k of the table: a stored record that reads as the row (the
    // record k itself first, for a rewrite that moved nothing), else the row's own record.
    QByteArray recordFor(int k, const QslRow& row)
    {
        const QByteArray rebuilt = encodeQslRec(recordFromRow(row));
        if (k <= count_ && !used_[size_t(k)] && (record(k) == rebuilt || canonical(k) == rebuilt)) return take(k);
        if (!indexed_) index();
        const auto it = byMeaning_.find(rebuilt);
        if (it != byMeaning_.end())
            for (int n : it.value())
                if (!used_[size_t(n)]) return take(n);
        return rebuilt;
    }

    // The bytes after the first `records` records (later records, a cut-off tail), kept as they are.
    QByteArray tailAfter(int records) const
    {
        const qsizetype from = qsizetype(records) * kQslRecLength;
        return bytes_.size() > from ? bytes_.mid(from) : QByteArray();
    }

private:
    QByteArray record(int n) const { return bytes_.mid(qsizetype(n - 1) * kQslRecLength, kQslRecLength); }
    // What the rewrite makes of record n's row.
    QByteArray canonical(int n) const { return encodeQslRec(recordFromRow(rowFromRecord(decodeQslRec(record(n)), n))); }
    QByteArray take(int n)
    {
        used_[size_t(n)] = true;
        return record(n);
    }
    void index()
    {
        indexed_ = true;
        for (int n = 1; n <= count_; ++n) byMeaning_[canonical(n)].push_back(n);
    }

    QByteArray bytes_;
    int count_ = 0;
    std::vector<bool> used_;
    bool indexed_ = false;
    QHash<QByteArray, QList<int>> byMeaning_;
};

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

    const QString path = M.sQSLDFILE.isEmpty() ? QString() : M.sAPPDIR + M.sQSLDFILE;
    StoredRecords stored(path);
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * kQslRecLength);
    for (int k = 1; k <= n; ++k) bytes += stored.recordFor(k, tableRow(log, k));
    if (n > 0) copyRowToWork(log, n, M.sREC);
    if (!path.isEmpty() && plat::fs::writeFileAtomic(path, bytes + stored.tailAfter(n))) return true;
    P.MsgBox(QStringLiteral("ログファイル %1 を書き換えられません。ファイルは元のままです　Yes（OK) ").arg(path),
             ui::vbOKOnly + ui::vbExclamation + ui::vbMsgBoxSetForeground, QStringLiteral(" ★ Hdisk保存"));
    return false;
}

}  // namespace plovane::lifecycle
