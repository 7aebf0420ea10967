#!/usr/bin/env bash
# A click on a rune's check box at capacity to the runeword list painted, on the real dialog
# under wine on a virtual X server, in a fresh prefix with wine's classic controls (see
# scripts/wine-prefix). Prints the medians and the worst click. Needs the Windows build.
# Usage: bench/win32/click.sh WINDOWS_BUILD_DIR [CLICKS]   (default 20 of each)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
windows_build=$(realpath "$1")
clicks=${2:-20}
export WINEPREFIX=$windows_build/wineprefix-bench
"$ROOT/scripts/wine-prefix" --no-themes "$WINEPREFIX"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$ROOT/scripts/wine-run" "$windows_build/bench/win32/tavorin-click-bench.exe" "$clicks" ||
    status=$?
wineserver -k 2>/dev/null || true
exit "$status"
