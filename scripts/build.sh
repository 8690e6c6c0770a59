#!/usr/bin/env bash
# Configures and builds the application and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TAMSEL_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
