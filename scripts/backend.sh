#!/usr/bin/env bash
# Starts the local test back end in the background and waits until it answers.
# Prints the environment the application needs to reach it. Usage: source scripts/backend.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TAMSEL_LOCAL_REST_PORT="${TAMSEL_LOCAL_REST_PORT:-8088}"
export TAMSEL_LOCAL_CHAT_PORT="${TAMSEL_LOCAL_CHAT_PORT:-3000}"
LOG="${TMPDIR:-/tmp}/tamsel-backend.log"
# Sessions outlive a restart on the same ports: the back end keeps their digests here.
export TAMSEL_BACKEND_STATE_DIR="${TAMSEL_BACKEND_STATE_DIR:-${TMPDIR:-/tmp}/tamsel-backend-state-${TAMSEL_LOCAL_REST_PORT}-${TAMSEL_LOCAL_CHAT_PORT}}"
node "$ROOT/backend/src/index.js" >"$LOG" 2>&1 &
TAMSEL_BACKEND_PID=$!
export TAMSEL_BACKEND_PID
for _ in $(seq 1 100); do
  if curl -fsS "http://127.0.0.1:${TAMSEL_LOCAL_REST_PORT}/health" >/dev/null 2>&1; then break; fi
  sleep 0.1
done
export TAMSEL_BACKEND_ORIGIN="http://127.0.0.1:${TAMSEL_LOCAL_REST_PORT}"
export TAMSEL_CHAT_HOST="127.0.0.1"
export TAMSEL_CHAT_PORT="${TAMSEL_LOCAL_CHAT_PORT}"
export TAMSEL_CONNECTIVITY_HOST="localhost"
# The seeded videos' thumbnails, as the video service's thumbnail host serves them.
export TAMSEL_VIDEO_THUMBNAIL_HOST="${TAMSEL_BACKEND_ORIGIN}/static/video-thumbnails"
# The seeded sessions are cloud-drive share links; the back end stands in for the drive.
export TAMSEL_DRIVE_HOST="${TAMSEL_BACKEND_ORIGIN}/static/drive"
export TAMSEL_APP_SECRET="${TAMSEL_APP_SECRET:-tmsl-9Qe7!vR2xK4p}"
