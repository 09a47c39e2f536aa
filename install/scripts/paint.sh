#!/bin/sh
# Stands in for Windows Paint: opens the pictures given as arguments in the first image editor
# found on the host, else in the desktop's default viewer.
# needs one of: pinta gimp kolourpaint mtpaint
# install with: sudo apt-get install pinta

for editor in pinta gimp kolourpaint mtpaint; do
  if command -v "$editor" >/dev/null 2>&1; then
    exec "$editor" "$@"
  fi
done
if [ $# -gt 0 ] && command -v xdg-open >/dev/null 2>&1; then
  exec xdg-open "$1"
fi
echo "mspaint.exe: 画像編集ソフト (pinta, gimp, kolourpaint, mtpaint) が見つかりません。" >&2
exit 1
