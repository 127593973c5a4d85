#!/usr/bin/env bash
# Installs what is missing, builds and runs the system's main job: the host program runs the
# main library on the demo script and writes the results into the output folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" Release
bin="$root/build/Release/bin"
out="$root/build/Release/demo-out"

# The demo runs as a user of its own, who has chosen an (empty) file database as the component
# database; the user's own settings stay untouched.
profile="$out/profile"
rm -rf "$profile"
mkdir -p "$profile/config/Voltrix" "$profile/data"
database="$out/components.db"
rm -f "$database"
: >"$database"
db='software\Norvel\Voltrix\23.0\%U0411%U0430%U0437%U0430%20%U0434%U0430%U043D%U043D%U044B%U0445'
{
    printf '%s\n' '[HKEY_CURRENT_USER]' 'software\%40.=' 'software\Norvel\%40.=' \
        'software\Norvel\Voltrix\%40.=' 'software\Norvel\Voltrix\23.0\%40.=' "$db\\%40.=" \
        "$db\\%U0422%U0438%U043F%20%U0421%U0423%U0411%U0414=sz:Access" "$db\\Access\\%40.="
    printf '%s\\Access\\%s="sz:%s"\n' "$db" \
        '%U0424%U0430%U0439%U043B%20%U0431%U0430%U0437%U044B%20%U0434%U0430%U043D%U043D%U044B%U0445' \
        "$database"
} >"$profile/config/Voltrix/registry.ini"

XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" XDG_STATE_HOME="$profile/state" \
    "$bin/draxon" --library "$bin/libVX.so" --script "$root/examples/vx-demo.vxs" --out "$out"
echo "Results in $out"
