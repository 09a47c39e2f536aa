// The settings files: one double-quoted CP932 item a line, read and written whole.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace plovane {

inline constexpr int kQslsetItems = 20;
inline constexpr int kStationItems = 200;
// The print-position window re-reads only the first part of the station file.
inline constexpr int kPrintPositionItems = 100;

// Reads items 1 to count of the file into elements 1 to count of the table; elements past
// count stay as they are. Each line gives its item as the text between its first and last
// double quote, so a quote typed inside an item cannot shift the items after it. A file with
// fewer lines gives empty items for the missing ones. False, and the table unchanged, when the
// file is missing. count is limited to the table's size.
bool readSettingsFile(const QString& winPath, std::span<QString> table, int count);

// The item by which a working settings file names its station: 1 in "QSLSET.ini", 17 in a
// station file (own call & "QSLI.ini"); 0 for any other file.
int stationCallItem(const QString& winPath);

// Whether a settings table names its station (its item callItem is not blank). Every table read
// from a working settings file does, for the start refuses a file that names none; a table never
// read from its file does not (the program settings between the own-station save and the start,
// both tables before the first set-up is saved).
bool namesStation(std::span<const QString> table, int callItem);

// Replaces the file with elements 1 to count of the table, each as a double quote, the text,
// a double quote and CRLF, in CP932. The file is replaced whole or not at all. False when it
// cannot be written, and false without touching the file when it is a working settings file and
// the table does not name its station: such a table was never read from the file, and written
// whole it would leave a file that every later start refuses.
bool writeSettingsFile(const QString& winPath, std::span<const QString> table, int count);

// An item line cut inside its item: it opens a quote that it does not close as its last character,
// as a write stopped inside it leaves it. A line without quotes (another program's item) is whole.
bool settingsItemLineCut(const QString& line);

// How many whole item lines the settings file holds, up to count: its lines, the count-th
// counted only when it is not cut inside its item.
int wholeSettingsLines(const QString& winPath, int count);

// One item of a settings file changed in the file as it stands: the file read whole, the item
// set, the file written whole. For a window whose table does not hold the file. False, the file
// as it was, when the file is missing, holds fewer whole item lines than count (a file cut short
// would be written whole with its lost items empty, and no start would see it cut any more) or
// cannot be written.
bool changeSettingsItem(const QString& winPath, int count, int item, const QString& text);

// For the roads that find no own call: the table is read from its file only when it holds no
// station (its call item callItem is empty). A table that holds one is the program's own and is
// kept, for a re-read would lose every item changed in this run and not yet written. True when
// the table holds the items, kept or read.
bool readSettingsFileUnlessHeld(const QString& winPath, std::span<QString> table, int count, int callItem);

// What a road says of the settings files it could not write (their full paths): the files by
// name and what to look at (the lead, which the exit ends its own way), then that the items, kept
// in memory, reach the files at their next write.
QString settingsFilesNotWrittenLead(const QStringList& paths);
QString settingsFilesNotWrittenText(const QStringList& paths);

}  // namespace plovane
