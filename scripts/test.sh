#!/usr/bin/env bash
# Sets up, builds and runs every test: the C++ and view tests (ctest, under Xvfb), the
# local back end's own tests, the end-to-end tests against the local back end, and a short
# run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

# Where the run's time goes, printed at the end.
phases=()
phase_start=$SECONDS
phase_end() { phases+=("$(printf '%6d s  %s' $((SECONDS - phase_start)) "$1")"); phase_start=$SECONDS; }
report() {
  echo "== where the time went"
  printf '%s\n' "${phases[@]}"
  if [ -f build/.ninja_log ]; then bash scripts/build_times.sh build | sed 's/^/  build steps: /'; fi
}

bash scripts/setup.sh
phase_end "set-up"
bash scripts/build.sh
phase_end "build"

status=0
if [ -f backend/package.json ]; then
  echo "== local back end tests"
  (cd backend && npm test) || status=1
  phase_end "local back end tests"
  # shellcheck source=scripts/backend.sh
  source scripts/backend.sh
  trap 'kill "$TAMSEL_BACKEND_PID" 2>/dev/null || true' EXIT
fi

echo "== application tests"
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" \
   ctest --output-on-failure --timeout 600 -j"$(nproc)") || status=1
phase_end "application tests"

echo "== fuzz targets (a few seconds each; scripts/fuzz.sh runs them longer)"
TAMSEL_FUZZ_JOBS="$(nproc)" bash scripts/fuzz.sh "${TAMSEL_FUZZ_SECONDS:-5}" || status=1
phase_end "fuzz targets (build and runs)"
report
exit $status
