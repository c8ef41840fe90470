#!/usr/bin/env bash
# Times start-up with hyperfine: the program's own start, up to the main window
# shown, under C (no translation to load), and under German with and without
# loading the translations; and under C with 10,000 saved host entries, which
# start-up must not read. Builds what it needs in build-bench/.
#
# Usage: benchmarks/startup.sh [extra hyperfine options]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKESTRUNE_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_startup translations >/dev/null
export QT_QPA_PLATFORM=offscreen

empty=build-bench/home-empty
full=build-bench/home-10000
mkdir -p "$empty" "$full/.ssh/config.d"
if (($(ls "$full/.ssh/config.d" | wc -l) != 10000)); then
    for ((i = 0; i < 10000; i++)); do
        printf 'Host user%d-host%d\n    Hostname host%d\n    User user%d\n    Port %d\n' \
            $((i % 50)) "$i" "$i" $((i % 50)) $((1000 + i)) >"$full/.ssh/config.d/user$((i % 50))-host$i"
    done
fi

hyperfine --warmup 5 --runs 60 -N "$@" \
    -n "C, no saved entries" "env HOME=$empty LANG=C.UTF-8 LC_ALL=C.UTF-8 build-bench/bench_startup" \
    -n "C, 10,000 saved entries" "env HOME=$full LANG=C.UTF-8 LC_ALL=C.UTF-8 build-bench/bench_startup" \
    -n "C, nothing to load" "env LANG=C.UTF-8 LC_ALL=C.UTF-8 build-bench/bench_startup" \
    -n "German, translations loaded" "env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build-bench/bench_startup" \
    -n "German, not loaded" "env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build-bench/bench_startup --no-translations"
