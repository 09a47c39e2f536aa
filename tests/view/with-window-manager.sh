#!/bin/sh
# Runs a program on a virtual screen of 1920 x 1080 under the openbox window manager, as a user's
# desktop would show the windows: the window manager's frames, placement, minimising and raising.
# Usage: with-window-manager.sh PROGRAM [ARGS...]
set -e
exec xvfb-run -a -n 30 -s "-screen 0 1920x1080x24 -nolisten tcp" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # The window manager is ready once it has taken the root window and said what it supports
    # (the toolkit reads that once, at its start). On a busy machine that can take many seconds;
    # a run without it would check a bare screen, so the run fails instead.
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
          xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW"; do
        if [ $i -ge 1200 ] || ! kill -0 $wm 2>/dev/null; then
            echo "with-window-manager.sh: openbox did not take the screen" >&2
            kill $wm 2>/dev/null
            exit 1
        fi
        sleep 0.1; i=$((i + 1))
    done
    QT_QPA_PLATFORM=xcb "$@"
    rc=$?
    kill $wm 2>/dev/null
    exit $rc
' sh "$@"
