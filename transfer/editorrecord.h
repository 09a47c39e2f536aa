// The steps of the record load and save that the contact editor and the pop-up record editor
// share (GETF15 and GET26, PUTF15 and PUTF26).
#pragma once

#include "editor/form15.h"
#include "editor/recordcontrols.h"
#include "store/logtables.h"
#include "store/plovane.h"
#include "store/qslrec.h"

namespace plovane::transfer {

// ---- load
// The log tables sized to the record count; cells 1 to 21 of the log table's row iNO into the
// work row, trimmed except the call; loaded emptied but for that row.
void beginLoad(Plovane& P, Form15::Loaded& loaded, int iNO);
// The call and name boxes with their marks and colours, the card box (and its heading "CardNo"
// when cardHeading).
void showCallAndName(const RecordControls& e, const QslRow& row, bool cardHeading);
// The date with its century, the time, reports, band, mode, power, design, JCC, address, grid,
// memos, the flag boxes (their reactions run) and the preset digits; the record count.
void showRestOfRecord(Plovane& P, const RecordControls& e, const QslRow& row, const QString& cardCell);
// The snapshot of what the load put into the boxes, for a save that keeps what was not edited.
void rememberShown(Plovane& P, const RecordControls& e, Form15::Loaded& loaded, int recno);

// ---- save
// How the call box is read: the contact editor upper-cases it; the pop-up editor keeps the
// letters as typed and tests the trimmed box for the received mark.
enum class CallBox { UpperCased, AsTyped };

// The work row and the record that the boxes give for record iNO; boxes still showing what the
// load put there keep the record's own cells. Sets the received box from the call box and the
// preset items from the digit boxes.
struct SavedRecord {
    QslRow row;
    QslRec rec;
    bool timeAsLoaded = false;  // the time box and its zone as the load showed them
    // Why the date or time box cannot be stored (a text that is no day or no time of day); empty
    // when both can.
    QString refusal;
    // The settings tables as they were before the boxes were read (the reading sets the last
    // card number's form and the preset items), for a save refused or not written.
    decltype(Module1::sQSLI) keptQslI;
    decltype(Module1::sQSLSET) keptQslSet;
};
SavedRecord readBoxes(Plovane& P, const RecordControls& e, const Form15::Loaded& loaded, int iNO, CallBox call);
// The settings tables put back as they were before the boxes were read, for a save that writes
// nothing.
void putItemsBack(Plovane& P, const SavedRecord& saved);

// True when every field the boxes gave fits its place in the record; otherwise the user is told
// which box holds more than its field and how much it takes, and nothing is to be written.
bool fitsItsFields(Plovane& P, const SavedRecord& saved);

// readBoxes, then the date and time and fitsItsFields: false when the date or time box names no
// day or time of day, or a box holds more than its field (told), the program settings items then
// as they were before the boxes were read.
bool readBoxesThatFit(Plovane& P, const RecordControls& e, const Form15::Loaded& loaded, int iNO, CallBox call,
                      SavedRecord& saved);

// The card number a correction of record iNO stores, as the main window's correction settles it,
// so that no card number is stored twice. A number other than the record's own that another
// record holds is refused with a message: the record keeps its own number, or, when it has none
// and its card is to be sent (no no-card mark, or a route letter), takes the next number no
// record holds, counted as issued; every other field is saved as shown. A number no record holds
// is stored as shown and counted as issued when it lies past the last one. The record's own
// number, and a card box holding no number ("NOCard"), are stored as they are. With no number
// left for a record that needs one the correction is refused, said so: false.
bool settleCorrectedCardNumber(Plovane& P, SavedRecord& saved, int iNO);

// The list window's edit stamp: heading, then the date "yyyy/mm/dd" and the time "hh:mm:ss" of
// one reading of the clock.
QString editStamp(Plovane& P, const QString& heading);

// Writes the record as record iNO (an add when `adding`) and the row into both log tables and
// the listed row; when the contact's date and time move it, the tables are sorted and the log
// file replaced whole with the record in it, in one step. The row number the contact has
// afterwards, or 0 when the log file could not be written (told; file and memory as they were,
// the settings tables too, as they were before the boxes were read).
int storeRecord(Plovane& P, SavedRecord& saved, int iNO, bool adding, bool listRow);

}  // namespace plovane::transfer
