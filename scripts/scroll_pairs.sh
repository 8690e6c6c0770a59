#!/usr/bin/env bash
# Runs a scroll benchmark (forum_scroll_bench or chat_room_scroll_bench) and its plain list
# (--plain) in turn, PAIRS times (plain first, then the application's list), so that what
# the machine does meanwhile lands on both alike. Prints each run's figures as the benchmark
# gives them, then, per measure (the median and the 95th percentile of the times between swaps,
# of each frame's own work and of the moves on the window's thread; the late frames, over
# 16.7 ms), both sides' median and values run by run, and the pairs' ratios of the
# application's list over the plain list, min / median / max (for the late frames, both
# sides' sums).
#
#   bash scripts/scroll_pairs.sh forum_scroll_bench 5
#   taskset -c 6,7 bash scripts/scroll_pairs.sh chat_room_scroll_bench 5 -- --frames 6000
#
# Arguments after "--" go to both sides. Runs under Xvfb (started here when there is no
# display); TAMSEL_BUILD_DIR picks the build folder (default build/). Build the benchmarks
# first (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="$(cd "${TAMSEL_BUILD_DIR:-build}" && pwd)"

if [ $# -lt 2 ]; then
  echo "usage: scroll_pairs.sh BENCH PAIRS [-- flags]" >&2
  exit 2
fi
bench="$(basename "$1")"
pairs="$2"
shift 2
flags=()
if [ "${1:-}" = "--" ]; then
  shift
  flags=("$@")
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$bench" "$pairs" -- "${flags[@]}"
fi

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
# The forum benchmark reads its sample answer from ../tests/data: run from the build folder.
cd "$BUILD"
for ((pair = 1; pair <= pairs; ++pair)); do
  for side in plain ours; do
    extra=()
    [ "$side" = plain ] && extra=(--plain)
    echo "== pair $pair, $side"
    "bin/$bench" "${extra[@]}" "${flags[@]}" 2>/dev/null | tee "$OUT/$pair-$side.txt"
  done
done

# Each run's "between swaps" and "frame work" lines: median, 95th percentile, longest, late.
python3 - "$OUT" "$pairs" <<'EOF'
import re
import statistics
import sys

out, pairs = sys.argv[1], int(sys.argv[2])
line = re.compile(r"^\s+(between swaps|frame work|moving the list)[^:]*: median ([\d.]+) ms, 95th percentile ([\d.]+) ms, "
                  r"longest ([\d.]+) ms, over [\d.]+ ms: (\d+)$")

def read(path):
    figures = {}
    with open(path) as f:
        for text in f:
            m = line.match(text)
            if m:
                figures[m.group(1) + ", median"] = float(m.group(2))
                figures[m.group(1) + ", 95th percentile"] = float(m.group(3))
                if m.group(1) != "moving the list":
                    figures[m.group(1) + ", late frames"] = float(m.group(5))
    return figures

runs = [(read(f"{out}/{p}-plain.txt"), read(f"{out}/{p}-ours.txt")) for p in range(1, pairs + 1)]
runs = [(plain, ours) for plain, ours in runs if plain and ours]
if not runs:
    sys.exit("no run gave figures")
print(f"\n{len(runs)} pairs; ratio = the application's list over the plain list")
print(f"{'measure':<34}{'plain: median (run by run)':<44}{'ours: median (run by run)':<44}ratio min / median / max")
for key in runs[0][0]:
    plain = [p[key] for p, _ in runs]
    ours = [o[key] for _, o in runs]
    shown = lambda values: f"{statistics.median(values):g} (" + " ".join(f"{v:g}" for v in values) + ")"
    if key.endswith("late frames"):
        # Counts, often none on one side: their sums rather than ratios.
        summary = f"{sum(ours):g} against {sum(plain):g} in all"
    else:
        ratios = [o / p for p, o in zip(plain, ours) if p > 0]
        summary = f"{min(ratios):.2f} / {statistics.median(ratios):.2f} / {max(ratios):.2f}" if ratios else "-"
    print(f"{key:<34}{shown(plain):<44}{shown(ours):<44}{summary}")
EOF
