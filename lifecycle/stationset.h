// The station's three working files checked as a set before the start-up moves or reads them.
#pragma once

#include <QString>
#include <QStringList>

namespace plovane::lifecycle {

// Where the program settings, the station file and the log of a station lie for the start: each
// in the install folder, or as its between-run copy in the work folder.
struct StationFiles {
    QString settings, station, log;
};

// What makes the set unusable, one line each and naming the file: a settings file cut short
// (fewer lines than its items, or its last item left open), no own call in the program settings,
// a station file that names another call or none, a missing station file or log. Empty when the
// set belongs together and can be loaded.
QStringList stationSetProblems(const StationFiles& files);

// How many whole item lines the settings file holds, up to count: its lines, the count-th
// counted only when its item is closed by its quote (a file cut inside its last item).
int wholeSettingsLines(const QString& winPath, int count);

// The call a station file's item 17 names its files by: a call padded to 13, 14 or 15
// characters by its first 5, 6 or 7; any other by itself, trimmed.
QString stationFileCall(const QString& item17);

}  // namespace plovane::lifecycle
