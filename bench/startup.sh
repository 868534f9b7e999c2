#!/usr/bin/env bash
# How long the program takes to show its login window, against a bare Qt dialog of the same size
# started the same way on the same display.
#
#     bash bench/startup.sh [ROUNDS]          (default 15)
#
# Needs: Xvfb (package xvfb), dbus-daemon (dbus), and the Release build of the benchmarks' folder
# (the packages of tools/setup.sh). The script builds Lumivex, the bare dialog (bench/baredialog.cpp)
# and the watcher (bench/startwatch.cpp) in $LUMIVEX_BENCH_BUILD (default build-bench).
#
# What is timed: the watcher subscribes to the display's window events, starts the program and
# stops the clock at the X server's MapNotify of the program's first top-level window with the
# expected title ("Lumivex" for the login window, "Bare dialog" for the yardstick), the moment
# the window becomes viewable. Both run on one private Xvfb display without a window manager,
# with a private session bus (as a desktop session has one), in one private home whose data folder
# is kept from run to run (the first run of each is a warm-up and not counted), without a login in
# the environment (LUMIVEX_LOGIN and LUMIVEX_PASSWORD unset) and without a web service: the login
# window needs none to show. The two alternate, each round in the other order. The result is the
# median of each and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
build=${LUMIVEX_BENCH_BUILD:-build-bench}
for tool in Xvfb dbus-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup: $tool is missing (apt-get install xvfb dbus)" >&2
        exit 1
    fi
done

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUMIVEX_SANITIZE=OFF -DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF -DLUMIVEX_BENCH=ON >/dev/null
cmake --build "$build" -j "${LUMIVEX_JOBS:-3}" --target Lumivex bench_baredialog bench_startwatch \
    >/dev/null

work=$(mktemp -d)
xvfb_pid=""
bus_pid=""
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "startup: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi

home="$work/home"
mkdir -p "$home/run" "$home/.local/share" "$home/.config" "$home/.cache"
chmod 0700 "$home/run"
bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | head -n 2)
bus_pid=$(echo "$bus_address" | sed -n 2p)
bus_address=$(echo "$bus_address" | sed -n 1p)

watch() {
    env -u LUMIVEX_LOGIN -u LUMIVEX_PASSWORD -u LUMIVEX_SERVICE -u QT_QPA_PLATFORM \
        -u WAYLAND_DISPLAY -u LD_DEBUG \
        DISPLAY=":$(cat "$work/display")" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="$bus_address" \
        "$build/bench/bench_startwatch" "$1" 60000 "$2"
}

program="$build/Lumivex"
bare="$build/bench/bench_baredialog"
# The warm-up: caches filled, the program's data folder made.
watch Lumivex "$program" >/dev/null
watch "Bare dialog" "$bare" >/dev/null

: >"$work/program.txt"
: >"$work/bare.txt"
one() {
    local line
    if ! line=$(watch "$1" "$2"); then
        echo "startup: $2 showed no window: $line" >&2
        exit 1
    fi
    echo "$line" >>"$3"
    printf '  %-12s %s\n' "$4" "$line"
}
for round in $(seq 1 "$rounds"); do
    echo "round $round"
    if [ $((round % 2)) -eq 1 ]; then
        one "Bare dialog" "$bare" "$work/bare.txt" "bare dialog"
        one Lumivex "$program" "$work/program.txt" "Lumivex"
    else
        one Lumivex "$program" "$work/program.txt" "Lumivex"
        one "Bare dialog" "$bare" "$work/bare.txt" "bare dialog"
    fi
done

python3 - "$work/bare.txt" "$work/program.txt" <<'PY'
import statistics, sys
def read(path):
    rows = [line.split() for line in open(path)]
    return [float(r[1]) for r in rows], [int(r[3]) for r in rows]
bare, bare_libs = read(sys.argv[1])
program, program_libs = read(sys.argv[2])
b, p = statistics.median(bare), statistics.median(program)
print(f"bare dialog: median {b:.1f} ms (min {min(bare):.1f}, max {max(bare):.1f}), "
      f"{bare_libs[-1]} shared objects")
print(f"Lumivex:     median {p:.1f} ms (min {min(program):.1f}, max {max(program):.1f}), "
      f"{program_libs[-1]} shared objects")
print(f"ratio (medians): {p / b:.2f}")
PY
