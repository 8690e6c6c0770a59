#!/usr/bin/env bash
# Sets up, builds and opens the application. Without TAMSEL_BACKEND_ORIGIN it starts the
# local test back end and points the application at it. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -z "${TAMSEL_BACKEND_ORIGIN:-}" ]; then
  # shellcheck source=scripts/backend.sh
  source scripts/backend.sh
  trap 'kill "$TAMSEL_BACKEND_PID" 2>/dev/null || true' EXIT
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/tamsel "$@"
else
  ./build/bin/tamsel "$@"
fi
