#!/bin/sh
# Unpack batch: unpacks QSLIDSBK.zip of the work folder QSLTMP (beside this script's install
# folder) so that the restore finds QSLSET.bak, QSLI.bak and QSLD.bak there. The archive holds the
# settings as QSLS.bak (the pack's staging name); it is laid down as QSLSET.bak, the name the
# restore reads. Nothing is replaced unless all three files came out of the archive.

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
work="$(dirname -- "$here")/QSLTMP"

if command -v 7zz >/dev/null 2>&1; then archiver=7zz
elif command -v 7z >/dev/null 2>&1; then archiver=7z
else
  echo "QSLDIFF: 7-Zip (7zz / 7z) が見つかりません。Debian では「apt-get install 7zip」で入ります。" >&2
  exit 1
fi

cd -- "$work" || { echo "QSLDIFF: 作業フォルダ $work がありません。" >&2; exit 1; }
if [ ! -f QSLIDSBK.zip ]; then
  echo "QSLDIFF: $work/QSLIDSBK.zip がありません。" >&2
  exit 1
fi

# Unpacked into a private folder first: only the three expected names ever reach the work folder.
unpacked=$(mktemp -d "$work/.QSLDIFF.XXXXXX") || exit 1
trap 'rm -rf -- "$unpacked"' EXIT
if ! "$archiver" x -y -bso0 -bsp0 "-o$unpacked" -- QSLIDSBK.zip QSLS.bak QSLI.bak QSLD.bak; then
  echo "QSLDIFF: 解凍に失敗しました。" >&2
  exit 1
fi
for entry in QSLS.bak QSLI.bak QSLD.bak; do
  if [ ! -f "$unpacked/$entry" ]; then
    echo "QSLDIFF: QSLIDSBK.zip に $entry がありません。" >&2
    exit 1
  fi
done
mv -f -- "$unpacked/QSLS.bak" QSLSET.bak &&
  mv -f -- "$unpacked/QSLI.bak" QSLI.bak &&
  mv -f -- "$unpacked/QSLD.bak" QSLD.bak
