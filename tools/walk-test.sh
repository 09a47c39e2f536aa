#!/bin/sh
# Random walks over what a user can do in the program's windows, from a station of awkward
# contacts, with six checks after every step; prints "steps: N, faults: M" and, for every fault,
# its seed, the rule broken and the shortest run of steps that still shows it.
#   tools/walk-test.sh [STEPS] [--seed N] [--length L] [--keep DIR]
set -e
cd "$(dirname "$0")/.."
if [ ! -x build/tests/walk/walk-test ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
    cmake --build build --target walk-test -j3 >/dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec build/tests/walk/walk-test "$@"
