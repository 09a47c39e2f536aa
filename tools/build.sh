#!/bin/sh
# Configures and builds everything (both programs, the install set and the tests) into build/.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
# Optimised without debug information: the debug information costs a third of the build's time,
# which on a machine of two cores is what keeps the whole run well within half an hour.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$top/build" -j"$(nproc)"
