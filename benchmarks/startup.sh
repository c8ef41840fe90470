#!/usr/bin/env bash
# Times start-up with hyperfine: the program's own start, up to the main window
# shown, under C (no translation to load), and under German with and without
# loading the translations. Builds what it needs in build-bench/.
#
# Usage: benchmarks/startup.sh [extra hyperfine options]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKESTRUNE_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_startup translations >/dev/null
export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 5 --runs 60 -N "$@" \
    -n "C, nothing to load" "env LANG=C.UTF-8 LC_ALL=C.UTF-8 build-bench/bench_startup" \
    -n "German, translations loaded" "env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build-bench/bench_startup" \
    -n "German, not loaded" "env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build-bench/bench_startup --no-translations"
