#!/usr/bin/env bash
# Runs a command with accessibility on, as with a screen reader running: on a
# D-Bus session of its own (see with-session-bus.sh), with the AT-SPI bus
# started on it, as a desktop starts it, and Qt's bridge to that bus on. The
# bus ends with the session. Needs a display (with-xvfb.sh).
# Exits 77 (skipped) without the AT-SPI bus (package at-spi2-core).
#
# Usage: with-atspi.sh COMMAND...
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
if [[ "${1:-}" != --inside ]]; then
    if [[ ! -x "$launcher" ]]; then
        echo "SKIP: needs the AT-SPI bus (package at-spi2-core)"
        exit 77
    fi
    exec bash "$(dirname "$0")/with-session-bus.sh" bash "$0" --inside "$@"
fi
shift
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KESTRUNE_ACCESSIBILITY_BUS=1
"$@"
