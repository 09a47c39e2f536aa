#!/bin/sh
# Starts @NAME@ on the drive C: this launcher lies on (two folders above it); written by the lay-out.
program=@PROGRAM@

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
PLOVANE_DRIVE_C=$(CDPATH= cd -- "$here/../.." && pwd) || exit 1
export PLOVANE_DRIVE_C

if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "@NAME@: プログラム「$program」がありません。ビルドしてから install/lay-out.sh を実行してください。" >&2
  exit 1
fi
exec "$program" "$@"
