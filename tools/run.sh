#!/bin/sh
# Builds PLOVANE, lays the install set out on its drive C: (the files of the set that are missing
# put back, none replaced), and starts it.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/build.sh"
"$top/install/lay-out.sh" "${PLOVANE_DRIVE_C:-$HOME/.local/share/plovane/drive_c}" "$top/build"
exec "$top/build/app/plovane" "$@"
