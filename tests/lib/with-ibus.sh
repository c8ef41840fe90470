#!/usr/bin/env bash
# Runs a command with ibus as Qt's input method (QT_IM_MODULE=ibus), on a
# D-Bus session and an ibus daemon of its own, and stops both after it.
# Exits 77 (skipped) when ibus is not installed.
#
# Usage: with-ibus.sh COMMAND...
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if ! command -v ibus-daemon >/dev/null; then
        echo "SKIP: needs ibus (package ibus)"
        exit 77
    fi
    exec bash "$(dirname "$0")/with-session-bus.sh" bash "$0" --inside "$@"
fi
shift
source "$(dirname "$0")/x11.sh"

ibus-daemon --panel=disable --xim=false >/dev/null 2>&1 &
daemon=$!
cleanup() {
    local status=$?
    # The daemon's own children (its engine, dconf) end with it, or now.
    pkill -KILL -P "$daemon" 2>/dev/null || true
    kill "$daemon" 2>/dev/null || true
    wait 2>/dev/null || true
    exit "$status"
}
trap cleanup EXIT
bus_answers() {
    IBUS_ADDRESS=$(ibus address 2>/dev/null) && [[ "$IBUS_ADDRESS" == unix:* ]] &&
        gdbus introspect --address "$IBUS_ADDRESS" --dest org.freedesktop.IBus --object-path /org/freedesktop/IBus >/dev/null 2>&1
}
wait_for 30 "the ibus daemon" bus_answers
export IBUS_ADDRESS QT_IM_MODULE=ibus
# The test checks that it is a client of this daemon.
export KESTRUNE_EXPECT_IBUS=1
"$@"
