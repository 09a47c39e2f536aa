// Record-by-number access to the log file over the platform's record files.
#include "store/logfile.h"

#include "platform/fs/drives.h"
#include "platform/fs/fileops.h"
#include "platform/fs/lookup.h"
#include "platform/fs/recordfile.h"

#include <QFile>
#include <algorithm>
#include <utility>

namespace plovane {

LogFile::LogFile(QString winPath) : path_(std::move(winPath)) {}

// Only a record the file holds in full is decoded; anything else comes back as default fields. The
// file's existence is checked first, so reading never opens, and so never creates, a missing log.
QslRec LogFile::read(int recno, bool* whole) const
{
    if (whole) *whole = false;
    if (!plat::fs::FileExists(path_)) return QslRec{};
    plat::fs::RecordFile file(path_, kQslRecLength);
    bool complete = false;
    const QByteArray bytes = file.read(recno, &complete);
    if (whole) *whole = complete;
    return complete ? decodeQslRec(bytes) : QslRec{};
}

// A first number below 1 is raised to 1. Worked case with 203-byte records, records 3 to 5 of a
// file of 4 records plus 50 stray bytes: from = 406, wanted = min(609, 862 − 406 = 456) = 456,
// rounded down to 406 bytes, i.e. records 3 and 4 only.
QByteArray LogFile::readRecords(int first, int last) const
{
    first = std::max(first, 1);
    if (last < first || !plat::fs::FileExists(path_)) return {};
    QFile file(plat::fs::hostPath(path_));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 from = qint64(first - 1) * kQslRecLength;
    const qint64 wanted = std::min(qint64(last - first + 1) * kQslRecLength, file.size() - from);
    if (wanted < kQslRecLength || !file.seek(from)) return {};
    QByteArray bytes(wanted / kQslRecLength * kQslRecLength, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += n;
    }
    // A read cut short keeps only the records that arrived whole.
    bytes.truncate(got / kQslRecLength * kQslRecLength);
    return bytes;
}

// A new file takes only record 1. An existing one takes any number up to count() + 1, and an
// append first moves stray bytes to their side file so the new record starts on a record boundary.
bool LogFile::write(int recno, const QslRec& rec) const
{
    if (recno < 1) return false;
    if (plat::fs::FileExists(path_)) {
        if (recno > count() + 1) return false;
        if (recno == count() + 1 && strayBytes() > 0 && !keepCutOffTail().ok) return false;
    } else if (recno != 1) {
        return false;
    }
    plat::fs::RecordFile file(path_, kQslRecLength);
    if (!file.isOpen()) return false;
    // The record count before writing is what a failed append is truncated back to.
    const int before = file.recordCount();
    bool whole = false;
    const QByteArray old = file.read(recno, &whole);
    QByteArray bytes = encodeQslRec(rec);
    // Only an overwrite of a whole record has old bytes to compare against; an append writes the
    // freshly encoded bytes.
    if (whole) {
        // A field whose text is the one read keeps the bytes it was read from, even bytes that
        // are no valid CP932 and would be written back as other bytes.
        const QslRec before = decodeQslRec(old);
        for (const QslField& f : kQslFields)
            if (rec.*f.member == before.*f.member) bytes.replace(f.offset, f.width, old.mid(f.offset, f.width));
    }
    // On a failed write the old record is written back, or the file is cut to its earlier record
    // count.
    if (file.write(recno, bytes)) return true;
    // Cut short: the file goes back to what it held.
    if (whole) file.write(recno, old);
    else file.truncate(before);
    return false;
}

int LogFile::count() const
{
    if (!plat::fs::FileExists(path_)) return 0;
    plat::fs::RecordFile file(path_, kQslRecLength);
    return file.recordCount();
}

// Example: a 450-byte file of 203-byte records holds 2 whole records and 44 stray bytes.
int LogFile::strayBytes() const
{
    const qint64 size = plat::fs::FileLen(path_);
    return size > 0 ? int(size % kQslRecLength) : 0;
}

// Steps run in order: read the tail, write the side file, then truncate. ok stays false from the
// first check on, and becomes true only when the truncation succeeds.
LogFile::CutOffTail LogFile::keepCutOffTail() const
{
    CutOffTail kept;
    kept.bytes = strayBytes();
    if (kept.bytes == 0) return kept;
    kept.ok = false;
    QFile file(plat::fs::hostPath(path_));
    if (!file.open(QIODevice::ReadOnly)) return kept;
    const qint64 whole = file.size() - kept.bytes;
    if (!file.seek(whole)) return kept;
    const QByteArray tail = file.readAll();
    file.close();
    // A tail read short of the counted stray bytes is not kept.
    if (tail.size() != kept.bytes) return kept;
    kept.sidePath = cutOffTailPath(path_);
    if (kept.sidePath.isEmpty() || !plat::fs::writeFileAtomic(kept.sidePath, tail)) return kept;
    plat::fs::RecordFile log(path_, kQslRecLength);
    kept.ok = log.truncate(int(whole / kQslRecLength));
    return kept;
}

// count() reopens the file, so the message gives the record count after the truncation.
QString LogFile::cutOffTailMessage(const CutOffTail& kept) const
{
    if (kept.bytes == 0) return {};
    if (!kept.ok)
        return QStringLiteral("ログファイル %1 の最後の記録が途中で切れています（%2 バイト）。"
                              "切れた部分を別のファイルに残せないため、ログは元のままです。")
            .arg(path_)
            .arg(kept.bytes);
    return QStringLiteral("ログファイル %1 の最後の記録が途中で切れていました（%2 バイト）。"
                          "切れた部分は %3 に残し、ログは %4 件の記録で続けます。")
        .arg(path_)
        .arg(kept.bytes)
        .arg(kept.sidePath)
        .arg(count());
}

// An empty log path gives an empty side path, which keepCutOffTail treats as a failure.
QString cutOffTailPath(const QString& logPath)
{
    if (logPath.isEmpty()) return {};
    QString path = logPath + QStringLiteral(".cut");
    for (int n = 2; plat::fs::FileExists(path); ++n) path = logPath + QStringLiteral(".cut%1").arg(n);
    return path;
}

}  // namespace plovane
