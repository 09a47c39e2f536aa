// Fixed-length record files: whole records in and out by number, zero fill past the end.
#include "platform/fs/recordfile.h"

#include "platform/fs/drives.h"

namespace plat::fs {

RecordFile::RecordFile(const QString& winPath, int recordLength)
    : recordLength_(recordLength)
{
    const QString host = hostPath(winPath);
    if (host.isEmpty() || recordLength <= 0 || fullPath(winPath).endsWith(u'\\'))
        return;
    file_.setFileName(host);
    // Unbuffered: each write reaches the file at once, as the program expects of a record put.
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);  // a read-only file still reads
}

RecordFile::~RecordFile()
{
    close();
}

bool RecordFile::isOpen() const
{
    return file_.isOpen();
}

int RecordFile::recordLength() const
{
    return recordLength_;
}

qint64 RecordFile::offsetOf(int recno) const
{
    return qint64(recno - 1) * recordLength_;
}

QByteArray RecordFile::read(int recno, bool* whole)
{
    QByteArray record(recordLength_ > 0 ? recordLength_ : 0, '\0');
    bool complete = isOpen() && recno >= 1 && recno <= recordCount() && file_.seek(offsetOf(recno))
                    && file_.read(record.data(), record.size()) == record.size();
    if (!complete)
        record.fill('\0');
    if (whole)
        *whole = complete;
    return record;
}

bool RecordFile::write(int recno, const QByteArray& record)
{
    if (!file_.isWritable() || recno < 1 || record.size() != recordLength_)
        return false;
    const qint64 offset = offsetOf(recno);
    const qint64 size = file_.size();
    if (offset > size && !fillWithZeros(size, offset))
        return false;
    return file_.seek(offset) && file_.write(record) == record.size();
}

bool RecordFile::fillWithZeros(qint64 from, qint64 to)
{
    // Explicit zeros: what a seek past the end leaves behind is not defined everywhere.
    const QByteArray zeros(qMin<qint64>(to - from, 1 << 16), '\0');
    if (!file_.seek(from))
        return false;
    for (qint64 at = from; at < to; at += zeros.size()) {
        const qint64 chunk = qMin<qint64>(to - at, zeros.size());
        if (file_.write(zeros.constData(), chunk) != chunk)
            return false;
    }
    return true;
}

int RecordFile::recordCount() const
{
    return isOpen() ? int(file_.size() / recordLength_) : 0;
}

bool RecordFile::truncate(int records)
{
    const qint64 newSize = qint64(records) * recordLength_;
    if (!file_.isWritable() || records < 0 || newSize > file_.size())
        return false;
    return file_.resize(newSize);
}

void RecordFile::close()
{
    if (file_.isOpen())
        file_.close();
}

}  // namespace plat::fs
