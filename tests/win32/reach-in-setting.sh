#!/usr/bin/env bash
# Runs tavorin-reach.exe against tavorin.exe in one look and screen scale: a fresh wine prefix
# with the classic or the themed controls and the DPI given, on a virtual screen of its own
# that the dialog fits at that scale.
# Usage: reach-in-setting.sh classic|themed DPI PREFIX REACH.EXE TAVORIN.EXE SAMPLE_FOLDER [ARG...]
# (the sample folder as wine sees it; any further arguments go to REACH.EXE after it)
set -euo pipefail
look=$1 dpi=$2 prefix=$3 reach=$4 program=$5 sample=$6
shift 6
root=$(cd "$(dirname "$0")/../.." && pwd)
themes=()
[ "$look" = classic ] && themes=(--no-themes)
"$root/scripts/wine-prefix" "${themes[@]}" "$prefix"
export WINEPREFIX=$prefix
"$root/scripts/wine-run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$dpi" /f >/dev/null 2>&1
wineserver --wait
status=0
xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" \
    "$root/scripts/wine-run" "$reach" "Z:$program" "$sample" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
