#!/usr/bin/env bash
# Makes the .deb from a release build (with debug information, stripped from the package; the
# tree tests/soak/run-under-valgrind uses too) and has Debian's package checker read it: fails
# on any error or warning (lintian's informational notes are not counted).
#   packaging/lint-deb.sh [BUILD_DIR]   (build-release by default)
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/ensure-packages.sh ca-certificates g++ cmake ninja-build qt6-base-dev dpkg-dev gzip \
    lintian

build=${1:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_SANITIZE=OFF \
    -DTAVORIN_WARNINGS_AS_ERRORS="${TAVORIN_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tavorin tavorin-check tavorin_icon tavorin_docs
rm -f "$build"/tavorin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tavorin_*.deb)
echo "lintian: $deb"
# lintian warns that it runs as root, which CI does; that line is not a finding.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error, no warning"
