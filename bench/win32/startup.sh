#!/usr/bin/env bash
# Start-up to the dialog shown on a virtual X server, as whole processes: tavorin.exe under
# wine beside the Linux program, each started RUNS times in the sample folder and closed with
# Escape. Prints the median and the range in ms. Needs xvfb, xdotool and both builds.
# Usage: bench/win32/startup.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR [RUNS]   (default 20)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
windows_build=$(realpath "$1")
linux_build=$(realpath "$2")
runs=${3:-20}

if [ -z "${TAVORIN_ON_DISPLAY:-}" ]; then
    export TAVORIN_ON_DISPLAY=1 WINEPREFIX=$windows_build/wineprefix-bench
    "$ROOT/scripts/wine-prefix" --no-themes "$WINEPREFIX"
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@" || status=$?
    wineserver -k 2>/dev/null || true
    exit "$status"
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs the command RUNS times and prints the times to the window shown, one a line.
time_starts() {
    for _ in $(seq "$runs"); do
        local start
        start=$(now_ms)
        "$@" >/dev/null 2>&1 &
        local pid=$!
        local window=""
        until window=$(xdotool search --onlyvisible --name '^Tavorin v1\.2\.4$' 2>/dev/null); do
            sleep 0.002
        done
        echo $(($(now_ms) - start))
        # Escape as a key press on the focused window; without a window manager the Linux
        # window may not hold the focus, and then it is ended.
        xdotool windowfocus "$(echo "$window" | head -n 1)" 2>/dev/null || true
        xdotool key Escape
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

summary() {
    sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms (min %d, max %d, %d runs)\n",
        v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}

cd "$ROOT/sample"
# One start first, so that wine's server and the file cache are warm for both.
time_starts_once=$(runs=1 time_starts "$ROOT/scripts/wine-run" "$windows_build/bin/tavorin.exe")
echo "first start under wine: $time_starts_once ms"
echo "tavorin.exe under wine: $(time_starts "$ROOT/scripts/wine-run" "$windows_build/bin/tavorin.exe" | summary)"
echo "Linux program:          $(QT_QPA_PLATFORM=xcb time_starts "$linux_build/bin/tavorin" | summary)"
