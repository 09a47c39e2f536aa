// The log file looked over as a whole before the start takes it: the records it holds against the
// count the station file keeps, and records that hold no contact at all.
#pragma once

#include <QString>
#include <QStringList>

namespace plovane {

struct LogCheck {
    qint64 bytes = 0;        // the file's size
    int whole = 0;           // whole records
    bool cutOffTail = false; // bytes of a last record cut off after them
    int unreadable = 0;      // records holding a control byte (0 included), which no writer stores (fields are
                             // CP932 text padded with blanks)
    int firstUnreadable = 0; // the number of the first of them (0: none)
    bool allZero = false;    // every byte of the file is 0, as some file systems leave a file after a crash
    bool converted = false;  // every record carries the converter's card number: the export's contacts,
                             // which no settings file counts until the next start has loaded them
};

// Reads the log once. A missing file reads as no bytes.
LogCheck checkLog(const QString& winPath);

// What is wrong with a log whose station file counts `counted` contacts, one line for the user
// each (Japanese, naming the file): records that hold no contact, fewer records than counted
// (a cut-off last record counts as the one it was; a converted log is not compared). Empty when nothing is; a log without a
// single whole record is told apart by the caller (emptyButCounted).
QStringList logDamage(const QString& winPath, const LogCheck& log, int counted);

// No whole record while the station file counts contacts: the log was lost, not begun.
inline bool emptyButCounted(const LogCheck& log, int counted) { return log.whole == 0 && counted > 0; }

}  // namespace plovane
