#!/usr/bin/env bash
# Makes docs/screenshot.png from the running program: builds it, starts it on the sample data
# under a virtual X server, ticks some runes and item types with the keyboard as a user would,
# selects a runeword and takes a picture of the window.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/ensure-packages.sh ca-certificates g++ make cmake qt6-base-dev fonts-dejavu-core \
    xvfb xauth xdotool imagemagick

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tavorin >/dev/null
program=$(realpath "$BUILD_DIR/bin/tavorin")
output=$(realpath docs)/screenshot.png

if [ "${1:-}" != "--on-display" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --on-display
fi

cd sample
unset QT_QPA_PLATFORM
"$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Tavorin v1\.2\.4$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
# Common and semi-rare runes, every weapon, then the helm; then the second runeword. A button's
# letter moves the focus to it, so six Tabs lead from All Weapons round to the item list.
keys=(alt+c alt+s alt+w Tab Tab Tab Tab Tab Tab Down Down Down Down Down Down Down Down Down space
    Tab Down Down)
for key in "${keys[@]}"; do
    xdotool key "$key"
    sleep 0.1
done
sleep 0.5
import -window "$window" "$output"
xdotool key Escape
wait "$pid"
echo "wrote $output"
