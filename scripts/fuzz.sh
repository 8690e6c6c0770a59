#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each one.
# Usage: bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#   SECONDS_PER_TARGET defaults to 600; the test command runs them with a few seconds each.
#   TARGET names a target without "_fuzzer" (one of ALL_TARGETS below); default: all of them,
#   one after the other.
# Each target starts from its seed corpus in fuzz/corpus/TARGET (copied, so the repository's
# seeds stay as they are); new inputs it finds stay in build-fuzz/corpus/TARGET. A finding
# (crash, sanitizer report or failed oracle) is written to build-fuzz/findings/ and makes the
# script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-600}"
shift || true
BUILD_DIR="${TAMSEL_FUZZ_BUILD_DIR:-build-fuzz}"
ALL_TARGETS=(html_filter socket_io linkifier deep_links notification_payload json_models forum_models post_rules media_models tribe_models library_models article_body tribe_chat challenge_models admin_models)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL_TARGETS[@]}")

CXX=clang++ cmake -S fuzz -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! cmake --build "$BUILD_DIR" -j"${TAMSEL_FUZZ_JOBS:-2}" >"$BUILD_DIR/build.log" 2>&1; then
  echo "fuzz: the targets do not build:"
  grep -E "error|FAILED" "$BUILD_DIR/build.log" | head -n 40
  exit 1
fi

mkdir -p "$BUILD_DIR/findings"
status=0
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  log="$BUILD_DIR/$target.log"
  echo "== fuzzing $target for ${SECONDS_PER_TARGET}s"
  if ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="print_stacktrace=1" \
     "$BUILD_DIR/${target}_fuzzer" "$corpus" -max_total_time="$SECONDS_PER_TARGET" -timeout=60 \
       -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
       -artifact_prefix="$BUILD_DIR/findings/${target}-" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$log" | sed "s/^/  /" || true
  else
    echo "  FINDING in $target (see $log and $BUILD_DIR/findings/)"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
