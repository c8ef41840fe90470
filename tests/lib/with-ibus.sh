#!/usr/bin/env bash
# Runs a command with ibus as Qt's input method (QT_IM_MODULE=ibus), on a
# D-Bus session and an ibus daemon of its own, and stops both after it.
# Exits 77 (skipped) when ibus is not installed.
#
# Usage: with-ibus.sh COMMAND...
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    if ! command -v ibus-daemon >/dev/null || ! command -v dbus-run-session >/dev/null; then
        echo "SKIP: needs ibus and dbus-run-session (packages ibus, dbus-daemon)"
        exit 77
    fi
    exec dbus-run-session -- bash "$0" --inside "$@"
fi
shift
source "$(dirname "$0")/x11.sh"

ibus-daemon --panel=disable --xim=false >/dev/null 2>&1 &
daemon=$!
trap 'kill "$daemon" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
bus_answers() {
    IBUS_ADDRESS=$(ibus address 2>/dev/null) && [[ "$IBUS_ADDRESS" == unix:* ]] &&
        gdbus introspect --address "$IBUS_ADDRESS" --dest org.freedesktop.IBus --object-path /org/freedesktop/IBus >/dev/null 2>&1
}
wait_for 30 "the ibus daemon" bus_answers
export IBUS_ADDRESS QT_IM_MODULE=ibus
# The test checks that it is a client of this daemon.
export KESTRUNE_EXPECT_IBUS=1
"$@"
