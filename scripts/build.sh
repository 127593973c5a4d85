#!/usr/bin/env bash
# Configures and builds into build/<type> (default: Debug with sanitizers for tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-Debug}
sanitize=${VX_SANITIZE:-$([ "$type" = Debug ] && echo ON || echo OFF)}
dir="$root/build/$type"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVX_SANITIZE="$sanitize" >/dev/null
cmake --build "$dir" -j "$(nproc)"
