#!/bin/sh
# Runs a program on a virtual screen of 1920 x 1080 under the openbox window manager, as a user's
# desktop would show the windows: the window manager's frames, placement, minimising and raising.
# Usage: with-window-manager.sh PROGRAM [ARGS...]
set -e
exec xvfb-run -a -n 30 -s "-screen 0 1920x1080x24 -nolisten tcp" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # The window manager is ready once it has taken the root window.
    i=0
    while [ $i -lt 50 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        sleep 0.1; i=$((i + 1))
    done
    QT_QPA_PLATFORM=xcb "$@"
    rc=$?
    kill $wm 2>/dev/null
    exit $rc
' sh "$@"
