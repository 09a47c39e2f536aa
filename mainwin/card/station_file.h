// The whole rewrite of the station settings file from the in-memory station items.
#pragma once

#include "store/module1.h"
#include "store/plovane.h"

#include <array>

namespace plovane {

using StationItems = std::array<QString, 201>;

// Writes items 1 to 200 of sQSLI to the station settings file in the install folder, replacing
// it. False when the file cannot be written or the own call sign cannot name a file; the items
// stay in the table either way and reach the file with the next whole write.
bool rewriteStationFile(const Module1& m);

// The rewrite after a handler of the card face changed station items: when the file cannot be
// written the user is told, and the items go back to what they were before the handler
// (`before`), so that the table and the file still agree. True when the file was written.
bool storeStationItems(Plovane& P, const StationItems& before);

}  // namespace plovane
