// Files of fixed-length records read and written by 1-based record number.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace plat::fs {

// A random-access file of records of recordLength bytes, no header: record n lies at byte
// (n - 1) * recordLength. Opening creates a missing file (its folder must exist). Every write
// goes to the file at once; close() (or destruction) closes it. The record codec (fields,
// CP932 text) lives with the callers; this class moves bytes only.
class RecordFile {
public:
    RecordFile(const QString& winPath, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // False when the file could not be opened or created (missing folder, refused path).
    bool isOpen() const;
    int recordLength() const;

    // Record recno. A record that does not lie whole in the file (past the end, a trailing
    // partial record, recno < 1, file not open) reads as recordLength zero bytes, with
    // *whole = false, the way reading past the end leaves an empty record; the bytes of a
    // partial record are not returned, so no half-written record is mistaken for data.
    QByteArray read(int recno, bool* whole = nullptr);

    // Writes record recno, which must be exactly recordLength bytes. Writing beyond the end
    // extends the file, filling any records in between with zero bytes. False on a wrong
    // length, recno < 1, or a failed write.
    bool write(int recno, const QByteArray& record);

    // The number of whole records; a trailing partial record is not counted.
    int recordCount() const;

    // Shortens the file to exactly `records` whole records (also dropping a partial tail).
    // False when that would lengthen the file or the file is not open.
    bool truncate(int records);

    void close();

private:
    qint64 offsetOf(int recno) const;
    bool fillWithZeros(qint64 from, qint64 to);

    QFile file_;
    int recordLength_;
};

}  // namespace plat::fs
