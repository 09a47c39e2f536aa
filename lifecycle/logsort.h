// The log tables put into date-and-time order, and the log file rewritten whole from the log table.
#pragma once

#include "store/plovane.h"

namespace plovane::lifecycle {

// A record a save brings into the rewrite: the bytes for the row that was row `row` before the
// sort; `at` is set to the row it then is.
struct FileRecord {
    int row = 0;
    QByteArray bytes;
    int at = 0;
};

// Orders rows 1 to iRECCNT of both log tables by date, time and list number (oldest first,
// letter case ignored, equal keys keeping their order) and renumbers them: list number
// "00000#" and record number " k". HDISK then writes the log file from the table when rows
// moved, when a saved record is given (written as its bytes, in the same replace), or whenever
// the backup window's sort button reads " 記 録 " (its rewrite option), so the file never lies
// in another order than the tables. sEND holds the count. A refused rewrite puts the tables,
// the lists and the record numbers back in the file's order and is told (by the caller when a
// saved record was given): false then.
bool F15SC(Plovane& P, int& sEND, FileRecord* saved = nullptr);

// Rewrites records 1 to sEND (a count, as a number text) of sKORU's log file from rows 1 to
// sEND of the log table, after finding the folders again by the install marker. A row that reads
// as a record of the file (wherever the sort moved it) is written as that record's own bytes, so
// only rows that changed are rebuilt. The file is cut to the count's records. It is replaced
// whole or not at all; a failure is reported and leaves it as it was. False then.
bool HDISK(Plovane& P, const QString& sEND, const QString& sKORU);

}  // namespace plovane::lifecycle
