#!/usr/bin/env bash
# The package test leaves a kestrune package that is installed already alone:
# with a stand-in package of that name installed, it reports itself skipped,
# and the stand-in is still installed, file and all, afterwards.
#
# Usage: check-leaves-installed.sh SOURCE_DIR
# Needs root (dpkg); skipped, with exit status 77, without it, or where a
# kestrune package is installed already (it would have to be replaced here).
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"

if ((EUID != 0)); then
    echo "check-leaves-installed: skipped: needs root (it installs a stand-in package with dpkg)"
    exit 77
fi
if dpkg-query -W kestrune >/dev/null 2>&1; then
    echo "check-leaves-installed: skipped: a kestrune package is installed already"
    exit 77
fi

source_dir=$(realpath "$1")
work=$(mktemp -d /tmp/kestrune-leaves.XXXXXX)
cleanup() {
    local status=$?
    dpkg --purge kestrune >/dev/null 2>&1 || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

package=$work/package
mkdir -p "$package/DEBIAN" "$package/usr/share/doc/kestrune"
echo "a stand-in for the user's own kestrune" >"$package/usr/share/doc/kestrune/stand-in"
cat >"$package/DEBIAN/control" <<CONTROL
Package: kestrune
Version: 0.0.1~stand-in
Architecture: all
Maintainer: Kestrune tests <tests@example.invalid>
Description: stand-in for an installed kestrune
 Installed by the test that checks the package test leaves it alone.
CONTROL
dpkg-deb --root-owner-group --build "$package" "$work/stand-in.deb" >/dev/null
dpkg -i "$work/stand-in.deb" >/dev/null

status=0
bash "$source_dir/tests/package/check-package.sh" "$source_dir" >"$work/output" 2>&1 || status=$?
cat "$work/output"
((status == 77)) || fail "the package test ended with status $status, not as skipped (77)"
grep -q "skipped: a kestrune package is on this machine already" "$work/output" || fail "the package test gave no reason"
[[ "$(dpkg-query -W -f='${Version} ${db:Status-Status}' kestrune)" == "0.0.1~stand-in installed" ]] ||
    fail "the installed package was replaced or removed"
[[ -f /usr/share/doc/kestrune/stand-in ]] || fail "the installed package lost its file"
echo "check-leaves-installed: the package test left the installed package alone"
