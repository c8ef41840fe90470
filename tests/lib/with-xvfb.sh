#!/usr/bin/env bash
# Runs a command on an Xvfb display of its own, and stops the server after it.
#
# Usage: with-xvfb.sh COMMAND...
set -euo pipefail
source "$(dirname "$0")/x11.sh"

work=$(mktemp -d /tmp/kestrune-xvfb.XXXXXX)
cleanup() {
    local status=$?
    [[ -z "${XVFB_PID:-}" ]] || kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
start_xvfb "$work"
"$@"
