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

struct LogListRead {
    std::vector<ExportContact> contacts;
    // Items of a last contact that the end of the file cut short; items that are all empty
    // (blank lines at the end of the file) are not counted.
    int cutShortItems = 0;
};

// Reads the file item by item as the settings files are read (quoted items may hold commas).
LogListRead readLogList(const QString& winPath);

// The log record of one contact with the power text of the window; none when the contact's
// date cannot be read as a date.
std::optional<plovane::QslRec> contactRecord(const ExportContact& csv, const QString& power);

// Right-aligned with leading blanks to width characters; a longer or empty text as it stands.
QString alignedRight(const QString& text, int width);

// The six flag letters of a contact by its route column: received when the route has two or
// more characters, the route's first character as the delivery route.
QString routeFlags(const QString& route);

// A date text as "yyyy/mm/dd"; none when it is no date.
std::optional<QString> logDate(const QString& text);

}  // namespace brondaxel
