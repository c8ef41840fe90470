#!/usr/bin/env bash
# Runs a test command as a throwaway user whose home (in the password
# database, where ssh looks) is a fresh folder, and removes both after it.
#
# The user must reach the test program and the working folder, which may lie
# below a folder that others may not pass (a checkout under /root, or under a
# private folder in /tmp). The command runs in a mount namespace of its own,
# where each such folder is covered by an empty one that others may pass, and
# the trees on the way to the program and the working folder are mounted back
# at their own paths. Nothing outside changes: no folder's mode, owner or
# ACL, no mount, and two runs at once do not meet.
#
# Exits 77 (skipped) without root, which creating a user needs.
#
# Usage: as-throwaway-user.sh COMMAND...
set -euo pipefail
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/accounts.sh"

# Inside the namespace: as root, make the paths reachable, then run the command as the user.
if [[ "${1:-}" == --inside ]]; then
    user=$2 home=$3 covers=$4
    shift 4
    others_may_pass() { (((8#$(stat -c %a "$1") & 1) != 0)); }
    # The real content of each covered folder stays reachable for root here.
    declare -A real=()
    # reach PATH: every folder from / down to PATH may be passed by others.
    reach() {
        local path=$1 folder=/ part
        local -a parts
        IFS=/ read -ra parts <<<"${path#/}"
        for part in "${parts[@]}"; do
            local next=${folder%/}/$part
            if [[ -n "${real[$folder]:-}" && ! -e "$next" ]]; then
                # A folder covered already, on the way to another path.
                mkdir "$next"
                mount --bind "${real[$folder]}/$part" "$next"
            fi
            folder=$next
            others_may_pass "$folder" && continue
            [[ "$folder" != "$path" ]] || fail "$path itself is closed to other users; it cannot be reached without changing its mode"
            local keep=$covers/${#real[@]}
            mkdir "$keep"
            mount --bind "$folder" "$keep"
            mount -t tmpfs -o mode=0755,size=1m kestrune-reach "$folder"
            real[$folder]=$keep
        done
    }
    program=$(realpath "$(command -v "$1")")
    for path in "$(dirname "$program")" "$PWD"; do
        reach "$path"
    done
    cd "$PWD"
    exec runuser -u "$user" -- env HOME="$home" USER="$user" LOGNAME="$user" TMPDIR="$home" \
        KESTRUNE_TEST_ACCOUNT_HOME=1 "$@"
fi

if ((EUID != 0)); then
    echo "SKIP: needs root, to create a throwaway user"
    exit 77
fi
work=$(mktemp -d /tmp/kestrune-account.XXXXXX)
home=$work/home
user=kestrune-t$$
cleanup() {
    local status=$?
    remove_user "$user" || status=1
    rm -rf "$home"
    # rmdir alone, which removes empty folders only: what was covered or
    # mounted back in the namespace is never touched here.
    rmdir "$work"/covers/* 2>/dev/null || true
    rmdir "$work/covers" "$work" || status=1
    exit "$status"
}
trap cleanup EXIT
# Others pass the test's own folder to the home, as to any home.
chmod 0711 "$work"
mkdir "$work/covers" "$home"
useradd --no-create-home --home-dir "$home" --shell /bin/sh "$user"
chown "$user:" "$home"
chmod 0700 "$home"
unshare --mount --propagation private -- bash "$0" --inside "$user" "$home" "$work/covers" "$@"
