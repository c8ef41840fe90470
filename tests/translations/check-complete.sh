#!/usr/bin/env bash
# Checks that every translation is complete: lupdate, run on a copy of each
# .ts file against the sources and forms, finds no new string (it would be
# left unfinished) and no vanished one, and lrelease reports nothing unfinished.
#
# Usage: check-complete.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 source=$3
work=$(mktemp -d /tmp/kestrune-ts.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$source"
status=0
for ts in translations/*.ts; do
    copy=$work/${ts##*/}
    cp "$ts" "$copy"
    # The English catalogue holds the plural forms alone.
    only=()
    [[ "$ts" == *_en.ts ]] && only=(-pluralonly)
    "$lupdate" -locations relative "${only[@]}" src ui data -ts "$copy" >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log" >&2; exit 1; }
    if ! cmp -s <(grep -v '<location ' "$ts") <(grep -v '<location ' "$copy"); then
        echo "$ts is not up to date with the sources; run: cmake --build build --target lupdate" >&2
        diff <(grep -v '<location ' "$ts") <(grep -v '<location ' "$copy") >&2 || true
        status=1
    fi
    for kind in unfinished vanished obsolete; do
        if grep -n "type=\"$kind\"" "$copy" >&2; then
            echo "$ts has $kind entries (above)" >&2
            status=1
        fi
    done
    report=$("$lrelease" "$copy" -qm "$work/check.qm" 2>&1)
    grep -q ' 0 unfinished)' <<<"$report" || { echo "$ts: $report" >&2; status=1; }
    echo "$ts: $report" | tail -n 1
done
exit "$status"
