#!/usr/bin/env bash
# Runs a command on a D-Bus session of its own, with a home and runtime
# folder of its own, where the programs it starts and the services the bus
# starts for them (dconf, say) keep their settings and caches: never in the
# home of whoever runs the tests. Removes both once the command has ended.
# Exits 77 (skipped) without dbus-run-session.
#
# Usage: with-session-bus.sh COMMAND...
set -euo pipefail
if ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: needs dbus-run-session (package dbus-daemon)"
    exit 77
fi
work=$(mktemp -d /tmp/kestrune-session.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$work/runtime dbus-run-session -- "$@"
