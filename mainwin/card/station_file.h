// The whole rewrite of the station settings file from the in-memory station items.
#pragma once

#include "store/module1.h"

namespace plovane {

// Writes items 1 to 200 of sQSLI to the station settings file in the install folder, replacing
// it. False when the file cannot be written or the own call sign cannot name a file; the items
// stay in the table either way and reach the file with the next whole write.
bool rewriteStationFile(const Module1& m);

}  // namespace plovane
