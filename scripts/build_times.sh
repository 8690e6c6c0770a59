#!/usr/bin/env bash
# Where a build's time went, from ninja's log of its last run of each step: compiling our own
# sources, compiling the C++ that Qt's tools write (moc, QML compiled ahead of time,
# resources), running those tools, and linking. Times are processor-seconds of the steps
# summed; with -jN the wall clock is about the sum over N.
# Usage: bash scripts/build_times.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
LOG="${1:-build}/.ninja_log"
[ -f "$LOG" ] || { echo "no $LOG"; exit 1; }
# A step rebuilt later appears again: keep the last line of each output.
awk -F'\t' '
  NR > 1 { last[$4] = ($2 - $1) / 1000.0 }
  END {
    for (out in last) {
      t = last[out]
      if (out ~ /_autogen\/|qmlcache|\.rcc\/|qmltyperegistrations|qrc_|_qmlcache_loader/ && out ~ /\.o$/) kind = "compile: Qt-generated C++"
      else if (out ~ /\.o$/) kind = "compile: own sources"
      else if (out ~ /\.so(\.[0-9.]+)?$/ || out ~ /(^|\/)bin\//) kind = "link"
      else kind = "Qt tools (moc, qmlcachegen, rcc, type registration)"
      sum[kind] += t; n[kind]++; total += t
    }
    for (k in sum) printf "%8.0f s  %5d steps  %s\n", sum[k], n[k], k
    printf "%8.0f s  total\n", total
  }' "$LOG" | sort -rn
