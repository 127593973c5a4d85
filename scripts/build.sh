#!/usr/bin/env bash
# Configures and builds into build/<type> (default: Debug with sanitizers for tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-Debug}
sanitize=${VX_SANITIZE:-$([ "$type" = Debug ] && echo ON || echo OFF)}
dir="$root/build/$type"
# VX_CMAKE_ARGS: further configuration, e.g. from the test script.
# shellcheck disable=SC2086
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVX_SANITIZE="$sanitize" \
    ${VX_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)"
