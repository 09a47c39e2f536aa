#!/bin/sh
# Pack batch: packs the staging copies QSLS.bak, QSLI.bak and QSLD.bak of the work folder QSLTMP
# (beside this script's install folder) into QSLIDSBK.zip there, with the host's 7-Zip.
# The new archive is written under a temporary name first, so a failed run leaves the old one whole.

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
work="$(dirname -- "$here")/QSLTMP"

if command -v 7zz >/dev/null 2>&1; then archiver=7zz
elif command -v 7z >/dev/null 2>&1; then archiver=7z
else
  echo "QSLDIBK: 7-Zip (7zz / 7z) が見つかりません。Debian では「apt-get install 7zip」で入ります。" >&2
  exit 1
fi

cd -- "$work" || { echo "QSLDIBK: 作業フォルダ $work がありません。" >&2; exit 1; }
for stage in QSLS.bak QSLI.bak QSLD.bak; do
  if [ ! -f "$stage" ]; then
    echo "QSLDIBK: $work/$stage がありません。圧縮しません。" >&2
    exit 1
  fi
done

part=".QSLIDSBK.zip.part"
rm -f -- "$part"
if ! "$archiver" a -tzip -bso0 -bsp0 -- "$part" QSLS.bak QSLI.bak QSLD.bak; then
  rm -f -- "$part"
  echo "QSLDIBK: 圧縮に失敗しました。" >&2
  exit 1
fi
mv -f -- "$part" QSLIDSBK.zip
