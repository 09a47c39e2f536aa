// The station's band and mode lists as the pickers offer them, and the whole station file read and
// write that the lists' handlers use.
#pragma once

#include "store/module1.h"
#include "store/items.h"
#include "store/qslrec.h"

#include <QString>

namespace plovane {

inline constexpr int kBandEntryWidth = 5;
inline constexpr int kModeEntryWidth = 4;

// A picker entry: the item as the log stores it, right-aligned in `width` characters.
QString pickerEntry(const QString& item, int width, QString QslRec::*field);

// The entries of items first..last up to the first item that is empty after trimming.
QStringList pickerEntries(const Module1& m, int first, int last, int width, QString QslRec::*field);

// The refusal of a list entry longer than its record field, naming what the log keeps; nothing
// is kept or written.
QString tooLongEntryText(QString QslRec::*field);

// Replaces the station file with items 1 to 200, each trimmed (the items in memory stay as they
// are). False when the station has no own call yet or the file cannot be written.
bool writeStationItemsTrimmed(const Module1& m);

// The message when the station file could not be written, and its title.
QString stationWriteFailedText();
QString listsWindowTitle();

}  // namespace plovane
