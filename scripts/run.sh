#!/usr/bin/env bash
# Installs what is missing, builds and runs the system's main job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" Release
"$root/build/Release/bin/vx_bench_streams" --benchmark_counters_tabular=true
