#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Lumivex with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# Compiler cache entries hold paths relative to the checkout, so another clone of the same sources
# (a CI run, a second work tree) reuses them; precompiled headers need the cache's pch sloppiness.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

build=${LUMIVEX_TEST_BUILD:-build-test}
jobs=$(nproc)
# The benchmarks are built with the tests (their own definitions and libraries, none of the tests'),
# so that one that does not build cannot land; tools/bench.sh builds and runs them in Release.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DLUMIVEX_SANITIZE=ON -DLUMIVEX_TESTS=ON -DLUMIVEX_FUZZ=ON \
    -DLUMIVEX_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
