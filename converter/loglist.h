// HAMLOG's export "LogList.csv" read contact by contact, and one contact made into a log record.
#pragma once

#include "store/qslrec.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brondaxel {

// A contact of the export is fifteen items, counted across line ends: column k in element k - 1.
inline constexpr int kExportColumns = 15;
using ExportContact = std::array<QString, kExportColumns>;
// The line of the file (from 1) on which each item of a contact begins.
using ExportLines = std::array<int, kExportColumns>;

struct LogListRead {
    std::vector<ExportContact> contacts;
    std::vector<ExportLines> lines;  // one for each contact
    // Items of a last contact that the end of the file cut short; items that are all empty
    // (blank lines at the end of the file) are not counted.
    int cutShortItems = 0;
    int cutShortLine = 0;  // the line on which that contact begins
    // Set when the file cannot be read as text at all (an encoding the converter does not read).
    QString unreadable;
};

// Reads the file item by item as the settings files are read (quoted items may hold commas).
// The export is Shift-JIS (CP932); a file saved as UTF-8 (with its byte-order mark, or without
// one when its bytes are valid UTF-8 holding other than ASCII) is read as UTF-8. UTF-16 is not read.
LogListRead readLogList(const QString& winPath);

// What is wrong with one item of a contact: its column (1 to 15) and the reason.
struct ItemProblem {
    int column = 0;
    QString reason;
};

// The log record of one contact with the power text of the window, or the first item that
// cannot go into a record: a date that is no calendar day (a time alone is none), a time that
// is not "hh:mm" with an optional zone letter J or U, a text with a character the log's code
// page (CP932) cannot hold.
struct ContactConversion {
    std::optional<plovane::QslRec> record;
    ItemProblem problem;
};
ContactConversion convertContact(const ExportContact& csv, const QString& power);

// Right-aligned with leading blanks to width characters; a longer or empty text as it stands.
QString alignedRight(const QString& text, int width);

// The six flag letters of a contact by its route column: received when the route has two or
// more characters, the route's first character as the delivery route.
QString routeFlags(const QString& route);

// A date text as "yyyy/mm/dd"; none when it is no calendar day.
std::optional<QString> logDate(const QString& text);

// A time text as stored: "hh:mm" and its zone letter (J or U) when it has one; none when it is
// no such time. "9:05J" gives "09:05J".
std::optional<QString> logTime(const QString& text);

// Why the power box's text cannot be stored (it is no number of 1 or more, rounded half to
// even), in Japanese; none when it can. The box holds at most three characters.
std::optional<QString> powerProblem(const QString& power);

}  // namespace brondaxel
