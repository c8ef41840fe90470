#!/usr/bin/env bash
# Runs a test command as a throwaway user whose home (in the password
# database, where ssh looks) is a fresh folder, and removes both after it.
# Exits 77 (skipped) without root, which creating a user needs.
#
# Usage: as-throwaway-user.sh COMMAND...
set -euo pipefail
if ((EUID != 0)); then
    echo "SKIP: needs root, to create a throwaway user"
    exit 77
fi
home=$(mktemp -d /tmp/kestrune-account.XXXXXX)
user=kestrune-t$$
opened=()
cleanup() {
    local status=$?
    local folder
    for folder in "${opened[@]}"; do chmod o-x "$folder" || true; done
    userdel "$user" 2>/dev/null || true
    rm -rf "$home"
    exit "$status"
}
trap cleanup EXIT
useradd --no-create-home --home-dir "$home" --shell /bin/sh "$user"
chown "$user:" "$home"
chmod 0700 "$home"

# The user must reach the test program, the build and the working folder
# (a checkout under /root, say): let others pass through the folders above
# them for as long as the test runs.
for path in "$(realpath "$1")" "$PWD"; do
    folder=$(dirname "$path")
    [[ -d "$path" ]] && folder=$path
    while [[ "$folder" != / ]]; do
        if [[ ! "$(stat -c %A "$folder")" =~ x$ ]]; then
            chmod o+x "$folder"
            opened+=("$folder")
        fi
        folder=$(dirname "$folder")
    done
done
runuser -u "$user" -- env HOME="$home" USER="$user" LOGNAME="$user" TMPDIR="$home" \
    KESTRUNE_TEST_ACCOUNT_HOME=1 "$@"
