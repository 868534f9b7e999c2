#!/usr/bin/env bash
# Builds the benchmarks in a separate Release build (no sanitizers) and runs every row: each
# benchmark program on one core (taskset; LUMIVEX_BENCH_CPU, default the last core), five times in
# random interleaving, reporting median, mean and spread of the CPU time; then the start-up and the
# resident memory against their bare Qt yardsticks (bench/startup.sh and bench/memory.sh, which need
# Xvfb). Extra arguments go to the benchmark programs, e.g. --benchmark_filter=Glow.
# With a filter the theme switch, the report window and Settings, and the memory soak (80 full
# scans by keys on the real widgets, an hour or two) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LUMIVEX_BENCH_BUILD:-build-bench}
cpu=${LUMIVEX_BENCH_CPU:-$(($(nproc) - 1))}
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUMIVEX_SANITIZE=OFF -DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF -DLUMIVEX_BENCH=ON >/dev/null
for bench in bench_glowanalysis bench_pagednavigation bench_lineplot bench_scanfolder \
    bench_jsedit bench_logviewer bench_datafileload bench_openexperiment bench_feedparse; do
    cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target "$bench"
    taskset -c "$cpu" "$build/bench/$bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
done
# The local web service: list pages of a large card, and the demo data's calculation.
cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target lumivex_calculate
python3 bench/bench_service.py --calculator "$build/lumivex_calculate"

LUMIVEX_BENCH_BUILD=$build bash bench/startup.sh
LUMIVEX_BENCH_BUILD=$build bash bench/memory.sh

case " $* " in *" --benchmark_filter="*) exit 0 ;; esac
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Switching the theme through Settings in the logged-in main window, on what the run command shows
# after its login (a full scan's Summary on the Database page; bench/bench_themeswitch.cpp), in a
# home of its own.
cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target bench_themeswitch
mkdir -p -m 700 "$home/run"
HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen \
    "$build/bench/bench_themeswitch"
# In the same logged-in window, each run a fresh start on one core: a full scan's Report, OK in
# its options, until the report window has painted its first page, with the longest freeze on
# the way, how long input waits meanwhile, and saving the same report as PDF beside it; and opening Settings, first and later
# (bench/bench_reportwindow.cpp).
cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target bench_reportwindow
HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen \
    taskset -c "$cpu" "$build/bench/bench_reportwindow" --runs 5

# Memory over a working session, the way a user works (bench/soak.py): the run command's program
# and local web service on a display of the soak's own, driven by keys on the real widgets; after
# the scans, thirty comparison windows (Compare, then Back).
cmake --build "$build" -j "${LUMIVEX_JOBS:-4}" --target Lumivex LumivexWindows LumivexStatistics Kyte \
    lumivex_calculate
python3 bench/soak.py --build "$build" --compares 30
