#!/usr/bin/env bash
# The Debian package, as a user gets it: built from a clean copy of the tree,
# lintian-clean, installed with apt, started with "kestrune" from a neutral
# folder, its manual page found, and purged without leaving a file behind.
#
# Usage: check-package.sh SOURCE_DIR
# Needs root (apt); skipped, with exit status 77, without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/tree.sh"

if ((EUID != 0)); then
    echo "check-package: skipped: needs root (it installs and purges the package with apt)"
    exit 77
fi
# It installs over and purges a package of that name: one already there is
# the user's own, which it must not touch.
present=$(dpkg-query -W -f='${db:Status-Status}' kestrune 2>/dev/null || true)
if [[ -n "$present" && "$present" != not-installed ]]; then
    echo "check-package: skipped: a kestrune package is on this machine already ($present), which this test would replace and purge"
    exit 77
fi
for tool in dpkg-buildpackage lintian apt-get man xvfb-run; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

source_dir=$(realpath "$1")
work=$(mktemp -d /tmp/kestrune-package.XXXXXX)
chmod 755 "$work"
installed=false
cleanup() {
    local status=$?
    if $installed; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kestrune >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

step() { echo "check-package: $* ($SECONDS s)"; }

step "copying the tree"
tree=$work/kestrune
mkdir "$tree"
copy_tree "$source_dir" "$tree"

project_version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$tree/CMakeLists.txt" | head -n 1)
package_version=$(cd "$tree" && dpkg-parsechangelog -S Version)
[[ -n "$project_version" && "$package_version" == "$project_version" ]] ||
    fail "the package version $package_version is not the project's version $project_version"

step "building the package"
(cd "$tree" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
# The package build runs the unit tests, and they pass.
grep -q "^100% tests passed, 0 tests failed out of [1-9]" "$work/build.log" && grep -q "^unit " "$work/build.log" ||
    { tail -n 40 "$work/build.log" >&2; fail "the package build ran no unit tests"; }
deb=$(ls "$work"/kestrune_"$package_version"_*.deb)
changes=$(ls "$work"/kestrune_"$package_version"_*.changes)

step "lintian"
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
cat "$work/lintian.log"

step "installing with apt"
installed=true
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
[[ "$(command -v kestrune)" == /usr/bin/kestrune ]] || fail "kestrune is not /usr/bin/kestrune on PATH"
files=$(dpkg-query -L kestrune)
for language in de es fr; do
    grep -qx "/usr/share/kestrune/translations/kestrune_$language.qm" <<<"$files" ||
        fail "the package has no translation kestrune_$language.qm"
done
man -w kestrune >/dev/null || fail "man -w kestrune finds no manual page"

step "starting kestrune from a neutral folder"
runuser -u nobody -- env -i PATH=/usr/bin:/bin "$tree/debian/tests/starts-and-quits" ||
    fail "the installed program did not start and quit cleanly"

step "purging the package"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kestrune >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log" >&2; fail "apt-get purge failed"; }
installed=false
left=()
while IFS= read -r path; do
    # Folders the package shares with others (/usr/share/man, ...) stay.
    [[ -d "$path" && ! -L "$path" ]] && continue
    [[ -e "$path" || -L "$path" ]] && left+=("$path")
done <<<"$files"
[[ ! -e /usr/share/kestrune ]] || left+=(/usr/share/kestrune)
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
! dpkg-query -W kestrune >/dev/null 2>&1 || fail "dpkg still knows the package"
step "passed"
