// The station's three working files checked as a set before the start-up moves or reads them, and
// the own station's items the program takes from the station file.
#pragma once

#include "store/module1.h"
#include "store/settings.h"

#include <QString>
#include <QStringList>

namespace plovane {

// Where the program settings, the station file and the log of a station lie for the start: each
// in the install folder, or as its between-run copy in the work folder.
struct StationFiles {
    QString settings, station, log;
};

// What makes a program settings file unusable, one line each and naming the file: the file
// missing (that line alone), cut short (fewer lines than its items, or its last item left open),
// no own call in its first item. Empty when it can be loaded. call, when given, takes the own call
// it holds (trimmed), also when it has problems.
QStringList settingsFileProblems(const QString& winPath, QString* call = nullptr);

// What makes a station file (own call & "QSLI.ini", or a copy of it) unusable, one line each and
// naming the file: the file missing (that line alone), cut short, no own call in its item 17.
// Empty when it can be loaded. call, when given, takes the call it names (trimmed).
QStringList stationFileProblems(const QString& winPath, QString* call = nullptr);

// What makes the set unusable, one line each and naming the file: the program settings' problems
// above, the station file's problems above, a missing log, and with
// callMustMatch a station file that names another call than the program settings. Empty when the
// set belongs together and can be loaded. The start does not ask for the call to match: the
// station file is found by the program settings' call and takes that call back
// (stationCallPutBack).
QStringList stationSetProblems(const StationFiles& files, bool callMustMatch = true);

// Where copies of a station's files lie that a user can bring back when the start refuses its
// files, one line each with the path: the between-run copies and the pack stage in the work
// folder (the files the start refused, `refused`, left out, and with a call the unprefixed set
// when it names another station), the dated folders beside the work
// folder that the set-up and the restore keep replaced files in, the archive and its dated
// copies. Empty when there is none.
QStringList stationCopies(const QString& pfDir, const QString& tmpDir, const QString& call, const StationFiles& refused);

// A station's own working files or their between-run copies (a name of the call sign followed by
// the station file's or the log's base name) lying in the install folder appDir or the work
// folder tmpDir, by their paths, logs first; empty when there is none. The pack stage's
// unprefixed copies are no station's.
QStringList stationFilesWithoutSettings(const QString& appDir, const QString& tmpDir);

// A station's logs (a name of the call sign followed by the log's base name) lying in the dated
// folders beside the work folder tmpDir that the set-up and the restore keep replaced files in,
// by their paths, the newest folder first; empty when there is none.
QStringList logsInDatedFolders(const QString& pfDir, const QString& tmpDir);

// The start's repair of a station file whose own call (item 17) names another call than the
// program settings' prefix `call`: the item takes `call` back, and a padded one is held trimmed.
// Returns the other call it held, or an empty text when it was the station's (also when stored
// padded) or empty.
QString stationCallPutBack(QString& item17, const QString& call);

// The call a station file's item 17 names its files by: the item trimmed (a call stored padded
// to a longer field names the same files as the call alone).
QString stationFileCall(const QString& item17);

// The own-station items of the station file copied into the module variables: clock mode,
// postal code, address, name, call, mail, home page, print offset, JCC. The call item is held
// trimmed.
void takeOwnStationItems(Module1& M);

}  // namespace plovane
