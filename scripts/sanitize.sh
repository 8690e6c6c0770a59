#!/usr/bin/env bash
# Builds the application and its whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC) into build-sanitize/ and runs every test there.
# Usage: bash scripts/sanitize.sh [ctest arguments, e.g. -R storage]
# TAMSEL_SANITIZE_JOBS sets the build's and the run's parallel jobs (default: 3).
# The instrumented tests run several times slower: every test's time limit is scaled by
# TAMSEL_SANITIZE_TIMEOUT_FACTOR (default: 5). When the local back end's packages are
# installed (backend/node_modules), the back end is started for the tests that use it; set
# TAMSEL_LOCAL_REST_PORT / TAMSEL_LOCAL_CHAT_PORT to run it on other ports.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TAMSEL_SANITIZE_BUILD_DIR:-build-sanitize}"
JOBS="${TAMSEL_SANITIZE_JOBS:-3}"
TIMEOUT_FACTOR="${TAMSEL_SANITIZE_TIMEOUT_FACTOR:-5}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTAMSEL_TEST_TIMEOUT_FACTOR="$TIMEOUT_FACTOR" -DTAMSEL_QML_BYTECODE_ONLY=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

# Leak reports are off: Qt, fontconfig and the GL drivers keep process-lifetime allocations
# that are not faults of this code. Every other finding ends the test with a failure.
# The view tests load Qt WebEngine (the video player), whose Chromium code frees some objects
# through a base of another size: ASan's new-delete-type-mismatch report in
# QtWebEngineCore::WebContentsAdapter's destruction is Chromium's, and is off for that suite.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_init_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ -d backend/node_modules ]; then
  # shellcheck source=scripts/backend.sh
  source scripts/backend.sh
  trap 'kill "$TAMSEL_BACKEND_PID" 2>/dev/null || true' EXIT
fi

cd "$BUILD_DIR"
if [ $# -gt 0 ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --timeout $((300 * TIMEOUT_FACTOR)) -j"$JOBS" "$@"
fi
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout $((300 * TIMEOUT_FACTOR)) -j"$JOBS" -E '^views$' || status=1
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout $((300 * TIMEOUT_FACTOR)) -R '^views$' || status=1
exit $status
