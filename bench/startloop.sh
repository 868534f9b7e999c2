#!/usr/bin/env bash
# Starts the program again and again under load and records how each start ended: the way a start
# that quits without a word shows up.
#
#     bash bench/startloop.sh [STARTS] [LOADERS]       (default 200 starts, 5 busy loops)
#
# LOADERS busy loops keep other cores busy while the program (Release build, see
# bench/startenv.sh) starts STARTS times on a private Xvfb display, in one home kept from start to
# start, without a login. Each start is watched until its login window is mapped; the window is
# then closed as its close button does and the program left to shut down. The starts follow each
# other at random intervals of up to 0.3 s, so that a start meets the one before it at every
# stage: starting, showing its window, closing it, shutting down, gone. A start that ends before
# its window is recorded with its exit status and what it printed on standard error; a start that
# hands over to a running one is such an end. The summary counts the windows shown, the early
# ends and, among those, the silent ones (nothing on standard error).
# Needs: Xvfb (package xvfb), dbus-daemon (dbus).
set -euo pipefail
cd "$(dirname "$0")/.."

starts=${1:-200}
loaders=${2:-5}
. bench/startenv.sh
start_environment

program=${LUMIVEX_STARTUP_PROGRAM:-$build/Lumivex}
loader_pids=()
stop_loaders() {
    for pid in "${loader_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
stop_hook=stop_loaders
for _ in $(seq 1 "$loaders"); do
    # Each ends by itself after ten minutes at most, should the script be killed.
    (end=$((SECONDS + 600)); while [ $SECONDS -lt $end ]; do :; done) &
    loader_pids+=($!)
done

watchers=()
for start in $(seq 1 "$starts"); do
    watch --leave Lumivex "$program" >"$work/line.$start" 2>"$work/errors.$start" &
    watchers+=($!)
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
done
for pid in "${watchers[@]}"; do
    wait "$pid" || true
done
stop_loaders

shown=0
early=0
silent=0
for start in $(seq 1 "$starts"); do
    line=$(cat "$work/line.$start")
    case "$line" in
    mapped*) shown=$((shown + 1)) ;;
    *)
        early=$((early + 1))
        if [ ! -s "$work/errors.$start" ]; then
            silent=$((silent + 1))
        fi
        echo "start $start: ${line:-no answer from the watcher}"
        sed 's/^/    stderr: /' "$work/errors.$start"
        ;;
    esac
done
# The programs left to shut down have ended by now or end with the display.
echo "starts: $starts, login window shown: $shown, ended before it: $early, silently: $silent"
