#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installation as
# a desktop would use it: the launcher, the metainfo and the manual page pass
# their validators, and the installed program, started as the launcher starts
# it from a folder with no forms, shows its main window, loads each of its
# forms, and exits cleanly; under a German locale it speaks German.
#
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"

build=$(realpath "$1")
work=$(mktemp -d /tmp/kestrune-install.XXXXXX)
program_pid=
cleanup() {
    local status=$?
    [[ -z "$program_pid" ]] || kill "$program_pid" 2>/dev/null || true
    [[ -z "${XVFB_PID:-}" ]] || kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    ((status == 0)) || { echo "--- the program's output:" >&2; cat "$work/program.log" >&2 2>/dev/null || true; }
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"

desktop=$root/usr/share/applications/org.kestrune.Kestrune.desktop
metainfo=$root/usr/share/metainfo/org.kestrune.Kestrune.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/org.kestrune.Kestrune.svg
manual=$root/usr/share/man/man1/kestrune.1
for file in "$root/usr/bin/kestrune" "$desktop" "$metainfo" "$icon" "$manual" \
    "$root"/usr/share/kestrune/ui/{kestrune,user_hostname-dialog,overwrite_config-dialog,include_config-dialog,about,host_key-dialog}.ui \
    "$root"/usr/share/kestrune/translations/kestrune_{de,es,fr}.qm; do
    [[ -s "$file" ]] || fail "not installed: ${file#"$root"}"
done
[[ -x "$root/usr/bin/kestrune" ]] || fail "the program is not executable"
grep -q '<svg' "$icon" || fail "the icon is not an SVG image"

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $report"
[[ -z "$report" ]] || fail "desktop-file-validate reports: $report"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate failed: $report"
! grep -E '^[EW]:' <<<"$report" || fail "appstreamcli validate reports errors or warnings"
for element in '<summary>' '<description>' '<project_license>' '<content_rating' \
    '<summary xml:lang="de">' '<summary xml:lang="es">' '<summary xml:lang="fr">'; do
    grep -qF "$element" "$metainfo" || fail "the metainfo has no $element"
done
for language in de es fr; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || fail "the launcher has no $key[$language]"
    done
done
report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null) || fail "man failed: $report"
[[ -z "$report" ]] || fail "the manual page has warnings: $report"

# Started the way the launcher starts it, running its Exec= from a folder
# that holds no forms: the program finds its own.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ "$exec_line" == /usr/bin/kestrune ]] || fail "unexpected launcher line Exec=$exec_line"
! grep -q '^Path=' "$desktop" || fail "the launcher sets a working folder"
mkdir -p "$work/home/.ssh/config.d" "$work/neutral"
chmod -R go-rwx "$work/home"
printf 'Host u-h\n    Hostname h\n' >"$work/home/.ssh/config.d/u-h"
start_xvfb "$work"

# Under a German locale the confirmation is German: the translation was found
# and loaded before the forms. (Its German mnemonics: Benutzer alt+u, Host
# alt+h, Eintrag schreiben alt+r.)
(cd "$work/neutral" && exec env HOME="$work/home" XDG_RUNTIME_DIR="$work" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    "$root$exec_line") >"$work/program.log" 2>&1 &
program_pid=$!
main=$(window_titled "Kestrune")
press "$main" alt+u
xdotool type u
press "$main" alt+h
xdotool type h
press "$main" alt+r
confirmation=$(window_titled "Kestrune: Host-Eintrag ersetzen?")
press "$confirmation" Escape
wait_for 10 "the German confirmation to close" window_gone "Kestrune: Host-Eintrag ersetzen?"
press "$main" ctrl+q
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 20 "the program to quit" program_ended
wait "$program_pid" || fail "the program exited with status $? under a German locale"

# The desktop finds the installed icon among its data folders, as it would under /usr.
(cd "$work/neutral" && exec env HOME="$work/home" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    XDG_DATA_DIRS="$root/usr/share:/usr/share" "$root$exec_line") >"$work/program.log" 2>&1 &
program_pid=$!

main=$(window_titled "Kestrune")

# What a window manager reads off the window: its icon (an SVG, which Qt draws
# only with its SVG plugin), and an ordinary window that may be minimised and
# maximised (the Motif hints' functions 0x08 and 0x10).
window_icon=$(xprop -id "$main" _NET_WM_ICON)
[[ "$window_icon" == *"Icon ("* ]] || fail "the window has no icon: ${window_icon:0:200}"
type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
[[ "$type" == *"= _NET_WM_WINDOW_TYPE_NORMAL" ]] || fail "the main window is not an ordinary window: $type"
functions=$(xprop -id "$main" _MOTIF_WM_HINTS | sed -n 's/^.* = 0x[0-9a-f]*, \(0x[0-9a-f]*\),.*$/\1/p')
[[ -n "$functions" ]] && (((functions & 0x08) && (functions & 0x10))) ||
    fail "the main window cannot be minimised and maximised: $(xprop -id "$main" _MOTIF_WM_HINTS)"

press "$main" alt+a
about=$(window_titled "About Kestrune")
press "$about" Escape
wait_for 10 "About to close" window_gone "About Kestrune"

press "$main" alt+c
notice=$(window_titled "Kestrune: Check the Form")
press "$notice" Return
wait_for 10 "the notice to close" window_gone "Kestrune: Check the Form"

press "$main" alt+u
xdotool type u
press "$main" alt+h
xdotool type h
press "$main" alt+w
confirmation=$(window_titled "Kestrune: Replace Host Entry?")
press "$confirmation" Escape
wait_for 10 "the confirmation to close" window_gone "Kestrune: Replace Host Entry?"
[[ "$(cat "$work/home/.ssh/config.d/u-h")" == $'Host u-h\n    Hostname h' ]] || fail "the declined entry changed"

press "$main" ctrl+q
wait_for 20 "the program to quit" program_ended
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program exited with status $status"
! grep -q '^kestrune:' "$work/program.log" || fail "the program reported a problem"
echo "${0##*/}: the installation is complete and works from its launcher"
