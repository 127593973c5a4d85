#!/usr/bin/env bash
# Installs what is missing, builds and runs the system's main job: the host runs the demo script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" Release
bin="$root/build/Release/bin"
out="$root/build/Release/demo-out"
"$bin/draxon" --library "$bin/libdraxontestlib.so" --script "$root/examples/demo.vxs" --out "$out"
echo "Results in $out"
