#!/usr/bin/env bash
# Quitting does not wait for a clipboard manager: with text of Kestrune's
# on the clipboard and a clipboard manager that never answers, the program
# ends at once after Ctrl+Q, rather than after Qt's five seconds of waiting
# for the manager to take the text over.
#
# Usage: quit-with-clipboard.sh KESTRUNE_BINARY FORMS_DIR
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
binary=$(realpath "$1")
forms=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d /tmp/kestrune-clipboard.XXXXXX)
pids=()
cleanup() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/app"
cp -r "$forms" "$work/app/ui"
start_xvfb "$work"
pids+=("$XVFB_PID")
/usr/bin/python3 "$here/../lib/clipboard-manager.py" "$work/manager-ready" &
pids+=($!)
wait_for 10 "the clipboard manager" test -s "$work/manager-ready"

(cd "$work/app" && exec env HOME="$work/home" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    "$binary") >"$work/kestrune.log" 2>&1 &
kestrune=$!
pids+=("$kestrune")
main=$(window_titled Kestrune)
press "$main" alt+u
xdotool type --delay 20 alice
press "$main" ctrl+a ctrl+c
owner() {
    /usr/bin/python3 -c 'from Xlib import display; d = display.Display(); print(d.get_selection_owner(d.intern_atom("CLIPBOARD")))'
}
# The clipboard is Kestrune's: owned by a window of its own.
owned() { [[ "$(owner)" != 0 ]] && xdotool search --pid "$kestrune" >/dev/null; }
wait_for 10 "the text on the clipboard" owned
start=$(date +%s%N)
press "$main" ctrl+q
ended() { ! kill -0 "$kestrune" 2>/dev/null; }
wait_for 10 "kestrune to end" ended
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
echo "quit-with-clipboard: ended $elapsed_ms ms after Ctrl+Q"
grep -q "clipboard manager" "$work/kestrune.log" && fail "Qt waited for the clipboard manager: $(cat "$work/kestrune.log")"
((elapsed_ms < 3000)) || fail "it took $elapsed_ms ms, as long as waiting for the clipboard manager"
