#!/usr/bin/env bash
# How long the program takes to show its login window, against a bare Qt dialog of the same size
# started the same way on the same display.
#
#     bash bench/startup.sh [ROUNDS]          (default 15)
#
# LUMIVEX_STARTUP_PROGRAM names another build of the program to measure (an older one, say).
# LUMIVEX_STARTUP_BEFORE names a second build (the program before a change) that is timed in the
# same rounds, so that a busy machine weighs on both alike; its ratio to the program is reported.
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
# window's first text costs) and against the login window's kind of window shown by a program that
# does nothing else (bench_baredialog --form: the same kinds of widgets, texts and style sheet,
# without the program's own start); the same for the CPU time the program had used when its window
# was mapped (all its threads; less disturbed by a busy machine than the time on the clock).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
. bench/startenv.sh
start_environment

program=${LUMIVEX_STARTUP_PROGRAM:-$build/Lumivex}
before=${LUMIVEX_STARTUP_BEFORE:-}
bare="$build/bench/bench_baredialog"
# The warm-up: caches filled, the program's data folder made.
watch Lumivex "$program" >/dev/null
[ -z "$before" ] || watch Lumivex "$before" >/dev/null
watch "Bare dialog" "$bare" >/dev/null
watch "Form dialog" "$bare" --form >/dev/null

names="bare raster text form Lumivex"
[ -z "$before" ] || names="$names before"
for name in $names; do
    : >"$work/$name.txt"
done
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
for round in $(seq 1 "$rounds"); do
    echo "round $round"
    # Each round in an order of its own, drawn at random.
    for name in $(shuf -e $names); do
        case $name in
        bare) one bare "Bare dialog" "$bare" ;;
        raster) one raster "Bare dialog" "$bare" --raster ;;
        text) one text "Bare dialog" "$bare" --raster --text ;;
        form) one form "Form dialog" "$bare" --form ;;
        Lumivex) one Lumivex Lumivex "$program" ;;
        before) one before Lumivex "$before" ;;
        esac
    done
done

python3 - "$work" $names <<'PY'
import os, statistics, sys
def read(name):
    rows = [line.split() for line in open(os.path.join(sys.argv[1], name + ".txt"))]
    return ([float(r[1]) for r in rows], [float(r[r.index("cpu") + 1]) for r in rows],
            int(rows[-1][3]))
results = {name: read(name) for name in sys.argv[2:]}
labels = {"bare": "bare dialog", "raster": "bare dialog, raster-only",
          "text": "the same with a text line", "form": "login window's kind, bare",
          "Lumivex": "Lumivex", "before": "Lumivex before"}
for name, (times, cpu, libraries) in results.items():
    print(f"{labels[name]:25s} median {statistics.median(times):6.1f} ms "
          f"(min {min(times):.1f}, max {max(times):.1f}), CPU {statistics.median(cpu):6.1f} ms, "
          f"{libraries} shared objects")
for index, what in ((0, "time"), (1, "CPU time")):
    program = statistics.median(results["Lumivex"][index])
    print(f"{what}: ratio to the bare dialog "
          f"{program / statistics.median(results['bare'][index]):.2f}, to the raster-only bare "
          f"dialog {program / statistics.median(results['raster'][index]):.2f}, to that with a "
          f"text line {program / statistics.median(results['text'][index]):.2f}, to the login "
          f"window's kind of window without the program "
          f"{program / statistics.median(results['form'][index]):.2f} (which itself takes "
          f"{statistics.median(results['form'][index]) / statistics.median(results['raster'][index]):.2f}"
          f" of the raster-only bare dialog)")
    if "before" in results:
        earlier = statistics.median(results["before"][index])
        print(f"{what}: the build before {earlier / statistics.median(results['raster'][index]):.2f} "
              f"of the raster-only bare dialog; the program takes {program / earlier:.2f} of its time")
PY
