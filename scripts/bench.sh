#!/usr/bin/env bash
# Builds the Google Benchmark targets (benchmarks/*_bench.cpp) in Release and runs them.
# After each target's table, every pair "<case>/raw" + "<case>/ours" gets one line: our time
# over the raw path's time, and our rate as a share of its rate.
#
#   bash scripts/bench.sh                          # every benchmark
#   bash scripts/bench.sh database_bench           # some targets, by name
#   bash scripts/bench.sh socket_io_bench -- --benchmark_repetitions=5
#
# Everything after "--" goes to each benchmark (Google Benchmark flags). TAMSEL_BUILD_DIR
# picks the build folder (default build/), TAMSEL_BENCH_JOBS the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${TAMSEL_BUILD_DIR:-build}"
JOBS="${TAMSEL_BENCH_JOBS:-$(nproc)}"

targets=()
flags=()
while [ $# -gt 0 ]; do
  case "$1" in
    --) shift; flags=("$@"); break ;;
    *) targets+=("$(basename "${1%.cpp}")"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in benchmarks/*_bench.cpp; do
    targets+=("$(basename "${source%.cpp}")")
  done
fi

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
build_type=$(grep -E '^CMAKE_BUILD_TYPE:' "$BUILD_DIR/CMakeCache.txt" | cut -d= -f2 || true)
if [ "$build_type" != "Release" ]; then
  echo "bench: $BUILD_DIR is a '$build_type' build; figures are only meaningful in Release" >&2
fi
cmake --build "$BUILD_DIR" -j"$JOBS" --target "${targets[@]}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
for target in "${targets[@]}"; do
  echo "== $target"
  "$BUILD_DIR/bin/$target" "${flags[@]}" || status=1
done
exit $status
