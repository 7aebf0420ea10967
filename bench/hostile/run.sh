#!/usr/bin/env bash
# The hostile folders of the tests at full size: for each, the checker's and the program's time
# and peak memory, and the program's times to its first paint and to a few clicks answered.
# Run from the source tree with a release build:
#   bench/hostile/run.sh BUILD_DIR [SIZE_IN_MIB] [CASE...]
# SIZE defaults to 1024. The folders are made in BUILD_DIR/hostile-folders and removed after.
# Needs time (apt-get install time); the program runs on Qt's offscreen platform. TIMEOUT (s,
# default 900) ends a run that takes longer.
set -euo pipefail

build=$(realpath "$1")
size_mib=${2:-1024}
shift $(($# > 1 ? 2 : 1))
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(longName longLines runewordLines manyEmptyLines procLink shrunkSinceOpened fifo folderInAFilesPlace)

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
sample=$source_dir/sample
check=$build/check/tavorin-check
program=$build/bench/qt/tavorin_hostile_bench
work=$build/hostile-folders
size=$((size_mib * 1024 * 1024))
export QT_QPA_PLATFORM=offscreen

# N bytes of one letter, no line end.
letters() { head -c "$2" /dev/zero | tr '\0' "$1"; }

make_folder() {
    local name=$1 dir=$work/$1
    rm -rf "$dir" && mkdir -p "$dir"
    cp "$sample"/*.txt "$dir"/
    case $name in
    longName) letters A "$size" >"$dir/runenames.txt" ;;
    longLines)
        # One runeword whose name, allowed items and two description lines are a quarter each.
        local q=$((size / 4))
        {
            letters N $q; printf '\r\nHelm/'; letters I $q; printf '\r\nDern\r\n'
            letters D $q; printf '\r\n'; letters E $q; printf '\r\n\r\n'; cat "$sample/runewords.txt"
        } >"$dir/runewords.txt.new" && mv "$dir/runewords.txt.new" "$dir/runewords.txt" ;;
    runewordLines)
        # Every runeword's lines of 10 MiB, as many runewords as the size holds.
        local line=$((10 * 1024 * 1024)) n=$((size / (4 * 10 * 1024 * 1024)))
        [ "$n" -ge 1 ] || n=1
        for _ in $(seq "$n"); do
            letters N $line; printf '\r\nHelm/'; letters I $line; printf '\r\nDern\r\n'
            letters D $line; printf '\r\n\r\n'
        done >"$dir/runewords.txt" ;;
    manyEmptyLines) (yes $'\r' || true) | head -c "$size" >"$dir/runenames.txt" ;;
    procLink) ln -sf /proc/version "$dir/runewords.txt" ;;
    shrunkSinceOpened) ln -sf /sys/devices/system/cpu/online "$dir/runewords.txt" ;;
    fifo) rm "$dir/runenames.txt" && mkfifo "$dir/runenames.txt" ;;
    folderInAFilesPlace) rm "$dir/itemtypes.txt" && mkdir "$dir/itemtypes.txt" ;;
    esac
}

measure() { # label, command...
    local label=$1 out
    shift
    out=$( { /usr/bin/time -f 'TIME %e s, peak %M KiB, exit %x' timeout "${TIMEOUT:-900}" "$@" 2>&1 >/dev/null; } 2>&1 | grep '^TIME' || true)
    echo "  $label: ${out#TIME }"
}

for name in "${cases[@]}"; do
    make_folder "$name"
    largest=$(find -L "$work/$name" -maxdepth 1 -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
    echo "$name (largest file ${largest:-0} bytes)"
    measure "tavorin-check" "$check" "$work/$name"
    # A message box would wait for a click: the program runs only where every file opens.
    if [ "$name" != fifo ] && [ "$name" != folderInAFilesPlace ]; then
        measure "program" bash -c "cd '$work/$name' && '$program'"
        (cd "$work/$name" && timeout "${TIMEOUT:-900}" "$program" 2>/dev/null | sed 's/^/    /') || echo "    (ended with $?)"
    fi
    rm -rf "${work:?}/$name"
done
