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
    # ibus, and the services the session bus starts for it, keep their
    # settings and caches in a home of their own, never in the home of
    # whoever runs the tests.
    work=$(mktemp -d /tmp/kestrune-ibus.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
        dbus-run-session -- bash "$0" --inside "$@"
    exit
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
