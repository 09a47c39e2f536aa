#!/bin/sh
# Lays the PLOVANE install set out on the program's drive C: (a host folder): every file of the set
# that is missing is put back (the templates a first exit deletes among them); a file that is
# there, and the user's data, are never replaced. The work is done by the build's
# plovane-installset tool, the same code the tests use, so the script and the library agree.
#
# Usage: install/lay-out.sh [DRIVE_DIR] [BUILD_DIR]
#   DRIVE_DIR  default: $PLOVANE_DRIVE_C, else ~/.local/share/plovane/drive_c
#   BUILD_DIR  default: $PLOVANE_BUILD_DIR, else build/ beside install/

repo=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd) || exit 1
build=${2:-${PLOVANE_BUILD_DIR:-$repo/build}}
tool="$build/install/plovane-installset"

if [ ! -x "$tool" ]; then
  echo "lay-out.sh: $tool is missing; build first: cmake --build \"$build\" --target installset_files" >&2
  exit 1
fi
if [ ! -f "$build/installset/kousin.jpg" ]; then
  echo "lay-out.sh: the install set in $build/installset is not built; run: cmake --build \"$build\" --target installset_files" >&2
  exit 1
fi

if [ $# -ge 1 ] && [ -n "$1" ]; then
  exec "$tool" --lay-out "$1"
fi
exec "$tool" --lay-out
