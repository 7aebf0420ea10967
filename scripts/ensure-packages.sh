#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are not installed yet, with apt-get,
# through sudo when not root. Sourced or run; does nothing when all are present.
set -euo pipefail

missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
else
    echo "error: missing packages (${missing[*]}) and no sudo to install them" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Steps run side by side may install at the same moment: each waits for the other's lock.
lock_wait=(-o DPkg::Lock::Timeout=900)
for attempt in 1 2 3 4 5 6; do
    "${SUDO[@]}" apt-get "${lock_wait[@]}" update -qq && break
    [ "$attempt" -lt 6 ] || exit 1
    sleep 10
done
"${SUDO[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
