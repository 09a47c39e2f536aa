// The log file: contact records of 203 bytes read and written by 1-based record number.
#pragma once

#include "store/qslrec.h"

#include <QString>

namespace plovane {

// Every call opens the file, does its records, and closes it again: no handle outlives a
// handler, so the other program or a copy of the file never meets an open log.
class LogFile {
public:
    explicit LogFile(QString winPath);

    const QString& path() const { return path_; }

    // Record n; a record that does not lie whole in the file (past the end, a cut-off tail,
    // a missing file) reads as empty fields with *whole = false. Reading never creates the file.
    QslRec read(int recno, bool* whole = nullptr) const;

    // Records first to last in one open and one read of the file, for a pass over many records
    // (a page of the list, the whole log): their bytes in record order, kQslRecLength each, for
    // the caller to decode as far as it needs. Only records that lie whole in the file are given,
    // so the run ends early at the file's end or a cut-off tail; empty for a missing file.
    QByteArray readRecords(int first, int last) const;

    // Writes record n (count + 1 appends); a field left as read keeps its stored bytes. False when the file cannot be opened or written,
    // and for a number past count + 1: a gap is never filled. Stray bytes after the last whole
    // record are first kept in their side file (keepCutOffTail), never overwritten. A write that
    // fails part way (a full disk) leaves the file as it was: an append is cut back off, an
    // overwritten record gets its old bytes back.
    bool write(int recno, const QslRec& rec) const;

    // Whole records in the file; a cut-off last record is not counted. 0 for a missing file.
    int count() const;

    // Bytes after the last whole record: what a write cut short left behind. 0 for none.
    int strayBytes() const;

    // The stray bytes after the last whole record moved into a side file beside the log
    // (cutOffTailPath; a taken name gets a number), then the log shortened to its whole records.
    // The side file is written whole before the log is touched, so nothing is lost on any
    // failure. ok is false when either step failed; the log is then as it was.
    struct CutOffTail {
        bool ok = true;
        int bytes = 0;     // how many stray bytes there were (0: nothing to do)
        QString sidePath;  // the side file they are kept in
    };
    CutOffTail keepCutOffTail() const;

    // What the user is told about a cut-off tail that keepCutOffTail() handled: where its bytes
    // are kept, or that they could not be kept and the log was left as it was. "" when there
    // was none.
    QString cutOffTailMessage(const CutOffTail& kept) const;

private:
    QString path_;
};

// The side file of a log's cut-off tail: the log's path with ".cut" added, or with ".cut2",
// ".cut3" ... when that name is taken.
QString cutOffTailPath(const QString& logPath);

}  // namespace plovane
