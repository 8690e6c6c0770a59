#!/usr/bin/env bash
# What scripts/measure_idle.sh and scripts/measure_start.sh share: a work folder removed at the
# end, the local back end, member@tamsel.test signed in through the API (TOKEN), and run_env,
# which runs a program with its own cache folder and the shared data and configuration
# folders. Usage: source scripts/measure_common.sh (under a display; both scripts start Xvfb).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${TAMSEL_BUILD_DIR:-$ROOT/build}/bin"

WORK="$(mktemp -d)"
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${TAMSEL_BACKEND_PID:-}" ] && kill "$TAMSEL_BACKEND_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# shellcheck source=scripts/backend.sh
source "$ROOT/scripts/backend.sh"
TOKEN="$(curl -fsS -H "X_APP_SECRET: $TAMSEL_APP_SECRET" -H 'Content-Type: application/json' \
  -d '{"email":"member@tamsel.test","password":"Tamsel@123","FCM":"","device_id":"measure"}' \
  "$TAMSEL_BACKEND_ORIGIN/api/v2/login" | sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
[ -n "$TOKEN" ] || { echo "sign-in failed" >&2; exit 1; }

# run_env NAME COMMAND...: always started in the background (the subshell becomes the
# program); no session bus, so the secure store is the owner-only file. DATA_HOME picks the
# data folder (default $WORK/data).
run_env() {
  local name="$1"; shift
  exec env -u DBUS_SESSION_BUS_ADDRESS QT_LOGGING_RULES="tamsel.router.debug=true" \
    XDG_DATA_HOME="${DATA_HOME:-$WORK/data}" XDG_CACHE_HOME="$WORK/cache-$name" XDG_CONFIG_HOME="$WORK/config" "$@"
}

# put_session DATA_HOME: the session the application keeps after signing in, in the secure
# store of a data folder that has seen its first start (a first start clears the secure store
# of a fresh installation).
put_session() {
  local data="$1/Tamsel/tamsel"
  mkdir -p "$data"
  printf '{"token":"%s","is_first_time":"1","device_id":"measure"}' "$TOKEN" >"$data/secure_store.json"
  chmod 600 "$data/secure_store.json"
}

# stop_app: ends the program started last and waits for it.
stop_app() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=
}
