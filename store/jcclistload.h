// Loading the JCC city list and its block list from the install folder into sJCCA and sJCCC.
#pragma once

#include "store/module1.h"

#include <QString>

namespace plovane {

enum class JccListLoad {
    Loaded,            // both lists read into the tables
    AlreadyLoaded,     // sJCCA(1) held text: nothing was read
    CityListMissing,   // "JCC201601a.txt" is not in the install folder
    BlockListMissing,  // "JCC201601c.txt" is not in the install folder
    CityListEmpty,     // the city list holds no line (or cannot be read)
    BlockListEmpty,
    CityListTooLong,   // more lines than sJCCA holds (2145)
    BlockListTooLong,  // more lines than sJCCC holds (70)
};

// The JCC list load, run at start-up, by "スタート" and by "詳細 List": only while sJCCA(1) is
// empty, reads each line of sAPPDIR & "JCC201601a.txt" into sJCCA from element 1 and each line
// of "JCC201601c.txt" into sJCCC, item by item as the settings files are read (an item ends at
// a comma or a line end, double quotes around it are dropped).
// A missing, empty or too long list is never loaded in part: both tables are left empty, so
// the lists count as not loaded, and the result names the problem.
JccListLoad loadJccLists(Module1& M);

// True for the results that leave the lists unloaded.
bool jccListLoadFailed(JccListLoad result);

// The message that tells the user what is wrong with the lists of the install folder appDir,
// in Japanese; empty when the load did not fail.
QString jccListLoadMessage(JccListLoad result, const QString& appDir);

}  // namespace plovane
