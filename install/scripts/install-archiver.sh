#!/bin/sh
# Archiver install batch: puts "7-Zip/7z.exe" into the program-files root (the parent of this
# script's install folder) as a launcher of the host's 7-Zip. Without 7zz or 7z on the host there
# is nothing to launch, so it says so and installs nothing.

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
folder="$(dirname -- "$here")/7-Zip"

if ! command -v 7zz >/dev/null 2>&1 && ! command -v 7z >/dev/null 2>&1; then
  echo "Q7ZIP: 7-Zip (7zz / 7z) がこのシステムにありません。Debian では「apt-get install 7zip」で入れてください。" >&2
  exit 1
fi

mkdir -p -- "$folder" || exit 1
part="$folder/.7z.exe.part"
cat > "$part" <<'LAUNCHER' || exit 1
#!/bin/sh
# 7-Zip for PLOVANE: hands every argument to the host's 7-Zip.
if command -v 7zz >/dev/null 2>&1; then exec 7zz "$@"; fi
if command -v 7z >/dev/null 2>&1; then exec 7z "$@"; fi
echo "7z.exe: 7-Zip (7zz / 7z) がこのシステムにありません。" >&2
exit 1
LAUNCHER
chmod 755 "$part" && mv -f -- "$part" "$folder/7z.exe"
