#!/usr/bin/env bash
# Measures the application at rest: resident memory and processor share of the main layout
# after sign-in, beside a bare Qt Quick window that links the same Qt libraries and imports
# the same QML modules (build/bin/bare_window). Needs a build (build/bin/tamsel and
# build/bin/bare_window) and backend/node_modules; runs under Xvfb without a display.
#
#   bash scripts/measure_idle.sh              # settle 15 s, then sample the processor 20 s
#   SETTLE=20 SAMPLE=30 bash scripts/measure_idle.sh
#   WARMUP=0 bash scripts/measure_idle.sh     # each program at its first start
#
# It starts the local back end on TAMSEL_LOCAL_REST_PORT / TAMSEL_LOCAL_CHAT_PORT (defaults
# 8088 / 3000), signs member@tamsel.test in through the API, and starts the application with
# that session in a fresh data folder, so it opens on the main layout (home tab). Each program
# has its own cache folder (QML, shader and Mesa caches) and is started once and stopped
# before it is measured, so both are measured with warm caches, as on a device after the
# first start (WARMUP=0: measured at their first start, caches cold); a shared cache would
# let the second program load what the first compiled.
# Memory is VmRSS from /proc after the settle time; the processor share is (user + system
# time) over the sample time, 100% being one core. Wake-ups are the times a thread of the
# program went back to sleep of its own (voluntary context switches, summed over its
# threads) a second over the sample time; the threads that woke are named with their share
# (WAKEUP_THREADS=0 leaves that line out). The pages the application opened are
# listed after its figures, to show it stood on the main layout. With SMAPS_DIR set, each
# program's /proc/PID/smaps at that moment is copied there.
set -euo pipefail
SETTLE="${SETTLE:-15}"
SAMPLE="${SAMPLE:-20}"
WARMUP="${WARMUP:-8}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

# shellcheck source=scripts/measure_common.sh
source "$(dirname "$0")/measure_common.sh"

# A fresh data folder with the session the application would have kept after signing in.
# A first start clears the secure store of a fresh installation, so the application is
# started once (to the sign-in page) before the session is put in.
DATA="$WORK/data/Tamsel/tamsel"
run_env tamsel "$BIN/tamsel" >"$WORK/first-start.log" 2>&1 &
APP_PID=$!
for _ in $(seq 1 200); do
  [ -f "$DATA/preferences.prefs" ] && break
  sleep 0.1
done
sleep 2
stop_app
put_session "$WORK/data"

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# thread_switches PID: one line per thread, "name<TAB>voluntary context switches".
thread_switches() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s\t%s\n' "$(cat "$task/comm" 2>/dev/null)" \
      "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null)"
  done
}

# measure NAME COMMAND...: starts it, waits, prints memory and processor share.
measure() {
  local name="$1"; shift
  if [ "$WARMUP" != 0 ]; then
    run_env "$name" "$@" >"$WORK/$name-warm-up.log" 2>&1 &
    APP_PID=$!
    sleep "$WARMUP"
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
  fi
  run_env "$name" "$@" >"$WORK/$name.log" 2>&1 &
  APP_PID=$!
  sleep "$SETTLE"
  kill -0 "$APP_PID" 2>/dev/null || { echo "$name ended early:" >&2; tail "$WORK/$name.log" >&2; exit 1; }
  local rss start end
  rss="$(rss_kb "$APP_PID")"
  [ -z "${SMAPS_DIR:-}" ] || cp "/proc/$APP_PID/smaps" "$SMAPS_DIR/$name.smaps"
  start="$(cpu_ticks "$APP_PID")"
  thread_switches "$APP_PID" >"$WORK/$name.switches-start"
  sleep "$SAMPLE"
  end="$(cpu_ticks "$APP_PID")"
  thread_switches "$APP_PID" >"$WORK/$name.switches-end"
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=
  local cpu
  cpu="$(awk -v t=$((end - start)) -v hz="$(getconf CLK_TCK)" -v s="$SAMPLE" 'BEGIN {printf "%.1f", 100 * t / hz / s}')"
  printf '%-12s resident %6.1f MB   processor %5s%% of a core\n' "$name" "$(awk -v k="$rss" 'BEGIN {print k / 1024}')" "$cpu"
  # Threads are told apart by name; a thread that came or went during the sample counts
  # from zero or to its last figure.
  awk -F '\t' -v s="$SAMPLE" -v detail="${WAKEUP_THREADS:-1}" '
    NR == FNR { before[$1] += $2; next }
    { after[$1] += $2 }
    END {
      for (t in after) { d = after[t] - before[t]; if (d > 0) { total += d; per[t] = d } }
      printf "             wake-ups %.1f a second", total / s
      if (detail != 0) {
        printf " (";
        n = 0
        for (t in per) { printf "%s%s %.1f", (n++ ? ", " : ""), t, per[t] / s }
        printf ")"
      }
      printf "\n"
    }' "$WORK/$name.switches-start" "$WORK/$name.switches-end"
  echo "$rss" >"$WORK/$name.rss"
  if [ "$name" = tamsel ]; then
    echo "             pages opened: $(sed -n 's/.*tamsel\.router.*: \(go\|push\|replace\) /\1 /p' "$WORK/$name.log" | paste -sd, -)"
  fi
}

measure tamsel "$BIN/tamsel"
measure bare_window "$BIN/bare_window"
awk -v a="$(cat "$WORK/tamsel.rss")" -v b="$(cat "$WORK/bare_window.rss")" \
  'BEGIN {printf "ratio        %.2fx the bare window\n", a / b}'
