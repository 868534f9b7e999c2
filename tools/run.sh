#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Lumivex (Release, no sanitizers) and starts
# it. Arguments are passed to the program (an experiment file to open, -d for debug information).
#
# Unless a web service is configured (the setting "web/server" in the program's config.ini, or
# LUMIVEX_SERVICE in the environment), the local web service of tools/webservice.py is started on
# a loopback port (the one of its last start while that is free, so that what the program keeps
# from one start still reaches the service at the next), the program is pointed at it and logs in
# with its demo account (login "demo", password "demo"; a second account, "demo2" with password
# "demo2", receives scans sent to it); the service stops when the program ends. It calculates
# experiments with the build's command lumivex_calculate. Its data stay in
# ~/.local/share/Lumivex/webservice; the demo experiments are calculated there in the background
# at the first start.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

build=${LUMIVEX_RUN_BUILD:-build-run}
# A new folder builds the program alone; one configured before (the benchmarks' build, from which
# the memory soak starts the program) keeps what else it builds.
options=(-DCMAKE_BUILD_TYPE=Release -DLUMIVEX_SANITIZE=OFF)
[ -f "$build/CMakeCache.txt" ] || options+=(-DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF -DLUMIVEX_BENCH=OFF)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target Lumivex LumivexWindows LumivexStatistics Kyte lumivex_calculate

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: built $build/Lumivex, but there is no display to show it on" >&2
    echo "run: start it from a desktop session (or under xvfb-run)" >&2
    exit 1
fi

# The program keeps its settings, log and caches in the user's data folder.
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
config="$data_home/Lumivex/Lumivex/config.ini"
setting() {
    python3 - "$config" "$1" <<'PY'
import configparser, sys
parser = configparser.RawConfigParser()
parser.optionxform = str
try:
    parser.read(sys.argv[1], encoding="utf-8")
    section, key = sys.argv[2].split("/", 1)
    print(parser.get(section, key, fallback=""))
except (configparser.Error, OSError):
    print("")
PY
}

if [ -n "${LUMIVEX_SERVICE:-}" ] || [ -n "$(setting web/server)" ]; then
    exec "$build/Lumivex" "$@"
fi

# The service makes its data folder itself, and removes what it made when it cannot start there
# (a full disk, say).
service_data="$data_home/Lumivex/webservice"
key=$(setting web/cipherKey)
address_file=$(mktemp)
python3 tools/webservice.py --data "$service_data" --host 127.0.0.1 --port 0 --keep-port \
    --calculator "$(realpath "$build/lumivex_calculate")" ${key:+--key "$key"} >"$address_file" &
service_pid=$!
stop_service() {
    kill -TERM "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    rm -f "$address_file"
}
trap stop_service EXIT

address=""
for _ in $(seq 1 100); do
    address=$(head -n 1 "$address_file")
    [ -n "$address" ] && break
    if ! kill -0 "$service_pid" 2>/dev/null; then
        echo "run: the local web service did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "run: the local web service did not report its address" >&2
    exit 1
fi
echo "run: local web service at $address (demo account: demo / demo)"
if [ -z "$(setting service/accessDigest)" ]; then
    echo "run: the service code (View debug information, Ctrl+J at the login) is qz7305"
fi

status=0
LUMIVEX_SERVICE="$address" LUMIVEX_LOGIN=demo LUMIVEX_PASSWORD=demo \
    "$build/Lumivex" "$@" || status=$?
exit "$status"
