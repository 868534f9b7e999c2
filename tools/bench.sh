#!/usr/bin/env bash
# Builds the benchmarks in a separate Release build (no sanitizers) and runs them.
# Extra arguments go to the benchmark programs, e.g. --benchmark_filter=Glow.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LUMIVEX_BENCH_BUILD:-build-bench}
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUMIVEX_SANITIZE=OFF -DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF -DLUMIVEX_BENCH=ON >/dev/null
for bench in bench_glowanalysis bench_pagednavigation bench_lineplot bench_scanfolder \
    bench_jsedit bench_logviewer bench_datafileload bench_feedparse; do
    cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target "$bench"
    "$build/bench/$bench" --benchmark_min_time=0.5 "$@"
done
