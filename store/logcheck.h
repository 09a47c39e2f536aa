// The log file looked over as a whole before the start takes it: the records it holds against the
// count the station file keeps, and records that hold no contact at all.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace plovane {

struct LogCheck {
    qint64 bytes = 0;        // the file's size
    int whole = 0;           // whole records
    bool cutOffTail = false; // bytes of a last record cut off after them
    int unreadable = 0;      // records that hold no contact (recordFault)
    int firstUnreadable = 0; // the number of the first of them (0: none)
    int firstUnreadableField = -1;  // the first field of that record out of its form (kQslFields' index)
    bool allZero = false;    // every byte of the file is 0, as some file systems leave a file after a crash
    bool converted = false;  // every record carries the converter's card number
};

// A record holds a contact when the fields every writer fills have their form (the call, the card
// number, the date and the time text without control bytes, the status letters letters) and every
// field is text of the code page. Zero and other control
// bytes in the free fields pass: the original program leaves them in a band, power, name or memo.
// The index in kQslFields of the first field out of its form; -1 when the record is whole.
int recordFault(const char* record);
// The field's name for the user, as the messages name it.
QString fieldName(int field);

// Reads the log once. A missing file reads as no bytes.
LogCheck checkLog(const QString& winPath);

// The same check taken from the file's bytes as a reader passes them on, in blocks of any size,
// in order (a copy checks what it copies): checkLog is this over the file's blocks.
class LogChecker {
public:
    void take(QByteArrayView block);
    // What the bytes taken so far make, as checkLog finds it for a file of them.
    LogCheck result() const;

private:
    void takeRecords(const char* bytes, qint64 records);

    LogCheck log_;
    bool anyNonZero_ = false;
    bool otherCard_ = false;
    QByteArray partial_;  // the bytes of a record the last block cut
};

// What is wrong with a log whose station file counts `counted` contacts, one line for the user
// each (Japanese, naming the file): records that hold no contact, fewer records than counted
// (a cut-off last record counts as the one it was). Empty when nothing is; a log without a
// single whole record is told apart by the caller (holdsNoRecord).
QStringList logDamage(const QString& winPath, const LogCheck& log, int counted);

// No whole record: a log always holds one (an empty log its placeholder), so the file was lost or
// cut, not begun, whatever its station file counts. The start asks about it; no copy or move puts
// it over another file.
inline bool holdsNoRecord(const LogCheck& log) { return log.whole == 0; }

}  // namespace plovane
