// Steps the detailed list's handlers share: colours, the pointer, the
// windows they close, number texts, row selection and the list's row forms.
#pragma once

#include "platform/ui/flexgrid.h"
#include "store/logtables.h"
#include "store/plovane.h"
#include "store/qslrec.h"
#include "store/itemnumber.h"
#include "store/items.h"
#include "store/listfill.h"

#include <QString>
#include <vector>

namespace plovane {
class Form1;
}

namespace plovane::detail {

// Colours as &HBBGGRR.
inline constexpr ui::Color kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0xFF0000, kRed = 0x0000FF,
                           kLightGrey = 0xE0E0E0, kLightCyan = 0xFFFFC0, kHeadingCyan = 0xFFFF00,
                           kHitHeading = 0x808000, kPaleYellow = 0xC0FFFF;

// The criterion value that means "not used".
inline const QString kOff = QStringLiteral("X");

void setBusy(Plovane& P, bool busy);
// Unloads a window when it is loaded (the statistics table, the notice, the side windows).
void unloadIfLoaded(Plovane& P, const char* name);
// The number at the start of a text, 0 when there is none.
int num(QStringView text);
// Today as "yyyy-mm-dd".
QString today(Plovane& P);

// Row j becomes the current row and is brought into view.
void selectRow(ui::FlexGrid& list, int row);

// The record browser, where it is on, stands on the record a page or a row pick put on the card:
// its arrows step to that record's neighbours, not from where it stood before (the count, or a
// row number of the page).
void browserOnCard(Form1& main, int count);

// The list's rows made from log-table rows (cells 0 to 21 of the table's row, listRecords): the
// opening's form (columns 0 to 18) or the search's (columns 0 to 21). Column 0 holds the row's
// number, column 21 the record number blank-led (read back by the row pick and the record writer).
extern const ListColumns kOpeningCells, kSearchCells;

// A row the paging lists from the log file (listFileRecords): columns 0 to 15 from the record's
// fields, column 0 its number as plain digits, 21 the same blank-led; 16 to 20 empty.
extern const ListColumns kPagedCells;

}  // namespace plovane::detail
