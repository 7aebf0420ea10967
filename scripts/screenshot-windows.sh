#!/usr/bin/env bash
# Makes docs/screenshot-windows.png from tavorin.exe under wine on a virtual X server: starts it
# on the sample data, ticks some runes and item types with the keyboard as a user would,
# selects a runeword and takes a picture of the window. Run scripts/build-windows first.
# Usage: scripts/screenshot-windows.sh [BUILD_DIR]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/ensure-packages.sh wine wine64 fonts-wine xvfb xauth xdotool imagemagick

BUILD_DIR=$(realpath -m "${1:-build-windows}")
program=$BUILD_DIR/bin/tavorin.exe
output=$(realpath docs)/screenshot-windows.png
[ -f "$program" ] || { echo "no $program: run scripts/build-windows first" >&2; exit 1; }

if [ -z "${TAVORIN_ON_DISPLAY:-}" ]; then
    export WINEPREFIX=$BUILD_DIR/wineprefix-screenshot TAVORIN_ON_DISPLAY=1
    ./scripts/wine-prefix "$WINEPREFIX"
    status=0
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@" || status=$?
    wineserver -k 2>/dev/null || true
    exit "$status"
fi

ROOT=$PWD
cd sample
"$ROOT/scripts/wine-run" "$program" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Tavorin v1\.2\.4$' | head -n 1)
sleep 1
# Common and semi-rare runes and every weapon (each mnemonic leaves the focus on its button);
# Tab round to the item list and tick the helm; then the second runeword.
keys=(alt+c alt+s alt+w Tab Tab Tab Tab Tab Tab Down Down Down Down Down Down Down Down Down
      space Tab Down Down)
for key in "${keys[@]}"; do
    xdotool key "$key"
    sleep 0.5
done
sleep 2
import -window "$window" "$output"
xdotool key Escape
wait "$pid"
echo "wrote $output"
