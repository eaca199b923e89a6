#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-svg-dev qtkeychain-qt6-dev libcurl4-openssl-dev libasound2-dev
    nlohmann-json3-dev libcli11-dev libbenchmark-dev libgtest-dev clang libclang-rt-14-dev
    xvfb xauth poppler-utils imagemagick python3 python3-pyftpdlib gnome-keyring dbus-daemon dbus-x11 xdotool ccache strace
    fonts-liberation2 python3-openssl openssl appstream desktop-file-utils dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
