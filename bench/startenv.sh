# Shared by the start-up scripts (sourced): builds the program and the watcher in a Release
# build, and gives them a private X display (Xvfb), session bus and home.
#
# After start_environment: $build, $work (removed at exit) and
#     watch [--leave] [--rss] [NAME=VALUE...] TITLE PROGRAM [ARGUMENT...]
# which runs bench_startwatch (bench/startwatch.cpp) there, without a login, a web service or
# debug settings in the environment unless given as NAME=VALUE.

build=${LUMIVEX_BENCH_BUILD:-build-bench}

build_programs() {
    CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_SANITIZE=OFF -DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF \
        -DLUMIVEX_BENCH=ON >/dev/null
    cmake --build "$build" -j "${LUMIVEX_JOBS:-3}" --target Lumivex LumivexWindows LumivexStatistics bench_baredialog \
        bench_startwatch >/dev/null
}

start_environment() {
    for tool in Xvfb dbus-daemon; do
        if ! command -v "$tool" >/dev/null; then
            echo "$0: $tool is missing (apt-get install xvfb dbus)" >&2
            exit 1
        fi
    done
    build_programs
    work=$(mktemp -d)
    xvfb_pid=""
    bus_pid=""
    trap stop_environment EXIT

    # A free display number, chosen by the server itself.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "$0: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    fi

    home="$work/home"
    mkdir -p "$home/run" "$home/.local/share" "$home/.config" "$home/.cache"
    chmod 0700 "$home/run"
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | head -n 2)
    bus_address=$(echo "$bus" | sed -n 1p)
    bus_pid=$(echo "$bus" | sed -n 2p)
}

stop_environment() {
    [ -n "${stop_hook:-}" ] && $stop_hook
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

watch() {
    local leave=() assignments=()
    while [ $# -gt 0 ]; do
        case $1 in
        --leave | --rss) leave+=("$1") ;;
        *=*) assignments+=("$1") ;;
        *) break ;;
        esac
        shift
    done
    local title=$1
    shift
    env -u LUMIVEX_LOGIN -u LUMIVEX_PASSWORD -u LUMIVEX_SERVICE -u QT_QPA_PLATFORM \
        -u WAYLAND_DISPLAY -u LD_DEBUG -u QT_LOGGING_RULES \
        DISPLAY=":$(cat "$work/display")" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="$bus_address" "${assignments[@]}" \
        "$build/bench/bench_startwatch" "${leave[@]}" "$title" 60000 "$@"
}
