// HAMLOG's export "LogList.csv" read contact by contact, and one contact made into a log record.
#pragma once

#include "store/qslrec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace brondaxel {

// A contact of the export is fifteen items, counted across line ends: column k in element k - 1.
inline constexpr int kExportColumns = 15;
// HAMLOG writes one contact a line of sixteen items, the last after the fifteen columns.
inline constexpr int kHamlogLineItems = 16;
using ExportContact = std::array<QString, kExportColumns>;
// The line of the file (from 1) on which each item of a contact begins.
using ExportLines = std::array<int, kExportColumns>;

struct LogListRead {
    // Why the file cannot be read into contacts, naming the line; empty when it can.
    QString problem;
    // The SHA-1 of the file's bytes as read, to know the export again.
    QByteArray fingerprint;
};

// Reads the export line by line as CSV is written (RFC 4180): items are separated by commas,
// blanks before an item are skipped and an unquoted item loses its trailing blanks; a quoted item
// runs to its closing quote and a doubled quote inside it is one quote; lines of blanks are
// passed over. A line of 16 items is one contact, its sixteenth item set aside (HAMLOG's form); a
// line of 15, 30, 45 ... items is one contact for every 15; a contact spread over lines of fewer
// items is counted by items across them and must end with a line's last item. Refused, naming the
// line: a line of any other number of items over 15; a line whose items run past the fifteenth of
// a contact begun on an earlier line (an item split by a line end inside it); items left before a
// line of whole contacts or at the end (a contact cut short, or a control byte such as NUL
// padding, named as that byte); a control byte in an item the log does not keep (a contact's
// fifteenth, HAMLOG's sixteenth); a contact of 15 items in an export whose others have 16, or the
// other way round (an unquoted comma inside an item). A DOS end-of-file mark (Ctrl-Z) that only
// line ends and further marks follow ends the file, no part of the text. The export is Shift-JIS
// (CP932); a file is read as UTF-8 when it begins with UTF-8's byte-order mark, or when it is no
// Shift-JIS text and its bytes are whole UTF-8. UTF-16 is not read. Bytes that are no Shift-JIS
// character are read as U+FFFD. Each contact is handed to onContact as soon as it is read, with
// the line each of its items begins on (the reader fills the same contact again for the next
// one: a copy keeps what is needed). A problem found later in the file still refuses the file.
// Before the first contact, onLines is told the count of the text's line ends and one: a HAMLOG
// export holds a contact a line, so a reader of the contacts can take its room once.
// The file is read in pieces of pieceBytes, never whole, twice: first for what the text is (its
// end, its code, its count of lines), then for its contacts; a file that another program wrote in
// between is refused.
inline constexpr qsizetype kExportPieceBytes = 64 * 1024;
LogListRead readLogList(const QString& winPath, const std::function<void(qsizetype)>& onLines,
                        const std::function<void(const ExportContact&, const ExportLines&)>& onContact,
                        qsizetype pieceBytes = kExportPieceBytes);

// The SHA-1 of a file's bytes; empty when it cannot be read.
QByteArray fileFingerprint(const QString& winPath);

// What is wrong with one item of a contact: its column (1 to 15) and the reason.
struct ItemProblem {
    int column = 0;
    QString reason;
};

// A field of a contact that the log keeps shorter than the export gave it: its column, what
// the export holds and what the log keeps.
struct FieldCut {
    int column = 0;
    QString exported;
    QString kept;
};

// The log record of one contact with the power text of the window, its date read in thisYear as
// logDate reads it, or the first item that cannot go into a record: a control character (a NUL
// byte among them) or bytes that are no Shift-JIS character, an empty call, a name that starts
// with the delete mark "*" (the log would list the contact as deleted), a date that is no
// calendar day (a time alone is none), a time that is not "hh:mm" with an optional zone letter J
// or U, a text with a character the log's code page (CP932) cannot hold, a report with a
// double-byte character or a route whose first character is one (their places in the record
// hold single-byte characters), a frequency too long for the log's band field that lies in no
// amateur band. A text longer than its field is kept as far as the field holds (a frequency is
// kept as the name of its band, "14.074" as "14", "10368.1" or "10.1G" as "10G"; a mode and a
// report keep their first three letters), and each such cut is listed.
// Full-width letters, digits and signs in the columns whose fields the log holds in ASCII (call,
// date, time, reports, band, mode, JCC, grid locator, route) are taken half-width before anything
// is read or measured, and the call in capitals.
struct ContactConversion {
    std::optional<plovane::QslRec> record;
    ItemProblem problem;
    std::vector<FieldCut> cuts;
};
ContactConversion convertContact(const ExportContact& csv, const QString& power, int thisYear);

// The records of every contact of the export at logList (a Windows path) converted with the
// power text of the window, or the reason why the export cannot be converted.
struct ConvertedExport {
    QByteArray log;             // the records one after another, 203 bytes each, as the log holds them
    // Each contact's QTH as exported, for the JCC pass; empty for a contact whose record holds a
    // JCC code, which the pass leaves.
    std::vector<QString> qths;
    QString problem;
    // How many contacts the log keeps with texts shorter than exported, and a line for each of the
    // first of them, as many as the word at the conversion's end shows.
    qsizetype cutContacts = 0;
    QStringList firstCuts;
    QByteArray fingerprint;  // of the export converted
};
ConvertedExport convertExport(const QString& logList, const QString& power, int thisYear);

// A value as the messages quote it: whole up to 40 characters, else its first 40 and "…", so
// that a huge item never makes a huge message.
QString shownValue(const QString& value);

// The name of an export column as the messages give it ("モード").
QString columnName(int column);

// Right-aligned with leading blanks to width bytes of the log's code page (a double-byte
// character takes two, as in the record's field); a longer or empty text as it stands.
QString alignedRight(const QString& text, int width);

// The six flag letters of a contact by its route column: received when the route's third
// character (the received mark) is set, the route's first character as the delivery route.
QString routeFlags(const QString& route);

// A date text as "yyyy/mm/dd"; none when it is no calendar day. A year written with one or two
// digits is the latest year that ends in them and is not after 2029, or not after thisYear once
// that is later (in 2031 "31/01/05" is 2031/01/05, "32/01/05" 1932/01/05, "99/12/31" 1999/12/31);
// a year written with more digits is that year, and one below 100 ("0099") is none.
std::optional<QString> logDate(const QString& text, int thisYear);

// A time text as stored: "hh:mm" and its zone letter (J or U); none when it is no such time or
// has no zone letter. "9:05J" gives "09:05J".
std::optional<QString> logTime(const QString& text);

// Why the power box's text cannot be stored (it is no number of 1 or more, rounded half to
// even, or it takes more bytes than the log's power field), in Japanese; none when it can. The
// box holds at most three characters, a double-byte one taking two bytes of the field.
std::optional<QString> powerProblem(const QString& power);

}  // namespace brondaxel
