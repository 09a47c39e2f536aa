// The log tables put into date-and-time order, and the log file rewritten whole from the log table.
// The contact editor's F15SC and HDISK run these over the list window's tables.
#pragma once

#include "platform/ui/flexgrid.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace plovane {

// A record a save brings into the rewrite: the bytes for the row that was row `row` before the
// sort; `at` is set to the row it then is.
struct FileRecord {
    int row = 0;
    QByteArray bytes;
    int at = 0;
};

// The date-and-time order of rows 1 to n of the log table: element k (from 1) is the row that
// comes k-th, by date, time and list number (oldest first, letter case ignored); rows with equal
// keys keep their order.
std::vector<int> timeOrder(const ui::FlexGrid& log, int n);

// Rows 1 to n of the log table and its copy put in the order `order` names (order[k]: the row
// that comes k-th; nothing moves when it is null) and renumbered 1 to n: list number "00000#"
// and record number " k".
void putRowsInOrder(ui::FlexGrid& log, ui::FlexGrid& copy, int n, const std::vector<int>* order);

// Replaces the log file winPath whole with records 1 to n, one for each of rows 1 to n of the log
// table. A row that reads as a record of the file (wherever the sort moved it; origin[k], the row
// it was before, tried first when given) is written as that record's own bytes, so only rows that
// changed are rebuilt; row saved.at is written as saved.bytes. The file is cut to the n records.
// False, the file as it was, when it could not be written (or no path is given).
bool rewriteLogFile(const QString& winPath, const ui::FlexGrid& log, int n, const std::vector<int>& origin,
                    const FileRecord& saved = {});

}  // namespace plovane
