// What the start-up works out about the loaded log: deleted records, highest card number, oldest year.
#pragma once

#include "platform/ui/flexgrid.h"

#include <QString>

namespace plovane::lifecycle {

struct LogSummary {
    int deleted = 0;                     // records whose name carries the delete mark
    QString deletedList;                 // each deleted record's number as "00000#" followed by "/"
    QString lastCard = QStringLiteral("0");  // the card-number cell of the highest card number
    QString firstYear;                   // the year of record 1 (its date cell's first four characters, trimmed)
    QString oldestYear;                  // the lowest first four characters of a date cell, in text order
};

// Works the summary out over rows 1 to count of the log table. A card-number cell that is not a
// number ("CardNO", "THMDNo") counts as 0, so a log without card numbers keeps "0".
LogSummary summariseLog(const ui::FlexGrid& log, int count);

}  // namespace plovane::lifecycle
