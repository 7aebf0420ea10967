#!/usr/bin/env bash
# tavorin-check.exe in a console window of its own, as a double click or a drop starts it: its
# findings stay on screen until a key is pressed, and the key closes the window. Run on an X
# server (xvfb-run) with WINEPREFIX set, in the unpacked folder of the zip.
#   tests/win32/console-hold.sh FOLDER
set -euo pipefail
cd "$1"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
wine wineconsole tavorin-check.exe &
pid=$!
# A loaded machine may take long to start wine's console the first time in a prefix.
if ! window=$(timeout 180 xdotool search --sync --name 'tavorin-check\.exe$' | head -n 1) ||
    [ -z "$window" ]; then
    echo "console-hold: no console window of tavorin-check.exe appeared"
    kill "$pid" 2>/dev/null || true
    exit 1
fi
# Well after it has checked the three small files, it still waits.
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    echo "console-hold: the window closed without a key"
    exit 1
fi
# Focused, as the window a user has just opened is; no window manager does that here.
xdotool windowfocus "$window"
sleep 1
xdotool key space
if ! timeout 30 tail --pid="$pid" -f /dev/null; then
    echo "console-hold: a key did not close the window"
    kill "$pid"
    exit 1
fi
echo "console-hold: the window stayed open until a key was pressed"
