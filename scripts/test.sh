#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Line tables are enough for the sanitizers' reports, and benchmarks are not run here: both keep
# a clean build short on a small machine.
VX_CMAKE_ARGS="-DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DVX_BENCHMARKS=OFF" \
    bash "$root/scripts/build.sh" Debug
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/Debug" --output-on-failure -j "$(nproc)" "$@"
