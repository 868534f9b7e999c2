#!/usr/bin/env bash
# How long the program takes to show its login window, against a bare Qt dialog of the same size
# started the same way on the same display.
#
#     bash bench/startup.sh [ROUNDS]          (default 15)
#
# LUMIVEX_STARTUP_PROGRAM names another build of the program to measure (an older one, say).
# Needs: Xvfb (package xvfb), dbus-daemon (dbus), and the Release build of the benchmarks'
# folder (the packages of tools/setup.sh). The script builds Lumivex, the bare dialog
# (bench/baredialog.cpp) and the watcher (bench/startwatch.cpp) in $LUMIVEX_BENCH_BUILD (default
# build-bench); see bench/startenv.sh.
#
# What is timed: the watcher (bench/startwatch.cpp) subscribes to the display's window events,
# starts the program and stops the clock at the X server's MapNotify of the program's first
# top-level window with the expected title ("Lumivex" for the login window, "Bare dialog" for the
# yardstick): the moment the window becomes viewable. It then closes the window as its close
# button does and waits for the program to end, so that every start begins as a user's would. All
# run on one private Xvfb display without a window manager, with a private session bus (as a
# desktop session has one), in one private home whose data folder is kept from run to run (the
# first run of each is a warm-up and not counted), without a login in the environment
# (LUMIVEX_LOGIN and LUMIVEX_PASSWORD unset) and without a web service: the login window needs
# none to show. The programs alternate, each round in another order. The result is the median of
# each and the ratio of the medians, against the bare dialog as Qt sets it up by default and
# against a bare dialog that opts out of OpenGL-capable windows as the program does, and, for
# information, against that dialog with one line of text (what finding and loading the fonts of a
# window's first text costs); the same for the CPU time the program had used when its window was
# mapped (all its threads; less disturbed by a busy machine than the time on the clock).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
. bench/startenv.sh
start_environment

program=${LUMIVEX_STARTUP_PROGRAM:-$build/Lumivex}
bare="$build/bench/bench_baredialog"
# The warm-up: caches filled, the program's data folder made.
watch Lumivex "$program" >/dev/null
watch "Bare dialog" "$bare" >/dev/null

: >"$work/Lumivex.txt"
: >"$work/bare.txt"
: >"$work/raster.txt"
: >"$work/text.txt"
one() {
    local name=$1 title=$2 line
    shift 2
    if ! line=$(watch "$title" "$@"); then
        echo "startup: $* showed no window: $line" >&2
        exit 1
    fi
    echo "$line" >>"$work/$name.txt"
    printf '  %-8s %s\n' "$name" "$line"
}
orders=("bare raster text Lumivex" "Lumivex text bare raster" "raster Lumivex bare text")
for round in $(seq 1 "$rounds"); do
    echo "round $round"
    for name in ${orders[$((round % 3))]}; do
        case $name in
        bare) one bare "Bare dialog" "$bare" ;;
        raster) one raster "Bare dialog" "$bare" --raster ;;
        text) one text "Bare dialog" "$bare" --raster --text ;;
        Lumivex) one Lumivex Lumivex "$program" ;;
        esac
    done
done

python3 - "$work" <<'PY'
import os, statistics, sys
def read(name):
    rows = [line.split() for line in open(os.path.join(sys.argv[1], name + ".txt"))]
    return ([float(r[1]) for r in rows], [float(r[r.index("cpu") + 1]) for r in rows],
            int(rows[-1][3]))
results = {name: read(name) for name in ("bare", "raster", "text", "Lumivex")}
labels = {"bare": "bare dialog", "raster": "bare dialog, raster-only",
          "text": "the same with a text line", "Lumivex": "Lumivex"}
for name, (times, cpu, libraries) in results.items():
    print(f"{labels[name]:25s} median {statistics.median(times):6.1f} ms "
          f"(min {min(times):.1f}, max {max(times):.1f}), CPU {statistics.median(cpu):6.1f} ms, "
          f"{libraries} shared objects")
for index, what in ((0, "time"), (1, "CPU time")):
    program = statistics.median(results["Lumivex"][index])
    print(f"{what}: ratio to the bare dialog "
          f"{program / statistics.median(results['bare'][index]):.2f}, to the raster-only bare "
          f"dialog {program / statistics.median(results['raster'][index]):.2f}, to that with a "
          f"text line {program / statistics.median(results['text'][index]):.2f}")
PY
