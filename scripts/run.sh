#!/usr/bin/env bash
# Installs what is missing, builds and runs the system's main job: the host program runs the
# main library on the demo script and writes the results into the output folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" Release
bin="$root/build/Release/bin"
out="$root/build/Release/demo-out"

# Each run starts from an empty output folder: the demo saves a new project under a fixed name.
rm -rf "$out"
# The demo runs as a user of its own, whose settings start empty: the demo script chooses the
# demo's component database itself. The user's own settings stay untouched.
profile="$out/profile"
mkdir -p "$profile/config" "$profile/data"
"$bin/vx_make_demo_db" "$out/components.db"

# The script names the database file, and the project files it saves and opens, relative to the
# output folder.
cd "$out"
mkdir -p "$out/tmp"
TMPDIR="$out/tmp" XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" \
    XDG_STATE_HOME="$profile/state" \
    "$bin/draxon" --library "$bin/libVX.so" --script "$root/examples/vx-demo.vxs" --out "$out"
echo "Results in $out"
