#!/usr/bin/env bash
# The program as a user gets it: installed from the build tree into a prefix, then started.
#   installed-program.sh install BUILD_DIR PREFIX   installs, and checks what landed where
#   installed-program.sh validate PREFIX            desktop entry and AppStream metainfo
#   installed-program.sh escape PREFIX              under Xvfb (xcb), ended by Escape
#   installed-program.sh boxes PREFIX               under Xvfb, in a folder without data files
#   installed-program.sh no-display PREFIX          one line on stderr and a failing exit
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step=$1
shift

case "$step" in
install)
    build=$1 prefix=$2
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for file in bin/tavorin bin/tavorin-check share/tavorin/runenames.txt share/tavorin/runewords.txt \
        share/tavorin/itemtypes.txt share/tavorin/help/index.html \
        share/icons/hicolor/32x32/apps/tavorin.png \
        share/applications/org.tavorin.Tavorin.desktop \
        share/metainfo/org.tavorin.Tavorin.metainfo.xml \
        share/man/man1/tavorin.1.gz share/man/man1/tavorin-check.1.gz \
        share/doc/tavorin/changelog.gz share/doc/tavorin/copyright; do
        [ -f "$prefix/$file" ] || fail "not installed: $file"
    done
    desktop=$prefix/share/applications/org.tavorin.Tavorin.desktop
    grep -qx "Path=$prefix/share/tavorin" "$desktop" || fail "Path= does not name $prefix/share/tavorin"
    grep -qx "Exec=\"$prefix/bin/tavorin\"" "$desktop" || fail "Exec= does not name $prefix/bin/tavorin"
    for page in tavorin tavorin-check; do
        gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1 " ||
            fail "$page.1.gz is not the manual page of $page"
    done
    [ "$(head -c 8 "$prefix/share/icons/hicolor/32x32/apps/tavorin.png" | od -An -tx1 | tr -d ' ')" = \
        89504e470d0a1a0a ] || fail "the icon is not a PNG"
    ;;
validate)
    prefix=$1
    desktop-file-validate "$prefix/share/applications/org.tavorin.Tavorin.desktop"
    appstreamcli validate --no-net "$prefix/share/metainfo/org.tavorin.Tavorin.metainfo.xml"
    ;;
escape)
    prefix=$1
    here=$(cd "$(dirname "$0")" && pwd)
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$here/installed-program.sh" escape-on-display "$prefix"
    ;;
escape-on-display)
    prefix=$1
    cd "$prefix/share/tavorin"
    unset QT_QPA_PLATFORM
    "$prefix/bin/tavorin" &
    pid=$!
    # The caption as the build made it from the version record (TAVORIN_CAPTION, set by CTest).
    : "${TAVORIN_CAPTION:?the caption is given by the test}"
    pattern="^$(printf '%s' "$TAVORIN_CAPTION" | sed 's/[.[\*^$]/\\&/g')\$"
    window=$(timeout 30 xdotool search --sync --name "$pattern" | head -n 1) ||
        fail "no window titled '$TAVORIN_CAPTION' appeared"
    [ "$(xdotool getwindowname "$window")" = "$TAVORIN_CAPTION" ] || fail "the title is not exact"
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "Escape did not end the program"
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after Escape"
    ;;
boxes)
    prefix=$1
    here=$(cd "$(dirname "$0")" && pwd)
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$here/installed-program.sh" boxes-on-display "$prefix"
    ;;
boxes-on-display)
    prefix=$1
    empty=$(mktemp -d)
    trap 'rm -rf "$empty"' EXIT
    cd "$empty"
    unset QT_QPA_PLATFORM
    "$prefix/bin/tavorin" &
    pid=$!
    # One box per missing file, each titled exactly "Error...", then the dialog.
    for file in runenames runewords itemtypes; do
        box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Error\.\.\.$' | head -n 1) ||
            fail "no box for $file.txt"
        [ "$(xdotool getwindowname "$box")" = "Error..." ] || fail "the box's title is not exact"
        if xdotool search --onlyvisible --name '^Tavorin v1\.2\.4$' >/dev/null; then
            fail "the dialog shows before the box for $file.txt"
        fi
        xdotool windowfocus --sync "$box"
        xdotool key Return
        # The next box takes the same title; wait for this one to go.
        for _ in $(seq 50); do
            xdotool search --onlyvisible --name '^Error\.\.\.$' | grep -qx "$box" || break
            sleep 0.1
        done
    done
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavorin v1\.2\.4$' | head -n 1) ||
        fail "no dialog after the three boxes"
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    ;;
no-display)
    prefix=$1
    # No display named at all, and one named that nobody serves.
    for display in "" ":987"; do
        errors=$(mktemp)
        status=0
        (cd "$prefix/share/tavorin" &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display:+DISPLAY=$display} \
                "$prefix/bin/tavorin") 2>"$errors" || status=$?
        lines=$(wc -l <"$errors")
        message=$(cat "$errors")
        rm -f "$errors"
        [ "$status" -ne 0 ] || fail "exit status 0 without a display '$display'"
        [ "$status" -lt 128 ] || fail "ended by signal $((status - 128)) without a display '$display'"
        [ "$lines" -eq 1 ] || fail "$lines lines on stderr without a display '$display': $message"
        case "$message" in
        tavorin:*display*) ;;
        *) fail "the line does not say what is missing: $message" ;;
        esac
    done
    ;;
*)
    fail "unknown step $step"
    ;;
esac
