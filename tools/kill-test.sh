#!/bin/sh
# Kills a real run of the program a thousand times at random moments (or as many as given) and
# prints "kills: N, intact: N"; a kill that left the log or the settings damaged is described.
#   tools/kill-test.sh [KILLS] [--keep DIR]
set -e
cd "$(dirname "$0")/.."
kills=${1:-1000}
[ $# -gt 0 ] && shift
if [ ! -x build/tests/fault/fault-kills ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
    cmake --build build --target fault-kills -j4 >/dev/null
fi
exec build/tests/fault/fault-kills --kills "$kills" "$@"
