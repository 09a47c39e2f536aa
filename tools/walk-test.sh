#!/bin/sh
# Random walks over what a user can do in the program's windows, from a station of awkward
# contacts, with nine checks after every step; prints "steps: N, faults: M", the reach line and,
# for every fault, its seed, the rule broken and the shortest run of steps that still shows it.
#   tools/walk-test.sh [STEPS] [--seed N] [--length L] [--keep DIR]
# It builds what the walk needs first (on a fresh clone the walk and the install set it lays out
# on every drive; later only what changed).
set -e
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
fi
cmake --build build --target walk-test installset_files -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec build/tests/walk/walk-test "$@"
