#!/usr/bin/env bash
# Times the host field's list of saved entries with 10,000 entries: the first
# key typed in the host field (which reads the folder) until the list shows,
# and a key typed after it. Builds what it needs in build-bench/.
#
# Usage: benchmarks/completer.sh [ENTRIES [RUNS]]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKESTRUNE_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_completer translations >/dev/null
QT_QPA_PLATFORM=offscreen build-bench/bench_completer "${1:-10000}" "${2:-20}" 2>/dev/null
