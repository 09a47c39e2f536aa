// The log file: contact records of 203 bytes read and written by 1-based record number.
#pragma once

#include "store/qslrec.h"

#include <QString>

namespace plovane {

// Every call opens the file, does its one record, and closes it again: no handle outlives a
// handler, so the other program or a copy of the file never meets an open log.
class LogFile {
public:
    explicit LogFile(QString winPath);

    const QString& path() const { return path_; }

    // Record n; a record that does not lie whole in the file (past the end, a cut-off tail,
    // a missing file) reads as empty fields with *whole = false. Reading never creates the file.
    QslRec read(int recno, bool* whole = nullptr) const;

    // Writes record n (count + 1 appends). False when the file cannot be opened or written.
    bool write(int recno, const QslRec& rec) const;

    // Whole records in the file; a cut-off last record is not counted. 0 for a missing file.
    int count() const;

private:
    QString path_;
};

}  // namespace plovane
