#!/bin/sh
# Runs a program on a virtual screen of 1920 x 1080 under the openbox window manager, as a user's
# desktop would show the windows: the window manager's frames, placement, minimising and raising.
# Usage: with-window-manager.sh [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]
# (--screen 1024x768: the smallest screen the program starts on.)
set -e
screen=1920x1080
if [ "$1" = --screen ]; then
    screen=$2
    shift 2
fi
dir=$(mktemp -d)
xvfb=
wm=
prog=
trap 'kill $prog $wm $xvfb 2>/dev/null || :; rm -rf "$dir"' EXIT
trap 'exit 1' HUP INT TERM

# Waits up to two minutes (a busy machine can take that long) for a condition; gives up when the
# process named fails or the time is out.
wait_for() {
    what=$1 pid=$2 condition=$3
    i=0
    until eval "$condition"; do
        if [ $i -ge 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "with-window-manager.sh: $what did not start" >&2
            exit 1
        fi
        sleep 0.1
        i=$((i + 1))
    done
}

# Only holders of the cookie may use the screen. The server takes every cookie in its file; the
# programs look the cookie up by the display number, known once the server has chosen it.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$dir/auth" add :0 . "$cookie" 2>/dev/null
# The server chooses a free display number itself and writes it once it takes connections: two
# runs started at once never get the same one (a free lock file looked for by each could be).
Xvfb -displayfd 3 -screen 0 ${screen}x24 -nolisten tcp -auth "$dir/auth" 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
wait_for Xvfb $xvfb '[ -s "$dir/display" ]'
DISPLAY=:$(cat "$dir/display")
XAUTHORITY=$dir/auth
export DISPLAY XAUTHORITY
xauth -q add "$DISPLAY" . "$cookie"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is ready once it has taken the root window and said what it supports (the
# toolkit reads that once, at its start); a run without it would check a bare screen.
wait_for openbox $wm 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
                      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW"'

# In the background, so that a stop (a test timeout) ends it and the screen at once.
set +e
QT_QPA_PLATFORM=xcb "$@" &
prog=$!
wait $prog
