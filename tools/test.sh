#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Lumivex with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

build=${LUMIVEX_TEST_BUILD:-build-test}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DLUMIVEX_SANITIZE=ON -DLUMIVEX_TESTS=ON -DLUMIVEX_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
