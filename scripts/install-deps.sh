#!/usr/bin/env bash
# Installs every system package the build, the tests and the programs need.
# Idempotent: packages already present are skipped, apt is only touched when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libqt6sql6-sqlite libqt6sql6-ibase
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libqt6sql6-odbc
    firebird3.0-server-core firebird3.0-server firebird3.0-utils libfbclient2
    libsodium-dev zlib1g-dev fonts-dejavu-core fonts-liberation2
    clang-format
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
