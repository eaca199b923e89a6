#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/bin/tallyvane ]; then
    # The program directory (settings, and on the first start two sample teams and a sample game) is the same
    # per-user folder the desktop launcher uses, not the source tree.
    program="$PWD/build/bin/tallyvane"
    dir="${XDG_DATA_HOME:-$HOME/.local/share}/tallyvane"
    mkdir -p "$dir"
    cd "$dir"
    exec "$program" "$@"
fi
exec build/bin/tallyvane-cli --help
