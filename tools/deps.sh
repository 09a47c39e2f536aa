#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need, when any is missing.
set -e
packages="build-essential cmake pkg-config qt6-base-dev libgl-dev libicu-dev googletest libgtest-dev \
libbenchmark-dev 7zip fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk poppler-utils \
libxcb1-dev xvfb xauth openbox x11-utils xdotool"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
