#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Lumivex (Release, no sanitizers) and starts
# it. Arguments are passed to the program (an experiment file to open, -d for debug information).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

build=${LUMIVEX_RUN_BUILD:-build-run}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUMIVEX_SANITIZE=OFF -DLUMIVEX_TESTS=OFF -DLUMIVEX_FUZZ=OFF -DLUMIVEX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target Lumivex

# The program keeps its data beside itself unless it is installed: a program under a
# "Program Files" folder keeps its settings, log and caches in the user's application-data
# folder (~/.local/share/Lumivex/Lumivex), as an installed copy does.
install_dir="$build/Program Files/Lumivex"
mkdir -p "$install_dir"
install -m 0755 "$build/Lumivex" "$install_dir/Lumivex"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: built $install_dir/Lumivex, but there is no display to show it on" >&2
    echo "run: start it from a desktop session (or under xvfb-run)" >&2
    exit 1
fi
exec "$install_dir/Lumivex" "$@"
