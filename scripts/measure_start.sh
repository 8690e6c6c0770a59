#!/usr/bin/env bash
# Measures the start: the time to the first frame and the PEAK resident memory (VmHWM) of the
# application beside the bare Qt Quick window (build/bin/bare_window), at three stages:
#   first frame   the first start in a fresh data folder, when its first page is drawn;
#   onboarding    the same start, SETTLE seconds later (the onboarding shown, not signed in);
#   main layout   the next start with member@tamsel.test's session, SETTLE seconds in.
# The bare window's peaks are taken at its first frame and SETTLE seconds in. Both programs
# print their first-frame line when TAMSEL_REPORT_FIRST_FRAME=1 (at the first swap that draws
# the page: time since the process started, processor time, VmHWM). Needs a build
# (build/bin/tamsel, build/bin/bare_window) and backend/node_modules; runs under Xvfb without a
# display.
#
#   bash scripts/measure_start.sh                 # 5 rounds, settle 12 s
#   ROUNDS=9 SETTLE=15 bash scripts/measure_start.sh
#
# The runs are interleaved (application first start, application signed in, bare window, then
# again), after one round that is not counted: each program has its own cache folder (QML,
# shader and Mesa caches), warm when it is measured, as on a device after the first start.
# Each round is a pair, and the summary gives each figure's ratio to the bare window's of the
# same round, lowest / median / highest over the rounds (a shared machine's load moves both
# programs of a round alike more than it moves the rounds alike), with the load average.
set -euo pipefail
SETTLE="${SETTLE:-12}"
ROUNDS="${ROUNDS:-5}"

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
    # shellcheck disable=SC2046,SC2183
    printf '%-6s %-22s %9s %9s %9.1f MB %9.1f MB\n' "$round" "${row%%:*}" \
      $(echo "${row#*:}" | awk '{print $1, $2, $3 / 1024, $4 / 1024}')
    echo "${row#*:}" >>"$WORK/${row%%:*}.rows"
  done
  echo "             pages opened, first start: $(sed -n 's/.*tamsel\.router.*: \(go\|push\|replace\) /\1 /p' "$WORK/first-$round.log" | paste -sd, -)"
  echo "             pages opened, signed in:   $(sed -n 's/.*tamsel\.router.*: \(go\|push\|replace\) /\1 /p' "$WORK/signed-$round.log" | paste -sd, -)"
done

# Each round is a pair: the application's figure over the bare window's of the same round.
# ratios NAME COLUMN BARE-COLUMN: min / median / max of the rounds' ratios of the first start's
# (or, for signed-in, the signed-in start's) figure to the bare window's.
ratios() {
  paste -d' ' "$WORK/$1.rows" "$WORK/bare_window.rows" |
    awk -v a="$2" -v b="$(($3 + 4))" '{print $a / $b}' | sort -g |
    awk '{r[NR] = $1} END {m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
                          printf "%.2f / %.2f / %.2f", r[1], m, r[NR]}'
}
mean() { awk -v c="$2" '{s += $c; n++} END {printf "%.1f", s / n}' "$WORK/$1.rows"; }
echo
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); ${ROUNDS} pairs; ratios min / median / max, means in brackets"
printf 'first frame               %s   (%5.0f ms against %5.0f ms)\n' "$(ratios first-start 1 1)" \
  "$(mean first-start 1)" "$(mean bare_window 1)"
printf '  processor to it         %s   (%5.0f ms against %5.0f ms)\n' "$(ratios first-start 2 2)" \
  "$(mean first-start 2)" "$(mean bare_window 2)"
printf 'signed-in first frame     %s   (%5.0f ms)\n' "$(ratios signed-in 1 1)" "$(mean signed-in 1)"
printf 'peak at the first frame   %s   (%6.1f MB against %6.1f MB)\n' "$(ratios first-start 3 3)" \
  "$(mean first-start 3 | awk '{print $1 / 1024}')" "$(mean bare_window 3 | awk '{print $1 / 1024}')"
printf 'peak, onboarding settled  %s   (%6.1f MB against %6.1f MB)\n' "$(ratios first-start 4 4)" \
  "$(mean first-start 4 | awk '{print $1 / 1024}')" "$(mean bare_window 4 | awk '{print $1 / 1024}')"
printf 'peak, main layout         %s   (%6.1f MB against %6.1f MB)\n' "$(ratios signed-in 4 4)" \
  "$(mean signed-in 4 | awk '{print $1 / 1024}')" "$(mean bare_window 4 | awk '{print $1 / 1024}')"
