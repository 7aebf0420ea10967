#!/usr/bin/env bash
# Writes the program's XPM icon as a PNG with its transparency, by Debian's netpbm, for the
# builds that carry the icon as a file of their own (the Windows .ico, the web page's icon).
# The XPM is also C++ source, whose array declaration netpbm does not read: it is renamed.
#   xpm-to-png.sh ICON.xpm OUT.png
set -euo pipefail
in=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed 's/^static .*\[\] = {$/static char *icon[] = {/' "$in" >"$work/icon.xpm"
xpmtoppm --alphaout="$work/alpha.pbm" "$work/icon.xpm" >"$work/icon.ppm"
pnmtopng -compression=9 -alpha="$work/alpha.pbm" "$work/icon.ppm" >"$out"
