#!/usr/bin/env bash
# The session driver as a native Wayland client of a headless weston of its own: its own
# runtime folder and socket, no X display, the platform plugin chosen by the environment.
#   wayland-session.sh DRIVER SAMPLE_DIR [ARGUMENTS...]
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

driver=$1 sample=$2
shift 2

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=tavorin-test-$$
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start: $(cat "$runtime/weston.log")"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston made no socket"

output=$runtime/driver.out
status=0
(cd "$sample" &&
    env -u DISPLAY -u QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
        QT_QPA_PLATFORM=wayland "$driver" "$@") >"$output" || status=$?
cat "$output"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qx "platform: wayland" "$output" || fail "not a Wayland client"
