#!/usr/bin/env bash
# Measures the start: the time to the first frame and the PEAK resident memory (VmHWM) of the
# application beside the bare Qt Quick window (build/bin/bare_window), at three stages:
#   first frame   the first start in a fresh data folder, when its first page is drawn;
#   onboarding    the same start, SETTLE seconds later (the onboarding shown, not signed in);
#   main layout   the next start with member@tamsel.test's session, SETTLE seconds in.
# The bare window's peaks are taken at its first frame and SETTLE seconds in. Both programs
# print their first-frame line when TAMSEL_REPORT_FIRST_FRAME=1 (time since the process
# started, processor time, VmHWM). Needs a build (build/bin/tamsel, build/bin/bare_window) and
# backend/node_modules; runs under Xvfb without a display.
#
#   bash scripts/measure_start.sh                 # 3 rounds, settle 12 s
#   ROUNDS=5 SETTLE=15 bash scripts/measure_start.sh
#
# The runs are interleaved (application first start, application signed in, bare window, then
# again), after one round that is not counted: each program has its own cache folder (QML,
# shader and Mesa caches), warm when it is measured, as on a device after the first start.
set -euo pipefail
SETTLE="${SETTLE:-12}"
ROUNDS="${ROUNDS:-3}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

# shellcheck source=scripts/measure_common.sh
source "$(dirname "$0")/measure_common.sh"

hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

# run_stage LOG NAME COMMAND...: starts the program, waits for its first-frame line and SETTLE
# seconds, and prints "ms processor-ms first-frame-kB settled-kB".
run_stage() {
  local log="$1" name="$2"; shift 2
  TAMSEL_REPORT_FIRST_FRAME=1 run_env "$name" "$@" >"$log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 1 300); do
    grep -qs '^first frame:' "$log" && break
    kill -0 "$APP_PID" 2>/dev/null || { echo "$name ended early:" >&2; tail "$log" >&2; exit 1; }
    sleep 0.1
  done
  sleep "$SETTLE"
  kill -0 "$APP_PID" 2>/dev/null || { echo "$name ended early:" >&2; tail "$log" >&2; exit 1; }
  local settled
  settled="$(hwm_kb "$APP_PID")"
  stop_app
  sed -n 's/^first frame: \([0-9]*\) ms since start, \([0-9]*\) ms processor, peak resident \([0-9]*\) kB$/\1 \2 \3/p' \
    "$log" | head -1 | tr '\n' ' '
  echo "$settled"
}

printf '%-6s %-22s %9s %9s %12s %12s\n' round program "frame ms" "cpu ms" "peak@frame" "peak@settle"
for round in $(seq 0 "$ROUNDS"); do
  export DATA_HOME="$WORK/data-$round"
  first="$(run_stage "$WORK/first-$round.log" tamsel "$BIN/tamsel")"
  put_session "$DATA_HOME"
  signed="$(run_stage "$WORK/signed-$round.log" tamsel "$BIN/tamsel")"
  bare="$(DATA_HOME="$WORK/data-bare" run_stage "$WORK/bare-$round.log" bare_window "$BIN/bare_window")"
  [ "$round" = 0 ] && continue # the warm-up round
  for row in "first-start:$first" "signed-in:$signed" "bare_window:$bare"; do
    # shellcheck disable=SC2086
    printf '%-6s %-22s %9s %9s %9.1f MB %9.1f MB\n' "$round" "${row%%:*}" \
      $(echo "${row#*:}" | awk '{print $1, $2, $3 / 1024, $4 / 1024}')
    echo "${row#*:}" >>"$WORK/${row%%:*}.rows"
  done
  echo "             pages opened, first start: $(sed -n 's/.*tamsel\.router.*: \(go\|push\|replace\) /\1 /p' "$WORK/first-$round.log" | paste -sd, -)"
  echo "             pages opened, signed in:   $(sed -n 's/.*tamsel\.router.*: \(go\|push\|replace\) /\1 /p' "$WORK/signed-$round.log" | paste -sd, -)"
done

# Means over the rounds, and the application against the bare window.
mean() { awk -v c="$2" '{s += $c; n++} END {printf "%.1f", s / n}' "$WORK/$1.rows"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
echo
printf 'first frame     %7.0f ms (%5.0f ms processor) against %5.0f ms (%5.0f ms): %s (%s processor)\n' \
  "$(mean first-start 1)" "$(mean first-start 2)" "$(mean bare_window 1)" "$(mean bare_window 2)" \
  "$(ratio "$(mean first-start 1)" "$(mean bare_window 1)")" "$(ratio "$(mean first-start 2)" "$(mean bare_window 2)")"
printf 'signed-in start %7.0f ms (%5.0f ms processor): %s\n' "$(mean signed-in 1)" "$(mean signed-in 2)" \
  "$(ratio "$(mean signed-in 1)" "$(mean bare_window 1)")"
printf 'peak at the first frame   %6.1f MB against %6.1f MB: %s\n' "$(mean first-start 3 | awk '{print $1 / 1024}')" \
  "$(mean bare_window 3 | awk '{print $1 / 1024}')" "$(ratio "$(mean first-start 3)" "$(mean bare_window 3)")"
printf 'peak, onboarding settled  %6.1f MB against %6.1f MB: %s\n' "$(mean first-start 4 | awk '{print $1 / 1024}')" \
  "$(mean bare_window 4 | awk '{print $1 / 1024}')" "$(ratio "$(mean first-start 4)" "$(mean bare_window 4)")"
printf 'peak, main layout         %6.1f MB against %6.1f MB: %s\n' "$(mean signed-in 4 | awk '{print $1 / 1024}')" \
  "$(mean bare_window 4 | awk '{print $1 / 1024}')" "$(ratio "$(mean signed-in 4)" "$(mean bare_window 4)")"
