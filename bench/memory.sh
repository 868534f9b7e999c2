#!/usr/bin/env bash
# The program's resident memory once it has logged in and its main window is open, against a bare
# Qt main window of the same size started the same way on the same display.
#
#     bash bench/memory.sh [ROUNDS]          (default 7)
#
# LUMIVEX_STARTUP_PROGRAM names another build of the program to measure. Needs what
# bench/startup.sh needs, and python3 for the local web service (tools/webservice.py).
#
# What is measured: the program starts with the local web service (on a free loopback port, with
# a data folder of its own) and its demo account in the environment, so that its login window logs
# in at once; the watcher (bench/startwatch.cpp --rss) waits for the main window ("- demo" in its
# title), then for the program's resident memory (VmRSS) to settle, unchanged for a second (the
# main window's lists loaded and drawn), and closes the window. The yardstick is a bare
# raster-only QMainWindow of the main window's size (bench/baredialog.cpp --main-window). The
# programs alternate; the first round is a warm-up. The result is the median of each and their
# ratio.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-7}
. bench/startenv.sh
start_environment

program=${LUMIVEX_STARTUP_PROGRAM:-$build/Lumivex}
bare="$build/bench/bench_baredialog"

mkdir -p "$work/service"
python3 tools/webservice.py --data "$work/service" --host 127.0.0.1 --port 0 \
    >"$work/service.address" 2>"$work/service.log" &
service_pid=$!
stop_service() {
    kill "$service_pid" 2>/dev/null || true
}
stop_hook=stop_service
address=""
for _ in $(seq 1 100); do
    address=$(head -n 1 "$work/service.address")
    [ -n "$address" ] && break
    if ! kill -0 "$service_pid" 2>/dev/null; then
        echo "memory: the local web service did not start: $(cat "$work/service.log")" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "memory: the local web service did not report its address" >&2
    exit 1
fi

account=(LUMIVEX_SERVICE="$address" LUMIVEX_LOGIN=demo LUMIVEX_PASSWORD=demo)
one() {
    local name=$1 line
    shift
    if ! line=$(watch --rss "$@"); then
        echo "memory: $name showed no window: $line" >&2
        exit 1
    fi
    printf '  %-8s %s\n' "$name" "$line"
    echo "$line" >>"$work/$name.txt"
}
# The warm-up: caches filled, the program's data folder made.
watch --rss "${account[@]}" "- demo" "$program" >/dev/null
watch --rss "Bare main window" "$bare" --raster --main-window >/dev/null
: >"$work/Lumivex.txt"
: >"$work/bare.txt"
for round in $(seq 1 "$rounds"); do
    echo "round $round"
    if [ $((round % 2)) -eq 0 ]; then
        one Lumivex "${account[@]}" "- demo" "$program"
        one bare "Bare main window" "$bare" --raster --main-window
    else
        one bare "Bare main window" "$bare" --raster --main-window
        one Lumivex "${account[@]}" "- demo" "$program"
    fi
done

python3 - "$work" <<'PY'
import os, statistics, sys
def rss(name):
    rows = [line.split() for line in open(os.path.join(sys.argv[1], name + ".txt"))]
    return [int(r[r.index("rss") + 1]) / 1024 for r in rows], int(rows[-1][3])
results = {name: rss(name) for name in ("bare", "Lumivex")}
labels = {"bare": "bare main window, raster-only", "Lumivex": "Lumivex, main window open"}
for name, (sizes, libraries) in results.items():
    print(f"{labels[name]:30s} median {statistics.median(sizes):6.1f} MB "
          f"(min {min(sizes):.1f}, max {max(sizes):.1f}), {libraries} shared objects at its map")
ratio = statistics.median(results["Lumivex"][0]) / statistics.median(results["bare"][0])
print(f"ratio to the bare main window: {ratio:.2f}")
PY
