#!/usr/bin/env bash
# The size of tavorin.exe stripped beside its floor, the same dialog from a template with the
# same resources, compiler, flags and static runtime (FloorDialog.cpp), and their ratio.
# Usage: bench/win32/size.sh [WINDOWS_BUILD_DIR]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath -m "${1:-build-windows}")
cmake --build "$build" --target tavorin tavorin-floor-dialog >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for exe in "$build/bin/tavorin.exe" "$build/bench/win32/tavorin-floor-dialog.exe"; do
    x86_64-w64-mingw32-strip -o "$work/$(basename "$exe")" "$exe"
done
program=$(stat -c %s "$work/tavorin.exe")
floor=$(stat -c %s "$work/tavorin-floor-dialog.exe")
printf 'tavorin.exe stripped          %9d B\n' "$program"
printf 'floor dialog stripped         %9d B\n' "$floor"
awk -v p="$program" -v f="$floor" 'BEGIN { printf "ratio                         %9.2fx\n", p / f }'
