#!/usr/bin/env bash
# Checks the layer order and the formatting, then builds and runs every test twice: a Release
# build, then an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/check_layers.sh
./scripts/check_format.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The launcher also builds, warning-free, without the window backend.
cmake -S . -B build-nosdl -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_SDL=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-nosdl -j "$jobs" --target lumora

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DLUMORA_SANITIZE=ON -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
