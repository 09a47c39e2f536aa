#!/bin/sh
# Starts @NAME@, built at the path below, on the drive C: this launcher lies on (two folders up).
program=@PROGRAM@

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
PLOVANE_DRIVE_C=$(CDPATH= cd -- "$here/../.." && pwd) || exit 1
export PLOVANE_DRIVE_C

if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "@NAME@: プログラム「$program」がありません。ビルドしてから install/lay-out.sh を実行してください。" >&2
  exit 1
fi
exec "$program" "$@"
