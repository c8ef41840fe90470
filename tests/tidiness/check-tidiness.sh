#!/usr/bin/env bash
# The suite leaves the machine as it found it. Runs the test rows that need
# a throwaway user from a checkout below a private folder (mode 0700) in
# /tmp, two runs at once, and checks that the modes of /tmp and of that
# folder stay the same throughout (sampled while the runs go), and that no
# user, group, mount or process that the runs made is left afterwards.
#
# Usage: check-tidiness.sh SOURCE_DIR QT_MAJOR_VERSION
# Needs root (the rows create users); skipped, with exit status 77, without it.
set -euo pipefail
source "$(dirname "$0")/../lib/x11.sh"
source "$(dirname "$0")/../lib/tree.sh"

if ((EUID != 0)); then
    echo "check-tidiness: skipped: needs root (the rows it runs create throwaway users)"
    exit 77
fi
source_dir=$(realpath "$1")
qt=$2

private=$(mktemp -d /tmp/kestrune-tidy.XXXXXX)
sampler=
cleanup() {
    local status=$?
    [[ -z "$sampler" ]] || kill "$sampler" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$private"
    exit "$status"
}
trap cleanup EXIT

modes() { stat -c '%a %n' /tmp "$private" | tr '\n' ' '; }
test_users() { getent passwd | awk -F: '$1 ~ /^kestrune-t/ { printf "%s:%s ", $1, $3 }'; }
mounts() { awk '{ print $5 }' /proc/self/mountinfo | sort; }
step() { echo "check-tidiness: $* ($SECONDS s)"; }

modes_before=$(modes)
[[ "$modes_before" == "1777 /tmp 700 $private " ]] || fail "unexpected modes to start from: $modes_before"
users_before=$(getent passwd | cut -d: -f1 | sort)
groups_before=$(getent group | cut -d: -f1 | sort)
mounts_before=$(mounts)

step "building the rows in a checkout below $private"
tree=$private/kestrune
mkdir -m 0755 "$tree"
copy_tree "$source_dir" "$tree"
cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_QT="$qt" -DBUILD_TESTING=ON \
    >"$private/build.log" 2>&1 &&
    cmake --build "$tree/build" -j"$(nproc)" --target tst_includecheck >>"$private/build.log" 2>&1 ||
    { tail -n 40 "$private/build.log" >&2; fail "the build failed"; }

step "running the throwaway-user rows twice at once"
(while :; do
    echo "$(modes)| $(test_users)"
    sleep 0.1
done) >"$private/samples" &
sampler=$!
run() {
    (cd "$tree" && exec env QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        bash tests/lib/as-throwaway-user.sh "$tree/build/tests/tst_includecheck") >"$private/run$1.log" 2>&1
}
run 1 &
first=$!
run 2 &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=2
kill "$sampler"
wait "$sampler" 2>/dev/null || true
sampler=
for n in 1 2; do
    # The rows about the account's own ~/.ssh/config ran, rather than skipped.
    grep -q '^PASS   : TestIncludeCheck::addTheLine(no file)' "$private/run$n.log" &&
        grep -q '^Totals: .* 0 failed' "$private/run$n.log" ||
        { cat "$private/run$n.log" >&2; fail "run $n failed"; }
done
((status == 0)) || fail "a run ended with an error"

step "checking what is left"
samples=$(wc -l <"$private/samples")
changed=$(grep -vF "$modes_before|" "$private/samples" || true)
[[ -z "$changed" ]] || fail "modes changed while the rows ran: $(head -n 3 <<<"$changed")"
[[ "$(modes)" == "$modes_before" ]] || fail "modes changed: $(modes), not $modes_before"
# Both users at once in some sample: the two runs did overlap.
grep -qE '\| kestrune-t[^ ]+ kestrune-t' "$private/samples" || fail "the two runs never ran at the same time"
uids=$(grep -oE 'kestrune-t[0-9]+:[0-9]+' "$private/samples" | sort -u)
[[ "$(getent passwd | cut -d: -f1 | sort)" == "$users_before" ]] || fail "users were added or removed"
[[ "$(getent group | cut -d: -f1 | sort)" == "$groups_before" ]] || fail "groups were added or removed"
[[ "$(mounts)" == "$mounts_before" ]] || fail "mounts were left: $(diff <(echo "$mounts_before") <(mounts) || true)"
for entry in $uids; do
    uid=${entry#*:}
    left=$(ps -o pid=,args= -u "$uid" 2>/dev/null || true)
    [[ -z "$left" ]] || fail "processes of ${entry%:*} are left: $left"
done
# Nor any process of a user who no longer exists.
orphans=$(ps -eo uid=,pid=,args= | while read -r uid pid args; do
    getent passwd "$uid" >/dev/null || echo "$uid $pid $args"
done)
[[ -z "$orphans" ]] || fail "processes of removed users are left: $orphans"
step "passed: $samples samples, modes $modes_before, users seen: $(echo $uids)"
