#!/usr/bin/env bash
# Builds the game (Release) and starts it; arguments go to the launcher (see `lumora --help`).
# Where there is no display the launcher runs headless by itself.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target lumora
exec build/lumora "$@"
